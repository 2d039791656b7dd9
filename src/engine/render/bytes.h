/*
 * Packs values into a string and reads them back. No types are stored, so the reader must ask for
 * the same types in the same order as they were put in. The reader only views the bytes, which
 * must outlive it, and takes each piece off the front after a bounds check.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// Writes the baked form of textures, sprites and meshes: plain values as they lie in memory, lists after their length.
class ByteWriter {
public:
    template <class T>
    void Put(const T& value) {
        // Turns away types such as `std::string`, whose own bytes do not hold their content.
        static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <class List>
    void PutList(const List& list) {
        Put(static_cast<std::uint32_t>(list.size()));
        for (const auto& item : list) Put(item);
    }

    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

/// Reads what `ByteWriter` wrote. Throws when the bytes run out.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    template <class T>
    T Get() {
        T value;
        // Copied, not cast, because a value may start at an offset that does not suit its
        // alignment.
        std::memcpy(static_cast<void*>(&value), Next(sizeof value).data(), sizeof value);
        return value;
    }

    template <class T>
    std::vector<T> GetList() {
        // The list's bytes are cut off first and get a reader of their own: three floats take 12
        // bytes, and 12 / 4 gives 3 items.
        ByteReader items(Next(Get<std::uint32_t>() * sizeof(T)));
        std::vector<T> list(items.m_rest.size() / sizeof(T));
        for (T& item : list) item = items.Get<T>();
        return list;
    }

    std::string GetText() { return std::string(Next(Get<std::uint32_t>())); }
    std::string_view Rest() const { return m_rest; }

private:
    std::string_view Next(std::size_t count) {
        if (count > m_rest.size()) throw std::runtime_error("the data is cut short");
        const std::string_view next = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return next;
    }

    std::string_view m_rest;
};

}  // namespace tide
