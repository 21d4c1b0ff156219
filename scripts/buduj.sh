#!/usr/bin/env bash
# Configures and builds into build/ (targets given as arguments, everything by default).
# BUDOWA names another build directory, OPCJE_CMAKE adds configure options (the sanitizer run).
set -euo pipefail
cd "$(dirname "$0")/.."
LAUNCHER=()
# A compiler cache, where one is installed, makes rebuilds in several work trees cheap.
if command -v ccache >/dev/null; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
BUDOWA="${BUDOWA:-build}"
read -r -a OPCJE <<<"${OPCJE_CMAKE:-}"
cmake -S . -B "$BUDOWA" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER[@]}" "${OPCJE[@]}" >/dev/null
cmake --build "$BUDOWA" -j "$(nproc)" ${1:+--target "$@"}
