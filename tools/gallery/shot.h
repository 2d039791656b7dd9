#pragma once

#include <map>
#include <string>

#include "engine/core/register.h"
#include "support/player.h"

namespace tide {

/// One picture of the gallery: how to start the game, and how to get from there to what is to be seen.
struct Shot {
    void (*arrange)(Player& player) = nullptr;
    PlayerOptions options;
};

/// By name, which is also the name of the picture's file.
std::map<std::string, Shot>& Shots();
bool AddShot(const std::string& name, Shot shot);

}  // namespace tide

/// `GALLERY_SHOT("settings", OpenSettings)` takes a picture once `void OpenSettings(Player&)` has returned. A third
/// argument gives the player's options: `{.scene = "Scene/Beach"}`. Each feature keeps its shots in one file here.
#define GALLERY_SHOT(name, ...) TIDE_REGISTER(::tide::AddShot(name, {__VA_ARGS__}))
