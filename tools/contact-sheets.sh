#!/usr/bin/env bash
# Draws the line-up, and the contact sheets of each doll named, into build/sheets.
# Example: tools/contact-sheets.sh Vannet Brisel
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
tools/build.sh release quillora-sheets
build/release/quillora-sheets build/sheets "$@"
echo "The sheets are in $PWD/build/sheets"
