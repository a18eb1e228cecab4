#!/usr/bin/env bash
# A user's first project, on a virtual display with fresh folders and
# synthetic keys: Sitewarden starts empty; a new folder, two new items, one
# row renamed, Save As site.tnp; Publish Project to a fresh folder through the
# real transfer manager (started on demand), its boxes answered with Enter;
# Edit Item opens the page in the main program (started on demand); Exit
# with No.  Checks the project file, the published tree, "info.txt" and the
# settings, and keeps screenshots.  Exit 77 (skipped) when no display server
# can be started or xdotool is missing.
set -uo pipefail

sitewarden="$1" screenshot="$2" data="$3" artifacts="$4"

. "$(dirname "$0")/../app/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"

mkdir -p "$artifacts"
e2e_fresh_folders "$data"
mkdir -p "$root/pub"
log="$artifacts/sitewarden-e2e.log"
: >"$log"

# The programs of this test are the ones that see our runtime folder.
ours() {
  local p
  for p in $(pgrep -x "$1" 2>/dev/null); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$p"
  done
}
cleanup() {
  local p
  for p in $(ours sitewarden) $(ours ferrymond) $(ours tessarin); do kill "$p" 2>/dev/null; done
  if [ -n "${TESSARIN_E2E_KEEP:-}" ]; then echo "kept: $root"; else rm -rf "$root"; fi
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  "$screenshot" "$artifacts/sitewarden-failed.png" >/dev/null 2>&1 || true
  tail -n 20 "$log"
  exit 1
}

# The newest visible window whose title matches, waited for (30 s, or $2
# tenths of a second).
window() {
  local pattern="$1" id=""
  for _ in $(seq 1 "${2:-300}"); do
    id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n1)"
    [ -n "$id" ] && break
    sleep 0.2
  done
  echo "$id"
}
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
}
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.3; }
# Sends keys to the main window until the window titled $1 shows: on a busy
# machine a key sent while a dialog is still going away can be lost.
open_with() {
  local pattern="$1"
  shift
  for _ in 1 2 3 4; do
    focus "$main"
    keys "$@"
    [ -n "$(window "$pattern" 50)" ] && return 0
  done
  fail "no window '$pattern' showed"
}
# Answers the box (or dialog) titled $1 with the keys that follow.
answer() {
  local box
  box="$(window "$1")"
  [ -n "$box" ] || fail "no window '$1' showed"
  focus "$box"
  shift
  keys "$@"
}
# An input box: replaces its text and confirms it.
input() {
  answer "$1" ctrl+a
  type_text "$2"
  keys Return
}
# A file dialog: the full path into its name field.
file_dialog() {
  local dialog
  dialog="$(window "$1")"
  [ -n "$dialog" ] || fail "no file dialog '$1' showed"
  focus "$dialog"
  keys ctrl+a
  type_text "$2"
  keys Return
}

printf '<HTML><BODY>Home</BODY></HTML>\r\n' >"$root/site/index.htm"
printf '<HTML><BODY>About us</BODY></HTML>\r\n' >"$root/site/about.htm"

"$sitewarden" >>"$log" 2>&1 &
main="$(window '^Tessarin Sitewarden$')"
[ -n "$main" ] || fail "the main window did not show"
sleep 1
focus "$main"
"$screenshot" "$artifacts/sitewarden-start.png" >/dev/null 2>&1 || true

# A folder: its name, then its path.
open_with '^New Folder$' ctrl+w
input '^New Folder$' 'Pages'
input '^New Folder$' 'pages'
# The project's node is the first row of the tree; the folder's node follows.
eval "$(xdotool getwindowgeometry --shell "$main")"
focus "$main"
xdotool mousemove --window "$main" 50 56 click 1
sleep 0.3
keys Down

# Two items: a title, then the file.
for item in index about; do
  open_with '^New Item$' ctrl+n
  input '^New Item$' "$item.htm"
  file_dialog '^Choose Clipart$' "$root/site/$item.htm"
done
# The first row renamed in place: clicked, then F2.
first_row() {
  focus "$main"
  xdotool mousemove --window "$main" 330 74 click 1
  sleep 0.5
}
first_row
keys F2
keys ctrl+a
type_text 'home.htm'
keys Return
"$screenshot" "$artifacts/sitewarden-items.png" >/dev/null 2>&1 || true

open_with '^Save As$' alt+f a
file_dialog '^Save As$' "$root/site.tnp"
for _ in $(seq 1 50); do [ -s "$root/site.tnp" ] && break; sleep 0.1; done
[ -s "$root/site.tnp" ] || fail "Save As wrote no project file"

# Publish to a fresh folder through the real transfer manager.
open_with '^Publish Project$' ctrl+p
dialog="$(window '^Publish Project$')"
[ -n "$dialog" ] || fail "the publish dialog did not show"
focus "$dialog"
type_text "$root/pub/"
"$screenshot" "$artifacts/sitewarden-publish.png" >/dev/null 2>&1 || true
keys Return
done_box=""
for _ in $(seq 1 150); do
  ids="$(xdotool search --onlyvisible --name '^Publish$' 2>/dev/null)"
  [ "$(echo "$ids" | grep -c .)" -ge 2 ] && { done_box="$(echo "$ids" | tail -n1)"; break; }
  sleep 0.2
