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
