#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tide {

/// A part of the screen, in pixels from the bottom left corner.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What was on the screen.
struct Screenshot {
    glm::ivec2 size{};
    /// Red, green and blue of each pixel, top row first.
    std::vector<std::uint8_t> rgb;

    /// The pixel's red, green, blue and 255; like all screen positions, from the bottom left corner.
    glm::ivec4 At(int x, int y) const;
    void SavePng(const std::filesystem::path& file) const;
};

/// The screen. It always has a size, so layout and input work with nothing open; drawing needs one of the two `Open`
/// calls, which make an OpenGL ES 3 context current whose framebuffer 0 has depth and stencil. A test may open it only
/// when it first wants a picture, so make GL objects when drawing and never when loading.
namespace Display {

constexpr glm::ivec2 kDefaultSize{540, 960};

/// A resizable window; without a size, the tallest 9:16 that fits. Throws when there is no display.
void OpenWindow(const std::string& title, std::optional<glm::ivec2> size);
/// A context of the present `Size` that needs no display. Does nothing when something is open already.
void OpenOffscreen();
bool CanDraw();
bool HasWindow();

/// In pixels, which on a dense display are more than the window's points.
glm::ivec2 Size();
/// Resizes the screen while no window is open.
void SetSize(glm::ivec2 size);
/// Reads "540x960".
std::optional<glm::ivec2> ParseSize(std::string_view text);

/// The part that no notch covers: all of it on a desktop.
ScreenArea SafeArea();
void SetNotches(int topPixels, int bottomPixels);

glm::ivec2 DesktopSize();

/// Posts what the player did in the window to the `InputQueue`, follows its size, and passes on a request to close it.
void PollEvents();
bool IsMinimized();
/// Brings up the input method next to the field being edited.
void StartTextInput(ScreenArea field);
void StopTextInput();

/// Reads framebuffer 0; call it after drawing and before `Present`.
Screenshot Capture();
/// Waits until everything drawn so far has reached the framebuffer, so that drawing can be timed.
void Finish();
/// Shows what was drawn in the window once it is done; off screen, only waits until it is.
void Present();

}  // namespace Display
}  // namespace tide
