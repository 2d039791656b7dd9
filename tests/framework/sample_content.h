#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/archive.h"
#include "framework/assets/decrypt_services.h"
#include "framework/assets/patch_manifest.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace tide {

/// A content folder of a test's own, which is the game's while it lives. Each bundle's file is named after it.
class SampleContent {
public:
    /// Locations with their extensions, and the bytes.
    using Assets = std::vector<std::pair<std::string, std::string>>;

    SampleContent() { Files::SetContentFolder(m_folder.Path()); }

    /// Dependencies come first.
    void AddBundle(const std::string& name, const Assets& assets, std::vector<std::string> depends = {},
                   bool encrypted = false) {
        PatchBundle bundle{.BundleName = name,
                           .Hash = name,
                           .Flags = PatchBundle::CreateFlags(encrypted),
                           .Depends = std::move(depends)};
        std::vector<Archive::Entry> entries;
        for (const auto& [path, bytes] : assets) {
            bundle.CollectAssets.push_back("Assets/GameRes/" + path);
            entries.push_back({path, bytes});
        }
        Write(name, std::string(encrypted ? OffsetDecrypterServices::kOffset : 0, '#') + Archive::Pack(entries));
        m_manifest.BundleList.push_back(std::move(bundle));
        PatchManifest::Serialize(m_folder / PatchDefine::PatchManifestFileName, m_manifest);
    }

    std::string Read(std::string_view file) const { return Files::Read(m_folder / file).value(); }
    void Write(std::string_view file, std::string_view bytes) const { Files::Write(m_folder / file, bytes); }

private:
    TempFolder m_folder;
    PatchManifest m_manifest;
};

}  // namespace tide
