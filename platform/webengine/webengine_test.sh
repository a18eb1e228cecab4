#!/usr/bin/env bash
# Runs the web engine's test on a virtual display with fresh folders.  The
# engine's sandbox cannot run as root, so it is switched off here, for the
# test only.  Exit 77 (skipped) when no display server can be started.
set -uo pipefail
program="$1" display_helper="$2"
. "$display_helper"
e2e_on_display "xvfb-run Xvfb" "$0" "$@"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
export HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" XDG_RUNTIME_DIR="$root/runtime"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
unset SESSION_MANAGER
exec "$program"
