#!/usr/bin/env bash
# What the scripts in $1 install, build and say, on machines made of stand-in commands.
set -uo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$1" "$work/scripts"
unset CXX
fail() { echo "FAIL: $case: $*" >&2; exit 1; }

# Runs script $3 as user id $1 where the commands $2 exist, do nothing and write down their calls.
run_on() {
  rm -rf "$work/bin"
  mkdir "$work/bin"
  : >"$work/calls"
  for real in bash dirname env mktemp nproc rm; do ln -s "$(command -v $real)" "$work/bin"; done
  printf '#!/bin/sh\necho %s\n' "$1" >"$work/bin/id"
  for stand_in in $2; do printf '#!/bin/sh\necho "%s $*" >>%s\n' "$stand_in" "$work/calls" >"$work/bin/$stand_in"; done
  for made in "$work/bin"/*; do [ -L "$made" ] || chmod +x "$made"; done
  PATH="$work/bin" "$work/scripts/"$3 >"$work/out" 2>"$work/err"
  status=$?
}
called() { grep -qE -- "$1" "$work/calls"; }
expect_one_line() { [ "$(wc -l <"$work/err")" = 1 ] && grep -qE "$1" "$work/err" || fail "stderr: $(cat "$work/err")"; }

program="$work/build/Talvaro.app/Contents/MacOS/Talvaro"
mkdir -p "$(dirname "$program")"
ln -s "$(type -P true)" "$program"
tools="c++ make cmake fc-list"

case="running on a fresh machine"
run_on 0 "apt-get cmake" run.sh
[ $status = 0 ] || fail "status $status"
called 'apt-get install.* xdg-utils' || fail "no URL opener installed"
called 'xvfb|xdotool|gtest|openbox' && fail "installed what only tests need"
called 'TALVARO_TESTS=OFF' && called 'cmake --build.* --target Talvaro$' || fail "built more than the program"

case="testing after running"
run_on 0 "apt-get ctest xdg-open $tools" test.sh
called 'apt-get install.* xvfb' && called 'TALVARO_TESTS=ON' || fail "the tests were not set up"

case="no apt-get, everything there"
run_on 1000 "xdg-open $tools" run.sh
[ $status = 0 ] && [ ! -s "$work/err" ] || fail "status $status: $(cat "$work/err")"

case="no apt-get, nothing there"
run_on 0 "" run.sh
[ $status = 1 ] || fail "status $status"
expect_one_line 'no apt-get.*cmake qt6-base-dev'

case="no right to install, only the opener missing"
run_on 1000 "apt-get $tools" run.sh
[ $status = 0 ] || fail "status $status"
expect_one_line 'root.*: xdg-utils$'
echo "ok: the scripts"
