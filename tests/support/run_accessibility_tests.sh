#!/bin/sh
# Runs a test program's accessibility tree tests on a real AT-SPI bus that lives only as
# long as they do: a session bus of its own (which starts the AT-SPI bus and its
# registry on demand) and an X server of its own, in a throw-away home folder, with the
# X platform whose bridge speaks AT-SPI. Further arguments go to the test program (for
# example --gtest_also_run_disabled_tests). Exits 77 (skipped) when a piece is not
# installed.
# Usage: run_accessibility_tests.sh <test program> [test program arguments...]
set -eu
test_program="$1"
shift
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 BRENVOKE_TEST_ATSPI=1 \
exec sh "$(dirname "$0")/private_home.sh" \
    dbus-run-session -- xvfb-run -a "$test_program" --gtest_filter="AccessibilityTree*" "$@"
