#pragma once

#include "engine/scene/component.h"
#include "platform/date_time.h"

namespace tide {

struct CfgChapterTable;

/// Times the drifting treasure of the home, across scenes and windows: it waits, comes out when the home is shown and
/// no other panel covers it, and leaves after its lifetime or its claim. Nothing of it is saved, so each run of the
/// game starts with a wait.
class UIHomeRandowmTreasureInstance final : public Component {
public:
    /// Null until the home has made it.
    static Ref<UIHomeRandowmTreasureInstance> Instance();
    /// Makes the one instance, once.
    static void EnsureCreated();

    /// 0 waiting, 1 out.
    int State() const { return _state; }
    /// The treasure leaves and the wait starts again.
    void EnterCd();
    void OnClick();

    /// Seconds between checks.
    static constexpr float CheckCd = 1.0f;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Check();

    int _state = 0;
    DateTime _recordTime;
    double _lastCheckTime = 0;
    const CfgChapterTable* _targetChapter = nullptr;
};

/// Whether any panel but the home itself and its own bars is open, which holds the treasure back.
bool IsTreasureHeldBack();

}  // namespace tide
