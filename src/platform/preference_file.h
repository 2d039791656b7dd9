#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace tide {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite file behind `Preferences`, and the lock that keeps a second copy of the game away from it.
class PreferenceFile {
public:
    /// Takes the lock, or throws.
    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// Opens the file and gives all it holds. A damaged file is set aside for a new one.
    PreferenceMap Load();
    const std::optional<std::filesystem::path>& SetAsideFile() const { return m_setAside; }

    /// Writes the changed keys, or deletes those that have no value any more: all of them, or none and throws.
    void Store(const PreferenceMap& values, const std::set<std::string>& changed);

private:
    PreferenceMap Read();
    void SetAside();
    void Close();

    std::filesystem::path m_path;
    std::optional<std::filesystem::path> m_setAside;
    int m_lock = -1;
    sqlite3* m_database = nullptr;
};

}  // namespace tide
