/*
 * Packs and unpacks gzip data with zlib and zip archives with libzip, in memory; Extract alone
 * touches files. Both directions of gzip share the loop in Pump, while Zip::Read and Zip::Write
 * each open an archive on a memory source. Unpacked bytes pass through AppendWithin, which
 * enforces the limit. Check reports failures as IoError, and smart pointers release the open
 * handles when it throws.
 */
#include "engine/io/compression.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <memory>

#include "engine/io/files.h"
#include "engine/io/zip_library.h"

namespace engine {
namespace {

constexpr size_t kChunkSize = 1 << 16;
// Adding 16 to the window size asks zlib for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr zip_int64_t kMaxZipEntries = 65'535;
// A fixed modification time for each entry, as the clock's would make equal input give different
// bytes.
constexpr time_t kZipTimestamp = 946'728'000;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
struct ZipReleaser {
    // Discarding drops an archive without writing it; only the close in Write saves anything.
    void operator()(zip_t* archive) const { LibZip().discard(archive); }
    void operator()(zip_file_t* file) const { LibZip().fclose(file); }
    void operator()(zip_source_t* source) const { LibZip().source_free(source); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipReleaser>;
using ZipFile = std::unique_ptr<zip_file_t, ZipReleaser>;
using ZipSource = std::unique_ptr<zip_source_t, ZipReleaser>;

void Check(bool succeeded, const char* failure) {
    if (!succeeded) throw IoError(failure);
}

void AppendWithin(std::string& output, const char* bytes, size_t count, size_t limit) {
    // The subtraction cannot wrap, as the output never grows past the limit: with 90 of 100 bytes
    // used, 11 more fail against 10.
    Check(count <= limit - output.size(), "The compressed data unpacks to more than is allowed");
    output.append(bytes, count);
}

// Feeds the whole input through a zlib stream, calling `step` until it reports the end.
std::string Pump(z_stream& stream, std::string_view input, size_t limit, int (*step)(z_streamp, int), int flush) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    char chunk[kChunkSize];
    // Only the stream's own end mark stops the loop. Input that is cut short leaves zlib unable to
    // go on, and its Z_BUF_ERROR fails the Check.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        Check(status == Z_OK || status == Z_STREAM_END, "The gzip data is damaged");
        AppendWithin(output, chunk, sizeof chunk - stream.avail_out, limit);
    }
    return output;
}

ZipArchive OpenArchive(const ZipSource& source, int flags) {
    ZipArchive archive(source ? LibZip().open_from_source(source.get(), flags, nullptr) : nullptr);
    Check(archive != nullptr, "The zip archive is damaged");
    // The archive took over the caller's reference.
    LibZip().source_keep(source.get());
    return archive;
}

// The sizes that an archive declares are not trusted; only what comes out counts.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, size_t limit) {
    const ZipFile file(LibZip().fopen_index(archive, index, 0));
    Check(file != nullptr, "The zip archive is damaged");
    std::string bytes;
    char chunk[kChunkSize];
    // Zero is the end of the entry and stops the loop; an error is negative and reaches the Check.
    while (const zip_int64_t count = LibZip().fread(file.get(), chunk, sizeof chunk)) {
        Check(count > 0, "The zip archive is damaged");
        AppendWithin(bytes, chunk, static_cast<size_t>(count), limit);
    }
    return bytes;
}

void AddEntry(zip_t* archive, const ZipEntry& entry) {
    const ZipLibrary& zip = LibZip();
    // The bytes are not copied, so the entry must live until the archive is closed.
    zip_source_t* data = zip.source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip.file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the data only once it was added, so a refusal leaves it to be freed
        // here.
        zip.source_free(data);
        throw IoError(fmt::format("Cannot add {} to the zip archive: {}", entry.name, zip.strerror(archive)));
    }
    zip.file_set_mtime(archive, static_cast<zip_uint64_t>(index), kZipTimestamp, 0);
}

