#!/usr/bin/env bash
# A user's session with the bundle $1, under a window manager: the window and its title, the
# running UTC time, the menu, the about window, and that closing the clock quits with 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
start_desktop

# The system's URL opener is ours while the test runs: it writes down what it was handed.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
was_opened() { grep -qsxF "$1" "$work/opened"; }

# The X server's own record of what reaches the screen; a mark shows that it is being kept.
stdbuf -oL xev -root -event substructure -event property >"$work/events" &
is_recording() { xprop -root -f MARK 8s -set MARK 1 && grep -q MARK "$work/events"; }
eventually is_recording || fail "xev records nothing"
# The window manager takes a window into a frame each time the program maps it.
root=$(xwininfo -root | awk '/Window id/ { print $4 }')
times_mapped() { awk -v root="$root," '$5 == "parent" && $6 != root { n++ } END { print n + 0 }' "$work/events"; }

PATH="$work/bin:$PATH" TZ=Pacific/Kiritimati start_program "$bundle" --some-argument
eventually is_shown Talvaro || fail "no window titled Talvaro"
clock=$found

# Its tile text carries the running UTC time and date, whatever TZ says.
face() { xprop -id "$clock" _NET_WM_ICON_NAME | sed -n 's/.*= "\(.*\)"/\1/p'; }
face_is_now() {
  local format='+%T %d-%b-%Y'
  [ "$release" = 12 ] || format='+%T %F'
  [ "$(face)" = "$(LC_ALL=C date -u "$format" | tr a-z A-Z)" ]
}
eventually face_is_now || fail "the face shows '$(face)' at $(date -u)"

# The window came once, 215 wide, and its place was left to the window manager.
[ "$(times_mapped)" = 1 ] || fail "the clock window was mapped $(times_mapped) times"
geometry() { xwininfo -id "$1" | awk '/Absolute|Width|Height/ { printf "%s ", $NF } END { print "" }'; }
read -r x y width height < <(geometry "$clock")
[ "$width" = 215 ] || fail "the window is $width wide"
hints=$(xprop -id "$clock" WM_NORMAL_HINTS)
[[ "$hints" != *"specified location"* ]] || fail "the clock window asks for a place: $hints"

# Minimized, it stays so, and the tile's picture and text go on.
tile() { xprop -id "$clock" -notype 32c _NET_WM_ICON | cksum; }
tile_differs_from() { [ "$(tile)" != "$1" ]; }
face_differs_from() { [ "$(face)" != "$1" ]; }
xdotool windowminimize --sync "$clock"
eventually face_differs_from "$(face)" || fail "the seconds did not change"
eventually tile_differs_from "$(tile)" || fail "the tile stands still"
is_gone Talvaro || fail "the minimized window came back by itself"

# The web-page command hands the configured URL to the opener.
choose_about_command "$clock" 2
eventually was_opened 'https://tamsek.example/talvaro/' || fail "the opener got '$(cat "$work/opened")'"

# "About Talvaro" opens the about window, once and centred; its title has the version in release 1.2 only.
about_title="About Talvaro 1.2.0"
[ "$release" = 12 ] || about_title="About Talvaro"
open_about() {
  choose_about_command "$clock" 1
  eventually is_shown "$about_title" || fail "no window titled '$about_title'"
  about=$found
  activate "$about"
}
open_about
read -r x y width height < <(geometry "$about")
(((x + width / 2 - 512) ** 2 <= 4 && (y + height / 2 - 384) ** 2 <= 4)) || fail "the about window is at $x,$y"

# The e-mail button's URL reaches the opener as it was made.
xdotool mousemove --window "$about" 300 75 click 1
eventually was_opened "mailto:tamsek@tamsek.example?subject=Comments%20on%20Tamsek's%20Talvaro%20for%20Mac%20OS%20X" ||
  fail "the opener got '$(cat "$work/opened")'"
[ "$(times_mapped)" = 2 ] || fail "the two windows were mapped $(times_mapped) times"

if [ "$release" = 12 ]; then
  # Escape reaches the Cancel button, which closes it; the command builds it afresh.
  xdotool key Escape
  eventually is_gone "$about_title" || fail "Escape left the about window open"
  open_about
fi
click_close_box "$about"
eventually is_gone "$about_title" || fail "the close box left the about window open"
is_running || fail "closing the about window ended the program"

expect_quit_on_close "$clock"
[ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
echo "ok: $name"
