#pragma once

#include <vector>

#include "data/config/hall_tables.h"

namespace tide {

/// `CfgChatlistTable::RoleType`.
constexpr int kPlayerRole = 1;
constexpr int kAssignerRole = 2;

/// The lines of one conversation, in order.
inline std::vector<const CfgChatlistTable*> StoryLines(int storyId) {
    return CfgChatlist::Where(&CfgChatlistTable::Param, storyId);
}

}  // namespace tide
