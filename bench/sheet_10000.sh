#!/usr/bin/env bash
# Benchmark (not part of the test run): the calculation sheet of a generated schedule
# of 10,000 runs (conductor and cable runs alike, a few failing), as a PDF; wall time,
# processor time and peak memory by GNU time, pages and size by poppler's pdfinfo.
# With an inside size, every cable run is checked against it and drawn on the sheet.
#   bash bench/sheet_10000.sh [RUNS [INSIDE]]   (default 10000 runs, no inside size; e.g. 5000 60x40)
# TUBORA_CALC_PROGRAM names a tubora-calc to measure; without it the script builds one
# in TUBORA_BENCH_BUILD (default build-bench-sheet, a Release build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages cmake ninja-build g++ libcli11-dev qt6-base-dev libpango1.0-dev \
  fonts-dejavu-core poppler-utils time

runs=${1:-10000}
inside=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

calc=${TUBORA_CALC_PROGRAM:-}
if [ -z "$calc" ]; then
  build=${TUBORA_BENCH_BUILD:-build-bench-sheet}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUBORA_WINDOW=OFF \
    -DTUBORA_BENCHMARKS=OFF -DTUBORA_TESTS=OFF >/dev/null
  cmake --build "$build" --parallel 2 --target tubora-calc >/dev/null
  calc="$build/calc/tubora-calc"
fi

schedule="$work/schedule.csv"
awk -v runs="$runs" -v inside="$inside" 'BEGIN {
  print "id,mode,wireway,size,count,size,count"
  split("1 1.5 2.5 4 6 10 16 25 35 50 70", sizes, " ")
  split("conduit ducting trunking", wireways, " ")
  if (inside != "") for (k in wireways) wireways[k] = wireways[k] " " inside
  for (i = 1; i <= runs; i++) {
    if (i % 500 == 0) { printf "DB%d-L%d,conductors,,2.5,x%d\n", i / 40, i, i; continue }
    if (i % 3 == 0) {
      printf "DB%d-P%d,cables,%s,%d.5,%d,%d,%d\n", i / 40, i, wireways[i % 3 + 1], i % 30, i % 4 + 1, i % 9 + 1, i % 3 + 1
    } else {
      printf "DB%d-L%d,conductors,,%s,%d,%s,%d\n", i / 40, i, sizes[i % 11 + 1], i % 5, sizes[(i + 4) % 11 + 1], i % 3
    }
  }
}' >"$schedule"
echo "schedule: $runs runs, $(wc -c <"$schedule") bytes"

sheet="$work/sheet.pdf"
/usr/bin/time -v "$calc" sheet --coc "CoC 2026/0001" --installation "Benchmark" \
  --date 2026-12-15 --output "$sheet" "$schedule" 2>"$work/time.txt" >/dev/null || true
awk -F': ' '/Elapsed \(wall clock\)/ { print "wall time:        " $2 }
            /User time/ { print "user time:        " $2 " s" }
            /System time/ { print "system time:      " $2 " s" }
            /Maximum resident set size/ { printf "peak memory:      %.1f MB\n", $2 / 1024 }' \
  "$work/time.txt"
echo "pages:            $(pdfinfo "$sheet" | awk '/^Pages:/ { print $2 }')"
echo "PDF size:         $(($(wc -c <"$sheet") / 1024)) KiB"
