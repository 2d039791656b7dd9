/*
 * Trims UTF-8 text from either end by whole characters, and cuts off extensions.
 */
#include "framework/util/string_extensions.h"

namespace tide {
namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string RemoveFirstChar(std::string_view text) {
    if (!text.empty()) text.remove_prefix(1);
    while (!text.empty() && ContinuesCharacter(text.front())) text.remove_prefix(1);
    return std::string(text);
}

std::string RemoveLastChar(std::string_view text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.remove_suffix(1);
    // What is left at the end is the character's first byte.
    if (!text.empty()) text.remove_suffix(1);
    return std::string(text);
}

std::string RemoveExtension(std::string_view text) {
    // Without a dot, rfind gives npos and substr keeps everything; "a.tar.gz" becomes "a.tar".
    return std::string(text.substr(0, text.rfind('.')));
}

}  // namespace tide
