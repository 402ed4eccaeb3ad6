#!/bin/bash
# The house format (.clang-format) over every C++ file git tracks.
#   format.sh          formats them in place
#   format.sh --check  lists the files that differ and fails when any does
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/pachete.sh installs it)" >&2; exit 1; }
mapfile -t fisiere < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  # a file that differs is named in clang-format's own warnings ("file:line:col: error: code should be ...")
  diferite=$(printf '%s\0' "${fisiere[@]}" |
    xargs -0 -P "$(nproc)" -n 25 clang-format --dry-run --Werror 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: error' |
    cut -d: -f1 | sort -u || true)
  if [ -n "$diferite" ]; then
    echo "$diferite"
    echo "$(echo "$diferite" | wc -l) files differ from .clang-format; run scripts/format.sh" >&2
    exit 1
  fi
  echo "every file follows .clang-format"
else
  printf '%s\0' "${fisiere[@]}" | xargs -0 -P "$(nproc)" -n 25 clang-format -i
fi
