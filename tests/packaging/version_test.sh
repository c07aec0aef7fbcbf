#!/usr/bin/env bash
# The product's version is written once, in the CMake project: everything that shows
# it shows that version, and no file that the build fills in holds it by hand.
# Usage: version_test.sh VERSION SOURCE_DIR BUILD_DIR METAINFO
set -euo pipefail
version=$1 source=$2 build=$3 metainfo=$4

failed=0
expect() {  # what, shown, expected
  [ "$2" = "$3" ] || {
    echo "$1 shows '$2', expected '$3'" >&2
    failed=1
  }
}

expect "tubora-calc --version" "$("$build/calc/tubora-calc" --version)" "tubora-calc $version"
expect "the window's about menu" \
  "$(sed -n 's/.*kVersionCaption\[\] = "\(.*\)";/\1/p' "$build/window/generated/window/about_menu.h")" \
  "version $version"
expect "the AppStream release" \
  "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)" "$version"
expect "the package's changelog" \
  "$(gzip -dc "$build/packaging/changelog.gz" | sed -n '1s/^tubora (\([^)]*\)).*/\1/p')" "$version"
for manual in calc/tubora-calc.1.gz window/tubora.1.gz; do
  expect "the manual page $manual" \
    "$(gzip -dc "$build/$manual" | sed -n 's/^\.TH [^"]*"[^"]*" "\([^"]*\)".*/\1/p')" \
    "tubora $version"
done
# The page gets the version when the site is assembled (web/assemble_site.cmake).
expect "the page's version placeholder" \
  "$(grep -c 'tubora version @PROJECT_VERSION@\.' "$source/web/index.html")" 1
# The npm packages of the browser suite are never published: they carry no version.
for npm_file in package.json package-lock.json; do
  expect "the version fields of web/$npm_file" \
    "$(grep -c '^ *"version": ".*",$' <(sed -n '1,/"node_modules\//p' "$source/web/$npm_file"))" 0
done

# The files that the build fills in hold placeholders, never the version itself.
for template in web/index.html packaging/tubora.metainfo.xml.in packaging/changelog.in \
  window/tubora1.ui window/about_menu.h.in window/tubora.1 calc/tubora-calc.1 \
  bench/startup/bare_window.cpp; do
  if grep -Fn -e "version $version" -e "tubora $version" -e "\"$version\"" -e "($version)" \
    "$source/$template" >&2; then
    echo "$template writes the version $version by hand" >&2
    failed=1
  fi
done

[ "$failed" -eq 0 ] && echo "version $version everywhere"
exit "$failed"
