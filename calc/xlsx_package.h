// Where an .xlsx or .xlsm workbook keeps what its sheets need: the package's
// relationships lead to the workbook part, which names the sheets in order, and its
// own relationships to each sheet's part, the shared strings and the styles. Read
// with the plain SAX parser and the namespaces tracked, so that prefixes written any
// way read the same.
#pragma once

#include <zip.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/xml_namespaces.h"

namespace calc {

// The namespaces a workbook's parts are read in, each by its transitional and its
// strict name.
enum XlsxNamespace : int { kSpreadsheetMain, kOfficeRelationships, kPackageRelationships };
inline constexpr std::array<XmlNamespaces::Known, 5> kXlsxNamespaces = {{
    {"http://schemas.openxmlformats.org/spreadsheetml/2006/main", kSpreadsheetMain},
    {"http://purl.oclc.org/ooxml/spreadsheetml/main", kSpreadsheetMain},
    {"http://schemas.openxmlformats.org/officeDocument/2006/relationships", kOfficeRelationships},
    {"http://purl.oclc.org/ooxml/officeDocument/relationships", kOfficeRelationships},
    {"http://schemas.openxmlformats.org/package/2006/relationships", kPackageRelationships},
}};

struct XlsxSheetPlace {
  std::string name;
  std::string part;  // empty when no relationship leads to one
};

struct XlsxPackage {
  std::vector<XlsxSheetPlace> sheets;  // in the workbook's order
  std::string shared_strings;          // the parts' names; empty when there is none
  std::string styles;
  // Why the workbook cannot be read, in words that end a message; empty when it can.
  std::string problem;
};

XlsxPackage ReadXlsxPackage(zip_t* archive);

// A whole number as a part writes it in an attribute or a value ("14"), or `otherwise`
// when the text is none.
std::size_t WholeNumberOr(std::string_view text, std::size_t otherwise);

}  // namespace calc
