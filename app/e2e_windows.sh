# Sourced by the end-to-end scripts after e2e_display.sh, once they run on
# the virtual display: helpers that find windows by title and talk to them
# with synthetic keys (xdotool).

# wait_window REGEX [TRIES]: prints the id of the newest visible window whose
# title matches; fails after TRIES tries, 0.2 s apart.
wait_window() {
  local pattern="$1" tries="${2:-100}" id=""
  for _ in $(seq 1 "$tries"); do
    id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n1)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# gone_window REGEX [TRIES]: waits until no visible window's title matches.
gone_window() {
  local pattern="$1" tries="${2:-100}"
  for _ in $(seq 1 "$tries"); do
    [ -z "$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null)" ] && return 0
    sleep 0.2
  done
  return 1
}

# keys_to ID KEY...: gives the window the focus and sends it the keys.
keys_to() {
  local id="$1"
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.2
  xdotool key --delay 80 "$@"
}

# type_to ID TEXT: gives the window the focus and types the text.
type_to() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.2
  xdotool type --delay 25 "$2"
}

# show_window TITLE: waits for the window titled TITLE and gives it the focus.
show_window() {
  window="$(wait_window "^$1\$")" || fail "the window \"$1\" did not show"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
}

# close_window TITLE: waits until the window titled TITLE is gone, and gives
# the frame ($frame) the focus again.
close_window() {
  gone_window "^$1\$" || fail "the window \"$1\" stayed open"
  e2e_focus_frame
}

# shot WHAT: keeps a screenshot of the screen as NAME-WHAT.png.
shot() { "$screenshot" "$artifacts/$e2e_name-$1.png" && echo "screenshot: $artifacts/$e2e_name-$1.png"; }
