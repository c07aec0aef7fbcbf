#!/usr/bin/env bash
# Benchmark (not part of the test run): start-up of the calculator window tubora
# against bare_window, a bare Qt window holding the same 54 components as Qt's plain
# widgets in the same style and font, side by side. Both programs end once their
# window is first shown and painted (TUBORA_EXIT_WHEN_SHOWN=1), so the wall time of a
# run is the time from process start to the first shown window, and its peak memory
# (maximum resident set size, by GNU time) that of the start. The two programs take
# turns, run after run, so that a change in the machine's load falls on both alike.
# Offscreen, and on a private Xvfb display without a window manager.
#   bash bench/startup/startup_vs_bare.sh [RUNS]      (default 200 runs of each)
# TUBORA_BENCH_BUILD names the build folder (default build-bench-startup, a Release
# build). Every benchmark script configures its folder with all the options it
# relies on.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
source scripts/private_display.sh
install_missing_packages "${TUBORA_BUILD_PACKAGES[@]}" time mawk xvfb xauth

runs=${1:-200}
warmup_runs=5
build=${TUBORA_BENCH_BUILD:-build-bench-startup}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUBORA_CALC=ON -DTUBORA_WINDOW=ON \
  -DTUBORA_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel 2 --target tubora bare_window >/dev/null
bare=$build/bench/startup/bare_window
tubora=$build/window/tubora

work=$(mktemp -d)
trap 'stop_private_display; rm -rf "$work"' EXIT
export TUBORA_EXIT_WHEN_SHOWN=1 LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Runs the program once; prints its name, wall time in microseconds and peak memory in KiB.
run_once() {
  local name=$1 program=$2
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/memory" "$program" >/dev/null 2>"$work/stderr" || {
    echo "$name failed:" >&2
    cat "$work/stderr" >&2
    return 1
  }
  local end=$EPOCHREALTIME
  echo "$name $((${end/./} - ${start/./})) $(tail -n 1 "$work/memory")"
}

# One table for the platform in QT_QPA_PLATFORM, headed by the given title.
measure() {
  local title=$1 run
  for ((run = 0; run < warmup_runs; run++)); do
    run_once bare_window "$bare" >/dev/null
    run_once tubora "$tubora" >/dev/null
  done
  for ((run = 0; run < runs; run++)); do
    run_once bare_window "$bare"
    run_once tubora "$tubora"
  done >"$work/runs"
  echo "$title, $runs runs of each"
  printf '  %-12s %20s %12s %26s\n' program 'time mean ± sd (ms)' 'median (ms)' \
    'peak memory median (KiB)'
  local name time_median memory_median
  declare -A time_mean time_sd time_median_of memory_of
  for name in bare_window tubora; do
    read -r time_mean[$name] time_sd[$name] < <(mawk -v name="$name" '
      $1 == name { n++; sum += $2; squares += $2 * $2 }
      END { mean = sum / n; printf "%.3f %.3f\n", mean / 1000, sqrt(squares / n - mean * mean) / 1000 }
    ' "$work/runs")
    time_median=$(mawk -v name="$name" '$1 == name { print $2 }' "$work/runs" | sort -n |
      mawk '{ v[NR] = $1 } END { printf "%.3f\n", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2000 }')
    memory_median=$(mawk -v name="$name" '$1 == name { print $3 }' "$work/runs" | sort -n |
      mawk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    time_median_of[$name]=$time_median
    memory_of[$name]=$memory_median
    printf '  %-12s %13.1f ± %5.1f %12.1f %26d\n' "$name" "${time_mean[$name]}" \
      "${time_sd[$name]}" "$time_median" "$memory_median"
  done
  mawk -v tm="${time_mean[tubora]}" -v bm="${time_mean[bare_window]}" \
    -v td="${time_median_of[tubora]}" -v bd="${time_median_of[bare_window]}" \
    -v tr="${memory_of[tubora]}" -v br="${memory_of[bare_window]}" \
    'BEGIN { printf "  %-12s %20.3f %12.3f %26.3f\n\n", "tubora/bare", tm / bm, td / bd, tr / br }'
}

echo "start-up to the first shown window: tubora against a bare Qt window ($build)"
echo
export QT_QPA_PLATFORM=offscreen
measure offscreen
start_private_display "$work"
export QT_QPA_PLATFORM=xcb
measure "xcb on Xvfb $DISPLAY, no window manager"
