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
