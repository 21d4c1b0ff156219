#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run, when any is missing.
# "scripts/zaleznosci.sh --testy" (./test) adds what the package test needs.
set -euo pipefail

PAKIETY=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libsqlite3-dev pxlib-dev libcups2-dev
  libgtest-dev libbenchmark-dev
  qt6-translations-l10n
  poppler-utils fonts-liberation2 xvfb xauth
  libqrencode-dev
)

# The tests' own CUPS scheduler and the printer descriptions its queues are made from (the
# generic PDF printer, the generic PCL laser sample driver); without what these recommend
# (network discovery, colour management), which a scheduler on a socket does not use.
PAKIETY_CUPS=(cups-daemon cups-client cups-filters cups)
# Server mode: the Qt PostgreSQL driver and libpq (connection strings are checked with its own
# parser), pg_dump/pg_restore for backups, and the tests' own server with pg_trgm.
PAKIETY_POSTGRES=(libqt6sql6-psql libpq-dev postgresql-client postgresql postgresql-contrib)

# Building the Debian package and checking it (scripts/pakiet_testowy.sh): dpkg-shlibdeps and
# the file type tool it uses, lintian, the desktop-entry and AppStream validators, and xdotool to
# find the unpacked program's window; an independent QR decoder for the payment code's test.
PAKIETY_TESTU=(dpkg-dev file lintian desktop-file-utils appstream xdotool zbar-tools)
if [ "${1:-}" = "--testy" ]; then
  PAKIETY+=("${PAKIETY_TESTU[@]}")
fi

brakujace() {
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}
mapfile -t brak < <(brakujace "${PAKIETY[@]}")
mapfile -t brakCups < <(brakujace "${PAKIETY_CUPS[@]}" "${PAKIETY_POSTGRES[@]}")

if ((${#brak[@]} + ${#brakCups[@]})); then
  echo "Installing: ${brak[*]} ${brakCups[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  if ((${#brak[@]})); then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${brak[@]}"
  fi
  if ((${#brakCups[@]})); then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
      "${brakCups[@]}"
  fi
fi
