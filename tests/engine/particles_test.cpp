/*
 * Plays a burst of particles on a canvas seen by its own camera and checks it by count and by the
 * picture's centre pixel. The image behind is pure blue, so red at the centre must come from the
 * particles. A copy of the game's random stream, taken before the first frame, shows at the end
 * whether the particles drew from it.
 */
#include "engine/particles/particles.h"

#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "support/player.h"

namespace tide {
namespace {

TEST(Particles, ABurstIsDrawnInFrontOfItsCanvasHidesWithItAndLeavesTheGamesRollsAlone) {
    Player player({.scene = "", .size = {90, 160}});
    const Ref<Node> stage = Template::Parse(R"(
        <Node>
          <Camera name="Camera" orthographic="true" layers="5"/>
          <Canvas name="Page" camera="Camera" layer="5" order="700">
            <With.CanvasScaler/>
            <Image anchor="fill" color="#0000ff"/>
            <Particles sprites="coin" burst="3" width="600" life="1" duration="0.1"/>
          </Canvas>
        </Node>)")
                                ->Instantiate();
    const Ref<Particles> particles = stage->GetInTree<Particles>();
    const auto redAtCentre = [&] { return player.Picture().At(45, 80).r; };
    RandomStream untouched = Random::Stream();

    player.Step(2);
    EXPECT_EQ(particles->Count(), 3);
    EXPECT_GT(redAtCentre(), 150);
    // The camera draws layer 5, so moving the page to layer 2 takes the particles out of the
    // picture too.
    stage->FindChild("Page")->SetLayer(2);
    EXPECT_EQ(redAtCentre(), 0);

    // Longer than the 0.1 of emission plus the 1 second of life, so the effect has run out.
    player.Wait(1.2);
    EXPECT_FALSE(particles->IsPlaying());
    particles->Play();
    player.Step();
    EXPECT_EQ(particles->Count(), 3);
    EXPECT_EQ(Random::Stream().NextBits(), untouched.NextBits());
}

}  // namespace
}  // namespace tide
