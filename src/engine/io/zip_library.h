#pragma once

#include <zip.h>

namespace engine {

/// The functions of libzip that the game calls. It is loaded when an archive is first read or written: only a
/// download of content does that, and linking it cost the launch it and the libraries of its ciphers and formats.
struct ZipLibrary {
    decltype(&zip_source_buffer_create) source_buffer_create;
    decltype(&zip_source_buffer) source_buffer;
    decltype(&zip_source_keep) source_keep;
    decltype(&zip_source_free) source_free;
    decltype(&zip_source_open) source_open;
    decltype(&zip_source_read) source_read;
    decltype(&zip_source_close) source_close;
    decltype(&zip_open_from_source) open_from_source;
    decltype(&zip_close) close;
    decltype(&zip_discard) discard;
    decltype(&zip_get_num_entries) get_num_entries;
    decltype(&zip_get_name) get_name;
    decltype(&zip_fopen_index) fopen_index;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;
    decltype(&zip_file_add) file_add;
    decltype(&zip_file_set_mtime) file_set_mtime;
    decltype(&zip_strerror) strerror;
};

/// Loads the library the first time. Throws Error when it or one of its functions is missing.
const ZipLibrary& LibZip();

}  // namespace engine
