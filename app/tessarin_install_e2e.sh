#!/usr/bin/env bash
# The program as a user gets it, with no variable pointing at its data:
#  1. build/bin/tessarin for a fresh user: its frame with a page in a code
#     editor, no missing-file box, the program folder filled (screenshot);
#  2. a program folder left behind by an earlier start without data (empty
#     but for a dictionary the user changed): filled, the user's file kept;
#  3. `cmake --install` into a prefix with a blank in it, the installed
#     program started with /ASSOC: no missing-file box, and every desktop
#     entry written (and installed) passes desktop-file-validate.
# Exit 77 (skipped) when no display server can be started.
set -uo pipefail

program="$1" screenshot="$2" build="$3" artifacts="$4"

. "$(dirname "$0")/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xwininfo xdotool desktop-file-validate" "$0" "$@"

mkdir -p "$artifacts"
top="$(mktemp -d)"
running=""
cleanup() {
  e2e_stop_program
  if [ -n "${TESSARIN_E2E_KEEP:-}" ]; then echo "kept: $top"; else rm -rf "$top"; fi
}
trap cleanup EXIT
unset TESSARIN_DATA_DIR SESSION_MANAGER
export QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1

# What fail names its screenshot after.
e2e_name=tessarin-install

# A fresh user of their own under $top/$1.
fresh_user() {
  root="$top/$1"
  e2e_user_folders "$root"
}

# The windows whose title says something is missing or broken.
boxes() { xwininfo -root -tree 2>/dev/null | grep -E '"(Missing File|Fatal Error|Errors)"' || true; }

# Starts PROGRAM ARGS... and waits for what a user sees first to pass: the
# frame.  Fails on any missing-file box on the way.
e2e_while_starting() { [ -z "$(boxes)" ] || fail "a box showed at start: $(boxes)"; }
start_tessarin() {
  local log="$artifacts/tessarin-install-$(basename "$root").log"
  : >"$log"
  e2e_start_program "$log" "$@"
  sleep 1.5
  e2e_while_starting
}

# 1. The built program, a fresh user, a page to edit.
fresh_user built
mkdir -p "$root/site"
printf '<HTML>\r\n<BODY>\r\n<B>Hello</B>\r\n</BODY>\r\n</HTML>\r\n' >"$root/site/page.htm"
start_tessarin "$program" "$root/site/page.htm"
folder="$XDG_DATA_HOME/Tessarin 97"
[ -s "$folder/zt32data.tip" ] || fail "zt32data.tip is not in the program folder"
[ -s "$folder/Help/Tessarin.html" ] || fail "the help is not in the program folder"
"$screenshot" "$artifacts/tessarin-themed-toolbars.png" || fail "no screenshot could be taken"
echo "screenshot: $artifacts/tessarin-themed-toolbars.png"
e2e_stop_program

# 2. What an earlier start without data left: an empty folder, and a
# dictionary the user has since made their own.
fresh_user stuck
folder="$XDG_DATA_HOME/Tessarin 97"
mkdir -p "$folder"
printf 'mine\nonly\n' >"$folder/zt32data.dic"
start_tessarin "$program"
[ -s "$folder/zt32data.tip" ] || fail "the missing files were not copied into the existing folder"
[ "$(cat "$folder/zt32data.dic")" = "$(printf 'mine\nonly')" ] || fail "the user's dictionary was replaced"
e2e_stop_program

# 3. Installed where a blank is in the path.
fresh_user installed
prefix="$root/pre fix"
cmake --install "$build" --prefix "$prefix" >"$artifacts/tessarin-install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -5 "$artifacts/tessarin-install.log")"
[ -x "$prefix/bin/tessarin" ] || fail "the program was not installed"
start_tessarin "$prefix/bin/tessarin" /ASSOC
[ -s "$XDG_DATA_HOME/Tessarin 97/zt32data.tip" ] || fail "the installed program's folder was not filled"
entries=("$XDG_DATA_HOME/applications/"tessarin97*.desktop "$prefix/share/applications/"*.desktop)
[ "${#entries[@]}" -ge 4 ] || fail "desktop entries are missing: ${entries[*]}"
for entry in "${entries[@]}"; do
  [ -f "$entry" ] || fail "no desktop entry $entry"
  out="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate refuses $entry: $out"
  grep -q '^Icon=tessarin97$' "$entry" || fail "$entry names no icon"
done
grep -qxF "Exec=\"$prefix/bin/tessarin\" %f" "$XDG_DATA_HOME/applications/tessarin97.desktop" ||
  fail "/ASSOC's entry does not start the installed program: $(grep Exec= "$XDG_DATA_HOME/applications/tessarin97.desktop")"
grep -qxF "Exec=\"$prefix/bin/tessarin\" %f" "$prefix/share/applications/tessarin97.desktop" ||
  fail "the installed entry does not start the installed program"
cmp -s "$XDG_DATA_HOME/mime/packages/tessarin97.xml" "$prefix/share/mime/packages/tessarin97.xml" ||
  fail "/ASSOC and the install register different MIME types"
[ -s "$prefix/share/icons/hicolor/scalable/apps/tessarin97.svg" ] || fail "no application icon was installed"
[ -s "$XDG_DATA_HOME/icons/hicolor/scalable/apps/tessarin97.svg" ] || fail "/ASSOC put no icon beside its entries"
e2e_stop_program

echo "passed"
