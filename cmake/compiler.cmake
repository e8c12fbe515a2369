set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CORDON_HOT_CODE "" CACHE STRING "Further compiler options for the engine")

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness lets ccache work together with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=1 CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Segments placed as for 2 MB pages: where the kernel keeps the program's file in large pages it maps the code with
# them, and a frame after a sleep finds its functions' addresses in a few entries of the translation cache rather
# than one for every 4 KB. The file does not grow.
add_link_options(-Wl,-z,max-page-size=0x200000)

add_library(cordon_options INTERFACE)
target_compile_definitions(cordon_options INTERFACE GLM_FORCE_CTOR_INIT)
target_compile_options(cordon_options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    # GCC 12 raises these falsely inside the standard library once it optimises.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
    -Wno-stringop-overread -fpch-preprocess>)

set(CORDON_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numbers> <optional> <set> <span> <string> <string_view> <tuple> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Only the fuzz tests define the function that this has the code call, so nothing else links with it on.
option(CORDON_TRACE_COVERAGE "Report every basic block to the fuzzer" OFF)
if(CORDON_TRACE_COVERAGE)
    target_compile_options(cordon_options INTERFACE -fsanitize-coverage=trace-pc)
endif()
