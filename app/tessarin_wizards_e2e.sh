#!/usr/bin/env bash
# The insertion wizards and galleries the way a user meets them: opens a page
# whose head holds a guarded style block in the real program on a virtual
# display with fresh folders, adds a table of two typed cells at its end with
# the table wizard (Shift+F3), applies the first published style (Ctrl+F8),
# inserts the third tag of the tag browser twice (F3, Next twice, Insert
# twice), and saves.  The file must hold the table, the old style block
# commented out and inert, the new block before an intact </HEAD>, and the
# tag twice.  Keeps screenshots of the windows.  Exit 77 (skipped) when no
# display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

here="$(dirname "$0")"
. "$here/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"
. "$here/e2e_windows.sh"

e2e_begin tessarin-wizards

# Starts the program on a page and waits until its frame is up and has the
# focus.  Whatever a fresh user meets before the frame is handled there.
start_tessarin() {
  : >"$artifacts/tessarin-wizards.log"
  e2e_start_program "$artifacts/tessarin-wizards.log" "$program" "$@"
  sleep 1.5
  e2e_click_into_frame
}

page="$root/site/page.htm"
printf '<HTML><HEAD><TITLE>Wizards</TITLE><STYLE><!-- P {color: red} --></STYLE></HEAD>\r\n<BODY>\r\n<P>Text</P>\r\n</BODY></HTML>\r\n' >"$page"

start_tessarin "$page"
xdotool key --delay 50 ctrl+End

# The table wizard: the first cell, then the one to its right, then OK.
xdotool key --delay 80 shift+F3
show_window TableWizard
xdotool key --delay 80 Tab
xdotool type --delay 40 'Alpha'
xdotool key --delay 80 shift+Tab Right Tab
xdotool type --delay 40 'Beta'
shot table || fail "no screenshot could be taken"
xdotool key Return
close_window TableWizard

# The style gallery on its first style.
xdotool key --delay 80 ctrl+F8
show_window "Style Gallery"
shot style-gallery || fail "no screenshot could be taken"
xdotool key Return
close_window "Style Gallery"

# The tag browser: Next twice on its data control, Insert twice, Close.
xdotool key --delay 80 F3
show_window "Insert Wizard"
xdotool key --delay 120 shift+Tab shift+Tab shift+Tab space space Return Return
sleep 0.5
shot insert || fail "no screenshot could be taken"
xdotool key Escape
close_window "Insert Wizard"

xdotool key --delay 80 ctrl+s
tag='<ADDRESS></ADDRESS><ADDRESS></ADDRESS>'
saved=""
e2e_file_holds "$page" "$tag" && saved=1
shot saved || fail "no screenshot could be taken"
content="$(cat "$page")"
[ -n "$saved" ] || fail "the tag is not in the saved file twice (it holds: $content)"
grep -qF '<TABLE BORDER=1>' "$page" || fail "no table in the file: $content"
grep -qF $'\t\t<TD>Alpha</TD>\r' "$page" || fail "the first cell is not in the table: $content"
grep -qF $'\t\t<TD>Beta</TD>\r' "$page" || fail "the second cell is not in the table: $content"
grep -qF '<STYLE><!-- P {color: red} -- ></STYLE> -->' "$page" || fail "the old block is not commented out: $content"
[ "$(grep -o '</HEAD>' "$page" | wc -l)" -eq 1 ] || fail "</HEAD> is not there once: $content"
# What a browser shows once the comments are gone: one style element, the
# new one, before the head's end, and no stray comment end.
shown="$(/usr/bin/python3 -c '
import re, sys
text = open(sys.argv[1], newline="").read()
print(re.sub(r"<!--.*?(-->|$)", "", text, flags=re.S))' "$page")"
[ "$(grep -o '<STYLE>' <<<"$shown" | wc -l)" -eq 1 ] || fail "not exactly one live style block: $shown"
grep -q -- '-->' <<<"$shown" && fail "a stray comment end shows on the page: $shown"
/usr/bin/python3 -c '
import sys
text = open(sys.argv[1], newline="").read()
new = text.find("<STYLE>\r\n<!-- \r\nBODY {background: #E8F4FA;")
sys.exit(0 if 0 <= new < text.find("</HEAD>") else 1)' "$page" || fail "the new block is not before </HEAD>: $content"

kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
