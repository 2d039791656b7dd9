/*
 * Opens an SDL window or an off-screen surface with an OpenGL ES context, turns window events into
 * game input, and reads back or shows what was drawn. The functions share one state: an open call
 * starts the video driver, then makes the window and its context. The stored size is in pixels;
 * polling refreshes it for a desktop window, while off screen it must be settled before opening.
 * Without a desktop window, calls that need one do nothing or give a fallback.
 */
#include "platform/display.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <link.h>
#include <stb_image_write.h>

#include "platform/files.h"
#include "platform/parse.h"
#include "platform/slot.h"
#include "platform/system.h"
#include "platform/window_input.h"

namespace tide {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
/// Room left around the default window for its title bar and border, in points.
constexpr int kFrameAllowance = 48;

/// Graphics drivers lose what they hold when they are unloaded, and are slow to load again for a restart.
void KeepLibrariesLoaded() {
    // The names are copied first, so no library is opened while the loader is still walking its
    // list. RTLD_NOLOAD loads nothing new, and RTLD_NODELETE pins what is already there, including
    // drivers that the new context pulled in.
    std::vector<std::string> files;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &files);
    for (const std::string& file : files) dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// An SDL window, on the desktop or off screen, with its GL context.
class Surface {
public:
    Surface() = default;
    ~Surface() { Close(); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool StartDriver() {
        // The host has its own handlers, and a finger must not also count as the mouse.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL reads some hints, such as the one on signal handlers, only while it starts, so they
        // are set first. The flag tells Close that a matching quit is due.
        m_started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        return m_started;
    }

    void Open(const std::string& title, glm::ivec2 size, Uint32 flags) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(bits, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_OPENGL);
        if (m_window) m_context = SDL_GL_CreateContext(m_window);
        KeepLibrariesLoaded();
        if (m_context) return;
        // The message is copied before Close, whose own SDL calls could replace it. Closing also
        // leaves no window behind, so CanDraw can take a window as proof of a context.
        const std::string cause = SDL_GetError();
        Close();
        throw std::runtime_error("Cannot draw with OpenGL ES 3: " + cause);
    }

    SDL_Window* Window() const { return m_window; }

    glm::ivec2 Points() const {
        glm::ivec2 size;
        SDL_GetWindowSize(m_window, &size.x, &size.y);
        return glm::max(size, 1);
    }

