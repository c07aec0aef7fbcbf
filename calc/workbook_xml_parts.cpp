#include "calc/workbook_xml_parts.h"

#include <memory>
#include <string_view>

#include "application/workbook_refusals.h"

namespace calc {
namespace {

constexpr std::string_view kDocumentType = "<!DOCTYPE";

struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

}  // namespace

std::string XmlPartsRefusal(zip_t* archive) {
  const zip_int64_t entries = zip_get_num_entries(archive, 0);
  for (zip_int64_t index = 0; index < entries; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) continue;
    if ((stat.valid & ZIP_STAT_NAME) == 0 || (stat.valid & ZIP_STAT_SIZE) == 0) continue;
    const std::string_view name(stat.name);
    if (!name.ends_with(".xml")) continue;
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry) continue;
    std::string xml(stat.size, '\0');
    const zip_int64_t read = zip_fread(entry.get(), xml.data(), stat.size);
    if (read < 0) continue;
    xml.resize(static_cast<std::size_t>(read));
    // Outside a declaration, markup's '<' is escaped in text and values; only a comment
    // or a CDATA section could hold these characters and still be read.
    if (xml.find(kDocumentType) != std::string::npos) return DocumentTypeText(name);
  }
  return {};
}

}  // namespace calc
