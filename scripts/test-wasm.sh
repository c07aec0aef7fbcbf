#!/usr/bin/env bash
# Builds the sizing library and its tests for WebAssembly with Debian's emscripten
# and runs them under Node.js. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages "${TUBORA_CROSS_PACKAGES[@]}"

# Without debugging information: every test starts a Node.js that reads the whole
# program, and with it the program is ten times larger.
emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-wasm --parallel "$(nproc)"
ctest --test-dir build-wasm --output-on-failure --parallel "$(nproc)"
