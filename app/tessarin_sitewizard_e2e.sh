#!/usr/bin/env bash
# New work the way a fresh user starts it: the program started in an empty
# folder with fresh folders passes the first-run set-up, the tip of the day
# and the Startup Wizard it then shows; Ctrl+N brings the Startup Wizard
# back, "Corporate Home Page" and OK open the corporate site wizard, which is
# given a company name, the first strategy, the title page, the site map and
# text links, and Finish.  The folder must then hold both pages with the name
# and both links and the two pictures, the first page must be open in an
# editor (a line typed there is saved into it), and the dialog's choice must
# be stored.  Keeps screenshots.  Exit 77
# (skipped) when no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"

mkdir -p "$artifacts"
e2e_fresh_folders "$data"
site="$root/site"
log="$artifacts/tessarin-sitewizard.log"
store="$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg"

shot() { "$screenshot" "$artifacts/tessarin-sitewizard-$1.png" >/dev/null 2>&1 && echo "screenshot: $artifacts/tessarin-sitewizard-$1.png"; }
fail() {
  echo "FAILED: $*"
  shot failed
  exit 1
}

window_shown() {
  window="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)"
  [ -n "$window" ]
}
window_gone() { ! window_shown "$1"; }
wait_window() {
  e2e_wait_for "$running" 15 "the window \"$1\"" window_shown "$1"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.5
}
# Clicks at a point of the window $window (pixels from its top left).
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.4
}
# The wizards' buttons stand where their window puts them (twips / 15).
next() { click 274 266; }

# Start in the empty folder, as a user would from a terminal there; what a
# fresh user meets before the frame is passed here.
cd "$site" || fail "no folder to start in"
"$program" >"$log" 2>&1 &
running=$!
e2e_pass_first_run_setup "$running"
grep -qF '"WizardDirectory"=' "$store" || fail "the wizard folder was not stored"
e2e_dismiss_tip_of_day "$running"
e2e_dismiss_startup_wizard "$running"
frame_shown() {
  frame="$(xdotool search --onlyvisible --name '^Marlowen Tessarin 97$' 2>/dev/null | head -n1)"
  [ -n "$frame" ]
}
e2e_wait_for "$running" 30 "the frame" frame_shown
sleep 1
xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
sleep 0.3

# Ctrl+N: the Startup Wizard, "Corporate Home Page" (the third wizard), OK.
xdotool key ctrl+n
wait_window "Startup Wizard"
xdotool key --delay 120 Home Down Down
sleep 0.3
shot startup-wizard
# Enter in the list presses the default button, OK ("&O" is shared with an
# option).
xdotool key Return
wait_window "Corporate Home Page Wizard"
shot welcome
next
xdotool type --delay 40 "Acme Widgets"
shot company
next
next
# The strategies: the first one.
xdotool key --delay 120 Home space
sleep 0.3
shot strategy
next
# The pages: Title Page and Site Map.
xdotool key --delay 120 space Tab space
shot pages
next
# The parts: Text Links, the third.
xdotool key --delay 120 Tab Tab space
shot parts
next
shot folder
next
shot ready
# Finish has the focus on the last slide.
window_shown "Corporate Home Page Wizard" || fail "the wizard went away before Finish"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key Return
sleep 1
shot finished
e2e_wait_for "$running" 20 "the wizard to close" window_gone "Corporate Home Page Wizard"
sleep 1.5
shot editor

for page in index.htm sitemap.htm; do
  [ -f "$site/$page" ] || fail "$page was not written (folder holds: $(ls -A "$site"))"
  grep -qF "Acme Widgets" "$site/$page" || fail "$page lacks the company name"
  grep -qF '<A HREF="index.htm">Index</A> | ' "$site/$page" || fail "$page lacks the link to index.htm"
  grep -qF '<A HREF="sitemap.htm">Site Map</A> | ' "$site/$page" || fail "$page lacks the link to sitemap.htm"
done
grep -qF 'BGCOLOR="#E8EEF8"' "$site/index.htm" || fail "index.htm is not of the first strategy"
[ "$(ls "$site" | grep -c '\.htm$')" -eq 2 ] || fail "more pages than asked for: $(ls "$site")"
[ -s "$site/images/bg.jpg" ] && [ -s "$site/images/logo.jpg" ] || fail "images/ does not hold the two pictures"
[ "$(ls -A "$site/images" | wc -l)" -eq 2 ] || fail "images/ holds more than the two pictures"
grep -q '^"StartupWizard"="[01]"' "$store" || fail "Startup\\StartupWizard was not stored"
# The first page is open in the active code editor: a line typed at its end
# and Ctrl+S land in index.htm.
xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
xdotool key --delay 100 ctrl+End
xdotool type --delay 40 "Typed here too"
xdotool key --delay 100 ctrl+s
e2e_file_holds "$site/index.htm" "Typed here too" || fail "index.htm is not open in the active editor"
grep -qF "Acme Widgets" "$site/index.htm" || fail "the saved index.htm lost the company name"
kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
