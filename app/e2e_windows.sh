# Sourced by the end-to-end scripts after e2e_display.sh, once they run on
# the virtual display: the common start of a script, and helpers that find
# windows by title and talk to them with synthetic keys (xdotool).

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

# e2e_begin NAME: the common start of a script once it is on the display.
# Needs $screenshot, $data and $artifacts; makes fresh folders in a new $root
# (e2e_fresh_folders) and names screenshots NAME-....
e2e_begin() {
  e2e_name="$1"
  mkdir -p "$artifacts"
  e2e_fresh_folders "$data"
}

# fail TEXT: says what failed, keeps a screenshot of it and ends the script.
fail() {
  echo "FAILED: $*"
  "$screenshot" "$artifacts/$e2e_name-failed.png" >/dev/null 2>&1 || true
  exit 1
}

# shot WHAT: keeps a screenshot of the screen as NAME-WHAT.png.
shot() { "$screenshot" "$artifacts/$e2e_name-$1.png" && echo "screenshot: $artifacts/$e2e_name-$1.png"; }
