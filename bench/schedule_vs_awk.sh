#!/usr/bin/env bash
# Benchmark (not part of the test run): tubora-calc sizing a generated schedule of a
# million cable runs, against awk reading the same file and doing the plain double
# arithmetic of the cable method; wall time by hyperfine, peak memory by GNU time.
#   bash bench/schedule_vs_awk.sh [RUNS]      (default 1000000)
# TUBORA_BENCH_BUILD names the build folder (default build-bench-schedule, a Release
# build of tubora-calc alone, which needs neither Qt Widgets nor Google Benchmark).
# Every benchmark script configures its folder with all the options it relies on.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages cmake ninja-build g++ libcli11-dev qt6-base-dev hyperfine time mawk

runs=${1:-1000000}
build=${TUBORA_BENCH_BUILD:-build-bench-schedule}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both programs read and write numbers with "." here.
export LC_ALL=C

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUBORA_CALC=ON -DTUBORA_WINDOW=OFF \
  -DTUBORA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel 2 --target tubora-calc >/dev/null
calc="$build/calc/tubora-calc"

schedule="$work/schedule.csv"
small="$work/small.csv"
mawk -v runs="$runs" -f bench/make_cable_schedule.awk >"$schedule"
head -n $((runs / 100 + 1)) "$schedule" >"$small"
echo "schedule: $runs cable runs, $(wc -c <"$schedule") bytes"

awks=()
for candidate in mawk gawk; do
  command -v "$candidate" >/dev/null && awks+=("$candidate")
done

commands=(-n tubora-calc "$calc schedule $schedule")
for awk_program in "${awks[@]}"; do
  commands+=(-n "$awk_program" "$awk_program -f bench/cable_areas.awk $schedule")
done
hyperfine --warmup 1 --runs "${TUBORA_BENCH_REPEATS:-5}" --export-markdown "$work/times.md" \
  "${commands[@]}" >/dev/null
cat "$work/times.md"

peak_memory() {  # peak resident memory in KiB of the given command
  /usr/bin/time -v "$@" 2>&1 >/dev/null | mawk -F': ' '/Maximum resident set size/ { print $2 }'
}
echo
echo "peak memory (KiB): tubora-calc $(peak_memory "$calc" schedule "$small") for $((runs / 100))" \
  "runs, $(peak_memory "$calc" schedule "$schedule") for $runs runs;" \
  "mawk $(peak_memory mawk -f bench/cable_areas.awk "$schedule")"

# How often the plain double arithmetic gives another area than the calculator.
"$calc" schedule "$schedule" >"$work/calc.csv"
mawk -f bench/cable_areas.awk "$schedule" >"$work/awk.csv"
paste -d ',' "$work/calc.csv" "$work/awk.csv" |
  mawk -F ',' 'NR > 1 && $5 != $11 { ++differ; if (shown++ < 3) print "  " $1 ": calculator " $5 ", awk " $11 }
               END { print "areas that differ from awk: " differ + 0 " of " NR - 1 }'
