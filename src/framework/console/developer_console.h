#pragma once

#include <memory>
#include <string_view>

#include "engine/core/register.h"

namespace tide {

/// One page of the developer console, registered with `TIDE_CONSOLE_PAGE`.
class IConsoleWindow {
public:
    virtual ~IConsoleWindow() = default;
    virtual void OnGUI() = 0;
};

struct ConsoleAttribute {
    std::string_view Title;
    /// Lower comes first on the toolbar.
    int Order = 0;
};

/// An overlay of pages under a toolbar, and the small button that opens it. It knows nothing of the game, whose
/// launcher decides whether it exists at all.
namespace DeveloperConsole {

/// Makes one instance of each page, for the rest of the run.
void Initialize();
/// Called in the GUI pass.
void Draw();

bool RegisterPage(ConsoleAttribute attribute, std::unique_ptr<IConsoleWindow> (*make)());

}  // namespace DeveloperConsole
}  // namespace tide

#define TIDE_CONSOLE_PAGE(Class, title, order)            \
    TIDE_REGISTER(::tide::DeveloperConsole::RegisterPage( \
        {title, order}, []() -> std::unique_ptr<::tide::IConsoleWindow> { return std::make_unique<Class>(); }))
