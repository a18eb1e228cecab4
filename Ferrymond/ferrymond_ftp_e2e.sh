#!/usr/bin/env bash
# An automation client publishes a project to a real FTP server (pyftpdlib,
# on 127.0.0.1) through the real transfer manager, which the call starts, on
# a virtual display with fresh folders.  While the transfer's window shows,
# the password must be in neither the transfer manager's command line nor
# its environment; the completion box is answered with Enter; the files on
# the server must equal their sources byte for byte, and the password must
# be in no file written.  Exit 77 (skipped) when no display server can be
# started, or xdotool or the FTP server's package is missing.
set -uo pipefail

call="$1" screenshot="$2" ftp_server="$3" data="$4" artifacts="$5"

. "$(dirname "$0")/../app/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"
if ! /usr/bin/python3 -c 'import pyftpdlib' 2>/dev/null; then
  echo "skipped: python3-pyftpdlib is not installed"
  exit 77
fi

mkdir -p "$artifacts"
e2e_fresh_folders "$data"
mkdir -p "$root/site/img" "$root/ftp"
log="$artifacts/ferrymond-ftp-e2e.log"
: >"$log"

server="" client=""
ours() {
  local p
  for p in $(pgrep -x ferrymond 2>/dev/null); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$p"
  done
}
cleanup() {
  local p
  for p in $(ours) $client $server; do kill "$p" 2>/dev/null; done
  if [ -n "${TESSARIN_E2E_KEEP:-}" ]; then echo "kept: $root"; else rm -rf "$root"; fi
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  "$screenshot" "$artifacts/ferrymond-ftp-failed.png" >/dev/null 2>&1 || true
  tail -n 20 "$log"
  exit 1
}

# The password lives in this shell only: never exported, never an argument.
password="harbour-$RANDOM-$RANDOM-secret"
printf '%s\n' "$password" | /usr/bin/python3 "$ftp_server" "$root/ftp" webmaster 120 "$root/ftp.log" >"$root/port" 2>>"$log" &
server=$!
port=""
for _ in $(seq 1 100); do
  port="$(head -n1 "$root/port" 2>/dev/null)"
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || fail "the FTP server did not start"

head -c 150000 /dev/urandom >"$root/site/img/big photo.jpg"
printf '<HTML>home</HTML>\r\n' >"$root/site/index.htm"
cat >"$root/site.tnp" <<TNP
[Project]
Name=FTP Site
NumFolders=2
[Folder1]
Name=Pages
Folder=/
NumItems=1
Name1=index.htm
File1=$root/site/index.htm
[Folder2]
Name=Images
Folder=img
NumItems=1
Name1=big photo.jpg
File1=$root/site/img/big photo.jpg
TNP

printf '%s\n' "$password" | "$call" "$root/site.tnp" 1 "ftp://127.0.0.1/" 1 1 1 "$port" webmaster >"$root/call.out" 2>>"$log" &
client=$!

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
box=""
for _ in $(seq 1 150); do
  ids="$(window_named '^Publish$')"
  [ "$(echo "$ids" | grep -c .)" -ge 2 ] && { box="$(echo "$ids" | tail -n1)"; break; }
  kill -0 "$client" 2>/dev/null || break
  sleep 0.2
done
[ -n "$box" ] || fail "no completion box showed ($(cat "$root/call.out"))"
pid="$(ours | head -n1)"
[ -n "$pid" ] || fail "no transfer manager runs"
tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qF "$password" && fail "the password is on the transfer manager's command line"
tr '\0' '\n' <"/proc/$pid/environ" | grep -qF "$password" && fail "the password is in the transfer manager's environment"
"$screenshot" "$artifacts/ferrymond-ftp.png" >/dev/null 2>&1 || true
xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
sleep 0.3
xdotool key Return
for _ in $(seq 1 100); do kill -0 "$client" 2>/dev/null || break; sleep 0.1; done
wait "$client" || fail "the call failed: $(cat "$root/call.out")"
client=""
grep -qx published "$root/call.out" || fail "the call said: $(cat "$root/call.out")"

cmp "$root/site/index.htm" "$root/ftp/web/index.htm" || fail "web/index.htm differs"
cmp "$root/site/img/big photo.jpg" "$root/ftp/web/img/big photo.jpg" || fail "web/img/big photo.jpg differs"
grep -q $'^Project Name:  FTP Site\r$' "$root/ftp/web/info.txt" || fail "web/info.txt: $(cat "$root/ftp/web/info.txt")"
[ "$(grep -c '^USER$' "$root/ftp.log")" = 1 ] || fail "not one login: $(tr '\n' ' ' <"$root/ftp.log")"
grep -rlF "$password" "$root/data" "$root/config" "$root/home" "$root/ftp" "$artifacts" 2>/dev/null | grep -q . &&
  fail "the password was written to a file"
for _ in $(seq 1 50); do [ -z "$(ours)" ] && break; sleep 0.1; done
[ -z "$(ours)" ] || fail "the transfer manager still runs after its client went"
echo "passed"
