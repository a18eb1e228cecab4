# Sourced by the end-to-end scripts: puts the calling script on a virtual
# display.  e2e_on_display "TOOLS" SCRIPT ARGS... returns at once when it runs
# there already; otherwise it exits 77 (skipped) when a tool or a display
# server is missing, and else runs SCRIPT ARGS again on a display server of
# its own.  The server picks a free display number itself (-displayfd):
# choosing one beforehand, as xvfb-run -a does, races with the other tests
# started at the same time, and the loser's programs end up on a display
# that goes away with the winner.
e2e_on_display() {
  local tools="$1"
  shift
  [ -n "${TESSARIN_E2E_INNER:-}" ] && return 0
  local tool
  for tool in $tools; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
  local server_dir number="" _ status
  server_dir="$(mktemp -d)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$server_dir/display" 2>"$server_dir/log" &
  local server=$!
  for _ in $(seq 1 100); do
    number="$(tr -dc 0-9 <"$server_dir/display")"
    [ -n "$number" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$number" ]; then
    kill "$server" 2>/dev/null
    echo "skipped: no display server can be started ($(tail -n 3 "$server_dir/log"))"
    rm -rf "$server_dir"
    exit 77
  fi
  export TESSARIN_E2E_INNER=1 DISPLAY=":$number"
  bash "$@"
  status=$?
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$server_dir"
  exit "$status"
}

# e2e_user_folders DIR: the home and XDG folders of a new user, below DIR.
e2e_user_folders() {
  export HOME="$1/home" XDG_DATA_HOME="$1/data" XDG_CONFIG_HOME="$1/config" XDG_RUNTIME_DIR="$1/runtime"
  mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# e2e_fresh_folders DATA: a new temporary $root with its own home and XDG
# folders (and $root/site for pages), the shipped data from DATA and the
# display's own platform.  At exit the program started last ($running) is
# ended and $root removed (kept when TESSARIN_E2E_KEEP is set).
e2e_fresh_folders() {
  root="$(mktemp -d)"
  running=""
  trap e2e_cleanup EXIT
  e2e_user_folders "$root"
  mkdir -p "$root/site"
  export TESSARIN_DATA_DIR="$1" QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1
  unset SESSION_MANAGER
}
e2e_cleanup() {
  e2e_stop_program
  if [ -n "${TESSARIN_E2E_KEEP:-}" ]; then echo "kept: $root"; else rm -rf "$root"; fi
}

# e2e_stop_program: ends the program started last ($running) if it still runs.
e2e_stop_program() {
  if [ -n "$running" ] && kill -0 "$running" 2>/dev/null; then kill "$running"; wait "$running" 2>/dev/null; fi
  running=""
}

# e2e_begin NAME: the common start of a script once it is on the display.
# Needs $screenshot, $data and $artifacts; makes fresh folders in a new $root
# (e2e_fresh_folders) and names screenshots NAME-....
e2e_begin() {
  e2e_name="$1"
  mkdir -p "$artifacts"
  e2e_fresh_folders "$data"
}

# fail TEXT (a script may have its own): says what failed, keeps a screenshot of it and ends the script.
fail() {
  echo "FAILED: $*"
  "$screenshot" "$artifacts/$e2e_name-failed.png" >/dev/null 2>&1 || true
  exit 1
}

# e2e_wait_for PID SECONDS WHAT CONDITION...
# Runs CONDITION (a command) every tenth of a second until it succeeds.
# Fails the calling script (exit 1) with WHAT when the program PID ends
# first or SECONDS pass.
e2e_wait_for() {
  local pid="$1" seconds="$2" what="$3"
  shift 3
  local tries=$((seconds * 10))
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "FAILED: the program ended while waiting for $what"
      exit 1
    fi
    sleep 0.1
    tries=$((tries - 1))
  done
  echo "FAILED: $what did not come within ${seconds}s"
  exit 1
}

# e2e_file_holds FILE TEXT [SECONDS]: waits until FILE holds TEXT (as it
# stands, not a pattern); false when it does not within SECONDS (default 10).
e2e_file_holds() {
  local tries=$((${3:-10} * 10))
  while [ "$tries" -gt 0 ]; do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# e2e_pass_first_run_setup PID [SECONDS]
# Passes the first-run set-up a fresh user meets on a first start, before the
# frame.  Call it right after starting tessarin in the background, before
# waiting for the frame:
#     "$program" ARGS... & pid=$!
#     e2e_pass_first_run_setup "$pid"
#     ...wait for the frame as before...
# The set-up asks nothing of the user: it writes the initial settings,
# registers the file types, lists the accessories under Tools, stores
# General\SetupDone and shows the frame itself.  This waits until it has (the
# marker stored and the set-up window no longer on screen) and fails the
# calling script (exit 1) when the program ends first or the set-up takes
# longer than SECONDS (default 30).  XDG_CONFIG_HOME must be what the program
# sees.  The values a set-up user starts with differ from the readers'
# defaults (tags in upper case, the tag colour blue, a blank server folder);
# with an empty command line the frame's load then shows the Tip of the Day
# (see e2e_dismiss_tip_of_day).
e2e_set_up() {
  grep -q '^"SetupDone"="1"' "$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg" 2>/dev/null &&
    ! xwininfo -name "Marlowen Tessarin 97 Setup" 2>/dev/null | grep -q 'IsViewable'
}
e2e_pass_first_run_setup() {
  e2e_wait_for "$1" "${2:-30}" "the end of the first-run set-up" e2e_set_up
}

# e2e_dismiss_tip_of_day PID [off] [SECONDS]
# Closes the Tip of the Day that the frame's load shows when the program
# starts with an empty command line (after the first-run set-up, always: the
# set-up switches it on).  Call it after e2e_pass_first_run_setup.  With
# "off" it first clears "Show tip of the day at startup", so that later starts
# show none, as a user who has seen enough of it would.  Fails the calling
# script when no tip shows within SECONDS (default 30).  Needs xdotool.
e2e_tip_window() {
  e2e_tip="$(xdotool search --onlyvisible --name '^Tip of the Day$' 2>/dev/null | head -n1)"
  [ -n "$e2e_tip" ]
}
e2e_dismiss_tip_of_day() {
  local mode="${2:-}"
  e2e_wait_for "$1" "${3:-30}" "the Tip of the Day" e2e_tip_window
  xdotool windowfocus --sync "$e2e_tip" 2>/dev/null || xdotool windowfocus "$e2e_tip"
  [ "$mode" = off ] && xdotool key --delay 100 alt+s
  xdotool key --delay 100 Escape
}

# e2e_dismiss_startup_wizard PID [off] [SECONDS]
# Closes the new-document dialog "Startup Wizard" that the frame's load shows
# after the Tip of the Day when the program starts with an empty command line
# (after the first-run set-up, always: the set-up switches "Show on start up"
# on).  Call it after e2e_dismiss_tip_of_day.  With "off" it clears "Show on
# start up" and presses OK with no wizard chosen, so that later starts show
# none; else it cancels.  Fails the calling script when the dialog does not
# show within SECONDS (default 30).  Needs xdotool.
e2e_startup_wizard_window() {
  e2e_startup="$(xdotool search --onlyvisible --name '^Startup Wizard$' 2>/dev/null | head -n1)"
  [ -n "$e2e_startup" ]
}
e2e_startup_wizard_gone() { ! e2e_startup_wizard_window; }
e2e_dismiss_startup_wizard() {
  local mode="${2:-}"
  e2e_wait_for "$1" "${3:-30}" "the Startup Wizard" e2e_startup_wizard_window
  xdotool windowfocus --sync "$e2e_startup" 2>/dev/null || xdotool windowfocus "$e2e_startup"
  sleep 0.3
  # The wizard list has the focus; the box is two stops on.
  if [ "$mode" = off ]; then
    xdotool key --delay 150 Tab Tab space Return
  else
    xdotool key --delay 100 Escape
  fi
  e2e_wait_for "$1" 10 "the Startup Wizard to close" e2e_startup_wizard_gone
}

# e2e_start_program LOG PROGRAM ARGS...
# The one place that starts the program as a user does and waits for what a
# user sees first: PROGRAM ARGS... in the background (its output added to
# LOG, its id in $running), the first-run set-up passed, then the frame (its
# id in $frame) within 30 s.  While it waits it runs e2e_while_starting at
# every try, where the script defines one.  Fails through the script's own
# `fail` when the program ends first (showing LOG) or no frame shows.  Needs
# xdotool.
e2e_frame_shown() {
  frame="$(xdotool search --onlyvisible --name '^Marlowen Tessarin 97' 2>/dev/null | head -n1)"
  [ -n "$frame" ]
}
e2e_start_program() {
  local log="$1"
  shift
  "$@" >>"$log" 2>&1 &
  running=$!
  # A fresh user meets the first-run set-up first (later starts pass at once).
  e2e_pass_first_run_setup "$running"
  frame=""
  for _ in $(seq 1 150); do
    if declare -F e2e_while_starting >/dev/null; then e2e_while_starting; fi
    e2e_frame_shown && return 0
    kill -0 "$running" 2>/dev/null || fail "the program ended before its frame showed ($(cat "$log"))"
    sleep 0.2
  done
  fail "no frame window appeared; windows: $(xwininfo -root -tree 2>/dev/null | grep '"' | head -20)"
}

# e2e_focus_frame: gives the frame ($frame) the focus; there is no window
# manager to give it back when a window closes.
e2e_focus_frame() {
  xdotool windowfocus --sync "$frame" 2>/dev/null || xdotool windowfocus "$frame"
  sleep 0.3
}

# e2e_click_into_frame: the frame focused and a click into the middle of its
# active document, where typing then goes.
e2e_click_into_frame() {
  e2e_focus_frame
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  xdotool mousemove --window "$frame" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
  sleep 0.3
}
