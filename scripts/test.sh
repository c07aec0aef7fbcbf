#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the
# native build, then the sizing library and its tests on aarch64 (under qemu-user)
# and on WebAssembly (under Node.js). Prints how long each part took.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

# Runs a command and prints its wall-clock time under the given name.
timed() {
  local name=$1
  shift
  local start=$SECONDS
  "$@"
  echo "test.sh: ${name} took $((SECONDS - start)) s"
}

native_suite() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build --parallel "$(nproc)"
  # Window tests draw offscreen; numbers are read and written by the program's own
  # rules, whatever the C library's locale.
  QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"
}

timed "installing packages" \
  install_missing_packages "${TUBORA_BUILD_PACKAGES[@]}" "${TUBORA_CROSS_PACKAGES[@]}" \
  "${TUBORA_WEB_PACKAGES[@]}"
timed "native build and tests" native_suite
timed "aarch64 build and tests" bash scripts/test-aarch64.sh
timed "WebAssembly build and tests" bash scripts/test-wasm.sh
timed "web app build and browser tests" bash scripts/test-web.sh
echo "test.sh: all parts took ${SECONDS} s"
