#!/usr/bin/env bash
# Fails when a source file is not as .clang-format would have it. With --fix, it formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

action=(--dry-run --Werror)
[ "${1:-}" != --fix ] || action=(-i)
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format "${action[@]}"
