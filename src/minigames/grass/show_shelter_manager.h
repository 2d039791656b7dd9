#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tide {

/// Remembers which hidden objects have been named, so that uncovering one tells of it once, however many plants hid
/// it. The list lasts for the whole run of the game; instance ids are never reused.
namespace ShowShelterManager {

/// Shows the found tip with the name, unless the object has been named before.
void ShowShelterTips(std::uint64_t itemID, std::string_view name);
const std::vector<std::uint64_t>& HaveShowItem();

}  // namespace ShowShelterManager
}  // namespace tide
