#!/usr/bin/env bash
# The colour cache purge on a virtual display, started as the Tools menu
# starts it: answered Yes, it deletes the listed caches and their entries and
# leaves the pages and everything that is no cache.  Exit 77 (skipped) when
# no display server can be started or xdotool is missing.
set -uo pipefail

program="$1" screenshot="$2" data="$3" artifacts="$4"

app="$(dirname "$0")/../../app"
. "$app/e2e_display.sh"
e2e_on_display "xvfb-run Xvfb xdotool" "$0" "$@"
. "$app/e2e_windows.sh"

e2e_begin sweepkin

site="$root/site"
mkdir -p "$site" "$XDG_CONFIG_HOME/Tessarin 97"
for f in index.hts about.HTS index.htm about.htm; do printf 'x' >"$site/$f"; done
mirror="$XDG_CONFIG_HOME/Tessarin 97/settings-mirror.reg"
{
  printf 'REGEDIT4\n\n[Tessarin97\\HTS]\n'
  for f in index.hts about.HTS gone.hts index.htm; do printf '"%s/%s"="%s/%s"\n' "$site" "$f" "$site" "$f"; done
  printf '\n'
} >"$mirror"

"$program" >"$artifacts/sweepkin.log" 2>&1 &
running=$!
question="$(wait_window '^Sweepkin$' 150)" || fail "Sweepkin asked nothing ($(cat "$artifacts/sweepkin.log"))"
sleep 0.3
shot question
keys_to "$question" alt+y
report="$(wait_window '^Tessarin 97$')" || fail "no report of the purge"
sleep 0.3
shot report
keys_to "$report" Return
for _ in $(seq 1 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.2; done
kill -0 "$running" 2>/dev/null && fail "Sweepkin did not end after its report"
running=""

[ ! -e "$site/index.hts" ] && [ ! -e "$site/about.HTS" ] || fail "a listed colour cache is still there"
[ -f "$site/index.htm" ] && [ -f "$site/about.htm" ] || fail "a page was deleted"
grep -q 'hts"=' "$mirror" && fail "the mirror still lists colour caches: $(cat "$mirror")"
grep -qF "\"$site/index.htm\"" "$mirror" || fail "the entry that is no colour cache was removed"
echo "passed"
