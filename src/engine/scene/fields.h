#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/scene/find.h"
#include "engine/scene/node.h"

// How authored text becomes members. A type can be a field when there is a `ReadField` for it; add an overload beside
// your own type to teach it. A reader throws a plain cause, and the engine adds the file, line and field.
namespace tide {

class Fields;
struct XmlElement;

/// Where a field is being read.
struct FieldContext {
    /// The node that the element stands for; null in an asset without nodes.
    Node* node = nullptr;

    /// "." is that node and ".." its parent. A name means the nearest node called so: below it first, then around
    /// each ancestor in turn. "Name/Child" goes on from there. Throws when there is none.
    Node& FindNode(std::string_view path) const;
};

/// The copy of each node and component of a tree that is being cloned.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// A struct with `void Describe(Fields&)`. It is written as a child element named after the field, a list of them as
/// one such element each. One that sets `kWrittenAsText` is read by its own `ReadField` and described only for cloning.
template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

/// A type that reads a child element itself, through a `ReadElement` beside it.
template <class T>
concept ReadFromElement = requires(const XmlElement& element, T& value, const FieldContext& context) {
    ReadElement(element, value, context);
};

void ReadField(std::string_view text, bool& value, const FieldContext&);
void ReadField(std::string_view text, int& value, const FieldContext&);
void ReadField(std::string_view text, float& value, const FieldContext&);
void ReadField(std::string_view text, std::string& value, const FieldContext&);
/// Numbers between blanks; a single one stands for all.
void ReadField(std::string_view text, Vec2& value, const FieldContext&);
void ReadField(std::string_view text, Vec3& value, const FieldContext&);
void ReadField(std::string_view text, Vec4& value, const FieldContext&);
void ReadField(std::string_view text, Color& value, const FieldContext&);
void ReadField(std::string_view text, Curve& value, const FieldContext&);

namespace detail {

int ReadEnum(std::string_view text, std::string_view names);
std::vector<std::string_view> ListItems(std::string_view text, bool blanksSeparate);

}  // namespace detail

/// An enum is written by the names that `TIDE_ENUM` gives it.
template <class T>
requires std::is_enum_v<T>
void ReadField(std::string_view text, T& value, const FieldContext&) {
    value = static_cast<T>(detail::ReadEnum(text, EnumNames(T{})));
}

/// An asset is written as its location; empty for none.
template <class T>
void ReadField(std::string_view text, Asset<T>& value, const FieldContext&) {
    value = text.empty() ? nullptr : LoadAsset<T>(text);
}

/// A node, or a component on it, is written as the node's name (see `FieldContext::FindNode`); empty for none.
template <class T>
void ReadField(std::string_view text, Ref<T>& value, const FieldContext& context) {
    value = text.empty() ? nullptr : Require<T>(context.FindNode(text));
}

template <class T>
void ReadField(std::string_view text, std::optional<T>& value, const FieldContext& context) {
    ReadField(text, value.emplace(), context);
}

/// A list is written with commas; plain numbers may have just blanks between them.
template <class T>
void ReadField(std::string_view text, std::vector<T>& values, const FieldContext& context) {
    values.clear();
    for (const std::string_view item : detail::ListItems(text, std::is_arithmetic_v<T>)) {
        ReadField(item, values.emplace_back(), context);
    }
}

/// The list that `Describe` fills: each member's authored name, and how to read and copy it.
class Fields {
public:
    template <class T>
    explicit Fields(T& described) {
        m_entries.reserve(kUsualCount);
        described.Describe(*this);
    }

    template <class T>
    void operator()(std::string_view name, T& member) {
        m_entries.push_back({name, &member, &kOperations<T>});
    }

    /// Sets the field of that name from an attribute of the element; throws a `ContentError` if there is none.
    void ReadAttribute(const XmlElement& element, std::string_view name, std::string_view text,
                       const FieldContext& context) const;
    /// Sets or extends the field that the element's tag names.
    void ReadChild(const XmlElement& child, const FieldContext& context) const;
    /// Reads all the attributes and children of the element.
    void Read(const XmlElement& element, const FieldContext& context = {}) const;
    /// Copies every field from another object of the same class.
    void CopyFrom(const Fields& source, const CloneMap& clones) const;

private:
    static constexpr std::size_t kUsualCount = 16;

    struct Operations {
        void (*readText)(void* member, std::string_view text, const FieldContext&);
        void (*readChild)(void* member, const XmlElement& child, const FieldContext&);
        void (*copy)(void* member, void* source, const CloneMap&);
    };

    struct Entry {
        std::string_view name;
        void* member;
        const Operations* operations;
    };

    template <class T>
    static constexpr bool kIsDescribedList = requires {
        requires Described<typename T::value_type>;
    };

    template <class T>
    static void Copy(T& member, T& source, const CloneMap& clones) {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            const auto clone = clones.find(source.Target());
            static_cast<RefBase&>(member) = RefBase(clone == clones.end() ? source.Target() : clone->second);
        } else if constexpr (Described<T>) {
            Fields(member).CopyFrom(Fields(source), clones);
        } else if constexpr (requires { requires std::is_same_v<T, std::vector<typename T::value_type>>; }) {
            member.resize(source.size());
            for (std::size_t i = 0; i < source.size(); ++i) Copy(member[i], source[i], clones);
        } else {
            member = source;
        }
    }

    template <class T>
    static constexpr Operations MakeOperations() {
        Operations operations{nullptr, nullptr, [](void* member, void* source, const CloneMap& clones) {
                                  Copy(*static_cast<T*>(member), *static_cast<T*>(source), clones);
                              }};
        if constexpr (
            requires { requires T::kWrittenAsText; } || requires { requires T::value_type::kWrittenAsText; } ||
            !(Described<T> || kIsDescribedList<T>)) {
            operations.readText = [](void* member, std::string_view text, const FieldContext& context) {
                ReadField(text, *static_cast<T*>(member), context);
            };
        } else {
            operations.readChild = [](void* member, const XmlElement& child, const FieldContext& context) {
                if constexpr (Described<T>) {
                    Fields(*static_cast<T*>(member)).Read(child, context);
                } else {
                    Fields(static_cast<T*>(member)->emplace_back()).Read(child, context);
                }
            };
        }
        if constexpr (ReadFromElement<T>) {
            operations.readChild = [](void* member, const XmlElement& child, const FieldContext& context) {
                ReadElement(child, *static_cast<T*>(member), context);
            };
        }
        return operations;
    }

    template <class T>
    static constexpr Operations kOperations = MakeOperations<T>();

    const Entry& Find(const XmlElement& element, std::string_view name) const;

    std::vector<Entry> m_entries;
};

}  // namespace tide

/// Names an enum's values for content, in order from 0: `TIDE_ENUM(Fill, "none horizontal vertical");`.
#define TIDE_ENUM(Enum, names)                                    \
    [[maybe_unused]] constexpr std::string_view EnumNames(Enum) { \
        return names;                                             \
    }                                                             \
    static_assert(std::is_enum_v<Enum>)
