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

# libstdc++ 12 trips this warning inside its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
