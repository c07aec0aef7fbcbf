#!/usr/bin/env bash
# Schedules given as workbooks that LibreOffice Calc saves from the CSV fixtures, as
# .xlsx, .xlsm and .ods: the answers and the calculation sheet equal the CSV's byte for
# byte in every format, and the failing runs name the sheet's rows and cells; a cable list
# saved as a workbook is the CSV list's. Then workbooks written part by part: text
# written inline, namespace prefixes, escaped text, and those that are refused or fail
# a run: a date, a formula without a stored result, error values, two sheets, merged
# cells, a zip bomb, entities, a sheet cut short, a misstated CRC or size, an old .xls,
# a protected workbook, one whose archive encrypts its parts, a damaged archive.
#   workbook_schedule_test.sh TUBORA_CALC FIXTURES_DIR
set -uo pipefail
calc=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C TZ=UTC
source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/libreoffice.sh"

convert() { soffice_convert "$1" "$work" "$2"; }  # format, file

# The output and standard error of a schedule, and its exit status, in one file.
answer() {  # output file, then the schedule's arguments
  local into=$1
  shift
  "$calc" schedule "$@" >"$into" 2>"$into.err"
  echo "exit $?" >>"$into.err"
}

same() { cmp -s "$1" "$2" && cmp -s "$1.err" "$2.err"; }
says() { grep -qF -- "$2" "$1"; }  # file, text

cp "$fixtures/sized.csv" "$fixtures/failing.csv" "$work/"
for schedule in sized failing; do
  for kind in xlsx ods; do
    convert "$kind" "$work/$schedule.csv"
    check "LibreOffice saved $schedule.$kind" test -s "$work/$schedule.$kind"
  done
done

for format in csv json text; do
  for explain in "" --explain; do
    answer "$work/from-csv" --fit --format "$format" $explain "$work/sized.csv"
    for kind in xlsx ods; do
      answer "$work/from-$kind" --fit --format "$format" $explain "$work/sized.$kind"
      check "sized.$kind --format $format $explain answers as the CSV" \
        same "$work/from-csv" "$work/from-$kind"
    done
  done
done

# The calculation sheet of a workbook schedule is the CSV's, byte for byte but for the
# creation time that cairo writes from the clock (the two sheets may be made in
# different seconds).
same_sheet() {
  cmp -s <(grep -av '^ */CreationDate' "$1") <(grep -av '^ */CreationDate' "$2")
}
"$calc" sheet --date 2026-01-02 --output "$work/sheet-csv.pdf" "$work/sized.csv"
for kind in xlsx ods; do
  "$calc" sheet --date 2026-01-02 --output "$work/sheet-$kind.pdf" "$work/sized.$kind"
  check "the sheet of sized.$kind is the CSV's" same_sheet "$work/sheet-csv.pdf" "$work/sheet-$kind.pdf"
done

# A workbook with macros, as Excel names it, is read as any other.
convert "xlsm:Calc MS Excel 2007 VBA XML" "$work/sized.csv"
answer "$work/from-csv" --fit "$work/sized.csv"
answer "$work/from-xlsm" --fit "$work/sized.xlsm"
check "sized.xlsm answers as the CSV" same "$work/from-csv" "$work/from-xlsm"

for kind in xlsx ods; do
  answer "$work/failing-$kind" "$work/failing.$kind"
  check "failing.$kind names rows and cells" cmp -s "$fixtures/failing.expected" "$work/failing-$kind"
  check "failing.$kind counts its failed runs" says "$work/failing-$kind.err" "Failed runs: 8 of 9."
  check "failing.$kind exits as a schedule with failed runs" says "$work/failing-$kind.err" "exit 1"
done

# A size typed as a date is kept by the spreadsheet as a date.
printf 'id,mode,wireway,size,number\nB1,cables,,2024-05-01,1\nB2,cables,,4,1\n' >"$work/dated.csv"
for kind in xlsx ods; do
  convert "$kind" "$work/dated.csv"
  answer "$work/dated-$kind" "$work/dated.$kind"
  check "dated.$kind fails the run of the date" says "$work/dated-$kind" \
    "B1,failed,,,,Row 2: D2 holds a date or a time where a number belongs: format it as a number in a spreadsheet program and save the workbook."
  check "dated.$kind answers the other run" says "$work/dated-$kind" "B2,sized,4,,10,"
done

make() { python3 "$fixtures/make_workbook.py" "$1" "$work/$1.xlsx"; }
for kind in two-sheets merged no-result error-values not-a-number inline inline-word plain prefixed escaped \
  entities cut-short cut-short-late cut-short-list wrong-crc wrong-size bomb encrypted protected; do
  make "$kind"
done

