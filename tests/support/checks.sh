# The checks of the shell tests: each a description and a command that must succeed,
# the failures told and counted. Sourced by the test scripts.
# shellcheck shell=bash
failures=0
checks=0

check() {  # description, then a command that must succeed
  local description=$1
  shift
  checks=$((checks + 1))
  if ! "$@"; then
    echo "FAILED: $description"
    failures=$((failures + 1))
  fi
}
