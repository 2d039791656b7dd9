/*
 * Turns the announcement JSON into structs and picks the variant that a channel should see. Member
 * does the name lookup and conversion for both readers, and DateMember builds on it for dates. The
 * readers catch nothing, so one bad entry makes the whole read throw.
 */
#include "publisher/remote/announcements.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "ui/ui_tools.h"

namespace tide {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDefault = "default";

// Null members are passed over, and a name that is not found gives an empty T: 0, an empty string
// or an empty array. A value that is not an object makes get_ref throw.
template <class T>
T Member(const Json& object, std::string_view name) {
    // The parameter is unsigned because tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (!std::ranges::equal(key, name, {}, lower, lower) || value.is_null()) continue;
        if constexpr (std::is_same_v<T, int>) {
            // Any number is truncated, but one beyond an int's range is refused rather than converted unchecked.
            const auto wide = value.template get<double>();
            // Bounds one beyond the range let fractions through: 2147483647.9 becomes 2147483647,
            // while 2147483648 is refused.
            if (!(wide > std::numeric_limits<int>::min() - 1.0 && wide < std::numeric_limits<int>::max() + 1.0)) {
                throw std::runtime_error("\"" + key + "\" is out of range");
            }
            return static_cast<int>(wide);
        } else {
            return value.template get<T>();
        }
    }
    return {};
}

DateTime DateMember(const Json& object, std::string_view name) {
    return DateTime::Parse(Member<std::string>(object, name), "yyyy-MM-dd-HH:mm:ss").value();
}

}  // namespace

const AnnoucementInfoSingle* Announcement::VariantFor(std::string_view channel) const {
    // A substring search, which is how "tap" finds "wesk,tap".
    const auto namesChannel = [channel](const std::string& names) { return names.find(channel) != names.npos; };
    auto found = std::ranges::find_if(variants, namesChannel, &AnnoucementInfoSingle::Channel);
    if (found == variants.end()) found = std::ranges::find(variants, kDefault, &AnnoucementInfoSingle::Channel);
    return found == variants.end() ? nullptr : &*found;
}

std::vector<AnnouncementIndexSingle> ReadAnnouncementIndex(std::string_view json) {
    std::vector<AnnouncementIndexSingle> index;
    for (const Json& entry : Member<Json::array_t>(Json::parse(json), "notice_index")) {
        index.push_back({DateMember(entry, "StartTime"), DateMember(entry, "EndTime"), Member<int>(entry, "Id"),
                         Member<std::string>(entry, "NoticeIndex")});
    }
    return index;
}

std::vector<AnnoucementInfoSingle> ReadAnnouncementBody(std::string_view json) {
    std::vector<AnnoucementInfoSingle> variants;
    for (const Json& entry : Member<Json::array_t>(Json::parse(json), "notice_example")) {
        variants.push_back({Member<std::string>(entry, "Channel"), Member<std::string>(entry, "Title"),
                            Member<std::string>(entry, "Context")});
    }
    return variants;
}

std::vector<AnnoucementInfoSingle> DefaultAnnouncementBody() {
    return {
        {std::string(kDefault), UITools::GetLanguage("Notice_default_title"), UITools::GetLanguage("Notice_default")}};
}

Announcement DefaultAnnouncement() {
    return {{DateTime::Now().AddDays(-1), DateTime::Now().AddDays(1), 1, std::string(kDefault)},
            DefaultAnnouncementBody()};
}

}  // namespace tide
