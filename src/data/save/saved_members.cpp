/*
 * Turns a list of named members into JSON text and back. `ToJson` and `FromJson` wrap a document
 * in a `SavedValue` that knows its direction and run the list on it; each member goes through
 * `ExchangeMember` to the `Exchange` for its type, and structs, lists and maps inside it repeat
 * the same steps. A value of the wrong type throws a `std::runtime_error`, which gathers member
 * names on its way out.
 */
#include "data/save/saved_members.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tide {
namespace {

using Json = nlohmann::ordered_json;

/// Up to here a double holds every whole number.
constexpr double kLargestExactWhole = 0x1p53;

Json& AsJson(void* json) {
    return *static_cast<Json*>(json);
}

void Expect(bool isRightType, std::string_view what) {
    if (!isRightType) throw std::runtime_error(fmt::format("{} was expected", what));
}

std::int64_t ReadWhole(const Json& json) {
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        // 3.0 passes as 3, while 3.5 and 1e300 throw.
        Expect(number == std::trunc(number) && std::abs(number) <= kLargestExactWhole, "a whole number");
    } else if (json.is_number_unsigned()) {
        Expect(std::in_range<std::int64_t>(json.get<std::uint64_t>()), "a smaller number");
    }
    Expect(json.is_number(), "a number");
    return json.get<std::int64_t>();
}

}  // namespace

std::string SavedMembers::ToJson(const List& list) {
    Json json;
    SavedValue(&json, false).ExchangeObject(list);
    // A stray byte in a name that the player typed must not cost the whole record.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void SavedMembers::FromJson(std::string_view text, const List& list) {
    // The parser's own message would quote the text, which may hold personal details.
    Json json = Json::parse(text, nullptr, false);
    // Broken text ends here too: without exceptions the parser returns a discarded value, which is
    // no object.
    Expect(json.is_object(), "a JSON object");
    SavedValue(&json, true).ExchangeObject(list);
}

bool SavedMembers::IsReading() const {
    return m_object.m_reading;
}

void SavedValue::Exchange(bool& value) {
    Json& json = AsJson(m_json);
    if (m_reading) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else {
        json = value;
    }
}

void SavedValue::Exchange(std::int64_t& value) {
    if (m_reading) {
        value = ReadWhole(AsJson(m_json));
    } else {
        AsJson(m_json) = value;
    }
}

void SavedValue::Exchange(float& value) {
    // By way of the shortest text, so that 0.1f is stored as 0.1.
    double wide = ParseNumber<double>(fmt::to_string(value)).value_or(0);
    Exchange(wide);
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double outside float's range is undefined, so 1e300 is read as the largest
    // float.
    if (m_reading) value = static_cast<float>(std::clamp(wide, -kLargest, kLargest));
}

void SavedValue::Exchange(double& value) {
    Json& json = AsJson(m_json);
    if (m_reading) {
        Expect(json.is_number(), "a number");
        value = json.get<double>();
    } else {
        // JSON has no infinity and no NaN; the null written for them would make the whole record unreadable.
        json = std::isfinite(value) ? value : 0.0;
    }
}

void SavedValue::Exchange(std::string& value) {
    Json& json = AsJson(m_json);
    if (m_reading) {
        Expect(json.is_string() || json.is_null(), "a text");
        value = json.is_null() ? std::string() : json.get<std::string>();
    } else {
        json = value;
    }
}

void SavedValue::Exchange(DateTime& value) {
    std::string text = value.ToIso();
    Exchange(text);
    if (!m_reading) return;
    const std::optional<DateTime> date = DateTime::ParseIso(text);
    Expect(date.has_value(), "a date");
    value = *date;
}

void SavedValue::ExchangeObject(const SavedMembers::List& list) {
    // Made first when writing, so that a struct without members is stored as {} and the null check
    // below stops only a read, which leaves the struct as it was.
    if (!m_reading) MakeObject();
    if (IsNull()) return;
    Expect(AsJson(m_json).is_object(), "an object");
    SavedMembers members(*this);
    list(members);
}

void SavedValue::ExchangeMember(std::string_view name, const Visitor& exchange) {
    // Has to come before `Entry`, which would add the missing name as null, and a null number or
    // bool throws.
    if (m_reading && !AsJson(m_json).contains(name)) return;
    SavedValue member = Entry(name);
    try {
        exchange(member);
    } catch (const std::runtime_error& error) {
        // A nested error collects its path from the inside out, as in "Stall: ItemNum: a number
        // was expected".
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
}

bool SavedValue::IsNull() const {
    return AsJson(m_json).is_null();
}

void SavedValue::ReadItems(const Visitor& read) {
    if (IsNull()) return;
    Expect(AsJson(m_json).is_array(), "a list");
    for (Json& json : AsJson(m_json)) {
        SavedValue item(&json, true);
        read(item);
    }
}

void SavedValue::ReadEntries(const std::function<void(const std::string&, SavedValue&)>& read) {
    if (IsNull()) return;
    Expect(AsJson(m_json).is_object(), "a map");
    for (auto& [name, json] : AsJson(m_json).get_ref<Json::object_t&>()) {
        SavedValue entry(&json, true);
        read(name, entry);
    }
}

void SavedValue::MakeList() {
    AsJson(m_json) = Json::array();
}

void SavedValue::MakeObject() {
    AsJson(m_json) = Json::object();
}

// The new item starts as null, which is what an empty optional or pointer leaves there. Finish
// with it before adding the next: the array may move its items as it grows.
SavedValue SavedValue::AddItem() {
    return {&AsJson(m_json).emplace_back(), m_reading};
}

// Members of an `ordered_json` object lie in a vector, so adding another name can move them and
// leave an earlier result dangling.
SavedValue SavedValue::Entry(std::string_view name) {
    return {&AsJson(m_json)[std::string(name)], m_reading};
}

}  // namespace tide
