// tubora-calc cables: the wireway for cables, arguments SIZE:NUMBER, with the wireway's
// kind and the inside size to check them against.
#pragma once

#include <string>

#include "calc/commands/command.h"

namespace calc {

class CablesCommand final : public Command {
 public:
  std::string_view Name() const override;
  std::string_view Description() const override;
  void AddOptions(CLI::App& command, CommonOptions& common) override;
  int Run(const CommandContext& context) const override;

 private:
  const CLI::App* command_ = nullptr;  // its arguments left over are the rows
  std::string wireway_ = "conduit";
  std::string inside_size_;  // --fit: empty when not checked
};

}  // namespace calc
