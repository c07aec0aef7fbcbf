// Writes the calculator form's fields that follow from the sizing tables, as HTML for
// the page: a count field for each conductor size ("conductors") or a choice for each
// wireway kind ("wireways"); or the page's fixed words ("words"), as the JSON object
// web/page_words.js reads. The site's build writes them into the page, so that the
// form stands in its place before the rules have loaded and nothing moves once they
// have; the page's script then only gives the fields their behaviour, and has words
// at hand that the rules, still loading or failed to load, cannot give it.
//
//   node page_form.js conductors|wireways|words
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "application/app_page_texts.h"
#include "application/cable_list_page_texts.h"
#include "application/calculator_page_texts.h"
#include "application/drawing_words.h"
#include "application/json_text.h"
#include "application/schedule_page_texts.h"
#include "application/sheet_page_texts.h"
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

// One member of the JSON object `json` ends in, after those before it.
void AppendMember(std::string& json, std::string_view key) {
  if (json.back() != '{') json += ',';
  calc::AppendJsonString(json, key);
  json += ':';
}

void AppendWord(std::string& json, std::string_view key, std::string_view text) {
  AppendMember(json, key);
  calc::AppendJsonString(json, text);
}

// The object stands in a script element of the page: "</" is written "<\/", which
// JSON reads alike, so that no text ends the element.
std::string InScriptElement(const std::string& json) {
  std::string written;
  for (std::size_t at = 0; at < json.size(); ++at) {
    written += json[at];
    if (json[at] == '<' && at + 1 < json.size() && json[at + 1] == '/') written += '\\';
  }
  return written;
}

struct PageWord {
  std::string_view key;
  std::string_view text;
};

std::string PageWords() {
  const std::string changing_entry = calc::ChangingEntryWords();
  const PageWord words[] = {
      {"rulesNotLoaded", calc::kRulesNotLoadedWords},
      {"offlineUnavailable", calc::kOfflineUnavailableText},
      {"dismiss", calc::kDismissText},
      {"newVersion", calc::kNewVersionText},
      {"reloadForNewVersion", calc::kReloadForNewVersionText},
      {"workerNotStarted", calc::kWorkerNotStartedText},
      {"chooseCable", calc::kChooseCableText},
      {"makingSheet", calc::kMakingSheetText},
      {"titleNotKept", calc::kTitleNotKeptText},
      {"emptyList", calc::kEmptyListText},
      {"nothingFound", calc::kNothingFoundText},
      {"addEntryHeading", calc::kAddEntryHeading},
      {"addEntry", calc::kAddEntryText},
      {"saveEntry", calc::kSaveEntryText},
      {"changeEntry", calc::kChangeEntryText},
      {"removeEntry", calc::kRemoveEntryText},
      {"changingEntry", changing_entry},
      {"listFileName", calc::kListFileName},
      {"setAsideFileName", calc::kSetAsideFileName},
      {"legendRow", calc::kLegendRowCaption},
      {"legendSize", calc::kLegendSizeCaption},
      {"legendNumber", calc::kLegendNumberCaption},
  };
  std::string json = "{";
  for (const PageWord& word : words) AppendWord(json, word.key, word.text);
  AppendMember(json, "sizeForms");
  json += '[';
  for (const calc::SizeFormCaption& form : calc::kSizeFormCaptions) {
    if (json.back() != '[') json += ',';
    json += '{';
    AppendWord(json, "name", form.name);
    AppendWord(json, "caption", form.caption);
    json += '}';
  }
  json += "]}";
  return InScriptElement(json);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view part = argc == 2 ? argv[1] : "";
  std::string text;
  if (part == "conductors") {
    text = ConductorFields();
  } else if (part == "wireways") {
    text = WirewayChoices();
  } else if (part == "words") {
    // The program's output reaches Node.js a line at a time: a last line unended
    // would be lost.
    text = PageWords() + '\n';
  } else {
    std::fputs("usage: page_form conductors|wireways|words\n", stderr);
    return 2;
  }
  if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    std::fputs("page_form: the page's part could not be written\n", stderr);
    return 1;
  }
  return 0;
}
