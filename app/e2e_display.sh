# Sourced by the end-to-end scripts: puts the calling script on a virtual
# display.  e2e_on_display "TOOLS" SCRIPT ARGS... returns at once when it runs
# there already; otherwise it exits 77 (skipped) when a tool or a display
# server is missing, and else runs SCRIPT ARGS again under xvfb-run.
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
  if ! xvfb-run -a -s "-screen 0 1024x768x24" true >/dev/null 2>&1; then
    echo "skipped: no display server can be started"
    exit 77
  fi
  export TESSARIN_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$@"
}

# e2e_fresh_folders DATA: a new temporary $root with its own home and XDG
# folders (and $root/site for pages), the shipped data from DATA and the
# display's own platform.  At exit the program started last ($running) is
# ended and $root removed (kept when TESSARIN_E2E_KEEP is set).
e2e_fresh_folders() {
  root="$(mktemp -d)"
  running=""
  trap e2e_cleanup EXIT
  export HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" XDG_RUNTIME_DIR="$root/runtime"
  mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$root/site"
  chmod 700 "$XDG_RUNTIME_DIR"
  export TESSARIN_DATA_DIR="$1" QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1
  unset SESSION_MANAGER
}
e2e_cleanup() {
  if [ -n "$running" ] && kill -0 "$running" 2>/dev/null; then kill "$running"; wait "$running" 2>/dev/null; fi
  if [ -n "${TESSARIN_E2E_KEEP:-}" ]; then echo "kept: $root"; else rm -rf "$root"; fi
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
