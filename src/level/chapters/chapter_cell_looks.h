#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace tide {

class Image;
class Node;

/// The folder of the chapter and level pictures.
inline constexpr const char* kChapterPictures = "UITexture/IconChapterBg/";

/// A price in red while the player cannot pay it, else in gold.
Color PriceColour(std::int64_t price);

/// Shows the exhibit of a valuable item on a cell's button, with the mark when it is owned; hides the button for 0.
void ShowExhibit(int valuableItemId, Node& button, Image& icon, Node& ownedMark);
/// Opens the exhibit's description, where the hall provides one.
void OpenExhibitInfo(int valuableItemId);

}  // namespace tide
