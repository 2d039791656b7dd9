/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "platform/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tide {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tidemarket-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    m_path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace tide
