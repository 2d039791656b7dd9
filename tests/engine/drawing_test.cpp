/*
 * Draws small scenes on an offscreen screen of 100 by 100 and reads single pixels back, besides
 * counting draw calls and comparing recorded frames with drawn ones. World positions under
 * AddCamera, painted shapes and probes share one scale, so a square's centre and side tell which
 * pixels it covers. Draw renders a frame and captures it; Shows and At read that capture, so every
 * change needs another Draw before it can be checked. The last test packs and unpacks pixel bytes
 * without drawing.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/camera_filter.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_view.h"
#include "engine/render/mirror.h"
#include "engine/render/paintable.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_runs.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "support/log_watch.h"

namespace tide {
namespace {

constexpr int kSide = 100;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
const Box2 kWholeUv{{0, 0}, {1, 1}};
const Box2 kWholeScreen{{0, 0}, {kSide, kSide}};

// Paints whatever function it is given, which must be set before a frame is drawn, since calling
// an empty std::function throws. With seenBy left null it answers only to the null camera, the
// pass that paints straight onto the screen.
struct Sketch final : Paintable {
    PaintOrder GetPaintOrder() const override { return {0, order}; }
    bool IsSeenBy(const Camera* camera) const override { return camera == seenBy; }
    void Paint(Painter& painter, const Camera*) const override { paint(painter); }

    std::function<void(Painter&)> paint;
    const Camera* seenBy = nullptr;
    int order = 0;
};

struct Filter final : CameraFilter {
    // Replaces all the effects, so whatever a test leaves out of `wanted` goes back to its
    // default.
    void Adjust(PictureEffects& effects) const override { effects = wanted; }
    PictureEffects wanted;
};

// The height follows from the byte count: 8 bytes at width 1 are two rows. Rows run from the top
// down, four bytes to a pixel.
Asset<Texture> TextureOf(int width, std::vector<std::uint8_t> rgba) {
    return Texture::FromPixels(width, static_cast<int>(rgba.size()) / 4 / width, rgba);
}

class Drawing : public testing::Test {
protected:
    void SetUp() override {
        Display::SetSize({kSide, kSide});
        Display::OpenOffscreen();
    }

    static Ref<Sketch> AddSketch(std::function<void(Painter&)> paint) {
        const Ref<Sketch> sketch = Node::Create("Sketch")->Add<Sketch>();
        sketch->paint = std::move(paint);
        return sketch;
    }

    /// One world unit is one pixel.
    static Ref<Camera> AddCamera(const std::string& attributes = "") {
        // A half height of 50 round the point (50, 50) shows the world from 0 to 100 on both axes.
        // The camera looks along positive z, so a square with a smaller z lies in front.
        const std::string xml = R"(<Camera pos="50 50 -100" orthographic="true" halfHeight="50" )" + attributes + "/>";
        return Template::Parse(xml)->Instantiate()->Get<Camera>();
    }

    /// Unlit, and facing the camera.
    static Ref<MeshView> AddSquare(Vec3 centre, float side, Color color) {
        const Ref<Node> node = Node::Create("Square");
        node->SetPosition(centre);
        // The mesh runs from -1 to 1, so half the side is the right scale. Each call makes a new
        // mesh, and only clones of a square start out sharing one.
        node->SetLocalScale(side / 2);
        const Ref<MeshView> view = node->Add<MeshView>();
        view->SetMesh(std::make_shared<Mesh>(Geometry{.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                                                      .uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
                                                      .triangles = {0, 1, 2, 0, 2, 3}},
                                             Material{.lit = false, .tint = color}));
        return view;
    }

    void Draw() {
        DrawFrame();
        Capture();
    }
    void Capture() { m_picture = Display::Capture(); }

    Vec3 At(Vec2 point) const { return Vec3(m_picture.At(ToInt(point.x), ToInt(point.y))) / 255.0f; }

    testing::AssertionResult Shows(Vec2 point, Color color) const {
        const Vec3 seen = At(point);
        // The tolerance of 0.03 is about 8 steps of 255, measured over the three channels
        // together. Alpha plays no part.
        if (glm::distance(seen, Vec3(color.r, color.g, color.b)) < 0.03f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << " " << seen.g << " " << seen.b;
    }

private:
    Screenshot m_picture;
};

TEST_F(Drawing, PaintsPicturesUprightBlendedAndClipped) {
    const Asset<Texture> redOverBlue = TextureOf(1, {255, 0, 0, 255, 0, 0, 255, 255});
    AddSketch([&](Painter& painter) {
        painter.Rectangle({redOverBlue.get()}, kWholeScreen, kWholeUv, kWhite);
        painter.Rectangle({}, {{0, 0}, {10, 10}}, {}, kGreen.WithAlpha(0.5f));
        painter.Rectangle({.blend = Blend::Additive}, {{10, 0}, {20, 10}}, {}, kGreen.WithAlpha(0.5f));
        painter.SetClip(Box2{{60, 80}, {70, 90}});
        painter.Rectangle({redOverBlue.get(), Blend::Normal, Shading::Grey}, kWholeScreen, kWholeUv, kWhite);
    });
    Draw();
    // The picture's second row, blue, ends up at the bottom. Over it, half green blends to (0,
    // 0.5, 0.5), while the additive one keeps the blue whole and gives (0, 0.5, 1).
    EXPECT_TRUE(Shows({50, 5}, kBlue));
    EXPECT_TRUE(Shows({5, 5}, {0, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows({15, 5}, {0, 0.5f, 1}));
    // Grey turns pure red into 0.3. The clip takes in its lower edges and leaves out its upper
    // ones: pixel 60 across and 89 up are inside, 59 across and 90 up are not.
    EXPECT_TRUE(Shows({60, 89}, {0.3f, 0.3f, 0.3f}));
    EXPECT_TRUE(Shows({59, 89}, kRed));
    EXPECT_TRUE(Shows({60, 90}, kRed));
}

// Red cards and green labels alternate along the screen, then one red bar crosses them all. The painter may join each
// ink's shapes into one draw call only where that keeps what overlaps in its order.
struct Columns {
    const char* name;
    float step;
    Box2 card;   // within a column
    Box2 label;  // within a column
    float bar;   // the crossing bar's top
    std::vector<std::pair<Vec2, Color>> shows;
};

TEST_F(Drawing, AlternatingInksShareDrawCallsYetKeepTheirOrder) {
    const Asset<Texture> card = TextureOf(1, {255, 0, 0, 255});
    const Asset<Texture> label = TextureOf(1, {0, 255, 0, 255});
    const std::vector<Columns> layouts{
        {"labels on their cards",
         10,
         {{0, 0}, {8, 50}},
         {{2, 10}, {6, 40}},
         30,
         {{{94, 20}, kGreen}, {{94, 35}, kRed}}},
        // A third of a pixel apart: each pair shares a pixel's worth of the screen, and never a pixel.
        {"labels beside their cards",
         20,
         {{0, 0}, {10.1f, 50}},
         {{10.4f, 0}, {19.6f, 50}},
         40,
         {{{85, 20}, kRed}, {{95, 20}, kGreen}, {{95, 45}, kRed}}},
    };
    // The sketch reads the layout through this pointer each time it paints, so it has to be set
    // before every Draw. It points into the vector above, which outlives the loop.
    const Columns* layout = nullptr;
    AddSketch([&](Painter& painter) {
        for (float x = 0; x < kSide; x += layout->step) {
            const Vec2 at{x, 0};
            painter.Rectangle({card.get()}, {layout->card.min + at, layout->card.max + at}, kWholeUv, kWhite);
            painter.Rectangle({label.get()}, {layout->label.min + at, layout->label.max + at}, kWholeUv, kWhite);
        }
        painter.Rectangle({card.get()}, {{0, layout->bar}, {kSide, 50}}, kWholeUv, kWhite);
    });
    for (const Columns& each : layouts) {
        SCOPED_TRACE(each.name);
        layout = &each;
        Draw();
        // One call for all the cards, one for all the labels and one for the bar. The bar has the
        // cards' texture but cannot join their call, because it would then lie under the labels
        // that it has to cover.
        EXPECT_EQ(LastDrawCallCount(), 3);
        for (const auto& [point, color] : each.shows) EXPECT_TRUE(Shows(point, color)) << point.x << ", " << point.y;
    }
}

TEST_F(Drawing, WhatAnOpaqueCoverHidesWhollyIsLeftOut) {
    const Asset<Texture> card = TextureOf(1, {255, 0, 0, 255});
    const Asset<Texture> label = TextureOf(1, {0, 255, 0, 255});
    AddSketch([&](Painter& painter) {
        painter.Rectangle({label.get()}, {{10, 10}, {40, 40}}, kWholeUv, kWhite);
        painter.Rectangle({}, {{60, 10}, {95, 40}}, {}, kBlue);
        const Box2 cover{{0, 0}, {90, 50}};
        // The last member of the ink names the area that the shape covers opaquely. Green, from 10
        // to 40, lies wholly inside it and is dropped; blue reaches 95, beyond the cover's 90, and
        // has to stay.
        painter.Rectangle({card.get(), Blend::Normal, Shading::Plain, 0, cover}, cover, kWholeUv, kWhite);
    });
    Draw();
    // The blue square reaches out of the cover, so its call stays; the green one is wholly under it.
    EXPECT_EQ(LastDrawCallCount(), 2);
    EXPECT_TRUE(Shows({25, 25}, kRed));
    EXPECT_TRUE(Shows({92, 25}, kBlue));
}

TEST_F(Drawing, ADistanceFieldEndsAtItsEdgeAndCanBeRewritten) {
    const Asset<Texture> field = Texture::SingleChannel(2, 2);
    AddSketch([&](Painter& painter) {
        painter.Rectangle({field.get(), Blend::Normal, Shading::DistanceField, 1}, kWholeScreen, kWholeUv, kGreen);
    });
    Draw();
    EXPECT_TRUE(Shows({90, 50}, kBlack));
    // Fills the right column. The field then rises from 0 at the left texel's centre, pixel 25, to
    // full at pixel 75, and crosses one half at 50, which is where the shape's edge appears. The
    // write comes after a first draw, so the texture has to be sent again.
    field->Write(1, 0, 1, 2, std::vector<std::uint8_t>{255, 255});
    Draw();
    EXPECT_TRUE(Shows({48, 50}, kBlack));
    EXPECT_TRUE(Shows({51, 50}, kGreen));
    // Column 2 lies outside a texture 2 wide, and such a write is refused.
    EXPECT_THROW(field->Write(2, 0, 1, 1, std::vector<std::uint8_t>{0}), std::runtime_error);
}

TEST_F(Drawing, ADistanceFieldLetsGoOfTheRowsThatTheGpuHas) {
    const Asset<Texture> field = Texture::SingleChannel(2, 2);
    AddSketch([&](Painter& painter) {
        painter.Rectangle({field.get(), Blend::Normal, Shading::DistanceField, 1}, kWholeScreen, kWholeUv, kGreen);
    });
    field->Write(0, 0, 2, 1, std::vector<std::uint8_t>{255, 255});
    // The top row must reach the GPU before it is let go, for afterwards no other copy of it is
    // left to draw from.
    Draw();
    field->LetGoAbove(1);
    EXPECT_THROW(field->Write(0, 0, 1, 1, std::vector<std::uint8_t>{0}), std::runtime_error);
    // The row below is still written to and sent on its own, beside the top row that only the GPU keeps.
    field->Write(0, 1, 1, 1, std::vector<std::uint8_t>{255});
    Draw();
    // The screen's y goes up, the texture's rows down.
    EXPECT_TRUE(Shows({25, 75}, kGreen));
    EXPECT_TRUE(Shows({75, 75}, kGreen));
    EXPECT_TRUE(Shows({25, 25}, kGreen));
    EXPECT_TRUE(Shows({75, 25}, kBlack));
}

TEST_F(Drawing, CamerasGoByDepthAndLayerAndPaintablesByOrder) {
    const Ref<Camera> top = AddCamera(R"(depth="1" clear="depth" layers="5")");
    AddCamera(R"(background="#0000ff" layers="all but 5")");
    AddSquare({50, 50, 0}, 60, kRed);
    // White lies behind red, so it shows only in the ring between 80 and 90.
    AddSquare({50, 50, 50}, 80, kWhite);
    // Green is the farthest of the three squares, yet it shows over the others: its camera has the
    // greater depth, so it draws later, and it clears the depth that they left.
    AddSquare({50, 50, 90}, 20, kGreen)->GetNode().SetLayer(5);
    // The black sketch is added first but has the higher order, so it must be painted last. Both
    // sketches name the upper camera and are painted over what that camera drew.
    for (const auto& [order, color] : {std::pair{2, kBlack}, {1, kWhite}}) {
        const Ref<Sketch> sketch = AddSketch([color = color](Painter& painter) {
            painter.Rectangle({}, {{0, 0}, {45, 45}}, {}, color);
        });
        sketch->seenBy = top.Get();
        sketch->order = order;
    }
    Draw();
    EXPECT_TRUE(Shows({95, 95}, kBlue));
    EXPECT_TRUE(Shows({85, 85}, kWhite));
    EXPECT_TRUE(Shows({70, 70}, kRed));
    EXPECT_TRUE(Shows({55, 55}, kGreen));
    EXPECT_TRUE(Shows({42, 42}, kBlack));
}

TEST_F(Drawing, ATargetTextureReadsUprightLikeAnyPicture) {
    const Asset<Texture> target = Texture::Target(32, 32);
    AddCamera(R"(background="#0000ff")")->SetTarget(target);
    AddSquare({25, 75, 0}, 50, kRed);
    AddSketch([&](Painter& painter) { painter.Rectangle({target.get()}, kWholeScreen, kWholeUv, kWhite); });
    Draw();
    // Red fills the upper left quarter of the target. Were the target read upside down, it would
    // show at the lower left instead.
    EXPECT_TRUE(Shows({25, 75}, kRed));
    EXPECT_TRUE(Shows({25, 25}, kBlue));
}

// Every kind of call: a camera into a texture, meshes with depth, a blur filter's copy and passes, painted shapes.
TEST_F(Drawing, ARecordedFrameReplaysToTheSamePicture) {
    const Asset<Texture> target = Texture::Target(32, 32);
    AddCamera(R"(background="#0000ff")")->SetTarget(target);
    AddSquare({25, 75, 0}, 50, kRed);
    AddCamera(R"(depth="1")")->GetNode().Add<Filter>()->wanted = {.blur = 0.5f};
    AddSquare({60, 40, 0}, 30, kGreen);
    AddSketch([&](Painter& painter) {
        painter.Rectangle({target.get()}, {{0, 50}, {50, 100}}, kWholeUv, kWhite);
        painter.Rectangle({}, {{30, 30}, {70, 70}}, {}, kBlue.WithAlpha(0.5f));
    });
    Gpu& gpu = Gpu::Get();
    DrawFrame();
    const Screenshot drawn = Display::Capture();
    // Goes back to the screen first, so that both the clear and the capture concern it and not a
    // texture that was drawn into last. White differs from the frame's picture, so a replay that
    // drew nothing would be noticed.
    const auto clearScreen = [&] {
        gpu.SetTarget(nullptr);
        gpu.Clear(kWhite);
        return Display::Capture();
    };
    const Screenshot blank = clearScreen();
    ASSERT_NE(blank.rgb, drawn.rgb);

    for (const Gpu::Recording mode : {Gpu::Recording::AndDraw, Gpu::Recording::Only}) {
        SCOPED_TRACE(mode == Gpu::Recording::Only ? "recording only" : "recording and drawing");
        clearScreen();
        gpu.StartRecording(mode);
        DrawFrame();
        const GpuRecording recording = gpu.TakeRecording();
        // With recording only, the calls are kept and the screen stays as it was cleared.
        EXPECT_EQ(Display::Capture().rgb, mode == Gpu::Recording::Only ? blank.rgb : drawn.rgb);
        // Copies count as draw calls as well, so the three kinds together must match the
        // renderer's own count.
        const auto draws = std::ranges::count_if(recording.commands, [](const GpuRecording::Command& command) {
            return std::holds_alternative<GpuRecording::Draw>(command) ||
                   std::holds_alternative<GpuRecording::DrawRange>(command) ||
                   std::holds_alternative<GpuRecording::Copy>(command);
        });
        EXPECT_EQ(draws, LastDrawCallCount());

        clearScreen();
        // Taking the count also resets it, so that the next one covers the replay alone.
        gpu.TakeDrawCalls();
        gpu.Replay(recording);
        EXPECT_EQ(gpu.TakeDrawCalls(), LastDrawCallCount());
        EXPECT_EQ(Display::Capture().rgb, drawn.rgb);
    }
    // Nothing is recorded once the recording is taken.
    DrawFrame();
    EXPECT_TRUE(gpu.TakeRecording().commands.empty());

    // The game's way: the frame is worked out first and handed over after the wait for the one before.
    clearScreen();
    DrawAndShowLastFrame();
    EXPECT_EQ(Display::Capture().rgb, drawn.rgb);
    EXPECT_TRUE(gpu.TakeRecording().commands.empty());
}

// The blur's small copies fit the first camera's picture, then are made anew for the second's, while the recorded
// calls of the first still name them.
TEST_F(Drawing, AFrameWorkedOutFirstShowsTheSameWhenCamerasOfTwoSizesBlur) {
    // The two cameras draw at 32 by 32 and at 100 by 100, each with its own blur, so one frame
    // needs copies of both sizes.
    const Asset<Texture> target = Texture::Target(32, 32);
    const Ref<Camera> small = AddCamera(R"(background="#0000ff")");
    small->SetTarget(target);
    small->GetNode().Add<Filter>()->wanted = {.blur = 0.8f};
    AddSquare({25, 75, 0}, 50, kRed);
    AddCamera(R"(depth="1")")->GetNode().Add<Filter>()->wanted = {.blur = 0.3f};
    AddSquare({60, 40, 0}, 30, kGreen);
    AddSketch([&](Painter& painter) { painter.Rectangle({target.get()}, {{0, 50}, {50, 100}}, kWholeUv, kWhite); });
    DrawFrame();
    const Screenshot drawn = Display::Capture();
    // Repeated because each frame also starts from what the one before left behind.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Gpu& gpu = Gpu::Get();
        gpu.SetTarget(nullptr);
        gpu.Clear(kWhite);
        DrawAndShowLastFrame();
        EXPECT_EQ(Display::Capture().rgb, drawn.rgb);
    }
}

TEST_F(Drawing, ACameraThatCannotDrawIntoItsTargetCostsOnlyItsOwnPicture) {
    // An ordinary picture stands in for a texture made with Texture::Target, so drawing into it
    // has to fail.
    AddCamera()->SetTarget(TextureOf(1, {255, 0, 0, 255}));
    AddSketch([&](Painter& painter) { painter.Rectangle({}, {{0, 0}, {50, 50}}, {}, kGreen); });
    for (const auto& draw : std::vector<std::function<void()>>{DrawFrame, DrawAndShowLastFrame}) {
        Gpu::Get().SetTarget(nullptr);
        Gpu::Get().Clear(kWhite);
        draw();
        EXPECT_EQ(TakeErrors("the texture was not made to be drawn into"), 1);
        Capture();
        EXPECT_TRUE(Shows({25, 25}, kGreen));
        // The screen was cleared to white beforehand, so black here shows that the frame still
        // cleared it after the camera's error. The sketch is painted as well, and the error is
        // logged once per frame.
        EXPECT_TRUE(Shows({75, 75}, kBlack));
    }
}

TEST_F(Drawing, RewritingOneInstanceLeavesItsCloneAlone) {
    AddCamera();
    const Ref<MeshView> changed = AddSquare({25, 50, 0}, 40, kWhite);
    // The clone is made before the first change, while both still show the same mesh and material.
    // OwnMesh and OwnMaterial must then part the changed one from it.
    changed->GetNode().Clone()->SetPosition({75, 50, 0});
    Draw();
    changed->OwnMesh().SetColors(std::vector(4, Color{1, 1, 0}));
    // The second triangle has no area, which leaves only the half above the rising diagonal. There
    // yellow vertices times a cyan tint give (1 * 0, 1 * 1, 0 * 1), green.
    changed->OwnMesh().SetTriangles({0, 1, 2, 0, 0, 0});
    changed->OwnMaterial().tint = {0, 1, 1};
    Draw();
    EXPECT_TRUE(Shows({15, 60}, kGreen));
    EXPECT_TRUE(Shows({35, 40}, kBlack));
    EXPECT_TRUE(Shows({85, 40}, kWhite));
    // The mesh has four vertices, so 4 is one past the last valid index.
    EXPECT_THROW(changed->OwnMesh().SetTriangles({0, 1, 4}), std::runtime_error);
}

TEST_F(Drawing, ManySolidsShareTheirCallsAndUnseenOnesCostNone) {
    AddCamera();
    // Outside the camera's view, so it costs no call at first. It then serves as the pattern for
    // the clones.
    const Ref<Node> first = AddSquare({500, 50, 0}, 4, kGreen)->GetNode();
    Draw();
    EXPECT_EQ(LastDrawCallCount(), 0);
    // A grid of 20 by 20 at a spacing of 5. The last one, i = 399, stands at 19 * 5 + 2 = 97,
    // which is the point probed below.
    for (int i = 0; i < 400; ++i) first->Clone()->SetPosition({i % 20 * 5 + 2, i / 20 * 5 + 2, 0});
    Draw();
    EXPECT_EQ(LastDrawCallCount(), 2);
    EXPECT_TRUE(Shows({97, 97}, kGreen));
}

TEST_F(Drawing, TranslucentMeshesBlendFromFarToNearAndCutoutsHaveHoles) {
    AddCamera();
    // The red pane is added first but lies nearest, so it has to be blended after the other two.
    // On the left it tints the cutout's blue, and on the right it tints the green seen through the
    // cutout's transparent texel.
    AddSquare({50, 50, 0}, 100, kRed.WithAlpha(0.5f));
    Material& cutout = AddSquare({50, 50, 10}, 100, kWhite)->OwnMaterial();
    cutout.surface = Surface::Cutout;
    cutout.texture = TextureOf(2, {0, 0, 255, 255, 0, 0, 255, 0});
    AddSquare({50, 50, 20}, 100, kGreen);
    Draw();
    EXPECT_TRUE(Shows({10, 50}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({90, 50}, {0.5f, 0.5f, 0}));
}

TEST_F(Drawing, FiltersFadeDissolveAndBlurThePicture) {
    const Ref<Filter> filter = AddCamera()->GetNode().Add<Filter>();
    // Only the upper half of the picture is white: the square reaches from 50 up to 150.
    AddSquare({50, 100, 0}, 100, kWhite);
    filter->wanted = {.fade = kBlue.WithAlpha(0.5f)};
    Draw();
    EXPECT_TRUE(Shows({50, 90}, {0.5f, 0.5f, 1}));

    filter->wanted = {.dissolve = 1, .dissolveColor = kRed};
    Draw();
    // Probes 100 different pixels along a shallow slope, since a dissolve that is not yet complete
    // could leave just some of them unchanged.
    for (int i = 0; i < kSide; ++i) ASSERT_TRUE(Shows({i, i / 8}, kRed));

    filter->wanted = {.blur = 1};
    Draw();
    EXPECT_TRUE(Shows({50, 90}, kWhite));
    // Two pixels below the edge the picture was black, so any light there was spread by the blur.
    // With the filter disabled it is black again.
    EXPECT_GT(At({50, 48}).r, 0.1f);
    filter->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Shows({50, 48}, kBlack));
}

TEST_F(Drawing, TheSunShadesAMeshAndItsShadowFadesAsItIsLifted) {
    // The turned camera looks straight down, so the screen shows world x across and world z
    // upwards, and height does not change a square's size on it.
    AddCamera(R"(background="#ffffff" rot="90 0 0")")->GetNode().SetPosition({50, 100, 50});
    Template::Parse(R"(<Sunlight direction="0 -1 0" sun="0.5 0 0" ambient="0.25"/>)")->Instantiate();
    const Ref<MeshView> view = AddSquare({50, 0.01f, 50}, 40, kWhite);
    view->GetNode().SetEuler({90, 0, 0});
    Geometry upward = view->GetMesh()->GetGeometry();
    // Turning the square by 90 degrees lays it flat, and the normal along negative z then points
    // up at the sun. It gets the full 0.5 of red on top of the ambient 0.25.
    upward.normals.assign(4, {0, 0, -1});
    // The new mesh is given no material, which drops the unlit one from AddSquare; otherwise the
    // sun would not show on it.
    view->SetMesh(std::make_shared<Mesh>(upward));
    view->OwnMaterial().Set(Material::kShadow, 1);
    Draw();
    EXPECT_TRUE(Shows({50, 50}, {0.75f, 0.25f, 0.25f}));
    // The square ends at 70, so this pixel is background just beyond it, darkened by the shadow
    // alone. Lifted to 5, the square must leave it white.
    EXPECT_LT(At({71, 50}).g, 0.95f);
    view->GetNode().SetPosition({50, 5, 50});
    Draw();
    EXPECT_TRUE(Shows({71, 50}, kWhite));
}

TEST_F(Drawing, WaterHasMovingFoamAndMirrorsOnlyWhatIsAboveIt) {
    const Ref<Camera> camera =
        Template::Parse(R"(<Camera tag="MainCamera" pos="0 2 -4" rot="25 0 0"/>)")->Instantiate()->Get<Camera>();
    const auto screenOf = [&](Vec3 world) { return Vec2(camera->WorldToScreen(world)); };
    const Ref<MeshView> water = Node::Create("Water")->Add<MeshView>();
    water->SetMesh(std::make_shared<Mesh>(
        Geometry{.positions = {{-9, 0, -2}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -2}},
                 .uvs = {{0, 0}, {0, 11}, {0, 11}, {0, 0}},
                 .triangles = {0, 1, 2, 0, 2, 3}},
        Material{Surface::Water, false, kBlue, TextureOf(1, {0, 0, 0, 0}), {{"foam", 0.1f}, {"reflection", 1}}}));
    AddSquare({0, 1.6f, 1}, 1, kRed);
    AddSquare({2, -0.6f, 2}, 1, kGreen);
    // Climbs the middle column from the bottom of the screen to the first white pixel, which is
    // where the foam begins. Without any foam the result is the screen's height.
    const auto shoreLine = [&] {
        int y = 0;
        while (y < kSide && !Shows({50, y}, kWhite)) ++y;
        return y;
    };
    Draw();
    EXPECT_NEAR(shoreLine(), screenOf({0, 0, -1.9f}).y, 4);
    // A square 1.6 above the water is mirrored 1.6 below it. Without a Mirror that spot shows only
    // the water's own blue.
    EXPECT_TRUE(Shows(screenOf({0, -1.6f, 1}), kBlue));

    water->GetNode().Add<Mirror>();
    water->OwnMaterial().Set(Material::kTide, 0.12f);
    std::set<int> lines;
    for (int frame = 0; frame < 20; ++frame) {
        // The clock has to move on between pictures, for the foam's line is compared over 2
        // seconds and must be found at more than one height.
        Clock::BeginFrame(0.1);
        Draw();
        lines.insert(shoreLine());
    }
    EXPECT_GT(lines.size(), 1u);
    EXPECT_TRUE(Shows(screenOf({0, -1.6f, 1}), kRed));
    // The green square is below the water, and a mirror image of it would appear at 0.6 above.
    // Blue there shows that it was left out.
    EXPECT_TRUE(Shows(screenOf({2, 0.6f, 2}), kBlue));
}

TEST(PixelRuns, PremultiplyAndRefuseDamage) {
    std::vector<std::uint8_t> pixels(300 * 4, 255);
    // The first 150 pixels all differ and the other 150 are alike but for the last, so the packed
    // data has to cope with both changing and repeating pixels.
    for (int i = 0; i < 150; ++i) pixels[i * 4] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> expected = pixels;
    // Only the last pixel is translucent. Premultiplied, its white becomes 255 * 128 / 255 = 128
    // in each colour, next to an alpha of 128; opaque pixels come back unchanged.
    pixels.back() = 128;
    std::fill(expected.end() - 4, expected.end(), 128);
    const std::string packed = PackPixels(pixels);
    EXPECT_EQ(UnpackPixels(packed, 300), expected);
    EXPECT_THROW(UnpackPixels(packed, 299), std::runtime_error);
    EXPECT_THROW(UnpackPixels(packed.substr(0, packed.size() - 1), 300), std::runtime_error);

    // In parts that end inside runs, as a texture goes to the GPU in bands of rows.
    for (const std::size_t part : {1, 7, 64, 129, 300}) {
        // The unpacker has to remember its place inside a run between calls. The last piece is cut
        // to what is left: with parts of 129, the third holds 300 - 258 = 42 pixels.
        PixelUnpacker unpacker(packed, 300);
        std::vector<std::uint8_t> joined;
        for (std::size_t done = 0; done < 300; done += part) {
            std::vector<std::uint8_t> piece(std::min(part, 300 - done) * 4);
            unpacker.Next(piece);
            joined.insert(joined.end(), piece.begin(), piece.end());
        }
        EXPECT_NO_THROW(unpacker.Finish());
        EXPECT_EQ(joined, expected) << part;
    }
    PixelUnpacker early(packed, 300);
    std::vector<std::uint8_t> half(150 * 4);
    early.Next(half);
    // Finish accepts only data that was read to its end, so stopping halfway is an error, just as
    // asking for one pixel too many is below.
    EXPECT_THROW(early.Finish(), std::runtime_error);
    PixelUnpacker beyond(packed, 300);
    std::vector<std::uint8_t> more(301 * 4);
    EXPECT_THROW(beyond.Next(more), std::runtime_error);
}

}  // namespace
}  // namespace tide
