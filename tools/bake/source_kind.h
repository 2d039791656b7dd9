#pragma once

#include <memory>
#include <span>
#include <vector>

#include "bake/source.h"
#include "engine/core/register.h"

namespace tide {

class Oven;

/// When a kind is baked. A kind may use whatever the earlier stages have made.
enum class BakeStage {
    Recipes,   ///< Generates further sources with `Oven::AddSource`.
    Pictures,  ///< Draws the pictures that `Oven::FindPicture` gives.
    Assets,    ///< Tables, models, sounds.
    Documents  ///< The XML, which may refer to anything.
};

/// One kind of source file and the way it becomes assets. A new object serves each bake, so it may keep what `Bake`
/// learnt for `Check`. A kind joins the baker with one line in its .cpp:
///
///     TIDE_SOURCE_KIND(TableKind, BakeStage::Assets);
class SourceKind {
public:
    virtual ~SourceKind() = default;

    /// Whether the file is of this kind. The kinds are asked by stage; a file that nobody claims is a mistake.
    virtual bool Claims(const Source& source) const = 0;

    /// Gives the oven the assets of all claimed files, which come sorted by path and live as long as the oven. It runs
    /// whenever any file or the baker has changed, so slow conversions belong in `Oven::Cached`. A thrown `Mistake` is
    /// reported; `Oven::Attempt` and `Oven::Report` go on to find more.
    virtual void Bake(Oven& oven, std::span<const Source* const> sources) = 0;

    /// Checks the content as a whole, once all kinds have baked without a mistake. `LoadAsset` works here.
    virtual void Check(Oven&) {}
};

/// An entry of the list of all kinds.
struct SourceKindEntry {
    const char* name;
    BakeStage stage;
    std::unique_ptr<SourceKind> (*make)();

    /// By stage, then by name.
    static std::vector<SourceKindEntry> All();
    static bool Register(SourceKindEntry entry);
};

#define TIDE_SOURCE_KIND(Class, stage)               \
    TIDE_REGISTER(::tide::SourceKindEntry::Register( \
        {#Class, stage, []() -> std::unique_ptr<::tide::SourceKind> { return std::make_unique<Class>(); }}))

}  // namespace tide
