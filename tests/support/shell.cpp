/*
 * Sets up just enough of the game for tests that show windows: the rules first, then audio, pools
 * and the guide's rows, and at last the window root. `ShowOnDesktop` hangs its tree under that
 * root, which is why `StartShell` returns only once the root is prepared.
 */
#include "support/shell.h"

#include "data/config/localisation.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/module/orvex_engine.h"
#include "framework/pools/game_object_pool_manager.h"
#include "support/framework.h"
#include "support/player.h"
#include "support/rules.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/windows/canvas_root.h"
#include "ui/windows/window_manager.h"

namespace tide {

void StartShell(Player& player, const std::function<void()>& prepare) {
    StartResources();
    StartRulesOnOpenSave(prepare);
    Text::SetTranslator(UILocalization::GetLanguage);
    OrvexEngine::CreateModule<AudioManager>(AudioManager::CreateParameters{});
    OrvexEngine::CreateModule<GameObjectPoolManager>();
    // Comes after the rules have started, so that guide rows changed by `prepare` are the ones
    // taken in.
    NewbieGuideManager::Instance()->InitNewbieGuideTable();
    const Ref<CanvasRoot> root = WindowManager::Instance()->CreateUIRoot<CanvasRoot>("UIPanel/UIRoot");
    player.WaitUntil([&] { return root->IsPrepare(); }, "the window root");
}

Ref<Node> ShowOnDesktop(Player& player, std::string_view xml) {
    const Ref<Node> tree = Template::Parse(xml)->Instantiate(WindowManager::Instance()->Root()->UIDesktop());
    player.Step();
    return tree;
}

}  // namespace tide
