#!/usr/bin/env bash
# `cpack -G DEB` makes the package tubora: its control fields, its file list under
# /usr, library dependencies found by dpkg-shlibdeps beside the font added by hand,
# stripped programs, programs that run from the unpacked package, and no error or
# warning from lintian (where it is installed; the test scripts install it).
# Usage: debian_package_test.sh CPACK BUILD_DIR EXPECTED_FILES VERSION MAINTAINER
set -euo pipefail
cpack=$1 build=$2 expected=$3
export TUBORA_VERSION=$4
maintainer=$5
# shellcheck source=SCRIPTDIR/installed_programs.sh
source "$(dirname "$0")/installed_programs.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=$out/tubora_${TUBORA_VERSION}_amd64.deb
[ -f "$deb" ] || {
  echo "no $deb; cpack made:" >&2
  ls "$out" >&2
  exit 1
}

field() { dpkg-deb --field "$deb" "$1"; }
failed=0
expect_field() {
  [ "$(field "$1")" = "$2" ] || {
    echo "$1: '$(field "$1")', expected '$2'" >&2
    failed=1
  }
}
expect_field Package tubora
expect_field Version "$TUBORA_VERSION"
expect_field Architecture amd64
expect_field Maintainer "$maintainer"
expect_field Section utils

# Depends is a list of "package (>= version)" entries; compare the package names.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | LC_ALL=C sort -u)
for needed in fonts-liberation libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qx "$needed" <<<"$depends" || {
    echo "Depends lacks $needed: $(field Depends)" >&2
    failed=1
  }
done
[ -n "$(field Description | sed -n 2p)" ] || {
  echo "Description has no long text" >&2
  failed=1
}

# Every file lies under /usr, as the installed tree lists it.
diff -u <(sed 's|^|usr/|' "$expected") \
  <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort) ||
  failed=1

# lintian at its default level: every error and warning fails the test.
if command -v lintian >/dev/null; then
  if ! lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1; then
    echo "lintian on $(basename "$deb"):" >&2
    cat "$out/lintian.log" >&2
    failed=1
  fi
else
  echo "lintian is not installed: the package is not checked by it"
fi

dpkg-deb --extract "$deb" "$out/root"
for program in tubora tubora-calc; do
  file --brief "$out/root/usr/bin/$program" | grep -q ', stripped' || {
    echo "$program is not stripped" >&2
    failed=1
  }
done
check_calc_runs "$out/root/usr" || failed=1
check_menu_entry_starts_window "$out/root/usr" || failed=1

[ "$failed" -eq 0 ] && echo "package $(basename "$deb"): $(field Depends)"
exit "$failed"
