#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/fields.h"

namespace tide {

namespace QTEAreaTap {

enum class CursorMoveDir { Left2Right, Right2Left };
TIDE_ENUM(CursorMoveDir, "Left2Right Right2Left");

/// A stretch of the bar, in percent of its width from the left end.
struct TapArea {
    float Start = 0;
    float End = 0;

    void Describe(Fields& fields);
};

/// One sweep of the cursor across the bar.
struct Round {
    /// Percent of the bar's width crossed in a second.
    float CursorSpeed = 50;
    QTEAreaTap::CursorMoveDir CursorMoveDir = QTEAreaTap::CursorMoveDir::Left2Right;
    /// Seconds between the cursor's reaching the far end and the next round.
    float DelayTime = 0.5f;
    /// The first is the one a tap must hit; the others are only drawn.
    std::vector<TapArea> Areas;

    void Describe(Fields& fields);
};

}  // namespace QTEAreaTap

/// How one insect is caught, "QTEConfigs/QTE_AreaTap/<name>":
///
///     <QTEAreaTapSO id="1" name="蟋蟀" timeLimit="15">
///       <round cursorSpeed="50" dir="Left2Right" delay="0.5"><area start="40" end="60"/></round>
///       <round cursorSpeed="65" dir="Right2Left" delay="0.5"><area start="30" end="45"/></round>
///     </QTEAreaTapSO>
///
/// The game alternates the first two rounds; a set with one round plays it every time.
class QTEAreaTapSO final : public AssetBase {
public:
    static Asset<QTEAreaTapSO> Read(const XmlElement& root);
    void Describe(Fields& fields);

    int Id = 0;
    std::string Name;
    int TimeLimit = 15;
    std::vector<QTEAreaTap::Round> Rounds;
};

}  // namespace tide
