/*
 * Bakes small content trees written out in the tests and checks what comes out, both in the output
 * folder and through the engine's own loading. BakeFixture supplies the folders; MistakesOf starts
 * from an empty source folder, while Write followed by Bake changes the one that is there. The
 * first tests cover mistakes and bundles, the next ones what a rebake and a full cache may throw
 * away, and the last ones which pictures share a texture page.
 */
#include <chrono>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "engine/assets/bundle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "framework/assets/patch_manifest.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Refers to whatever a template can.
class BakeProbe final : public Component {
public:
    // The names given here are the attributes a template may write. Any other, such as the colour
    // used further down, is a mistake.
    void Describe(Fields& fields) override {
        fields("sprite", sprite);
        fields("copy", copy);
        fields("target", target);
        fields("label", label);
    }

    Asset<Sprite> sprite;
    Asset<Template> copy;
    // Written in a template as the name of a node, which has to exist there.
    Ref<Node> target;
    std::string label;
};

TIDE_COMPONENT(BakeProbe);

std::string Svg(int side, std::string_view inside = "", std::string_view attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {1}>{2}</svg>)", side,
                       attributes, inside);
}

/// The page that a baked picture is drawn from.
Asset<Texture> PageOf(std::string_view location) {
    // Comparing two of these compares the texture objects, so equal means drawn from the same
    // page.
    return LoadAsset<Sprite>(location)->GetTexture();
}

class BakeTest : public BakeFixture {
protected:
    /// `files` with a plain picture of 100 pixels at each of `sprites`.
    static Tree WithSprites(Tree files, std::initializer_list<const char*> sprites) {
        // A path that is already in the tree keeps its content, as emplace does not replace.
        for (const char* path : sprites) files.emplace(path, Svg(100));
        return files;
    }

    // Read from the output folder at each call, so it shows the latest bake. Without a manifest,
    // value() throws.
    PatchManifest Manifest() const {
        return PatchManifest::Deserialize(Files::Read(m_folders.out / "PatchManifest.bytes").value());
    }

    // Returns a copy, because the bundle found belongs to a manifest that ends with this call. The
    // location must have been baked.
    PatchBundle BundleOf(const std::string& location) const {
        const PatchManifest manifest = Manifest();
        return *manifest.FindBundle(manifest.GetAssetBundleName("Assets/GameRes/" + location));
    }
};

