# Checks of an installed tree of tubora (a prefix such as /usr): both programs run
# from there, and the desktop entry's command starts the window program of that tree.
# Sourced by the install and package tests.
# shellcheck shell=bash

# The relative paths of the files and links below a folder, sorted bytewise.
files_below() {
  (cd "$1" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}

# tubora-calc of the tree answers with its version and sizes a conduit.
check_calc_runs() {
  local prefix=$1
  local version
  version=$("$prefix/bin/tubora-calc" --version)
  [ "$version" = "tubora-calc $TUBORA_VERSION" ] || {
    echo "tubora-calc --version said: $version" >&2
    return 1
  }
  local sized
  sized=$("$prefix/bin/tubora-calc" --decimal-separator . conductors 2.5=4 4=2)
  grep -qx 'Conduit diameter in mm: 20' <<<"$sized" || {
    echo "tubora-calc conductors 2.5=4 4=2 said: $sized" >&2
    return 1
  }
}

# Whether a process has its own handler on SIGTERM (bit 15 of SigCgt).
catches_sigterm() {
  local caught
  caught=$(awk '$1 == "SigCgt:" { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$caught" ] && (((0x$caught >> 14) & 1))
}

# The desktop entry's Exec, run the way a menu runs it with the tree's programs first
# on the search path, starts that tree's window program (drawn offscreen); it runs its
# event loop until SIGTERM ends it with exit code 0, as the end of a session does.
check_menu_entry_starts_window() {
  local prefix=$1
  local entry=$prefix/share/applications/tubora.desktop
  local command
  command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUdDnNickvm]//g')
  [ -n "$command" ] || {
    echo "no Exec in $entry" >&2
    return 1
  }
  # shellcheck disable=SC2086  # Exec is a command line: split it into words
  PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen $command &
  local pid=$!
  # Until its exec the child is a copy of this shell, which catches SIGTERM itself
  # and ends with status 143 on it: wait for the program, then for its handler.
  local shell
  shell=$(readlink "/proc/$$/exe")
  local tries=0
  until [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" != "$shell" ] && catches_sigterm "$pid"; do
    if ! kill -0 "$pid" 2>/dev/null || ((++tries > 200)); then
      echo "'$command' did not come up" >&2
      kill -KILL "$pid" 2>/dev/null
      wait "$pid"
      return 1
    fi
    sleep 0.05
  done
  local started
  started=$(readlink "/proc/$pid/exe")
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  [ "$started" = "$(readlink -f "$prefix/bin/tubora")" ] || {
    echo "'$command' started $started, not the installed program" >&2
    return 1
  }
  [ "$status" -eq 0 ] || {
    echo "the window program ended with status $status on SIGTERM" >&2
    return 1
  }
}
