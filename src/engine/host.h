#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace tide {

/// The scene that the game starts with.
constexpr const char* kBootScene = "Scene/Boot";

struct HostOptions {
    /// An empty path stands for the usual folder, or for no file.
    std::filesystem::path saveFolder;
    std::filesystem::path contentFolder;
    std::filesystem::path settingsFile;
    std::optional<glm::ivec2> size;
    /// Without one, every run rolls differently.
    std::optional<std::uint64_t> seed;
    bool developerMode = false;
    /// False opens neither a window nor the sound device; the game plays the same.
    bool useDesktop = true;
};

/// One run of the game on this machine, from opening the save to the orderly quit. The program lets it `Run`; the test
/// player makes the same `Step` calls at its own pace. When it is destroyed nothing of the run is left in the process.
class Host {
public:
    /// Throws, with one line for the player, when the settings, the content, the save or the display cannot be had.
    explicit Host(const HostOptions& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Opens the first scene. Throws when the content has none at that location.
    void Start(std::string_view scene);

    /// Steps and draws in real time until a quit is asked for.
    void Run();

    /// Runs one frame and saves what it changed. While paused, only the clocks move.
    void Step(double elapsed);
    /// Hands the driver the present state, off screen if there is no window, once it has shown the last one.
    void Draw();

    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

private:
    /// Clears the slots however the run ends, a constructor that throws included.
    struct Tenancy {
        Tenancy();
        ~Tenancy();
    };

    Tenancy m_tenancy;
    bool m_paused = false;
};

}  // namespace tide
