// Reads one XML part of a workbook with liborcus's plain SAX parser (a header template,
// no callbacks through pointers: the fastest reading of a large sheet), and turns a
// document type and the parser's failures into the workbook's refusals. A document type
// is never read: the parser expands only the five predefined entities and character
// references, and a part that declares one is refused, so no entity the file defines,
// within it or outside it, is ever expanded.
#pragma once

#include <algorithm>
#include <cstddef>
#include <orcus/parser_base.hpp>
#include <orcus/sax_parser.hpp>
#include <string>
#include <string_view>

#include "application/workbook_refusals.h"

namespace calc {

// What the handlers of workbook parts derive from: the parser's calls they do not take
// do nothing, and a document type stops the reading.
class XmlPartHandler : public orcus::sax_handler {
 public:
  struct DeclaresDocumentType {};
  void doctype(const orcus::sax::doctype_declaration&) { throw DeclaresDocumentType{}; }
};

// Reads `xml`, the part named `part`, into `handler`: why it cannot be read, in words
// that end a message, or empty. Exceptions of the handler's own go through.
template <typename Handler>
std::string ReadXmlPart(std::string_view part, std::string_view xml, Handler& handler) {
  try {
    orcus::sax_parser<Handler> parser(xml.data(), xml.size(), handler);
    parser.parse();
  } catch (const XmlPartHandler::DeclaresDocumentType&) {
    return DocumentTypeText(part);
  } catch (const orcus::parse_error& failure) {
    // The parser stops at a document type with declarations inside it, before the
    // handler hears of it.
    const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(failure.offset(), 0));
    if (xml.substr(0, at).find("<!DOCTYPE") != std::string_view::npos) {
      return DocumentTypeText(part);
    }
    return MalformedPartText(part, failure.what());
  }
  return {};
}

}  // namespace calc
