#!/usr/bin/env bash
# `cmake --install` into an empty folder gives exactly the listed files, and the
# programs run from there.
# Usage: install_tree_test.sh CMAKE BUILD_DIR EXPECTED_FILES VERSION
set -euo pipefail
cmake=$1 build=$2 expected=$3
export TUBORA_VERSION=$4
# shellcheck source=SCRIPTDIR/installed_programs.sh
source "$(dirname "$0")/installed_programs.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/prefix" >/dev/null

diff -u "$expected" <(files_below "$root/prefix")
check_calc_runs "$root/prefix"
check_menu_entry_starts_window "$root/prefix"
echo "installed tree: $(wc -l <"$expected") files as listed, both programs run"
