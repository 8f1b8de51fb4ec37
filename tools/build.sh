#!/usr/bin/env bash
# Installs what packages.txt lists and this machine lacks, then builds: build.sh PRESET [TARGET]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

if command -v dpkg-query >/dev/null; then
  missing=()
  for package in $(sed 's/#.*//' packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null) == ?i* ]] || missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install --yes"
    install+=" --no-install-recommends ${missing[*]}"
    if ((EUID == 0)); then
      sh -c "$install"
    elif command -v sudo >/dev/null; then
      sudo sh -c "$install"
    else
      echo "There is no sudo here, so this asks for root's password."
      su --login --command "$install"
    fi
  fi
else
  echo "This is not Debian: the build needs the equivalents of packages.txt."
fi

# CMake refuses a cache made in another folder, as in a clone that was moved or renamed since.
cache=build/$1/CMakeCache.txt
cached() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }
if [[ -f $cache ]] &&
  ! [[ $(cached CMAKE_HOME_DIRECTORY) -ef . && $(cached CMAKE_CACHEFILE_DIR) -ef build/$1 ]]; then
  echo "build/$1 was set up in another folder: setting it up afresh."
  rm -rf "build/$1"
fi
# Configured again when the presets change, so that their settings reach a build set up before.
[[ build/$1/build.ninja -nt CMakePresets.json ]] || cmake --preset "$1"
cmake --build --preset "$1" --target "${2:-all}"
