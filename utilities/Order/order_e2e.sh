#!/usr/bin/env bash
# The order form on a virtual display: the three steps filled in with
# synthetic keys, Print enabled, then saved as "order.txt" in the program
# folder.  Checks the file and its mode and keeps screenshots.  Exit 77
# (skipped) when no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

app="$(dirname "$0")/../../app"
. "$app/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"
. "$app/e2e_windows.sh"

e2e_begin order

"$program" >"$artifacts/order.log" 2>&1 &
running=$!
main="$(wait_window '^Order Tessarin 97$' 150)" || fail "the order form did not show ($(cat "$artifacts/order.log"))"
sleep 0.5
shot main

keys_to "$main" alt+1
step="$(wait_window '^Step 1$')" || fail "Step 1 did not open"
type_to "$step" 'Ada Quill'
xdotool key Tab && xdotool type --delay 25 'Editor'
xdotool key Tab && xdotool type --delay 25 'Quill and Daughters'
xdotool key Tab && xdotool type --delay 25 '12 Mill Road'
xdotool key Return && xdotool type --delay 25 'Springfield'
xdotool key Tab && xdotool type --delay 25 '555-0100'
sleep 0.3
shot step1
keys_to "$step" alt+o
gone_window '^Step 1$' || fail "Step 1 did not close"

keys_to "$main" alt+2
step="$(wait_window '^Step 2$')" || fail "Step 2 did not open"
type_to "$step" 'ada@example.org'
keys_to "$step" Return
gone_window '^Step 2$' || fail "Step 2 did not close"

keys_to "$main" alt+3
step="$(wait_window '^Step 3$')" || fail "Step 3 did not open"
keys_to "$step" ctrl+a
xdotool type --delay 25 '5'
sleep 0.3
shot step3
keys_to "$step" Return
gone_window '^Step 3$' || fail "Step 3 did not close"

sleep 0.5
keys_to "$main" alt+p
box="$(wait_window '^Order$')" || fail "Print asked nothing (is it still disabled?)"
keys_to "$box" Return
box="$(wait_window '^Print$')" || fail "no print-or-save question"
keys_to "$box" alt+n
box="$(wait_window '^Save$')" || fail "no message that the order was saved"
sleep 0.3
shot saved
keys_to "$box" Return

order="$XDG_DATA_HOME/Tessarin 97/order.txt"
[ -f "$order" ] || fail "no order.txt was written"
[ "$(stat -c %a "$order")" = "600" ] || fail "order.txt may be read by others ($(stat -c %a "$order"))"
grep -q '^Name:        Ada Quill' "$order" || fail "the name is not in the order"
grep -q '^Springfield' "$order" || fail "the address's second line is not in the order"
grep -q '^Email:       ada@example.org' "$order" || fail "the e-mail address is not in the order"
grep -q '^Number of Copies:     5' "$order" || fail "the copies are not in the order"
grep -qF 'Total:               $349.95' "$order" || fail "the total is wrong: $(grep Total "$order")"
kill -0 "$running" 2>/dev/null || fail "the order form ended after saving"
echo "passed"
