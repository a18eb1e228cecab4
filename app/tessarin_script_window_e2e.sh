#!/usr/bin/env bash
# A macro builds its own dialog: with a fresh user whose program folder holds
# the shipped data and a macro with its dialog information file, F7 opens the
# Macros dialog, Run runs the macro, whose script window shows a text box and
# a button; the button's script keeps what was typed in a file.  Then the
# End Task list ends the button's task and a further click keeps nothing.
# Keeps a screenshot of the script window.  Exit 77 (skipped) when no display
# server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"
macros="$(cd "$(dirname "$0")" && pwd)/testdata/script_window/Macros"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"

e2e_begin tessarin-script-window

# What the program ships, with one macro more: the program folder of a new
# user is filled from it at the first start.
shipped="$root/shipped"
cp -r "$data" "$shipped"
mkdir -p "$shipped/Macros"
cp "$macros/dialog.qs" "$macros/dialog.dlg" "$shipped/Macros/"
export TESSARIN_DATA_DIR="$shipped"
log="$artifacts/tessarin-script-window.log"
: >"$log"
kept="$XDG_DATA_HOME/Tessarin 97/typed.txt"

# The one visible window whose name matches, waited for; empty when none came.
wait_window() {
  local name="$1" id=""
  for _ in $(seq 1 100); do
    id="$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1)"
    [ -n "$id" ] && break
    kill -0 "$running" 2>/dev/null || fail "the program ended ($(cat "$log"))"
    sleep 0.2
  done
  echo "$id"
}
gone() {
  for _ in $(seq 1 50); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.2
  done
  return 1
}
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.3; }

# Starts the program as a fresh user starts it and waits for its frame, past
# what shows over it on a first start (the tip of the day, the Startup
# Wizard).  Sets $running and $frame.
start_tessarin() {
  e2e_start_program "$log" "$program"
  e2e_dismiss_tip_of_day "$running"
  gone '^Tip of the Day$' || fail "the tip of the day did not close"
  e2e_dismiss_startup_wizard "$running"
  sleep 1
}

start_tessarin

# F7, the macro, Run.
focus "$frame"
xdotool key F7
macrodlg="$(wait_window '^Macros$')"
[ -n "$macrodlg" ] || fail "F7 showed no Macros dialog"
focus "$macrodlg"
# The list has the focus on its first entry: Space selects it, Enter runs it.
xdotool key space
sleep 0.3
xdotool key Return
execution="$(wait_window '^Execution$')"
[ -n "$execution" ] || fail "the macro showed no script window"
gone '^Macros$' || fail "the Macros dialog stayed after its macro ran"
sleep 0.5

# Into the text box, then the button (their places come from the dialog
# file, in twips at 15 to the pixel).
focus "$execution"
xdotool mousemove --window "$execution" 60 20 click 1
sleep 0.3
xdotool type --delay 60 'typed by hand'
sleep 0.3
"$screenshot" "$artifacts/tessarin-script-window.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-script-window.png"
xdotool mousemove --window "$execution" 40 52 click 1
for _ in $(seq 1 25); do [ -s "$kept" ] && break; sleep 0.2; done
[ -s "$kept" ] || fail "the button's script kept nothing"
[ "$(cat "$kept")" = "$(printf 'typed by hand\r')" ] || fail "the kept file holds: $(od -c "$kept" | head -3)"

# F7, End Task..., the button's entry (the text box's comes first), End Task,
# then Cancel in both dialogs.
focus "$frame"
xdotool key F7
macrodlg="$(wait_window '^Macros$')"
[ -n "$macrodlg" ] || fail "the second F7 showed no Macros dialog"
focus "$macrodlg"
xdotool key alt+e
endtask="$(wait_window '^End Task$')"
[ -n "$endtask" ] || fail "End Task... showed no End Task list"
focus "$endtask"
xdotool key Down
sleep 0.2
xdotool key Down
sleep 0.2
"$screenshot" "$artifacts/tessarin-end-task.png" || true
xdotool key alt+e
sleep 0.5
xdotool key Escape
gone '^End Task$' || fail "Cancel left the End Task list open"
focus "$macrodlg"
xdotool key Escape
gone '^Macros$' || fail "Cancel left the Macros dialog open"

before="$(od -c "$kept")"
focus "$execution"
xdotool mousemove --window "$execution" 40 52 click 1
sleep 1
[ "$(od -c "$kept")" = "$before" ] || fail "the ended task still ran: $(od -c "$kept" | head -3)"

kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
