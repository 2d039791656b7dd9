/*
 * Puts thin helpers over the preference store, the network state and the file layer, and picks
 * tagged text apart. The text functions share one tag scan, whose views point into the caller's
 * text; positions and pieces are worked out from those views, so the text must outlive them.
 */
#include "framework/util/game_utility.h"

#include "framework/util/file_utility.h"
#include "platform/system.h"
#include "platform/utf8.h"

namespace tide::GameUtility {
namespace {

constexpr std::string_view kBlankEntity = "&nbsp;";

/// Every "<" with what follows it up to a ">", unless another "<" comes first.
std::vector<std::string_view> FindTags(std::string_view text) {
    std::vector<std::string_view> tags;
    std::size_t start = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A later "<" replaces an unclosed one: "a<b<i>" gives the single tag "<i>".
        if (text[i] == '<') start = i;
        if (text[i] != '>' || start == std::string_view::npos) continue;
        tags.push_back(text.substr(start, i + 1 - start));
        start = std::string_view::npos;
    }
    return tags;
}

}  // namespace

void PlayerSetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

bool PlayerGetBool(std::string_view key, bool fallback) {
    return Preferences::GetInt(key, fallback ? 1 : 0) != 0;
}

bool CheckNetworkState() {
    return System::Network() != Reachability::None;
}

bool IsWIFI() {
    return System::Network() == Reachability::LocalNetwork;
}

bool IsMobileState() {
    return System::Network() == Reachability::Carrier;
}

std::string GetSimpleText(std::string_view html) {
    std::string text;
    auto rest = html.begin();
    for (const std::string_view tag : FindTags(html)) {
        // Copies the stretch between the end of the last tag and the start of this one, which
        // works because the tags come in order and do not overlap.
        text.append(rest, tag.begin());
        rest = tag.end();
    }
    text.append(rest, html.end());
    for (std::size_t at = text.find(kBlankEntity); at != std::string::npos; at = text.find(kBlankEntity, at)) {
        text.erase(at, kBlankEntity.size());
    }
    return text;
}

bool IsHtmlText(std::string_view text) {
    return !FindTags(text).empty();
}

// Adds to what the caller passes in and clears neither: "a<b>c" appends 1 and 3 to the flags and
// adds 3 to the count.
bool IsHtmlText(std::string_view text, std::vector<int>& flags, int& count) {
    const std::vector<std::string_view> tags = FindTags(text);
    for (const std::string_view tag : tags) {
        flags.push_back(Utf8::Utf16Length({text.begin(), tag.begin()}));
        flags.push_back(Utf8::Utf16Length(tag));
        count += flags.back();
    }
    return !tags.empty();
}

std::string Substring(std::string_view content, std::string_view key, bool includeKey, bool firstMatch) {
    const std::size_t at = firstMatch ? content.find(key) : content.rfind(key);
    // An empty key would match anywhere, so it is treated as not found.
    if (key.empty() || at == std::string_view::npos) return std::string(content);
    // From "a/b/c" with the key "/", the last match gives "c", or "/c" with the key included.
    return std::string(content.substr(includeKey ? at : at + key.size()));
}

void CreateFile(const std::string& path, std::string_view bytes) {
    FileUtility::CreateFile(path, bytes);
}

}  // namespace tide::GameUtility
