// The command line itself: usage errors, help and version, --explain, and the CSV and
// JSON forms of a single run, with user text that tries to break them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "application/csv.h"
#include "call_tubora_calc.h"
#include "tests/calc/failing_streams.h"

namespace {

// Each wrong command line gives status 2 and nothing on standard output. Standard error holds the
// problem, a blank line, then the usage.
TEST(Usage, AWrongCommandLinePrintsTheProblemAndTheUsage) {
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"2.5=4"},
      {"conductors", "3=4"},             // no such size
      {"conductors", "2.5=4", "2.5=1"},  // a size twice
      {"conductors", "2.5"},             // no count mark
      {"conductors", "--wireway", "ducting", "2.5=4"},
      {"cables", "10"},
      {"cables", "--bogus"},
      {"cables", "--wireway", "pipe", "1:1"},
      {"cables", "--format", "xml", "1:1"},
      {"cables", "--decimal-separator", "ab", "1:1"},
      {"cables", "--decimal-separator", "C", "1:1"},
      {"cables", "--decimal-separator", "-", "1:1"},
      {"schedule"},
      {"schedule", "a.csv", "b.csv"},
  };
  for (const std::vector<std::string>& arguments : wrong) {
    // The last argument, or "(none)", only labels a failing case.
    const std::string shown = arguments.empty() ? "(none)" : arguments.back();
    const CalcAnswer answer = CallTuboraCalc(arguments);
    EXPECT_EQ(answer.status, 2) << shown;
    EXPECT_EQ(answer.out, "") << shown;
    EXPECT_NE(answer.err.find("\n\n"), std::string::npos) << shown;
    EXPECT_NE(answer.err.find("Usage: tubora-calc"), std::string::npos) << shown;
  }
  // The first line of standard error is the problem alone. The usage that follows is the one of
  // the subcommand named.
  const CalcAnswer unknown = CallTuboraCalc({"conductors", "3=4"});
  EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')),
            "Unknown conductor size '3': the sizes are 1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50 or "
            "70.");
  EXPECT_NE(unknown.err.find("Usage: tubora-calc conductors"), std::string::npos);
}

