#include "calc/workbook_xml_parts.h"

#include <array>
#include <exception>
#include <memory>
#include <orcus/sax_ns_parser.hpp>
#include <orcus/xml_namespace.hpp>
#include <string_view>

#include "application/workbook_refusals.h"

namespace calc {
namespace {

// The namespaces of a sheet's cells: transitional and strict Office Open XML.
constexpr std::array<std::string_view, 2> kSheetNamespaces = {
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "http://purl.oclc.org/ooxml/spreadsheetml/main"};
constexpr std::string_view kInlineType = "inlineStr";
constexpr std::string_view kDocumentType = "<!DOCTYPE";

struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

bool IsSheetNamespace(orcus::xmlns_id_t ns) {
  if (ns == nullptr) return false;
  const std::string_view uri(ns);
  for (std::string_view known : kSheetNamespaces) {
    if (uri == known) return true;
  }
  return false;
}

// The parser gives an element's attributes before the element itself.
class InlineCellFinder : public orcus::sax_ns_handler {
 public:
  bool Found() const { return found_; }
  const std::string& Reference() const { return found_reference_; }

  void attribute(std::string_view, std::string_view) {}
  void attribute(const orcus::sax_ns_parser_attribute& attribute) {
    if (!attribute.ns_alias.empty()) return;
    if (attribute.name == "r") reference_.assign(attribute.value);
    if (attribute.name == "t") inline_ = attribute.value == kInlineType;
  }
  void start_element(const orcus::sax_ns_parser_element& element) {
    if (!found_ && inline_ && element.name == "c" && IsSheetNamespace(element.ns)) {
      found_ = true;
      found_reference_ = reference_;
    }
    reference_.clear();
    inline_ = false;
  }

 private:
  std::string reference_;
  bool inline_ = false;
  bool found_ = false;
  std::string found_reference_;
};

// Whether one XML part has an inline-text cell, and the first one's reference. A part the
// parser cannot read is left for liborcus to refuse in its own words.
bool FindInlineCell(std::string_view xml, std::string& reference) {
  // Most parts never mention the type; they are not parsed twice.
  if (xml.find(kInlineType) == std::string_view::npos) return false;
  orcus::xmlns_repository repository;
  orcus::xmlns_context context = repository.create_context();
  InlineCellFinder finder;
  try {
    orcus::sax_ns_parser<InlineCellFinder> parser(xml.data(), xml.size(), context, finder);
    parser.parse();
  } catch (const std::exception&) {
    return false;
  }
  reference = finder.Reference();
  return finder.Found();
}

}  // namespace

std::string XmlPartsRefusal(zip_t* archive, WorkbookKind kind) {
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
    std::string cell;
    if (kind == WorkbookKind::kOfficeOpenXml && FindInlineCell(xml, cell)) {
      return InlineTextCellText(name, cell);
    }
  }
  return {};
}

}  // namespace calc
