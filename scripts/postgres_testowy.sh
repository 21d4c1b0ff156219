#!/usr/bin/env bash
# A PostgreSQL server of the tests' own: cluster and socket in a temporary folder, no TCP port,
# never the system's service.
#   postgres_testowy.sh start PLIK   starts it; PLIK then holds the libpq connection string of
#                                    its maintenance database (host= is the folder, where the
#                                    socket lives); tests create their own databases on it
#   postgres_testowy.sh stop PLIK    stops it and removes the folder, whatever state it is in
# The cluster is UTF-8 with the ICU Polish locale, the way an office's database is meant to be
# made; the superuser is "velkora" with trust on the socket only.
set -euo pipefail
trap 'echo "postgres_testowy.sh: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

tryb="${1:-}"
plik="${2:-}"
if [ -z "$tryb" ] || [ -z "$plik" ]; then
  echo "usage: $0 start|stop FILE" >&2
  exit 2
fi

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

katalogZPliku() { sed -n 's/.*host=\([^ ]*\).*/\1/p' "$plik"; }

zatrzymaj() {
  [ -f "$plik" ] || return 0
  local katalog
  katalog="$(katalogZPliku)"
  if [ -f "$katalog/postgres.pid" ]; then
    local pid
    pid="$(cat "$katalog/postgres.pid")"
    # Immediate shutdown: the cluster is thrown away anyway, and clients may still be connected.
    kill -QUIT "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  case "$katalog" in
    /tmp/velkora-pg.*) rm -rf "$katalog" ;;
  esac
  rm -f "$plik"
}

if [ "$tryb" = stop ]; then
  zatrzymaj
  exit 0
fi
[ "$tryb" = start ] || { echo "usage: $0 start|stop FILE" >&2; exit 2; }

zatrzymaj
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
  -c unix_socket_directories="$katalog" -c fsync=off -c max_connections=60 \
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
