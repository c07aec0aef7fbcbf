// Runs tubora-calc's command line in this process, the way its main does, with a
// given system decimal symbol.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/command_line.h"

struct CalcAnswer {
  int status = -1;
  std::string out;
  std::string err;
};

inline CalcAnswer CallTuboraCalc(const std::vector<std::string>& arguments,
                                 std::string_view input = {}, std::string system_symbol = ".") {
  std::vector<const char*> argv{"tubora-calc"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::istringstream in{std::string(input)};
  std::ostringstream out;
  std::ostringstream err;
  CalcAnswer answer;
  answer.status = calc::RunCommandLine(static_cast<int>(argv.size()), argv.data(), in, out, err,
                                       [&] { return system_symbol; });
  answer.out = out.str();
  answer.err = err.str();
  return answer;
}
