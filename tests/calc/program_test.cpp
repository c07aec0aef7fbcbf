// tubora-calc as a separate process: exit statuses, what goes to standard output and
// standard error, the decimal symbol of the locale in the environment, and schedules
// from a file and from standard input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything the child left behind: the exit status, or -1 until Run sets it, and the whole of
// what it wrote to standard output and to standard error.
struct ProcessAnswer {
  int status = -1;
  std::string out;
  std::string err;
};

// Binary mode, so that "\r\n" and any other bytes come back exactly as the program wrote them.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Each test gets its own folder, made by mkdtemp under /tmp and removed with everything in it
// afterwards. The folder holds the child's standard input, output and error files and any
// schedule, list or link a test writes there.
class Program : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array and not a
    // string literal; it returns null when no folder can be made, and the ASSERT then stops the
    // test.
    char pattern[] = "/tmp/tubora-calc-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  // remove_all also takes the links, sheets and hidden files a test or the program left in the
  // folder.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The ofstream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is whole before any child reads it.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Runs the program with exactly the given environment and standard input.
  ProcessAnswer Run(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment = {"LC_ALL=C"},
                    const std::string& input = "") {
    // The input goes through a regular file rather than a pipe: the child sees it end, and the
    // parent never has to feed it while it runs. The default "" gives an empty standard input.
    const std::string in_path = Write("stdin", input);
    const std::string out_path = folder_ / "stdout";
    const std::string err_path = folder_ / "stderr";
    // execve does not search PATH, so the first argument is the program's own path.
    std::vector<const char*> argv{TUBORA_CALC_PROGRAM};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    // Only the given variables reach the child, nothing of the test's own environment: the default
    // fixes LC_ALL=C, and {} runs the program with no variables at all.
    std::vector<const char*> envp;
    for (const std::string& variable : environment) envp.push_back(variable.c_str());
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
      // The files are opened in the child, so only the child holds these descriptors; O_TRUNC
      // empties what an earlier Run of the same test wrote.
      const int in = open(in_path.c_str(), O_RDONLY);
      const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) {
        // 127 tells a failed set-up or exec apart from the statuses under test; _exit ends the
        // child without running the test process's exit handlers or flushing its copied buffers.
        _exit(127);
      }
      execve(argv[0], const_cast<char* const*>(argv.data()), const_cast<char* const*>(envp.data()));
      _exit(127);
    }
    ProcessAnswer answer;
    int wait_status = 0;
    // The parent just waits: the outputs go to files, so the child can never block on a full pipe.
    EXPECT_EQ(waitpid(child, &wait_status, 0), child);
    EXPECT_TRUE(WIFEXITED(wait_status));
    answer.status = WEXITSTATUS(wait_status);
    // Read only after the wait, when the child has closed its files and all its writes are in
    // them.
    answer.out = ReadWhole(out_path);
    answer.err = ReadWhole(err_path);
    return answer;
  }

  // Runs the program with standard error into a file and the child's descriptors and
  // signals set up by `prepare` (which may call only what is safe after fork), calls
  // `while_running` with the child's id, and gives the wait status as waitpid reports it.
  int RunPrepared(const std::vector<std::string>& arguments, const std::function<void()>& prepare,
                  std::string& err, const std::function<void(pid_t)>& while_running = {}) {
    // Unlike Run, standard input and output are inherited from the test unless `prepare` replaces
    // them, and the environment is always LC_ALL=C.
    const std::string err_path = folder_ / "stderr";
    std::vector<const char*> argv{TUBORA_CALC_PROGRAM};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const char* const envp[] = {"LC_ALL=C", nullptr};
    const pid_t child = fork();
    if (child == 0) {
      const int err_file = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // Standard error goes to the file first; `prepare` then runs, and the descriptors it sets
      // and any SIGPIPE or other disposition set to SIG_IGN or SIG_DFL stay in effect across
      // execve.
      if (err_file < 0 || dup2(err_file, 2) < 0) _exit(127);
      prepare();
      execve(argv[0], const_cast<char* const*>(argv.data()), const_cast<char* const*>(envp));
      _exit(127);
    }
    // Runs in the parent while the child is still running, before the wait, so it can watch the
    // folder or send the child a signal.
    if (while_running) while_running(child);
    int wait_status = 0;
    EXPECT_EQ(waitpid(child, &wait_status, 0), child);
    err = ReadWhole(err_path);
    // The raw status is returned so that callers can tell an exit from a death by a signal.
    return wait_status;
  }

  std::filesystem::path folder_;
};

