// tubora-calc conductors: the round conduit for single-core conductors, arguments
// SIZE=COUNT.
#pragma once

#include "calc/commands/command.h"

namespace calc {

class ConductorsCommand final : public Command {
 public:
  std::string_view Name() const override;
  std::string_view Description() const override;
  void AddOptions(CLI::App& command, CommonOptions& common) override;
  int Run(const CommandContext& context) const override;

 private:
  const CLI::App* command_ = nullptr;  // its arguments left over are the rows
};

}  // namespace calc
