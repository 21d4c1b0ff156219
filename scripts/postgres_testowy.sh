#!/usr/bin/env bash
# A PostgreSQL server of the tests' own: cluster and socket in a temporary folder, no TCP port,
# never the system's service.
#   postgres_testowy.sh start PLIK   starts it; PLIK then holds the libpq connection string of
#                                    its maintenance database (host= is the folder, where the
#                                    socket lives); tests create their own databases on it
#   postgres_testowy.sh stop PLIK    stops it and removes the folder, whatever state it is in
# The cluster is UTF-8 with the ICU Polish locale, the way an office's database is meant to be
# made; the superuser is "velkora" with trust on the socket only. It skips fsync, since it is
# thrown away, unless VELKORA_PG_FSYNC=on asks for an office's durability (benchmarks).
set -euo pipefail
trap 'echo "postgres_testowy.sh: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

plik="${2:-}"
katalogZPliku() { sed -n 's/.*host=\([^ ]*\).*/\1/p' "$plik"; }
. "$(dirname "$0")/sluzba_testowa.sh"
# Immediate shutdown (SIGQUIT): the cluster is thrown away anyway, and clients may still be
# connected.
zatrzymaj() {
  [ -f "$plik" ] || return 0
  zatrzymaj_sluzbe "$(katalogZPliku)" postgres.pid QUIT velkora-pg "$plik"
}
tryb_uslugi zatrzymaj "$@"

# The tools of the installed server version, not whatever client wrappers are first on PATH.
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
if [ -z "$bin" ] || [ ! -x "$bin/postgres" ]; then
  echo "PostgreSQL server binaries not found under /usr/lib/postgresql (Debian package postgresql)" >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
  uzytkownik=postgres
  jako=(setpriv --reuid=postgres --regid=postgres --init-groups)
else
  uzytkownik="$(id -un)"
  jako=()
fi

katalog="$(mktemp -d /tmp/velkora-pg.XXXXXX)"
echo "host=$katalog dbname=postgres user=velkora" >"$plik"
chmod 755 "$katalog"
chown "$uzytkownik" "$katalog"

"${jako[@]}" "$bin/initdb" -D "$katalog/dane" -U velkora -A trust -E UTF8 \
  --locale=C.UTF-8 --locale-provider=icu --icu-locale=pl >"$katalog/initdb.log" 2>&1 || {
  echo "initdb of the test server failed:" >&2
  cat "$katalog/initdb.log" >&2
  exit 1
}

# In the foreground, so that its process number is known for the stop.
"${jako[@]}" "$bin/postgres" -D "$katalog/dane" -c listen_addresses= \
  -c unix_socket_directories="$katalog" -c fsync="${VELKORA_PG_FSYNC:-off}" -c max_connections=60 \
  </dev/null >"$katalog/postgres.log" 2>&1 &
echo $! >"$katalog/postgres.pid"
for _ in $(seq 200); do
  "$bin/pg_isready" -q -h "$katalog" -U velkora -d postgres && break
  sleep 0.1
done
if ! "$bin/pg_isready" -q -h "$katalog" -U velkora -d postgres; then
  echo "The test PostgreSQL server did not start:" >&2
  cat "$katalog/postgres.log" >&2 || true
  exit 1
fi