TEST_F(Program, ExitStatusTellsWhatHappened) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"conductors", "2.5=4", "4=2"},
       0,
       "Conduit diameter in mm: 20\nConduit cross area mm square: 314.15\n",
       ""},
      {{"cables", "--wireway", "ducting", "10:2"}, 0, "Ducting size in mm square: 57.14\n", ""},
      {{"cables", "0.001:1"},
       0,
       "Nothing to size: Conduit size in mm square comes out as 0.\n",
       ""},
      {{"conductors", "4=abc", "2.5=xyz"}, 1, "", "'xyz' is not a valid integer value.\n"},
      {{"cables", "1E200:1E200"}, 1, "", "Floating point overflow.\n"},
      {{"conductors", "4=3", "50=5"},
       3,
       "Conductor total 641: no conduit of the table takes more than 640, the cable method "
       "applies.\n",
       ""},
      {{"--version"}, 0, "tubora-calc 7.1\n", ""},
  };
  // Every case must match its status, standard output and standard error exactly; a failure names
  // the case by its command.
  for (const Case& example : cases) {
    const ProcessAnswer answer = Run(example.arguments);
    EXPECT_EQ(answer.status, example.status) << example.arguments.front();
    EXPECT_EQ(answer.out, example.out) << example.arguments.front();
    EXPECT_EQ(answer.err, example.err) << example.arguments.front();
  }
}

TEST_F(Program, AUsageErrorPrintsTheUsageToStandardError) {
  // The empty list runs the program with no arguments at all.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{},
                                             {"conductors", "3=4"},
                                             {"cables", "--wireway", "pipe"},
                                             {"schedule"},
                                             {"cables", "--fit", "", "10:1"}}) {
    const ProcessAnswer answer = Run(arguments);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_NE(answer.err.find("Usage: tubora-calc"), std::string::npos);
  }
  // --help is no error: the same usage, but on standard output with status 0.
  const ProcessAnswer help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: tubora-calc"), std::string::npos);
  EXPECT_EQ(help.err, "");
}

