#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace tide {

/// The grass of one scene: plant i is the template `m_objectNameList[i]` at the world position, world rotation and
/// local scale of index i. The four lists always have one length.
struct PaintData {
    std::vector<std::string> m_objectNameList;
    std::vector<Vec3> m_positionList;
    std::vector<Quat> m_rotationList;
    std::vector<Vec3> m_localScaleList;

    int Count() const { return static_cast<int>(m_objectNameList.size()); }
    void Add(std::string name, Vec3 position, Quat rotation, Vec3 scale);
};

/// A grass layout file, "GrassProgram/<name>.bytes": a little save file of records under text keys, of which the
/// layout is the one under "PaintData". Little-endian throughout; texts are written as `ByteBuffer::WriteUTF` does.
///
///     "TGSV"  int version (1)  int records
///     each record: text key, int length, that many bytes
///     "PaintData": int n, then n texts (template names), n x 3 floats (positions), n x 4 floats (rotations x y z w),
///                  n x 3 floats (scales)
namespace GrassSave {

inline constexpr std::string_view kPaintDataKey = "PaintData";

/// A file with the layout as its one record.
std::string Write(const PaintData& data);
/// The layout of a file. None when the file lacks the key; throws `std::runtime_error` when the bytes are damaged.
std::optional<PaintData> Read(std::string_view bytes);

}  // namespace GrassSave
}  // namespace tide
