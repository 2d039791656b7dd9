#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_file;
struct zip_source;
struct zip_stat;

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
    /// Whether the entry is kept as it is, so that `OpenPart` can read it.
    bool IsStored(std::size_t position) const;
    std::uint64_t SizeOf(std::size_t position) const;
    /// Reads the whole entry in pieces to compare its checksum, and throws if they differ.
    void Check(std::size_t position) const;

private:
    using File = std::unique_ptr<zip_file, int (*)(zip_file*)>;

public:
    /// A stored entry held open, to read its parts in any order. No checksum covers them. It must not outlive its
    /// archive.
    class Part {
    public:
        std::uint64_t Size() const { return m_size; }
        /// Fills `into` from `offset` on; throws if that cannot be read.
        void Read(std::uint64_t offset, std::span<std::uint8_t> into);

    private:
        friend class Archive;
        Part(File file, std::uint64_t size) : m_file(std::move(file)), m_size(size) {}

        File m_file;
        std::uint64_t m_size;
    };

    /// Throws unless `IsStored(position)`.
    Part OpenPart(std::size_t position) const;

private:
    void Open(zip_source* source);
    zip_stat FactsOf(std::size_t position) const;
    File OpenFile(std::size_t position, std::uint32_t flags) const;

    std::string m_bytes;
    std::uint64_t m_size = 0;
    zip* m_zip = nullptr;
    std::vector<std::string> m_paths;
};

}  // namespace tide
