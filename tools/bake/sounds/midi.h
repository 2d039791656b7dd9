#pragma once

#include <string_view>

namespace tide {

/// The length in seconds of a standard MIDI file, to the nearest half beat: the point where a loop starts again.
double MidiLoopSeconds(std::string_view midi);

}  // namespace tide
