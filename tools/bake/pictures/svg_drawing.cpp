/*
 * Makes finished pictures from an SVG file, one for each of its variants or a single one if it has
 * none. Drawing fills the variant's parameters into the text, parses the result, pulls in the
 * shapes of other SVGs and renders through the cache. Emoji are embedded as images only while
 * rendering, after the key has been written. Errors carry the place of the element or line at
 * fault. Each drawing points to its source, which must outlive it.
 */
#include "bake/pictures/svg_drawing.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <glib.h>

#include "bake/documents/element.h"
#include "bake/oven.h"
#include "bake/pictures/easel.h"
#include "bake/pictures/icon_recipe.h"
#include "platform/parse.h"

namespace tide {
namespace {

constexpr int kLargestSide = 4096;

int Side(const Element& svg, std::string_view name) {
    const std::string* text = svg.Find(name);
    // A missing attribute and an unreadable one both become 0, which the range check refuses.
    const int side = text ? ParseNumber<int>(*text).value_or(0) : 0;
    if (side < 1 || side > kLargestSide) {
        throw svg.Blame(fmt::format("\"{}\" must be a whole number from 1 to {}", name, kLargestSide));
    }
    return side;
}

std::array<int, 4> Border(const Element& svg) {
    const std::string* text = svg.Find("data-border");
    if (!text) return {};
    const std::vector<std::string_view> words = SplitWords(*text);
    if (words.size() != 1 && words.size() != 4) throw svg.Blame("\"data-border\" needs one number or four");
    std::array<int, 4> border{};
    for (std::size_t i = 0; i < border.size(); ++i) {
        // The remainder lets one number serve all four sides: "8" becomes 8, 8, 8, 8. Unreadable
        // words become -1 and are refused with the negative ones.
        border[i] = ParseNumber<int>(words[i % words.size()]).value_or(-1);
        if (border[i] < 0 || border[i] > kLargestSide) throw svg.Blame("\"data-border\" needs whole numbers of pixels");
    }
    const auto [left, top, right, bottom] = border;
    // A border may use up the whole picture but not more. Each side is at most 4096 by now, so the
    // sums cannot overflow.
    if (left + right > Side(svg, "width") || top + bottom > Side(svg, "height")) {
        throw svg.Blame("the border is larger than the picture");
    }
    return border;
}

PictureUse Use(const Element& svg) {
    // Looked at before the texture, so that an element with both attributes is refused rather than
    // one of them ignored.
    if (const std::string* page = svg.Find("data-page")) {
        if (*page != "own") throw svg.Blame("\"data-page\" is \"own\"");
        if (svg.Find("data-texture")) throw svg.Blame("a texture has a page of its own already");
        return PictureUse::LoneSprite;
    }
    const std::string* text = svg.Find("data-texture");
    if (!text) return PictureUse::Sprite;
    if (*text == "repeat") return PictureUse::RepeatingTexture;
    if (*text == "clamp") return PictureUse::ClampedTexture;
    throw svg.Blame("\"data-texture\" is \"repeat\" or \"clamp\"");
}

std::string DataAddress(const Picture& picture) {
    const std::string png = EncodePng(picture);
    // GLib allocates the text; it is freed on return, after the result has copied it.
    g_autofree char* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    return fmt::format("data:image/png;base64,{}", encoded);
}

/// Turns each <drawing> into a group of the shapes of the SVG that it names, which so stay sharp at any size.
void InlineDrawings(Element& element, const Oven& oven) {
    // Children are walked before anything is added, so included shapes are not walked in turn, and
    // an SVG that names itself cannot recurse for ever.
    for (Element& child : element.children) InlineDrawings(child, oven);
    if (element.tag != "drawing") return;
    element.tag = "g";
    const std::string location = element.Take("location").value_or("");
    // Only an "if" that is present and empty leaves the group empty; without the attribute the
    // shapes are drawn. A parameter can thus switch a drawing off.
    if (element.Take("if") == "") return;
    const auto source = std::ranges::find_if(oven.Sources(), [&location](const Source& candidate) {
        return candidate.location == location && candidate.extension == ".svg";
    });
    if (source == oven.Sources().end()) throw element.Blame(fmt::format("there is no SVG \"{}\"", location));
    Element shapes = Element::Parse(*source);
    shapes.tag = "g";
    element.children.push_back(std::move(shapes));
}

/// The drawing library would paint an emoji in a text as a black shape, so each becomes an embedded image.
void EmbedEmoji(Element& element, const Oven& oven, EmojiFont& font) {
    // Included shapes are in the tree by now, so a <text> in them is refused as well.
    if (element.tag == "text") throw element.Blame("<text> would depend on the machine's fonts: use <emoji> or paths");
    for (Element& child : element.children) EmbedEmoji(child, oven, font);
    if (element.tag != "emoji") return;
    try {
        const IconRecipe recipe(std::exchange(element.text, ""));
        // SVGs are drawn in parallel and before the icons, so another picture may not be in the
        // oven yet, and drawing the recipe relies on finding it.
        if (!recipe.Ingredients().empty()) throw std::invalid_argument("<emoji> cannot use other pictures");
        element.tag = "image";
        element.Set("href", DataAddress(recipe.Draw(oven, font)));
    } catch (const std::exception& error) {
        // Recipe and font errors know nothing of the document, so they are thrown again with the
        // element's place.
        throw element.Blame(error.what());
    }
}

}  // namespace

SvgDrawing::SvgDrawing(const Source& source, std::string location, Place place)
    : m_source(&source), m_location(std::move(location)), m_place(std::move(place)) {}

std::vector<SvgDrawing> SvgDrawing::AllOf(const Source& source) {
    std::vector<SvgDrawing> drawings;
    // Only direct children of the root count as variants. Their attributes, "name" among them,
    // become the parameters.
    for (const Element& variant : Element::Parse(source).children) {
        if (variant.tag != "variant") continue;
        const std::string* name = variant.Find("name");
        if (!name) throw variant.Blame("<variant> needs \"name\"");
        drawings.push_back({source, source.Beside(*name), variant.place});
        for (const auto& [parameter, value] : variant.attributes) drawings.back().m_parameters.Set(parameter, value);
    }
    // A file with variants is not drawn under its own location as well.
    if (drawings.empty()) drawings.push_back({source, source.location, source.At()});
    return drawings;
}

PictureFacts SvgDrawing::Draw(Oven& oven, EmojiFont& font) const {
    // Filled as text before parsing, so a parameter can stand anywhere in the file. The path is
    // passed on for the places in errors.
    Element svg = Element::Parse(Source::From(m_source->path, FilledText()));
    // Without its variants, so that adding one does not draw the others again.
    std::erase_if(svg.children, [](const Element& child) { return child.tag == "variant"; });
    InlineDrawings(svg, oven);
    // Settled before rendering, so a wrong use or border is reported without drawing anything.
    const PictureFacts facts{m_location, m_place, Use(svg), Border(svg)};
    // The key is the document with its drawings already included, so a change to an included SVG
    // draws this one again. Emoji stand in it as recipes, not as image data.
    oven.AddPicture(m_location, CachedPicture(oven, Side(svg, "width"), Side(svg, "height"), {"svg 1", svg.Write()},
                                              [&](Easel& easel) {
                                                  // This changes the document, which the key no longer
                                                  // needs, and must come before it is written out for
                                                  // drawing.
                                                  EmbedEmoji(svg, oven, font);
                                                  easel.DrawSvg(svg.Write());
                                              }));
    return facts;
}

// Fills one line at a time, so that an error can name its line, counted from 1. The message adds
// the location because variants share the same lines.
std::string SvgDrawing::FilledText() const {
    std::string text;
    int number = 0;
    for (const std::string_view line : Split(m_source->bytes, '\n')) {
        ++number;
        try {
            text.append(m_parameters.Fill(line)).append("\n");
        } catch (const std::invalid_argument& error) {
            throw Mistake(m_source->At(number), fmt::format("{} (for \"{}\")", error.what(), m_location));
        }
    }
    return text;
}

}  // namespace tide
