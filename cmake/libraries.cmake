# The system libraries, grouped by the only layer that may include them. packages.txt names their Debian packages.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(MACHINE REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 sqlite3 libcurl libcrypto stb)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET glesv2 freetype2 libunibreak bullet pugixml libzip imgui stb)
pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 cairo glib-2.0 harfbuzz freetype2 pugixml libzip stb)

# The feature macros that these packages ask for are the compiler's defaults, and would void the precompiled header.
set_target_properties(PkgConfig::MACHINE PkgConfig::ENGINE PkgConfig::BAKER PROPERTIES INTERFACE_COMPILE_OPTIONS "")

set(TIDE_PLATFORM_LIBRARIES PkgConfig::MACHINE)
set(TIDE_ENGINE_LIBRARIES PkgConfig::ENGINE)
set(TIDE_BAKE_LIBRARIES PkgConfig::BAKER)

add_library(tide_common INTERFACE)
target_include_directories(tide_common INTERFACE src tests tools)
target_compile_definitions(tide_common INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_link_libraries(tide_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

set(TIDE_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector> <any>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)
add_library(tide_pch OBJECT cmake/empty.cpp)
target_link_libraries(tide_pch PRIVATE tide_common)
target_precompile_headers(tide_pch PRIVATE ${TIDE_PRECOMPILED_HEADERS})
