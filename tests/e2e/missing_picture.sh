#!/usr/bin/env bash
# A bundle without its about picture still runs: release 1.2 opens the about window with an
# empty well; release 1.1, without its resource fork, reports the missing object and goes on.
# $1 is the built bundle, $2 the program's name, $3 the release (12 or 11).
set -euo pipefail
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
bundle="$1"; name="$2"; release="$3"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$here/lib.sh"

cp -r "$bundle" "$work/copy.app"
rm -f "$work/copy.app/Contents/Resources/"*
desktop_session
"$work/copy.app/Contents/MacOS/$name" 2>"$work/err" &
pid=$!
win=$(wait_window Talvaro)
[ -n "$win" ] || fail "no clock window"

choose_about_command "$win"
sleep 1
about=$(xdotool search --onlyvisible --name '^About Talvaro' 2>/dev/null | head -1 || true)
if [ "$release" = 12 ]; then
  [ -n "$about" ] || fail "no about window without the picture"
  [ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
  "$here/close_window.py" "$about"
else
  [ -z "$about" ] || fail "an about window was shown without its picture resource"
  grep -q "unhandled NilObjectException" "$work/err" || fail "no report of the missing fork: $(cat "$work/err")"
fi
kill -0 "$pid" 2>/dev/null || fail "the program ended"
"$here/close_window.py" "$win"
set +e
wait "$pid"
status=$?
set -e
[ "$status" = 0 ] || fail "exit status $status"
echo "ok: $name without its picture"
