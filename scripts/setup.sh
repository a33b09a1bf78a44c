# Shared by ./play, ./test and ./benchmark. Source it; it leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The preset of CMakePresets.json to build with, and its folder.
preset=default
build_dir="$root/build"

# Builds with another preset from here on, in its own folder under build/.
use_preset() {
  preset=$1
  build_dir="$root/build/$1"
}

# Installs whichever packages are missing: those for playing, or with "test" all of them.
install_packages() {
  local last='^\[test\]$' wanted missing=()
  [ "${1:-}" = test ] && last='^\[end\]$'
  wanted=$(sed -e "/$last/,\$d" -e '/^[#[]/d' "$root/scripts/packages.txt")

  if ! command -v dpkg-query >/dev/null; then
    [ -e "$build_dir/build.ninja" ] || echo "This is not Debian: install the equivalents of scripts/packages.txt." >&2
    return
  fi
  for package in $wanted; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  local as_root=()
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing: ${missing[*]}" >&2
      cannot_install "Installing them needs root, and there is no sudo here." "${missing[@]}"
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq || cannot_install "They could not be installed." "${missing[@]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
    cannot_install "They could not be installed." "${missing[@]}"
}

# Says why the packages are not there and how to install them by hand, then stops.
cannot_install() {
  echo "$1 As root, run:" >&2
  shift
  echo "  apt-get update && apt-get install --no-install-recommends $*" >&2
  exit 1
}

# Builds the given targets in the preset's folder (optimised, in build/, unless told otherwise). Progress goes to the error stream, leaving the output to the program.
build() {
  local testing=OFF
  [ ! -e /usr/include/gtest/gtest.h ] || testing=ON
  # Prepared anew, too, when the presets have changed since, so that their options reach an existing build.
  if [ ! -e "$build_dir/build.ninja" ] || ! grep -qx "BUILD_TESTING:BOOL=$testing" "$build_dir/CMakeCache.txt" ||
    [ "$root/CMakePresets.json" -nt "$build_dir/CMakeCache.txt" ]; then
    echo "Preparing the build; the first one takes a few minutes." >&2
    cmake -S "$root" --preset "$preset" -DBUILD_TESTING:BOOL=$testing --log-level=WARNING >/dev/null
  fi
  cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$@" >&2
}
