#!/bin/sh
# Runs the keyring tests against a private keyring that lives only as long as they do:
# a session bus of its own with an unlocked gnome-keyring-daemon, in a throw-away home
# folder, so no user's real keyring is ever touched.
# Usage: run_keyring_tests.sh <test program>
set -eu
test_program="$1"
exec sh "$(dirname "$0")/../support/private_home.sh" dbus-run-session -- sh -c '
    printf "%s" test-keyring-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    BRENVOKE_TEST_KEYRING=1 "$0" --gtest_filter="Keyring*"' "$test_program"
