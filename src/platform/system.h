#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

struct DeviceFacts {
    /// Stable for this machine, and of no use for recognising it outside the game.
    std::string uniqueId;
    std::string name;
    std::string model;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int memoryMegabytes = 0;
    /// Empty and 0 while nothing can be drawn.
    std::string graphicsName;
    std::string graphicsVersion;
    std::string shaderVersion;
    int maxTextureSize = 0;
    int maxCubemapSize = 0;
    /// "Desktop" for every machine the game is built for.
    std::string deviceType;
    /// The drawing interface, or "Null" while nothing can be drawn.
    std::string graphicsType;
    /// Dots per inch of the first display; 0 when it does not say.
    float screenDpi = 0;
    bool supportsAudio = false;
};

/// The process's memory, in bytes.
struct MemoryFacts {
    std::int64_t reserved = 0;
    std::int64_t resident = 0;
    /// Of the allocator's heap: handed out, and held free for later.
    std::int64_t heapUsed = 0;
    std::int64_t heapFree = 0;
};

struct PowerFacts {
    /// 0 to 1; -1 without a battery.
    float level = -1;
    /// "Unknown", "Discharging", "Charging", "NotCharging" or "Full".
    std::string status;
};

enum class Reachability { None, Carrier, LocalNetwork };

struct Vibration {
    float intensity = 0;
    float sharpness = 0;
    float seconds = 0;
};

/// Small services of the machine. They reach the desktop only while a window is open; the clipboard, the last link
/// and the last vibration can be read back either way.
namespace System {

/// The game's version, such as "1.2.0".
std::string_view Version();
DeviceFacts Device();
MemoryFacts Memory();
/// Resident bytes alone, cheap enough to ask once a frame.
std::int64_t ResidentBytes();
PowerFacts Power();
Reachability Network();

std::string Clipboard();
void SetClipboard(const std::string& text);

/// Hands an http or https link, or one of the setting "links.chat_schemes", to the desktop. False when it is of another
/// kind or nothing can open it.
bool OpenLink(const std::string& url);
const std::string& LastLink();

/// Rumbles a game controller, if there is one. Intensity and sharpness are 0..1.
void Vibrate(Vibration vibration);

/// Asks for an orderly quit at the end of the frame.
void RequestQuit();
bool QuitRequested();
/// From now on SIGINT and SIGTERM are such a request.
void QuitOnSignals();

/// Frames per second; 60 unless set.
void SetFrameCap(int framesPerSecond);
/// Sleeps until the next frame is due, and gives the seconds since the previous one. The frame after it is due at
/// the cap's rate, or at `framesPerSecond` when given, as for a game that is minimised.
double WaitForNextFrame(std::optional<int> framesPerSecond = std::nullopt);

/// The kinds of machine that the game is built for, numbered as content refers to them.
enum class Platform { Linux = 1, Windows = 2, MacOS = 3 };

constexpr Platform RunningPlatform() {
#if defined(_WIN32)
    return Platform::Windows;
#elif defined(__APPLE__)
    return Platform::MacOS;
#else
    return Platform::Linux;
#endif
}

/// Whether the developer tools were asked for, with `--gm`.
bool DeveloperMode();
void SetDeveloperMode(bool on);

}  // namespace System
}  // namespace tide