answer "$work/inline" "$work/inline.xlsx"
check "text written inline is read" says "$work/inline" "P1,sized,4,,10,"
check "text written inline as runs is read without its phonetic guide" says "$work/inline" \
  "R2,sized,5,,12.5,"
check "the shared texts before it are read" says "$work/inline" "B1,sized,4,,10,"
# Our own results workbook writes its texts inline: it reads back as a sheet of results.
"$calc" schedule --fit --output "$work/results.xlsx" "$work/sized.csv"
answer "$work/results" "$work/results.xlsx"
check "a results workbook's header row is read as text" says "$work/results.err" \
  "the first line is id,status,total,diameter,area,message,inside,fill,fits,room"

answer "$work/plain" "$work/plain.xlsx"
answer "$work/prefixed" "$work/prefixed.xlsx"
check "parts written with namespace prefixes answer as without" same "$work/plain" "$work/prefixed"
check "and the schedule is answered" says "$work/prefixed" "A1,sized,56,20,314.15,"
check "a row in another namespace is no row of the sheet" bash -c "! grep -q ghost '$work/prefixed'"

answer "$work/escaped" "$work/escaped.xlsx"
check "escaped characters are read as the characters" says "$work/escaped" "R&D,sized,4,,10,"
check "character references are read as the characters" says "$work/escaped" "AB<1>,sized,4,,10,"

answer "$work/error-values" "$work/error-values.xlsx"
check "an error value fails its run naming the error" says "$work/error-values" \
  "E1,failed,,,,Row 2: D2 holds the error value #DIV/0!: correct its formula in a spreadsheet program and save the workbook."
check "a formula's error result fails its run naming the error" says "$work/error-values" \
  "E2,failed,,,,Row 3: E3 holds the error value #N/A: correct its formula"
check "the run after them is answered" says "$work/error-values" "E3,sized,4,,10,"

answer "$work/no-result" "$work/no-result.xlsx"
check "a formula without a stored result fails its run" says "$work/no-result" \
  "B1,failed,,,,Row 2: D2 holds a formula with no stored result: open and save the workbook in a spreadsheet program."
check "the run after it is answered" says "$work/no-result" "B2,sized,4,,10,"

answer "$work/merged" "$work/merged.xlsx"
check "a merged cell's value is its top-left cell's" says "$work/merged" "Riser,sized,7.5,,18.75,"
check "the other cells of a merge are empty" grep -qxF ",sized,4,,10," "$work/merged"

answer "$work/first-sheet" "$work/two-sheets.xlsx"
check "the first sheet is read" says "$work/first-sheet.err" "the first line is not a schedule"
answer "$work/named-sheet" --sheet Runs "$work/two-sheets.xlsx"
check "--sheet reads the sheet named" says "$work/named-sheet" "B1,sized,20,,57.14,"
answer "$work/no-sheet" --sheet Nope "$work/two-sheets.xlsx"
check "--sheet of no sheet names the sheets" says "$work/no-sheet.err" \
  "The schedule cannot be read: the workbook has no sheet named 'Nope'; its sheets are Notes, Runs."

refused() {  # file, words of the refusal
  answer "$work/refused" "$1"
  check "$(basename "$1") is refused" says "$work/refused.err" "The schedule cannot be read: $2"
  check "$(basename "$1") runs nothing" test ! -s "$work/refused"
  check "$(basename "$1") exits as unreadable" says "$work/refused.err" "exit 4"
}
# No entity a document defines is expanded: a part that declares a document type is refused.
"$calc" sheet --output "$work/refused.pdf" "$work/bomb.xlsx" 2>/dev/null
check "a refused workbook gets no sheet" test ! -e "$work/refused.pdf"
refused "$work/entities.xlsx" \
  "the workbook cannot be read: xl/sharedStrings.xml declares a document type."
check "no entity is expanded" bash -c "! grep -q AAAAAAAAAA '$work/refused.err'"
refused "$work/cut-short.xlsx" \
  "the workbook cannot be read: xl/worksheets/sheet1.xml is not well-formed XML: "
refused "$work/wrong-crc.xlsx" \
  "the workbook's archive is damaged: xl/worksheets/sheet1.xml: its CRC does not match."
refused "$work/wrong-size.xlsx" \
  "the workbook's archive is damaged: xl/worksheets/sheet1.xml: it does not expand to its declared size."
# A sheet read as it streams: the rows before a fault found late are answered.
answer "$work/not-a-number" "$work/not-a-number.xlsx"
check "the runs before a number cell that stores no number are answered" \
  says "$work/not-a-number" "B1,sized,4,,10,"
