# The Debian 12 packages the build and the tests need; sourced by the set-up scripts.
# The calculation sheet: Pango and cairo (libpango1.0-dev brings libcairo2-dev) set and
# draw it in DejaVu Sans; poppler's tools read the PDF back in the tests. Schedules as
# workbooks: libzip checks the archive and hands over its parts, libdeflate expands an
# .xlsx sheet (twice zlib's speed) for liborcus's SAX parser, liborcus reads .ods; in the
# tests LibreOffice Calc saves the CSV fixtures as workbooks and Python writes the odd ones.
# Results as workbooks: libxlsxwriter writes them, LibreOffice reads them back in the tests.
# shellcheck shell=bash disable=SC2034  # the lists are for the scripts that source this file
TUBORA_BUILD_PACKAGES=(
  cmake ninja-build g++ pkgconf
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  qt6-base-dev fonts-liberation
  libpango1.0-dev fonts-dejavu-core poppler-utils
  desktop-file-utils appstream dpkg-dev file lintian
  clang-format
  liborcus-dev libzip-dev libdeflate-dev libreoffice-calc-nogui python3
  libxlsxwriter-dev
)

# The cross builds of the sizing library and its tests: aarch64 with Debian's cross
# compiler, run under qemu-user, and WebAssembly with Debian's emscripten (which
# brings Node.js), run under Node.js. GoogleTest comes as sources in libgtest-dev.
TUBORA_CROSS_PACKAGES=(
  cmake ninja-build libgtest-dev
  g++-aarch64-linux-gnu qemu-user
  emscripten
)

# The web app: Debian's emscripten builds it, rsvg-convert draws its icons, Python's
# static server serves it; the browser suite runs Playwright (from npm, which comes
# with Node.js) on Debian's chromium. The page writes results workbooks with
# libxlsxwriter built from Debian's sources, which dpkg-dev unpacks.
TUBORA_WEB_PACKAGES=(
  cmake ninja-build emscripten librsvg2-bin python3
  chromium nodejs dpkg-dev
)

# Node.js from Debian has npm in a package of its own; other builds of Node.js bring it.
install_npm() {
  command -v npm >/dev/null || install_missing_packages npm
}

# Installs whatever of the given packages is missing (as root; uses sudo otherwise).
install_missing_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends \
    "${missing[@]}"
}
