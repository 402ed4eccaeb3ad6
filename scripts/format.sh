#!/bin/bash
# The house format (.clang-format) over every C++ file git tracks.
#   format.sh                  formats them in place
#   format.sh --check [FILE]   lists the files that differ and fails when any does; with FILE, the contents
#                              found in the format before (under the same clang-format and .clang-format)
#                              are remembered there and not formatted again
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/pachete.sh installs it)" >&2; exit 1; }
mapfile -t fisiere < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  memorie=${2:-}
  de_verificat=("${fisiere[@]}")
  if [ -n "$memorie" ]; then
    # a content's verdict depends only on the content, the tool and the style
    cheie=$({ clang-format --version; cat .clang-format; } | sha1sum | cut -d' ' -f1)
    mapfile -t continut < <(printf '%s\n' "${fisiere[@]}" | git hash-object --stdin-paths)
    declare -A bune=()
    if [ -f "$memorie" ] && [ "$(head -n 1 "$memorie")" = "$cheie" ]; then
      while read -r h; do bune[$h]=1; done < <(tail -n +2 "$memorie")
    fi
    de_verificat=()
    for i in "${!fisiere[@]}"; do [ -n "${bune[${continut[$i]}]:-}" ] || de_verificat+=("${fisiere[$i]}"); done
  fi
  # a file that differs is named in clang-format's own warnings ("file:line:col: error: code should be ...")
  diferite=""
  if [ "${#de_verificat[@]}" -gt 0 ]; then
    diferite=$(printf '%s\0' "${de_verificat[@]}" |
      xargs -0 -P "$(nproc)" -n 25 clang-format --dry-run --Werror 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: error' |
      cut -d: -f1 | sort -u || true)
  fi
  if [ -n "$memorie" ]; then
    declare -A rele=()
    while read -r f; do [ -z "$f" ] || rele[$f]=1; done <<<"$diferite"
    {
      echo "$cheie"
      for i in "${!fisiere[@]}"; do [ -n "${rele[${fisiere[$i]}]:-}" ] || echo "${continut[$i]}"; done
    } >"$memorie.tmp"
    mv -f "$memorie.tmp" "$memorie"
  fi
  if [ -n "$diferite" ]; then
    echo "$diferite"
    echo "$(echo "$diferite" | wc -l) files differ from .clang-format; run scripts/format.sh" >&2
    exit 1
  fi
  echo "every file follows .clang-format"
else
  printf '%s\0' "${fisiere[@]}" | xargs -0 -P "$(nproc)" -n 25 clang-format -i
fi
