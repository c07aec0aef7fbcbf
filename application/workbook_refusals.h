// The refusals a workbook meets before any of its cells is read, the same on every
// front: an old Excel workbook, one protected with a password, a damaged archive, and a
// part that would expand too far (a zip bomb). Each front lists its archive's parts
// with its own library and hands their names and declared sizes here; nothing is
// expanded to decide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

enum class WorkbookKind { kNone, kOfficeOpenXml, kOpenDocument };

struct WorkbookCheck {
  WorkbookKind kind = WorkbookKind::kNone;
  // Why the workbook is refused as a whole, in words that end the schedule's message;
  // empty when it may be read.
  std::string refusal;
};

// The first bytes that make a file worth reading whole to check it as a workbook: a zip
// archive's or an old Excel workbook's first byte. No schedule begins with either.
bool MayBeWorkbook(int first_byte);

// What the file's first bytes make it, with the refusal of a compound file (an old
// Excel workbook, or a newer one protected with a password) given the whole file. A zip
// archive's refusals come from its parts (PartsCheck).
WorkbookCheck CheckWorkbookBytes(std::string_view bytes);

// The largest a part of a workbook may expand to: 1 GiB, and never more than 100 times
// the file's size.
std::uint64_t LargestPartSize(std::uint64_t file_size);

// The parts of an archive, given one at a time with their declared sizes: the first
// refusal they make, kept.
class PartsCheck {
 public:
  explicit PartsCheck(std::uint64_t file_size) : largest_(LargestPartSize(file_size)) {}
  // False once the parts are refused; Refusal() then says why.
  bool Add(std::string_view name, std::uint64_t size, bool encrypted);
  const std::string& Refusal() const { return refusal_; }

 private:
  std::uint64_t largest_;
  std::uint64_t total_ = 0;
  std::string refusal_;
};

// Whether an OpenDocument manifest's text says its parts are encrypted with a password.
bool ManifestSaysEncrypted(std::string_view manifest);
// The name of that manifest in the archive, and the largest it is ever read.
inline constexpr std::string_view kManifestPart = "META-INF/manifest.xml";
inline constexpr std::uint64_t kLargestManifest = std::uint64_t{1} << 24;

inline constexpr std::string_view kProtectedWorkbook =
    "the workbook is protected with a password: save a copy without the password in a "
    "spreadsheet program";

// "the workbook's archive is damaged: " and the archive library's reason.
std::string DamagedArchiveText(std::string_view reason);
// The damages that each front's archive library tells apart, said in the same words
// whichever library found them.
enum class ArchiveDamage {
  kNotAnArchive,
  kInconsistent,
  kUnknownCompression,
  kCompressedDataInvalid
};
std::string DamagedArchiveText(ArchiveDamage damage);
// "the workbook cannot be read: " and the reason.
std::string WorkbookUnreadText(std::string_view reason);
// A part that declares a document type, refused before any entity it defines could be
// expanded: "the workbook cannot be read: PART declares a document type".
std::string DocumentTypeText(std::string_view part);
// A part that is not XML: "the workbook cannot be read: PART is not well-formed XML",
// then ": " and the parser's reason when it gives one.
std::string MalformedPartText(std::string_view part, std::string_view reason);
// The sheet asked for is not in the workbook; `names` lists its sheets, ", " between.
std::string NoSuchSheetText(std::string_view wanted, std::string_view names);
inline constexpr std::string_view kNoSheet = "the workbook has no sheet";

}  // namespace calc
