#!/usr/bin/env bash
# A schedule's results written as a workbook, read back by LibreOffice Calc: every cell
# as it shows it gives the CSV's text, numbers are number cells and identifiers stay
# text, even those a spreadsheet would take for a formula. The same results give the
# same bytes; a workbook that cannot be written whole leaves no file, and the target
# it was to replace as it was.
#   results_workbook_test.sh TUBORA_CALC FIXTURES_DIR
set -uo pipefail
calc=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C TZ=UTC
source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/libreoffice.sh"

# LibreOffice's CSV of the first sheet: comma, quotation mark, UTF-8, the cells as shown
# (their number formats applied); with "quoted" every text cell quoted, so that a text
# cell and a number cell of the same digits differ.
as_csv() {  # workbook, then "quoted" or nothing
  local quote_text=false
  [ "${2:-}" = quoted ] && quote_text=true
  rm -rf "$work/out"
  soffice_convert "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,$quote_text,true,true" \
    "$work/out" "$1"
  cat "$work/out/$(basename "${1%.*}").csv"
}

# Runs tubora-calc; its exit status and standard error in FILE.err.
run() {  # file for standard output, then the arguments
  local into=$1
  shift
  "$calc" "$@" >"$into" 2>"$into.err"
  echo "exit $?" >>"$into.err"
}
says() { grep -qF -- "$2" "$1"; }  # file, text

cp "$fixtures/sized.csv" "$fixtures/failing.csv" "$work/"
for schedule in sized failing; do
  for options in "" "--fit --explain"; do
    # shellcheck disable=SC2086  # the options are words
    "$calc" schedule $options "$work/$schedule.csv" >"$work/expected.csv" 2>/dev/null
    # shellcheck disable=SC2086
    run "$work/none" schedule $options --output "$work/results.xlsx" "$work/$schedule.csv"
    check "$schedule $options: the workbook shows the CSV's texts in every cell" \
      cmp -s "$work/expected.csv" <(as_csv "$work/results.xlsx")
    check "$schedule $options: nothing on standard output" test ! -s "$work/none"
  done
done
run "$work/none" schedule --fit --output "$work/results.xlsx" "$work/sized.csv"
run "$work/none" schedule --fit --format xlsx --output "$work/given.XLSX" "$work/sized.csv"
check "--format xlsx writes a workbook of any name" cmp -s "$work/given.XLSX" "$work/results.xlsx"
run "$work/none" schedule --fit --output "$work/again.xlsx" "$work/sized.csv"
check "the same results give the same bytes" cmp -s "$work/again.xlsx" "$work/results.xlsx"
"$calc" schedule --fit --format xlsx --output - "$work/sized.csv" >"$work/piped.xlsx"
check "--output - writes the workbook to standard output" \
  cmp -s "$work/piped.xlsx" "$work/results.xlsx"
run "$work/none" schedule --output "$work/results.csv" "$work/sized.csv"
check "--output with another name writes the CSV" \
  cmp -s "$work/results.csv" <("$calc" schedule "$work/sized.csv")

# Identifiers that a spreadsheet takes for a formula, and one that looks like a number.
printf '%s\n' 'id,mode,wireway,size,count' '=1+1,conductors,,2.5,4' '+1,conductors,,2.5,4' \
  '-1,conductors,,2.5,4' '@SUM(A1),conductors,,2.5,4' '42,cables,,4,x' \
  '_x0041_,cables,,10,2' >"$work/ids.csv"
run "$work/none" schedule --output "$work/ids.xlsx" "$work/ids.csv"
check "formula-like identifiers are shown as typed" \
  cmp -s <("$calc" schedule "$work/ids.csv" 2>/dev/null) <(as_csv "$work/ids.xlsx")
as_csv "$work/ids.xlsx" quoted >"$work/ids-quoted.csv"
for line in '"=1+1","sized",56,20,314.15,' '"@SUM(A1)","sized",56,20,314.15,' \
  "\"42\",\"failed\",,,,\"'x' is not" '"_x0041_","sized",20,,50,'; do
  check "a text identifier and number cells: $line" says "$work/ids-quoted.csv" "$line"
done

# The decimal comma: the same values and formats, the texts with the comma.
run "$work/none" schedule --decimal-separator , --output "$work/comma.xlsx" "$work/ids.csv"
check "numbers written with a decimal comma are the same number cells" \
  cmp -s <(as_csv "$work/ids.xlsx" quoted) <(as_csv "$work/comma.xlsx" quoted)

# Written whole or not at all.
echo "kept" >"$work/kept.xlsx"
printf 'id,mode\n' >"$work/no-header.csv"
run "$work/none" schedule --output "$work/kept.xlsx" "$work/no-header.csv"
check "an unreadable schedule exits 4" says "$work/none.err" "exit 4"
check "an unreadable schedule leaves the target as it was" grep -qx kept "$work/kept.xlsx"
{
  echo 'id,mode,wireway,size,number'
  printf '%*s,cables,,10,2\n' 40000 "" | tr ' ' x
} >"$work/long.csv"
run "$work/none" schedule --output "$work/kept.xlsx" "$work/long.csv"
check "a text too long for a cell fails the write" says "$work/none.err" \
  "Cannot write the results '$work/kept.xlsx': row 2, column 1: String exceeds Excel's limit of 32,767 characters."
check "a failed write exits 5" says "$work/none.err" "exit 5"
check "a failed write leaves the target as it was" grep -qx kept "$work/kept.xlsx"
check "a failed write leaves no temporary file" \
  test "$(find "$work" -maxdepth 1 -name '.kept.xlsx.*' | wc -l)" -eq 0
run "$work/none" schedule --output "$work/missing/results.xlsx" "$work/sized.csv"
check "a folder that is not there is told" says "$work/none.err" \
  "Cannot write the results '$work/missing/results.xlsx': No such file or directory."
run "$work/none" schedule --output /dev/full "$work/sized.csv"
check "a full device is told" says "$work/none.err" \
  "Cannot write the results '/dev/full': No space left on device."

# Wrong command lines.
run "$work/none" schedule --format xlsx "$work/sized.csv"
check "--format xlsx needs --output" says "$work/none.err" \
  "--format xlsx writes a workbook into a file: give it with --output FILE."
run "$work/none" schedule --format csv --output "$work/r.xlsx" "$work/sized.csv"
check "a workbook's name with another format is refused" says "$work/none.err" \
  "--output '$work/r.xlsx' names a workbook, but --format is csv"
check "and nothing is written" test ! -e "$work/r.xlsx"
run "$work/none" schedule --output "$work/sized.csv" "$work/sized.csv"
check "the schedule being read is not replaced" says "$work/none.err" \
  "The results would replace the schedule they come from"
run "$work/none" conductors --format xlsx 2.5=4
check "a single run has no workbook" says "$work/none.err" "exit 2"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