done
[ -n "$done_box" ] || fail "the transfer manager showed no completion box ($(ours ferrymond))"
[ -n "$(ours ferrymond)" ] || fail "no transfer manager runs"
"$screenshot" "$artifacts/sitewarden-published.png" >/dev/null 2>&1 || true
focus "$done_box"
keys Return
for _ in $(seq 1 50); do [ -z "$(xdotool search --onlyvisible --name '^Publish Project$' 2>/dev/null)" ] && break; sleep 0.2; done
[ -z "$(xdotool search --onlyvisible --name '^Publish Project$' 2>/dev/null)" ] || fail "the publish dialog stayed open"
for _ in $(seq 1 50); do [ -z "$(ours ferrymond)" ] && break; sleep 0.1; done
[ -z "$(ours ferrymond)" ] || fail "the transfer manager still runs after its client went"

[ "$(cat "$root/pub/pages/home.htm")" = "$(cat "$root/site/index.htm")" ] || fail "pages/home.htm is not index.htm"
[ "$(cat "$root/pub/pages/about.htm")" = "$(cat "$root/site/about.htm")" ] || fail "pages/about.htm is not about.htm"
info="$root/pub/info.txt"
[ -f "$info" ] || fail "no info.txt was published"
head -n1 "$info" | grep -q $'^Project Statistics\r$' || fail "info.txt: $(head -n2 "$info")"
sed -n 2p "$info" | grep -qxF "$root/site.tnp"$'\r' || fail "info.txt does not name the project file"
grep -q $'^Project Name:  Untitled Project\r$' "$info" || fail "info.txt has no project name"
[ "$(find "$root/pub" -type f | wc -l)" = 3 ] || fail "the published tree holds: $(find "$root/pub")"

tnp="$root/site.tnp"
grep -q $'^NumFolders=1\r$' "$tnp" || fail "site.tnp: $(cat "$tnp")"
grep -q $'^Name=Pages\r$' "$tnp" && grep -q $'^Folder=pages\r$' "$tnp" || fail "site.tnp lacks the folder"
grep -q $'^Name1=home.htm\r$' "$tnp" || fail "the renamed row is not saved"
grep -qxF "File1=$root/site/index.htm"$'\r' "$tnp" || fail "site.tnp lacks File1"
grep -q $'^Name2=about.htm\r$' "$tnp" || fail "site.tnp lacks the second item"

# Edit Item on the first row opens the page in the main program, which the
# call starts.  Starting it and waiting for its frame is this one place: a
# fresh user's first start passes the set-up, then the Tip of the Day and the
# Startup Wizard show, which the user switches off and closes, while Edit Item
# waits.
wait_for_tessarin_frame() {
  local pid="" frame=""
  for _ in $(seq 1 300); do
    pid="$(ours tessarin | head -n1)"
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || fail "Edit Item started no main program"
  e2e_pass_first_run_setup "$pid" >&2
  e2e_dismiss_tip_of_day "$pid" off >&2
  e2e_dismiss_startup_wizard "$pid" off >&2
  for _ in $(seq 1 300); do
    frame="$(xdotool search --onlyvisible --name '^Marlowen Tessarin 97' 2>/dev/null | head -n1)"
    [ -n "$frame" ] && break
    sleep 0.2
  done
  echo "$frame"
}
first_row
keys ctrl+e
frame="$(wait_for_tessarin_frame)"
[ -n "$frame" ] || fail "the main program did not start for Edit Item"
# Whether the page is open, asked of the main program itself.
call="$(dirname "$sitewarden")/tessarin_automation_call"
page_upper="$(echo "$root/site/index.htm" | tr '[:lower:]' '[:upper:]')"
opened=""
for _ in $(seq 1 50); do
  opened="$("$call" --deadline 30 FindWindow "$page_upper" 2>>"$log")"
  [ -n "$opened" ] && break
  sleep 0.2
done
"$screenshot" "$artifacts/sitewarden-edit-item.png" >/dev/null 2>&1 || true
[ -n "$opened" ] || fail "the page did not open in the main program"
"$call" DieNow >>"$log" 2>&1

# Exit without saving again.
open_with '^Quit$' alt+f x
answer '^Quit$' alt+n
for _ in $(seq 1 50); do [ -z "$(ours sitewarden)" ] && break; sleep 0.1; done
[ -z "$(ours sitewarden)" ] || fail "Sitewarden still runs after Exit"

mirror="$XDG_CONFIG_HOME/Tessarin 97/settings-mirror.reg"
grep -qF 'TNSitewarden\General]' "$mirror" || fail "no Sitewarden settings were written: $(cat "$mirror")"
for key in '"Split"="45"' '"View"="3"' '"ShowColumns"="False"' '"ShowToolbar"="True"' '"ShowStatus"="True"' '"RootLines"="0"'; do
  grep -qF "$key" "$mirror" || fail "settings lack $key"
done
echo "passed"
