#!/usr/bin/env bash
# Installs what is missing on Debian 12. Where it cannot install, it says in one line what is
# needed, and fails only if the work cannot go on without it.
# Usage: setup.sh run|test|check
set -euo pipefail

# A row: the Debian package, whether the work must have it or only should, and a command that
# finds it where it came some other way.
needs=(
  "g++              must   command -v ${CXX:-c++}"
  "make             must   command -v make"
  "cmake            must   command -v cmake"
  "qt6-base-dev     must   cmake_finds Qt6Widgets"
  "fonts-liberation should has_font Liberation Mono"
  "xdg-utils        should command -v xdg-open"
)
test_needs=(
  "libgtest-dev      must cmake_finds GTest"
  "xvfb              must command -v Xvfb"
  "openbox           must command -v openbox"
  "wmctrl            must command -v wmctrl"
  "x11-utils         must command -v xprop"
  "xdotool           must command -v xdotool"
  "fonts-dejavu-core must has_font DejaVu Sans Mono"
  "fonts-noto-core   must has_font Noto Sans"
  "fonts-noto-mono   must has_font Noto Sans Mono"
)
check_needs=(
  "git             must command -v git"
  "clang-14        must command -v clang++-14"
  "clang-format-14 must command -v clang-format-14"
)
case "${1:-}" in
  run) ;;
  test) needs+=("${test_needs[@]}") ;;
  check) needs+=("${test_needs[@]}" "${check_needs[@]}") ;;
  *) echo "usage: $0 run|test|check" >&2; exit 2 ;;
esac

has_font() { fc-list -q "$*"; }

cmake_finds() (
  probe=$(mktemp -d)
  trap 'rm -rf "$probe"' EXIT
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(probe CXX)\nfind_package(%s REQUIRED)\n' "$1" >"$probe/CMakeLists.txt"
  cmake -S "$probe" -B "$probe/build"
)

is_installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }

# Installs the packages, or leaves the reason in $obstacle.
install_packages() {
  local as_root=()
  obstacle="there is no apt-get"
  command -v apt-get >/dev/null || return 1
  if [ "$(id -u)" -ne 0 ]; then
    obstacle="installing needs root or sudo"
    sudo true 2>/dev/null || return 1
    as_root=(sudo)
  fi
  obstacle="apt-get failed"
  echo "Installing: $*"
  # One unreachable source fails the update although the others may serve.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

missing=()
fatal=0
for row in "${needs[@]}"; do
  read -r package need finder <<<"$row"
  is_installed "$package" && continue
  $finder >/dev/null 2>&1 && continue
  missing+=("$package")
  [ "$need" = should ] || fatal=1
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_packages "${missing[@]}" && exit 0
echo "Talvaro needs these Debian packages or their like, and $obstacle: ${missing[*]}" >&2
exit $fatal
