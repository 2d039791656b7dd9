/*
 * Silences the button's own sound at the start and plays the named one on each click; without a
 * button on the node it does nothing.
 */
#include "ui/touch/ui_sound.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "framework/audio/audio_manager.h"

namespace tide {

TIDE_COMPONENT(UISound);

void UISound::Describe(Fields& fields) {
    fields("sound", SoundName);
}

void UISound::OnStart() {
    const Ref<Button> button = GetNode().Get<Button>();
    if (!button) return;
    button->SetSilent(true);
    button->clicked.Add(Bind(this, &UISound::Play));
}

void UISound::Play() {
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/" + SoundName);
}

}  // namespace tide
