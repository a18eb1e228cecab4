#!/usr/bin/env bash
# The element dialogs the way a user meets them: opens a page with a picture
# beside it in the real program on a virtual display with fresh folders,
# inserts the picture with the image dialog (Ctrl+M, its path, Enter), an
# input field with Format > Form > Input, then edits the field again with
# Edit Selected Tag, and saves.  The file must hold the picture with its real
# size and one input field with the changed value.  Keeps screenshots of the
# dialogs.  Exit 77 (skipped) when no display server can be started or
# xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4" picture="$5"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"

mkdir -p "$artifacts"
e2e_fresh_folders "$data"
mkdir -p "$root/site/pics"
log="$artifacts/tessarin-dialogs.log"

fail() {
  echo "FAILED: $*"
  "$screenshot" "$artifacts/tessarin-dialogs-failed.png" >/dev/null 2>&1 || true
  exit 1
}

# Tests for the waits below.
frame_shown() {
  frame="$(xdotool search --onlyvisible --name '^Marlowen Tessarin 97' 2>/dev/null | head -n1)"
  [ -n "$frame" ]
}
window_shown() {
  window="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)"
  [ -n "$window" ]
}
window_gone() { ! window_shown "$1"; }

# Starts the program on a page and waits until its frame is up and has the
# focus.  Whatever a fresh user meets before the frame is handled here.
start_tessarin() {
  "$program" "$@" >"$log" 2>&1 &
  running=$!
  e2e_pass_first_run_setup "$running"
  e2e_wait_for "$running" 30 "the frame" frame_shown
  sleep 1.5
  focus_frame
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  xdotool mousemove --window "$frame" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
  sleep 0.3
}

# There is no window manager to give the focus back when a dialog closes.
focus_frame() {
  xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
  sleep 0.3
}

# Waits for a window of that title to show, and gives it the focus.
wait_window() {
  e2e_wait_for "$running" 10 "the window \"$1\"" window_shown "$1"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
}

# Waits until no window of that title shows, and focuses the frame again.
wait_gone() {
  e2e_wait_for "$running" 10 "the closing of \"$1\"" window_gone "$1"
  focus_frame
}

page="$root/site/page.htm"
printf 'Hello\r\n' >"$page"
cp "$picture" "$root/site/pics/Logo.gif"

start_tessarin "$page"
xdotool key --delay 50 ctrl+Home

# The picture, from its path on the local tab.
xdotool key --delay 80 ctrl+m
wait_window Image
xdotool type --delay 30 "$root/site/pics/Logo.gif"
"$screenshot" "$artifacts/tessarin-image-dialog.png" || fail "no screenshot could be taken"
xdotool key Return
wait_gone Image

# An input field from the Format menu (Form is the sixth entry from the
# bottom), its value typed after its name.
xdotool key --delay 150 alt+r Up Up Up Up Up Up Right i
wait_window Input
xdotool key Tab
xdotool type --delay 40 'two words'
xdotool key Return
wait_gone Input

# The caret stands just after the field: Edit Selected Tag opens it again.
xdotool key --delay 150 alt+r e
wait_window Input
"$screenshot" "$artifacts/tessarin-input-dialog.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-input-dialog.png"
xdotool key Tab ctrl+a
xdotool type --delay 40 'three short words'
xdotool key Return
wait_gone Input

xdotool key --delay 80 ctrl+s
expected_img='<IMG SRC="pics/Logo.gif" ALIGN=None HEIGHT=32 WIDTH=48>'
expected_input='<INPUT TYPE="TEXT" NAME="" VALUE="three short words" SIZE=, MAXLENGTH=>'
saved=""
for _ in $(seq 1 50); do
  if grep -qF "$expected_input" "$page" 2>/dev/null; then saved=1; break; fi
  sleep 0.2
done
"$screenshot" "$artifacts/tessarin-dialogs.png" || fail "no screenshot could be taken"
content="$(cat "$page")"
[ -n "$saved" ] || fail "the edited field was not saved (file holds: $content)"
grep -qF "$expected_img" "$page" || fail "the picture is not in the file as expected: $content"
[ "$(grep -o '<INPUT' "$page" | wc -l)" -eq 1 ] || fail "the file does not hold exactly one input field: $content"
grep -q 'two words' "$page" && fail "the first value is still in the file: $content"

kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
