#include "application/workbook_refusals.h"

#include <algorithm>
#include <array>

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
constexpr std::string_view kEncryptionData = "encryption-data";

}  // namespace

bool MayBeWorkbook(int first_byte) { return first_byte == 'P' || first_byte == 0xD0; }

WorkbookCheck CheckWorkbookBytes(std::string_view bytes) {
  if (IsCompoundFile(bytes)) {
    if (bytes.find(kEncryptedPackage) != std::string_view::npos) {
      return {.kind = WorkbookKind::kOfficeOpenXml, .refusal = std::string(kProtectedWorkbook)};
    }
    return {.kind = WorkbookKind::kOfficeOpenXml,
            .refusal = "this is an Excel 97-2003 workbook (.xls): save it as .xlsx or CSV"};
  }
  if (!IsZipArchive(bytes)) return {};
  return {.kind = IsOpenDocumentArchive(bytes) ? WorkbookKind::kOpenDocument
                                               : WorkbookKind::kOfficeOpenXml,
          .refusal = {}};
}

std::uint64_t LargestPartSize(std::uint64_t file_size) {
  return std::min(kGibibyte, file_size * kExpansionFactor);
}

bool PartsCheck::Add(std::string_view name, std::uint64_t size, bool encrypted) {
  if (!refusal_.empty()) return false;
  if (encrypted) {
    refusal_ = kProtectedWorkbook;
    return false;
  }
  total_ += size;
  if (size > largest_ || total_ > kGibibyte) {
    refusal_ = "the part " + std::string(name) + " of the workbook would expand to " +
               WholeNumberText(size) + " bytes, past 1 GiB or 100 times the file's size";
    return false;
  }
  return true;
}

bool ManifestSaysEncrypted(std::string_view manifest) {
  return manifest.find(kEncryptionData) != std::string_view::npos;
}

std::string DamagedArchiveText(std::string_view reason) {
  return "the workbook's archive is damaged: " + std::string(reason);
}

std::string DamagedArchiveText(ArchiveDamage damage) {
  // In ArchiveDamage's order.
  static constexpr std::array<std::string_view, 4> kReasons = {
      "Not a zip archive", "Zip archive inconsistent", "Compression method not supported",
      "Compressed data invalid"};
  return DamagedArchiveText(kReasons.at(static_cast<std::size_t>(damage)));
}

std::string WorkbookUnreadText(std::string_view reason) {
  return "the workbook cannot be read: " + std::string(reason);
}

std::string DocumentTypeText(std::string_view part) {
  return WorkbookUnreadText(std::string(part) + " declares a document type");
}

std::string MalformedPartText(std::string_view part, std::string_view reason) {
  const std::string because = reason.empty() ? std::string() : ": " + std::string(reason);
  return WorkbookUnreadText(std::string(part) + " is not well-formed XML" + because);
}

std::string NoSuchSheetText(std::string_view wanted, std::string_view names) {
  return "the workbook has no sheet named '" + std::string(wanted) + "'; its sheets are " +
         std::string(names);
}

}  // namespace calc