TEST_F(Program, TakesTheDecimalSymbolFromTheLocaleOfItsEnvironment) {
  struct Case {
    std::vector<std::string> environment;
    std::string row;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"LC_ALL=de_DE.UTF-8"}, "2,5:3", "Conduit size in mm square: 18,75\n"},
      {{"LANG=fr_FR.UTF-8"}, "2,5:3", "Conduit size in mm square: 18,75\n"},
      {{"LANG=de_DE.UTF-8", "LC_NUMERIC=en_GB.UTF-8"},
       "2.5:3",
       "Conduit size in mm square: 18.75\n"},
      {{"LC_ALL=en_ZA.UTF-8"}, "2,5:3", "Conduit size in mm square: 18,75\n"},
      {{"LC_ALL=C"}, "2.5:3", "Conduit size in mm square: 18.75\n"},
      {{}, "2.5:3", "Conduit size in mm square: 18.75\n"},
  };
  // The decimal symbol comes from LC_ALL, from LANG, or from LC_NUMERIC over LANG; with no
  // variables the program writes '.', as it does under C.
  for (const Case& example : cases) {
    const ProcessAnswer answer = Run({"cables", example.row}, example.environment);
    // A failure message names the first variable of the case, or "(none)".
    const std::string locale = example.environment.empty() ? "(none)" : example.environment[0];
    EXPECT_EQ(answer.status, 0) << locale << answer.err;
    EXPECT_EQ(answer.out, example.out) << locale;
  }
  // An explicit --decimal-separator wins over the locale's comma.
  const ProcessAnswer named =
      Run({"cables", "--decimal-separator", ".", "2.5:3"}, {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(named.out, "Conduit size in mm square: 18.75\n");
}

TEST_F(Program, RunsASchedule) {
  const std::string schedule =
      "id,mode,wireway,size,count\r\n"
      "A1,conductors,,2.5,4,4,2\r\n"
      "A2,cables,ducting,x,1\r\n"
      "A3,cables,trunking,\"2,5\",3\r\n";
  const std::filesystem::path file = Write("schedule.csv", schedule);
  const std::string expected =
      "id,status,total,diameter,area,message\n"
      "A1,sized,90,20,\"314,15\",\n"
      "A2,failed,,,,'x' is not a valid floating point value.\n"
      "A3,sized,\"7,5\",,\"16,66\",\n";

  // The decimal comma comes from the option here even though the locale is C; the one failed run
  // (A2) makes the status 1 and the count on standard error.
  const ProcessAnswer from_file =
      Run({"schedule", "--decimal-separator", ",", file.string()}, {"LC_ALL=C"});
  EXPECT_EQ(from_file.status, 1);
  EXPECT_EQ(from_file.out, expected);
  EXPECT_EQ(from_file.err, "Failed runs: 1 of 3.\n");

  // The same schedule from standard input, with the comma now from the locale, must give the same
  // CSV.
  const ProcessAnswer from_input = Run({"schedule", "-"}, {"LC_ALL=de_DE.UTF-8"}, schedule);
  EXPECT_EQ(from_input.status, 1);
  EXPECT_EQ(from_input.out, expected);

  // As Excel saves it where the decimal symbol is a comma: semicolons, decimal commas
  // unquoted; and with a cable list saved the same way.
  const std::string semicolons =
      "id;mode;wireway;size;count\r\n"
      "A1;conductors;;2,5;4;4;2\r\n"
      "A2;cables;ducting;x;1\r\n"
      "A3;cables;trunking;2,5;3\r\n";
  // Semicolon fields with unquoted decimal commas must read as the same three runs and give the
  // same results.
  const ProcessAnswer from_semicolons =
      Run({"schedule", "--decimal-separator", ",", "-"}, {"LC_ALL=C"}, semicolons);
  EXPECT_EQ(from_semicolons.status, 1);
  EXPECT_EQ(from_semicolons.out, expected);
  const std::filesystem::path list = Write("cables.csv", "name;diameter\nSWA;17,02\n");
  // A cable list in the same semicolon form; "@SWA" in the size field names its cable.
  const ProcessAnswer listed =
      Run({"schedule", "--decimal-separator", ",", "--cables", list.string(), "-"}, {"LC_ALL=C"},
          "id;mode;wireway;size;number\nB;cables;;@SWA;3\n");
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "id,status,total,diameter,area,message\nB,sized,\"682,53\",,\"1706,32\",\n");

  // No variables and no failed run: status 0, and nothing on standard error.
  const ProcessAnswer good = Run({"schedule", "-"}, {}, "id,mode,wireway\nB,cables,,1,1\n");
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.err, "");

  // A header with no runs is no error: the results are just their header line.
  const ProcessAnswer header_only = Run({"schedule", "-"}, {}, "id,mode,wireway\n");
  EXPECT_EQ(header_only.status, 0);
  EXPECT_EQ(header_only.out, "id,status,total,diameter,area,message\n");

  // An unreadable schedule gives status 4 and a message naming the file, and no results at all.
  const ProcessAnswer missing = Run({"schedule", (folder_ / "none.csv").string()});
  EXPECT_EQ(missing.status, 4);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("none.csv"), std::string::npos);

  // A first line that is not the header is refused with the same status 4.
  const ProcessAnswer headless = Run({"schedule", "-"}, {}, "A1,conductors,,2.5,4\n");
  EXPECT_EQ(headless.status, 4);
  EXPECT_EQ(headless.out, "");
}