// Help and version are answers, not errors: status 0, standard output, nothing on standard error.
// A subcommand's --help shows that subcommand's options.
TEST(Usage, HelpAndVersionGoToStandardOutput) {
  const CalcAnswer version = CallTuboraCalc({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tubora-calc 7.1\n");
  EXPECT_EQ(version.err, "");

  const CalcAnswer help = CallTuboraCalc({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* part : {"Usage: tubora-calc", "conductors", "cables", "schedule", "--format",
                           "--decimal-separator", "Exit status"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  const CalcAnswer cables_help = CallTuboraCalc({"cables", "--help"});
  EXPECT_EQ(cables_help.status, 0);
  EXPECT_NE(cables_help.out.find("--wireway"), std::string::npos);
}

// Sizes are explained in table order, though 4=2 came first. Tracing: 4 x 14 = 56, plus 2 x 17 =
// 34, gives 90. The empty count of size 10 adds nothing. 90 is exactly the 20 mm limit, so there
// is no spare. The area 314.15 is pi x 100 cut to two decimals; rounding would give 314.16.
TEST(Explain, ShowsEachRowTheTotalAndTheTable) {
  const CalcAnswer conductors = CallTuboraCalc({"conductors", "--explain", "4=2", "2.5=4", "10="});
  EXPECT_EQ(conductors.status, 0);
  EXPECT_EQ(conductors.out,
            "size 2.5: count 4 x factor 14, running total 56\n"
            "size 4: count 2 x factor 17, running total 90\n"
            "size 10: count (empty) x factor 30, running total 90\n"
            "conductor total 90: a conduit of 20 mm takes totals up to 90\n"
            "a 20 mm conduit takes totals up to 90: no spare; 25 mm takes up to 144\n"
            "Conduit diameter in mm: 20\n"
            "Conduit cross area mm square: 314.15\n");

  // --explain is taken before the subcommand too. A total of 641, above the largest limit of 640,
  // gives status 3 with its explanation still written.
  const CalcAnswer beyond = CallTuboraCalc({"--explain", "conductors", "4=3", "50=5"});
  EXPECT_EQ(beyond.status, 3);
  EXPECT_NE(beyond.out.find("conductor total 641: above 640"), std::string::npos);

  // The row with an empty size adds nothing: 10 x 2 = 20, plus 4.5 x 3 = 13.5, gives 33.5. Then
  // 33.5 / 35 x 100 = 95.714..., truncated to 95.71.
  const CalcAnswer cables =
      CallTuboraCalc({"cables", "--explain", "--wireway", "ducting", "10:2", ":7", "4.5:3"});
  EXPECT_EQ(cables.status, 0);
  EXPECT_EQ(cables.out,
            "row 1: size 10 x number 2, running total 20\n"
            "row 2: size (empty) x number 7, running total 20\n"
            "row 3: size 4.5 x number 3, running total 33.5\n"
            "cable total 33.5 / 35 (fill percentage of ducting) x 100, truncated to two "
            "decimals: 95.71\n"
            "Ducting size in mm square: 95.71\n");

  // A failed run explains nothing: the error is the whole answer.
  const CalcAnswer failed = CallTuboraCalc({"cables", "--explain", "1:x"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
}

// The helper uses EXPECT rather than ASSERT because gtest's ASSERT macros return from the function
// and so only compile in functions returning void.
QJsonObject ParsedObject(const std::string& line) {
  QJsonParseError problem{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &problem);
  EXPECT_EQ(problem.error, QJsonParseError::NoError) << line;
  EXPECT_TRUE(document.isObject()) << line;
  return document.object();
}

// JSON output is one object on one line, with numbers given as texts. A single cable row explained
// gives two explanation entries.
TEST(Formats, JsonGivesTheCaptionsAndTexts) {
  const CalcAnswer sized = CallTuboraCalc({"conductors", "--format", "json", "2.5=4", "4=2"});
  EXPECT_EQ(sized.status, 0);
  EXPECT_EQ(sized.out,
            "{\"mode\":\"conductors\",\"wireway\":\"conduit\",\"status\":\"sized\",\"total\":"
            "\"90\",\"diameter_caption\":\"Conduit diameter in mm\",\"diameter\":\"20\","
            "\"area_caption\":\"Conduit cross area mm square\",\"area\":\"314.15\"}\n");

  // --format=json is also taken. With ',' the numbers are written with a decimal comma, and 3 x
  // 2,5 gives the total 7,5.
  const CalcAnswer comma = CallTuboraCalc(
      {"cables", "--format=json", "--decimal-separator", ",", "--wireway", "trunking", "2,5:3"});
  const QJsonObject cable = ParsedObject(comma.out);
  EXPECT_EQ(cable["status"].toString(), "sized");
  EXPECT_EQ(cable["area_caption"].toString(), "Trunking size in mm square");
  EXPECT_EQ(cable["area"].toString(), "16,66");
  EXPECT_EQ(cable["total"].toString(), "7,5");

  const CalcAnswer explained = CallTuboraCalc({"cables", "--format", "json", "--explain", "10:2"});
  EXPECT_EQ(ParsedObject(explained.out)["explanation"].toArray().size(), 2);
}

TEST(Formats, UserTextInAnErrorCannotBreakJson) {
  // The hostile text holds quotation marks and braces, a newline, a backslash, a control byte and
  // a byte that is not UTF-8. The JSON stays one parsable line, and the non-UTF-8 byte comes back
  // as the replacement character. Standard error instead escapes the control byte and the bad byte
  // but keeps the line break.
  const std::string hostile = "\"},{\"status\":\"sized\"}\n\\\x01\xFF";
  const CalcAnswer answer = CallTuboraCalc({"conductors", "--format", "json", "2.5=" + hostile});
  EXPECT_EQ(answer.status, 1);
  EXPECT_EQ(answer.out.find('\n'), answer.out.size() - 1);  // one line
  const QJsonObject failed = ParsedObject(answer.out);
  EXPECT_EQ(failed["status"].toString(), "failed");
  EXPECT_EQ(failed["message"].toString().toStdString(),
            "'\"},{\"status\":\"sized\"}\n\\\x01\xEF\xBF\xBD' is not a valid integer value.");
  // On standard error, a terminal's, the same text is shown line by line with its controls
  // escaped.
  EXPECT_EQ(answer.err,
            "'\"},{\"status\":\"sized\"}\n\\\\x01\\xFF' is not a valid integer value.\n");
}

TEST(Formats, AFailureOnStandardErrorCannotReorderTheTerminal) {
  const CalcAnswer answer = CallTuboraCalc({"cables", "\u202E12.5:1"});
  EXPECT_EQ(answer.status, 1);
  EXPECT_EQ(answer.err, "'\\u202E12.5' is not a valid floating point value.\n");
}

// CSV gives a header and one record whose id is empty for a single run. Numbers written with a
// decimal comma are quoted. A total of 0.001 gives the area 0 and the status nothing-to-size, with
// no diameter.
TEST(Formats, CsvGivesAHeaderAndOneQuotedLine) {
  const CalcAnswer sized = CallTuboraCalc({"conductors", "--format", "csv", "2.5=4", "4=2"});
  EXPECT_EQ(sized.status, 0);
  EXPECT_EQ(sized.out, "id,status,total,diameter,area,message\n,sized,90,20,314.15,\n");

  const CalcAnswer comma =
      CallTuboraCalc({"cables", "--format", "csv", "--decimal-separator", ",", "2,5:0,5"});
  EXPECT_EQ(comma.out, "id,status,total,diameter,area,message\n,sized,\"1,25\",,\"3,12\",\n");

  const CalcAnswer nothing = CallTuboraCalc({"cables", "--format", "csv", "0.001:1"});
  EXPECT_EQ(nothing.out, "id,status,total,diameter,area,message\n,nothing-to-size,0.001,,0,\n");

  // The hostile size holds a comma, quotation marks and CRLF. Reading the output back with
  // CsvReader shows exactly one record after the header, with seven fields: --explain adds the
  // explanation column.
  const std::string hostile = "1,\"2\"\r\n3";
  const CalcAnswer failed =
      CallTuboraCalc({"cables", "--format", "csv", "--explain", hostile + ":1"});
  EXPECT_EQ(failed.status, 1);
  std::istringstream written(failed.out);
  calc::CsvReader reader(written);
  calc::CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.field_count, 7u);
  EXPECT_EQ(record.Field(6), "explanation");
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.error, "");
  ASSERT_EQ(record.field_count, 7u);
  EXPECT_EQ(record.Field(1), "failed");
  EXPECT_EQ(record.Field(5), "'" + hostile + "' is not a valid floating point value.");
  EXPECT_FALSE(reader.Next(record));
}

// Every write fails with the given error. Status 5 and the message with its cause win for help,
// version and schedules, and even over a run that itself failed.
TEST(Output, AFailedWriteIsToldWithItsCauseAndItsOwnStatus) {
  const std::vector<std::vector<std::string>> commands = {
      {"conductors", "2.5=4"},
      {"cables", "--format", "json", "1:1"},
      {"conductors", "--format", "json", "4=abc"},  // the failure of the run comes second
      {"--help"},
      {"--version"},
      {"schedule", "-"},
  };
  for (const std::vector<std::string>& arguments : commands) {
    for (const int error : {ENOSPC, EPIPE}) {
      std::vector<const char*> argv{"tubora-calc"};
      for (const std::string& argument : arguments) argv.push_back(argument.c_str());
      // The input feeds only the schedule read from "-".
      std::istringstream in("id,mode,wireway\nA,cables,,1,1\n");
      FailingOutput buffer(0, error);
      std::ostream out(&buffer);
      std::ostringstream err;
      const int status = calc::RunCommandLine(static_cast<int>(argv.size()), argv.data(), in, out,
                                              err, [] { return std::string("."); });
      EXPECT_EQ(status, 5) << arguments.front();
      EXPECT_EQ(err.str(), "Cannot write the results: " +
                               std::error_code(error, std::generic_category()).message() + ".\n")
          << arguments.front();
    }
  }
}

// A folder gives status 4 and the system's text. An unclosed quote takes in the rest of the file:
// that record counts as one failed run, and the lines it swallowed are counted as unanswered, with
// "line" made singular for one.
TEST(Schedules, AFolderOrAnUnclosedQuoteIsToldAsWhatItIs) {
  const CalcAnswer folder = CallTuboraCalc({"schedule", std::filesystem::temp_directory_path()});
  EXPECT_EQ(folder.status, 4);
  EXPECT_EQ(folder.out, "");
  EXPECT_EQ(folder.err, "The schedule cannot be read: Is a directory.\n");

  const CalcAnswer unclosed = CallTuboraCalc(
      {"schedule", "-"}, "id,mode,wireway\nA,cables,,\"1,1\nB,cables,,1,1\nC,cables,,1,1\n");
  EXPECT_EQ(unclosed.status, 1);
  EXPECT_EQ(unclosed.err, "Failed runs: 1 of 1, and 2 lines unanswered.\n");
  const CalcAnswer one = CallTuboraCalc({"schedule", "-"}, "id,mode,wireway\nA,\"cables\nB,,\n");
  EXPECT_EQ(one.err, "Failed runs: 1 of 1, and 1 line unanswered.\n");
}

TEST(Schedules, SwallowedLinesAndTheOtherDecimalSymbolAreToldInTheSummary) {
  const std::string schedule =
      "id,mode,wireway\nA,cables,,1,1\n\"D,cables,,10,2\nE,cables,,1,1\nF,cables,,1,1\n"
      "\"G\",cables,,1,1\nH,cables,,2.5,1\nI,cables,,2.5,2\n";
  const CalcAnswer comma = CallTuboraCalc({"--decimal-separator", ",", "schedule", "-"}, schedule);
  EXPECT_EQ(comma.status, 1);
  EXPECT_EQ(comma.err,
            "Failed runs: 3 of 4, and 3 lines unanswered.\n"
            "2 runs failed on numbers written with '.', while ',' is the decimal symbol in use; "
            "--decimal-separator . reads them\n");
  // The symbol of the user's settings, as under LANG=en_ZA.UTF-8.
  const CalcAnswer system = CallTuboraCalc({"schedule", "-"}, schedule, ",");
  EXPECT_EQ(system.err, comma.err);
  const CalcAnswer point = CallTuboraCalc({"schedule", "-"}, schedule);
  EXPECT_EQ(point.status, 1);
  EXPECT_EQ(point.err, "Failed runs: 1 of 4, and 3 lines unanswered.\n");
}

// Not fitting the wireway in place is an answer: counted on standard error with the
// fit checked, with no bearing on the status; the failed runs are told as before.
TEST(Schedules, TheFitCheckCountsTheRunsThatDoNotFitOnStandardError) {
  // A, 90.8 in conduit 17, and C, 20 x 10 in trunking 10x10, do not fit; B fits. So 2 of 3 do not
  // fit. The fit count leaves the status alone, and without --fit nothing is written on standard
  // error when all runs succeed.
  const std::string schedule =
      "id,mode,wireway,size,number\n"
      "A,cables,conduit 17,90.8,1\n"
      "B,cables,trunking 50x50,10,2\n"
      "C,cables,trunking 10x10,10,20\n";
  const struct {
    std::vector<std::string> arguments;
    std::string more_lines;
    int status;
    std::string err;
  } cases[] = {
      {{"schedule", "--fit", "-"}, "", 0, "3 runs: 2 do not fit the wireway given.\n"},
      {{"schedule", "--fit", "-"},
       "D,cables,,x,1\n",
       1,
       "4 runs: 2 do not fit the wireway given.\nFailed runs: 1 of 4.\n"},
      {{"schedule", "--fit", "--format", "text", "-"},
       "D,cables,conduit 17,1,1\n",
       0,
       "4 runs: 2 do not fit the wireway given.\n"},
      {{"schedule", "-"}, "", 0, ""},
      {{"schedule", "-"}, "D,cables,,x,1\n", 1, "Failed runs: 1 of 4.\n"},
  };
  for (const auto& each : cases) {
    const CalcAnswer answer = CallTuboraCalc(each.arguments, schedule + each.more_lines);
    EXPECT_EQ(answer.status, each.status) << each.more_lines;
    EXPECT_EQ(answer.err, each.err) << each.more_lines;
  }
  const CalcAnswer one =
      CallTuboraCalc({"schedule", "--fit", "-"}, "id,mode,wireway\nA,cables,conduit 17,90.8,1\n");
  EXPECT_EQ(one.err, "1 run: 1 does not fit the wireway given.\n");
}

// Control characters of user text are escaped in the text form. The empty-size row's number is
// never parsed, so the escape sequence reaches the output as given.
TEST(Formats, TextShowsControlCharactersOfUserTextEscaped) {
  // A row with an empty size is not read, so its number reaches the explanation as given.
  const CalcAnswer answer = CallTuboraCalc({"cables", "--explain", ":\x1B[2J\n", "1:1"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out,
            "row 1: size (empty) x number \\x1B[2J\\n, running total 0\n"
            "row 2: size 1 x number 1, running total 1\n"
            "cable total 1 / 40 (fill percentage of conduit) x 100, truncated to two decimals: "
            "2.5\n"
            "Conduit size in mm square: 2.5\n");

  // So are the controls that would reorder the text around them (RLO U+202E, LRI
  // U+2066), as on the sheet: a number after them reads as typed.
  const CalcAnswer reordered = CallTuboraCalc({"cables", "--explain",
                                               ":\xE2\x80\xAE"
                                               "12.1\xE2\x81\xA6",
                                               "1:1"});
  EXPECT_EQ(reordered.out.substr(0, reordered.out.find('\n')),
            "row 1: size (empty) x number \\u202E12.1\\u2066, running total 0");
  // In a schedule's text output, the id's bidirectional and C1 controls are escaped the same way
  // before the failure message.
  const CalcAnswer schedule = CallTuboraCalc({"schedule", "--format", "text", "-"},
                                             "id,mode,wireway\n"
                                             "\xE2\x80\xAB"
                                             "A\xC2\x85\xE2\x81\xA9,cables,,x,1\n");
  EXPECT_EQ(schedule.out, "\\u202BA\\u0085\\u2069: 'x' is not a valid floating point value.\n");
}

// A conductor size is the row of its value, however a spreadsheet or a hand wrote it; a
// value the table does not have is still no size.
TEST(ConductorSizes, AreMatchedByTheirValue) {
  // A size is matched by value: 2.50, " 2.5 ", 25E-1 and 02.5 all name 2.5, and 4.0 names 4. With
  // ',' in use, 2.50 is still taken.
  const std::string sized = "Conduit diameter in mm: 20\nConduit cross area mm square: 314.15\n";
  for (const std::string size : {"2.50", " 2.5 ", "2.5000", "25E-1", "02.5"}) {
    const CalcAnswer answer = CallTuboraCalc({"conductors", size + "=4", "4.0=2"});
    EXPECT_EQ(answer.status, 0) << size << answer.err;
    EXPECT_EQ(answer.out, sized) << size;
  }
  for (const std::string size : {"2,50", "2.50", " 2,5"}) {
    const CalcAnswer answer =
        CallTuboraCalc({"conductors", "--decimal-separator", ",", size + "=4", "4,0=2"});
    EXPECT_EQ(answer.status, 0) << size << answer.err;
    EXPECT_EQ(answer.out, "Conduit diameter in mm: 20\nConduit cross area mm square: 314,15\n");
  }
  const CalcAnswer schedule = CallTuboraCalc(
      {"schedule", "-"}, "id,mode,wireway\nA,conductors,,2.50,4,\" 4 \",2\nB,conductors,,2.51,1\n");
  EXPECT_EQ(schedule.out,
            "id,status,total,diameter,area,message\n"
            "A,sized,90,20,314.15,\n"
            "B,failed,,,,\"Line 3: Unknown conductor size '2.51': the sizes are 1, 1.5, 2.5, 4, "
            "6, 10, 16, 25, 35, 50 or 70.\"\n");
  // An unknown size, an empty size, and one size given twice as 2.5 and 2.50 are usage errors with
  // status 2.
  for (const auto& [arguments, first_line] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"conductors", "2.55=4"},
            "Unknown conductor size '2.55': the sizes are 1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50 "
            "or 70."},
           {{"conductors", "=4"},
            "Unknown conductor size '': the sizes are 1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50 or "
            "70."},
           {{"conductors", "2.5=4", "2.50=1"}, "Conductor size '2.50' is given twice."},
       }) {
    const CalcAnswer answer = CallTuboraCalc(arguments);
    EXPECT_EQ(answer.status, 2) << arguments.back();
    EXPECT_EQ(answer.err.substr(0, answer.err.find('\n')), first_line);
  }
}

// With ',' in use, both 2,5 and 2.5 name the size. 90 - 56 leaves 34 to spare. A ',' from the
// system reads 1,5, while the default '.' refuses it as a usage error.
TEST(DecimalComma, NamesConductorSizesToo) {
  for (const std::string size : {"2,5", "2.5"}) {
    const CalcAnswer answer =
        CallTuboraCalc({"conductors", "--decimal-separator", ",", size + "=4", "4=2"});
    EXPECT_EQ(answer.status, 0) << size << answer.err;
    EXPECT_EQ(answer.out, "Conduit diameter in mm: 20\nConduit cross area mm square: 314,15\n");
  }
  // The explanation writes the table's sizes with the separator in use too.
  EXPECT_EQ(CallTuboraCalc({"conductors", "--explain", "--decimal-separator", ",", "2.5=4"}).out,
            "size 2,5: count 4 x factor 14, running total 56\n"
            "conductor total 56: a conduit of 20 mm takes totals up to 90\n"
            "a 20 mm conduit takes totals up to 90: 34 to spare; 25 mm takes up to 144\n"
            "Conduit diameter in mm: 20\nConduit cross area mm square: 314,15\n");
  const CalcAnswer from_locale = CallTuboraCalc({"conductors", "1,5=1"}, {}, ",");
  EXPECT_EQ(from_locale.status, 0) << from_locale.err;
  const CalcAnswer point = CallTuboraCalc({"conductors", "1,5=1"});
  EXPECT_EQ(point.status, 2);
}

}  // namespace
