#!/usr/bin/env bash
# The dictionary sorter as the spell checker starts it, on a virtual display:
# no arguments, no window; it sorts the program folder's dictionary and
# ends.  Exit 77 (skipped) when no display server can be started.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

app="$(dirname "$0")/../../app"
. "$app/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb" "$0" "$@"
. "$app/e2e_windows.sh"

e2e_begin wordrake
export LC_ALL=C

# The shipped dictionary with the spell checker's additions at its end.
folder="$XDG_DATA_HOME/Tessarin 97"
mkdir -p "$folder"
cp "$data/zt32data.dic" "$folder/zt32data.dic"
printf 'zebra\r\nApple\r\napple\r\n\r\nzebra\r\n' >>"$folder/zt32data.dic"
words_before="$(tr -d '\r' <"$folder/zt32data.dic" | grep -v '^$' | sort -u | wc -l)"

timeout 60 "$program" >"$artifacts/wordrake.log" 2>&1 || fail "Wordrake did not end by itself ($(cat "$artifacts/wordrake.log"))"
dic="$folder/zt32data.dic"
tr -d '\r' <"$dic" | grep -q '^$' && fail "an empty line is left"
[ "$(tr -d '\r' <"$dic" | wc -l)" -eq "$words_before" ] || fail "words were lost or repeated"
[ "$(tr -d '\r' <"$dic" | sort -u | wc -l)" -eq "$words_before" ] || fail "a word is listed twice"
# Sorted with letter case ignored, as GNU sort -f has it for plain letters.
tr -d '\r' <"$dic" | grep -E '^[A-Za-z]+$' >"$root/plain.txt"
LC_ALL=C sort -f -s "$root/plain.txt" | cmp -s - "$root/plain.txt" || fail "the words are not in order"
grep -c $'\r$' "$dic" | grep -qx "$words_before" || fail "not every line ends with CR LF"
grep -q '^Apple' "$dic" && grep -q '^apple' "$dic" || fail "a case variant was dropped"
echo "passed"
