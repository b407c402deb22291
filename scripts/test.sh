#!/usr/bin/env bash
# Builds everything and runs every test: in-process tests on Qt's offscreen platform,
# end-to-end tests of both bundles under their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 120
