#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <malloc.h>

#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "engine/assets/bundle.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/assets/asset_system.h"
#include "framework/events/event_manager.h"
#include "framework/pools/game_object_pool_manager.h"
#include "level/bag/bag_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/level_run.h"
#include "support/videos.h"

#if defined(__SANITIZE_ADDRESS__)
#define TIDE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDE_ASAN 1
#endif
#endif
#ifdef TIDE_ASAN
// The sanitizer's runtime keeps its own count; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tide {
namespace {

/// What a round of play could leave behind.
struct Census {
    std::int64_t heapBytes = 0;
    std::int64_t objects = 0;
    std::int64_t nodes = 0;
    std::int64_t activeNodes = 0;
    /// Instances that wait in the pools. A pool keeps what it lent out, and the hall draws its customers from many
    /// pools, so these grow until each pool has held its most at once.
    std::int64_t parked = 0;
    std::int64_t listeners = 0;
    std::int64_t bundles = 0;
    std::int64_t assets = 0;
    std::int64_t loaders = 0;
};

std::int64_t HeapBytes() {
#ifdef TIDE_ASAN
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

void CountBelow(const Node& node, Census& census) {
    ++census.nodes;
    if (node.IsActiveInTree()) ++census.activeNodes;
    for (const Ref<Node>& child : node.Children()) CountBelow(*child, census);
}

Census Count() {
    Census census;
    census.heapBytes = HeapBytes();
    census.objects = static_cast<std::int64_t>(Object::LiveCount());
    for (const Ref<Node>& top : Scene::AllTopNodes()) CountBelow(*top, census);
    for (const auto& [location, pool] : GameObjectPoolManager::Instance()->GetAllCollectors()) {
        census.parked += pool->Count();
    }
    census.listeners = EventManager::Instance()->GetAllListenerCount();
    census.bundles = Bundle::OpenCount();
    census.assets = Bundle::LoadedAssetCount();
    census.loaders = AssetSystem::GetLoaderCount();
    return census;
}

/// From the home into the frontier level, one find picked, out of the level before its end, the find carried into
/// the bag and packed, and back to the home.
void PlayRound(Player& player) {
    player.TapWhenReady("UIHome/BtnQuickBegin");
    AwaitProcedure(player, Procedure::kTown);
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    bool chosen = false;
    const int picked = PickEvery(player, [&](const EntityPickupObject& object) {
        if (chosen || !IsForATask(*world, object)) return false;
        return chosen = true;
    });
    ASSERT_EQ(picked, 1);

    LeaveAndPack(player);
    AwaitHome(player);
    player.Wait(1);
}

TEST(Rounds, FiftyRoundsOfHomeLevelBagHomeLeaveMemoryNodesListenersAndAssetsLevel) {
    Player player({.prepareSave = [] {
        SaveAtLevel(1004)();
        Preferences::SetString("STORAGE_DATA_ENERGY", R"({"Energy":100000})");
    }});
    AwaitHome(player);
    // Customers come to the hall as time passes, up to its limit; a hall that has filled grows no more.
    player.Wait(900);

    constexpr int kWarmRounds = 10;
    constexpr int kRounds = 50;
    Census first;
    Census most;
    for (int round = 1; round <= kRounds; ++round) {
        PlayRound(player);
        const Census now = Count();
        if (round == kWarmRounds) first = most = now;
        if (round <= kWarmRounds) continue;
        most.heapBytes = std::max(most.heapBytes, now.heapBytes);
        most.activeNodes = std::max(most.activeNodes, now.activeNodes);
        // Nodes and objects beyond those that the pools park, an instance at a time.
        constexpr int kLargestParkedNodes = 60;
        constexpr int kLargestParkedObjects = 200;
        EXPECT_LE(now.nodes - first.nodes, (now.parked - first.parked) * kLargestParkedNodes) << "round " << round;
        EXPECT_LE(now.objects - first.objects, (now.parked - first.parked) * kLargestParkedObjects + 50)
            << "round " << round;
        EXPECT_EQ(now.listeners, first.listeners) << "round " << round;
        EXPECT_EQ(now.bundles, first.bundles) << "round " << round;
        EXPECT_EQ(now.assets, first.assets) << "round " << round;
        EXPECT_EQ(now.loaders, first.loaders) << "round " << round;
    }
    // The customers who are in the hall at the moment make the live nodes and the heap go up and down a little.
    EXPECT_LE(most.activeNodes - first.activeNodes, 60);
    EXPECT_LE(most.parked - first.parked, 27) << "the hall's customers come from 27 pools";
    EXPECT_LE(most.heapBytes - first.heapBytes, 1 << 20);
}

}  // namespace
}  // namespace tide