TEST_F(BakeTest, MistakesNameTheirFileLineAndCause) {
    struct Case {
        Tree files;
        std::string place;
        std::string cause;
    };
    const std::string part = "<Part size='1'>\n<Node>\n<BakeProbe colour='red'/>\n<Slot/></Node></Part>";
    const Case cases[] = {
        {{{"a/UI/A.xml", "<Node>\n<Node>\n</Node"}}, "a/UI/A.xml:3", "bad XML"},
        {{{"UI/A.xml", "<Node>\n<!-- one\ntwo -->\n<Nope/></Node>"}}, "UI/A.xml:4", "unknown component \"Nope\""},
        {{{"UI/A.xml", "<Node>\n<Repeat count='3'><Node/></Repeat>\n<BakeProbe target='Gone'/></Node>"}},
         "UI/A.xml:3",
         "Gone"},
        {{{"UI/A.xml", "<Node>\n<BakeProbe sprite='gone'/></Node>"}}, "UI/A.xml:2", "Sprites/gone"},
        {{{"UI/A.xml", "<Node>\n\n\n\n<Card/></Node>"}, {"Parts/Card.xml", part}},
         "UI/A.xml:5",
         "(in Parts/Card.xml:3)"},
        {{{"UI/A.xml", "<Card>\n<Nope/></Card>"}, {"Parts/Card.xml", part}}, "UI/A.xml:2", "Nope"},
        {{{"UI/A.xml", "<Card>\n<Node slot='top'/></Card>"}, {"Parts/Card.xml", part}},
         "UI/A.xml:2",
         "no slot \"top\""},
        {{{"UI/A.xml", "<Node>\n<Node name='${who}'/></Node>"}}, "UI/A.xml:2", "no parameter \"who\""},
        {{{"UI/A.xml", "<Node>\n<Include location='UI/B'/></Node>"}}, "UI/A.xml:2", "UI/B"},
        {{{"UI/A.xml", "<Node>\n<Include location='UI/A'/></Node>"}}, "UI/A.xml:2", "uses itself"},
        {{{"UI/A.xml", "<Node>\n<BakeProbe copy='UI/A'/></Node>"}}, "UI/A.xml:2", "circle"},
        {{{"UI/A.xml", "<Node>\n<BakeProbe label='贝壳🐚'/></Node>"}}, "UI/A.xml:2", "U+1F41A"},
        {{{"UI/A.xml", "<Text text='@Yes'>\n<Text text='@No'/></Text>"}, {"Config/Language.csv", "Key,Text\nYes,好"}},
         "UI/A.xml:2",
         "no language key \"No\""},
        {{{"a/UI/A.xml", "<Node/>"}, {"b/UI/A.txt", "text"}}, "a/UI/A.xml", "already made by b/UI/A.txt"},
        {{{"Art/a.icons", "# shells\nconch 🐚 hue=red"}}, "Art/a.icons:2", "hue=red"},
        {{{"Art/a.icons", "conch 🐚\nword ab"}}, "Art/a.icons:2", "not one emoji"},
        {{{"Art/a.icons", "conch 🐚\nbox @Art/crate"}}, "Art/a.icons:2", "Art/crate"},
        {{{"Art/a.svg", Svg(8, "\n<variant name='b'/>\n<rect fill='${face}'/>")}}, "Art/a.svg:3", "face"},
        {{{"Art/a.svg", Svg(8, "", "data-border='5'")}}, "Art/a.svg:1", "border"},
        {{{"Art/a.svg", Svg(8, "", "data-page='alone'")}}, "Art/a.svg:1", "data-page"},
        {{{"Art/a.svg", Svg(8, "", "data-page='own' data-texture='clamp'")}}, "Art/a.svg:1", "page of its own"},
        {{{"ui/Sprites/home.pages", "# the home's\ndot"}}, "ui/Sprites/home.pages:2", "no picture \"Sprites/dot\""},
        {{{"ui/Sprites/home.pages", "dot\ndot"}, {"ui/Sprites/dot.svg", Svg(8)}},
         "ui/Sprites/home.pages:2",
         "already listed by ui/Sprites/home.pages:1"},
        {{{"ui/Sprites/home.pages", "dot\n[]"}, {"ui/Sprites/dot.svg", Svg(8)}}, "ui/Sprites/home.pages:2", "[name]"},
        {{{"ui/Sprites/home.pages", "dot"}, {"ui/Sprites/dot.svg", Svg(600)}},
         "ui/Sprites/home.pages:1",
         "not a picture of the kit that shares a page"},
        {{{"Audio/a.sox", "[tap]\nsynth 0.1 sine 440\nthen wobble"}}, "Audio/a.sox:3", "sox failed"},
        {{{"Audio/a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDEF|\nCDE|CDEF|CDEF|\n"}}, "Audio/a.abc:6", "3 time units"},
        {{{"Art/a.png", "?"}}, "Art/a.png", "no such kind"},
        {{{"art/a.txt", "?"}}, "art/a.txt", "no location"},
    };
    for (const auto& [files, place, cause] : cases) {
        EXPECT_THAT(MistakesOf(files), ElementsAre(AllOf(StartsWith(place + ": "), HasSubstr(cause))));
        // None of these trees has been baked well before, so there must be no manifest at all.
        EXPECT_FALSE(std::filesystem::exists(m_folders.out / "PatchManifest.bytes"));
    }
}

