#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_source;

namespace tide {

/// The file format of a bundle: a zip file whose entries are stored as they are, since pictures and sounds come
/// compressed already. Whatever cannot be read throws `std::runtime_error`.
class Archive {
public:
    struct Entry {
        /// An asset's location and extension.
        std::string path;
        std::string_view bytes;
    };

    /// The same entries always give the same bytes.
    static std::string Pack(const std::vector<Entry>& entries);

    Archive(const std::filesystem::path& file, std::uint64_t offset);
    explicit Archive(std::string bytes);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const std::vector<std::string>& Paths() const { return m_paths; }
    /// The bytes of `Paths()[position]`, checked against their checksum.
    std::string Read(std::size_t position) const;

private:
    void Open(zip_source* source);

    std::string m_bytes;
    std::uint64_t m_size = 0;
    zip* m_zip = nullptr;
    std::vector<std::string> m_paths;
};

}  // namespace tide
