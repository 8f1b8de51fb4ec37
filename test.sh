#!/usr/bin/env bash
# Sets up, builds and runs every test, as released and under the sanitizers, then a short run of
# the drawing workers under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
for preset in release sanitize; do
  tools/build.sh "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done
for target in quillora-tests quillora-monkey; do tools/build.sh thread "$target"; done
# The options are split at spaces and colons, so the path to the suppressions is quoted.
export TSAN_OPTIONS="suppressions=\"$PWD/tests/thread.supp\" halt_on_error=1 second_deadlock_stack=1"
build/thread/quillora-tests --gtest_brief=1 --gtest_filter='*Workers*'
build/thread/quillora-monkey 3000 1
