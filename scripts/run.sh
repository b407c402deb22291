#!/usr/bin/env bash
# Builds and starts Talvaro (pass "1.1" to start Talvaro-1.1 instead).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
program=build/Talvaro.app/Contents/MacOS/Talvaro
[ "${1:-}" = "1.1" ] && program=build/Talvaro-1.1.app/Contents/MacOS/Talvaro-1.1
exec "$program"
