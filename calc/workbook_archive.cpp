#include "calc/workbook_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "application/first_line_finding.h"
#include "application/whole_number_text.h"

namespace calc {
namespace {

constexpr std::uint64_t kGibibyte = std::uint64_t{1} << 30;
constexpr std::uint64_t kExpansionFactor = 100;
// The stream a compound file holds when it is an Office Open XML workbook encrypted
// with a password, its name in UTF-16LE as the compound file's directory writes it.
constexpr std::string_view kEncryptedPackage =
    std::string_view("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
// An OpenDocument file encrypted with a password says how in its manifest.
constexpr std::string_view kManifest = "META-INF/manifest.xml";
constexpr std::string_view kEncryptionData = "encryption-data";
constexpr std::uint64_t kLargestManifest = std::uint64_t{1} << 24;

constexpr std::string_view kProtected =
    "the workbook is protected with a password: save a copy without the password in a "
    "spreadsheet program";

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// The manifest's text, when the archive has one no larger than a manifest ever is.
bool ManifestSaysEncrypted(zip_t* archive) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, std::string(kManifest).c_str(), 0, &stat) != 0) return false;
  if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kLargestManifest) return false;
  std::unique_ptr<zip_file_t, EntryCloser> entry(
      zip_fopen(archive, std::string(kManifest).c_str(), 0));
  if (!entry) return false;
  std::string text(stat.size, '\0');
  const zip_int64_t read = zip_fread(entry.get(), text.data(), stat.size);
  if (read < 0) return false;
  text.resize(static_cast<std::size_t>(read));
  return text.find(kEncryptionData) != std::string::npos;
}

WorkbookCheck CheckArchive(std::string_view bytes, WorkbookKind kind) {
  WorkbookCheck check{.kind = kind, .refusal = {}};
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    check.refusal =
        "the workbook's archive cannot be opened: " + std::string(zip_error_strerror(&error));
    zip_error_fini(&error);
    return check;
  }
  Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    zip_source_free(source);
    check.refusal = "the workbook's archive is damaged: " + std::string(zip_error_strerror(&error));
    zip_error_fini(&error);
    return check;
  }
  zip_error_fini(&error);
  const std::uint64_t largest = LargestPartSize(bytes.size());
  const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
  std::uint64_t total = 0;
  for (zip_int64_t index = 0; index < entries; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
      check.refusal = "the workbook's archive is damaged: " +
                      ZipErrorText(zip_error_code_zip(zip_get_error(archive.get())));
      return check;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
      check.refusal = kProtected;
      return check;
    }
    const std::uint64_t size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
    total += size;
    if (size > largest || total > kGibibyte) {
      const std::string name = (stat.valid & ZIP_STAT_NAME) != 0 ? stat.name : "?";
      check.refusal = "the part " + name + " of the workbook would expand to " +
                      WholeNumberText(size) + " bytes, past 1 GiB or 100 times the file's size";
      return check;
    }
  }
  if (kind == WorkbookKind::kOpenDocument && ManifestSaysEncrypted(archive.get())) {
    check.refusal = kProtected;
  }
  return check;
}

}  // namespace

std::uint64_t LargestPartSize(std::uint64_t file_size) {
  return std::min(kGibibyte, file_size * kExpansionFactor);
}

bool MayBeWorkbook(int first_byte) { return first_byte == 'P' || first_byte == 0xD0; }

WorkbookCheck CheckWorkbook(std::string_view bytes) {
  if (IsCompoundFile(bytes)) {
    if (bytes.find(kEncryptedPackage) != std::string_view::npos) {
      return {.kind = WorkbookKind::kOfficeOpenXml, .refusal = std::string(kProtected)};
    }
    return {.kind = WorkbookKind::kOfficeOpenXml,
            .refusal = "this is an Excel 97-2003 workbook (.xls): save it as .xlsx or CSV"};
  }
  if (!IsZipArchive(bytes)) return {};
  return CheckArchive(bytes, IsOpenDocumentArchive(bytes) ? WorkbookKind::kOpenDocument
                                                          : WorkbookKind::kOfficeOpenXml);
}

}  // namespace calc
