#!/usr/bin/env bash
# Screenshots of the web app at phone size for the README, light and dark, written to
# docs/screenshots/web-phone-*.png. Builds the site first; installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
source scripts/packages.sh
install_npm
cd web
npm ci --no-audit --no-fund
node tools/phone_screenshots.js ../docs/screenshots
