#include "bake/disk.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>

#include "platform/parse.h"

namespace tide {

std::string Digest(std::initializer_list<std::string_view> inputs) {
    g_autoptr(GChecksum) sum = g_checksum_new(G_CHECKSUM_MD5);
    for (const std::string_view input : inputs) {
        const std::uint64_t size = input.size();
        g_checksum_update(sum, reinterpret_cast<const guchar*>(&size), sizeof size);
        if (size > 0) g_checksum_update(sum, reinterpret_cast<const guchar*>(input.data()), static_cast<gssize>(size));
    }
    return g_checksum_get_string(sum);
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool TryReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    constexpr int kReadableByAll = 0666;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    return g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), flags, kReadableByAll, nullptr);
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    if (!TryReplaceFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

std::string RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(workingFolder.c_str(), argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &complaints, &status, &error)) {
        throw std::runtime_error(error->message);
    }
    std::string printed = std::string(complaints) + output;
    if (!g_spawn_check_wait_status(status, nullptr)) {
        throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], Trim(printed)));
    }
    return printed;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tidemarket-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace tide
