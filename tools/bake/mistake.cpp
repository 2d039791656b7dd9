/*
 * Builds the message text, leaving out the line number when a place means the whole file.
 */
#include "bake/mistake.h"

#include <fmt/format.h>

namespace tide {

std::string Place::Text() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

Mistake::Mistake(const Place& place, const std::string& cause) : std::runtime_error(place.Text() + ": " + cause) {}

}  // namespace tide
