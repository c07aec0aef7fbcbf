// The manual page's list of options against what tubora-calc's --help lists, for the
// program and for every command it names (found in the help's own list of commands):
// each option of a --help is described in the manual, and each option the manual
// describes is one that some command takes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "call_tubora_calc.h"

#ifndef TUBORA_CALC_MANUAL_PAGE
#error "TUBORA_CALC_MANUAL_PAGE must name calc/tubora-calc.1 of the sources"
#endif

namespace {

using Names = std::set<std::string>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The words that start with "--" ("--decimal-separator", not its "CHAR"), the roff
// escape of a minus sign ("\-") read as one.
Names OptionNamesIn(std::string text) {
  for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
    text.erase(at, 1);
  }
  Names names;
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) {
    std::size_t end = at + 2;
    while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '-')) {
      ++end;
    }
    names.insert(text.substr(at, end - at));
    at = end;
  }
  return names;
}

// The options that the OPTIONS section describes: the names on the line after each .TP.
Names ManualOptions(const std::string& page) {
  Names names;
  bool in_options = false;
  bool after_tp = false;
  for (const std::string& line : Lines(page)) {
    if (line.starts_with(".SH")) in_options = line == ".SH OPTIONS";
    if (in_options && after_tp) names.merge(OptionNamesIn(line));
    after_tp = line == ".TP";
  }
  return names;
}

// The entries of one of the help's blocks ("Options:", "Subcommands:"): the first word of
// each line indented by two blanks, up to the blank line that ends the block.
std::vector<std::string> HelpBlock(const std::string& help, const std::string& title) {
  std::vector<std::string> entries;
  bool inside = false;
  for (const std::string& line : Lines(help)) {
    if (line.empty()) inside = false;
    if (inside && line.starts_with("  ") && line[2] != ' ') {
      entries.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    if (line == title) inside = true;
  }
  return entries;
}

// Each command's --help and the options it lists, by the command's words ("" for the
// program, "sheet cables").
void CollectHelpOptions(const std::vector<std::string>& command,
                        std::map<std::string, Names>& options) {
  std::vector<std::string> arguments = command;
  arguments.push_back("--help");
  const CalcAnswer help = CallTuboraCalc(arguments);
  std::string words;
  for (const std::string& word : command) words += (words.empty() ? "" : " ") + word;
  ASSERT_EQ(help.status, 0) << words;
  for (const std::string& entry : HelpBlock(help.out, "Options:")) {
    options[words].merge(OptionNamesIn(entry));
  }
  for (const std::string& subcommand : HelpBlock(help.out, "Subcommands:")) {
    std::vector<std::string> deeper = command;
    deeper.push_back(subcommand);
    CollectHelpOptions(deeper, options);
  }
}

TEST(ManualPage, DescribesTheOptionsThatEveryCommandsHelpLists) {
  std::ifstream file(TUBORA_CALC_MANUAL_PAGE);
  ASSERT_TRUE(file.is_open()) << TUBORA_CALC_MANUAL_PAGE;
  std::ostringstream page;
  page << file.rdbuf();
  const Names manual = ManualOptions(page.str());

  std::map<std::string, Names> help;
  CollectHelpOptions({}, help);
  // The commands were found in the help's lists, the sheet's own runs too.
  ASSERT_TRUE(help.contains("cables") && help.contains("sheet cables"));
  Names listed;
  for (const auto& [command, options] : help) {
    ASSERT_FALSE(options.empty()) << command;
    for (const std::string& option : options) {
      EXPECT_TRUE(manual.contains(option))
          << option << " of '" << command << " --help' is not in the manual's OPTIONS";
      listed.insert(option);
    }
  }
  for (const std::string& option : manual) {
    EXPECT_TRUE(listed.contains(option))
        << option << " of the manual's OPTIONS is in no command's --help";
  }
}

}  // namespace
