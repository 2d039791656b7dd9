/*
 * Works out how long a MIDI file plays by walking its chunks with a bounds-checked cursor. The
 * first chunk gives the ticks per beat; each later one is read as a track, which adds its tempo
 * changes to one map shared by all tracks and returns its last tick. Ticks become seconds only
 * after the last track, since a tempo change in one track holds for the others too.
 */
#include "bake/sounds/midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace tide {
namespace {

constexpr unsigned kMetaEvent = 0xff;
constexpr unsigned kTempoChange = 0x51;
constexpr unsigned kSystemEvents = 0xf0;
constexpr unsigned kProgramChanges = 0xc0;
constexpr unsigned kPitchBends = 0xe0;
constexpr unsigned kTopBit = 0x80;
constexpr double kDefaultBeatSeconds = 0.5;

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }

    std::string_view Bytes(std::size_t count) {
        if (count > m_rest.size()) throw std::runtime_error("the MIDI file is cut off");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    unsigned Number(std::size_t size) {
        unsigned value = 0;
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed.
        for (const char byte : Bytes(size)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    // Seven bits a byte, highest first; a set top bit means that another byte follows. 0x81 0x48
    // gives 1 << 7 | 72 = 200.
    unsigned VariableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = Number(1);
            value = value << 7 | (byte & ~kTopBit);
            if (byte < kTopBit) return value;
        }
    }

    // The inner Number(4) runs before the outer Bytes, so the length is already taken off when the
    // body is cut out.
    Cursor Chunk() {
        Bytes(4);
        return Cursor(Bytes(Number(4)));
    }

private:
    std::string_view m_rest;
};

/// Notes the track's changes of tempo, by tick, and gives its last tick.
unsigned ReadTrack(Cursor track, std::map<unsigned, double>& beatSeconds) {
    unsigned tick = 0;
    unsigned status = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const unsigned first = track.Number(1);
        if (first >= kSystemEvents) {
            const unsigned type = first == kMetaEvent ? track.Number(1) : 0;
            Cursor data(track.Bytes(track.VariableNumber()));
            // The data is microseconds per beat: 500000 gives 0.5. A change at tick 0 replaces the
            // default.
            if (type == kTempoChange) beatSeconds[tick] = data.Number(3) / 1e6;
            continue;
        }
        // An event may leave out a status byte that repeats the last one.
        const bool hasStatus = first >= kTopBit;
        if (hasStatus) status = first;
        const int dataBytes = status >= kProgramChanges && status < kPitchBends ? 1 : 2;
        // Without a status byte, `first` was already the first data byte, so one fewer is left to
        // skip.
        track.Bytes(hasStatus ? dataBytes : dataBytes - 1);
    }
    return tick;
}

}  // namespace

double MidiLoopSeconds(std::string_view midi) {
    Cursor file(midi);
    Cursor header = file.Chunk();
    header.Bytes(4);
    const double ticksPerBeat = header.Number(2);

    std::map<unsigned, double> beatSeconds = {{0, kDefaultBeatSeconds}};
    unsigned lastTick = 0;
    while (!file.AtEnd()) lastTick = std::max(lastTick, ReadTrack(file.Chunk(), beatSeconds));

    double seconds = 0;
    double end = std::round(lastTick / ticksPerBeat * 2) / 2;
    // Runs from the last change to the first, each tempo holding until the next one starts. With
    // an end at beat 4 and 0.25 seconds a beat from beat 2, it adds 2 * 0.25 and 2 * 0.5, giving
    // 1.5. A change past the end adds nothing.
    for (auto change = beatSeconds.rbegin(); change != beatSeconds.rend(); ++change) {
        const double start = std::min(end, change->first / ticksPerBeat);
        seconds += (end - start) * change->second;
        end = start;
    }
    return seconds;
}

}  // namespace tide