TEST_F(BakeTest, BundlesFollowTheReferencesWithoutACircle) {
    // By folder alone, "UI" and "Prefab" would need each other.
    ASSERT_THAT(MistakesOf({{"UI/Window.xml", "<BakeProbe copy='Prefab/Row'/>"},
                            {"Prefab/Row.xml", "<BakeProbe copy='UI/Cell'/>"},
                            {"UI/Cell.xml", "<BakeProbe sprite='dot'/>"},
                            {"Scene/A.xml", "<Scene/>"},
                            {"Scene/B.xml", "<Scene/>"},
                            {"ui/Sprites/dot.svg", Svg(8)},
                            {"Config/Notes.bytes", "table"},
                            {"app/Streaming/channel.bin", "home"}}),
                IsEmpty());

    // Only the direct need is listed. The window reaches the cell through the row, and the cell's
    // bundle is not among its own.
    EXPECT_THAT(BundleOf("UI/Window").Depends, ElementsAre(BundleOf("Prefab/Row").BundleName));
    EXPECT_THAT(BundleOf("UI/Cell").Depends, ElementsAre(BundleOf("Sprites/dot").BundleName));
    // The two scenes lie in one folder, yet each has a bundle to itself.
    EXPECT_THAT(BundleOf("Scene/A").CollectAssets, ElementsAre("Assets/GameRes/Scene/A.Template"));
    // A streaming file is copied as it is, under its bare name, and not put into a bundle.
    EXPECT_EQ(Files::Read(m_folders.out / "channel.bin"), "home");

    const PatchBundle tables = BundleOf("Config/Notes");
    EXPECT_TRUE(tables.IsEncrypted);
    // A bundle's file is named by its hash. Here the zip signature "PK" first appears at offset 7,
    // so seven other bytes stand before it.
    EXPECT_EQ(Files::Read(m_folders.out / tables.Hash)->find("PK"), 7u);
    EXPECT_EQ(LoadAsset<Blob>("Config/Notes")->Bytes(), "table");

    // An asset is the same object through its bundle, through its location and through a reference.
    const Asset<Template> cell = LoadAsset<Template>("UI/Cell");
    EXPECT_EQ(Bundle::Open(m_folders.out / BundleOf("UI/Cell").Hash)->Load("Cell"), cell);
    EXPECT_EQ(LoadAsset<Template>("Prefab/Row")->Root().Get<BakeProbe>()->copy, cell);
    // The font is not among the files written above, yet it must load, and with its full data
    // rather than as an empty blob.
    EXPECT_GT(LoadAsset<Blob>("Fonts/Main")->Bytes().size(), 1'000'000u);
    EXPECT_EQ(LoadAssetAt("UI/Nothing"), nullptr);
}

TEST_F(BakeTest, ARebakeRedoesOnlyWhatChanged) {
    ASSERT_THAT(MistakesOf({{"Text/a.txt", "one"}, {"Old/b.txt", "old"}, {"Sprites/dot.svg", Svg(8)}}), IsEmpty());
    // Nothing has changed since the bake just before, so this one must find its output current.
    EXPECT_TRUE(Bake().wasCurrent);
    Files::Write(m_folders.out / "mine.txt", "not the baker's");
    const Tree before = Stamps(m_folders.out);
    // The edits below touch only text, so the converted pictures in the cache must keep their
    // sizes and times.
    const Tree cache = Stamps(m_folders.cache);
    // Taken before the edit, since changed content gives a bundle another hash and so another file
    // name.
    const std::string text = BundleOf("Text/a").Hash, old = BundleOf("Old/b").Hash, dot = BundleOf("Sprites/dot").Hash;

    // The new text also differs in length, so the change shows even where file times are too
    // coarse to tell.
    Write({{"Text/a.txt", "three"}});
    std::filesystem::remove(m_folders.source / "Old/b.txt");
    ASSERT_THAT(Bake().mistakes, IsEmpty());
    const Tree after = Stamps(m_folders.out);
    EXPECT_EQ(LoadAsset<Blob>("Text/a")->Bytes(), "three");
    // Both bundles must go: the one whose content was replaced and the one whose source was
    // deleted.
    EXPECT_FALSE(after.contains(text) || after.contains(old));
    // The same size and time mean that the file was left alone, not written again with equal
    // content.
    EXPECT_EQ(after.at(dot), before.at(dot));
    EXPECT_TRUE(after.contains("mine.txt"));
    EXPECT_EQ(Stamps(m_folders.cache), cache);

    // Damages the output while the sources stay as they are, so a check of the sources alone would
    // miss it.
    std::filesystem::resize_file(m_folders.out / dot, 10);
    EXPECT_FALSE(Bake().wasCurrent);
    EXPECT_NE(TryLoadAsset<Sprite>("dot"), nullptr);

    // A mistake keeps the last good output, and is reported until it is mended.
    Write({{"UI/A.xml", "<Nope/>"}});
    EXPECT_EQ(Bake().mistakes.size(), 1u);
    // The input is the same as a moment ago, but a bake that failed must not count as done.
    EXPECT_EQ(Bake().mistakes.size(), 1u);
    EXPECT_EQ(LoadAsset<Blob>("Text/a")->Bytes(), "three");
}

