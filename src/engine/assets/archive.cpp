/*
 * Writes and reads zip archives with libzip. Pack builds an archive in memory without compression
 * and returns its bytes; the constructors open one from a file, starting at an offset, or from
 * bytes they keep. Opening lists the entry names in archive order, and the index in that list is
 * the position the other methods take. Read returns a whole entry, Check reads one through without
 * keeping it, and OpenPart gives access to any stretch of a stored entry. Failures reported by the
 * library are thrown as std::runtime_error.
 */
#include "engine/assets/archive.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <zip.h>

namespace tide {
namespace {

/// 1 January 1980, the first day that the format can name.
constexpr zip_uint16_t kFixedDate = 0x21;

using SourceOwner = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The archive shares the source with the caller.
zip_t* OpenShared(zip_source_t* source, int flags) {
    if (!source) throw std::runtime_error("it cannot be opened");
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, flags, &error);
    // Copied before the error is released, because the text belongs to it.
    const std::string cause = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw std::runtime_error(cause);
    // A successful open takes over the caller's reference, so one more is added and each side can
    // release its own. After a failed open the source is still the caller's alone, which is why
    // this comes after the check.
    zip_source_keep(source);
    return archive;
}

bool Store(zip_t* archive, const Archive::Entry& entry) {
    // The library does not copy these bytes; they are read when the archive is closed, so the
    // entries must live until then.
    zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t position = zip_file_add(archive, entry.path.c_str(), bytes, ZIP_FL_ENC_UTF_8);
    // Adding hands the source to the archive only on success, so after a failure it is freed here.
    if (position < 0) zip_source_free(bytes);
    return position >= 0 && zip_set_file_compression(archive, position, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, position, 0, kFixedDate, 0) == 0;
}

}  // namespace

