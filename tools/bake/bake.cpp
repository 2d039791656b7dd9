/*
 * Runs a bake from the source folder to the finished output. Sources are listed and stamped first,
 * and a matching stamp ends the run early. Otherwise they are read into an oven, baked by kind,
 * checked, planned into bundles and written. Steps report mistakes to the oven instead of stopping
 * at the first one, and the stages between them look at that list before going on.
 */
#include "bake/bake.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/bundle_writer.h"
#include "bake/disk.h"
#include "bake/oven_supplier.h"
#include "bake/source_kind.h"
#include "platform/files.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

/// Every edit of an icon leaves an atlas page behind in the cache.
constexpr std::uintmax_t kCacheLimit = std::uintmax_t{2} << 30;

/// Sorted paths from the folder. Hidden files, editors' backups and notes are not content.
std::vector<std::string> ListSources(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("there is no folder " + folder.string());
    // Joining an empty name adds the trailing separator, so for "content" 8 characters are cut and
    // "content/Config/a.csv" becomes "Config/a.csv".
    const std::size_t prefix = (folder / "").native().size();
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string path = entry.path().native().substr(prefix);
        // The second test also catches files inside hidden folders at any depth.
        const bool hidden = path.starts_with('.') || path.find("/.") != path.npos;
        if (entry.is_regular_file() && !hidden && !path.ends_with('~') && !path.ends_with(".md")) {
            paths.push_back(std::move(path));
        }
    }
    // A directory is walked in no fixed order, and the input stamp depends on the order of the
    // paths.
    std::ranges::sort(paths);
    return paths;
}

/// Changes with any source, and with the baker, which holds the classes that content is checked against.
std::string InputStamp(const fs::path& folder, const std::vector<std::string>& paths) {
    // On Linux this path leads to the running program itself. Each line after it also holds the
    // file's path, so a rename changes the stamp even if the content does not.
    std::string stamps = FileStamp("/proc/self/exe");
    for (const std::string& path : paths) stamps += fmt::format("\n{} {}", path, FileStamp(folder / path));
    return Fingerprint({stamps});
}

void ReadSources(Oven& oven, const fs::path& folder, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::optional<std::string> bytes = Files::Read(folder / path);
        // An unreadable file still becomes a source, with empty text, so that the mistake has a
        // place to point at. It never enters the oven.
        Source source = Source::From(path, bytes.value_or(""));
        if (!bytes) {
            oven.Report(source.At(), "the file cannot be read");
        } else if (source.location.empty()) {
            oven.Report(source.At(), "no folder above the file starts with a capital, so it has no location");
        } else {
            oven.AddSource(std::move(source));
        }
    }
}

using Kinds = std::vector<std::pair<Place, std::unique_ptr<SourceKind>>>;

Kinds BakeAllKinds(Oven& oven) {
    Kinds kinds;
    std::set<const Source*> claimed;
    for (const SourceKindEntry& entry : SourceKindEntry::All()) {
        const auto& [place, kind] = kinds.emplace_back(Place{entry.name}, entry.make());
        std::vector<const Source*> sources;
        for (const Source& source : oven.Sources()) {
            // The first kind in the registry's order that claims a source keeps it, and later
            // kinds do not receive it. Sources are told apart by address.
            if (kind->Claims(source) && claimed.insert(&source).second) sources.push_back(&source);
        }
        std::ranges::stable_sort(sources, {}, &Source::path);
        oven.Attempt(place, [&, &kind = kind] { kind->Bake(oven, sources); });
    }
    // A file that nobody claims is a mistake, so a misspelt extension does not drop content
    // silently.
    for (const Source& source : oven.Sources()) {
        if (!claimed.contains(&source)) oven.Report(source.At(), "the baker knows no such kind of file");
    }
    return kinds;
}

/// The bundles to write, which count only if the oven has no mistakes.
std::vector<PlannedBundle> BakeAndCheck(Oven& oven) {
    const Kinds kinds = BakeAllKinds(oven);
    // The checks would only add complaints about what could not be made.
    if (!oven.Mistakes().empty()) return {};
    OvenSupplier supplier(oven);
    // Checks run on the same objects that baked, and only after all kinds are done, so one kind
    // can look at what another has made.
    for (const auto& [place, kind] : kinds) oven.Attempt(place, [&, &kind = kind] { kind->Check(oven); });
    return PlanBundles(oven);
}

}  // namespace

BakeResult BakeContent(const BakeFolders& folders) {
    const std::vector<std::string> paths = ListSources(folders.source);
    const std::string inputs = InputStamp(folders.source, paths);
    OutputFolder out(folders.out);
    if (out.IsCurrent(inputs)) return {.wasCurrent = true};

    TrimCache(folders.cache, kCacheLimit);
    Oven oven(folders.cache);
    ReadSources(oven, folders.source, paths);
    const std::vector<PlannedBundle> plan = BakeAndCheck(oven);
    // Writing can report mistakes as well, which is why the list is tested again below. Finish
    // comes last and records the stamp, so a failed run is not taken for current next time.
    if (oven.Mistakes().empty()) WriteBundles(oven, plan, out);
    if (oven.Mistakes().empty()) {
        for (const auto& [name, source] : oven.LooseFiles()) out.Put(name, source->bytes);
        out.Finish(inputs);
    }

    BakeResult result{.assetCount = oven.Assets().size(), .mistakes = oven.Mistakes()};
    // Threads find them in any order.
    std::ranges::sort(result.mistakes);
    return result;
}

}  // namespace tide