check "that cell ends the schedule, named" says "$work/not-a-number.err" \
  "The schedule could not be read to its end, from row 3 on: the workbook cannot be read: the cell D3 of xl/worksheets/sheet1.xml stores '4x' as its number."
check "and no run after it is answered" bash -c "! grep -q B3 '$work/not-a-number'"
answer "$work/cut-late" "$work/cut-short-late.xlsx"
check "the runs before a late fault are answered" says "$work/cut-late" "B3001,sized,4,,10,"
check "the fault names its row" says "$work/cut-late.err" \
  "The schedule could not be read to its end, from row 9999 on: the workbook cannot be read: xl/worksheets/sheet1.xml is not well-formed XML: "
check "a late fault exits as unreadable" says "$work/cut-late.err" "exit 4"
refused "$work/bomb.xlsx" "the part xl/worksheets/sheet1.xml of the workbook would expand to 16777216 bytes, past 1 GiB or 100 times the file's size."
refused "$work/protected.xlsx" "the workbook is protected with a password"
refused "$work/encrypted.xlsx" "the workbook is protected with a password"
answer "$work/inline-word" "$work/inline-word.xlsx"
check "a shared text naming the inline type is read as text" says "$work/inline-word" \
  "inlineStr,sized,4,,10,"
head -c 3000 "$work/sized.xlsx" >"$work/damaged.xlsx"
refused "$work/damaged.xlsx" "the workbook's archive is damaged: Not a zip archive."
convert xls "$work/sized.csv"
refused "$work/sized.xls" "this is an Excel 97-2003 workbook (.xls): save it as .xlsx or CSV."

# The cable list as a workbook: the same answers as the CSV list, refusals naming the
# sheet's row and cell, and the refusals of the workbook as a whole.
cp "$fixtures/cables.csv" "$fixtures/listed.csv" "$work/"
answer "$work/listed-csv" --fit --explain --cables "$work/cables.csv" "$work/listed.csv"
check "a schedule of listed cables is answered" says "$work/listed-csv" "K2,sized,726.23,"
for kind in xlsx ods; do
  convert "$kind" "$work/cables.csv"
  answer "$work/listed-$kind" --fit --explain --cables "$work/cables.$kind" "$work/listed.csv"
  check "cables.$kind answers as the CSV list" same "$work/listed-csv" "$work/listed-$kind"
done
printf 'Name,Diameter,Note\nSWA,17.02,2024-05-01\n\nBad,abc,\n' >"$work/bad-list.csv"
printf 'name,diameter\nSWA,2024-05-01\n' >"$work/dated-list.csv"
printf 'name,diameter\nSWA,17\nswa ,18\n' >"$work/twice-list.csv"
for kind in xlsx ods; do
  for list in bad-list dated-list twice-list; do convert "$kind" "$work/$list.csv"; done
  answer "$work/bad" --cables "$work/bad-list.$kind" "$work/listed.csv"
  check "bad-list.$kind names the row and cell, after a blank row" says "$work/bad.err" \
    "The cable list cannot be used, row 4, B4: the diameter 'abc' of 'Bad' is not a number of mm above 0."
  check "bad-list.$kind runs nothing" test ! -s "$work/bad"
  check "bad-list.$kind exits as a refused list" says "$work/bad.err" "exit 6"
  answer "$work/dated" --cables "$work/dated-list.$kind" "$work/listed.csv"
  check "a date as a diameter in dated-list.$kind is refused" says "$work/dated.err" \
    "The cable list cannot be used, row 2: B2 holds a date or a time where a number belongs"
  answer "$work/twice" --cables "$work/twice-list.$kind" "$work/listed.csv"
  check "a name listed twice in twice-list.$kind names its first row" says "$work/twice.err" \
    "The cable list cannot be used, row 3, A3: "
  check "and the row it was first on" says "$work/twice.err" ", first on row 2"
done
answer "$work/protected-list" --cables "$work/protected.xlsx" "$work/listed.csv"
check "a protected workbook as the cable list is refused" says "$work/protected-list.err" \
  "The cable list cannot be read: the workbook is protected with a password"
answer "$work/cut-list" --cables "$work/cut-short-list.xlsx" "$work/listed.csv"
check "a cable list cut short is refused whole" says "$work/cut-list.err" \
  "The cable list cannot be read: the workbook cannot be read: xl/worksheets/sheet1.xml is not well-formed XML: "
check "and nothing runs" test ! -s "$work/cut-list"
answer "$work/bomb-list" --cables "$work/bomb.xlsx" "$work/listed.csv"
check "a zip bomb as the cable list is refused" says "$work/bomb-list.err" \
  "The cable list cannot be read: the part xl/worksheets/sheet1.xml of the workbook would expand"
check "and nothing runs" says "$work/bomb-list.err" "exit 6"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
