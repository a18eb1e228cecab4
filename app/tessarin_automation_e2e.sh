#!/usr/bin/env bash
# Another program drives the main program through its automation class, on a
# virtual display with fresh folders.  The program is not running: the first
# call starts it.  A start-up script binds the open event to the tessarin.
# words and to the service that saves the variables.  The calls open, create,
# fill, save, find and focus documents, close them all, then end the program
# at once with a changed document; a last call starts it again over the socket
# left behind and closes it as the user would.  Keeps screenshots.  Exit 77
# (skipped) when no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" call="$2" screenshot="$3" data="$4" artifacts="$5"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"

. "$(dirname "$0")/e2e_session.sh"
e2e_session automation

# The program folder from the shipped data and a start-up script that binds
# the open event.
prog="$XDG_DATA_HOME/Tessarin 97"
mkdir -p "$prog"
cp -r "$data/." "$prog/"
cat >"$prog/bind.qs" <<'QS'
addnotify TN_OPENCODE opened
on TN_OPENCODE opened
{
tessarin.getdocname name
tessarin.text.start.set 0
tessarin.inserttext <!--opened-->
mov bx opened.var
mov cx 777
}
QS
printf '%s\r\n' "$prog/bind.qs" >"$prog/autoexec.qs"
store="$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg"

page="$root/site/page.htm"
printf '<P>Hello</P>\r\n' >"$page"
new="$root/site/new.htm"

start_by_call OpenDocument "$page"
first_pid="$(ours | head -n1)"
frame="$(xdotool search --onlyvisible --name '^Marlowen Tessarin 97' 2>/dev/null | head -n1)"
[ -n "$frame" ] || fail "no frame window appeared"

member CreateCodeDocEx
pid_new="$out"
[ -n "$pid_new" ] || fail "CreateCodeDocEx gave no PID"
member InsertText '<P>New</P>'
member SaveDocument "$new"
member FindWindow "$(echo "$page" | tr '[:lower:]' '[:upper:]')"
pid_page="$out"
[ -n "$pid_page" ] && [ "$pid_page" != "$pid_new" ] || fail "FindWindow gave '$pid_page' for the page"
member SetDocFocus "$pid_page"
[ "$out" = "true" ] || fail "SetDocFocus gave $out"
sleep 0.5
"$screenshot" "$artifacts/tessarin-automation.png" || fail "no screenshot could be taken"
member SaveDocument "$page"
member GetRelative "$page" "$root/site/img/logo.gif"
[ "$out" = "img/logo.gif" ] || fail "GetRelative gave $out"
member DoesFileExist "$new"
[ "$out" = "true" ] || fail "DoesFileExist gave $out for the saved file"

for _ in 1 2 3; do member UnloadDoc; done
member FindWindow Untitled
[ -z "$out" ] || fail "a document is still open after UnloadDoc"
if "$call" SaveDocument "$page" >>"$log" 2>&1; then fail "SaveDocument with no document did not fail"; fi
[ "$(ours)" = "$first_pid" ] || fail "the program did not run on after a failed call"

[ "$(od -An -c "$new" | tr -s ' ')" = "$(printf '<P>New</P>' | od -An -c | tr -s ' ')" ] ||
  fail "new.htm holds: $(od -c "$new" | head -3)"
[ "$(cat "$page")" = "$(printf ' <!--opened--><P>Hello</P>\r\n')" ] || fail "page.htm holds: $(od -c "$page" | head -3)"
vars="$prog/opened.var"
[ -f "$vars" ] || fail "the open event's script wrote no variable file"
grep -q $'^name\r$' "$vars" && grep -A1 $'^name\r$' "$vars" | tail -n1 | grep -qxF "$page"$'\r' ||
  fail "the variable file does not pair name with the page: $(od -c "$vars" | head -8)"

# A changed document, then the end at once: nothing asked, nothing saved.
member CreateCodeDocEx
member InsertText 'unsaved'
before="$(cat "$store")"
member DieNow
sleep 0.3
[ -z "$(ours)" ] || fail "the program still runs after DieNow"
[ "$(cat "$store")" = "$before" ] || fail "the settings changed at the end: $(diff <(echo "$before") "$store")"
[ -S "$XDG_RUNTIME_DIR/tessarin97/tessarin.sock" ] || fail "the socket was not left behind"

# The registered program starts again over the stale socket; closing the
# frame as the user would brings the call back once the frame has gone.  (A
# set-up user's server folder is blank, so no server-folder notice shows.)
: >"$log"
"$call" --deadline 120 DieNicely >"$root/nicely.out" 2>>"$log" || fail "DieNicely failed: $(cat "$log")"
grep -q '^started$' "$log" || fail "the last call did not start the program"
grep -qF "$program" "$XDG_CONFIG_HOME/Tessarin 97/HKEY_CLASSES_ROOT.reg" || fail "the program is not registered"
for _ in $(seq 1 50); do [ -z "$(ours)" ] && break; sleep 0.1; done
[ -z "$(ours)" ] || fail "the program still runs after DieNicely"
echo "passed"
