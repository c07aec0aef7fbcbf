#!/usr/bin/env bash
# Benchmark (not part of the test run): tubora-calc sizing a generated schedule of
# 100,000 cable runs as CSV, and the same schedule as LibreOffice Calc saves it as .xlsx
# and .ods; wall time by hyperfine, peak memory by GNU time, and the answers compared.
# Then the results written as CSV and as an .xlsx workbook (--output), with and without
# --explain; and for a tenth of the runs and for all of them the peak memory of reading
# the schedule as .xlsx and of writing the results, which shows whether memory grows
# with the number of runs.
#   bash bench/workbook_vs_csv.sh [RUNS]      (default 100000)
# TUBORA_BENCH_BUILD names the build folder (default build-bench-schedule, a Release
# build of tubora-calc alone).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages cmake ninja-build g++ libcli11-dev qt6-base-dev hyperfine time mawk \
  liborcus-dev libzip-dev libdeflate-dev libreoffice-calc-nogui libxlsxwriter-dev

runs=${1:-100000}
build=${TUBORA_BENCH_BUILD:-build-bench-schedule}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C HOME=$work

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUBORA_CALC=ON -DTUBORA_WINDOW=OFF \
  -DTUBORA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel 1 --target tubora-calc >/dev/null
calc="$build/calc/tubora-calc"

schedule="$work/schedule.csv"
mawk -v runs="$runs" -f bench/make_cable_schedule.awk >"$schedule"
for kind in xlsx ods; do
  soffice -env:UserInstallation="file://$work/profile" --headless --convert-to "$kind" \
    --outdir "$work" "$schedule" >/dev/null 2>&1
done
for file in schedule.csv schedule.xlsx schedule.ods; do
  echo "$file: $(wc -c <"$work/$file") bytes"
done

"$calc" schedule "$schedule" >"$work/csv.out"
for kind in xlsx ods; do
  "$calc" schedule "$work/schedule.$kind" >"$work/$kind.out"
  cmp -s "$work/csv.out" "$work/$kind.out" && echo "$kind: the same answers as the CSV" ||
    echo "$kind: ANSWERS DIFFER from the CSV"
done

hyperfine --warmup 1 --runs 5 \
  -n csv "$calc schedule $schedule" \
  -n xlsx "$calc schedule $work/schedule.xlsx" \
  -n ods "$calc schedule $work/schedule.ods"

for file in schedule.csv schedule.xlsx schedule.ods; do
  /usr/bin/time -f "$file: peak memory %M KiB" "$calc" schedule "$work/$file" >/dev/null
done

hyperfine --warmup 1 --runs 5 \
  -n "results csv" "$calc schedule --output $work/results.csv $schedule" \
  -n "results xlsx" "$calc schedule --output $work/results.xlsx $schedule" \
  -n "results csv --explain" "$calc schedule --explain --output $work/results.csv $schedule" \
  -n "results xlsx --explain" "$calc schedule --explain --output $work/results.xlsx $schedule"

for count in $((runs / 10)) "$runs"; do
  head -n $((count + 1)) "$schedule" >"$work/part.csv"
  soffice -env:UserInstallation="file://$work/profile" --headless --convert-to xlsx \
    --outdir "$work" "$work/part.csv" >/dev/null 2>&1
  /usr/bin/time -f "$count runs, schedule read as xlsx: peak memory %M KiB" \
    "$calc" schedule "$work/part.xlsx" >/dev/null
  for kind in csv xlsx; do
    /usr/bin/time -f "$count runs, results $kind --explain: peak memory %M KiB" \
      "$calc" schedule --explain --output "$work/results.$kind" "$work/part.csv"
    echo "  $(wc -c <"$work/results.$kind") bytes"
  done
done
