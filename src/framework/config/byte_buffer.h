#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace tide {

/// A byte array of fixed size with a reader index, a writer index, and typed little-endian reads and writes.
/// Running past the end of the array throws `std::out_of_range`.
class ByteBuffer {
public:
    /// A zero-filled array of its own, with nothing to read yet.
    explicit ByteBuffer(int capacity);
    /// Wraps the caller's array without copying it; all of it is readable.
    explicit ByteBuffer(std::span<std::uint8_t> bytes);
    /// The same for an array that must not change: writing to it throws.
    explicit ByteBuffer(std::string_view bytes);
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    int ReaderIndex() const { return m_reader; }
    int WriterIndex() const { return m_writer; }
    int Capacity() const { return static_cast<int>(m_bytes.size()); }
    int ReadableBytes() const { return m_writer - m_reader; }
    int WriteableBytes() const { return Capacity() - m_writer; }
    bool IsReadable(int size) const { return ReadableBytes() >= size; }
    bool IsWriteable(int size) const { return WriteableBytes() >= size; }
    std::span<const std::uint8_t> GetBuffer() const { return m_bytes; }
    /// Everything before the writer index.
    std::string_view Written() const;

    void MarkReaderIndex() { m_markedReader = m_reader; }
    void ResetReaderIndex() { m_reader = m_markedReader; }
    void MarkWriterIndex() { m_markedWriter = m_writer; }
    void ResetWriterIndex() { m_writer = m_markedWriter; }
    void Clear() { m_reader = m_writer = m_markedReader = m_markedWriter = 0; }
    /// Moves the unread bytes to the front. The marks stay where they are.
    void DiscardReadBytes();
    void CheckReaderIndex(int length) const;
    void CheckWriterIndex(int length) const;

    bool ReadBool() { return ReadByte() == 1; }
    std::uint8_t ReadByte();
    std::int8_t ReadSbyte();
    std::int16_t ReadShort();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::int64_t ReadLong();
    std::uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    std::vector<std::uint8_t> ReadBytes(int count);
    /// A length word that counts the terminator, the UTF-8 bytes, and the terminator.
    std::string ReadUTF();
    std::vector<int> ReadListInt();
    std::vector<std::int64_t> ReadListLong();
    std::vector<float> ReadListFloat();
    std::vector<double> ReadListDouble();
    std::vector<std::string> ReadListUTF();
    Vec2 ReadVector2() { return {ReadFloat(), ReadFloat()}; }
    Vec3 ReadVector3() { return {ReadFloat(), ReadFloat(), ReadFloat()}; }
    Vec4 ReadVector4() { return {ReadFloat(), ReadFloat(), ReadFloat(), ReadFloat()}; }

    void WriteBytes(std::span<const std::uint8_t> data);
    void WriteBytes(std::span<const std::uint8_t> data, int offset, int count);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(std::uint8_t value);
    void WriteSbyte(std::int8_t value);
    void WriteShort(std::int16_t value);
    void WriteUShort(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteUInt(std::uint32_t value);
    void WriteLong(std::int64_t value);
    void WriteULong(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    /// Throws `std::length_error`, with nothing written, when the length word cannot hold the text.
    void WriteUTF(std::string_view text);
    void WriteListInt(std::span<const int> values);
    void WriteListLong(std::span<const std::int64_t> values);
    void WriteListFloat(std::span<const float> values);
    void WriteListDouble(std::span<const double> values);
    void WriteListUTF(std::span<const std::string> values);
    void WriteVector2(Vec2 value);
    void WriteVector3(Vec3 value);
    void WriteVector4(Vec4 value);

    static void ReverseOrder(std::span<std::uint8_t> data);
    static void ReverseOrder(std::span<std::uint8_t> data, int offset, int length);

private:
    std::span<const std::uint8_t> Take(int count);
    std::span<std::uint8_t> Writable();

    std::vector<std::uint8_t> m_own;
    std::span<std::uint8_t> m_writable;
    std::span<const std::uint8_t> m_bytes;
    int m_reader = 0;
    int m_writer = 0;
    int m_markedReader = 0;
    int m_markedWriter = 0;
};

}  // namespace tide
