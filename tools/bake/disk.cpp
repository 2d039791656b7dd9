/*
 * Wraps the disk and process work of baking: hashing, file stamps, a cache folder kept within a
 * limit, and running other programs. The hash is also what ties the cache together, because
 * TrimCache knows cache files by names that look like a Fingerprint.
 */
#include "bake/disk.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>

#include "platform/parse.h"

namespace tide {

std::string Fingerprint(std::initializer_list<std::string_view> inputs) {
    g_autoptr(GChecksum) sum = g_checksum_new(G_CHECKSUM_MD5);
    for (const std::string_view input : inputs) {
        // The length goes in before the bytes, so that "ab", "c" and "a", "bc" give different
        // sums.
        const std::uint64_t size = input.size();
        g_checksum_update(sum, reinterpret_cast<const guchar*>(&size), sizeof size);
        if (size > 0) g_checksum_update(sum, reinterpret_cast<const guchar*>(input.data()), static_cast<gssize>(size));
    }
    return g_checksum_get_string(sum);
}

std::string FileStamp(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? "" : fmt::format("{} {}", size, std::filesystem::last_write_time(file).time_since_epoch().count());
}

std::filesystem::path UserCacheFolder() {
    return g_get_user_cache_dir();
}

void TrimCache(const std::filesystem::path& folder, std::uintmax_t limit) {
    struct File {
        std::filesystem::path path;
        std::uintmax_t size;
        std::filesystem::file_time_type written;
    };
    const std::size_t nameLength = Fingerprint({}).size();
    std::vector<File> files;
    std::uintmax_t total = 0;
    // Another baker may be trimming too, so any file may vanish.
    std::error_code gone;
    for (const auto& entry : std::filesystem::directory_iterator(folder, gone)) {
        const std::string name = entry.path().filename();
        // Whatever else lies in the folder is neither counted nor removed.
        if (name.size() != nameLength || name.find_first_not_of("0123456789abcdef") != name.npos) continue;
        const std::uintmax_t size = entry.file_size(gone);
        // The size of a file that has vanished is no real size and would spoil the total.
        if (gone) continue;
        files.push_back({entry.path(), size, entry.last_write_time(gone)});
        total += size;
    }
    if (total <= limit) return;
    std::ranges::sort(files, {}, &File::written);
    // With a limit of 100 and files of 40, 40 and 30 from old to new, the total of 110 drops to
    // 70, then to 30, and the newest stays. A file that cannot be removed is subtracted as well,
    // so the loop ends at the latest when the total is zero.
    for (auto file = files.begin(); total > limit / 2; total -= file++->size) std::filesystem::remove(file->path, gone);
}

std::string RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder) {
    // These pointers lead into the strings of the arguments, and the list must end with a null.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    // This fails if the program cannot be started; how the program itself ended is in the status,
    // which is checked apart.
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

}  // namespace tide
