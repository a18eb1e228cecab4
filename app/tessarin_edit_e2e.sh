#!/usr/bin/env bash
# Opens a page in the real program on a virtual display with fresh folders,
# types a tag into it with synthetic keys, saves it with the window's Ctrl+S
# (File > Save) and checks the file, its colour cache and the settings the
# save wrote (HTS, MRU).  Keeps a screenshot of the edited window.  Exit 77
# (skipped) when no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"

e2e_begin tessarin-edit

page="$root/site/page.htm"
printf 'Hello\r\n' >"$page"

: >"$artifacts/tessarin-edit.log"
e2e_start_program "$artifacts/tessarin-edit.log" "$program" "$page"
sleep 1.5

# Into the text: focus the frame, click in the middle of the document, go to
# the end of the text and type.
e2e_click_into_frame
xdotool key --delay 50 ctrl+End
xdotool type --delay 60 '<b>Tessarin'
sleep 0.5
xdotool key --delay 80 ctrl+s

saved=""
e2e_file_holds "$page" 'Tessarin' && saved=1
"$screenshot" "$artifacts/tessarin-edit.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-edit.png"
[ -n "$saved" ] || fail "the typed text was not saved (file holds: $(od -c "$page" | head -5))"

content="$(cat "$page")"
# A set-up user types tags that turn upper case (HTML\LowerToUpper "1").
case "$content" in
  *'<B>Tessarin'*) ;;
  *) fail "the file does not hold the typed tag in upper case: $content" ;;
esac
# The document was read with CR LF breaks and keeps them.
head -c 7 "$page" | od -An -c | grep -q '\\r  \\n' || fail "the line break style was not kept"

cache="$root/site/page.hts"
[ -s "$cache" ] || fail "no colour cache was written beside the page"
head -c 5 "$cache" | grep -q '{\\rtf' || fail "the colour cache is not rich text"
grep -q 'Tessarin' "$cache" || fail "the colour cache does not hold the text"
# The set-up's tag colour, 16711680, is blue.
grep -qF '\red0\green0\blue255;' "$cache" || fail "the typed tag is not in the tag colour in the colour cache"

store="$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg"
# The values of the key that starts at line $1, up to the next key.
section() { awk -v s="$1" 'NR > s && /^\[/ { exit } NR > s' "$store"; }
[ -f "$store" ] || fail "no settings store was written"
hts_line="$(grep -nF 'CurrentVersion\HTS]' "$store" | head -n1 | cut -d: -f1)"
[ -n "$hts_line" ] || fail "no HTS section in the settings"
section "$hts_line" | grep -qF "\"$cache\"=\"$cache\"" || fail "HTS does not list the colour cache"
mru_line="$(grep -nF 'CurrentVersion\MRU]' "$store" | head -n1 | cut -d: -f1)"
[ -n "$mru_line" ] || fail "no MRU section in the settings"
section "$mru_line" | grep -qF "\"1\"=\"$page\"" || fail "MRU\\1 is not the saved page"
mirror="$XDG_CONFIG_HOME/Tessarin 97/settings-mirror.reg"
grep -qF "\"$cache\"" "$mirror" || fail "the settings mirror does not list the colour cache"

kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
