#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bake/mistake.h"
#include "bake/pictures/picture.h"
#include "bake/source.h"

namespace tide {

/// One asset's need of another. A location that nothing bakes is a mistake at `place`.
struct AssetReference {
    std::string location;
    Place place;
};

/// What goes into a bundle.
struct BakedAsset {
    /// Unique. "Model/crab#shell" is a sub-asset of "Model/crab" and shares its bundle.
    std::string location;
    /// Chooses the decoder (`TIDE_ASSET`); ".bytes" is a `Blob`.
    std::string extension;
    std::string bytes;
    Place origin;
    /// The assets that its decoder loads. They become the bundle's dependencies, so they may not form a circle.
    std::vector<AssetReference> references;
};

/// A text that players will see, or its language key.
struct ShownText {
    std::string text;
    Place place;
};

/// The state of one bake, as the kinds of source see it: sources go in, assets and mistakes come out. Adding,
/// reporting and `Cached` are safe inside `InParallel`.
class Oven {
public:
    explicit Oven(std::filesystem::path cacheFolder);

    /// Adds a generated file, which the kinds of later stages treat like any other.
    void AddSource(Source source);
    const std::deque<Source>& Sources() const { return m_sources; }

    /// A second asset at one location is reported.
    void Add(BakedAsset asset);
    const BakedAsset* Find(std::string_view location) const;
    const std::map<std::string, BakedAsset, std::less<>>& Assets() const { return m_assets; }
    /// Records a reference that was found after the asset at `from` was added.
    void AddReference(std::string_view from, AssetReference reference);
    /// Demands that some kind bakes the location, without making it a dependency: for names in table cells.
    void Require(AssetReference reference);
    const std::vector<AssetReference>& Required() const { return m_required; }

    void AddPicture(std::string location, Picture picture);
    /// The pixels of an SVG or icon, or null. A name without "/" means "Sprites/<name>".
    const Picture* FindPicture(std::string_view location) const;

    /// Has the text checked against the font's glyphs.
    void AddText(std::string text, Place place);
    const std::vector<ShownText>& Texts() const { return m_texts; }

    /// Demands that the table of interface texts has the key.
    void RequireLanguageKey(std::string key, Place place);
    const std::vector<ShownText>& RequiredLanguageKeys() const { return m_languageKeys; }

    /// Adds a file that lies beside the manifest, outside any bundle.
    void AddLooseFile(std::string name, const Source& source);
    const std::map<std::string, const Source*>& LooseFiles() const { return m_looseFiles; }

    /// The result of `convert`, kept on disk under the digest of `inputs` and shared by all build folders. The inputs
    /// must hold all that the result depends on. Start them with a tag such as "mesh 3", and raise its number when
    /// the converting code changes.
    std::string Cached(std::initializer_list<std::string_view> inputs,
                       const std::function<std::string()>& convert) const;

    /// Runs `work(0)` to `work(count - 1)` on all cores, each as an `Attempt`. The work must not touch the engine's
    /// slots or the log.
    void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

    /// Runs the work and reports what it throws, blaming `fallback` for anything that names no place. True if nothing
    /// was.
    bool Attempt(const Place& fallback, const std::function<void()>& work);
    void Report(const Place& place, const std::string& cause);
    /// Each as "file:line: cause", without repeats.
    const std::vector<std::string>& Mistakes() const { return m_mistakes; }

private:
    void Keep(const std::exception& mistake);

    std::filesystem::path m_cacheFolder;
    mutable std::recursive_mutex m_mutex;
    std::deque<Source> m_sources;
    std::map<std::string, BakedAsset, std::less<>> m_assets;
    std::vector<AssetReference> m_required;
    std::map<std::string, Picture, std::less<>> m_pictures;
    std::vector<ShownText> m_texts;
    std::vector<ShownText> m_languageKeys;
    std::map<std::string, const Source*> m_looseFiles;
    std::vector<std::string> m_mistakes;
};

}  // namespace tide
