#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
# Said before a minute of installing and building. The game chooses a display by the same rule.
if [[ -z ${SDL_VIDEODRIVER:-} && -z ${DISPLAY:-} && ! (-n ${WAYLAND_DISPLAY:-} && -n ${XDG_RUNTIME_DIR:-}) ]]; then
  echo "There is no display to open the game's window on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi
tools/build.sh play quillora
exec build/play/quillora
