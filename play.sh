#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
# Said before a minute of installing and building. The game chooses a display by the same rule.
if ! [[ -n ${SDL_VIDEODRIVER:-} || -n ${DISPLAY:-} ||
  (-n ${WAYLAND_DISPLAY:-} && -n ${XDG_RUNTIME_DIR:-}) ]]; then
  echo "There is no display to open the game's window on:" \
    "DISPLAY is not set, nor WAYLAND_DISPLAY with XDG_RUNTIME_DIR." >&2
  exit 1
fi
tools/build.sh play quillora
exec build/play/quillora
