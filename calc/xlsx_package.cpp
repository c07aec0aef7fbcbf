/*
 * Finds an .xlsx workbook's parts by following its package relationships. The root relationships
 * name the workbook part, the workbook part lists its sheets by name and relationship id, and the
 * workbook's own relationships give each sheet's part and the shared strings and styles parts.
 * Targets are resolved to archive names as they are read, and external relationships are dropped.
 * A read or parse problem stops ReadXlsxPackage, and the package is returned with that problem and
 * whatever was gathered before it.
 */
#include "calc/xlsx_package.h"

#include <charconv>
#include <string_view>

#include "application/workbook_refusals.h"
#include "calc/archive_part.h"
#include "calc/xml_part.h"

namespace calc {
namespace {

// One internal relationship from a .rels part; `type` keeps the full URI, which OfType matches by
// its ending.
struct Relationship {
  std::string id;
  std::string type;
  std::string target;  // the part's name, resolved
};

// A relationship's target as a part's name: relative to the folder of the part it is
// from, or from the package's root when it begins with "/".
std::string ResolveTarget(std::string_view from, std::string_view target) {
  // The steps of the folder of `from` come first, then the target's steps are applied to them:
  // from "xl/workbook.xml", "../docProps/app.xml" starts with xl, ".." removes it, and the result
  // is "docProps/app.xml".
  std::vector<std::string_view> steps;
  if (target.starts_with('/')) {
    target.remove_prefix(1);
  } else {
    const std::size_t slash = from.rfind('/');
    std::string_view folder = slash == std::string_view::npos ? "" : from.substr(0, slash);
    while (!folder.empty()) {
      const std::size_t next = folder.find('/');
      steps.push_back(folder.substr(0, next));
      folder = next == std::string_view::npos ? "" : folder.substr(next + 1);
    }
  }
  while (!target.empty()) {
    const std::size_t next = target.find('/');
    const std::string_view step = target.substr(0, next);
    if (step == "..") {
      // A ".." at the root is dropped, so the name never climbs out of the package.
      if (!steps.empty()) steps.pop_back();
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
    target = next == std::string_view::npos ? "" : target.substr(next + 1);
  }
  std::string name;
  for (const std::string_view step : steps) {
    if (!name.empty()) name += '/';
    name += step;
  }
  return name;
}

// Collects the `Relationship` elements of a .rels part, resolving each target against the part the
// relationships belong to.
class RelationshipsHandler : public XmlPartHandler {
 public:
  RelationshipsHandler(std::string_view from, std::vector<Relationship>& into)
      : from_(from), into_(into) {}

  void attribute(const orcus::sax::parser_attribute& attribute) {
    // Only unprefixed attributes count; namespace declarations are taken by XmlNamespaces.
    if (namespaces_.Declare(attribute) || !attribute.ns.empty()) return;
    if (attribute.name == "Id") id_ = attribute.value;
    if (attribute.name == "Type") type_ = attribute.value;
    if (attribute.name == "Target") target_ = attribute.value;
    if (attribute.name == "TargetMode") external_ = attribute.value == "External";
  }
  void start_element(const orcus::sax::parser_element& element) {
    namespaces_.Open();
    if (element.name == "Relationship" && namespaces_.Of(element.ns) == kPackageRelationships &&
        !external_) {
      into_.push_back({.id = id_, .type = type_, .target = ResolveTarget(from_, target_)});
    }
    // Cleared after each element, so one element's attributes are never carried into the next.
    id_.clear();
    type_.clear();
    target_.clear();
    external_ = false;
  }
  void end_element(const orcus::sax::parser_element&) { namespaces_.Close(); }

 private:
  XmlNamespaces namespaces_{kXlsxNamespaces};
  std::string_view from_;
  std::vector<Relationship>& into_;
  std::string id_;
  std::string type_;
  std::string target_;
  bool external_ = false;
};

struct NamedSheet {
  std::string name;
  std::string relationship;
};

// Gathers each `sheet` element of the workbook part with its name and its prefixed id attribute.
class WorkbookHandler : public XmlPartHandler {
 public:
  explicit WorkbookHandler(std::vector<NamedSheet>& into) : into_(into) {}

  void attribute(const orcus::sax::parser_attribute& attribute) {
    if (namespaces_.Declare(attribute)) return;
    if (attribute.ns.empty() && attribute.name == "name") name_ = attribute.value;
    if (!attribute.ns.empty() && attribute.name == "id") {
      // Its prefix is known once the element's own bindings are.
      relationship_prefix_ = attribute.ns;
      relationship_ = attribute.value;
    }
  }
  void start_element(const orcus::sax::parser_element& element) {
    namespaces_.Open();
    if (element.name == "sheet" && namespaces_.Of(element.ns) == kSpreadsheetMain) {
      // A sheet whose id attribute is not in the office relationships namespace gets an empty
      // relationship id.
      into_.push_back({.name = name_,
                       .relationship = namespaces_.Of(relationship_prefix_) == kOfficeRelationships
                                           ? relationship_
                                           : std::string()});
    }
    name_.clear();
    relationship_prefix_.clear();
    relationship_.clear();
  }
  void end_element(const orcus::sax::parser_element&) { namespaces_.Close(); }

 private:
  XmlNamespaces namespaces_{kXlsxNamespaces};
  std::vector<NamedSheet>& into_;
  std::string name_;
  std::string relationship_prefix_;
  std::string relationship_;
};

// The relationships of the part `of`; `problem` set when its part cannot be read.
std::vector<Relationship> RelationshipsOf(zip_t* archive, std::string_view of,
                                          std::string& problem) {
  // The .rels part sits in a `_rels` folder beside the part: "xl/workbook.xml" gives
  // "xl/_rels/workbook.xml.rels", and "" gives "_rels/.rels", the package's root relationships.
  const std::size_t slash = of.rfind('/');
  const std::string folder(slash == std::string_view::npos ? "" : of.substr(0, slash + 1));
  const std::string name =
      folder + "_rels/" + std::string(slash == std::string_view::npos ? of : of.substr(slash + 1)) +
      ".rels";
  std::vector<Relationship> relationships;
  bool found = false;
  const ArchivePart part = ReadArchivePart(archive, name, found);
  // A missing .rels part means there are no relationships, and it is not treated as a problem.
  if (!found) return relationships;
  problem = part.problem;
  if (problem.empty()) {
    RelationshipsHandler handler(of, relationships);
    problem = ReadXmlPart(name, part.text.View(), handler);
  }
  return relationships;
}

const Relationship* OfType(const std::vector<Relationship>& relationships, std::string_view type) {
  for (const Relationship& relationship : relationships) {
    // The first relationship whose type ends with `type` is taken.
    if (relationship.type.ends_with(type)) return &relationship;
  }
  return nullptr;
}

}  // namespace

// The whole text must be digits: "12" gives 12, while "12a", "" and "-1" give `otherwise`.
std::size_t WholeNumberOr(std::string_view text, std::size_t otherwise) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : otherwise;
}

XlsxPackage ReadXlsxPackage(zip_t* archive) {
  XlsxPackage package;
  const std::vector<Relationship> root = RelationshipsOf(archive, "", package.problem);
  if (!package.problem.empty()) return package;
  const Relationship* office = OfType(root, "/officeDocument");
  // Without an officeDocument relationship at the root, the part is looked for at
  // "xl/workbook.xml".
  const std::string workbook_name = office != nullptr ? office->target : "xl/workbook.xml";
  bool found = false;
  const ArchivePart workbook = ReadArchivePart(archive, workbook_name, found);
  if (!found) {
    package.problem = WorkbookUnreadText(workbook_name + " is missing");
    return package;
  }
  package.problem = workbook.problem;
  if (!package.problem.empty()) return package;
  std::vector<NamedSheet> named;
  WorkbookHandler handler(named);
  package.problem = ReadXmlPart(workbook_name, workbook.text.View(), handler);
  if (!package.problem.empty()) return package;
  const std::vector<Relationship> relationships =
      RelationshipsOf(archive, workbook_name, package.problem);
  if (!package.problem.empty()) return package;
  for (const NamedSheet& sheet : named) {
    std::string part;
    // When several relationships share an id, the last one counts; a sheet with no match keeps an
    // empty part.
    for (const Relationship& relationship : relationships) {
      if (relationship.id == sheet.relationship) part = relationship.target;
    }
    package.sheets.push_back({.name = sheet.name, .part = part});
  }
  // Shared strings and styles are optional; without their relationships these fields are left
  // unassigned.
  if (const Relationship* strings = OfType(relationships, "/sharedStrings")) {
    package.shared_strings = strings->target;
  }
  if (const Relationship* styles = OfType(relationships, "/styles")) {
    package.styles = styles->target;
  }
  return package;
}

}  // namespace calc
