/*
 * Turns numbers, texts, lists and vectors into bytes of a fixed array and back. Typed reads get
 * their bytes from Take, which moves the reader index; typed writes end in WriteBytes, which moves
 * the writer index. Both check the range before they move, so a refused step leaves its index in
 * place. The array is the buffer's own or the caller's, which must then outlive the buffer. Values
 * must be read in the order and with the types in which they were written.
 */
#include "framework/config/byte_buffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace tide {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

constexpr std::size_t kLongestLengthWord = std::numeric_limits<std::uint16_t>::max();

template <class T>
T Decode(std::span<const std::uint8_t> bytes) {
    T value;
    // A value may start at any offset, where reading through a cast pointer could be misaligned;
    // memcpy works at any address.
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

template <class T>
auto Encode(T value) {
    // As a 16-bit value, 513 becomes the bytes 01 02.
    return std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void CheckRange(int offset, int length, std::size_t size) {
    // Both are widened before the addition because the sum of two ints can overflow, as with
    // 2,000,000,000 twice. A range that ends exactly at the size passes: index 6 and length 2 in 8
    // bytes.
    if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > size) {
        throw std::out_of_range(fmt::format("{} bytes at index {} are out of the range of {}", length, offset, size));
    }
}

// The list grows item by item, so that a damaged count runs into the end of the data instead of reserving gigabytes.
template <class T>
std::vector<T> ReadList(ByteBuffer& buffer, T (ByteBuffer::*read)()) {
    std::vector<T> items;
    // A count of zero or below gives an empty list.
    for (int left = buffer.ReadInt(); left > 0; --left) items.push_back((buffer.*read)());
    return items;
}

template <class T, class Write>
void WriteList(ByteBuffer& buffer, std::span<const T> items, Write write) {
    // If the array fills up midway, the count and the items before that point stay written.
    buffer.WriteInt(static_cast<int>(items.size()));
    for (const T& item : items) (buffer.*write)(item);
}

}  // namespace

// Both spans point into m_own, so it must stay declared before them; members are initialised in
// that order.
ByteBuffer::ByteBuffer(int capacity) : m_own(capacity), m_writable(m_own), m_bytes(m_own) {}

// The writer index starts at the end: 16 bytes give 16 to read and no room to write until the
// index is moved back.
ByteBuffer::ByteBuffer(std::span<std::uint8_t> bytes) : m_writable(bytes), m_bytes(bytes), m_writer(Capacity()) {}

// m_writable stays empty, which is how Writable recognises a read-only buffer.
ByteBuffer::ByteBuffer(std::string_view bytes) : m_bytes(AsBytes(bytes)), m_writer(Capacity()) {}

std::string_view ByteBuffer::Written() const {
    return {reinterpret_cast<const char*>(m_bytes.data()), static_cast<std::size_t>(m_writer)};
}

void ByteBuffer::DiscardReadBytes() {
    if (m_reader == 0) return;
    // Take can move the reader past the writer, which makes ReadableBytes negative.
    const int unread = std::max(ReadableBytes(), 0);
    // With reader 3 and writer 8, five bytes move to the front and the writer becomes 5. The two
    // ranges may overlap, hence memmove.
    if (unread > 0) std::memmove(Writable().data(), m_bytes.data() + m_reader, unread);
    m_writer = unread;
    m_reader = 0;
}

void ByteBuffer::CheckReaderIndex(int length) const {
    // Limited by the writer index, while Take itself allows reading up to the end of the array.
    CheckRange(m_reader, length, m_writer);
}

void ByteBuffer::CheckWriterIndex(int length) const {
    CheckRange(m_writer, length, m_bytes.size());
}

std::uint8_t ByteBuffer::ReadByte() {
    return Decode<std::uint8_t>(Take(sizeof(std::uint8_t)));
}

std::int8_t ByteBuffer::ReadSbyte() {
    return Decode<std::int8_t>(Take(sizeof(std::int8_t)));
}

std::int16_t ByteBuffer::ReadShort() {
    return Decode<std::int16_t>(Take(sizeof(std::int16_t)));
}

std::uint16_t ByteBuffer::ReadUShort() {
    return Decode<std::uint16_t>(Take(sizeof(std::uint16_t)));
}

std::int32_t ByteBuffer::ReadInt() {
    return Decode<std::int32_t>(Take(sizeof(std::int32_t)));
}

std::uint32_t ByteBuffer::ReadUInt() {
    return Decode<std::uint32_t>(Take(sizeof(std::uint32_t)));
}

std::int64_t ByteBuffer::ReadLong() {
    return Decode<std::int64_t>(Take(sizeof(std::int64_t)));
}

std::uint64_t ByteBuffer::ReadULong() {
    return Decode<std::uint64_t>(Take(sizeof(std::uint64_t)));
}

float ByteBuffer::ReadFloat() {
    return Decode<float>(Take(sizeof(float)));
}

