// tubora-calc schedule: every run of a cable schedule (CSV), its answers one line each,
// with their fit checked for --fit.
#pragma once

#include <string>

#include "calc/commands/command.h"

namespace calc {

class ScheduleCommand final : public Command {
 public:
  std::string_view Name() const override;
  std::string_view Description() const override;
  void AddOptions(CLI::App& command, CommonOptions& common) override;
  int Run(const CommandContext& context) const override;

 private:
  std::string schedule_path_;
  bool fit_ = false;
};

}  // namespace calc
