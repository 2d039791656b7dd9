/*
 * Turns SVG files and icon lists into pictures and hands them to the packer with the page groups.
 * All sources are read first, which claims every location before anything is drawn. SVGs are then
 * drawn in parallel, and icons after them in rounds, since icons may use SVGs or other icons.
 * Packing needs the complete set, so it happens only if no step has added a mistake.
 */
#include <algorithm>

#include <fmt/format.h>

#include "bake/oven.h"
#include "bake/pictures/atlas.h"
#include "bake/pictures/icon_recipe.h"
#include "bake/pictures/svg_drawing.h"
#include "bake/source_kind.h"
#include "platform/parse.h"

namespace tide {
namespace {

/// SVG files, icon lists and lists of the kit's pictures that share pages apart. They are one kind because they share
/// the atlases.
class PictureKind final : public SourceKind {
public:
    // The three extensions must match the branches in Bake, where the last one takes whatever is
    // neither an SVG nor a page list.
    bool Claims(const Source& source) const override {
        return source.extension == ".svg" || source.extension == ".icons" || source.extension == ".pages";
    }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        const std::size_t earlierMistakes = oven.Mistakes().size();
        for (const Source* source : sources) {
            if (source->extension == ".svg") {
                oven.Attempt(source->At(), [&] { ReadSvg(*source); });
            } else if (source->extension == ".pages") {
                // The name is handed to each line by reference, so a heading holds for the lines
                // after it, and every list starts afresh with its own name.
                std::string group(NameOf(source->location));
                for (const SourceLine& line : source->Lines())
                    oven.Attempt(line.place, [&] { ReadPageGroup(*source, line, group); });
            } else {
                for (const SourceLine& line : source->Lines())
                    oven.Attempt(line.place, [&] { ReadIcon(*source, line); });
            }
        }
        DrawSvgs(oven);
        DrawIcons(oven);
        if (oven.Mistakes().size() == earlierMistakes) PackPictures(oven, m_pictures, m_groups);
    }

private:
    struct Icon {
        PictureFacts facts;
        IconRecipe recipe;
    };

    // SVG drawings and icons share this one register, so two sources cannot make the same
    // location. The first claim stays, and the later one is blamed with the place of the first.
    void Reserve(const std::string& location, const Place& place) {
        const auto [first, added] = m_places.emplace(location, place);
        if (!added) throw Mistake(place, fmt::format("\"{}\" is already made by {}", location, first->second.Text()));
    }

    void ReadSvg(const Source& source) {
        for (SvgDrawing& drawing : SvgDrawing::AllOf(source)) {
            Reserve(drawing.Location(), drawing.Origin());
            m_drawings.push_back(std::move(drawing));
        }
    }

    void ReadIcon(const Source& list, const SourceLine& line) {
        // The first word is the name and the rest is the recipe: "shell 🐚 hue=40" gives "shell"
        // and "🐚 hue=40". The line must hold a word and start with it, as the name's length is
        // used as the offset of the rest.
        const std::string_view name = SplitWords(line.text)[0];
        Icon icon{{list.Beside(name), line.place}, IconRecipe(Trim(line.text.substr(name.size())))};
        // The recipe has been parsed by now, so a line with a bad one claims no location.
        Reserve(icon.facts.location, line.place);
        m_icons.push_back(std::move(icon));
    }

    /// A line "[name]" starts a group of pictures that share pages apart from the list's others; the list's own name
    /// is that of those before any.
    void ReadPageGroup(const Source& list, const SourceLine& line, std::string& group) {
        if (line.text.starts_with('[')) {
            // Three characters are the least that leave a name between the brackets.
            if (!line.text.ends_with(']') || line.text.size() < 3) throw Mistake(line.place, "a group is \"[name]\"");
            group = line.text.substr(1, line.text.size() - 2);
            return;
        }
        const auto [first, added] = m_groups.try_emplace(list.Beside(line.text), PageGroup{group, line.place});
        if (!added)
            throw Mistake(line.place,
                          fmt::format("\"{}\" is already listed by {}", line.text, first->second.place.Text()));
    }

    void DrawSvgs(Oven& oven) {
        // Sized beforehand so that each thread writes only its own slot and the vector never
        // moves. The slot of a failed drawing stays empty, which does no harm as a mistake
        // prevents the packing.
        m_pictures.resize(m_drawings.size());
        oven.InParallel(m_drawings.size(), [&](std::size_t i) {
            oven.Attempt(m_drawings[i].Origin(), [&] { m_pictures[i] = m_drawings[i].Draw(oven, m_font); });
        });
    }

    /// In rounds, since an icon may be made from another.
    void DrawIcons(Oven& oven) {
        const auto lacking = [&](const Icon& icon) -> std::optional<std::string> {
            for (const std::string& ingredient : icon.recipe.Ingredients()) {
                if (!oven.FindPicture(ingredient)) return ingredient;
            }
            return std::nullopt;
        };
        for (std::span waiting(m_icons); !waiting.empty();) {
            // Icons whose ingredients are all in the oven move to the front, in their old order.
            // If B is made from A and A from an SVG, the first round draws A and the second B.
            const auto later =
                std::stable_partition(waiting.begin(), waiting.end(), [&](const Icon& icon) { return !lacking(icon); });
            const std::span ready(waiting.begin(), later);
            // Nothing can be drawn any more, so each icon left waits for a picture that is
            // missing, has failed or depends on the icon itself. Without this exit the loop would
            // never end.
            if (ready.empty()) {
                for (const Icon& icon : waiting) {
                    oven.Report(icon.facts.place,
                                fmt::format("there is no picture \"{}\" to draw from", *lacking(icon)));
                }
                return;
            }
            oven.InParallel(ready.size(), [&](std::size_t i) {
                const Icon& icon = ready[i];
                oven.Attempt(icon.facts.place,
                             [&] { oven.AddPicture(icon.facts.location, icon.recipe.Draw(oven, m_font)); });
            });
            // Added after the parallel part, by one thread, so the order does not depend on which
            // icon was finished first.
            for (const Icon& icon : ready) m_pictures.push_back(icon.facts);
            waiting = waiting.subspan(ready.size());
        }
    }

    EmojiFont m_font;
    // Who claimed each location, for the message about a second claim.
    std::map<std::string, Place> m_places;
    std::vector<SvgDrawing> m_drawings;
    std::vector<Icon> m_icons;
    // The SVGs' facts in the order of the drawings, followed by those of the icons.
    std::vector<PictureFacts> m_pictures;
    std::map<std::string, PageGroup, std::less<>> m_groups;
};

}  // namespace

TIDE_SOURCE_KIND(PictureKind, BakeStage::Pictures);

}  // namespace tide
