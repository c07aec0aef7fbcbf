// The refusals every front makes of a workbook before a cell is read: the parts'
// declared sizes against 1 GiB and 100 times the file, encryption, and the compound
// files of old and of password-protected workbooks.
#include "application/workbook_refusals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc::PartsCheck;

struct Part {
  const char* name;
  std::uint64_t size;
  bool encrypted = false;
};

std::string RefusalOf(std::uint64_t file_size, std::initializer_list<Part> parts) {
  PartsCheck check(file_size);
  for (const Part& part : parts) check.Add(part.name, part.size, part.encrypted);
  return check.Refusal();
}

constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;

TEST(WorkbookRefusals, PartsMayExpandTo100TimesTheFileAnd1GiBInAll) {
  EXPECT_EQ(RefusalOf(1000, {{"a.xml", 100'000}, {"b.xml", 100'000}}), "");
  EXPECT_EQ(RefusalOf(1000, {{"a.xml", 100'000}, {"xl/worksheets/sheet1.xml", 100'001}}),
            "the part xl/worksheets/sheet1.xml of the workbook would expand to 100001 bytes, "
            "past 1 GiB or 100 times the file's size");
  // A large file's parts are bound by 1 GiB, each and together.
  EXPECT_EQ(RefusalOf(100 * kMebibyte, {{"a.xml", 1024 * kMebibyte}}), "");
  EXPECT_NE(RefusalOf(100 * kMebibyte, {{"a.xml", 1024 * kMebibyte + 1}}), "");
  EXPECT_NE(RefusalOf(100 * kMebibyte, {{"a.xml", 600 * kMebibyte}, {"b.xml", 600 * kMebibyte}}),
            "");
  // The first refusal stays.
  EXPECT_EQ(RefusalOf(10, {{"a.xml", 0, true}, {"b.xml", 5000}}), calc::kProtectedWorkbook);
}

TEST(WorkbookRefusals, CompoundFilesAreRefusedAndZipArchivesTold) {
  const std::string compound =
      std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0');
  const std::string encrypted_name("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
  EXPECT_EQ(calc::CheckWorkbookBytes(compound + encrypted_name).refusal, calc::kProtectedWorkbook);
  EXPECT_EQ(calc::CheckWorkbookBytes(compound).refusal,
            "this is an Excel 97-2003 workbook (.xls): save it as .xlsx or CSV");
  EXPECT_EQ(calc::CheckWorkbookBytes("id,mode,wireway\n").kind, calc::WorkbookKind::kNone);
  EXPECT_TRUE(calc::ManifestSaysEncrypted("<manifest:encryption-data manifest:checksum=\"x\"/>"));
  EXPECT_FALSE(calc::ManifestSaysEncrypted("<manifest:file-entry/>"));
}

}  // namespace
