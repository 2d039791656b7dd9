/*
 * Answers questions about the machine from SDL, OpenGL, Linux system calls and /proc, and carries
 * out small desktop services. What must outlast a call, such as the frame clock, the clipboard
 * copy and the quit request, sits in a slot; the signal flag is a plain global. Facts that cannot
 * be read mostly fall back to an empty text, 0 or a stated default. The frame loop is served by
 * WaitForNextFrame, which paces it, and QuitRequested, which merges the program's own requests
 * with signals.
 */
#include "platform/system.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "built_in.h"
#include "platform/audio_out.h"
#include "platform/digest.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/parse.h"
#include "platform/settings.h"
#include "platform/slot.h"

namespace tide::System {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kDefaultFrameCap = 60;

/// The first game controller, which stands in for a phone's motor.
class Rumbler {
public:
    // SDL counts the starts of a subsystem, so the destructor may undo only a start that
    // succeeded.
    Rumbler() : m_started(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}
    ~Rumbler() {
        if (m_started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    Rumbler(const Rumbler&) = delete;
    Rumbler& operator=(const Rumbler&) = delete;

    void Rumble(Vibration vibration) {
        // Tried again at each call until a controller opens, so one that is plugged in later can
        // still be found.
        if (!m_controller && m_started && SDL_NumJoysticks() > 0) m_controller = SDL_JoystickOpen(0);
        if (!m_controller) return;
        // Sharpness shares the intensity between the low-frequency motor and the high-frequency
        // one: intensity 0.8 with sharpness 0.25 gives about 0.6 and 0.2 of full strength.
        const auto motor = [&](float share) {
            return static_cast<Uint16>(std::clamp(vibration.intensity * share, 0.0f, 1.0f) * SDL_MAX_UINT16);
        };
        SDL_JoystickRumble(m_controller, motor(1 - vibration.sharpness), motor(vibration.sharpness),
                           static_cast<Uint32>(std::max(vibration.seconds, 0.0f) * 1000));
    }

private:
    bool m_started;
    SDL_Joystick* m_controller = nullptr;
};

struct State {
    // Read back while there is no window; with one, the desktop's clipboard is asked instead.
    std::string clipboard;
    std::string lastLink;
    bool quitRequested = false;
    bool developerMode = false;
    int frameCap = kDefaultFrameCap;
    std::optional<SteadyClock::time_point> lastFrame;
    // Starts at the clock's epoch, which is past, so the first wait does not sleep.
    SteadyClock::time_point frameDue;
};

Slot<State> g_system;
Slot<Rumbler> g_rumbler;
// Not a slot: a signal handler may touch nothing else.
volatile std::sig_atomic_t g_signalled = 0;

/// The rest of the first line of a system file that starts with the label.
std::string ReadFact(const char* file, std::string_view label = {}) {
    // A file that cannot be opened yields no lines and so an empty text. An empty label matches
    // the first line and gives it whole.
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(label)) return std::string(Trim(std::string_view(line).substr(label.size())));
    }
    return {};
}

// Needs a current OpenGL context, as glGetString gives null without one; Device checks CanDraw
// first.
void AddGraphicsFacts(DeviceFacts& facts) {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    facts.graphicsName = text(GL_RENDERER);
    facts.graphicsVersion = text(GL_VERSION);
    facts.shaderVersion = text(GL_SHADING_LANGUAGE_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &facts.maxCubemapSize);
    facts.graphicsType = "OpenGLES3";
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) facts.screenDpi = dpi;
}

/// A "VmSize:"-like line of the process's status, in bytes.
std::int64_t ReadStatusBytes(std::string_view label) {
    // For "VmRSS: 2048 kB" the words are "2048" and "kB", which gives 2097152 bytes. The line has
    // to outlive the words, which are views into it.
    const std::string line = ReadFact("/proc/self/status", label);
    const std::vector<std::string_view> words = SplitWords(line);
    const std::optional<std::int64_t> kilobytes =
        words.empty() ? std::nullopt : ParseNumber<std::int64_t>(words.front());
    return kilobytes.value_or(0) * 1024;
}

bool MayOpen(const std::string& url) {
    // Refuses control characters. The letter is taken as unsigned because a UTF-8 byte above 0x7F
    // would be negative as a signed char and be refused as well.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; })) return false;
    const std::string schemes = "http https " + Settings::Get("links.chat_schemes");
    return std::ranges::any_of(SplitWords(schemes), [&](std::string_view scheme) {
        const std::string start = std::string(scheme) + "://";
        return SDL_strncasecmp(url.c_str(), start.c_str(), start.size()) == 0;
    });
}

}  // namespace

std::string_view Version() {
    return kVersion;
}

DeviceFacts Device() {
    utsname system{};
    uname(&system);
    // The id mixes the machine id with the host name, so renaming the machine changes it.
    DeviceFacts facts{
        .uniqueId = Digest::Hex(Digest::HmacMd5(ReadFact("/etc/machine-id") + system.nodename, "tidemarket")),
        .name = system.nodename,
        .model = ReadFact("/sys/class/dmi/id/product_name"),
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processor = ReadFact("/proc/cpuinfo", "model name\t:"),
        .processorCount = SDL_GetCPUCount(),
        .memoryMegabytes = SDL_GetSystemRAM(),
    };
    if (facts.model.empty()) facts.model = "PC";
    if (facts.processor.empty()) facts.processor = system.machine;
    facts.deviceType = "Desktop";
    // Set before AddGraphicsFacts, which overwrites it when drawing is possible.
    facts.graphicsType = "Null";
    facts.supportsAudio = AudioOut::HasDevice();
    if (Display::CanDraw()) AddGraphicsFacts(facts);
    return facts;
}

