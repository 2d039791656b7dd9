#pragma once

#include "engine/scene/component.h"

namespace tide {

class Image;
class Text;

/// What the stand-in plays in place of a video: a full-screen card with a dancing crab, plainly labelled, which ends
/// after three seconds or when it is skipped. While it is up it takes all input, and holds game time and sound.
class VideoCard final : public Component {
public:
    static constexpr float kSeconds = 3;

    static Ref<VideoCard> Show();
    /// Takes it down without telling `onEnded`.
    void Dismiss();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    /// Told whether it was watched to its end.
    Callback<bool> onEnded;
    /// The player has tapped the show itself.
    Callback<> onTapped;

private:
    void OnUpdate() override;
    void Refresh();
    void End(bool watched);
    void Skip() { End(false); }
    void Tap() { onTapped(); }

    Ref<Image> m_progress;
    Ref<Text> m_countdown;
    float m_played = 0;
};

}  // namespace tide
