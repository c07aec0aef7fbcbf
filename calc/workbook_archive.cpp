/*
 * Checks a workbook archive before any workbook library reads it. CheckWorkbook first sorts the
 * bytes by kind, and only an archive not already refused has its directory walked. Each entry's
 * name, size and encryption go to PartsCheck, and its first refusal ends the walk. An OpenDocument
 * archive that passes is then checked for an encrypted manifest and, if still not refused, for XML
 * parts that declare a document type. The only entry contents read here are the manifest and those
 * XML parts.
 */
#include "calc/workbook_archive.h"

#include <zip.h>

#include <memory>

#include "calc/archive_part.h"
#include "calc/workbook_xml_parts.h"

namespace calc {
namespace {

struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// Whether the manifest, when the archive has one no larger than a manifest ever is,
// says the parts are encrypted.
bool ManifestEncrypted(zip_t* archive) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  const std::string name(kManifestPart);
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0) return false;
  // When the size is unknown or above kLargestManifest, the manifest is not read, so a large entry
  // cannot cause a large allocation.
  if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kLargestManifest) return false;
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen(archive, name.c_str(), 0));
  if (!entry) return false;
  std::string text(stat.size, '\0');
  const zip_int64_t read = zip_fread(entry.get(), text.data(), stat.size);
  if (read < 0) return false;
  // zip_fread may give fewer bytes than were asked for; only the bytes it gave are passed on.
  text.resize(static_cast<std::size_t>(read));
  return ManifestSaysEncrypted(text);
}

WorkbookCheck CheckArchive(std::string_view bytes, WorkbookKind kind) {
  WorkbookCheck check{.kind = kind, .refusal = {}};
  const Archive archive = OpenArchive(bytes, check.refusal);
  if (!archive) return check;
  PartsCheck parts(bytes.size());
  const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < entries; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
      check.refusal = DamageText(zip_get_error(archive.get()));
      return check;
    }
    const bool encrypted =
        (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
    // An entry without a valid name is checked as "?", and one without a valid size as 0 bytes.
    if (!parts.Add((stat.valid & ZIP_STAT_NAME) != 0 ? stat.name : "?",
                   (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0, encrypted)) {
      check.refusal = parts.Refusal();
      return check;
    }
  }
  if (kind == WorkbookKind::kOpenDocument && ManifestEncrypted(archive.get())) {
    check.refusal = kProtectedWorkbook;
  }
  // An .xlsx sheet's parts are checked as they are parsed; liborcus reads an .ods whole.
  if (check.refusal.empty() && kind == WorkbookKind::kOpenDocument) {
    check.refusal = XmlPartsRefusal(archive.get());
  }
  return check;
}

}  // namespace

WorkbookCheck CheckWorkbook(std::string_view bytes) {
  WorkbookCheck check = CheckWorkbookBytes(bytes);
  if (check.kind == WorkbookKind::kNone || !check.refusal.empty()) return check;
  return CheckArchive(bytes, check.kind);
}

}  // namespace calc
