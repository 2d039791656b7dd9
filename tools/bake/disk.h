#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// 32 hexadecimal digits that stand for the inputs, their order and their boundaries.
std::string Digest(std::initializer_list<std::string_view> inputs);

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& file);

/// Writes the file and its folders in one step, so that no other process ever sees half of it.
bool TryReplaceFile(const std::filesystem::path& file, std::string_view bytes);
/// The same, but throws when it fails.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Runs a program, with no shell, and gives all that it printed. Throws that text if the program fails.
std::string RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder);

/// A new, empty folder that is removed again with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace tide
