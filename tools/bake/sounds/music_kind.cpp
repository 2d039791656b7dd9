/*
 * Turns ABC tunes into looping Ogg assets: abc2midi writes a MIDI file, fluidsynth renders it, and
 * Sox folds the tail over the start and encodes the result. The loop's length is taken from the
 * MIDI file, because the rendered sound also holds what rings on after the last bar. Tunes are
 * baked in parallel, and each has its own Sox folder, so the fixed file names do not collide.
 */
#include <cmath>

#include <fmt/format.h>

#include "bake/disk.h"
#include "bake/oven.h"
#include "bake/sounds/midi.h"
#include "bake/sounds/sox.h"
#include "bake/source_kind.h"
#include "bake/system_files.h"
#include "platform/files.h"
#include "platform/parse.h"

namespace tide {
namespace {

constexpr double kMusicDecibels = -21;

/// Warnings count too: a bar of the wrong length would make the loop stumble.
void RejectComplaints(const Source& tune, std::string_view printed) {
    constexpr std::string_view kPosition = " in line-char ";
    for (const std::string_view line : Split(printed, '\n')) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        const auto position = line.find(kPosition);
        if (position == line.npos) throw Mistake(tune.At(), std::string(line));
        const std::string_view rest = line.substr(position + kPosition.size());
        throw Mistake(tune.At(ParseNumber<int>(Split(rest, '-')[0]).value_or(0)),
                      std::string(Trim(rest.substr(rest.find(':') + 1))));
    }
}

std::string Perform(const Source& tune) {
    const Sox sox;
    Files::Write(sox.Folder() / "tune.abc", tune.bytes);
    RejectComplaints(tune, RunProgram({"abc2midi", "tune.abc", "-o", "tune.mid"}, sox.Folder()));
    const std::optional<std::string> midi = Files::Read(sox.Folder() / "tune.mid");
    if (!midi) throw Mistake(tune.At(), "there is no tune: it needs \"X:\" and \"K:\" lines");
    if (!std::filesystem::exists(kSoundFontFile))
        throw Mistake(tune.At(), fmt::format("cannot read {}", kSoundFontFile));
    RunProgram({"fluidsynth", "-niq", "-g", "0.4", "-r", std::to_string(kSampleRate), "-O", "float", "-F", "played.wav",
                kSoundFontFile, "tune.mid"},
               sox.Folder());

    // What rings on after the last bar is laid over the first, so that the loop has no seam.
    const long samples = std::lround(MidiLoopSeconds(*midi) * kSampleRate);
    // The tail starts where the loop ends: for 4 seconds, at sample 176400. The "s" makes trim
    // count samples, not seconds, and the padded second gives it something to cut when little or
    // nothing rings on.
    sox.Run(fmt::format("played.wav tail.wav pad 0 1 trim {}s", samples));
    sox.Run(fmt::format("-m played.wav tail.wav loop.wav pad 0 1 trim 0 {}s", samples));
    return sox.Encode("loop.wav", Loudness::Average, kMusicDecibels);
}

/// Tunes in ABC notation, played on the sound font's instruments into loops of equal loudness.
class MusicKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override { return source.extension == ".abc"; }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        oven.InParallel(sources.size(), [&](std::size_t i) {
            const Source& tune = *sources[i];
            oven.Attempt(tune.At(), [&] {
                // The key is only the label and the tune's bytes; nothing in it reflects how
                // Perform works.
                oven.Add({tune.location, ".ogg", oven.Cached({"music 1", tune.bytes}, [&] { return Perform(tune); }),
                          tune.At()});
            });
        });
    }
};

}  // namespace

TIDE_SOURCE_KIND(MusicKind, BakeStage::Assets);

}  // namespace tide