TEST_F(Program, AFailedWriteIsToldWithItsCauseAndItsOwnStatus) {
  std::string runs = "id,mode,wireway\n";
  // 20000 runs make results far bigger than any single buffer, so writes fail while the program is
  // still writing; the other commands each write only a little.
  for (int i = 0; i < 20000; ++i) runs += "R" + std::to_string(i) + ",cables,,2.5,3\n";
  const std::string schedule = Write("runs.csv", runs);
  const std::vector<std::vector<std::string>> commands = {
      {"schedule", schedule}, {"conductors", "2.5=4"}, {"--help"}, {"--version"}};

  for (const std::vector<std::string>& arguments : commands) {
    std::string err;
    const int full = RunPrepared(
        arguments,
        [] {
          // Every write to /dev/full fails with "No space left on device", which the message must
          // carry.
          const int out = open("/dev/full", O_WRONLY);
          if (out < 0 || dup2(out, 1) < 0) _exit(127);
        },
        err);
    ASSERT_TRUE(WIFEXITED(full)) << arguments.front();
    EXPECT_EQ(WEXITSTATUS(full), 5) << arguments.front();
    EXPECT_EQ(err, "Cannot write the results: No space left on device.\n") << arguments.front();

    // A pipe nobody reads: with SIGPIPE ignored, as under many process managers, the
    // write fails; with SIGPIPE as usual the signal ends the program.
    for (const bool ignored : {true, false}) {
      // The read end is closed before the child starts, so the child's writes meet a pipe with no
      // reader.
      int ends[2];
      ASSERT_EQ(pipe(ends), 0);
      close(ends[0]);
      const int piped = RunPrepared(
          arguments,
          [&] {
            // SIG_IGN set here stays across execve, so the program starts with SIGPIPE ignored and
            // sees the write fail instead.
            signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
            if (dup2(ends[1], 1) < 0) _exit(127);
          },
          err);
      // The parent's copy of the write end is closed only after the child has ended.
      close(ends[1]);
      if (ignored) {
        ASSERT_TRUE(WIFEXITED(piped)) << arguments.front();
        EXPECT_EQ(WEXITSTATUS(piped), 5) << arguments.front();
        EXPECT_EQ(err, "Cannot write the results: Broken pipe.\n") << arguments.front();
      } else {
        ASSERT_TRUE(WIFSIGNALED(piped)) << arguments.front();
        EXPECT_EQ(WTERMSIG(piped), SIGPIPE) << arguments.front();
      }
    }
  }
}

TEST_F(Program, AClosedStandardInputIsToldAsSuch) {
  std::string err;
  const int closed = RunPrepared(
      {"schedule", "-"},
      [] {
        const int out = open("/dev/null", O_WRONLY);
        if (out < 0 || dup2(out, 1) < 0) _exit(127);
        // Descriptor 0 is closed, not redirected, so reading standard input fails with "Bad file
        // descriptor"; standard output goes to /dev/null.
        close(0);
      },
      err);
  ASSERT_TRUE(WIFEXITED(closed));
  EXPECT_EQ(WEXITSTATUS(closed), 4);
  EXPECT_EQ(err, "The schedule cannot be read: Bad file descriptor.\n");
}

// A small schedule, and one whose sheet takes long enough to be interrupted.
class Sheets : public Program {
 protected:
  // A schedule of `runs` cable runs, each 2.5 by 3, in a file named after the count.
  std::string Schedule(int runs) {
    std::string text = "id,mode,wireway\n";
    for (int i = 0; i < runs; ++i) text += "R" + std::to_string(i) + ",cables,,2.5,3\n";
    return Write("runs" + std::to_string(runs) + ".csv", text).string();
  }
  // The names in the folder that start with the prefix.
  std::vector<std::string> Named(const std::string& prefix) {
    // The folder's entries whose names start with the prefix: "." gives hidden names, and "" gives
    // every entry.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
  }
};

