/*
 * Fills a table of function pointers from libzip, pairing each exported name with the member that
 * receives it. LibZip keeps the table in a function-local static, so the first call loads the
 * library and later calls return the same table.
 */
#include "engine/io/zip_library.h"

#include "engine/core/shared_library.h"

namespace engine {
namespace {

ZipLibrary Load() {
    using L = ZipLibrary;
    // The version that the headers describe.
    return SharedLibrary::Bind<L>(
        "libzip.so.4", Symbol{"zip_source_buffer_create", &L::source_buffer_create},
        Symbol{"zip_source_buffer", &L::source_buffer}, Symbol{"zip_source_keep", &L::source_keep},
        Symbol{"zip_source_free", &L::source_free}, Symbol{"zip_source_open", &L::source_open},
        Symbol{"zip_source_read", &L::source_read}, Symbol{"zip_source_close", &L::source_close},
        Symbol{"zip_open_from_source", &L::open_from_source}, Symbol{"zip_close", &L::close},
        Symbol{"zip_discard", &L::discard}, Symbol{"zip_get_num_entries", &L::get_num_entries},
        Symbol{"zip_get_name", &L::get_name}, Symbol{"zip_fopen_index", &L::fopen_index},
        Symbol{"zip_fread", &L::fread}, Symbol{"zip_fclose", &L::fclose}, Symbol{"zip_file_add", &L::file_add},
        Symbol{"zip_file_set_mtime", &L::file_set_mtime}, Symbol{"zip_strerror", &L::strerror});
}

}  // namespace

const ZipLibrary& LibZip() {
    // If Load throws, the static stays uninitialised and the next call tries again.
    static const ZipLibrary library = Load();
    return library;
}

}  // namespace engine
