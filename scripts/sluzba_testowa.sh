# Sourced by the scripts of the tests' own services (cups_testowy.sh, postgres_testowy.sh).

# zatrzymaj_sluzbe KATALOG PID SYGNAL PREFIKS PLIK: stops the service whose process number is in
# KATALOG/PID (SYGNAL first, SIGKILL after ten seconds), removes KATALOG when it is one of the
# tests' own (/tmp/PREFIKS.*) and removes PLIK, whatever state any of them is in.
zatrzymaj_sluzbe() {
  local katalog="$1" pid="$2" sygnal="$3" prefiks="$4" plik="$5"
  if [ -n "$katalog" ] && [ -f "$katalog/$pid" ]; then
    local numer
    numer="$(cat "$katalog/$pid")"
    kill "-$sygnal" "$numer" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$numer" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$numer" 2>/dev/null || true
  fi
  case "$katalog" in
    "/tmp/$prefiks".*) rm -rf "$katalog" ;;
  esac
  rm -f "$plik"
}

# tryb_uslugi ZATRZYMAJ "$@": checks the arguments (start|stop FILE; exit 2 otherwise). Both run
# the function ZATRZYMAJ (start: to clear what a killed run left); stop then ends the script.
tryb_uslugi() {
  local zatrzymaj="$1" tryb="${2:-}" plik="${3:-}"
  if [ -z "$plik" ] || { [ "$tryb" != start ] && [ "$tryb" != stop ]; }; then
    echo "usage: $0 start|stop FILE" >&2
    exit 2
  fi
  "$zatrzymaj"
  [ "$tryb" = start ] || exit 0
}
