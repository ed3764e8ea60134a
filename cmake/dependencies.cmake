find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
# Static, as are the libraries below.
set(Boost_USE_STATIC_LIBS ON)
find_package(Boost 1.81 REQUIRED COMPONENTS json)

# Every shared library that a program links is mapped and bound before main, and the GL driver, which the window's
# context loads, looks each of its own symbols up through all of them. So what has an archive is linked from it: these
# are the archives, each before those that it needs, and then what they need of the system.
set(archived_libraries sqlite3 ssl crypto icuuc icudata pugixml vorbisfile vorbisenc vorbis ogg zstd z)
pkg_check_modules(archived REQUIRED sqlite3 openssl icu-uc pugixml vorbisfile vorbisenc libzstd zlib)
set(archives)
foreach(name IN LISTS archived_libraries)
  find_library(archive_${name} NAMES lib${name}.a REQUIRED)
  list(APPEND archives ${archive_${name}})
endforeach()
# One option for each: the linker takes no list of them.
list(TRANSFORM archived_libraries REPLACE "(.+)" "LINKER:--exclude-libs=lib\\1.a" OUTPUT_VARIABLE excluded)
list(APPEND excluded LINKER:--exclude-libs=libboost_json.a LINKER:--exclude-libs=libboost_container.a)

pkg_check_modules(system REQUIRED IMPORTED_TARGET sdl2 glesv2)
# Loaded when the game first sends something, plays a sound, decodes a picture, shapes text or reads a zip archive
# (engine/net/curl_library.h, engine/audio/mixer_library.h, engine/render/image_library.h,
# engine/render/text/font_library.h, engine/io/zip_library.h), so only their headers are taken here.
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(sdl_extras REQUIRED IMPORTED_TARGET SDL2_mixer SDL2_image)
pkg_check_modules(text REQUIRED freetype2 harfbuzz)
pkg_check_modules(zip REQUIRED libzip)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)

# There is no archive of fmt, and its shared object would be bound before main, so its compiled part is built in the
# engine (engine/core/format_definitions.cpp). Its headers alone would compile that part into every file, at twice a
# file's time.
add_library(fmt_headers INTERFACE)
target_include_directories(fmt_headers INTERFACE $<TARGET_PROPERTY:fmt::fmt,INTERFACE_INCLUDE_DIRECTORIES>)

add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE PkgConfig::system Boost::json ${archives} Threads::Threads m
                                                    ${CMAKE_DL_LIBS})
target_include_directories(engine_dependencies INTERFACE ${archived_INCLUDE_DIRS} ${curl_INCLUDE_DIRS}
                                                         ${sdl_extras_INCLUDE_DIRS} ${text_INCLUDE_DIRS} ${zip_INCLUDE_DIRS})
# A program that links a shared library needing one of these (the tests link the network library) would otherwise
# export our copy to it and to what it loads, which bring their own.
target_link_options(engine_dependencies INTERFACE ${excluded})
