#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "ui/story/story_lines.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// Plays a conversation between the player and an islander, one line for each tap, dimming whoever is listening.
/// Opened with the conversation's id. It stays on the last line: whoever opened it closes it.
class UIConversation final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

private:
    struct Speaker {
        Ref<Image> bubble;
        Ref<Image> tail;
        Ref<Text> text;
        /// Only the islander has these two.
        Ref<Image> portrait;
        Ref<Node> frame;
        bool isFirst = true;
    };

    void ClickNext();
    void ShowLine(const CfgChatlistTable& line);
    Speaker* SpeakerOf(int roleType);
    Sequence Introduce(const Speaker& speaker, const std::string& content);
    Sequence Reopen(const Speaker& speaker, const CfgChatlistTable& line);
    void Dim(const Speaker& speaker);

    Speaker m_player;
    Speaker m_assigner;
    Ref<Node> m_textContinue;
    std::vector<const CfgChatlistTable*> m_chatTables;
    std::size_t m_dealingIndex = 0;
    int m_lastRoleType = 0;
};

}  // namespace tide
