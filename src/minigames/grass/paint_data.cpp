/*
 * Converts grass layouts to and from the bytes of a small keyed file. `Write` builds the layout
 * record first, because its length has to stand before it, and then wraps it in the file header.
 * `Read` checks the header, steps over records with other keys and decodes the first layout it
 * meets. `WriteRecord` and `ReadRecord` must keep the same field order, as nothing in the bytes
 * marks the fields.
 */
#include "minigames/grass/paint_data.h"

#include <stdexcept>

#include "framework/config/byte_buffer.h"

namespace tide {
namespace {

constexpr std::string_view kMagic = "TGSV";
constexpr int kVersion = 1;
/// More than any layout needs; a count beyond it means the bytes are damaged.
constexpr int kMostPlants = 100000;

int Size(std::string_view text) {
    return static_cast<int>(text.size()) + 8;
}

std::string WriteRecord(const PaintData& data) {
    // 4 bytes for the count, then 40 a plant: 3 + 4 + 3 floats of 4 bytes each. Names are added
    // below.
    int size = 4 + data.Count() * 40;
    for (const std::string& name : data.m_objectNameList) size += Size(name);
    ByteBuffer buffer(size);
    buffer.WriteInt(data.Count());
    for (const std::string& name : data.m_objectNameList) buffer.WriteUTF(name);
    for (const Vec3& position : data.m_positionList) {
        for (int axis = 0; axis < 3; ++axis) buffer.WriteFloat(position[axis]);
    }
    for (const Quat& rotation : data.m_rotationList) {
        buffer.WriteFloat(rotation.x);
        buffer.WriteFloat(rotation.y);
        buffer.WriteFloat(rotation.z);
        buffer.WriteFloat(rotation.w);
    }
    for (const Vec3& scale : data.m_localScaleList) {
        for (int axis = 0; axis < 3; ++axis) buffer.WriteFloat(scale[axis]);
    }
    return std::string(buffer.Written());
}

PaintData ReadRecord(ByteBuffer& buffer) {
    const int count = buffer.ReadInt();
    // Checked before the loops, so that a damaged count cannot drive them.
    if (count < 0 || count > kMostPlants) throw std::runtime_error("the layout's plant count is damaged");
    PaintData data;
    for (int i = 0; i < count; ++i) data.m_objectNameList.push_back(buffer.ReadUTF());
    for (int i = 0; i < count; ++i) data.m_positionList.push_back(buffer.ReadVector3());
    for (int i = 0; i < count; ++i) {
        const Vec4 xyzw = buffer.ReadVector4();
        // The file keeps w last while the constructor takes it first. Normalizing brings the
        // stored values back to unit length.
        data.m_rotationList.push_back(glm::normalize(Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z)));
    }
    for (int i = 0; i < count; ++i) data.m_localScaleList.push_back(buffer.ReadVector3());
    return data;
}

}  // namespace

// Appends to all four lists together, which keeps index i the same plant in each.
void PaintData::Add(std::string name, Vec3 position, Quat rotation, Vec3 scale) {
    m_objectNameList.push_back(std::move(name));
    m_positionList.push_back(position);
    m_rotationList.push_back(rotation);
    m_localScaleList.push_back(scale);
}

namespace GrassSave {

std::string Write(const PaintData& data) {
    const std::string record = WriteRecord(data);
    // The 64 covers what surrounds the record: 4 for the magic, 8 for version and record count, 4
    // for the length, and 17 for the key by the reckoning of `Size`, 33 in all.
    ByteBuffer buffer(static_cast<int>(record.size()) + 64);
    for (const char letter : kMagic) buffer.WriteByte(static_cast<std::uint8_t>(letter));
    buffer.WriteInt(kVersion);
    buffer.WriteInt(1);
    buffer.WriteUTF(kPaintDataKey);
    buffer.WriteInt(static_cast<int>(record.size()));
    buffer.WriteBytes({reinterpret_cast<const std::uint8_t*>(record.data()), record.size()});
    return std::string(buffer.Written());
}

std::optional<PaintData> Read(std::string_view bytes) {
    try {
        ByteBuffer buffer(bytes);
        for (const char letter : kMagic) {
            if (buffer.ReadByte() != static_cast<std::uint8_t>(letter)) {
                throw std::runtime_error("this is not a grass layout");
            }
        }
        if (buffer.ReadInt() != kVersion) throw std::runtime_error("the grass layout has an unknown version");
        const int records = buffer.ReadInt();
        for (int i = 0; i < records; ++i) {
            const std::string key = buffer.ReadUTF();
            const int length = buffer.ReadInt();
            // Tested before the length is used to skip or to work out `end`, so neither goes past
            // the buffer.
            if (length < 0 || !buffer.IsReadable(length)) throw std::runtime_error("a record runs past the end");
            if (key != kPaintDataKey) {
                // Stepping over the bytes of an unknown key puts the reader at the next record.
                buffer.ReadBytes(length);
                continue;
            }
            const int end = buffer.ReaderIndex() + length;
            PaintData data = ReadRecord(buffer);
            // The record must be used up exactly; a mismatch means its length and its contents
            // disagree, even if every field could be read.
            if (buffer.ReaderIndex() != end) throw std::runtime_error("the layout record has a wrong length");
            return data;
        }
        // Reached when no record has the key, which includes a record count of zero or less.
        return std::nullopt;
    } catch (const std::out_of_range&) {
        // Callers then have a single exception type to catch for damaged bytes.
        throw std::runtime_error("the grass layout ends too soon");
    }
}

}  // namespace GrassSave
}  // namespace tide
