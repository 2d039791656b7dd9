#pragma once

#include <optional>
#include <string>

#include "ui/windows/canvas_window.h"

namespace tide {

class TextField;

/// The developers' cheat panel: one input, and a button for each change of the running game. It exists only where
/// the home shows its button, in a game started with `--gm`.
class UIGM final : public CanvasWindow {
public:
    void OnCreate() override;

    /// The input as a whole decimal number, if it is one.
    std::optional<int> Number() const;
    std::string Input() const;

private:
    Ref<TextField> m_input;
};

/// What the panel's buttons do, by the name of their button; each reads the input it is given.
namespace GMCommands {

void AddCoin(const std::string& input);
void AddExp(const std::string& input);
void AddDiamond(const std::string& input);
void GetItem(const std::string& input);
void AddWorkerEnergy(const std::string& input);
/// A chapter without a row changes nothing.
void MaxLevel(const std::string& input);
/// Exactly one daily refresh follows.
void NewDay();

}  // namespace GMCommands

}  // namespace tide
