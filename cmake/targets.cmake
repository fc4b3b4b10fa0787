set(KIVO_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(KIVO_GENERATED_ASSETS ${PROJECT_BINARY_DIR}/assets)

# The headers that nearly every file needs, compiled once per target.
set(KIVO_COMMON_HEADERS
  <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
  <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp>
  <glm/vec2.hpp> <glm/vec3.hpp>)

# Adds every source file below the current folder to a target.
function(kivo_add_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# A static library of the current folder's sources; the remaining arguments are what it links.
function(kivo_library name)
  add_library(${name} STATIC)
  kivo_add_sources(${name})
  target_precompile_headers(${name} PRIVATE ${KIVO_COMMON_HEADERS})
  target_link_libraries(${name} ${ARGN})
endfunction()
