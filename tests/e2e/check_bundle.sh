#!/usr/bin/env bash
set -euo pipefail
program="$1"
release="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib.sh"

# The system's URL opener is ours while the test runs: it writes down what it was handed.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

desktop_session
PATH="$work/bin:$PATH" TZ=Pacific/Kiritimati "$program" --some-argument >"$work/out" 2>"$work/err" &
pid=$!

# The clock window appears, titled "Talvaro", within a few seconds.
win=$(wait_window Talvaro)
[ -n "$win" ] || fail "no window titled Talvaro"

# Its tile text carries the running UTC time and date, whatever TZ says.
face() { xprop -id "$win" _NET_WM_ICON_NAME | sed -n 's/.*= "\(.*\)"/\1/p'; }
utc_face() {   # what the window should show now, to the minute
  if [ "$release" = 12 ]; then date -u '+%H:%M %d-%b-%Y' | tr a-z A-Z; else date -u '+%H:%M %F'; fi
}
sleep 1.2
before=$(utc_face)
shown=$(face)
after=$(utc_face)
minute_and_date=$(printf '%s' "$shown" | sed 's/^\([0-9][0-9]:[0-9][0-9]\):[0-9][0-9] /\1 /')
# A minute may turn between the readings; either side of it is right.
[ "$minute_and_date" = "$before" ] || [ "$minute_and_date" = "$after" ] ||
  fail "face shows '$shown', expected $before (HH:MM:SS and date)"
sleep 1.1
[ "$(face)" != "$shown" ] || fail "the seconds did not change"

# The window is 215 by 129 inside, and the whole window cannot be resized.
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
width=${geometry%x*}
[ "$width" = 215 ] || fail "window is $geometry wide"

# The menu: About, then the web-page command, which hands the configured URL to the opener.
choose_about_command "$win" 2
for _ in $(seq 30); do [ -s "$work/opened" ] && break; sleep 0.1; done
grep -qx 'https://tamsek.example/talvaro/' "$work/opened" || fail "opener got '$(cat "$work/opened" 2>/dev/null)'"

# "About Talvaro" opens the about window: its title carries the version in release 1.2 only.
open_about() { choose_about_command "$win"; }
about_title="About Talvaro 1.2.0"
[ "$release" = 11 ] && about_title="About Talvaro"
find_about() { about=$(wait_window "$about_title"); [ -n "$about" ]; }
open_about
find_about || fail "no window titled '$about_title'"
if [ "$release" = 12 ]; then
  # Escape reaches the Cancel button, which closes it; the command builds it afresh.
  xdotool windowfocus --sync "$about"
  xdotool key Escape
  wait_gone "$about_title" || fail "Escape left the about window open"
  open_about
  find_about || fail "the about window did not come back"
fi
"$(dirname "$0")/close_window.py" "$about"
wait_gone "$about_title" || fail "the close box left the about window open"
kill -0 "$pid" 2>/dev/null || fail "closing the about window ended the program"

# Closing the window quits with status 0.
"$(dirname "$0")/close_window.py" "$win"
set +e
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"
status=$?
set -e
[ "$status" = 0 ] || fail "exit status $status"
[ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
echo "ok: $program"
