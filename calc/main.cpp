// tubora-calc: the calculator's sizing from the command line, for single runs and
// whole cable schedules.
#include <iostream>

#include "calc/command_line.h"
#include "calc/system_decimal_symbol.h"

int main(int argc, char* argv[]) {
  // Unsynchronised streams are buffered, which a schedule of a million lines needs.
  std::ios::sync_with_stdio(false);
  return calc::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr,
                              calc::SystemDecimalSymbol);
}
