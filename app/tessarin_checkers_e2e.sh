#!/usr/bin/env bash
# The code editor's templates and spell checker the way a user meets them:
# "tessarin form.htp" asks the template's question, which is answered by
# keys, and the page it made is saved; then a page with "Teh" is spell
# checked: "Teh" is changed to "The", an unknown word is added, the page is
# saved and the file and the dictionary are checked; last the syntax checker
# lists what it finds in the page.  Screenshots are kept.
# Exit 77 (skipped) when no display server can be started or xdotool is
# missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"

e2e_begin tessarin-checkers
log="$artifacts/tessarin-checkers.log"

start_tessarin() { e2e_start_program "$log" "$program" "$@"; }

# A visible window whose title matches $1, focused; its id in $win.
win=""
await_window() {
  win=""
  for _ in $(seq 1 75); do
    win="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1)"
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || fail "no window named '$1' appeared"
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  sleep 0.4
}

keys() { xdotool key --delay 120 "$@"; sleep 0.5; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.3; }

# Clicks into the active document's text.
into_text() {
  xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  xdotool mousemove --window "$frame" $((WIDTH / 3)) $((HEIGHT * 3 / 4)) click 1
  sleep 0.3
}

# Saves the active untitled document through the save dialog.
save_as() {
  into_text
  keys ctrl+s
  await_window 'Save|save'
  type_text "$1"
  keys Return
}

# --- a line-command template from the command line ------------------------
form="$root/site/form.htp"
printf '{{<HTML><TITLE>\r\n{[\r\nYour page title?\r\n\r\n\r\n{{</TITLE></HTML>\r\n' >"$form"
start_tessarin "$form"
await_window 'form\.htp'
"$screenshot" "$artifacts/tessarin-template-question.png" || fail "no screenshot could be taken"
type_text 'My Page'
keys Return
sleep 1
"$screenshot" "$artifacts/tessarin-template.png"
echo "screenshot: $artifacts/tessarin-template.png"
made="$root/site/made.htm"
save_as "$made"
for _ in $(seq 1 75); do [ -s "$made" ] && break; sleep 0.2; done
[ -s "$made" ] || fail "the page the template made was not saved"
grep -qF '<HTML><TITLE>My Page</TITLE></HTML>' "$made" || fail "the template's page holds: $(cat "$made")"
e2e_stop_program

# --- the spell checker -------------------------------------------------------
page="$root/site/page.htm"
printf '<P>Teh cat zorbly</P>\r\n' >"$page"
start_tessarin "$page"
sleep 1.5
into_text
keys alt+t s
await_window '^Spell Checker$'
"$screenshot" "$artifacts/tessarin-spell.png"
echo "screenshot: $artifacts/tessarin-spell.png"
# From the suggestions back to Change To, then Change.
keys shift+Tab ctrl+a
type_text 'The'
keys alt+c
# The next unknown word goes into the dictionary; it was the last one.
keys alt+d
await_window '^Spell Checker$'
keys Return
await_window '^Spell Checker$'
keys Escape
# Without the dictionary sorter installed the checker says so.
sleep 0.8
box="$(xdotool search --onlyvisible --name '^Tessarin 97$' 2>/dev/null | tail -n1)"
if [ -n "$box" ]; then
  xdotool windowfocus "$box" 2>/dev/null
  keys Return
fi
into_text
keys ctrl+s
for _ in $(seq 1 75); do grep -q 'The cat' "$page" 2>/dev/null && break; sleep 0.2; done
grep -qF '<P>The cat zorbly</P>' "$page" || fail "the checked page holds: $(cat "$page")"
dictionary="$XDG_DATA_HOME/Tessarin 97/zt32data.dic"
# The dictionary sorter, built beside the program, puts the word in its place.
grep -qx $'zorbly\r' "$dictionary" || fail "the dictionary does not hold the added word"

# --- the syntax checker's results -------------------------------------------
into_text
keys alt+t y
await_window '^Syntax Checker Results$'
"$screenshot" "$artifacts/tessarin-syntax.png"
echo "screenshot: $artifacts/tessarin-syntax.png"
[ -f "$XDG_DATA_HOME/Tessarin 97/zt32data.sgh" ] || fail "the syntax check wrote no token file"
kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
