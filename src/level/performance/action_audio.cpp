/*
 * Hands a prefixed sound name to the audio manager, if there is one, and ends inside OnEnter
 * without waiting for playback.
 */
#include "level/performance/action_audio.h"

#include "framework/audio/audio_manager.h"

namespace tide {

ActionAudio::ActionAudio(SimpleDirector& director, std::string soundName)
    : ActionNode(director), m_soundName(std::move(soundName)) {}

void ActionAudio::OnEnter() {
    ActionNode::OnEnter();
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/" + m_soundName);
    OnExit();
}

}  // namespace tide
