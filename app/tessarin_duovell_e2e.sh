#!/usr/bin/env bash
# Two users, A (ann) and B (other), each with a tessarin of their own (own
# home and settings), share one server folder on a virtual display.  Before
# the first start only what the first-run set-up leaves alone is written:
# Duovell for TCP/IP active at start and A's service port.  After the set-up
# each user sets user id, e-mail, server folder and the shared password in
# Tools > Options and turns Duovell for LANs on in the protocol chooser, all
# by keys.  Then: both chat; A's page is saved into S.dv every second and B's
# page is loaded from it; A offers its page over TCP/IP and B's page is tied
# to it through Remote Resources; a raw client that does not know the secret
# cannot change A's page.  Keeps screenshots of both programs' windows.  Exit
# 77 (skipped) when no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" closewindow="$3" data="$4" artifacts="$5"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"

mkdir -p "$artifacts"
top="$(mktemp -d)"
server="$top/server"
mkdir -p "$server"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
  if [ -n "${TESSARIN_E2E_KEEP:-}" ]; then echo "kept: $top"; else rm -rf "$top"; fi
}
trap cleanup EXIT

shot() { "$screenshot" "$artifacts/tessarin-duovell-$1.png" >/dev/null 2>&1 && echo "screenshot: $artifacts/tessarin-duovell-$1.png"; }
fail() {
  echo "FAILED: $*"
  shot failed
  exit 1
}

# A free port for A's listener.
port="$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
password='Sh4red secret'

# user NAME: the user's own folders, as the environment of their program.
user() {
  local home="$top/$1"
  export HOME="$home/home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime"
  export TESSARIN_DATA_DIR="$data" QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1
  unset SESSION_MANAGER
}
store_of() { echo "$top/$1/config/Tessarin 97/HKEY_CURRENT_USER.reg"; }

# Before the first start: what the set-up does not write.
seed() {
  local home="$top/$1"
  mkdir -p "$home/home" "$home/data" "$home/config/Tessarin 97" "$home/runtime" "$home/site"
  chmod 700 "$home/runtime" "$home/config/Tessarin 97"
  {
    printf 'REGEDIT4\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\Duovell\\Internet]\r\n'
    printf '"Startup"="1"\r\n'
    [ -n "${2:-}" ] && printf '"ServicePort"="%s"\r\n' "$2"
  } >"$(store_of "$1")"
}
seed A "$port"
seed B

