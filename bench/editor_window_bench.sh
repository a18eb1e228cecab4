#!/usr/bin/env bash
# The code editor's window as a user meets it with a generated 10 MB page:
# the real program on a virtual display with fresh folders.  It measures
#   - how long the program's event loop leaves a ping unanswered while the
#     page opens and the timed refresh colours it (without a colour cache,
#     then with the cache a save wrote), and
#   - the memory of the running program with the coloured page open, above
#     the same program with an empty page open, per character of the page;
#     again after twenty keys typed while the first colouring runs,
# and prints each figure beside its aim.  scripts/bench runs it; extra
# arguments (a --benchmark_filter that does not name EditorWindow) are
# honoured and otherwise ignored.
#   editor_window_bench.sh TESSARIN WINDOW_PROBE DATA_DIR [ARGS...]
set -uo pipefail

program="$1" probe="$2" data="$3"
shift 3
for arg in "$@"; do
  case "$arg" in
    --benchmark_filter=*) echo "EditorWindow" | grep -Eq -- "${arg#--benchmark_filter=}" || exit 0 ;;
  esac
done

if [ -z "${TESSARIN_E2E_INNER:-}" ]; then
  for tool in xvfb-run Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "editor window benchmark skipped: $tool is not installed"; exit 0; }
  done
  export TESSARIN_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$program" "$probe" "$data" "$@"
fi

root="$(mktemp -d)"
running=""
cleanup() {
  if [ -n "$running" ] && kill -0 "$running" 2>/dev/null; then kill "$running"; wait "$running" 2>/dev/null; fi
  rm -rf "$root"
}
trap cleanup EXIT

. "$(dirname "$0")/../app/e2e_display.sh"
e2e_user_folders "$root"
mkdir -p "$root/site"
export TESSARIN_DATA_DIR="$data" QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1
unset SESSION_MANAGER

fail() {
  echo "editor window benchmark FAILED: $*"
  exit 1
}

page="$root/site/page.htm"
chars="$("$probe" page "$page")" || fail "the page could not be written"
printf '\r\n' >"$root/site/empty.htm"

# Starts the program on a page and waits for its frame: the one place that
# knows what a fresh user meets first.
frame=""
start_tessarin() {
  "$program" "$1" >>"$root/tessarin.log" 2>&1 &
  running=$!
  frame=""
  for _ in $(seq 1 300); do
    frame="$(xdotool search --onlyvisible --name '^Marlowen Tessarin 97' 2>/dev/null | head -n1)"
    [ -n "$frame" ] && return 0
    kill -0 "$running" 2>/dev/null || fail "the program ended before its frame showed ($(tail -3 "$root/tessarin.log"))"
    sleep 0.05
  done
  fail "no frame window appeared"
}

stop_tessarin() {
  kill "$running" 2>/dev/null
  wait "$running" 2>/dev/null
  running=""
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$running/stat" 2>/dev/null; }

# Waits until the program has used no processor time for a second and a half
# (the refresh timer has fired and its pass is done), at most a minute.
wait_idle() {
  local last now quiet=0
  last="$(cpu_ticks)"
  for _ in $(seq 1 240); do
    sleep 0.25
    now="$(cpu_ticks)"
    if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
    last="$now"
    [ "$quiet" -ge 6 ] && return 0
  done
}

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$running/status"; }

focus_text() {
  xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  xdotool mousemove --window "$frame" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
}

figure() {  # name value aim-operator aim unit
  local met
  met="$(awk -v v="$2" -v op="$3" -v a="$4" 'BEGIN { print ((op == "<=" ? v <= a : v >= a) ? "met" : "NOT MET") }')"
  printf '%-58s %12s   %s %s %s  %s\n' "$1" "$2" "$3" "$4" "$5" "$met"
}

# An empty page, as the base the memory figures stand on (and the stalls:
# what the program does as its frame appears, whatever the page).
start_tessarin "$root/site/empty.htm"
empty_ping="$("$probe" ping 3)" || fail "the program could not be pinged"
wait_idle
empty_kb="$(rss_kb)"
stop_tessarin

# The page opened without a colour cache, pinged until the refresh is done.
start_tessarin "$page"
open_ping="$("$probe" ping 9)" || fail "the window could not be pinged"
wait_idle
page_kb="$(rss_kb)"
# Saving writes the colour cache the next open uses.
focus_text
xdotool key ctrl+End ctrl+s
for _ in $(seq 1 100); do [ -s "$root/site/page.hts" ] && break; sleep 0.1; done
[ -s "$root/site/page.hts" ] || fail "no colour cache was written"
wait_idle
stop_tessarin

start_tessarin "$page"
cache_ping="$("$probe" ping 4)" || fail "the window could not be pinged"
stop_tessarin

# Twenty keys typed while the first colouring runs.
rm -f "$root/site/page.hts"
start_tessarin "$page"
sleep 1
focus_text
progress=""
for _ in $(seq 1 400); do
  progress="$(xdotool search --onlyvisible --name '^Update Document$' 2>/dev/null | head -n1)"
  [ -n "$progress" ] && break
  sleep 0.02
done
[ -n "$progress" ] || fail "the refresh pass did not start"
xdotool type --delay 3 '<b>typed</b> 12345678'
wait_idle
typed_kb="$(rss_kb)"
stop_tessarin

stall() { echo "$1" | awk '{for (i = 1; i < NF; ++i) if ($i == "max_ms") print $(i + 1)}'; }
per_char() { awk -v a="$1" -v b="$2" -v n="$chars" 'BEGIN { printf "%.2f", (a - b) * 1024 / n }'; }

echo "editor window, $chars characters: open $open_ping; open with cache $cache_ping; empty page $empty_ping"
echo "RSS kB: empty page $empty_kb, coloured page $page_kb, after typing during the colouring $typed_kb"
figure "window stall while the page opens and colours, no cache" "$(stall "$open_ping")" "<=" 50 ms
figure "window stall while the page opens with its colour cache" "$(stall "$cache_ping")" "<=" 50 ms
figure "memory with the coloured page, above an empty page" "$(per_char "$page_kb" "$empty_kb")" "<=" 3 "bytes/char"
figure "memory after 20 keys typed during the first colouring" "$(per_char "$typed_kb" "$empty_kb")" "<=" 3 "bytes/char"
