#!/usr/bin/env bash
# A fresh user's first start, with two component packages dropped into the
# program folder's Pnp folder beforehand: one that installs a page into Help,
# one that aims outside the program folder.  Checks what the installer did,
# what the first-run set-up stored, then sets a collaboration password in
# Tools > Options and adds a tool in Tool Manager, all by keys, and checks the
# settings files.  Keeps a screenshot of each window.  Exit 77 (skipped) when
# no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool xwininfo" "$0" "$@"

mkdir -p "$artifacts"
e2e_fresh_folders "$data"

shot() { "$screenshot" "$artifacts/tessarin-setup-$1.png" >/dev/null 2>&1 && echo "screenshot: $artifacts/tessarin-setup-$1.png"; }
fail() {
  echo "FAILED: $*"
  shot failed
  exit 1
}

# The visible window whose title matches, waited for up to 30 s.
window() {
  local id=""
  for _ in $(seq 1 300); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$running" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
keys() {
  local id="$1"
  shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus "$id"
  xdotool key --delay 120 "$@"
}

# The program folder as an earlier installation left it, with two packages.
program_folder="$XDG_DATA_HOME/Tessarin 97"
cp -r "$data" "$program_folder"
pnp="$program_folder/Pnp"
mkdir -p "$pnp" "$XDG_DATA_HOME/x"
printf 'Guide\r\nName=Page Guide\r\n\r\n[FILES]\r\n1\r\nguide.htm\r\n$APPPATH$\\HELP\r\nguide.htm\r\n' >"$pnp/good.inf"
printf '<HTML>guide</HTML>\r\n' >"$pnp/guide.htm"
printf 'Away\r\nName=Away\r\n\r\n[FILES]\r\n1\r\naway.txt\r\n../x\r\naway.txt\r\n' >"$pnp/bad.inf"
printf 'away\r\n' >"$pnp/away.txt"

"$program" >"$artifacts/tessarin-setup.log" 2>&1 &
running=$!

# The installer says the package aiming outside is invalid, then shows itself.
box="$(window '^Tessarin 97$')" || fail "the installer did not report the bad package"
shot invalid-package
keys "$box" Return
pnpwin="$(window '^New Component Found$')" || fail "the installer window did not show"
shot installer
e2e_pass_first_run_setup "$running"

# An empty command line: the tip of the day comes, Escape closes it.
e2e_dismiss_tip_of_day "$running"
e2e_dismiss_startup_wizard "$running"
frame="$(window '^Marlowen Tessarin 97$')" || fail "no frame window appeared"
sleep 1
shot frame

store="$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg"
mirror="$XDG_CONFIG_HOME/Tessarin 97/settings-mirror.reg"
for expected in '"SetupDone"="1"' '"ColorTag"="16711680"' '"LowerToUpper"="1"' '"TextEditor"="xdg-open"' \
  '"StartupWizard"="1"'; do
  grep -qF "$expected" "$store" || fail "the set-up did not store $expected"
  grep -qF "$expected" "$mirror" || fail "the mirror lacks $expected"
done
grep -qF "\"WizardDirectory\"=\"$program_folder/Wizards/\"" "$store" || fail "the wizard folder was not stored"

[ "$(cat "$program_folder/Help/guide.htm" 2>/dev/null)" = "$(printf '<HTML>guide</HTML>\r\n')" ] ||
  fail "the good package's page is not in Help"
[ ! -e "$pnp/good.inf" ] && [ ! -e "$pnp/guide.htm" ] || fail "the installed package was not cleared away"
[ -e "$pnp/bad.inf" ] && [ -e "$pnp/away.txt" ] || fail "the refused package was not kept"
[ -z "$(ls -A "$XDG_DATA_HOME/x")" ] || fail "the refused package wrote outside the program folder"
[ ! -e "$program_folder/away.txt" ] || fail "the refused package copied a file"

# Tools > Options, the Duovell tab, its Internet tab, the password, OK.
password='Pa55 word!'
keys "$frame" alt+t o
options="$(window '^Options$')" || fail "Tools > Options did not open the Options dialog"
keys "$options" ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab Tab Right Right Right Right Tab Tab Tab Tab Tab
xdotool type --delay 80 "$password"
sleep 0.3
shot options
keys "$options" Return
for _ in $(seq 1 300); do grep -q '"Password"=' "$store" 2>/dev/null && break; sleep 0.1; done
for file in "$store" "$mirror"; do
  grep -q '"Password"="sodium:1:' "$file" || fail "$(basename "$file") does not hold the password protected"
  ! grep -qF "$password" "$file" || fail "$(basename "$file") holds the password in the clear"
done
key="$XDG_CONFIG_HOME/Tessarin 97/protection.key"
[ "$(stat -c %a "$key" 2>/dev/null)" = 600 ] || fail "the protection key is not private to the user"
[ "$(stat -c %s "$key")" = 32 ] || fail "the protection key has the wrong size"

# Tools > Tool Manager, Add Tool, OK.
keys "$frame" alt+t m
manager="$(window '^Tool Manager$')" || fail "Tools > Tool Manager did not open"
keys "$manager" alt+a
sleep 0.3
shot tool-manager
keys "$manager" alt+o
# The set-up listed the colour-cache purge, built beside the program, first.
for _ in $(seq 1 300); do grep -q '"ToolTitle2"=' "$store" 2>/dev/null && break; sleep 0.1; done
grep -qF '"ToolTitle1"="Purge Speed Highlight Files"' "$store" || fail "the set-up did not list the colour-cache purge"
grep -qF '"NumTools"="2"' "$store" || fail "Tool Manager did not store one more tool"
grep -qF '"ToolTitle2"="Untitled Tool"' "$store" || fail "Tool Manager did not store the new tool's title"

kill -0 "$running" 2>/dev/null || fail "the program ended"
echo "passed"
