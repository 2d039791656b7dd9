/*
 * Hands the path and bytes straight to the platform's file layer.
 */
#include "framework/util/file_utility.h"

#include "platform/files.h"

namespace tide::FileUtility {

void CreateFile(const std::string& path, std::string_view bytes) {
    Files::Write(path, bytes);
}

}  // namespace tide::FileUtility
