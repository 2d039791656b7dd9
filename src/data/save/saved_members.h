#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/date_time.h"
#include "platform/parse.h"

namespace tide {

class SavedValue;

/// The list of what a record, or a struct inside one, keeps in its JSON text. The one list serves for both writing and
/// reading:
///
///     struct StallItemInfo {
///         int ItemId = 0;
///         int ItemNum = 0;
///
///         void Members(SavedMembers& saved) {
///             saved("ItemId", ItemId);
///             saved("ItemNum", ItemNum);
///         }
///     };
///
/// A member may be a bool, number, enum (as its number), string, `DateTime` or such a struct; an `optional`,
/// `shared_ptr` or `unique_ptr` of one (null when empty); an `array`, `vector`, `deque` or `set`; or a map keyed by
/// integers, enums or strings (an `OrderedMap` keeps its order); nested at will.
///
/// Reading leaves alone the members that the text lacks, ignores those it has too many, takes null for an empty string,
/// list or map, and throws for a value of the wrong type.
class SavedMembers {
public:
    using List = std::function<void(SavedMembers&)>;

    static std::string ToJson(const List& list);
    /// Throws unless the text is one JSON object that fits the list; some members may have been set by then.
    static void FromJson(std::string_view json, const List& list);

    template <class T>
    void operator()(std::string_view name, T& member);

    /// For a derived value that the text carries but that is never read back.
    template <class T>
    void WriteOnly(std::string_view name, T value) {
        if (!IsReading()) (*this)(name, value);
    }

    bool IsReading() const;

private:
    friend class SavedValue;

    explicit SavedMembers(SavedValue& object) : m_object(object) {}

    SavedValue& m_object;
};

/// One place in a JSON document that is being either read or written. Each `Exchange` moves a value between there and
/// a variable, in whichever direction that is. Only `SavedMembers` has need of this.
class SavedValue {
    friend class SavedMembers;

    using Visitor = std::function<void(SavedValue&)>;

    SavedValue(void* json, bool reading) : m_json(json), m_reading(reading) {}

    void Exchange(bool& value);
    void Exchange(std::int64_t& value);
    void Exchange(float& value);
    void Exchange(double& value);
    void Exchange(std::string& value);
    void Exchange(DateTime& value);

    template <class T>
    void Exchange(T& value) {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Exchange(number);
            value = static_cast<T>(number);
        } else if constexpr (std::integral<T>) {
            auto wide = static_cast<std::int64_t>(value);
            Exchange(wide);
            if (!std::in_range<T>(wide)) throw std::runtime_error("a number is out of range");
            value = static_cast<T>(wide);
        } else if constexpr (requires(SavedMembers & saved) { value.Members(saved); }) {
            ExchangeObject([&](SavedMembers& saved) { value.Members(saved); });
        } else if constexpr (requires { typename T::mapped_type; }) {
            m_reading ? ReadMap(value) : WriteMap(value);
        } else {
            m_reading ? ReadList(value) : WriteList(value);
        }
    }

    template <class T>
    void Exchange(std::optional<T>& value) {
        ExchangeNullable(value, [] { return T(); });
    }

    template <class T>
    void Exchange(std::shared_ptr<T>& value) {
        ExchangeNullable(value, [] { return std::make_shared<T>(); });
    }

    template <class T>
    void Exchange(std::unique_ptr<T>& value) {
        ExchangeNullable(value, [] { return std::make_unique<T>(); });
    }

    /// The array keeps its length, whatever the text's is.
    template <class T, std::size_t N>
    void Exchange(std::array<T, N>& items) {
        if (!m_reading) return WriteList(items);
        std::size_t count = 0;
        ReadItems([&](SavedValue& item) {
            if (count < N) item.Exchange(items[count++]);
        });
    }

    template <class Holder, class Make>
    void ExchangeNullable(Holder& holder, Make make) {
        if (m_reading) holder = IsNull() ? Holder() : Holder(make());
        if (holder) Exchange(*holder);
    }

    template <class List>
    void ReadList(List& items) {
        items.clear();
        ReadItems([&](SavedValue& stored) {
            typename List::value_type item{};
            stored.Exchange(item);
            items.insert(items.end(), std::move(item));
        });
    }

    template <class List>
    void WriteList(List& items) {
        using Item = typename List::value_type;
        MakeList();
        for (auto&& item : items) {
            // Sets and lists of bools give no plain reference to their items.
            std::conditional_t<std::is_same_v<decltype(item), Item&>, Item&, Item> plain = item;
            AddItem().Exchange(plain);
        }
    }

    template <class Map>
    void ReadMap(Map& map) {
        map.clear();
        ReadEntries([&](const std::string& name, SavedValue& stored) {
            stored.Exchange(map[KeyFromName<typename Map::key_type>(name)]);
        });
    }

    template <class Map>
    void WriteMap(Map& map) {
        MakeObject();
        for (auto& [key, value] : map) Entry(NameFromKey(key)).Exchange(value);
    }

    template <class Key>
    static Key KeyFromName(const std::string& name) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return name;
        } else if constexpr (std::is_enum_v<Key>) {
            return static_cast<Key>(KeyFromName<std::underlying_type_t<Key>>(name));
        } else {
            const std::optional<Key> number = ParseNumber<Key>(name);
            if (!number) throw std::runtime_error("a map's key is not a number");
            return *number;
        }
    }

    static std::string NameFromKey(const std::string& key) { return key; }

    template <class Key>
    static std::string NameFromKey(Key key) {
        return std::to_string(static_cast<std::int64_t>(key));
    }

    void ExchangeObject(const SavedMembers::List& list);
    void ExchangeMember(std::string_view name, const Visitor& exchange);

    bool IsNull() const;
    void ReadItems(const Visitor& read);
    void ReadEntries(const std::function<void(const std::string&, SavedValue&)>& read);

    void MakeList();
    void MakeObject();
    SavedValue AddItem();
    /// The member of that name, which is added when missing.
    SavedValue Entry(std::string_view name);

    /// Untyped, so that no record has to compile the JSON library.
    void* m_json;
    bool m_reading;
};

template <class T>
void SavedMembers::operator()(std::string_view name, T& member) {
    m_object.ExchangeMember(name, [&](SavedValue& value) { value.Exchange(member); });
}

}  // namespace tide