// Comes after the close that writes the archive into the source, which the caller's own reference
// keeps alive.
std::string ReadSource(const ZipSource& source) {
    const ZipLibrary& zip = LibZip();
    Check(zip.source_open(source.get()) == 0, "Cannot write the zip archive");
    std::string bytes;
    char chunk[kChunkSize];
    for (zip_int64_t count = 0; (count = zip.source_read(source.get(), chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, static_cast<size_t>(count));
    }
    zip.source_close(source.get());
    return bytes;
}

}  // namespace

namespace Gzip {

bool HasMagic(std::string_view bytes) {
    return bytes.starts_with("\x1F\x8B");
}

std::string Compress(std::string_view bytes) {
    z_stream stream{};
    Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) == Z_OK,
          "Cannot start compressing");
    // Made only after a successful init, so that the stream is ended on a return and on a throw
    // alike.
    const std::unique_ptr<z_stream, Releaser<deflateEnd>> guard(&stream);
    // The input is complete from the start, hence Z_FINISH on each call; deflate answers Z_OK
    // while it needs more room.
    return Pump(stream, bytes, SIZE_MAX, deflate, Z_FINISH);
}

// The limit is tested after each chunk, so at most 64 KiB too much is unpacked before the throw.
std::string Decompress(std::string_view bytes, size_t limit) {
    z_stream stream{};
    Check(inflateInit2(&stream, kGzipWindowBits) == Z_OK, "Cannot start decompressing");
    const std::unique_ptr<z_stream, Releaser<inflateEnd>> guard(&stream);
    return Pump(stream, bytes, limit, inflate, Z_NO_FLUSH);
}

}  // namespace Gzip

namespace Zip {

std::vector<ZipEntry> Read(std::string_view bytes, size_t limit) {
    Check(!bytes.empty(), "The zip archive is empty");
    const ZipSource source(LibZip().source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    const ZipArchive archive = OpenArchive(source, ZIP_RDONLY);
    const zip_int64_t count = LibZip().get_num_entries(archive.get(), 0);
    Check(count <= kMaxZipEntries, "The zip archive has too many entries");

    std::vector<ZipEntry> entries;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const char* name = LibZip().get_name(archive.get(), index, 0);
        Check(name != nullptr, "The zip archive is damaged");
        if (std::string_view(name).ends_with('/')) continue;
        Check(Files::IsSafeRelativePath(name), "A zip entry leads out of its folder");
        entries.push_back({name, ReadEntry(archive.get(), index, limit)});
        // All entries share one limit: of 100 bytes, a first entry of 60 leaves 40 for the rest.
        // It cannot wrap, as ReadEntry returned no more than was left.
        limit -= entries.back().bytes.size();
    }
    return entries;
}

std::string Write(const std::vector<ZipEntry>& entries) {
    // The library writes nothing for an archive without entries, which is just an end record.
    if (entries.empty()) return "PK\x05\x06" + std::string(18, '\0');
    const ZipSource source(LibZip().source_buffer_create(nullptr, 0, 0, nullptr));
    ZipArchive archive = OpenArchive(source, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) AddEntry(archive.get(), entry);
    // A failed close leaves the archive open and owned, to be discarded. A successful one frees
    // it, so the pointer must then be let go without a second release.
    Check(LibZip().close(archive.get()) == 0, "Cannot write the zip archive");
    static_cast<void>(archive.release());
    return ReadSource(source);
}

std::vector<std::string> Extract(std::string_view archiveFile, std::string_view folder, size_t limit) {
    std::vector<std::string> paths;
    // Read returns only after each file has been unpacked into memory, which puts the archive's
    // errors before the first write.
    for (const ZipEntry& entry : Read(Files::Read(archiveFile), limit)) {
        paths.push_back(Files::JoinSafely(folder, entry.name));
        Files::Write(paths.back(), entry.bytes);
    }
    return paths;
}

}  // namespace Zip
}  // namespace engine
