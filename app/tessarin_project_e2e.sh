#!/usr/bin/env bash
# A web project built in the project window of the real program, on a virtual
# display with fresh folders.  An automation client shows the window
# (CreateProjectDoc), which starts the program for a fresh user (set-up, tip
# of the day); synthetic keys make a folder and a web page in it, give
# the page a target in its Properties and the project a name and base URL,
# copy the page's HTML shortcut, and drag the page onto a new code editor,
# which is saved.  Closing the window saves the project through the frame's
# Save dialog; the project file is checked (all but its dates) and read back
# through ProjectFile.OpenProject.  Keeps screenshots.  Exit 77 (skipped) when
# no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" call="$2" screenshot="$3" closewin="$4" data="$5" artifacts="$6"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"

. "$(dirname "$0")/e2e_session.sh"
e2e_session project

# The first visible window whose whole name is $1, waited for.
window_named() {
  local w="" _
  for _ in $(seq 1 50); do
    w="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)"
    [ -n "$w" ] && break
    sleep 0.2
  done
  echo "$w"
}
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
}
keys() {
  local k
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.25
  done
}


target="$root/site/about.htm"
printf '<P>About us</P>\r\n' >"$target"
page="$root/site/index.htm"
project="$root/site/site.ztp"

start_by_call CreateProjectDoc
win="$(window_named 'Project Window')"
[ -n "$win" ] || fail "no project window appeared"
focus "$win"
# Into the tree (below its rows), then the web root.
xdotool mousemove --window "$win" 30 130 click 1
sleep 0.3
keys Right Down
# File > New > Folder, then File > New > Web Page in the new folder.
keys alt+f n f
keys Right Down
keys alt+f n Down Down Return
keys Right Down
"$screenshot" "$artifacts/tessarin-project-tree.png" >/dev/null 2>&1 || true

# File > Properties (the second item under P): a target that exists.
keys alt+f p p Return
dialog="$(window_named 'Properties')"
[ -n "$dialog" ] || fail "the Properties dialog did not show"
focus "$dialog"
keys Tab ctrl+a
xdotool type --delay 30 "$target"
sleep 0.3
"$screenshot" "$artifacts/tessarin-project-properties.png" >/dev/null 2>&1 || true
keys Return
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Properties$' 2>/dev/null)" ] || fail "the Properties dialog stayed open"

# File > Project Properties: a name and a base URL.  (The window is on top
# of others from now on, in a window of its own.)
win="$(window_named 'Project Window')"
focus "$win"
keys alt+f j
dialog="$(window_named 'Project Settings')"
[ -n "$dialog" ] || fail "the Project Settings dialog did not show"
focus "$dialog"
xdotool type --delay 30 'Harbour Site'
keys Tab Tab
xdotool type --delay 30 'http://harbour.test'
sleep 0.3
"$screenshot" "$artifacts/tessarin-project-settings.png" >/dev/null 2>&1 || true
keys Return
sleep 0.5

# File > Create Shortcut, and its notice.
win="$(window_named 'Project Window')"
focus "$win"
keys alt+f h
notice="$(window_named 'Tessarin 97')"
[ -n "$notice" ] || fail "no notice after Create Shortcut"
focus "$notice"
keys Return

# A new code editor; the page's node dragged onto its text.
member CreateCodeDoc
sleep 0.5
frame="$(xdotool search --onlyvisible --name '^Marlowen Tessarin 97' 2>/dev/null | head -n1)"
[ -n "$frame" ] || fail "no frame window"
eval "$(xdotool getwindowgeometry --shell "$win")"
px=$((X + 150)) py=$((Y + 82))
eval "$(xdotool getwindowgeometry --shell "$frame")"
# Into the middle of the new editor's text, above the project window.
fx=$((X + 200)) fy=$((Y + HEIGHT - 70))
xdotool mousemove "$px" "$py"
sleep 0.3
xdotool mousedown 1
for i in $(seq 1 12); do
  xdotool mousemove "$((px + (fx - px) * i / 12))" "$((py + (fy - py) * i / 12))"
  sleep 0.1
done
sleep 0.3
xdotool mouseup 1
sleep 0.5
"$screenshot" "$artifacts/tessarin-project-drop.png" >/dev/null 2>&1 || true
# The shortcut on the clipboard goes in after it.
member EditPasteText
member SaveDocument "$page"
[ -f "$page" ] || fail "the code editor was not saved"
tag='<A HREF="Untitled.htm">'
[ "$(grep -oF "$tag" "$page" | wc -l)" = 2 ] || fail "the page does not hold the dropped and the pasted tag: $(cat "$page")"

# Closing the window: Yes to the question, then the frame's Save dialog.
"$closewin" "$win" || fail "the project window could not be asked to close"
question="$(window_named 'Discard Changes\?')"
[ -n "$question" ] || fail "closing asked nothing"
focus "$question"
keys Return
save="$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
  [ "$w" = "$frame" ] || [ "$w" = "$win" ] || echo "$w"
done | tail -n1)"
[ -n "$save" ] || fail "no Save dialog showed"
focus "$save"
xdotool type --delay 30 "$project"
sleep 0.3
"$screenshot" "$artifacts/tessarin-project-save.png" >/dev/null 2>&1 || true
keys Return
for _ in $(seq 1 50); do [ -f "$project" ] && break; sleep 0.2; done
[ -f "$project" ] || fail "the project was not saved"
[ -z "$(xdotool search --onlyvisible --name '^Project Window' 2>/dev/null)" ] || fail "the project window stayed open"

dated="$(sed -E 's/^(Created|Modified)=[0-9]{2}-[0-9]{2}-[0-9]{4}\r$/\1=DATE\r/' "$project")"
expected="$(printf '[Header]\r\nProjectName=Harbour Site\r\nProjectCreator=\r\nBaseURL=http://harbour.test\r\nIndexFile=\r\nNumFiles=1\r\nNumFolders=1\r\n\r\n[Folder1]\r\nPath=Webroot\r\nName=FOLDER1\r\nText=Untitled Folder\r\n\r\n[File1]\r\nFileName=Untitled.htm\r\nPath=FOLDER1\r\nType=TEXT/HTML\r\nCreated=DATE\r\nModified=DATE\r\nVersion=1.0\r\nData=%s\r\n\r\n' "$target")"
[ "$dated" = "$expected" ] || fail "site.ztp differs: $(diff <(echo "$expected") <(echo "$dated"))"
grep -q $'\r$' "$project" || fail "site.ztp lines do not end with CR LF"

# Read back through the class: the same tree.
member ProjectFile.OpenProject "$project"
[ "$out" = "true" ] || fail "OpenProject gave $out"
win="$(window_named "Project Window - \\[$project\\]")"
[ -n "$win" ] || fail "OpenProject showed no window named after the file"
focus "$win"
xdotool mousemove --window "$win" 60 28 click 1
sleep 0.3
keys asterisk
sleep 0.5
"$screenshot" "$artifacts/tessarin-project.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-project.png"
member DieNow
echo "passed"