std::string Archive::Pack(const std::vector<Entry>& entries) {
    const SourceOwner memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = OpenShared(memory.get(), ZIP_TRUNCATE);
    bool stored = true;
    // Stops storing at the first failure, so the archive's error text still tells of that one.
    for (const Entry& entry : entries) stored = stored && Store(archive, entry);
    if (!stored || zip_close(archive) != 0) {
        const std::string cause = zip_strerror(archive);
        // A successful close frees the archive, but a failed one leaves it to be discarded. The
        // text is copied first, as it goes with the archive.
        zip_discard(archive);
        throw std::runtime_error(cause);
    }

    zip_stat_t facts;
    // An archive without entries leaves nothing in memory when it is closed, so this is where an
    // empty list shows.
    if (zip_source_stat(memory.get(), &facts) != 0 || zip_source_open(memory.get()) != 0) {
        throw std::runtime_error("a bundle needs at least one entry");
    }
    std::string bytes(facts.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

Archive::Archive(const std::filesystem::path& file, std::uint64_t offset) {
    const std::uint64_t fileSize = std::filesystem::file_size(file);
    // An offset past the end gives 0 instead of wrapping round, and Open refuses that: 1000 bytes
    // with offset 32 leave 968, with offset 1200 none.
    m_size = fileSize > offset ? fileSize - offset : 0;
    Open(zip_source_file_create(file.c_str(), offset, static_cast<zip_int64_t>(m_size), nullptr));
}

Archive::Archive(std::string bytes) : m_bytes(std::move(bytes)), m_size(m_bytes.size()) {
    // The source points into m_bytes, so that member must not change while the archive is open.
    Open(zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, nullptr));
}

Archive::~Archive() {
    // Discarding writes nothing back, which suits an archive that is only read.
    zip_discard(m_zip);
}

void Archive::Open(zip_source* source) {
    const SourceOwner owner(source, zip_source_free);
    // The library would take no bytes at all for an archive without entries.
    if (m_size == 0) throw std::runtime_error("it is empty");
    m_zip = OpenShared(source, ZIP_RDONLY);
    for (zip_int64_t i = 0, count = zip_get_num_entries(m_zip, 0); i < count; ++i) {
        const char* path = zip_get_name(m_zip, i, ZIP_FL_ENC_RAW);
        // An entry without a name still gets an empty one, so that indexes in m_paths match
        // positions in the archive.
        m_paths.emplace_back(path ? path : "");
    }
}

zip_stat_t Archive::FactsOf(std::size_t position) const {
    zip_stat_t facts;
    if (zip_stat_index(m_zip, position, 0, &facts) != 0) throw std::runtime_error(zip_strerror(m_zip));
    // Keeps a false size from making Read allocate far too much. It also refuses a compressed
    // entry that would unpack to more than the whole archive.
    if (facts.size > m_size) throw std::runtime_error("an entry claims to be larger than its bundle");
    return facts;
}

Archive::File Archive::OpenFile(std::size_t position, zip_flags_t flags) const {
    File file(zip_fopen_index(m_zip, position, flags), zip_fclose);
    if (!file) throw std::runtime_error(zip_strerror(m_zip));
    return file;
}

std::string Archive::Read(std::size_t position) const {
    const zip_stat_t facts = FactsOf(position);
    const File file = OpenFile(position, 0);
    std::string bytes(facts.size, '\0');
    const bool whole = zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
    // The checksum is only compared by a read that meets the end.
    char beyond = 0;
    // Zero means that the end was met and the checksum agreed. One means more data than declared,
    // and a negative count is an error.
    if (!whole || zip_fread(file.get(), &beyond, 1) != 0) throw std::runtime_error("an entry is damaged");
    return bytes;
}

bool Archive::IsStored(std::size_t position) const {
    const zip_stat_t facts = FactsOf(position);
    // The library marks which facts it has filled in, so each mark is tested before its value is
    // used.
    return (facts.valid & ZIP_STAT_COMP_METHOD) != 0 && facts.comp_method == ZIP_CM_STORE &&
           (facts.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && facts.encryption_method == ZIP_EM_NONE &&
           facts.comp_size == facts.size;
}

std::uint64_t Archive::SizeOf(std::size_t position) const {
    return FactsOf(position).size;
}

void Archive::Check(std::size_t position) const {
    const zip_stat_t facts = FactsOf(position);
    const File file = OpenFile(position, 0);
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<char> piece(kPiece);
    std::uint64_t read = 0;
    // Reads on until a count of zero, which takes in the checksum, and holds one piece at a time:
    // 150000 bytes come as 65536, 65536 and 18928.
    for (zip_int64_t count = 0; (count = zip_fread(file.get(), piece.data(), piece.size())) != 0;) {
        if (count < 0) throw std::runtime_error("an entry is damaged");
        read += static_cast<std::uint64_t>(count);
    }
    if (read != facts.size) throw std::runtime_error("an entry is damaged");
}

Archive::Part Archive::OpenPart(std::size_t position) const {
    // Only for a stored entry are the raw bytes also its contents.
    if (!IsStored(position)) throw std::runtime_error("the entry is not stored as it is");
    // The bytes as they are, without the layer that compares the checksum, which only a read from start to end could.
    return Part(OpenFile(position, ZIP_FL_COMPRESSED), SizeOf(position));
}

void Archive::Part::Read(std::uint64_t offset, std::span<std::uint8_t> into) {
    // Compares without adding, since offset plus size could overflow. In an entry of 100 bytes, 10
    // bytes at offset 90 fit and 11 do not.
    if (offset > m_size || into.size() > m_size - offset) throw std::runtime_error("a part beyond its entry");
    // The library's seek fails badly within an empty entry.
    if (into.empty()) return;
    // Seeks every time, so parts may be read in any order. A short read counts as a failure.
    if (zip_fseek(m_file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0 ||
        zip_fread(m_file.get(), into.data(), into.size()) != std::ssize(into)) {
        throw std::runtime_error(fmt::format("a part of an entry cannot be read: {}", zip_file_strerror(m_file.get())));
    }
}

}  // namespace tide
