#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite: the native build,
# then the sizing library and its tests on aarch64 (under qemu-user) and on
# WebAssembly (under Node.js), then the web app in headless chromium (compared with
# the native tubora-calc). Prints how long each part took; a part that fails
# does not keep the others from running, and the script then fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

failed=()
# Runs one part's script and prints its wall-clock time, also when it fails.
run_part() {
  local name=$1 script=$2
  local start=$SECONDS status=0
  bash "$script" || status=$?
  echo "test.sh: ${name} took $((SECONDS - start)) s (exit status ${status})"
  [ "$status" -eq 0 ] || failed+=("$name")
}

start=$SECONDS
install_missing_packages "${TUBORA_BUILD_PACKAGES[@]}" "${TUBORA_CROSS_PACKAGES[@]}" \
  "${TUBORA_WEB_PACKAGES[@]}"
echo "test.sh: installing packages took $((SECONDS - start)) s"
run_part "native build and tests" scripts/test-native.sh
run_part "aarch64 build and tests" scripts/test-aarch64.sh
run_part "WebAssembly build and tests" scripts/test-wasm.sh
run_part "web app build and browser tests" scripts/test-web.sh
echo "test.sh: all parts took ${SECONDS} s"
if [ ${#failed[@]} -ne 0 ]; then
  echo "test.sh: failed: ${failed[*]}" >&2
  exit 1
fi