    glm::ivec2 Pixels() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
        // At least 1 each way, because StartTextInput divides by the stored height.
        return glm::max(size, 1);
    }

private:
    void Close() {
        // Teardown runs in the reverse order of opening. Each exchange clears its member, so the
        // destructor releases nothing twice after a failed Open has already closed everything.
        if (m_context) SDL_GL_DeleteContext(std::exchange(m_context, nullptr));
        if (m_window) SDL_DestroyWindow(std::exchange(m_window, nullptr));
        if (std::exchange(m_started, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool m_started = false;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

struct State {
    Surface surface;
    bool onDesktop = false;
    glm::ivec2 size = Display::kDefaultSize;
    int topNotch = 0;
    int bottomNotch = 0;
    WindowInput input;
};

Slot<State> g_display;

/// Left to itself SDL falls back on a driver that shows nothing. Its environment variable still overrides this choice.
void PreferDesktopDrivers() {
    // On a Wayland desktop X11 is still tried first, and Wayland itself only if that fails to
    // start.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

glm::ivec2 TallestPortraitSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Display::kDefaultSize;
    // Whole units keep the ratio exact: a usable area of 1920x1080 gives min(213, 64) = 64, so the
    // window becomes 576x1024.
    const int unit = std::min(desktop.w / 9, (desktop.h - kFrameAllowance) / 16);
    return glm::ivec2(9, 16) * unit;
}

}  // namespace

glm::ivec4 Screenshot::At(int x, int y) const {
    if (x < 0 || x >= size.x || y < 0 || y >= size.y) throw std::out_of_range("The pixel lies outside the picture");
    // Rows are stored from the top but y counts from the bottom, so in a picture 960 high y = 0
    // reads row 959.
    const std::size_t first = (static_cast<std::size_t>(size.y - 1 - y) * size.x + x) * 3;
    return {rgb[first], rgb[first + 1], rgb[first + 2], 255};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, 3, rgb.data(), 0)) {
        throw std::runtime_error("Cannot encode " + file.string());
    }
    Files::Write(file, png);
}

void Display::OpenWindow(const std::string& title, std::optional<glm::ivec2> size) {
    State& display = *g_display;
    PreferDesktopDrivers();
    if (!display.surface.StartDriver()) {
        throw std::runtime_error("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // The driver must be running by now, since the default size asks SDL for the desktop's bounds.
    // The requested size is in points, so the pixel size is read back afterwards. Should Open
    // throw, onDesktop is still false.
    display.surface.Open(title, size.value_or(TallestPortraitSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    display.onDesktop = true;
    display.size = display.surface.Pixels();
    SDL_SetWindowMinimumSize(display.surface.Window(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Display::OpenOffscreen() {
    if (CanDraw()) return;
    // Override priority beats even the SDL_VIDEODRIVER environment variable. The hint matters only
    // while the driver starts, so it is reset at once, before the result is checked, and a failure
    // does not leave it behind.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = g_display->surface.StartDriver();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw std::runtime_error(fmt::format("Cannot draw off screen: {}", SDL_GetError()));
    g_display->surface.Open("", Size(), 0);
}

bool Display::CanDraw() {
    const State* display = g_display.Peek();
    return display && display->surface.Window();
}

bool Display::HasWindow() {
    return CanDraw() && g_display->onDesktop;
}

glm::ivec2 Display::Size() {
    return g_display->size;
}

void Display::SetSize(glm::ivec2 size) {
    if (CanDraw() && size != Size()) throw std::logic_error("The screen cannot be resized once it is open");
    g_display->size = size;
}

std::optional<glm::ivec2> Display::ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is not a number becomes 0, which the range check below then rejects along with
    // sizes such as 32x960. Both limits are themselves allowed.
    const glm::ivec2 size(ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0));
    if (size != glm::clamp(size, kSmallestSide, kLargestSide)) return std::nullopt;
    return size;
}

ScreenArea Display::SafeArea() {
    const State& display = *g_display;
    return {0, display.bottomNotch, display.size.x, display.size.y - display.topNotch - display.bottomNotch};
}

void Display::SetNotches(int topPixels, int bottomPixels) {
    g_display->topNotch = topPixels;
    g_display->bottomNotch = bottomPixels;
}

glm::ivec2 Display::DesktopSize() {
    SDL_DisplayMode mode;
    if (!HasWindow() || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(g_display->surface.Window()), &mode) != 0) {
        return Size();
    }
    return {mode.w, mode.h};
}

void Display::PollEvents() {
    if (!HasWindow()) return;
    State& display = *g_display;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) System::RequestQuit();
        // Sizes are asked of SDL for each event rather than taken from the stored one, which is
        // only brought up to date after the loop.
        display.input.Translate(event, display.surface.Points(), display.surface.Pixels());
    }
    display.size = display.surface.Pixels();
}

bool Display::IsMinimized() {
    return HasWindow() && SDL_GetWindowFlags(g_display->surface.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Display::StartTextInput(ScreenArea field) {
    if (!HasWindow()) return;
    // Multiplying before dividing keeps the fraction of the scale. SDL measures from the top left,
    // so y is flipped too: with 1920 pixels on 960 points, a field at y = 200 and 80 high starts
    // 1640 pixels down, which is point 820.
    const auto toPoints = [](int pixels) { return pixels * g_display->surface.Points().y / Size().y; };
    const SDL_Rect place{toPoints(field.x), toPoints(Size().y - field.y - field.height), toPoints(field.width),
                         toPoints(field.height)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Display::StopTextInput() {
    if (HasWindow()) SDL_StopTextInput();
}

void Display::Finish() {
    if (CanDraw()) glFinish();
}

Screenshot Display::Capture() {
    if (!CanDraw()) throw std::logic_error("Nothing has been drawn");
    Screenshot shot{Size()};
    std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(shot.size.x) * shot.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // RGBA is a format that OpenGL ES always reads back, and its four bytes per pixel leave no
    // padding at the default row alignment. Rows arrive bottom first, so the loop below walks them
    // backwards and drops alpha. Framebuffer 0 stays bound for reading afterwards.
    glReadPixels(0, 0, shot.size.x, shot.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    shot.rgb.resize(pixels.size() * 3);
    std::uint8_t* target = shot.rgb.data();
    for (std::size_t row = shot.size.y; row-- > 0;) {
        for (const glm::u8vec4& pixel : std::span(pixels).subspan(row * shot.size.x, shot.size.x)) {
            *target++ = pixel.r;
            *target++ = pixel.g;
            *target++ = pixel.b;
        }
    }
    return shot;
}

void Display::Present() {
    if (HasWindow()) {
        SDL_GL_SwapWindow(g_display->surface.Window());
    } else {
        Finish();
    }
}

}  // namespace tide
