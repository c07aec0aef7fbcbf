#!/usr/bin/env bash
# Builds the web app with Debian's emscripten, and the npm modules the page uses, into
# build-web/site/: plain files that any static web host can serve. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages "${TUBORA_WEB_PACKAGES[@]}"
install_npm
# The page's npm modules (fflate) become files of the site.
(cd web && npm ci --no-audit --no-fund)

# libxlsxwriter for the results workbook, from Debian's sources (built once, then kept).
xlsxwriter=$(bash scripts/web-xlsxwriter.sh)

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DTUBORA_WEB=ON -DTUBORA_TESTS=OFF -DTUBORA_WEB_XLSXWRITER="$xlsxwriter"
cmake --build build-web --parallel "$(nproc)" --target web_site
