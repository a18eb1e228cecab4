#!/usr/bin/env bash
# File > Import > Text in the real program on a virtual display, as a fresh
# user meets it: the plug-in's dialog converts a text file into a page, which
# opens in a code editor; saving it there (Ctrl+S) proves the editor holds
# it.  Keeps screenshots of the dialog and of the opened page.  Exit 77
# (skipped) when no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

here="$(dirname "$0")"
. "$here/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"
. "$here/e2e_windows.sh"

e2e_begin tessarin-import

# Starts the program and waits until a user can work in its frame: a fresh
# user passes the first-run set-up, then the Tip of the Day the frame shows
# over itself.  The frame's window id goes to $frame.
start_tessarin() {
  : >"$artifacts/tessarin-import.log"
  e2e_start_program "$artifacts/tessarin-import.log" "$program"
  e2e_dismiss_tip_of_day "$running"
  gone_window '^Tip of the Day$' || fail "the tip of the day would not close"
  e2e_dismiss_startup_wizard "$running"
  sleep 1
}

text="$root/site/notes.txt"
page="$root/site/notes.htm"
printf 'Notes\r\n\r\nShopping\r\nBread\r\n' >"$text"

start_tessarin
# File > Import > Text... (the submenu's first item)
keys_to "$frame" alt+f
sleep 0.5
xdotool key i
sleep 0.5
xdotool key Return
dialog="$(wait_window '^Import Text$')" || fail "File > Import > Text showed no Import Text dialog"
type_to "$dialog" "$text"
xdotool key --delay 80 Tab Tab
xdotool type --delay 25 "$page"
sleep 0.3
shot dialog || fail "no screenshot could be taken"
xdotool key Return
gone_window '^Import Text$' || fail "the Import Text dialog stayed open"

for _ in $(seq 1 50); do [ -s "$page" ] && break; sleep 0.2; done
[ -s "$page" ] || fail "no page was written"
grep -q '<FONT SIZE=7>Shopping</FONT><BR>' "$page" || fail "the page does not hold the converted text: $(cat "$page")"
head -c 8 "$page" | od -An -c | grep -q '\\r  \\n' || fail "the page's lines do not end with CR LF"

# The page is open in a code editor: its Save writes it back with the colour cache.
sleep 1
xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
eval "$(xdotool getwindowgeometry --shell "$frame")"
xdotool mousemove --window "$frame" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 0.3
xdotool key --delay 50 ctrl+End
xdotool type --delay 60 '<!-- E2E -->'
sleep 0.5
xdotool key --delay 80 ctrl+s
for _ in $(seq 1 50); do grep -q 'E2E' "$page" 2>/dev/null && break; sleep 0.2; done
shot page || fail "no screenshot could be taken"
grep -q '<!-- E2E -->' "$page" || fail "the imported page was not open in a code editor"
[ -s "$root/site/notes.hts" ] || fail "the editor wrote no colour cache for the imported page"

kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
