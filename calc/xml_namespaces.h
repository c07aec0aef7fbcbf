// The namespace bindings in scope while a part is read with liborcus's plain SAX parser,
// which gives each name's prefix as written: the element that declares a binding and
// those inside it see it, so a sheet written with `<x:c>` reads as one written with `<c>`.
// Only the namespaces a reader asks about are told apart, by their place in its list.
#pragma once

#include <cstddef>
#include <orcus/sax_parser_base.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

class XmlNamespaces {
 public:
  // The namespaces asked about, each by its URI; also lists the URIs that count as the
  // same namespace (the transitional and the strict names of one).
  struct Known {
    std::string_view uri;
    int id;
  };
  static constexpr int kOther = -1;

  explicit XmlNamespaces(std::span<const Known> known) : known_(known) {}

  // An attribute of the element about to start. True when it declares a binding (an
  // `xmlns` or `xmlns:prefix` attribute), which then belongs to that element.
  bool Declare(const orcus::sax::parser_attribute& attribute);
  // The element starts: the bindings it declared take effect for it and its content.
  void Open() { ++depth_; }
  // The element ends: its bindings end with it.
  void Close() {
    if (!bindings_.empty() && bindings_.back().depth == depth_) EndBindings();
    if (depth_ > 0) --depth_;
  }
  // The id of the namespace a prefix is bound to here (empty: the default namespace),
  // or kOther. Asked for every element of a large sheet, so the last answer is kept.
  int Of(std::string_view prefix) const {
    if (!last_known_ || prefix != last_prefix_) {
      last_prefix_ = prefix;
      last_id_ = Find(prefix);
      last_known_ = true;
    }
    return last_id_;
  }

 private:
  void EndBindings();
  struct Binding {
    std::string prefix;
    int id;
    std::size_t depth;
  };

  int Find(std::string_view prefix) const;

  std::span<const Known> known_;
  std::vector<Binding> bindings_;
  std::size_t depth_ = 0;
  // The last prefix asked about, until the bindings change: a part's elements nearly
  // all have the same one.
  mutable std::string last_prefix_;
  mutable int last_id_ = kOther;
  mutable bool last_known_ = false;
};

}  // namespace calc
