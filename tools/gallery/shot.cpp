/*
 * Keeps the shots in a function's static map, built on first use, so registration works whichever
 * file's initialisers run first.
 */
#include "gallery/shot.h"

#include <stdexcept>

namespace tide {

std::map<std::string, Shot>& Shots() {
    static std::map<std::string, Shot> shots;
    return shots;
}

bool AddShot(const std::string& name, Shot shot) {
    // Emplace leaves an existing entry alone, so a repeated name is reported here instead of
    // quietly losing a picture.
    if (!Shots().emplace(name, std::move(shot)).second) throw std::logic_error("Two shots are named " + name);
    return true;
}

}  // namespace tide
