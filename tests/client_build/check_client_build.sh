#!/bin/sh
# The client target, which the README's first command builds, compiles the client and
# the updater and nothing of the tests or benchmarks.
set -eu
cmds=$(ninja -C "$1" -t commands client)
for needed in app/brenvoke_main.cpp app/update_main.cpp; do
  printf '%s\n' "$cmds" | grep -q "$needed" || { echo "the client target does not build $needed"; exit 1; }
done
if printf '%s\n' "$cmds" | grep -E '/(tests|bench|fuzz)/|gtest|gmock'; then
  echo "the client target builds test or benchmark code (lines above)"
  exit 1
fi
echo "the client target builds $(printf '%s\n' "$cmds" | grep -c .) commands, none of the tests"
