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
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
  fi
else
  echo "This is not Debian: the build needs the equivalents of packages.txt."
fi

[[ -f build/$1/build.ninja ]] || cmake --preset "$1"
cmake --build --preset "$1" --target "${2:-all}"
