# SPDX-License-Identifier: MIT
# Sourced by the set-up scripts: install_packages PACKAGE... installs, from the system's Debian
# archive, those of the packages that are not installed yet, and nothing they merely recommend.
# Elsewhere than on Debian it says what the build expects and leaves the rest to the build.

# What building the program needs: gettext compiles its messages in other languages.
build_packages=(cmake g++ make pkg-config libncurses-dev gettext)

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "Not a Debian system: the build expects the equivalents of: $*" >&2
    return 0
  fi
  local package missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
