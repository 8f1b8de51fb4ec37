#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
tools/build.sh release quillora
exec build/release/quillora
