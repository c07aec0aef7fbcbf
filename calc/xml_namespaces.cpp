/*
 * Keeps prefix bindings as a stack marked with each declaring element's depth; lookups search
 * newest first, so inner declarations hide outer ones, and any change drops Of's kept answer.
 */
#include "calc/xml_namespaces.h"

namespace calc {

bool XmlNamespaces::Declare(const orcus::sax::parser_attribute& attribute) {
  std::string_view prefix;
  if (attribute.ns == "xmlns") {
    prefix = attribute.name;
  } else if (!attribute.ns.empty() || attribute.name != "xmlns") {
    return false;
  }
  int id = kOther;
  for (const Known& known : known_) {
    // An unlisted URI still binds, as kOther, so it hides an outer binding of the same prefix.
    if (attribute.value == known.uri) id = known.id;
  }
  // The element is not open yet: its bindings take the depth it will have.
  bindings_.push_back({.prefix = std::string(prefix), .id = id, .depth = depth_ + 1});
  last_known_ = false;
  return true;
}

void XmlNamespaces::EndBindings() {
  while (!bindings_.empty() && bindings_.back().depth == depth_) bindings_.pop_back();
  last_known_ = false;
}

int XmlNamespaces::Find(std::string_view prefix) const {
  for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
    if (binding->prefix == prefix) return binding->id;
  }
  return kOther;
}

}  // namespace calc
