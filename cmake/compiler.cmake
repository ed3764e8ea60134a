if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ before 13 destroys temporaries inside co_await twice. Use clang-19 or a newer g++.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The rules count on 32-bit floats without fused multiply-add, and on integers that wrap.
add_compile_options(-ffp-contract=off -fwrapv)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# The stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)

# Tests play hours of the game, so the engine and the tools are optimised even where the game is not.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(VELMORA_ALWAYS_OPTIMISED -O1)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# A launch applies every relative relocation of the program before main: packed, the game's 70 thousand are read from
# 16 kB rather than 1.7 MB, and the system's linker puts the code before the read-only data, so the static constructors
# fault in fewer pages. mold here does not mark a packed program as needing a loader that reads them, which the loader
# then refuses, so the programs that are launched are linked by the system's linker where it packs them.
include(CheckLinkerFlag)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd)
check_linker_flag(CXX LINKER:-z,pack-relative-relocs VELMORA_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
function(link_for_launch target)
  if(VELMORA_PACKED_RELOCATIONS)
    target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
  endif()
endfunction()

# libstdc++ 12 trips this warning inside its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
