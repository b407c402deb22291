#!/usr/bin/env bash
# Builds and starts Talvaro (pass "1.1" to start Talvaro-1.1 instead), and nothing that only tests need.
set -euo pipefail
cd "$(dirname "$0")/.."
name=Talvaro
[ "${1:-}" = "1.1" ] && name=Talvaro-1.1
scripts/setup.sh run
cmake -S . -B build -DTALVARO_TESTS=OFF -DTALVARO_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target "$name"
exec "build/$name.app/Contents/MacOS/$name"
