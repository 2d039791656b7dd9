/*
 * Keeps a folder in step with a bake through a receipt: the inputs, then a line with name and
 * stamp for each file. The constructor reads the old receipt, Put collects the names of this bake,
 * and Finish compares the two sets, so it has to come after the last Put.
 */
#include "bake/output_folder.h"

#include <fmt/format.h>

#include "bake/disk.h"
#include "platform/files.h"
#include "platform/parse.h"

namespace tide {
namespace {

constexpr std::string_view kReceiptFile = ".baked";

}  // namespace

OutputFolder::OutputFolder(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_oldReceipt(Files::Read(m_folder / kReceiptFile).value_or("")) {
    for (const std::string_view line : Split(m_oldReceipt, '\n')) {
        const auto tab = line.find('\t');
        if (tab != line.npos) m_oldFiles.emplace(line.substr(0, tab));
    }
}

bool OutputFolder::IsCurrent(std::string_view inputs) const {
    // Rebuilding the text checks inputs and stamps in one comparison. Without an old receipt the
    // answer is false, since a rebuilt one holds at least a newline.
    return Receipt(inputs, m_oldFiles) == m_oldReceipt;
}

void OutputFolder::Put(const std::string& name, std::string_view bytes) {
    const std::filesystem::path file = m_folder / name;
    if (Files::Read(file) != bytes) Files::Write(file, bytes);
    const std::scoped_lock lock(m_mutex);
    m_files.insert(name);
}

void OutputFolder::Finish(std::string_view inputs) const {
    // Removal waits until the walk is over, because deleting entries under a running directory
    // iterator gives unspecified results.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
        const std::string name = entry.path().lexically_relative(m_folder);
        if (m_oldFiles.contains(name) && !m_files.contains(name)) stale.push_back(entry.path());
    }
    for (const std::filesystem::path& file : stale) std::filesystem::remove(file);
    // Written last: if a removal throws, the old receipt still lists the stale files for a later
    // bake.
    Files::Write(m_folder / kReceiptFile, Receipt(inputs, m_files));
}

std::string OutputFolder::Receipt(std::string_view inputs, const std::set<std::string>& files) const {
    std::string receipt = fmt::format("{}\n", inputs);
    for (const std::string& name : files) receipt += fmt::format("{}\t{}\n", name, FileStamp(m_folder / name));
    return receipt;
}

}  // namespace tide
