/*
 * Reads and writes whole files and works out where the game's content and saves live. The two
 * folders sit in shared state: content starts from a default beside the executable, while save
 * stays empty, and asking for it throws, until the host sets it.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/slot.h"

namespace tide::Files {
namespace {

namespace fs = std::filesystem;

/// Next to the build's "bin", or where an installation puts it.
fs::path DefaultContentFolder() {
    const fs::path prefix = ExecutableFolder().parent_path();
    // For /opt/game/bin/app the prefix is /opt/game, so /opt/game/content is tried first.
    if (fs::path built = prefix / "content"; fs::is_directory(built)) return built;
    return prefix / "share/tidemarket/content";
}

struct Folders {
    fs::path content = DefaultContentFolder();
    fs::path save;
};

Slot<Folders> g_folders;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since its size was taken fails here instead of giving partial bytes. An
    // empty file succeeds and gives an empty string, not nullopt.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void Write(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Each writer has a draft of its own: several bakers may fill one cache at once.
    const fs::path draft = fs::path(file) += fmt::format(".{}.part", gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may only show up here; the check has to
    // follow it and precede the rename. The draft lies in the target's own folder because a rename
    // replaces in one step only within one file system.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno)));
    fs::rename(draft, file);
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ContentFolder() {
    return g_folders->content;
}

void SetContentFolder(fs::path folder) {
    g_folders->content = std::move(folder);
}

fs::path SaveFolder() {
    if (g_folders->save.empty()) throw std::logic_error("No save folder has been set");
    return g_folders->save;
}

void SetSaveFolder(fs::path folder) {
    g_folders->save = std::move(folder);
}

fs::path DefaultSaveFolder() {
    // A relative XDG_DATA_HOME is ignored, as is an unset one, which arrives here as an empty
    // path.
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "tidemarket";
    if (const fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/tidemarket";
    throw std::runtime_error("There is no home folder to save in; name one with --save-dir");
}

}  // namespace tide::Files
