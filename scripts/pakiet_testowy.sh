#!/usr/bin/env bash
# scripts/pakiet_testowy.sh: builds the Debian package, checks it with lintian (an error fails),
# unpacks it into a temporary root and runs what it holds there: the window-less modes (a form,
# a dispatch book, labels, the listing, a backup) on a new data directory, a migration of an
# old-format one, and Velkora's window under Xvfb until it shows. Whatever the package forgot fails here. BUDOWA names the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
BUDOWA="${BUDOWA:-build}"
scripts/buduj.sh Velkora Vivurid Lamivet velkora_migracja_czytnik dane_demo stare_bazy \
  ksiazka_kodowa pliki_pakietu
rm -f "$BUDOWA"/pakiet/velkora_*.deb
(cd "$BUDOWA" && cpack -G DEB >/dev/null)
DEB="$(ls "$BUDOWA"/pakiet/velkora_*.deb)"
echo "Pakiet: $DEB"

TMP="$(mktemp -d /tmp/velkora-pakiet.XXXXXX)"
PIDY=()
sprzatanie() {
  for p in "${PIDY[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$TMP"
}
trap sprzatanie EXIT

# Errors fail; warnings and notes are shown.
lintian --tag-display-limit 0 "$DEB" >"$TMP/lintian.txt" 2>&1 || true
cat "$TMP/lintian.txt"
if grep -q '^E:' "$TMP/lintian.txt"; then
  echo "lintian: błędy w pakiecie" >&2
  exit 1
fi

dpkg-deb -x "$DEB" "$TMP/root"
BIN="$TMP/root/usr/bin"
desktop-file-validate "$TMP"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$TMP"/root/usr/share/metainfo/*.xml >/dev/null

# Nothing of this machine's user or administrator: a home and a configuration of the run's own.
export HOME="$TMP/dom" XDG_DATA_HOME="$TMP/dom/.local/share" XDG_CONFIG_HOME="$TMP/dom/.config"
export XDG_CONFIG_DIRS="$TMP/etc/xdg" UVEK_KOMUNIKATY=konsola
unset VELKORA_PDF_DIR
mkdir -p "$HOME" "$TMP/wyniki"
D="$TMP/dane"
W="$TMP/wyniki"

oczekuj() { # expected exit code, then the command
  local oczekiwany="$1" kod=0
  shift
  QT_QPA_PLATFORM=offscreen "$@" >"$TMP/wyjscie.txt" 2>&1 || kod=$?
  if [ "$kod" -ne "$oczekiwany" ]; then
    cat "$TMP/wyjscie.txt" >&2
    echo "pakiet: $(basename "$1") zakończył się kodem $kod zamiast $oczekiwany" >&2
    exit 1
  fi
}

# A window-less mode never makes a data directory.
oczekuj 2 "$BIN/Velkora" --data-dir "$D" --backup
[ ! -e "$D" ] || { echo "pakiet: --backup utworzył katalog danych" >&2; exit 1; }

# The tools take the shared data installed beside them.
oczekuj 0 "$BIN/dane_demo" --data-dir "$D"
oczekuj 0 "$BIN/ksiazka_kodowa" --data-dir "$D"
for f in Bazy/adresat.db Mini Druki Symbole Pomoc Zuzo/code.db; do
  [ -e "$D/$f" ] || { echo "pakiet: brak $f w nowym katalogu danych" >&2; exit 1; }
done

oczekuj 0 "$BIN/Velkora" --data-dir "$D" --print-form 1 --sender 1 --addressee 1 \
  --amount 123,45 --title "Faktura 7/2024" --pdf "$W/przelew.pdf"
printf '%-80s%-80s%-8s%-8s%-48s%-8s%-8s%-8s%08d\r\n' "Jan Kowalski" "00-001 Warszawa" "" "" \
  "" "00012345" "8,50" "0,050" 1 >"$W/ksiazka.kn"
oczekuj 0 "$BIN/Velkora" --data-dir "$D" --print-book "$W/ksiazka.kn" --sender 1 \
  --pdf "$W/ksiazka.pdf"
oczekuj 0 "$BIN/Lamivet" --data-dir "$D" --print-labels --sheet "A4 3x8  70,00 x 37,00 mm" \
  --group 1 --pdf "$W/etykiety.pdf"
oczekuj 0 "$BIN/Vivurid" --data-dir "$D" --listing --pdf "$W/zestawienie.pdf"
oczekuj 0 "$BIN/Velkora" --data-dir "$D" --backup
# The migration's reader comes with the package: an old-format directory taken over.
oczekuj 0 "$BIN/stare_bazy" --data-dir "$TMP/stare" --adresaci 20 --wpisy 50
oczekuj 0 "$BIN/Velkora" --data-dir "$TMP/stare" --migrate
for f in przelew.pdf ksiazka.pdf etykiety.pdf zestawienie.pdf; do
  [ -s "$W/$f" ] || { echo "pakiet: brak $f" >&2; exit 1; }
done
[ -d "$D/Bazy/001" ] || { echo "pakiet: kopia zapasowa nie powstała" >&2; exit 1; }

# The window, without --data-dir: the user's data location is made from the shared data.
# Xvfb picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$TMP/ekran.txt" >/dev/null 2>&1 &
PIDY+=($!)
for _ in $(seq 1 40); do
  [ -s "$TMP/ekran.txt" ] && break
  sleep 0.5
done
[ -s "$TMP/ekran.txt" ] || { echo "pakiet: Xvfb nie wystartował" >&2; exit 1; }
EKRAN=":$(head -n1 "$TMP/ekran.txt")"
DISPLAY="$EKRAN" QT_QPA_PLATFORM=xcb "$BIN/Velkora" >"$TMP/okno.txt" 2>&1 &
PIDY+=($!)
okno=""
for _ in $(seq 1 60); do
  if okno="$(DISPLAY="$EKRAN" xdotool search --onlyvisible --name '^Velkora' 2>/dev/null)"; then
    break
  fi
  sleep 1
done
if [ -z "$okno" ]; then
  cat "$TMP/okno.txt" >&2
  echo "pakiet: okno programu Velkora nie pojawiło się w 60 s" >&2
  exit 1
fi
for f in Bazy Mini Druki Symbole Pomoc; do
  [ -e "$XDG_DATA_HOME/velkora/$f" ] || { echo "pakiet: okno nie utworzyło $f" >&2; exit 1; }
done
grep -q "Utworzono nowy katalog danych" "$TMP/okno.txt" ||
  { echo "pakiet: okno nie powiedziało, gdzie utworzyło katalog danych" >&2; exit 1; }
echo "pakiet: sprawdzony"