TEST_F(BakeTest, AFullCacheLosesItsOldestConversionsAndNothingElse) {
    // The first name is no fingerprint, so it is not a conversion. The files are dated an hour
    // apart in this order, which makes it the oldest as well.
    const std::string names[] = {"notes", Fingerprint({"a"}), Fingerprint({"b"}), Fingerprint({"c"})};
    std::filesystem::file_time_type written;
    for (const std::string& name : names) {
        Files::Write(m_folders.cache / name, std::string(100, 'x'));
        std::filesystem::last_write_time(m_folders.cache / name, written += std::chrono::hours(1));
    }
    // The four files hold 400 bytes, but the three conversions hold exactly 300, which is still
    // within the limit. The notes are not counted.
    TrimCache(m_folders.cache, 300);
    EXPECT_EQ(Stamps(m_folders.cache).size(), 4u);
    // One byte less makes two conversions go, although dropping one would leave 200: once over the
    // limit, trimming goes on well below it. The newest stays, and so do the notes despite their
    // age.
    TrimCache(m_folders.cache, 299);
    EXPECT_THAT(Stamps(m_folders.cache), testing::UnorderedElementsAre(testing::Key("notes"), testing::Key(names[3])));
}

TEST_F(BakeTest, SmallPicturesShareAtlasesAndTheOthersStandAlone) {
    std::string variants;
    // One drawing gives twenty pictures, each under its variant's name.
    for (int i = 0; i < 20; ++i) variants += fmt::format("<variant name='tile{}'/>", i);
    ASSERT_THAT(MistakesOf({{"Art/tiles.svg", Svg(500, variants, "data-border='1 2 3 4'")},
                            {"Art/poster.svg", Svg(600)},
                            {"Art/sand.svg", Svg(16, "", "data-texture='repeat'")}}),
                IsEmpty());

    std::vector<Asset<Sprite>> tiles;
    std::set<Asset<Texture>> pages;
    for (int i = 0; i < 20; ++i) {
        const Asset<Sprite> tile = LoadAsset<Sprite>(fmt::format("Art/tile{}", i));
        EXPECT_EQ(tile->Size(), Vec2(500));
        for (const Asset<Sprite>& other : tiles) {
            // Two tiles are apart when one ends strictly before the other begins on at least one
            // axis. Tiles that merely touch fail, as there must be a margin between them.
            const bool apart = glm::any(glm::greaterThan(tile->Uv().min, other->Uv().max)) ||
                               glm::any(glm::greaterThan(other->Uv().min, tile->Uv().max));
            // Overlapping coordinates do no harm when the tiles are on different pages.
            EXPECT_TRUE(apart || tile->GetTexture() != other->GetTexture());
        }
        tiles.push_back(tile);
        pages.insert(tile->GetTexture());
    }
    // The shared pages of art are 1024 square: four tiles and their margins a page.
    EXPECT_EQ(pages.size(), 5u);
    // The second number is the top and the third the right, unlike the order in CSS, where they
    // would be the right and the bottom.
    EXPECT_EQ(tiles[0]->Border().top, 2);
    EXPECT_EQ(tiles[0]->Border().right, 3);
    // A drawing with variants gives no picture under its own file name.
    EXPECT_EQ(LoadAssetAt("Art/tiles"), nullptr);
    // At 600 pixels the poster is too large to share, whereas the tiles of 500 are not; its
    // texture is exactly its own size.
    EXPECT_EQ(LoadAsset<Sprite>("Art/poster")->GetTexture()->Size(), Vec2(600));
    // A repeating texture has to stand alone, since on a shared page its neighbours would show at
    // the seams.
    EXPECT_EQ(LoadAsset<Texture>("Art/sand")->Size(), Vec2(16));
}

