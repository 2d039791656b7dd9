#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "framework/config/table_schema.h"

/// The game's tables in load order. A line here registers `Cfg<Name>`, whose file is "Config/<Name>"; a name without a
/// class does not compile. The texts of localised cells come first, because later tables resolve them as they are read.
#define TIDE_GAME_TABLES(TABLE) \
    TABLE(AutoGenerateLanguage) \
    TABLE(Activity)             \
    TABLE(AdvertiseErrorMsg)    \
    TABLE(AgreementContent)     \
    TABLE(Arealist)             \
    TABLE(Bubble)               \
    TABLE(Chatlist)             \
    TABLE(Collectlevel)         \
    TABLE(Decoration)           \
    TABLE(Exhibition)           \
    TABLE(Goodsbox)             \
    TABLE(Hall)                 \
    TABLE(Item)                 \
    TABLE(Language)             \
    TABLE(Legendlist)           \
    TABLE(Marketblock)          \
    TABLE(MarketChatList)       \
    TABLE(MarketChatManager)    \
    TABLE(MarketEvent)          \
    TABLE(Notification)         \
    TABLE(Brelqcode)            \
    TABLE(Onlinegift)           \
    TABLE(Otherpool)            \
    TABLE(Qixiactivitytask)     \
    TABLE(Shopitem)             \
    TABLE(Signin)               \
    TABLE(Specialeventeffect)   \
    TABLE(StallInfo)            \
    TABLE(Task)                 \
    TABLE(Textlist)             \
    TABLE(Texttask)             \
    TABLE(Trophy)               \
    TABLE(Tutorials)            \
    TABLE(Unlock)               \
    TABLE(Warehouse)            \
    TABLE(Weekendactivity)      \
    TABLE(Workerattr)           \
    TABLE(Workerlevel)          \
    TABLE(Fall)                 \
    TABLE(Goodslottery)         \
    TABLE(Order)                \
    TABLE(Skill)                \
    TABLE(Valuableitem)         \
    TABLE(Archives)             \
    TABLE(Playerlevel)          \
    TABLE(Specialevent)         \
    TABLE(Worker)               \
    TABLE(Lottery)              \
    TABLE(Scene)                \
    TABLE(Activitytask)         \
    TABLE(Constant)             \
    TABLE(Eventpool)            \
    TABLE(Object)               \
    TABLE(Objectdes)            \
    TABLE(Spawn)                \
    TABLE(Chapter)              \
    TABLE(DigBackground)        \
    TABLE(Skilleffect)          \
    TABLE(Stalllevel)           \
    TABLE(Fishing)              \
    TABLE(Level)

namespace tide {

#define TIDE_ENUMERATOR(Name) Name,
enum class EConfigType { None, TIDE_GAME_TABLES(TIDE_ENUMERATOR) };
#undef TIDE_ENUMERATOR

/// Every table of the game, in the order of `EConfigType`.
std::span<const TableSchema* const> GameTables();

/// What the boot hands to `ConfigManager::LoadConfigs`.
std::vector<LoadPair> GameLoadPairs();

}  // namespace tide
