#!/usr/bin/env bash
# Builds everything and runs every test: in-process tests on Qt's offscreen platform,
# end-to-end tests of both bundles under their own Xvfb and window manager.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake -S . -B build -DTALVARO_TESTS=ON -DTALVARO_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 120
