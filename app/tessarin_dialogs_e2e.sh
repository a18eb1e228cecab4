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

here="$(dirname "$0")"
. "$here/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"
. "$here/e2e_windows.sh"

e2e_begin tessarin-dialogs
mkdir -p "$root/site/pics"
log="$artifacts/tessarin-dialogs.log"
: >"$log"

# Starts the program on a page and waits until its frame is up and has the
# focus.  Whatever a fresh user meets before the frame is handled there.
start_tessarin() {
  e2e_start_program "$log" "$program" "$@"
  sleep 1.5
  e2e_click_into_frame
}

page="$root/site/page.htm"
printf 'Hello\r\n' >"$page"
cp "$picture" "$root/site/pics/Logo.gif"

start_tessarin "$page"
xdotool key --delay 50 ctrl+Home

# The picture, from its path on the local tab.
xdotool key --delay 80 ctrl+m
show_window Image
xdotool type --delay 30 "$root/site/pics/Logo.gif"
"$screenshot" "$artifacts/tessarin-image-dialog.png" || fail "no screenshot could be taken"
xdotool key Return
close_window Image

# An input field from the Format menu (Form is the sixth entry from the
# bottom), its value typed after its name.
xdotool key --delay 150 alt+r Up Up Up Up Up Up Right i
show_window Input
xdotool key Tab
xdotool type --delay 40 'two words'
xdotool key Return
close_window Input

# The caret stands just after the field: Edit Selected Tag opens it again.
xdotool key --delay 150 alt+r e
show_window Input
"$screenshot" "$artifacts/tessarin-input-dialog.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-input-dialog.png"
xdotool key Tab ctrl+a
xdotool type --delay 40 'three short words'
xdotool key Return
close_window Input

xdotool key --delay 80 ctrl+s
expected_img='<IMG SRC="pics/Logo.gif" ALIGN=None HEIGHT=32 WIDTH=48>'
expected_input='<INPUT TYPE="TEXT" NAME="" VALUE="three short words" SIZE=, MAXLENGTH=>'
saved=""
e2e_file_holds "$page" "$expected_input" && saved=1
"$screenshot" "$artifacts/tessarin-dialogs.png" || fail "no screenshot could be taken"
content="$(cat "$page")"
[ -n "$saved" ] || fail "the edited field was not saved (file holds: $content)"
grep -qF "$expected_img" "$page" || fail "the picture is not in the file as expected: $content"
[ "$(grep -o '<INPUT' "$page" | wc -l)" -eq 1 ] || fail "the file does not hold exactly one input field: $content"
grep -q 'two words' "$page" && fail "the first value is still in the file: $content"

kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
