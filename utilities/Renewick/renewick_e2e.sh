#!/usr/bin/env bash
# Installs an update package with the real installer on a virtual display, as
# a user who opened the package from the desktop: Next through the wizard,
# Finish, Yes to what it will run and change, through the messages to the
# closing one.  Checks the files copied, the backup kept, the setting
# written and the hostile entry refused, with screenshots along the way.
# Exit 77 (skipped) when no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

app="$(dirname "$0")/../../app"
. "$app/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"
. "$app/e2e_windows.sh"

e2e_begin renewick

folder="$XDG_DATA_HOME/Tessarin 97"
mkdir -p "$folder" "$root/update"
printf 'old tips\r\n' >"$folder/tips.txt"
printf 'new tips\r\n' >"$root/update/tips.txt"
printf 'a new page\r\n' >"$root/update/page.htm"
printf 'Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\General\r\nTipNum\r\n7\r\n' >"$root/update/settings.txt"
cat >"$root/update/update.tni" <<'TNI'
[INF]
Signature=$VELMORA$
InstallTo=\
[CategoryData]
NumCat=2
Cat1=Program files
Cat2=Settings
[Cat1]
Name=Program files
FileLo=1
FileHi=3
[Cat2]
Name=Settings
FileLo=4
FileHi=4
Flags=USE_REGISTRY
[File1]
Flags=COPY_FILE
Src=tips.txt
Dest=tips.txt
[File2]
Src=page.htm
Dest=pages\..\page.htm
[File3]
Src=page.htm
Dest=..\..\escaped.htm
[File4]
Flags=USE_REGISTRY
Src=settings.txt
TNI

# The desktop hands the package's path over as the command line.
"$program" "$root/update/update.tni" >"$artifacts/renewick.log" 2>&1 &
running=$!
wizard="$(wait_window '^System Updater$' 150)" || fail "the wizard did not show ($(cat "$artifacts/renewick.log"))"
sleep 0.5
shot welcome
keys_to "$wizard" Return
sleep 0.5
shot categories
keys_to "$wizard" Return
sleep 0.3
keys_to "$wizard" Return
sleep 0.5
keys_to "$wizard" alt+f
box="$(wait_window '^Installation$')" || fail "no confirmation of the setting to be written"
sleep 0.3
shot confirmation
keys_to "$box" Return
refused="$(wait_window '^Tessarin 97$')" || fail "the hostile entry was not refused"
shot refused
keys_to "$refused" Return
question="$(wait_window '^Registry$')" || fail "the registry question was not asked"
keys_to "$question" Return
closing="$(wait_window '^Installation$')" || fail "no closing message"
sleep 0.3
shot closing
keys_to "$closing" Return
for _ in $(seq 1 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.2; done
kill -0 "$running" 2>/dev/null && fail "the wizard did not end after the closing message"
running=""

[ "$(cat "$folder/tips.txt")" = "$(printf 'new tips\r')" ] || fail "tips.txt was not replaced"
[ "$(cat "$folder/Backup/tips.txt")" = "$(printf 'old tips\r')" ] || fail "the replaced tips.txt was not backed up"
[ -f "$folder/page.htm" ] || fail "page.htm was not installed"
[ ! -e "$root/escaped.htm" ] && [ ! -e "$XDG_DATA_HOME/escaped.htm" ] || fail "the hostile entry wrote outside"
grep -qF '"TipNum"="7"' "$XDG_CONFIG_HOME/Tessarin 97/HKEY_CURRENT_USER.reg" || fail "the setting was not written"
grep -qF '"TipNum"="7"' "$XDG_CONFIG_HOME/Tessarin 97/settings-mirror.reg" || fail "the setting was not mirrored"
echo "passed"
