#!/usr/bin/env bash
# Builds the sizing library and its tests for aarch64 Linux with Debian's cross
# compiler and runs them under qemu-user. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages "${TUBORA_CROSS_PACKAGES[@]}"

cmake -S . -B build-aarch64 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
cmake --build build-aarch64 --parallel "$(nproc)"
ctest --test-dir build-aarch64 --output-on-failure --parallel "$(nproc)"
