#!/usr/bin/env bash
# Starts the real program on a virtual display with fresh folders: waits for
# the frame, keeps a screenshot, checks the settings it wrote, checks that a
# second start only hands over to the first, and that "/ASSOC" registered the
# file types.  Exit 77 (skipped) when no display server can be started.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xwininfo" "$0" "$@"

mkdir -p "$artifacts"
e2e_fresh_folders "$data"

fail() { echo "FAILED: $*"; exit 1; }

frames() { xwininfo -root -tree 2>/dev/null | grep -c '"Marlowen Tessarin 97"'; }

"$program" /ASSOC >"$artifacts/tessarin-first.log" 2>&1 &
running=$!
e2e_pass_first_run_setup "$running"

for _ in $(seq 1 150); do
  [ "$(frames)" -ge 1 ] && break
  kill -0 "$running" 2>/dev/null || fail "the program ended before its frame showed ($(cat "$artifacts/tessarin-first.log"))"
  sleep 0.2
done
[ "$(frames)" -ge 1 ] || fail "no frame window appeared"
sleep 1
"$screenshot" "$artifacts/tessarin-frame.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-frame.png"

store="$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg"
[ -f "$store" ] || fail "no settings store was written"
grep -q '"TessarinPath"="' "$store" || fail "General\\TessarinPath was not written"
grep -q '"TessarinXTDir"=".*/System"' "$store" || fail "General\\TessarinXTDir was not written"
grep -q '"SetupDone"="1"' "$store" || fail "the first-run set-up did not mark the user set up"
grep -q 'Tessarin 97\\\\CurrentVersion\\\\General\]' "$store" || grep -q 'CurrentVersion\\General\]' "$store" ||
  fail "the settings are not under the suite's key"
mirror="$XDG_CONFIG_HOME/Tessarin 97/settings-mirror.reg"
grep -q 'TessarinPath' "$mirror" || fail "the settings mirror holds no TessarinPath"

classes="$XDG_CONFIG_HOME/Tessarin 97/HKEY_CLASSES_ROOT.reg"
[ -f "$classes" ] || fail "/ASSOC wrote no HKEY_CLASSES_ROOT"
grep -q 'htmlfile\\Shell\\Edit\\Command\]' "$classes" || fail "the HTML edit verb is not registered"
grep -q 'TessarinTNP' "$classes" || fail "the project file type is not registered"
ls "$XDG_DATA_HOME/applications/"tessarin97*.desktop >/dev/null 2>&1 || fail "no desktop entry was written"
[ -f "$XDG_DATA_HOME/mime/packages/tessarin97.xml" ] || fail "no MIME types were registered"

# A second start hands over to the running copy and ends.
timeout 30 "$program" "$data/default.dat" >"$artifacts/tessarin-second.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status"
kill -0 "$running" 2>/dev/null || fail "the first copy ended"
sleep 0.5
[ "$(frames)" -eq 1 ] || fail "$(frames) frames are showing instead of one"

echo "passed"
