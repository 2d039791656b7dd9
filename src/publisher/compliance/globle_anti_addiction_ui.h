#pragma once

#include "framework/module/singleton_behaviour.h"

namespace tide {

/// The panel that tells a minor that their time to play is over. It lives in the boot scene and survives scene loads.
class GlobleAntiAddictionUI final : public SingletonBehaviour<GlobleAntiAddictionUI> {
public:
    /// The panel's one button runs the action.
    void Open(Callback<> okClick);
    void Debug_Close() { m_content->SetActive(false); }

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("CloseClick", &GlobleAntiAddictionUI::CloseClick); }

private:
    void OnAwake() override;
    void CloseClick() { m_okClick(); }

    Ref<Node> m_content;
    Callback<> m_okClick;
};

}  // namespace tide
