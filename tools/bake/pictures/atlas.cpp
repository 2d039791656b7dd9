#include "bake/pictures/atlas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include "bake/oven.h"
#include "bake/pictures/pixels.h"
#include "engine/assets/asset_index.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace tide {
namespace {

constexpr int kPageSide = 2048;
/// The pages of the art that only some screens show are smaller, so that a screen keeps few pixels it does not use.
constexpr int kSmallPageSide = 1024;
constexpr int kLargestPackedSide = 512;
/// Repeats of a sprite's edge all round it, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;

/// One texture and the pictures on it.
struct Page {
    struct Tenant {
        const PictureFacts* facts;
        const Picture* picture;
        int left = 0;
        int top = 0;
    };

    std::string location;
    int width = 0;
    int height = 0;
    int margin = 0;
    TextureOptions options;
    std::vector<Tenant> tenants;
};

bool IsSprite(const PictureFacts& facts) {
    return facts.use == PictureUse::Sprite || facts.use == PictureUse::LoneSprite;
}

Page PageAlone(const Page::Tenant& tenant) {
    const PictureFacts& facts = *tenant.facts;
    const bool isSprite = IsSprite(facts);
    return {.location = isSprite ? fmt::format("{}{}texture", facts.location, kSubAssetMark) : facts.location,
            .width = tenant.picture->width,
            .height = tenant.picture->height,
            .options = {.repeat = facts.use == PictureUse::RepeatingTexture, .mipmaps = !isSprite},
            .tenants = {tenant}};
}

/// Packs the boxes onto a page `width` wide and `height` tall; says whether all of them fit.
bool Pack(int width, int height, std::span<stbrp_rect> boxes, int heuristic = STBRP_HEURISTIC_Skyline_default) {
    stbrp_context packer;
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, height, skyline.data(), width);
    stbrp_setup_heuristic(&packer, heuristic);
    return stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size())) == 1;
}

bool Pack(int side, std::span<stbrp_rect> boxes) {
    return Pack(side, side, boxes);
}

/// Packs boxes that all fit a page of `side` square onto the page of least area that holds them: of any width down to
/// the widest box, by either of the packer's rules, and as tall as what they fill.
void PackTightly(int side, std::span<stbrp_rect> boxes) {
    constexpr int kWidthStep = 16;
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    int bestWidth = side;
    int bestHeuristic = STBRP_HEURISTIC_Skyline_default;
    int widest = 1;
    for (const stbrp_rect& box : boxes) widest = std::max(widest, box.w);
    for (int width = side; width >= widest; width -= kWidthStep) {
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            if (!Pack(width, side, boxes, heuristic)) continue;
            int right = 0;
            int bottom = 0;
            for (const stbrp_rect& box : boxes) {
                right = std::max(right, box.x + box.w);
                bottom = std::max(bottom, box.y + box.h);
            }
            if (const std::int64_t area = std::int64_t{right} * bottom; area < least) {
                least = area;
                bestWidth = width;
                bestHeuristic = heuristic;
            }
        }
    }
    Pack(bestWidth, side, boxes, bestHeuristic);
}

/// Moves as many of the waiting sprites as fit onto a new page. `inOrder`, the page takes the longest run from the
/// first that fits, so that pictures listed together share a page; else any that fit.
Page FillPage(std::string location, int side, bool inOrder, std::vector<Page::Tenant>& waiting) {
    std::vector<stbrp_rect> boxes(waiting.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].w = waiting[i].picture->width + 2 * kMargin;
        boxes[i].h = waiting[i].picture->height + 2 * kMargin;
    }
    std::size_t count = boxes.size();
    const bool allFit = Pack(side, boxes) || Pack(side, side, boxes, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    if (inOrder && !allFit) {
        // Every picture fits a page alone. The longest run that fits, halving the step each time.
        std::size_t fits = 1;
        for (std::size_t low = 1, high = boxes.size(); low < high;) {
            const std::size_t middle = (low + high + 1) / 2;
            if (Pack(side, std::span(boxes).first(middle))) {
                low = fits = middle;
            } else {
                high = middle - 1;
            }
        }
        count = fits;
        boxes.resize(count);
    }
    if (!inOrder && allFit) {
        PackTightly(side, boxes);
    } else {
        Pack(side, boxes);
    }

    Page page{.location = std::move(location), .margin = kMargin};
    std::vector<Page::Tenant> left(waiting.begin() + static_cast<std::ptrdiff_t>(count), waiting.end());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const stbrp_rect& box = boxes[i];
        if (!box.was_packed) {
            left.push_back(waiting[i]);
            continue;
        }
        page.tenants.push_back({waiting[i].facts, waiting[i].picture, box.x + kMargin, box.y + kMargin});
        page.width = std::max(page.width, box.x + box.w);
        page.height = std::max(page.height, box.y + box.h);
    }
    waiting = std::move(left);
    return page;
}

