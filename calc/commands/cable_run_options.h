// The options of a cable run on the command line, --wireway and --fit, the same for
// `cables` and for the cable run of `sheet`.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "application/run.h"
#include "calc/row_arguments.h"

namespace calc {

inline void AddCableRunOptions(CLI::App& command, std::string& wireway, std::string& inside_size) {
  command.add_option("--wireway", wireway, "conduit (the default), ducting or trunking")
      ->transform(CLI::IsMember(WirewayNames(), CLI::ignore_case))
      ->option_text("conduit|ducting|trunking");
  command
      .add_option("--fit", inside_size,
                  "Check the cables against a wireway's inside size in mm: a round one's\n"
                  "diameter (17) or a rectangular one's width x height (50x50). A cable\n"
                  "wider than the inside never fits. The note on three cables that can jam\n"
                  "is pulling guidance, not part of the fill rule")
      ->option_text("SIZE")
      // The commands take an empty inside size for no check at all: given so, it is
      // refused here for the reason the rules give any unusable size. The number format
      // is not known yet while parsing, and an empty size is no number in any.
      ->check(CLI::Validator(
          [](const std::string& value) {
            return value.empty() ? InsideSizeProblem(value, sizing::NumberFormat{}) : std::string();
          },
          ""));
}

}  // namespace calc
