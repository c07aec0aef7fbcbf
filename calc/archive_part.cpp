#include "calc/archive_part.h"

#include <libdeflate.h>
#include <sys/mman.h>

#include <memory>

#include "application/workbook_refusals.h"

namespace calc {
namespace {

struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

struct DecompressorFreer {
  void operator()(libdeflate_decompressor* decompressor) const {
    libdeflate_free_decompressor(decompressor);
  }
};

ArchivePart Damaged(std::string_view name, std::string_view reason) {
  return {.text = {},
          .problem = DamagedArchiveText(std::string(name) + ": " + std::string(reason))};
}

// The entry's bytes as the archive stores them (compressed when `flags` say so): exactly
// `size` of them, or false.
bool ReadEntry(zip_t* archive, zip_uint64_t index, zip_flags_t flags, PartBytes& into,
               zip_uint64_t size) {
  const Entry entry(zip_fopen_index(archive, index, flags));
  if (!entry || !into.Make(size)) return false;
  const zip_int64_t read = zip_fread(entry.get(), into.data.get(), size);
  if (read < 0 || static_cast<zip_uint64_t>(read) != size) return false;
  // Nothing may follow the declared size.
  char more = 0;
  return zip_fread(entry.get(), &more, 1) == 0;
}

// Huge pages on x86-64 and aarch64 Linux; a buffer smaller than one gets ordinary ones.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

bool PartBytes::Make(std::size_t count) {
  size = count;
  if (count < kHugePage) {
    data.reset(static_cast<char*>(std::malloc(count == 0 ? 1 : count)));
    return data != nullptr;
  }
  const std::size_t whole_pages = (count + kHugePage - 1) / kHugePage * kHugePage;
  data.reset(static_cast<char*>(std::aligned_alloc(kHugePage, whole_pages)));
  if (!data) return false;
  // Only advice: without huge pages the buffer works the same.
  madvise(data.get(), whole_pages, MADV_HUGEPAGE);
  return true;
}

std::string DamageText(zip_error_t* error) {
  switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOZIP:
      return DamagedArchiveText(ArchiveDamage::kNotAnArchive);
    case ZIP_ER_INCONS:
      return DamagedArchiveText(ArchiveDamage::kInconsistent);
    case ZIP_ER_COMPNOTSUPP:
      return DamagedArchiveText(ArchiveDamage::kUnknownCompression);
    case ZIP_ER_COMPRESSED_DATA:
      return DamagedArchiveText(ArchiveDamage::kCompressedDataInvalid);
    default:
      return DamagedArchiveText(zip_error_strerror(error));
  }
}

Archive OpenArchive(std::string_view bytes, std::string& problem) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    problem = "the workbook's archive cannot be opened: " + std::string(zip_error_strerror(&error));
    zip_error_fini(&error);
    return nullptr;
  }
  Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    zip_source_free(source);
    problem = DamageText(&error);
  }
  zip_error_fini(&error);
  return archive;
}

std::size_t DeclaredSize(zip_t* archive, std::string_view name) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  const std::string path(name);
  if (zip_stat(archive, path.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
    return 0;
  }
  return stat.size;
}

void MakeReadyBehind(char* bytes, std::size_t size) {
  const std::size_t half = size / 2 / kHugePage * kHugePage;
  if (bytes == nullptr || half == 0) return;
  // Only advice: where the system cannot, the expansion faults the memory in itself.
  madvise(bytes + half, size - half, MADV_POPULATE_WRITE);
}

ArchivePart ReadArchivePart(zip_t* archive, std::string_view name, bool& found, PartBytes* room) {
  found = false;
  const std::string path(name);
  const zip_int64_t located = zip_name_locate(archive, path.c_str(), 0);
  if (located < 0) return {};
  found = true;
  const auto index = static_cast<zip_uint64_t>(located);
  zip_stat_t stat;
  zip_stat_init(&stat);
  constexpr zip_uint64_t kNeeded =
      ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
  if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & kNeeded) != kNeeded) {
    return Damaged(name, "its size is not recorded");
  }
  ArchivePart part;
  if (stat.comp_method != ZIP_CM_DEFLATE) {
    // Stored parts, and the rare other methods libzip itself expands (and checks).
    if (!ReadEntry(archive, index, 0, part.text, stat.size)) {
      return Damaged(name, "it does not expand to its declared size");
    }
    return part;
  }
  PartBytes compressed;
  if (!ReadEntry(archive, index, ZIP_FL_COMPRESSED, compressed, stat.comp_size)) {
    return Damaged(name, "its compressed bytes cannot be read");
  }
  const std::unique_ptr<libdeflate_decompressor, DecompressorFreer> decompressor(
      libdeflate_alloc_decompressor());
  PartBytes& into = room != nullptr && room->data && room->size == stat.size ? *room : part.text;
  if (!decompressor || (!into.data && !into.Make(stat.size))) {
    return {.text = {},
            .problem = WorkbookUnreadText(std::string(name) + ": no memory to expand it")};
  }
  std::size_t expanded = 0;
  const libdeflate_result result =
      libdeflate_deflate_decompress(decompressor.get(), compressed.data.get(), compressed.size,
                                    into.data.get(), into.size, &expanded);
  if (result != LIBDEFLATE_SUCCESS || expanded != stat.size) {
    return Damaged(name, "it does not expand to its declared size");
  }
  if (libdeflate_crc32(0, into.data.get(), into.size) != stat.crc) {
    return Damaged(name, "its CRC does not match");
  }
  return part;
}

}  // namespace calc