MemoryFacts Memory() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the allocator's arenas and counted in hblkhd, so both counts
    // are needed for what is in use.
    return {.reserved = ReadStatusBytes("VmSize:"),
            .resident = ReadStatusBytes("VmRSS:"),
            .heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .heapFree = static_cast<std::int64_t>(heap.fordblks)};
}

std::int64_t ResidentBytes() {
    // The second of statm's fields, in pages. The file is kept open and read again from its start.
    static const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    static const long pageBytes = sysconf(_SC_PAGESIZE);
    std::array<char, 128> text{};
    // Reading at offset 0 leaves the file position alone, so no seek is needed between calls.
    const ssize_t length = file < 0 ? -1 : pread(file, text.data(), text.size() - 1, 0);
    if (length <= 0) return 0;
    const std::vector<std::string_view> fields = SplitWords(std::string_view(text.data(), length));
    const std::optional<std::int64_t> pages = fields.size() < 2 ? std::nullopt : ParseNumber<std::int64_t>(fields[1]);
    // A second field of 1200 with pages of 4096 bytes gives 4915200.
    return pages.value_or(0) * pageBytes;
}

PowerFacts Power() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL reports -1 when it knows no percentage, and that must not be scaled to -0.01.
    PowerFacts facts{.level = percent < 0 ? -1.0f : static_cast<float>(percent) / 100};
    switch (state) {
        case SDL_POWERSTATE_ON_BATTERY: facts.status = "Discharging"; break;
        case SDL_POWERSTATE_CHARGING: facts.status = "Charging"; break;
        case SDL_POWERSTATE_CHARGED: facts.status = "Full"; break;
        case SDL_POWERSTATE_NO_BATTERY: facts.status = "NotCharging"; break;
        default: facts.status = "Unknown"; break;
    }
    return facts;
}

Reachability Network() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::None;
    Reachability best = Reachability::None;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // Skips links that are not up and running, and the loopback, which exists without any
        // network.
        if (!(link->ifa_flags & IFF_RUNNING) || link->ifa_flags & IFF_LOOPBACK) continue;
        // Linux names mobile broadband devices with the prefix "ww", as in "wwan0".
        const bool modem = std::string_view(link->ifa_name).starts_with("ww");
        // Relies on the order of the enum: a local network outranks a modem, whichever is listed
        // first.
        best = std::max(best, modem ? Reachability::Carrier : Reachability::LocalNetwork);
    }
    freeifaddrs(first);
    return best;
}

std::string Clipboard() {
    if (!Display::HasWindow()) return g_system->clipboard;
    // SDL allocates the text, so SDL_free has to release it, after the return value has been
    // copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    g_system->clipboard = text;
    if (Display::HasWindow()) SDL_SetClipboardText(text.c_str());
}

bool OpenLink(const std::string& url) {
    if (!MayOpen(url)) {
        Log::Warning("Refused to open the link \"{}\"", url);
        return false;
    }
    // Noted before the desktop is asked, so it is kept even if opening fails. A refused link is
    // not noted, and without a window noting it counts as success.
    g_system->lastLink = url;
    return !Display::HasWindow() || SDL_OpenURL(url.c_str()) == 0;
}

const std::string& LastLink() {
    return g_system->lastLink;
}

void Vibrate(Vibration vibration) {
    if (Display::HasWindow()) g_rumbler->Rumble(vibration);
}

void RequestQuit() {
    g_system->quitRequested = true;
}

bool QuitRequested() {
    return g_system->quitRequested || g_signalled;
}

void QuitOnSignals() {
    struct sigaction action {};
    // Sets the flag and nothing more, since little else may be done inside a signal handler. The
    // loop sees it through QuitRequested.
    action.sa_handler = [](int) { g_signalled = 1; };
    // A second signal ends a game that is too stuck to heed the first.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void SetFrameCap(int framesPerSecond) {
    g_system->frameCap = std::max(framesPerSecond, 1);
}

double WaitForNextFrame(std::optional<int> framesPerSecond) {
    State& state = *g_system;
    // At least 1 frame per second, which rules out a division by zero when the caller passes 0.
    const auto period =
        SteadyClock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond.value_or(state.frameCap), 1);
    std::this_thread::sleep_until(state.frameDue);
    // With a period of 16 ms, a frame due at 100 that wakes at 101 makes the next due at 116, not
    // 117. One that wakes at 130 makes it due at 130, so lost time is not made up in a burst.
    const auto now = SteadyClock::now();
    // Counting from when the frame was due keeps oversleeping from adding up.
    state.frameDue = std::max(state.frameDue + period, now);
    // The first call has no earlier frame to measure from and reports one period.
    const auto elapsed = state.lastFrame ? now - *state.lastFrame : period;
    state.lastFrame = now;
    return std::chrono::duration<double>(elapsed).count();
}

bool DeveloperMode() {
    return g_system->developerMode;
}

void SetDeveloperMode(bool on) {
    g_system->developerMode = on;
}

}  // namespace tide::System
