# A private X display on Xvfb for the screenshot and benchmark scripts, reachable only
# with its own cookie, optionally with the openbox window manager; sourced.
#   start_private_display FOLDER   (the folder keeps the cookie and the logs)
#   start_window_manager
#   stop_private_display           (ends what the two started)
# TUBORA_DISPLAY_NUMBER picks the display number (default: the first free from 91).
# shellcheck shell=bash

private_display_pids=()

start_private_display() {
  local folder=$1
  local number=${TUBORA_DISPLAY_NUMBER:-91}
  if [ -z "${TUBORA_DISPLAY_NUMBER:-}" ]; then
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
      number=$((number + 1))
    done
  fi
  export DISPLAY=:$number XAUTHORITY=$folder/Xauthority
  : >"$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  # Xvfb writes the display number to the pipe once it takes connections.
  mkfifo "$folder/display-ready"
  Xvfb "$DISPLAY" -screen 0 1600x1200x24 -nolisten tcp -auth "$XAUTHORITY" \
    -displayfd 3 3>"$folder/display-ready" >"$folder/xvfb.log" 2>&1 &
  private_display_pids+=($!)
  local ready=''
  read -r -t 20 ready <"$folder/display-ready" || true
  if [ "$ready" != "$number" ]; then
    echo "Xvfb did not start on $DISPLAY:" >&2
    cat "$folder/xvfb.log" >&2
    return 1
  fi
}

start_window_manager() {
  openbox --sm-disable >"$(dirname "$XAUTHORITY")/openbox.log" 2>&1 &
  private_display_pids+=($!)
  # The window manager answers for the desktops once it runs.
  local try
  for ((try = 0; try < 100; try++)); do
    xdotool get_num_desktops >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY" >&2
  return 1
}

stop_private_display() {
  local index
  for ((index = ${#private_display_pids[@]} - 1; index >= 0; index--)); do
    kill "${private_display_pids[index]}" 2>/dev/null || true
    wait "${private_display_pids[index]}" 2>/dev/null || true
  done
  private_display_pids=()
}
