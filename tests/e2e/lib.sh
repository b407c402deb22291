# Shared steps of the end-to-end checks; sourced, with $work set to a scratch folder.
fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# A desktop session provides XDG_RUNTIME_DIR; so do the tests.
desktop_session() { mkdir -p -m 700 "$work/runtime"; export XDG_RUNTIME_DIR="$work/runtime"; }

# The visible window whose title is exactly $1, waited for up to three seconds.
wait_window() {
  local found=""
  for _ in $(seq 30); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$found" ] && break
    sleep 0.1
  done
  printf '%s' "$found"
}

# Succeeds once no visible window is titled exactly $1, within three seconds.
wait_gone() {
  for _ in $(seq 30); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Chooses command $2 (1: "About Talvaro", 2: the web page) of window $1's "About" menu.
# No window manager runs here, so the test hands the keyboard focus over itself.
choose_about_command() {
  xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 20 8 click 1
  sleep 0.5
  for _ in $(seq "${2:-1}"); do xdotool key Down; done
  xdotool key Return
}
