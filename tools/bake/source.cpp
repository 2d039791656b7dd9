/*
 * Derives a content file's location and extension from its path, cuts its bytes into numbered
 * lines, and takes locations apart.
 */
#include "bake/source.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/parse.h"

namespace tide {

Source Source::From(std::string path, std::string bytes) {
    Source source{.path = std::move(path), .bytes = std::move(bytes)};
    source.extension = std::filesystem::path(source.path).extension();
    std::string_view rest = source.path;
    rest.remove_suffix(source.extension.size());
    // Drops leading folders until one starts with a capital. The file name itself is not tested,
    // as no slash follows it: "hub/Main.xml" gets no location.
    for (auto slash = rest.find('/'); slash != rest.npos; slash = rest.find('/')) {
        if (rest[0] >= 'A' && rest[0] <= 'Z') {
            source.location = rest;
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    return source;
}

std::vector<SourceLine> Source::Lines() const {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string_view line : Split(bytes, '\n')) {
        // Counted before lines are left out, so places match the file.
        ++number;
        const std::string_view text = Trim(line);
        if (!text.empty() && !text.starts_with('#')) lines.push_back({text, At(number)});
    }
    return lines;
}

std::string Source::Beside(std::string_view name) const {
    return fmt::format("{}/{}", FolderOf(location), name);
}

std::string_view FolderOf(std::string_view location) {
    const auto slash = location.rfind('/');
    return slash == location.npos ? std::string_view() : location.substr(0, slash);
}

std::string_view NameOf(std::string_view location) {
    // Without a slash, npos + 1 wraps to 0 and the whole location is returned.
    return location.substr(location.rfind('/') + 1);
}

}  // namespace tide
