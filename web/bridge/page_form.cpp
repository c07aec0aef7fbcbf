// Writes the calculator form's fields that follow from the sizing tables, as HTML for
// the page: a count field for each conductor size ("conductors") or a choice for each
// wireway kind ("wireways"). The site's build writes them into the page, so that the
// form stands in its place before the rules have loaded and nothing moves once they
// have; the page's script then only gives the fields their behaviour.
//
//   node page_form.js conductors|wireways
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "wiring_rules/cables.h"
#include "wiring_rules/conductor_table.h"

namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The size's caption stands in a span of its own: the page writes it again with the
// decimal separator in force.
std::string ConductorFields() {
  std::string html;
  for (std::size_t row = 0; row < sizing::kConductorSizes.size(); ++row) {
    const std::string id = "count-" + std::to_string(row);
    html += "<div class=\"conductor\"><label class=\"size\" for=\"" + id +
            "\"><span class=\"size-text\">" + Escaped(sizing::kConductorSizes[row].caption) +
            "</span> mm²</label><input type=\"text\" class=\"number\" id=\"" + id +
            "\"><p class=\"field-error\" id=\"" + id + "-error\" hidden></p></div>\n";
  }
  return html;
}

std::string WirewayChoices() {
  std::string html;
  for (std::size_t kind = 0; kind < sizing::kWirewayKinds.size(); ++kind) {
    html += "<label class=\"choice-item\"><input type=\"radio\" name=\"wireway\" value=\"" +
            std::to_string(kind) + "\"" + (kind == 0 ? " checked" : "") + "> " +
            Escaped(sizing::kWirewayKinds[kind].item) + "</label>\n";
  }
  return html;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view part = argc == 2 ? argv[1] : "";
  std::string html;
  if (part == "conductors") {
    html = ConductorFields();
  } else if (part == "wireways") {
    html = WirewayChoices();
  } else {
    std::fputs("usage: page_form conductors|wireways\n", stderr);
    return 2;
  }
  if (std::fputs(html.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    std::fputs("page_form: the fields could not be written\n", stderr);
    return 1;
  }
  return 0;
}
