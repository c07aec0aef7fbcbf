#!/usr/bin/env bash
# Builds everything for this machine (x86-64) and runs its whole test suite.
# Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages "${TUBORA_BUILD_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
# Window tests draw offscreen; numbers are read and written by the program's own
# rules, whatever the C library's locale.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