TEST_F(BakeTest, EachFileOfArtHasPagesOfItsOwnAndTheKitSharesOnes) {
    const std::string twoVariants = "<variant name='a'/><variant name='b'/>";
    ASSERT_THAT(MistakesOf(WithSprites({{"hall/Art/stalls.svg", Svg(100, twoVariants)},
                                        {"hall/Art/piles.svg", Svg(100, "<variant name='c'/>")},
                                        {"workers/Art/faces.svg",
                                         Svg(100, "<variant name='f1'/><variant name='f2'/>", "data-page='own'")}},
                                       {"hall/Sprites/gate.svg", "ui/Sprites/button.svg"})),
                IsEmpty());
    // Variants of one file share a page, while another file in the same folder gets a different
    // one, however much room is left.
    EXPECT_EQ(PageOf("Art/a"), PageOf("Art/b"));
    EXPECT_NE(PageOf("Art/a"), PageOf("Art/c"));
    // For the kit neither the file nor the top folder matters: one picture comes from the hall and
    // the other from the ui folder.
    EXPECT_EQ(PageOf("Sprites/gate"), PageOf("Sprites/button"));
    // A file of pictures that screens show a few at a time gives each its own.
    EXPECT_NE(PageOf("Art/f1"), PageOf("Art/f2"));
    // A page of its own has no margin around the picture.
    EXPECT_EQ(PageOf("Art/f1")->Size(), Vec2(100));
}

TEST_F(BakeTest, AListOfTheKitsPicturesPutsThemOnPagesApart) {
    // The list names two pictures, then a group with a third. The net and the panel are in no
    // list.
    ASSERT_THAT(
        MistakesOf(WithSprites({{"ui/Sprites/home.pages", "# what the home shows\nbutton\ngate\n[shop]\nshelf"}},
                               {"ui/Sprites/button.svg", "ui/Sprites/shelf.svg", "hall/Sprites/gate.svg",
                                "level/Sprites/net.svg", "ui/Sprites/panel.svg"})),
        IsEmpty());
    EXPECT_EQ(PageOf("Sprites/button"), PageOf("Sprites/gate"));
    // Unlisted pictures still share a page with each other, away from the listed ones.
    EXPECT_EQ(PageOf("Sprites/net"), PageOf("Sprites/panel"));
    EXPECT_NE(PageOf("Sprites/button"), PageOf("Sprites/net"));
    // The page's name is made of the list's file name and a page number that starts at 1.
    EXPECT_EQ(PageOf("Sprites/button")->Location(), "Atlas/Kit-home1");
    // A group of the list has pages of its own again.
    EXPECT_EQ(PageOf("Sprites/shelf")->Location(), "Atlas/Kit-shop1");
}

TEST_F(BakeTest, AFilesPagesFillInTheOrderOfItsLines) {
    // More than a page of icons, the first made from the second, and so drawn after all the others.
    std::string icons = "first @Art/i0 pile=2\n";
    // The sixty icons do not fit on one page, which the last check relies on.
    for (int i = 0; i < 60; ++i) icons += fmt::format("i{} 🐚\n", i);
    ASSERT_THAT(MistakesOf({{"hall/Art/goods.icons", icons}}), IsEmpty());
    // Although it is drawn last, the icon on the first line must be placed first, beside the one
    // it is made from.
    EXPECT_EQ(PageOf("Art/first"), PageOf("Art/i0"));
    // Shows that there really is a second page; on a single one the check above would prove
    // nothing.
    EXPECT_NE(PageOf("Art/first"), PageOf("Art/i59"));
}

}  // namespace
}  // namespace tide
