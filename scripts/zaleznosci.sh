#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run, when any is missing.
set -euo pipefail

PAKIETY=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libsqlite3-dev pxlib-dev
  libgtest-dev libbenchmark-dev
  qt6-translations-l10n
  poppler-utils fonts-liberation2 xvfb xauth
)

brakujace=()
for p in "${PAKIETY[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    brakujace+=("$p")
  fi
done

if ((${#brakujace[@]})); then
  echo "Installing: ${brakujace[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${brakujace[@]}"
fi