TEST_F(Sheets, AnOutputThatIsAnInputIsRefusedAndNothingIsWritten) {
  const std::string schedule = Schedule(2);
  const std::string before = ReadWhole(schedule);
  const std::string list = Write("list.csv", "name,diameter\nSWA,17\n").string();
  std::filesystem::create_symlink(schedule, folder_ / "link.csv");
  std::filesystem::create_hard_link(schedule, folder_ / "hard.csv");
  // Run always writes the input to this file, so naming it as the output names the file behind
  // "-".
  const std::string stdin_file = (folder_ / "stdin").string();  // what Run gives as input
  const struct {
    std::vector<std::string> arguments;
    std::string what;
  } cases[] = {
      {{"sheet", "--output", schedule, schedule}, "schedule"},
      {{"sheet", "--output", (folder_ / "link.csv").string(), schedule}, "schedule"},
      {{"sheet", "--output", (folder_ / "hard.csv").string(), schedule}, "schedule"},
      {{"sheet", "--output", stdin_file, "-"}, "schedule"},
      {{"--cables", list, "sheet", "--output", list, schedule}, "cable list"},
      {{"--cables", list, "sheet", "--output", list, "cables", "@SWA:1"}, "cable list"},
  };
  for (const auto& example : cases) {
    // The schedule's own text is passed as input, so the "-" case reads the same schedule.
    const ProcessAnswer answer = Run(example.arguments, {"LC_ALL=C"}, before);
    EXPECT_EQ(answer.status, 2) << example.arguments[2];
    EXPECT_NE(answer.err.find("is the " + example.what + " being read."), std::string::npos)
        << answer.err;
    // A refusal leaves the schedule, the cable list and the folder exactly as they were, with no
    // hidden file left behind.
    EXPECT_EQ(ReadWhole(schedule), before);
    EXPECT_EQ(ReadWhole(list), "name,diameter\nSWA,17\n");
    EXPECT_TRUE(Named(".").empty());
  }
}

TEST_F(Sheets, ADashWritesThePdfToStandardOutputAndADeviceIsWrittenInto) {
  const std::string schedule = Schedule(2);
  // "-" names standard output: the PDF comes back there, and no file named "-" is made.
  const ProcessAnswer to_output = Run({"sheet", "--output", "-", schedule});
  EXPECT_EQ(to_output.status, 0) << to_output.err;
  EXPECT_TRUE(to_output.out.starts_with("%PDF-"));
  EXPECT_TRUE(to_output.out.ends_with("%%EOF\n"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "-"));

  std::string err;
  const int full_output = RunPrepared(
      {"sheet", "--output", "-", schedule},
      [] {
        const int out = open("/dev/full", O_WRONLY);
        if (out < 0 || dup2(out, 1) < 0) _exit(127);
      },
      err);
  ASSERT_TRUE(WIFEXITED(full_output));
  EXPECT_EQ(WEXITSTATUS(full_output), 5);
  EXPECT_EQ(err, "Cannot write the sheet to standard output: No space left on device.\n");

  // A device named as the output is written into: /dev/full fails with its own message and status
  // 5, while /dev/null succeeds.
  const ProcessAnswer full_device = Run({"sheet", "--output", "/dev/full", schedule});
  EXPECT_EQ(full_device.status, 5);
  EXPECT_EQ(full_device.err, "Cannot write the sheet '/dev/full': No space left on device.\n");
  EXPECT_EQ(Run({"sheet", "--output", "/dev/null", schedule}).status, 0);

  // Standard output on a terminal takes no PDF.
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  const std::string terminal_path = ptsname(terminal);
  const int to_terminal = RunPrepared(
      {"sheet", "--output", "-", schedule},
      [&terminal_path] {
        const int out = open(terminal_path.c_str(), O_WRONLY | O_NOCTTY);
        if (out < 0 || dup2(out, 1) < 0) _exit(127);
      },
      err);
  // The master is closed only after the child has ended.
  close(terminal);
  ASSERT_TRUE(WIFEXITED(to_terminal));
  EXPECT_EQ(WEXITSTATUS(to_terminal), 2);
  EXPECT_TRUE(err.starts_with("--output - writes the PDF to standard output, which is a terminal"))
      << err;
}

