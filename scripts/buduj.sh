#!/usr/bin/env bash
# Configures and builds into build/ (targets given as arguments, everything by default).
set -euo pipefail
cd "$(dirname "$0")/.."
LAUNCHER=()
# A compiler cache, where one is installed, makes rebuilds in several work trees cheap.
if command -v ccache >/dev/null; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER[@]}" >/dev/null
cmake --build build -j "$(nproc)" ${1:+--target "$@"}
