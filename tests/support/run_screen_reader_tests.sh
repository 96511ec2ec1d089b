#!/bin/sh
# Runs a test program's screen reader tests with Debian's Orca listening: a session bus
# of its own (which starts the AT-SPI bus and its registry on demand), an X server of its
# own and a throw-away home folder, speech-dispatcher speaking into a null sound output.
# The tests read Orca's debug log (BRENVOKE_ORCA_LOG) for what it said. Exits 77
# (skipped) when a piece is not installed, and unless BRENVOKE_ORCA_TESTS=1: on a loaded
# machine Orca follows a whole match slowly (tens of seconds a turn).
# Usage: run_screen_reader_tests.sh <test program> [test program arguments...]
set -eu
if [ "${BRENVOKE_ORCA_TESTS:-}" != 1 ]; then
    echo "skipped: set BRENVOKE_ORCA_TESTS=1 to play a match with Orca listening"
    exit 77
fi
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd \
            /usr/bin/orca /usr/bin/python3 speech-dispatcher spd-say; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done
here=$(dirname "$0")
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
exec sh "$here/private_home.sh" \
    dbus-run-session -- xvfb-run -a sh "$here/screen_reader/in_session.sh" "$@"
