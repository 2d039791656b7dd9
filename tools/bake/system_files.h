#pragma once

// What the baker takes from the machine. packages.txt names the packages that install these files.
namespace tide {

constexpr const char* kMainFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kSoundFontFile = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace tide
