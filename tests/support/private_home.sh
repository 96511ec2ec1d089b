#!/bin/sh
# Runs a command in a throw-away home folder (its own configuration, data, cache and
# runtime folders), removed when the command ends, so no user's real files, keyring or
# session are ever touched. Exits with the command's status.
# Usage: private_home.sh <command> [arguments...]
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/run"
chmod 700 "$home/run"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" "$@"
