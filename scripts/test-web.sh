#!/usr/bin/env bash
# Builds the web app and runs its browser suite: Playwright (from npm, as the lock
# file gives it) driving Debian's chromium headless against the built site, with the
# native tubora-calc to compare the texts with (built here, or brought up to date: the
# build is incremental, and an old program would compare the page with old rules).
# Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages "${TUBORA_BUILD_PACKAGES[@]}" "${TUBORA_WEB_PACKAGES[@]}"
install_npm

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target tubora-calc
bash scripts/build-web.sh

cd web
npm ci --no-audit --no-fund
TUBORA_CALC="$PWD/../build/calc/tubora-calc" TUBORA_SITE="$PWD/../build-web/site" \
  npx playwright test --config tests/playwright.config.js