double ByteBuffer::ReadDouble() {
    return Decode<double>(Take(sizeof(double)));
}

std::vector<std::uint8_t> ByteBuffer::ReadBytes(int count) {
    const auto bytes = Take(count);
    return {bytes.begin(), bytes.end()};
}

std::string ByteBuffer::ReadUTF() {
    const int length = ReadUShort();
    // Even an empty text has length 1 for its terminator; with 0, the end() - 1 below would lie
    // before the first byte.
    if (length == 0) throw std::out_of_range("The length word of a text is 0");
    const auto bytes = Take(length);
    return {bytes.begin(), bytes.end() - 1};
}

std::vector<int> ByteBuffer::ReadListInt() {
    return ReadList(*this, &ByteBuffer::ReadInt);
}

std::vector<std::int64_t> ByteBuffer::ReadListLong() {
    return ReadList(*this, &ByteBuffer::ReadLong);
}

std::vector<float> ByteBuffer::ReadListFloat() {
    return ReadList(*this, &ByteBuffer::ReadFloat);
}

std::vector<double> ByteBuffer::ReadListDouble() {
    return ReadList(*this, &ByteBuffer::ReadDouble);
}

std::vector<std::string> ByteBuffer::ReadListUTF() {
    return ReadList(*this, &ByteBuffer::ReadUTF);
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> data) {
    const int count = static_cast<int>(data.size());
    CheckWriterIndex(count);
    std::ranges::copy(data, Writable().begin() + m_writer);
    m_writer += count;
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> data, int offset, int count) {
    CheckRange(offset, count, data.size());
    WriteBytes(data.subspan(offset, count));
}

void ByteBuffer::WriteByte(std::uint8_t value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteSbyte(std::int8_t value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteShort(std::int16_t value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteUShort(std::uint16_t value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteInt(std::int32_t value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteUInt(std::uint32_t value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteLong(std::int64_t value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteULong(std::uint64_t value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteFloat(float value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteDouble(double value) {
    WriteBytes(Encode(value));
}

void ByteBuffer::WriteUTF(std::string_view text) {
    // Leaves 65534 bytes for the text, as the terminator is counted too.
    if (text.size() + 1 > kLongestLengthWord) {
        throw std::length_error(fmt::format("String length cannot be greater than {0} !", kLongestLengthWord));
    }
    // "Hi" is stored as the length word 3, two letters and a zero, five bytes altogether.
    WriteUShort(static_cast<std::uint16_t>(text.size() + 1));
    WriteBytes(AsBytes(text));
    WriteByte(0);
}

void ByteBuffer::WriteListInt(std::span<const int> values) {
    WriteList(*this, values, &ByteBuffer::WriteInt);
}

void ByteBuffer::WriteListLong(std::span<const std::int64_t> values) {
    WriteList(*this, values, &ByteBuffer::WriteLong);
}

void ByteBuffer::WriteListFloat(std::span<const float> values) {
    WriteList(*this, values, &ByteBuffer::WriteFloat);
}

void ByteBuffer::WriteListDouble(std::span<const double> values) {
    WriteList(*this, values, &ByteBuffer::WriteDouble);
}

void ByteBuffer::WriteListUTF(std::span<const std::string> values) {
    WriteList(*this, values, &ByteBuffer::WriteUTF);
}

void ByteBuffer::WriteVector2(Vec2 value) {
    // The first component goes first, matching ReadVector2, whose braced list is evaluated from
    // left to right.
    for (int axis = 0; axis < value.length(); ++axis) WriteFloat(value[axis]);
}

void ByteBuffer::WriteVector3(Vec3 value) {
    for (int axis = 0; axis < value.length(); ++axis) WriteFloat(value[axis]);
}

void ByteBuffer::WriteVector4(Vec4 value) {
    for (int axis = 0; axis < value.length(); ++axis) WriteFloat(value[axis]);
}

void ByteBuffer::ReverseOrder(std::span<std::uint8_t> data) {
    std::ranges::reverse(data);
}

void ByteBuffer::ReverseOrder(std::span<std::uint8_t> data, int offset, int length) {
    // Returns before the range check, so a bad offset with such a length does not throw.
    if (length < 2) return;
    CheckRange(offset, length, data.size());
    ReverseOrder(data.subspan(offset, length));
}

std::span<const std::uint8_t> ByteBuffer::Take(int count) {
    CheckRange(m_reader, count, m_bytes.size());
    // This is a view into the array, so callers that keep the data, such as ReadBytes and ReadUTF,
    // copy it.
    const auto bytes = m_bytes.subspan(m_reader, count);
    m_reader += count;
    return bytes;
}

std::span<std::uint8_t> ByteBuffer::Writable() {
    if (m_writable.size() != m_bytes.size()) throw std::logic_error("This byte buffer is read-only");
    return m_writable;
}

}  // namespace tide
