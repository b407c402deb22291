#!/usr/bin/env bash
# Starts a built bundle under its own Xvfb, as a user would, and checks what a user sees:
# the window and its title, the running UTC time, the menu, and that closing it quits with 0.
set -euo pipefail
program="$1"
release="$2"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1024x768x24" "$here/check_bundle.sh" "$program" "$release"