TEST_F(Sheets, EndlessInputsAreRefusedAtTheirFirstNulByte) {
  // /dev/zero never ends, so these tests only pass if each input is refused at its first NUL byte;
  // a cable list refused this way gives status 6.
  const ProcessAnswer list = Run({"--cables", "/dev/zero", "cables", "1:1"});
  EXPECT_EQ(list.status, 6);
  EXPECT_EQ(list.err,
            "The cable list cannot be used, line 1: it is not UTF-8 text (a binary file?)\n");
  const std::string first_line =
      "The first line of a schedule must be the header line id,mode,wireway followed by the row "
      "columns; the first line holds a NUL byte, which no CSV text holds.\n";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"schedule", "/dev/zero"},
        {"sheet", "--output", (folder_ / "sheet.pdf").string(), "/dev/zero"}}) {
    const ProcessAnswer schedule = Run(arguments);
    EXPECT_EQ(schedule.status, 4);
    EXPECT_EQ(schedule.err, first_line);
  }
  // Only Run's stdin, stdout and stderr files are in the folder: the refused sheet run made no
  // file.
  EXPECT_TRUE(Named("").size() == 3);  // stdin, stdout, stderr: no sheet
}

TEST_F(Sheets, ASignalOrAFileSizeLimitLeavesTheOldTargetAndNoTemporaryFile) {
  // 10000 runs make the sheet take long enough that a signal can arrive while it is being written.
  const std::string schedule = Schedule(10000);
  const std::filesystem::path target = folder_ / "sheet.pdf";
  const std::string target_path = target.string();
  const std::vector<std::string> arguments = {"sheet", "--output", target_path, schedule};
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    Write("sheet.pdf", "the old sheet");
    std::string err;
    bool seen = false;
    const int ended = RunPrepared(
        arguments, [&] { signal(signal_number, SIG_DFL); }, err,
        [&](pid_t child) {
          // Sent while the hidden temporary file is being written.
          for (int waited = 0; waited < 20000 && !seen; ++waited) {
            // Polls every millisecond, up to 20000 times, for a name starting ".sheet.pdf.", the
            // hidden temporary file the sheet is written into.
            seen = !Named(".sheet.pdf.").empty();
            if (!seen) usleep(1000);
          }
          // The signal is sent even if the file was never seen, so the wait always ends; `seen` is
          // checked afterwards.
          kill(child, signal_number);
        });
    EXPECT_TRUE(seen) << signal_number;
    ASSERT_TRUE(WIFSIGNALED(ended)) << signal_number;
    EXPECT_EQ(WTERMSIG(ended), signal_number);
    // The signal must end the program, and the old target and the folder must be left as they were
    // before the run.
    EXPECT_EQ(ReadWhole(target), "the old sheet") << signal_number;
    EXPECT_TRUE(Named(".sheet.pdf.").empty()) << signal_number;
  }

  std::string err;
  const int limited = RunPrepared(
      arguments,
      [] {
        // 65536 bytes is less than this sheet needs; the test expects an exit with status 5 and
        // the message of "File too large", not a death by a signal.
        const rlimit limit{.rlim_cur = 1 << 16, .rlim_max = 1 << 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
      },
      err);
  ASSERT_TRUE(WIFEXITED(limited));
  EXPECT_EQ(WEXITSTATUS(limited), 5);
  EXPECT_EQ(err, "Cannot write the sheet '" + target_path + "': File too large.\n");
  EXPECT_EQ(ReadWhole(target), "the old sheet");
  EXPECT_TRUE(Named(".sheet.pdf.").empty());
}

}  // namespace
