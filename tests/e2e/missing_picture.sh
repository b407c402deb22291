#!/usr/bin/env bash
# The bundle $1 without its about picture still runs: release 1.2 opens the about window with an
# empty well; release 1.1, without its resource fork, reports the missing object and goes on.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
start_desktop

cp -r "$bundle" "$work/copy.app"
rm "$work/copy.app/Contents/Resources/"*
start_program "$work/copy.app"
eventually is_shown Talvaro || fail "no clock window"
clock=$found

choose_about_command "$clock" 1
if [ "$release" = 12 ]; then
  eventually is_shown "About Talvaro.*" || fail "no about window without the picture"
  [ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
  click_close_box "$found"
else
  eventually grep -q "unhandled NilObjectException" "$work/err" || fail "no report of the missing fork: $(cat "$work/err")"
  is_gone "About Talvaro.*" || fail "an about window was shown without its picture resource"
fi
is_running || fail "the program ended"
expect_quit_on_close "$clock"
echo "ok: $name without its picture"
