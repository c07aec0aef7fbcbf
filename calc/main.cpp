// tubora-calc: the calculator's sizing from the command line, for single runs and
// whole cable schedules.
#include <unistd.h>

#include <istream>
#include <ostream>

#include "calc/command_line.h"
#include "calc/file_descriptor_buffer.h"
#include "calc/system_decimal_symbol.h"

int main(int argc, char* argv[]) {
  // The standard descriptors through buffers that name the system's reason when a read
  // or a write fails; std::cin and std::cout would only turn bad.
  calc::FileDescriptorInput input_buffer(STDIN_FILENO);
  calc::FileDescriptorOutput output_buffer(STDOUT_FILENO);
  calc::FileDescriptorOutput error_buffer(STDERR_FILENO);
  std::istream in(&input_buffer);
  std::ostream out(&output_buffer);
  std::ostream err(&error_buffer);
  return calc::RunCommandLine(argc, argv, in, out, err, calc::SystemDecimalSymbol);
}