/// The name of the pages that a picture shares. The kit is on every screen, so it keeps together; so do the people's
/// parts, since a crowd of walkers draws them over and over in among the hall's own pictures. A list of the kit's
/// pictures puts those on pages of their own, so that the screens that show no others hold none of the rest. Any
/// other file of art (a list of icons, or a drawing and its variants) is shown by the few screens that need it, so
/// each has smaller pages of its own, filled in the order that the file lists them: a screen then holds few pixels
/// that it does not show.
std::string FamilyOf(const PictureFacts& facts, const std::map<std::string, PageGroup, std::less<>>& groups) {
    const std::string_view folder = FolderOf(facts.location);
    if (folder == "Sprites") {
        const auto group = groups.find(facts.location);
        return group == groups.end() ? "Kit" : fmt::format("Kit-{}", group->second.name);
    }
    if (folder == "Sprites/People") return "People";
    const std::string_view file = facts.place.file;
    return fmt::format("Art/{}", file.substr(0, file.rfind('.')));
}

std::vector<Page> LayOut(Oven& oven, std::span<const PictureFacts> pictures,
                         const std::map<std::string, PageGroup, std::less<>>& groups) {
    std::vector<Page> pages;
    std::map<std::string, std::vector<Page::Tenant>> families;
    std::set<std::string_view> grouped;
    for (const PictureFacts& facts : pictures) {
        const Page::Tenant tenant{&facts, oven.FindPicture(facts.location)};
        const bool alone = facts.use != PictureUse::Sprite ||
                           std::max(tenant.picture->width, tenant.picture->height) > kLargestPackedSide;
        if (const auto group = groups.find(facts.location); group != groups.end()) {
            grouped.insert(group->first);
            if (alone || FolderOf(facts.location) != "Sprites") {
                oven.Report(group->second.place,
                            fmt::format("\"{}\" is not a picture of the kit that shares a page", facts.location));
            }
        }
        if (alone) {
            pages.push_back(PageAlone(tenant));
        } else {
            families[FamilyOf(facts, groups)].push_back(tenant);
        }
    }
    for (const auto& [location, group] : groups) {
        if (!grouped.contains(location)) oven.Report(group.place, fmt::format("there is no picture \"{}\"", location));
    }
    for (auto& [family, waiting] : families) {
        const bool art = family.starts_with("Art/");
        // An icon is drawn once what it is made from is, so a file's come in rounds: its own lines give its order.
        if (art)
            std::ranges::stable_sort(waiting, {}, [](const Page::Tenant& tenant) { return tenant.facts->place.line; });
        for (int number = 1; !waiting.empty(); ++number) {
            pages.push_back(
                FillPage(fmt::format("Atlas/{}{}", family, number), art ? kSmallPageSide : kPageSide, art, waiting));
        }
    }
    return pages;
}

std::string Encode(const Picture& picture, TextureOptions options) {
    const std::span rgba(reinterpret_cast<const std::uint8_t*>(picture.rgba.data()), picture.rgba.size());
    return Texture::Encode(picture.width, picture.height, rgba, options);
}

std::string BakeTexture(const Oven& oven, const Page& page) {
    std::string layout;
    for (const auto& [facts, picture, left, top] : page.tenants)
        layout += fmt::format("{} {} {};", picture->digest, left, top);
    // A sample of the baked form stands for its options, and for its version.
    const std::string sample = Encode({1, 1, "rgba"}, page.options);
    return oven.Cached({"page 1", sample, layout}, [&] {
        Picture whole{page.width, page.height, std::string(std::size_t{4} * page.width * page.height, '\0')};
        for (const auto& [facts, picture, left, top] : page.tenants) Stamp(whole, *picture, left, top, page.margin);
        return Encode(whole, page.options);
    });
}

/// Its edge is repeated into the margin round it, so filtering reads nothing else.
bool IsOpaque(const Picture& picture) {
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) {
        if (static_cast<std::uint8_t>(picture.rgba[alpha]) != 255) return false;
    }
    return true;
}

void AddSprite(Oven& oven, const Page& page, const Page::Tenant& tenant) {
    const PictureFacts& facts = *tenant.facts;
    const Vec2 corner(tenant.left, tenant.top);
    const Box2 pixels{corner, corner + Vec2(tenant.picture->width, tenant.picture->height)};
    const Vec4 border(facts.border[0], facts.border[1], facts.border[2], facts.border[3]);
    oven.Add(
        {facts.location,
         Sprite::kExtension,
         Sprite::Encode(page.location, pixels, {border[0], border[1], border[2], border[3]}, IsOpaque(*tenant.picture)),
         facts.place,
         {{page.location, facts.place}}});
}

}  // namespace

void PackPictures(Oven& oven, std::span<const PictureFacts> pictures,
                  const std::map<std::string, PageGroup, std::less<>>& groups) {
    const std::vector<Page> pages = LayOut(oven, pictures, groups);
    oven.InParallel(pages.size(), [&](std::size_t i) {
        const Page& page = pages[i];
        oven.Add({page.location, Texture::kExtension, BakeTexture(oven, page), page.tenants[0].facts->place});
        for (const Page::Tenant& tenant : page.tenants) {
            if (IsSprite(*tenant.facts)) AddSprite(oven, page, tenant);
        }
    });
}

}  // namespace tide
