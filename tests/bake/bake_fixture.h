#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bake/bake.h"
#include "bake/disk.h"
#include "platform/files.h"
#include "platform/slot.h"
#include "platform/temp_folder.h"

namespace tide {

/// A content folder of its own, baked into a folder that the engine then reads.
class BakeFixture : public testing::Test {
protected:
    using Tree = std::map<std::string, std::string>;

    void Write(const Tree& files) const {
        for (const auto& [path, bytes] : files) Files::Write(m_folders.source / path, bytes);
    }

    BakeResult Bake() const {
        BakeResult result = BakeContent(m_folders);
        // The engine forgets the previous bake's index.
        ClearSlots();
        Files::SetContentFolder(m_folders.out);
        return result;
    }

    /// The mistakes of baking these files alone.
    std::vector<std::string> MistakesOf(const Tree& files) const {
        std::filesystem::remove_all(m_folders.source);
        Write(files);
        return Bake().mistakes;
    }

    /// Each file's size and time of change.
    static Tree Stamps(const std::filesystem::path& folder) {
        Tree stamps;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            stamps[file.path().filename()] = FileStamp(file.path());
        }
        return stamps;
    }

    TempFolder m_scratch;
    BakeFolders m_folders{m_scratch.Path() / "source", m_scratch.Path() / "out", m_scratch.Path() / "cache"};
};

}  // namespace tide
