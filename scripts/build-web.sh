#!/usr/bin/env bash
# Builds the web app with Debian's emscripten into build-web/site/: plain files that
# any static web host can serve. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages "${TUBORA_WEB_PACKAGES[@]}"

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DTUBORA_WEB=ON -DTUBORA_TESTS=OFF
cmake --build build-web --parallel "$(nproc)" --target web_site
