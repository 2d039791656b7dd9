#pragma once

#include <vector>

#include "data/config/reward.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class TextField;

/// The settings: the privacy centre, the deletion of the account and gift codes.
class UISetting final : public CanvasWindow {
public:
    void OnCreate() override;

private:
    void ShowPanel(std::string_view shown);
    void OnRedeem();
    void ShowGained(const std::vector<Reward>& rewards);

    Ref<TextField> m_exInputField;
    Ref<Node> m_exGaincontent;
    Ref<Node> m_itemPrefab;
};

}  // namespace tide
