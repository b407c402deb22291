# Shared steps of the end-to-end checks. Sourced by a script whose argument is a built bundle,
# it starts that script again on an X server of its own.
if [ -z "${TALVARO_OWN_DISPLAY:-}" ]; then
  # The server picks a free display number itself, so checks that start together cannot collide.
  coproc server { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null; }
  trap 'kill "$server_PID"' EXIT
  read -r number <&"${server[0]}"
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u XDG_CURRENT_DESKTOP \
    TALVARO_OWN_DISPLAY=1 DISPLAY=":$number" "$0" "$@"
  exit
fi

bundle="$1"
name="$(basename "$bundle" .app)"
release=12
[ "$name" = Talvaro ] || release=11
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Succeeds as soon as the command does; gives up after ten seconds.
eventually() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# A window manager, and the XDG_RUNTIME_DIR that a desktop session provides.
start_desktop() {
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
  # Without its animation a restored window is in its place at once, ready for a click.
  sed '/<animateIconify>/s/yes/no/' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
  HOME="$work" openbox --config-file "$work/rc.xml" --startup "touch $work/desktop" >/dev/null 2>&1 &
  eventually test -e "$work/desktop" || fail "the window manager did not start"
}

# Starts the program of bundle $1 with the further arguments; its stderr goes to $work/err.
start_program() {
  "$1/Contents/MacOS/$name" "${@:2}" >"$work/out" 2>"$work/err" &
  pid=$!
}

is_running() { kill -0 "$pid" 2>/dev/null; }
has_ended() { ! is_running; }

# Leaves the visible window titled exactly $1 in $found.
is_shown() { found=$(xdotool search --onlyvisible --limit 1 --name "^$1\$" 2>/dev/null); }
is_gone() { ! is_shown "$1"; }

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Brings window $1 forward, restored if minimized.
activate() {
  wmctrl -i -a "$1"
  eventually is_active "$1" || fail "the window did not come forward"
}

click_close_box() { wmctrl -i -c "$1"; }

# A menu is a window of the program that the window manager leaves alone.
menu_is_open() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ "$(xwininfo -id "$window" 2>/dev/null)" == *"Override Redirect State: yes"* ]] && return 0
  done
  return 1
}
menu_is_closed() { ! menu_is_open; }

# Chooses command $2 (1: "About Talvaro", 2: the web page) of window $1's "About" menu.
choose_about_command() {
  activate "$1"
  xdotool mousemove --window "$1" 20 8 click 1
  eventually menu_is_open || fail "the menu did not open"
  xdotool key --repeat "$2" Down
  xdotool key Return
  eventually menu_is_closed || fail "the menu did not close"
}

# Closing the clock window $1 quits with status 0.
expect_quit_on_close() {
  click_close_box "$1"
  eventually has_ended || fail "closing the clock window did not end the program"
  wait "$pid" || fail "exit status $?: $(cat "$work/err")"
}
