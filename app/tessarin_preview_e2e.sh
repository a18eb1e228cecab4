#!/usr/bin/env bash
# Opens a page in the real program on a virtual display with fresh folders,
# previews it with Ctrl+D, edits the page and refreshes the preview from its
# pop-up menu, closes the preview with its close box and checks the place it
# kept in the settings.  Keeps screenshots of the preview.  Exit 77 (skipped)
# when no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" closewindow="$3" data="$4" artifacts="$5"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"

e2e_begin tessarin-preview
log="$artifacts/tessarin-preview.log"

# The first visible window whose title matches, waited for (20 s, or as
# many fifths of a second as the second argument says).
window_named() {
  local found="" _
  for _ in $(seq 1 "${2:-100}"); do
    found="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)"
    [ -n "$found" ] && break
    kill -0 "$running" 2>/dev/null || fail "the program ended ($(cat "$log"))"
    sleep 0.2
  done
  echo "$found"
}

# Starts the program with its arguments and waits until a user can work in
# its frame; sets $running and $frame.
start_tessarin() {
  "$program" "$@" >"$log" 2>&1 &
  running=$!
  # A fresh user meets the first-run set-up first (later starts pass at once).
  e2e_pass_first_run_setup "$running"
  frame="$(window_named '^Marlowen Tessarin 97')"
  [ -n "$frame" ] || fail "no frame window appeared"
  sleep 1.5
}

page="$root/site/page.htm"
printf '%s\r\n' '<HTML><HEAD><TITLE>Sample Page</TITLE></HEAD>' \
  '<BODY><B>Bold words</B> and <A HREF="next.htm">a link</A>' \
  '<UL><LI>first item</LI><LI>second item</LI></UL>' '</BODY></HTML>' >"$page"

start_tessarin "$page"

# Into the text, then View > Preview by its key.
xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
eval "$(xdotool getwindowgeometry --shell "$frame")"
preview=""
for _ in 1 2 3; do
  xdotool mousemove --window "$frame" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
  sleep 0.3
  xdotool key --delay 80 ctrl+d
  preview="$(window_named '^Preview - Sample Page$' 40)"
  [ -n "$preview" ] && break
done
[ -n "$preview" ] || fail "no window \"Preview - Sample Page\" appeared"
sleep 1
"$screenshot" "$artifacts/tessarin-preview.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-preview.png"
copy="$XDG_DATA_HOME/Tessarin 97/~zt32data.tmp"
grep -q 'Bold words' "$copy" 2>/dev/null || fail "the preview did not render the page's text"

# Edit the page, then Refresh from the preview's pop-up menu.
xdotool mousemove --window "$frame" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 0.3
xdotool key --delay 50 ctrl+End
xdotool type --delay 60 '<I>added'
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$preview")"
refreshed=""
for _ in 1 2 3; do
  xdotool mousemove --window "$preview" $((WIDTH / 2)) $((HEIGHT / 2)) click 3
  sleep 0.5
  xdotool key --delay 80 r
  if e2e_file_holds "$copy" 'added'; then refreshed=1; break; fi
  xdotool key Escape
done
[ -n "$refreshed" ] || fail "Refresh did not render the edited page"
sleep 0.5
"$screenshot" "$artifacts/tessarin-preview-refreshed.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-preview-refreshed.png"

# The close box: the preview goes and keeps its place in the settings.
"$closewindow" "$preview" || fail "the preview could not be asked to close"
store="$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg"
e2e_file_holds "$store" 'CurrentVersion\RTPV]' || fail "closing the preview stored no RTPV section"
sleep 0.5
rtpv_line="$(grep -nF 'CurrentVersion\RTPV]' "$store" | head -n1 | cut -d: -f1)"
values="$(awk -v s="$rtpv_line" 'NR > s && /^\[/ { exit } NR > s' "$store")"
for key in Top Left Height Width; do
  echo "$values" | grep -qE "^\"$key\"=\"[0-9]+\"" || fail "RTPV\\$key was not stored as a number: $values"
done
height="$(echo "$values" | sed -n 's/^"Height"="\([0-9]*\)".*/\1/p')"
[ "$height" -gt 0 ] || fail "RTPV\\Height is not a size: $height"
[ -z "$(xdotool search --onlyvisible --name '^Preview' 2>/dev/null)" ] || fail "the preview is still shown"

kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
