#!/usr/bin/env bash
# Screenshots of the calculator window for the README, one in each of its four states
# and one at twice the scale, written to docs/screenshots/. The window runs on a
# private Xvfb display under the openbox window manager (so the title bar shows), is
# driven like a user would with xdotool, captured with its frame by ImageMagick's
# import, and ended with SIGTERM.
#   bash scripts/screenshots.sh
# TUBORA_DISPLAY_NUMBER picks the display number (default: the first free from 91).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages "${TUBORA_BUILD_PACKAGES[@]}" xvfb xauth openbox imagemagick xdotool

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target tubora >/dev/null
program=$PWD/build/window/tubora
shots=$PWD/docs/screenshots
mkdir -p "$shots"

source scripts/private_display.sh
work=$(mktemp -d)
tubora_pid=''
clean_up() {
  if [ -n "$tubora_pid" ]; then
    kill "$tubora_pid" 2>/dev/null || true
    wait "$tubora_pid" 2>/dev/null || true
  fi
  stop_private_display
  rm -rf "$work"
}
trap clean_up EXIT
start_private_display "$work"
start_window_manager

# The window's environment: the X platform, "." as decimal symbol, a runtime folder.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

window='' scale=1 band_top=0
start_tubora() {
  scale=$1
  QT_SCALE_FACTOR=$scale "$program" &
  tubora_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Conduit, ducting')
  window=${window%%$'\n'*}
  # The client area lies below the menu bar, inside the 10-pixel band: the window is
  # the menu bar plus the band of 10 around the 645 x 437 client area.
  local height
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  band_top=$((height - 447 * scale))
  sleep 1  # placed and painted
}

# Clicks the point (x, y) of the client area, given at scale 1.
click() {
  xdotool mousemove --window "$window" $((($1 + 10) * scale)) $(($2 * scale + band_top)) click 1
  sleep 0.2
}

# Clicks a field at (x, y) and types the text into it.
type_into() {
  click "$1" "$2"
  xdotool type --delay 20 "$3"
  sleep 0.2
}

# The controls used below, at their client-area centres (places of the window's layout).
tick_conductor() { click 25 $((98 + 24 * $1 + 8)); }              # tick box of conductor row $1
type_count() { type_into 162 $((98 + 24 * $1 + 10)) "$2"; }       # its count field
type_cable_size() { type_into 58 $((194 + 24 * $1 + 10)) "$2"; }  # size field of cable row $1
type_cable_number() { type_into 162 $((194 + 24 * $1 + 10)) "$2"; }
press_execute() { click 47 414; }
choose_cables() { click 40 52; }    # "Multi or single core cables"
choose_ducting() { click 240 75; }  # "Ducting"

shoot() {
  xdotool mousemove 0 0  # no hover highlight
  sleep 0.5
  import -window "$window" -frame -define png:exclude-chunks=date,time "$shots/$1.png"
  echo "$shots/$1.png"
}

stop_tubora() {
  kill -TERM "$tubora_pid"
  local status=0
  wait "$tubora_pid" || status=$?
  tubora_pid=''
  [ "$status" -eq 0 ] || { echo "screenshots.sh: tubora ended with $status" >&2; exit 1; }
}

# The example of the README: 4 conductors of 2.5 mm² and 2 of 4 mm².
conductor_example() {
  tick_conductor 2
  tick_conductor 3
  type_count 2 4
  type_count 3 2
}

start_tubora 1
conductor_example
shoot conductor-input
press_execute
shoot conductor-result
# Ducting for 2 cables of 10 mm² and 3 of 4.5 mm².
choose_cables
choose_ducting
type_cable_size 0 10
type_cable_number 0 2
type_cable_size 1 4.5
type_cable_number 1 3
shoot cable-input
press_execute
shoot cable-result
stop_tubora

start_tubora 2
conductor_example
press_execute
shoot conductor-result-scale-2
stop_tubora
