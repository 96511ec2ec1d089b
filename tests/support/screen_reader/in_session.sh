#!/bin/sh
# The inside of run_screen_reader_tests.sh, on its session bus and X server: speech
# dispatcher speaking into a null sound output, Orca once it answers, the test program
# once Orca is on, then both ended.
set -u
here=$(dirname "$0")
test_program="$1"
shift
log="$HOME/orca-debug.log"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
echo "default_driver=null" > "$HOME/.libao"
# Started here and waited for: Orca waits for it only briefly.
speech-dispatcher -d -t 0 >"$HOME/speech-dispatcher.out" 2>&1
waited=0
until spd-say -w "ready" >/dev/null 2>&1; do
    waited=$((waited + 1))
    if [ "$waited" -gt 60 ]; then echo "speech-dispatcher never answered"; exit 1; fi
    sleep 1
done
/usr/bin/python3 "$here/run_orca.py" "$log" -u "$HOME/orca-prefs" >"$HOME/orca.out" 2>&1 &
orca=$!
status=0
waited=0
until grep -q "SPEECH OUTPUT: 'Screen reader on" "$log" 2>/dev/null; do
    waited=$((waited + 1))
    if [ "$waited" -gt 300 ] || ! kill -0 "$orca" 2>/dev/null; then
        echo "Orca never came on; its output:"; tail -20 "$HOME/orca.out"; status=1; break
    fi
    sleep 1
done
if [ "$status" = 0 ]; then
    BRENVOKE_ORCA_LOG="$log" "$test_program" --gtest_filter="ScreenReader*" "$@" || status=$?
    [ "$status" = 0 ] || { echo "Orca's speech:"; grep "SPEECH OUTPUT" "$log" | tail -60; }
fi
kill "$orca" 2>/dev/null
wait "$orca" 2>/dev/null
for pid in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
    [ -f "$pid" ] && kill "$(cat "$pid")" 2>/dev/null
done
exit "$status"
