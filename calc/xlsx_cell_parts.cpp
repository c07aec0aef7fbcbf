/*
 * Reads the shared strings and styles parts of an .xlsx workbook with SAX handlers driven by
 * ReadXmlPart. Shared strings are joined into one string, with a vector holding one end offset for
 * each `si` item, so SharedStrings::At takes item i from the previous end up to its own. Styles
 * are gathered as a map from number format id to format code, plus the number format id of each
 * `xf` in `cellXfs`; DatedCellFormats turns that list into one flag per cell format. A part that
 * is missing or cannot be read gives no entries.
 */
#include "calc/xlsx_cell_parts.h"

#include <map>

#include "application/workbook_cell_kind.h"
#include "calc/archive_part.h"
#include "calc/xlsx_package.h"
#include "calc/xml_part.h"

namespace calc {
namespace {

// The text of each string item (`si`): its text (`t`) elements, directly or in runs,
// apart from those of phonetic guides (`rPh`).
class SharedStringsHandler : public XmlPartHandler {
 public:
  SharedStringsHandler(std::string& texts, std::vector<std::size_t>& ends)
      : texts_(texts), ends_(ends) {}

  void attribute(const orcus::sax::parser_attribute& attribute) { namespaces_.Declare(attribute); }
  void start_element(const orcus::sax::parser_element& element) {
    namespaces_.Open();
    // Elements outside the spreadsheet namespace change no state, but they still open a namespace
    // scope, which end_element closes.
    if (namespaces_.Of(element.ns) != kSpreadsheetMain) return;
    if (element.name == "si") {
      in_item_ = true;
    } else if (element.name == "rPh") {
      // A counter rather than a flag, so text stays suppressed until every open `rPh` has closed.
      ++guides_;
    } else if (element.name == "t" && in_item_ && guides_ == 0) {
      in_text_ = true;
    }
  }
  void end_element(const orcus::sax::parser_element& element) {
    if (namespaces_.Of(element.ns) == kSpreadsheetMain) {
      if (element.name == "si" && in_item_) {
        // The end offset is recorded even for an item with no text, so indices follow item order:
        // items "ab" and "" give ends 2 and 2.
        ends_.push_back(texts_.size());
        in_item_ = false;
      } else if (element.name == "rPh" && guides_ > 0) {
        --guides_;
      } else if (element.name == "t") {
        in_text_ = false;
      }
    }
    namespaces_.Close();
  }
  void characters(std::string_view text, bool) {
    if (in_text_) texts_ += text;
  }

 private:
  XmlNamespaces namespaces_{kXlsxNamespaces};
  std::string& texts_;
  std::vector<std::size_t>& ends_;
  bool in_item_ = false;
  bool in_text_ = false;
  int guides_ = 0;
};

// The number formats the workbook defines (`numFmt`), and the number format of each
// cell format (`xf` in `cellXfs`, in order).
class StylesHandler : public XmlPartHandler {
 public:
  void attribute(const orcus::sax::parser_attribute& attribute) {
    if (namespaces_.Declare(attribute) || !attribute.ns.empty()) return;
    // A `numFmtId` that is not a whole number counts as format 0.
    if (attribute.name == "numFmtId") format_id_ = WholeNumberOr(attribute.value, 0);
    if (attribute.name == "formatCode") code_ = attribute.value;
  }
  // An element's attributes arrive before its start_element, so they wait in format_id_ and code_
  // until this method uses them.
  void start_element(const orcus::sax::parser_element& element) {
    namespaces_.Open();
    if (namespaces_.Of(element.ns) == kSpreadsheetMain) {
      if (element.name == "numFmt") {
        codes_[format_id_] = code_;
      } else if (element.name == "cellXfs") {
        in_cell_formats_ = true;
      } else if (element.name == "xf" && in_cell_formats_) {
        cell_formats_.push_back(format_id_);
      }
    }
    // Cleared after every element, so an `xf` without a numFmtId gets format 0 and not an id left
    // over from an earlier element.
    format_id_ = 0;
    code_.clear();
  }
  void end_element(const orcus::sax::parser_element& element) {
    if (namespaces_.Of(element.ns) == kSpreadsheetMain && element.name == "cellXfs") {
      in_cell_formats_ = false;
    }
    namespaces_.Close();
  }

  std::vector<bool> Dated() const {
    std::vector<bool> dated;
    dated.reserve(cell_formats_.size());
    for (const std::size_t id : cell_formats_) {
      const auto code = codes_.find(id);
      // A format id with no `numFmt` of its own is judged by its id alone, with an empty code.
      dated.push_back(NumberFormatShowsDateOrTime(id, code == codes_.end() ? "" : code->second));
    }
    return dated;
  }

 private:
  XmlNamespaces namespaces_{kXlsxNamespaces};
  std::size_t format_id_ = 0;
  std::string code_;
  std::map<std::size_t, std::string> codes_;
  bool in_cell_formats_ = false;
  std::vector<std::size_t> cell_formats_;
};

// The part's text, or none when it is missing or cannot be read (then `problem` says why).
bool PartText(zip_t* archive, const std::string& name, PartBytes& text, std::string& problem) {
  if (name.empty()) return false;
  bool found = false;
  ArchivePart part = ReadArchivePart(archive, name, found);
  problem = part.problem;
  if (!found || !problem.empty()) return false;
  text = std::move(part.text);
  return true;
}

}  // namespace

void SharedStrings::Read(zip_t* archive, const std::string& name, std::string& problem) {
  PartBytes xml;
  if (!PartText(archive, name, xml, problem)) return;
  // Reserves half of the part's size for the text, since markup takes up the rest of the XML.
  texts_.reserve(xml.size / 2);
  SharedStringsHandler handler(texts_, ends_);
  problem = ReadXmlPart(name, xml.View(), handler);
}

std::vector<bool> DatedCellFormats(zip_t* archive, const std::string& name, std::string& problem) {
  PartBytes xml;
  if (!PartText(archive, name, xml, problem)) return {};
  StylesHandler handler;
  problem = ReadXmlPart(name, xml.View(), handler);
  // The flags are returned even when the parse sets a problem; they then hold whatever was read
  // before it.
  return handler.Dated();
}

}  // namespace calc
