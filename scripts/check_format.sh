#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as the project's .clang-format says.
# With --fix it formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run -Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.cxx' '*.c' | xargs -0 -r -P"$(nproc)" -n50 clang-format "${mode[@]}"
