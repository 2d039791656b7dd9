#include "framework/util/file_utility.h"

#include <filesystem>

#include "platform/files.h"

namespace tide::FileUtility {

void CreateFile(const std::string& path, std::string_view bytes) {
    Files::Write(path, bytes);
}

void CreateFileDirectory(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
}

std::string ReadFile(const std::string& path) {
    return Files::Read(path).value_or("");
}

std::int64_t GetFileSize(const std::string& path) {
    return static_cast<std::int64_t>(std::filesystem::file_size(path));
}

}  // namespace tide::FileUtility
