/*
 * Turns recipe files into short Ogg sounds. ReadRecipes cuts the files into recipes, and
 * Synthesise feeds the lines of one recipe, in order, to a Mixer, which writes a wave file for
 * each voice and folds them into one. All recipes are collected before the first is made, so that
 * they can run in parallel, each with a mixer and folder of its own. An error raised while a line
 * is followed is reported at that line.
 */
#include <utility>

#include <fmt/format.h>

#include "bake/documents/parameters.h"
#include "bake/oven.h"
#include "bake/sounds/sox.h"
#include "bake/source_kind.h"
#include "platform/parse.h"

namespace tide {
namespace {

constexpr double kSoundDecibels = -16;

// The lines are views into the source's bytes, so a recipe must not outlive its source.
struct Recipe {
    std::string location;
    Place place;
    std::vector<SourceLine> lines;
};

/// A line "[name]" starts a sound; lines before the first of those make the sound named after the file.
void ReadRecipes(const Source& source, std::vector<Recipe>& recipes) {
    // Set after the first line of the file, whatever it is, so only a file that does not open with
    // a heading gets a sound of its own name. It also ensures that back() below is a recipe of
    // this file, though the vector is shared. In "Sounds/ui", "[click]" gives "Sounds/click".
    bool started = false;
    for (const SourceLine& line : source.Lines()) {
        if (line.text.starts_with('[') && line.text.ends_with(']')) {
            recipes.push_back({source.Beside(line.text.substr(1, line.text.size() - 2)), line.place});
        } else {
            if (!started) recipes.push_back({source.location, line.place});
            recipes.back().lines.push_back(line);
        }
        started = true;
    }
}

double Number(std::string_view word) {
    const auto number = ParseNumber<double>(word);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
    return *number;
}

/// Makes one sound: voices are mixed, effects applied to the mix, and the result levelled.
class Mixer {
public:
    // Needs a trimmed line that is not blank, as Source::Lines gives it: the first word's length
    // is then also the offset of the rest.
    void Follow(std::string_view line) {
        const std::string_view first = SplitWords(line)[0];
        const std::string_view rest = line.substr(first.size());
        if (first == "level") {
            // Used only in Result, so the line may stand anywhere in the recipe, and the last one
            // counts.
            m_decibels = Number(Trim(rest));
        } else if (first == "then") {
            // The effects apply to the voices so far; later voices are added beside that mix.
            Mix(rest);
        } else {
            AddVoices(line);
        }
    }

    std::string Result() {
        // Cuts the silence that echoes leave at the end.
        Mix("reverse silence 1 1s -75d reverse");
        // Mix has left exactly one file, or thrown if there was no voice.
        return m_sox.Encode(m_files[0], Loudness::Loudest, m_decibels);
    }

private:
    /// [at SECONDS] [every SECONDS NOTE...] synth ...
    void AddVoices(std::string_view line) {
        const auto synth = line.find("synth ");
        if (synth == line.npos) throw std::invalid_argument("expected \"synth\", \"then\" or \"level\"");
        const std::vector<std::string_view> prefix = SplitWords(line.substr(0, synth));
        std::span words(prefix);
        // Takes a keyword and its number off the front of `words`, or leaves them alone if another
        // word leads. So "at" must come before "every". The exchange returns the old span, whose
        // second word is the number.
        const auto seconds = [&words](std::string_view keyword) -> std::optional<double> {
            if (words.size() < 2 || words[0] != keyword) return std::nullopt;
            return Number(std::exchange(words, words.subspan(2))[1]);
        };
        double start = seconds("at").value_or(0);
        const std::optional<double> step = seconds("every");
        // Equal means wrong: a step without notes, or leftover words without a step. Past this
        // test, `words` holds notes only if there is a step, so the loop below never reads an
        // empty one.
        if (step.has_value() == words.empty())
            throw std::invalid_argument("expected \"at SECONDS\" or \"every SECONDS NOTE...\"");
        if (!step) AddVoice(line.substr(synth), start);
        // "at 1 every 0.25 C4 E4 synth ..." makes two voices, at 1 and 1.25 seconds.
        for (const std::string_view note : words) {
            Parameters parameters;
            parameters.Set("note", std::string(note));
            AddVoice(parameters.Fill(line.substr(synth)), start);
            start += *step;
        }
    }

    void AddVoice(std::string_view effects, double start) {
        const std::string file = NewFile();
        // Silence padded in front delays the voice, so all files can be mixed from their
        // beginnings.
        m_sox.Run(fmt::format("-r {} -c 1 -n -b 32 {} {} pad {:.4f}", kSampleRate, file, effects, start));
        m_files.push_back(file);
    }

    // Replaces all files so far with one. Sox needs two inputs or more for -m, so it is left out
    // for a single file; the gap vanishes when Run splits the words.
    void Mix(std::string_view effects) {
        if (m_files.empty()) throw std::invalid_argument("there is no voice yet");
        const std::string file = NewFile();
        // Normalising first gives the effects the same headroom however many voices there were.
        m_sox.Run(fmt::format("{} {} {} gain -n -12 {}", m_files.size() > 1 ? "-m" : "", fmt::join(m_files, " "), file,
                              effects));
        m_files = {file};
    }

    // Numbers are not reused within a mixer, so a mix never writes to a file it reads.
    std::string NewFile() { return fmt::format("{}.wav", m_fileCount++); }

    Sox m_sox;
    std::vector<std::string> m_files;
    int m_fileCount = 0;
    double m_decibels = kSoundDecibels;
};

std::string Synthesise(const Recipe& recipe) {
    Mixer mixer;
    for (const SourceLine& line : recipe.lines) {
        try {
            mixer.Follow(line.text);
        } catch (const std::exception& error) {
            throw Mistake(line.place, error.what());
        }
    }
    return mixer.Result();
}

/// Short sounds, synthesised from recipes.
class SoundKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override { return source.extension == ".sox"; }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        std::vector<Recipe> recipes;
        for (const Source* source : sources) ReadRecipes(*source, recipes);
        oven.InParallel(recipes.size(), [&](std::size_t i) {
            const Recipe& recipe = recipes[i];
            std::string text;
            // Built from the kept, trimmed lines, so editing comments, blank lines or indentation
            // leaves the cache key as it was.
            for (const SourceLine& line : recipe.lines) text.append(line.text).append("\n");
            oven.Attempt(recipe.place, [&] {
                oven.Add({recipe.location, ".ogg", oven.Cached({"sound 1", text}, [&] { return Synthesise(recipe); }),
                          recipe.place});
            });
        });
    }
};

}  // namespace

TIDE_SOURCE_KIND(SoundKind, BakeStage::Assets);

}  // namespace tide
