#!/usr/bin/env bash
# The safety nets beyond the tests: the format, a build by clang, and the whole suite under
# AddressSanitizer and UBSan. Warnings are errors in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh check

echo "== Format (to mend: clang-format-14 -i FILE)"
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

# Unoptimized and with line numbers only, since compiling is most of the time this takes.
build_and_test() {
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${@:2}" >/dev/null
  cmake --build "$1" -j"$(nproc)" >/dev/null
  ctest --test-dir "$1" --output-on-failure -j"$(nproc)" --timeout 120
}

echo "== clang"
build_and_test build-clang -DCMAKE_CXX_COMPILER=clang++-14

echo "== Sanitizers"
export LSAN_OPTIONS="suppressions='$PWD/tests/support/leaks.supp':print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1
# NOTE: GCC 12's runtime guesses the bounds of a loaded library's thread-local storage, and a wrong guess
# crashes the leak check itself.
export ASAN_OPTIONS=intercept_tls_get_addr=0
build_and_test build-sanitize -DTALVARO_SANITIZE=ON