# The visible window of program PID whose title matches, within 15 s.
window_of() {
  local pid="$1" name="$2" id=""
  for _ in $(seq 1 150); do
    id="$(xdotool search --all --pid "$pid" --onlyvisible --name "$name" 2>/dev/null | tail -n1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
keys() {
  local id="$1"
  shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus "$id"
  sleep 0.2
  xdotool key --delay 120 "$@"
}
typed() {
  xdotool type --delay 60 "$1"
}

# Starting a program and waiting for its frame, in one place: a fresh user's
# first start passes the set-up first.  Sets $pid and $frame.
start() {
  local who="$1" page="$2"
  user "$who"
  "$program" "$page" >"$artifacts/tessarin-duovell-$who.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  e2e_pass_first_run_setup "$pid"
  frame="$(window_of "$pid" '^Marlowen Tessarin 97')" || fail "$who: no frame window appeared"
  sleep 1
}

# Tools > Options, Duovell: user id and e-mail on General, the server folder
# on LAN, the password on Internet; OK (and Yes to creating the server files).
options() {
  local who="$1" frame="$2" id="$3"
  keys "$frame" alt+t o
  local dlg
  dlg="$(window_of "$pid" '^Options$')" || fail "$who: Tools > Options did not open"
  keys "$dlg" ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab Tab Tab
  typed "$id"
  xdotool key --delay 120 Tab
  typed "$id@example.org"
  xdotool key --delay 120 shift+Tab shift+Tab Right Right Right Tab Tab
  typed "$server"
  xdotool key --delay 120 shift+Tab shift+Tab Right Tab Tab Tab Tab Tab
  typed "$password"
  sleep 0.3
  shot "options-$who"
  xdotool key Return
}

printf '<P>Page of A</P>\r\n' >"$top/A/site/a.htm"
printf '<P>Page of B</P>\r\n' >"$top/B/site/b.htm"

user A
start A "$top/A/site/a.htm"
a_pid="$pid" a_frame="$frame"
options A "$a_frame" ann
question="$(window_of "$a_pid" '^Server$')" || fail "A: the Options dialog did not offer to create the server files"
keys "$question" Return
e2e_file_holds "$server/users.dat" 0 || fail "A: the server files were not created"
e2e_file_holds "$(store_of A)" '"Password"="sodium:1:' || fail "A: the password was not stored protected"
! grep -qF "$password" "$(store_of A)" || fail "A: the password is stored in the clear"
grep -qF '"UserID"="ann"' "$(store_of A)" || fail "A: the user id was not stored"


user B
start B "$top/B/site/b.htm"
b_pid="$pid" b_frame="$frame"
options B "$b_frame" other
e2e_file_holds "$(store_of B)" '"UserID"="other"' || fail "B: the user id was not stored"
e2e_file_holds "$(store_of B)" '"Password"="sodium:1:' || fail "B: the password was not stored protected"
xdotool windowmove "$a_frame" 0 0 windowsize "$a_frame" 620 370
xdotool windowmove "$b_frame" 0 390 windowsize "$b_frame" 620 370
sleep 0.5

# The protocol chooser: Duovell for LANs on (the set-up left it off).
protocols() {
  local who="$1" pid="$2" frame="$3"
  keys "$frame" shift+F6
  local dlg
  dlg="$(window_of "$pid" '^Protocols$')" || fail "$who: the protocol chooser did not open"
  keys "$dlg" space
  shot "protocols-$who"
  xdotool key Return
  sleep 0.5
}
protocols A "$a_pid" "$a_frame"
protocols B "$b_pid" "$b_frame"

# Both open the Chat Window; A says hello, B answers.
keys "$a_frame" ctrl+F6
a_chat="$(window_of "$a_pid" '^Chat Window$')" || fail "A: the Chat Window did not open"
xdotool windowmove "$a_chat" 640 0
keys "$b_frame" ctrl+F6
b_chat="$(window_of "$b_pid" '^Chat Window$')" || fail "B: the Chat Window did not open"
xdotool windowmove "$b_chat" 640 390
e2e_file_holds "$server/chat.users" ' 2 ' || fail "the count file does not count two windows"
keys "$a_chat" h e l l o Return
e2e_file_holds "$server/current.chat" 'ann:  hello' || fail "A's line did not reach the transcript"
keys "$b_chat" h i space a n n Return
e2e_file_holds "$server/current.chat" 'other:  hi ann' || fail "B's line did not reach the transcript"
[ "$(cat "$server/current.chat")" = "$(printf 'ann:  hello\r\nother:  hi ann\r')" ] ||
  fail "the transcript is not both lines in order: $(od -c "$server/current.chat" | head)"
sleep 1.5
shot chat
"$closewindow" "$a_chat" || fail "A's Chat Window could not be asked to close"
e2e_file_holds "$server/chat.users" ' 1 ' || fail "closing A's Chat Window did not count it out"
"$closewindow" "$b_chat" || fail "B's Chat Window could not be asked to close"
# The count file goes first and the transcript after it: wait for both.
for _ in $(seq 1 100); do
  [ -e "$server/chat.users" ] || [ -e "$server/current.chat" ] || break
  sleep 0.1
done
[ ! -e "$server/chat.users" ] && [ ! -e "$server/current.chat" ] || fail "the last leave did not delete the chat files"

# Document Properties of the active window of program PID, by keys:
# "action" (alt+s saves, alt+n then Down loads), the file, period 1.
lan_props() {
  local who="$1" pid="$2" frame="$3" action="$4"
  keys "$frame" ctrl+shift+F6
  local props
  props="$(window_of "$pid" '^Duovell Document Properties$')" || fail "$who: Document Properties did not open"
  if [ "$action" = 2 ]; then keys "$props" alt+s Tab; else keys "$props" alt+n Down Tab; fi
  typed "$shared"
  xdotool key --delay 150 ctrl+Tab ctrl+Tab Home
  sleep 0.3
  shot "props-$who"
  xdotool key Return
  sleep 0.5
}
# Types at the end of the page of program PID's frame.
type_into() {
  local frame="$1" text="$2"
  xdotool windowactivate --sync "$frame" >/dev/null 2>&1 || xdotool windowfocus "$frame"
  xdotool mousemove --window "$frame" 200 250 click 1
  sleep 0.3
  xdotool key --delay 60 ctrl+End
  typed "$text"
}

# A's page is saved into S.dv every second; B's page is loaded from it.
shared="$server/S.dv"
lan_props A "$a_pid" "$a_frame" 2
e2e_file_holds "$shared" 'Page of A' 5 || fail "A's page was not saved into S.dv"
head -c 5 "$shared" | grep -qF '{\rtf' || fail "S.dv is not rich text"
lan_props B "$b_pid" "$b_frame" 1
type_into "$a_frame" ' typed by ann'
e2e_file_holds "$shared" 'typed by ann' 5 || fail "A's typing did not reach S.dv"
sleep 2.5
shot lan
keys "$b_frame" ctrl+s
e2e_file_holds "$top/B/site/b.htm" 'typed by ann' 5 || fail "B's saved page does not hold A's text: $(cat "$top/B/site/b.htm")"

# A offers its page over TCP/IP.
keys "$a_frame" ctrl+shift+F6
props="$(window_of "$a_pid" '^Duovell Document Properties$')" || fail "A: Document Properties did not open again"
keys "$props" alt+s ctrl+Tab
xdotool key --delay 150 alt+s Tab
typed "page"
xdotool key --delay 150 Tab
typed "the page of ann"
sleep 0.3
shot props-offer
xdotool key Return
sleep 0.5

# B gets it through Remote Resources, loaded from it over TCP/IP only.
keys "$b_frame" ctrl+shift+F6
props="$(window_of "$b_pid" '^Duovell Document Properties$')" || fail "B: Document Properties did not open again"
keys "$props" alt+n Down ctrl+Tab
xdotool key --delay 150 alt+g Tab
typed "127.0.0.1"
xdotool key --delay 150 Tab
typed "$port"
xdotool key --delay 150 Tab space
resources="$(window_of "$b_pid" '^Remote Resources$')" || fail "B: Remote Resources did not open"
sleep 1.5
shot resources
keys "$resources" Return
sleep 0.5
keys "$props" ctrl+Tab ctrl+Tab space
sleep 0.3
shot props-tie
xdotool key Return
sleep 0.5
# From here on A cannot write S.dv, so what B gets comes over TCP/IP.
rm -f "$shared" && mkdir "$shared"

type_into "$a_frame" ' and sent over tcp'
sleep 3
shot tcp
keys "$b_frame" ctrl+s
e2e_file_holds "$top/B/site/b.htm" 'sent over tcp' 8 || fail "B's saved page does not hold what A typed: $(cat "$top/B/site/b.htm")"

# A client that does not know the secret cannot change A's page.
/usr/bin/python3 - "$port" <<'PY' || fail "the raw client could not connect to A"
import socket, struct, sys
def u32(n): return struct.pack('>I', n)
def integer(n): return b'\x03' + struct.pack('>q', n)
def text(s): b = s.encode(); return b'\x05' + u32(len(b)) + b
def packet(msg, hi, data):
    p = b'\x07' + u32(8) + integer(0) + integer(hi) + integer(0) + b'\x00' + text(msg) + data + integer(0) + integer(0)
    return u32(len(p)) + p
s = socket.create_connection(('127.0.0.1', int(sys.argv[1])), timeout=5)
s.sendall(packet('channelchange', 1, text('{\\rtf1 INJECTED}')))
s.settimeout(5)
try:
    while s.recv(4096):
        pass
except OSError:
    pass
PY
sleep 2
keys "$a_frame" ctrl+s
e2e_file_holds "$top/A/site/a.htm" 'sent over tcp' 5 || fail "A's page was not saved"
! grep -q INJECTED "$top/A/site/a.htm" || fail "a client without the secret changed A's page"
shot end
kill -0 "$a_pid" 2>/dev/null && kill -0 "$b_pid" 2>/dev/null || fail "a program ended"
echo "passed"
