/*
 * Bakes short tunes and sound recipes, decodes the packed results to raw samples and measures
 * their length and loudness. Each test bakes through MistakesOf first, because Samples reads what
 * that bake left in the output folder. Lengths are compared in samples and loudness in decibels,
 * mostly with a small tolerance.
 */
#include <cmath>
#include <cstring>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "bake/sounds/sox.h"
#include "engine/assets/archive.h"
#include "framework/assets/patch_manifest.h"

namespace tide {
namespace {

double Decibels(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // The mean square as decibels: a constant 0.1 gives -20, and a full sine about -3. The tiny
    // addend makes silence -120 instead of minus infinity. An empty span would give no number at
    // all.
    return 10 * std::log10(energy / static_cast<double>(samples.size()) + 1e-12);
}

class SoundTest : public BakeFixture {
protected:
    /// The baked sound, as one channel.
    std::vector<float> Samples(const std::string& location) const {
        // The manifest leads from the asset to its bundle, and the bundle's hash is the name of
        // its file. Inside the archive an entry is read by its position in the list of paths.
        const auto manifest = PatchManifest::Deserialize(Files::Read(m_folders.out / "PatchManifest.bytes").value());
        const PatchBundle* bundle = manifest.FindBundle(manifest.GetAssetBundleName("Assets/GameRes/" + location));
        const Archive archive(m_folders.out / bundle->Hash, 0);
        const Sox sox;
        Files::Write(sox.Folder() / "in.ogg",
                     archive.Read(std::ranges::find(archive.Paths(), location + ".ogg") - archive.Paths().begin()));
        // The f32 format has no header, so the output can be copied straight into floats.
        sox.Run("in.ogg -c 1 out.f32");
        const std::string bytes = Files::Read(sox.Folder() / "out.f32").value();
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return samples;
    }
};

TEST_F(SoundTest, TunesLoopOnTheBeatAtOneLoudness) {
    const auto tune = [](const char* notes) {
        return fmt::format("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\n{}\n", notes);
    };
    ASSERT_THAT(MistakesOf({{"Music/soft.abc", tune("!pp!zDEF|GABc|")},
                            {"Music/slowing.abc", tune("!fff!CDEF|[Q:1/4=60]GABz|")}}),
                testing::IsEmpty());
    const std::vector<float> soft = Samples("Music/soft");
    const std::vector<float> slowing = Samples("Music/slowing");
    // Eight beats at 120 a minute last exactly 4 seconds. The other tune has four beats at 120 and
    // four at 60, which makes 2 + 4 = 6.
    EXPECT_EQ(soft.size(), 4u * kSampleRate);
    EXPECT_NEAR(slowing.size(), 6 * kSampleRate, kSampleRate / 100.0);
    EXPECT_NEAR(Decibels(soft), Decibels(slowing), 1.5);
    // The tune opens with a rest, so what sounds there is its last note ringing on.
    EXPECT_GT(Decibels(std::span(soft).first(kSampleRate / 20)), -40);
}

TEST_F(SoundTest, VoicesStartOnTimeAndSoundsAreLevelled) {
    ASSERT_THAT(MistakesOf({{"Audio/all.sox",
                             "synth 0.5 sine 440 vol 0.01\nlevel -20\n"
                             "[notes]\nat 0.2 every 0.3 C5 G5 synth 0.1 sine ${note}"}}),
                testing::IsEmpty());
    // A sine at volume 0.01 lies near -43 dB, so the level line has to raise it by about 23.
    EXPECT_NEAR(Decibels(Samples("Audio/all")), -20, 1);
    const std::vector<float> notes = Samples("Audio/notes");
    // The voices start at 0.2 and 0.5 seconds and last 0.1 each, so the sound ends at 0.6. Below,
    // 0.1 and 0.4 fall into the gaps, 0.24 and 0.54 into the notes.
    EXPECT_NEAR(notes.size(), 0.6 * kSampleRate, kSampleRate / 100.0);
    const auto at = [&](double seconds) { return Decibels(std::span(notes).subspan(seconds * kSampleRate, 1000)); };
    EXPECT_LT(std::max(at(0.1), at(0.4)), -60);
    EXPECT_GT(std::min(at(0.24), at(0.54)), -20);
}

}  // namespace
}  // namespace tide
