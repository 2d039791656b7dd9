/*
 * Builds small canvas trees from markup, runs frames over them, and checks where rects lie, what a
 * screen point hits and which colours are drawn. Apart from the last test, each opens its tree
 * first and then reaches nodes and components by name. Two scales meet here: Hits takes screen
 * pixels, while Shade takes design units from the middle, two to a pixel. Shade reads the picture
 * of the last Draw, so a change to the tree shows only after another Draw.
 */
#include "engine/canvas/canvas.h"

#include <array>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_ray_caster.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/canvas/spotlight.h"
#include "engine/canvas_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tide {
namespace {

class CanvasTest : public CanvasFixture {
protected:
    void Draw() {
        The<Camera>("Eye").SetClearMode(ClearMode::Color);
        Display::OpenOffscreen();
        DrawFrame();
        m_picture = Display::Capture();
    }
    /// The colour at a design position from the middle, each channel rounded to 0, 1 (half) or 2 (full).
    std::string Shade(int x, int y) const {
        // Adding 64 before dividing by 128 rounds to the nearest half: 0 to 63 gives 0, 64 to 191
        // gives 1, and 192 to 255 gives 2. The division by 2 turns design units into pixels of a
        // 540 by 960 screen.
        const glm::ivec4 pixel = (m_picture.At(270 + x / 2, 480 + y / 2) + 64) / 128;
        return std::to_string(pixel.r) + std::to_string(pixel.g) + std::to_string(pixel.b);
    }

private:
    Screenshot m_picture;
};

// The design area is 1080 by 1920. A taller screen adds height: 540 by 1200 has scale 0.5, so the
// canvas is 2400 high. A wider one adds width, but only up to 1440: at 1600 by 800 the scale is
// 800 / 1920, the canvas is 600 pixels wide, and centred it ends at 500 + 600 = 1100.
TEST_F(CanvasTest, KeepsTheDesignAreaVisibleAndPortraitOnAnyScreen) {
    Open(R"(<Graphic name="Corner" anchor="top-right" size="100"/>)");
    const struct {
        glm::ivec2 screen;
        Vec2 canvas;
        Vec2 topRight;
    } cases[] = {{{1080, 1920}, {1080, 1920}, {1080, 1920}},
                 {{540, 1200}, {1080, 2400}, {540, 1200}},
                 {{768, 1024}, {1440, 1920}, {768, 1024}},
                 {{1600, 800}, {1440, 1920}, {1100, 800}}};
    for (const bool orthographic : {true, false}) {
        The<Camera>("Eye").SetOrthographic(orthographic);
        for (const auto& each : cases) {
            The<CanvasScaler>("Root").SetMatch(0);
            Display::SetSize(each.screen);
            Frames();
            EXPECT_TRUE(Near(At("Root").GetRect().Size(), each.canvas));
            EXPECT_TRUE(Near(ScreenPosition(At("Corner")), each.topRight));
            EXPECT_TRUE(Near(ScreenToLocal(At("Root"), each.topRight), each.canvas / 2.0f));
            EXPECT_EQ(Hits(each.topRight - 5.0f), "Corner");
        }
    }
}

TEST_F(CanvasTest, StandsInTheWorldAndConvertsFromOtherCameras) {
    Open(R"(<Graphic name="Top" pos="0 960"/>)");
    EXPECT_TRUE(Near(Vec2(At("Top").Position()), {1000, 5}));
    // With a field of view of 90 degrees, half the view's height at distance 10 is 10. The point
    // at y = 5 is therefore halfway from the middle to the top, which is 960 / 2 = 480 on the
    // canvas.
    const Ref<Node> level = Template::Parse(R"(<Camera pos="0 0 -10" fieldOfView="90"/>)")->Instantiate();
    EXPECT_TRUE(Near(ProjectToLocal(At("Root"), *level->Get<Camera>(), {0, 5, 0}), {0, 480}));
}

TEST_F(CanvasTest, HitsGoByOverlayThenOrderThenTreeThenScene) {
    Open(R"(<Graphic name="Back" size="400"><Graphic name="Child" size="400"/></Graphic>
            <Canvas ownSorting="true" order="5"><Graphic name="Raised"/></Canvas>
            <Canvas ownSorting="true" order="-5"><Graphic name="Sunk"/></Canvas>
            <Graphic name="Front"/><Graphic takesHits="false"/><Graphic scale="0"/><Graphic active="false"/>)");
    Template::Parse(R"(<Node><Camera pos="0 0 -10" layers="0"><With.SceneRayCaster/></Camera>
            <BoxCollider name="Far" pos="0 0 5"/><BoxCollider name="Near"/><BoxCollider layer="3"/>
            <Canvas order="-99"><With.CanvasScaler/><With.CanvasRayCaster/><Graphic name="Overlay"/></Canvas></Node>)")
        ->Instantiate();
    Frames();
    // Overlay comes first in spite of its order of -99. Within one order, later siblings precede
    // earlier ones and children precede parents; colliders follow, nearest first. The nameless
    // graphics and the collider on layer 3 must add nothing.
    EXPECT_EQ(Hits(kMiddle), "Overlay Raised Front Child Back Sunk Near Far");
}

TEST_F(CanvasTest, LeavesOutABranchWhoseReachIsOffTheScreen) {
    // Two rects just beyond the left edge, each with a hand that stands out into the screen. Only the one whose
    // reach holds its hand is drawn and hit.
    Open(R"(<Node pos="-640 300" size="100"><With.Canvas ownSorting="true" reach="300"/>
              <Image name="Held" pos="250 0" size="100"/></Node>
            <Node pos="-640 -300" size="100"><With.Canvas ownSorting="true" reach="40"/>
              <Image name="Lost" pos="250 0" size="100"/></Node>)");
    // The left edge is at -540. A reach of 300 stretches the first rect to -640 + 50 + 300 = -290,
    // past its hand, whereas 40 ends at -550, still outside. The hand's centre at -390 is pixel
    // 270 - 195 = 75.
    EXPECT_EQ(Hits({75, 630}), "Held");
    EXPECT_EQ(Hits({75, 330}), "");
    Draw();
    EXPECT_EQ(Shade(-390, 300), "222");
    EXPECT_EQ(Shade(-390, -300), "000");
}

TEST_F(CanvasTest, ANestedCanvasGoesByTheCanvasRoundItAsTheTreeChanges) {
    Open(R"(<Node name="Holder"><Canvas name="Inner"/></Node>)");
    Canvas& inner = The<Canvas>("Inner");
    The<Canvas>("Root").SetSortingOrder(3);
    EXPECT_EQ(inner.SortingOrder(), 3);

    Ref<Canvas> between = At("Holder").Add<Canvas>();
    between->SetOwnSorting(true);
    between->SetSortingOrder(7);
    EXPECT_EQ(inner.SortingOrder(), 7);
    At("Holder").Remove(*between);
    EXPECT_EQ(inner.SortingOrder(), 3);

    Node& innerNode = At("Inner");
    Node& holder = At("Holder");
    innerNode.SetParent(nullptr);
    EXPECT_TRUE(inner.IsRoot());
    EXPECT_FALSE(inner.GetCamera());
    holder.SetParent(nullptr);
    // The holder has no canvas above it at this point, so having a parent does not stop the inner
    // canvas from being a root. Putting the holder back must reach the inner canvas although its
    // own parent stays the same.
    innerNode.SetParent(holder);
    EXPECT_TRUE(inner.IsRoot());
    holder.SetParent(At("Root"));
    EXPECT_FALSE(inner.IsRoot());
    EXPECT_EQ(inner.GetCamera().Get(), &The<Camera>("Eye"));
}

TEST_F(CanvasTest, TheFrameFitsTheCanvasesThatAreRootsAsTheTreeAndTheRunningCanvasesChange) {
    Open(R"(<Node name="Holder"><Canvas name="Inner" size="100"><With.CanvasScaler/></Canvas></Node>)");
    Node& inner = At("Inner");
    const auto fitted = [&] { return Near(inner.GetRect().Size(), At("Root").GetRect().Size()); };
    EXPECT_TRUE(Near(inner.GetRect().Size(), Vec2(100)));

    // Taken to the top, it is a root, and follows the screen.
    inner.SetParent(nullptr);
    Frames();
    EXPECT_TRUE(fitted());
    Display::SetSize({600, 960});
    Frames();
    EXPECT_TRUE(fitted());

    // Stopped and run again with nothing else changed, it is still one.
    Canvas& canvas = *inner.Get<Canvas>();
    // A frame runs while the canvas is disabled, so it really drops out and has to be taken up
    // again.
    canvas.SetEnabled(false);
    Frames();
    canvas.SetEnabled(true);
    Frames();
    Display::SetSize({540, 1000});
    Frames();
    EXPECT_TRUE(fitted());

    // Back inside the root canvas, it keeps the size it had.
    inner.SetParent(At("Holder"));
    Frames();
    const Vec2 kept = inner.GetRect().Size();
    // The size has to differ from the one before: 540 by 1000 gives a canvas 2000 high and this
    // one 1920, so a canvas that keeps its size no longer matches the root.
    Display::SetSize({540, 960});
    Frames();
    EXPECT_FALSE(fitted());
    EXPECT_TRUE(Near(inner.GetRect().Size(), kept));
}

TEST_F(CanvasTest, TurnedMirroredAndFlattenedRectsAreHitWhereTheyAreDrawn) {
    // Mirrored and then turned by 45 degrees, the stick points down and to the left for 200
    // pixels. The second probe lies about 57 pixels off its axis, and half its thickness is 10.
    // The zero z scale leaves a matrix without a 3D inverse.
    Open(R"(<Graphic name="Stick" size="400 40" pivot="0 0.5" rot="45" scale="-1 1 0"/>)");
    EXPECT_EQ(Hits(kMiddle + Vec2(-100, -100)), "Stick");
    EXPECT_EQ(Hits(kMiddle + Vec2(-100, -20)), "");
    EXPECT_EQ(Hits(kMiddle + Vec2(100, 100)), "");
}

TEST_F(CanvasTest, WhatIsHiddenClippedSwitchedOffOrDoomedTakesNoHits) {
    // The mask is 100 pixels wide and clips the target even through a nested canvas with its own
    // sorting. An alpha of 0 does not prevent hits. Each switch is turned back on before the next,
    // so that every one is shown to block hits by itself.
    Open(R"(<Canvas name="Window" ownSorting="true"><With.CanvasRayCaster/>
              <RectMask name="Mask" size="200"><With.CanvasGroup alpha="0"/>
                <Canvas ownSorting="true" order="1"><Graphic name="Target" size="600"/></Canvas>
              </RectMask></Canvas>)");
    EXPECT_EQ(Hits(kMiddle + Vec2(45, 0)), "Target");
    EXPECT_EQ(Hits(kMiddle + Vec2(55, 0)), "");
    const std::array<std::function<void(bool)>, 4> switches{
        [&](bool on) { At("Window").SetLayer(on ? 5 : 2); }, [&](bool on) { The<Canvas>("Window").SetEnabled(on); },
        [&](bool on) { The<CanvasRayCaster>("Window").SetEnabled(on); },
        [&](bool on) { The<CanvasGroup>("Mask").SetTakesHits(on); }};
    for (const auto& turn : switches) {
        turn(false);
        EXPECT_EQ(Hits(kMiddle), "");
        turn(true);
        EXPECT_EQ(Hits(kMiddle), "Target");
    }
    At("Window").Destroy();
    EXPECT_EQ(Hits(kMiddle), "");
}

TEST_F(CanvasTest, DrawsOrderFadesClipsAndFills) {
    Open(R"(<Canvas ownSorting="true" order="1"><Image color="#f00" pos="0 800"/></Canvas>
            <Image color="#0f0" pos="0 800" size="200"/>
            <CanvasGroup alpha="0.5" pos="0 500"><Image color="#00f"/></CanvasGroup>
            <RectMask pos="0 250"><Image size="400 100"/></RectMask>
            <Image size="400 100" fill="0.25" fillFrom="right"/>
            <Image pos="0 -300" size="200" fill="0.3" fillFrom="clockwise"/>
            <Image pos="0 -600" color="#0f0" grey="true"/>
            <Canvas name="Hidden"><Image pos="0 -800"/></Canvas>)");
    At("Hidden").SetLayer(2);
    Draw();
    // A fill of 0.3 sweeps 108 degrees clockwise from the top. Seen from that image's middle at
    // -300, the probe at -316 lies at about 100 degrees and is lit; the one at -350 lies at about
    // 119 and is dark. The quarter filled from the right covers 100 to 200, hence the probes at
    // 110 and 90.
    const struct {
        int x, y;
        const char* shade;
    } probes[] = {{0, 800, "200"},    {80, 800, "020"}, {0, 500, "001"},   {40, 250, "222"},  {60, 250, "000"},
                  {110, 0, "222"},    {90, 0, "000"},   {90, -210, "222"}, {90, -316, "222"}, {90, -350, "000"},
                  {-20, -220, "000"}, {0, -600, "111"}, {0, -800, "000"}};
    for (const auto& probe : probes) EXPECT_EQ(Shade(probe.x, probe.y), probe.shade) << probe.x << " " << probe.y;
    EXPECT_EQ(LastDrawCallCount(), 1);
}

TEST_F(CanvasTest, SlicedSpriteKeepsItsBorderAndATakenSpriteLeavesNothing) {
    Open(R"(<Image name="Panel" size="600"/>)");
    // Red for its top quarter, which is the top border, and blue below.
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 80 * 80; ++i) {
        const std::uint8_t red = i < 80 * 20 ? 255 : 0;
        pixels.insert(pixels.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
    }
    The<Image>("Panel").SetSprite(std::make_shared<Sprite>(Texture::FromPixels(80, 80, pixels), Box2{{0, 0}, {80, 80}},
                                                           SpriteBorder{8, 20, 8, 8}));
    Draw();
    // The top border stays 20 units high, from 280 to 300. Were the sprite simply stretched, red
    // would reach down to 150 and the probe at 260 would show it.
    EXPECT_EQ(Shade(0, 288), "200");
    EXPECT_EQ(Shade(0, 260), "002");
    EXPECT_EQ(Shade(0, -294), "002");

    The<Image>("Panel").SetSprite(nullptr);
    Draw();
    EXPECT_EQ(Shade(0, 0), "000");
}

TEST_F(CanvasTest, SpotlightLeavesARoundOrASquareHole) {
    Open(R"(<Spotlight name="Veil" anchor="fill" color="#ffffff80"/>)");
    The<Spotlight>("Veil").SetRoundHole(kMiddle, 100);
    Draw();
    EXPECT_EQ(Shade(190, 0), "000");
    // The probes run along a diagonal. At 170 the point is 85 pixels out on both axes, inside a
    // square of 100 but about 120 from the middle, so only a round hole leaves it veiled.
    for (const int far : {170, 205, 220, 500}) EXPECT_EQ(Shade(far, -far), "111") << far;

    The<Spotlight>("Veil").SetSquareHole(kMiddle, {100, 50});
    Draw();
    EXPECT_EQ(Shade(-190, 90), "000");
    EXPECT_EQ(Shade(0, 130), "111");
}

TEST_F(CanvasTest, PressedButtonIsDrawnSmallerButStillHitAtItsEdge) {
    // The pivot is a corner, yet the squashed face must shrink about its middle, to -100 to 100.
    // Shrunk about the pivot it would cover -200 to 0, and both shades below would be the other
    // way round.
    Open(R"(<Image name="Face" size="400" pivot="0 0" pos="-200 -200"><With.Button squash="0.5"/></Image>)");
    Down(kMiddle);
    Frames(10);
    Draw();
    EXPECT_EQ(Shade(90, 90), "222");
    EXPECT_EQ(Shade(-110, 0), "000");
    EXPECT_EQ(Hits(kMiddle + 95.0f), "Face");
    Up(kMiddle);
    Frames(10);
    Draw();
    EXPECT_EQ(Shade(-190, 0), "222");
}

TEST(ImageShapes, TilesAreCutShortAndTightCornersShrinkEvenly) {
    std::vector<PaintVertex> quads;
    // Three tiles of four vertices each; the last is cut to 50 of its 100 units, so its uv ends at
    // 0.5.
    ImageShapes({{0, 0}, {1, 1}}, quads).Tile({{0, 0}, {250, 100}}, {100, 100});
    ASSERT_EQ(quads.size(), 12u);
    EXPECT_EQ(quads.back().position.x, 250);
    EXPECT_EQ(quads.back().uv.x, 0.5f);

    quads.clear();
    // Two borders of 40 do not fit a width of 40, so they are halved to 20. The height has room,
    // but its borders are halved too, which keeps the corners' proportions.
    ImageShapes({{0, 0}, {1, 1}}, quads).Slice({{0, 0}, {40, 200}}, {100, 100}, Vec4(40));
    EXPECT_TRUE(Near(Vec2(quads[2].position), {20, 20}));
    EXPECT_EQ(FitInside({{0, 0}, {400, 100}}, {20, 10}), (Box2{{100, 0}, {300, 100}}));
}

}  // namespace
}  // namespace tide
