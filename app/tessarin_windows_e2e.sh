#!/usr/bin/env bash
# The style sheet editor, the web browser window and the script editor in the
# real program on a virtual display with fresh folders: a sheet given on the
# command line gains a rule by Ctrl+A and is saved by Ctrl+S; F2 shows the
# browser, which loads a local page typed into its address box and, once
# maximised, names the page in the frame's title; the program's end keeps the
# element toolbar's side and order; a script typed with colours is saved with
# its colour file.  Keeps screenshots.  Exit 77 (skipped) when no display
# server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" closewindow="$3" data="$4" artifacts="$5"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"

e2e_begin tessarin-windows
log="$artifacts/tessarin-windows.log"
store="$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg"

shot() {
  sleep 0.5
  "$screenshot" "$artifacts/$1" || fail "no screenshot could be taken"
  echo "screenshot: $artifacts/$1"
}

# The frame, found again each time: showing the web engine may give it a new
# window.
find_frame() { xdotool search --onlyvisible --name '^Marlowen Tessarin 97' 2>/dev/null | head -n1; }

# Starts the program with its arguments and waits until a user can work in
# its frame; sets $running and $frame.
start_tessarin() {
  "$program" "$@" >>"$log" 2>&1 &
  running=$!
  # A fresh user meets the first-run set-up first (later starts pass at once).
  e2e_pass_first_run_setup "$running"
  local _
  frame=""
  for _ in $(seq 1 100); do
    frame="$(find_frame)"
    [ -n "$frame" ] && break
    kill -0 "$running" 2>/dev/null || fail "the program ended ($(tail -n 5 "$log"))"
    sleep 0.2
  done
  [ -n "$frame" ] || fail "no frame window appeared"
  xdotool windowsize "$frame" 1000 740
  sleep 1.5
  xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
}

# Ends the program as its close box does and waits for it.
close_tessarin() {
  "$closewindow" "$(find_frame)" || fail "the frame could not be asked to close"
  e2e_wait_for_end "$running"
}
e2e_wait_for_end() {
  local _
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return 0; }
    sleep 0.2
  done
  fail "the program did not end"
}

# Waits until a command succeeds (10 s).
eventually() {
  local _
  for _ in $(seq 1 50); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# --- The style sheet editor -----------------------------------------------------
sheet="$root/site/site.css"
printf 'P {color: red}\r\n' >"$sheet"
start_tessarin "$sheet"
# Into the list, below its rows (a click on the selected row would rename it).
xdotool mousemove --window "$frame" 200 300 click 1
sleep 0.3
xdotool key --delay 120 ctrl+a ctrl+s
sheet_saved() { [ "$(od -An -c "$sheet" | tr -d ' \n')" = 'P{color:red}\r\n(Untitled){}\r\n' ]; }
eventually sheet_saved || fail "the sheet does not hold the new rule: $(od -c "$sheet")"
shot tessarin-style-sheet.png
# The saved sheet closes without a question.
xdotool key --delay 120 ctrl+w
sleep 0.5

# --- The web browser window -------------------------------------------------------
printf '<html><head><title>Local Test Page</title></head><body><h1>Hello</h1></body></html>' >"$root/site/page.htm"
xdotool key --delay 120 F2
# The browser is the only child, so its title bar is at the top of the
# document area, below the bars: double-click down from there until the
# frame's title names it, maximised.
frame_title_has() { [ -n "$(find_frame)" ] && xdotool getwindowname "$(find_frame)" | grep -qF -- "$1"; }
maximised=""
for _ in 1 2 3; do
  sleep 1
  for y in $(seq 60 3 120); do
    frame="$(find_frame)"
    xdotool mousemove --window "$frame" 200 "$y"
    sleep 0.1
    xdotool click 1
    sleep 0.05
    xdotool click 1
    sleep 0.4
    if frame_title_has "- [Web Browser"; then maximised=1; break 2; fi
  done
done
[ -n "$maximised" ] || fail "the browser window was not maximised: $(xdotool getwindowname "$(find_frame)")"
xdotool type --delay 20 "file://$root/site/page.htm"
xdotool key Return
titled() { frame_title_has "- [Local Test Page]"; }
eventually titled || eventually titled ||
  fail "the frame's title does not carry the page title: $(xdotool getwindowname "$(find_frame)")"
shot tessarin-browser.png

# --- The end of the program keeps the element toolbar's side and order -------------
close_tessarin
grep -q '^"ElementAlign"="1"' "$store" || fail "Toolbars\\ElementAlign was not stored"
grep -qF 'CurrentVersion\Toolbars\StyleEdit]' "$store" || fail "the element toolbar's order was not stored"
order="$(awk '/CurrentVersion\\Toolbars\\StyleEdit]/ { on = 1; next } /^\[/ { on = 0 } on' "$store")"
for key in duoved new edit rem; do
  echo "$order" | grep -qiE "^\"$key\"=" || fail "the order has no place for $key: $order"
done

# --- The script editor ------------------------------------------------------------
script="$root/site/macro.atx"
: >"$script"
start_tessarin "$script"
xdotool mousemove --window "$frame" 300 300 click 1
sleep 0.3
xdotool type --delay 80 '"abc" '"'"'x'
xdotool key --delay 80 Return
xdotool type --delay 80 'sub'
xdotool key --delay 120 ctrl+s
script_saved() { [ "$(od -An -c "$script" | tr -d ' \n')" = "\"abc\"'x\r\nsub" ]; }
eventually script_saved || fail "the script file is not what was typed: $(od -c "$script")"
colours="$script.color"
grep -q '\\red0\\green0\\blue255' "$colours" || fail "the colour file has no blue"
grep -q '\\red0\\green128\\blue0' "$colours" || fail "the colour file has no green"
grep -qE '\\b[^a-z0-9]' "$colours" || fail "the colour file has no bold run"
shot tessarin-script.png
close_tessarin
echo "passed"
