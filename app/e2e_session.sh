# Sourced by the end-to-end scripts that drive the main program over its
# automation socket.  e2e_session NAME sets up fresh folders (HOME and the XDG
# folders below a new $root), the log $log and, for the script: `ours` (the
# main programs that see our runtime folder), `fail` (says why, keeps a
# screenshot, exits 1) and `member` (one call through $call, its output in
# $out), and `start_by_call` (the first call, which starts the program).  The
# programs of the session are ended when the script exits.
# Needs $artifacts, $screenshot, $call and $data, and e2e_display.sh sourced
# before (the first start passes the first-run set-up and the tip of the day).
e2e_session() {
  e2e_name="$1"
  mkdir -p "$artifacts"
  root="$(mktemp -d)"
  log="$artifacts/tessarin-$e2e_name.log"
  : >"$log"
  e2e_user_folders "$root"
  mkdir -p "$XDG_CONFIG_HOME/Tessarin 97" "$root/site"
  chmod 700 "$XDG_CONFIG_HOME/Tessarin 97"
  export TESSARIN_DATA_DIR="$data" QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1
  unset SESSION_MANAGER
  trap e2e_session_end EXIT
  out=""
}

ours() {
  local p
  for p in $(pgrep -x tessarin 2>/dev/null); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$p"
  done
}

e2e_session_end() {
  local p
  for p in $(ours); do kill "$p" 2>/dev/null; done
  if [ -n "${TESSARIN_E2E_KEEP:-}" ]; then echo "kept: $root"; else rm -rf "$root"; fi
}

fail() {
  echo "FAILED: $*"
  "$screenshot" "$artifacts/tessarin-$e2e_name-failed.png" >/dev/null 2>&1 || true
  exit 1
}

# One call; its output in $out.  (Through a file: a program the call starts
# inherits its output, so a pipe would stay open for as long as it runs.)
member() {
  "$call" --deadline 120 "$@" >"$root/call.out" 2>>"$log" || fail "$1 ${2:-} failed: $(tail -n 3 "$log")"
  out="$(cat "$root/call.out")"
  echo "$1 ${2:-} -> $out" >>"$log"
}

# Starting the program and waiting for its frame is the first call itself.
# A fresh user's first start runs the set-up and then shows the tip of the
# day, which the user switches off and closes while the call waits.
start_by_call() {
  member "$@" &
  local calling=$! started=""
  for _ in $(seq 1 300); do
    started="$(ours | head -n1)"
    [ -n "$started" ] && break
    kill -0 "$calling" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$started" ] || fail "the first call started no program ($(tail -n 3 "$log"))"
  e2e_pass_first_run_setup "$started"
  e2e_dismiss_tip_of_day "$started" off
  e2e_dismiss_startup_wizard "$started" off
  wait "$calling" || exit 1
  grep -q '^started$' "$log" || fail "the first call did not start the program"
  [ -n "$(ours)" ] || fail "no program runs after the first call"
}
