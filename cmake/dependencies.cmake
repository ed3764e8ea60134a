find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)

pkg_check_modules(system REQUIRED IMPORTED_TARGET
  sdl2 vorbisfile vorbisenc vorbis ogg glesv2 freetype2 harfbuzz icu-uc pugixml sqlite3 openssl zlib libzstd libzip)
# Loaded when the game first sends something, plays a sound or decodes a picture (engine/net/curl_library.h,
# engine/audio/mixer_library.h, engine/render/image_library.h), so only their headers are taken here.
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(sdl_extras REQUIRED IMPORTED_TARGET SDL2_mixer SDL2_image)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)

add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE PkgConfig::system Boost::json Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(engine_dependencies INTERFACE ${curl_INCLUDE_DIRS} ${sdl_extras_INCLUDE_DIRS})
