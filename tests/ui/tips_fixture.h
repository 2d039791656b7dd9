#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "support/game.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"

namespace tide {

/// The game at home, with its guides done, and a list of the actions that the overlay has run.
class TipsTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    static constexpr int kConch = 1008014;

    TipsTest() { StartGame(player); }

    /// An action that notes its name in `ran`.
    Callback<> Note(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
    Texts TakeRan() { return std::exchange(ran, {}); }

    /// An element of the overlay, shown or not.
    template <class T = Node>
    static Ref<T> Element(std::string_view path) {
        return UITools::GetWindow<UITips>()->Find<T>(path);
    }
    static Ref<DataPlayer> Record() { return GetData<DataPlayer>(); }

    Texts ran;
    Player player{{.prepareSave = SaveAtLevel(1003)}};
};

}  // namespace tide
