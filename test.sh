#!/usr/bin/env bash
# Sets up, builds and runs every test, as released and under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
for preset in release sanitize; do
  tools/build.sh "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done
