#!/usr/bin/env bash
# Benchmark (not part of the test run): tubora-calc writing the results of a generated
# schedule of cable runs as CSV and as an .xlsx workbook, with and without --explain;
# wall time by hyperfine, peak memory by GNU time for two sizes of schedule, which
# shows whether memory grows with the number of runs.
#   bash bench/results_workbook_vs_csv.sh [RUNS]      (default 100000)
# TUBORA_BENCH_BUILD names the build folder (default build-bench-schedule, a Release
# build of tubora-calc alone).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages cmake ninja-build g++ libcli11-dev qt6-base-dev hyperfine time mawk \
  liborcus-dev libzip-dev libxlsxwriter-dev

runs=${1:-100000}
build=${TUBORA_BENCH_BUILD:-build-bench-schedule}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUBORA_CALC=ON -DTUBORA_WINDOW=OFF \
  -DTUBORA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel 1 --target tubora-calc >/dev/null
calc="$build/calc/tubora-calc"

schedule="$work/schedule.csv"
mawk -v runs="$runs" -f bench/make_cable_schedule.awk >"$schedule"

hyperfine --warmup 1 --runs 5 \
  -n csv "$calc schedule --output $work/results.csv $schedule" \
  -n xlsx "$calc schedule --output $work/results.xlsx $schedule" \
  -n "csv --explain" "$calc schedule --explain --output $work/results.csv $schedule" \
  -n "xlsx --explain" "$calc schedule --explain --output $work/results.xlsx $schedule"

for count in $((runs / 10)) "$runs"; do
  head -n $((count + 1)) "$schedule" >"$work/part.csv"
  for kind in csv xlsx; do
    /usr/bin/time -f "$count runs, $kind: peak memory %M KiB" \
      "$calc" schedule --explain --output "$work/results.$kind" "$work/part.csv"
    echo "  $(wc -c <"$work/results.$kind") bytes"
  done
done
