#!/usr/bin/env bash
# The benchmarks measured on both engines, in one run: each on the SQLite files and on a
# throwaway PostgreSQL server of the tests' kind (scripts/postgres_testowy.sh, over its Unix
# socket, with fsync on as an office's server has it), stopped at the end whatever the outcome.
#   scripts/benchmarki_serwera.sh [BENCHMARK...]   default: all of them; the build must be there
# Extra Google Benchmark options go through BENCH_OPCJE, e.g. BENCH_OPCJE=--benchmark_filter=serwer.
set -euo pipefail
cd "$(dirname "$0")/.."
budowa="${BUDOWA:-build}"
programy=("$@")
[ ${#programy[@]} -gt 0 ] ||
  programy=(bench_start_velkora bench_wybor bench_vivurid bench_etykiety bench_przeniesienie)

plik="$(mktemp /tmp/velkora-bench-serwer.XXXXXX)"
trap 'scripts/postgres_testowy.sh stop "$plik"' EXIT
VELKORA_PG_FSYNC=on scripts/postgres_testowy.sh start "$plik"
export VELKORA_BENCH_SERWER="$(cat "$plik")"
for p in "${programy[@]}"; do
  echo "== $p"
  (cd "$budowa/bench" && "./$p" ${BENCH_OPCJE:-})
done
