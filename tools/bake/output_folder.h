#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace tide {

/// The folder that the game reads. A receipt in it names the inputs and the files of the last good bake, so that an
/// unchanged bake costs nothing, and so that the baker only ever removes files that it wrote itself.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path folder);

    /// Whether the last bake had these inputs, and all its files are as it left them.
    bool IsCurrent(std::string_view inputs) const;

    /// Leaves a file alone that has these bytes already. Safe to call from several threads.
    void Put(const std::string& name, std::string_view bytes);
    /// Removes what earlier bakes wrote and this one has not, and writes the receipt.
    void Finish(std::string_view inputs) const;

private:
    std::string Receipt(std::string_view inputs, const std::set<std::string>& files) const;

    std::filesystem::path m_folder;
    std::string m_oldReceipt;
    std::set<std::string> m_oldFiles;
    std::mutex m_mutex;
    std::set<std::string> m_files;
};

}  // namespace tide
