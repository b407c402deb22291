#!/usr/bin/env bash
# What a user sees when the program cannot start: one clear line on stderr, a non-zero
# status, no core dump. $1 is the built bundle.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
start_desktop

expect_clear_failure() {   # what, expected words, command...
  local what="$1" words="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -ne 0 ] || fail "$what: exit status 0"
  [ "$status" -lt 128 ] || fail "$what: died of a signal ($status)"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: stderr is not one line: $(cat "$work/err")"
  grep -qi "$words" "$work/err" || fail "$what: stderr does not say '$words': $(cat "$work/err")"
}

program="$bundle/Contents/MacOS/$name"
expect_clear_failure "no display" "display" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program"
expect_clear_failure "unreachable display" "display" env DISPLAY=:4711 QT_QPA_PLATFORM= "$program"

cp -r "$bundle" "$work/copy.app"
rm "$work/copy.app/Contents/PlugIns/libImageWell.so"
expect_clear_failure "missing plug-in" "plug-in" "$work/copy.app/Contents/MacOS/$name"

cp -r "$bundle" "$work/nolib.app"
rm "$work/nolib.app/Contents/Frameworks/libTalvaroFramework.so"
expect_clear_failure "missing framework library" "libTalvaroFramework" "$work/nolib.app/Contents/MacOS/$name"
echo "ok: $name fails clearly"
