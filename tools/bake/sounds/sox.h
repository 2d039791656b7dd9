#pragma once

#include <string>
#include <string_view>

#include "platform/temp_folder.h"

namespace tide {

constexpr int kSampleRate = 44100;

/// What is brought to a given level.
enum class Loudness {
    Average,  ///< Over the whole sound: for music.
    Loudest   ///< Over its loudest moment: for short sounds, whatever their tail.
};

/// The sound program, at work on files in a folder of its own.
class Sox {
public:
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

    /// Each word is one argument. Gives what the program printed.
    std::string Run(std::string_view words) const;

    /// The file as Ogg Vorbis at that level in decibels, or as near as its peaks allow.
    std::string Encode(std::string_view file, Loudness measure, double decibels) const;

private:
    TempFolder m_folder;
};

}  // namespace tide
