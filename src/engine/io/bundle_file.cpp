/*
 * Writes and reads a packed file: a header, an index of names and sizes, then the objects back to
 * back. Open and FromBytes differ in where ReadRange gets its bytes, a descriptor or memory_. Both
 * run ReadIndex once, and entries_ stays unchanged afterwards, which keeps the entry addresses
 * inside handles valid. Read compares an object with its checksum each time it is fetched.
 */
#include "engine/io/bundle_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/io/bytes.h"

namespace engine {
namespace {

constexpr std::uint32_t kMagic = 0x31424C56;  // "VLB1"

// Copied to and from the file as raw memory, so these three 32-bit fields, 12 bytes in all, are
// the layout.
struct Header {
    std::uint32_t magic;
    std::uint32_t indexSize;
    std::uint32_t indexChecksum;
};

std::uint32_t Checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

// Offsets are not stored: the objects must follow in the index's own order for ReadIndex to add
// them up.
std::string BundleFile::Write(const std::vector<Item>& items) {
    ByteWriter index;
    for (const Item& item : items) {
        index.Put(item.kind);
        index.PutText(item.name);
        index.PutCount(item.bytes.size());
        index.Put(Checksum(item.bytes));
    }
    ByteWriter file;
    file.Put(Header{kMagic, static_cast<std::uint32_t>(index.bytes.size()), Checksum(index.bytes)});
    file.bytes += index.bytes;
    for (const Item& item : items) file.bytes += item.bytes;
    return std::move(file.bytes);
}

std::shared_ptr<BundleFile> BundleFile::Open(const std::string& path) {
    auto file = std::make_shared<BundleFile>();
    file->path_ = path;
    file->descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    // Throwing here leaves the closing to the destructor, which skips a negative descriptor.
    if (file->descriptor_ < 0 || fstat(file->descriptor_, &status) != 0) throw AssetError(path + " cannot be opened");
    file->size_ = status.st_size;
    file->ReadIndex();
    return file;
}

std::shared_ptr<BundleFile> BundleFile::FromBytes(std::string bytes) {
    auto file = std::make_shared<BundleFile>();
    file->path_ = "a bundle in memory";
    file->size_ = bytes.size();
    file->memory_ = std::move(bytes);
    file->ReadIndex();
    return file;
}

BundleFile::~BundleFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

void BundleFile::ReadIndex() {
    const auto header = ByteReader(ReadRange(0, sizeof(Header))).Get<Header>();
    if (header.magic != kMagic) throw AssetError(path_ + " is not a bundle");
    const std::string index = ReadRange(sizeof header, header.indexSize);
    if (Checksum(index) != header.indexChecksum) throw AssetError(path_ + " has a damaged index");

    // With a 40-byte index the first object starts at 12 + 40 = 52, and a size of 100 puts the
    // next at 152.
    std::uint64_t offset = sizeof header + index.size();
    for (ByteReader reader(index); !reader.AtEnd();) {
        BundleEntry& entry = entries_.emplace_back();
        // A plain pointer, as an owning one would make the file keep itself alive for ever.
        entry.file = this;
        entry.kind = reader.Get<AssetKind>();
        entry.name = reader.GetText();
        entry.offset = offset;
        entry.size = reader.GetCount();
        entry.checksum = reader.Get<std::uint32_t>();
        offset += entry.size;
    }
    if (offset != size_) throw AssetError(path_ + " is not as long as its index says");
}

std::string BundleFile::ReadRange(std::uint64_t offset, std::uint64_t size) const {
    if (offset + size > size_) throw AssetError(path_ + " is cut short");
    if (descriptor_ < 0) return memory_.substr(offset, size);

    std::string bytes(size, '\0');
    for (std::uint64_t done = 0; done < size;) {
        // pread may return fewer bytes than asked, hence the loop. It leaves the shared file
        // position alone, so threads can read at once.
        const ssize_t count = pread(descriptor_, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
        if (count <= 0) throw AssetError(path_ + " cannot be read");
        done += count;
    }
    return bytes;
}

Asset BundleFile::Handle(const BundleEntry& entry) const {
    // Points at the entry but shares ownership of the whole file, so one held asset keeps the
    // descriptor and the index alive.
    return Asset(std::shared_ptr<const BundleEntry>(shared_from_this(), &entry));
}

Asset BundleFile::Find(AssetKind kind, std::string_view name) const {
    for (const BundleEntry& entry : entries_) {
        if (entry.kind == kind && entry.name == name) return Handle(entry);
    }
    return {};
}

std::string BundleFile::Read(const BundleEntry& entry) const {
    std::string bytes = ReadRange(entry.offset, entry.size);
    if (Checksum(bytes) != entry.checksum) throw AssetError(entry.name + " is damaged in " + path_);
    return bytes;
}

}  // namespace engine
