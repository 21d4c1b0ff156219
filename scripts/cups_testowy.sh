#!/usr/bin/env bash
# A CUPS scheduler of the tests' own: configuration, spool, queues and socket in a temporary
# folder, never the system's service.
#   cups_testowy.sh start PLIK   starts it; PLIK then names the folder (the socket is
#                                FOLDER/cups.sock, the queues' output FOLDER/wyjscie/)
#   cups_testowy.sh stop PLIK    stops it and removes the folder, whatever state it is in
# Queues, all with Letter as their default paper and a file as their device:
#   velkora_pdf     the generic PDF printer description (output: wyjscie/velkora_pdf.pdf)
#   velkora_laser   the generic PCL laser sample driver, with unprintable margins
#   velkora_dowolny a PDF printer description that takes custom sizes and has no A6
#   velkora_wstrzymana  like velkora_pdf, but not accepting jobs
#   velkora_zerowa  like velkora_pdf, printing into /dev/null (long jobs of the benchmarks)
#   velkora_odmowa  like velkora_pdf and accepting jobs, but the scheduler refuses every user's
set -euo pipefail
trap 'echo "cups_testowy.sh: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

plik="${2:-}"
. "$(dirname "$0")/sluzba_testowa.sh"
zatrzymaj() {
  [ -f "$plik" ] || return 0
  zatrzymaj_sluzbe "$(cat "$plik")" cupsd.pid TERM velkora-cups "$plik"
}
tryb_uslugi zatrzymaj "$@"

katalog="$(mktemp -d /tmp/velkora-cups.XXXXXX)"
echo "$katalog" >"$plik"
mkdir -p "$katalog"/{spool/tmp,cache,state,log,wyjscie}

# Run as root, the scheduler itself runs as lp (filters too); otherwise as whoever runs the
# tests. Either way that user owns the folder, which everyone may traverse.
if [ "$(id -u)" -eq 0 ]; then
  uzytkownik=lp
  grupa=lp
  jako=(setpriv --reuid=lp --regid=lp --init-groups)
else
  uzytkownik="$(id -un)"
  grupa="$(id -gn)"
  jako=()
fi

cat >"$katalog/cupsd.conf" <<EOF
Listen $katalog/cups.sock
LogLevel info
WebInterface No
Browsing No
MaxJobs 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$katalog/cups-files.conf" <<EOF
ServerRoot $katalog
RequestRoot $katalog/spool
TempDir $katalog/spool/tmp
CacheDir $katalog/cache
StateDir $katalog/state
AccessLog $katalog/log/access_log
ErrorLog $katalog/log/error_log
PageLog $katalog/log/page_log
FileDevice Yes
User $uzytkownik
Group $grupa
SystemGroup $grupa
ServerBin /usr/lib/cups
DataDir /usr/share/cups
EOF
chmod 755 "$katalog"
chown -R "$uzytkownik:$grupa" "$katalog"

# In the foreground, so that its process number is known for the stop; setpriv hands the
# process over rather than waiting for it.
"${jako[@]}" /usr/sbin/cupsd -f -c "$katalog/cupsd.conf" -s "$katalog/cups-files.conf" \
  </dev/null >"$katalog/log/cupsd.out" 2>&1 &
echo $! >"$katalog/cupsd.pid"
export CUPS_SERVER="$katalog/cups.sock"
# lpstat -r exits 0 whether or not the scheduler answers: its words tell.
dziala() { [ -S "$katalog/cups.sock" ] && LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; }
for _ in $(seq 200); do
  dziala && break
  sleep 0.1
done
if ! dziala; then
  echo "The test CUPS scheduler did not start:" >&2
  cat "$katalog/log/error_log" >&2 || true
  exit 1
fi

pdf=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
# lpadmin warns that printer drivers are deprecated; these are the descriptions offices have.
lpadmin -p velkora_pdf -E -v "file://$katalog/wyjscie/velkora_pdf.pdf" -P "$pdf" \
  -o PageSize=Letter 2>/dev/null
lpadmin -p velkora_laser -E -v "file://$katalog/wyjscie/velkora_laser.pcl" \
  -m drv:///sample.drv/generpcl.ppd -o PageSize=Letter 2>/dev/null
lpadmin -p velkora_dowolny -E -v "file://$katalog/wyjscie/velkora_dowolny.pdf" \
  -P /usr/share/ppd/cupsfilters/Fuji_Xerox-DocuPrint_CM305_df-PDF.ppd -o PageSize=Letter \
  2>/dev/null
lpadmin -p velkora_zerowa -E -v file:///dev/null -P "$pdf" 2>/dev/null
lpadmin -p velkora_wstrzymana -E -v "file://$katalog/wyjscie/velkora_wstrzymana.pdf" -P "$pdf" \
  2>/dev/null
cupsreject velkora_wstrzymana
lpadmin -p velkora_odmowa -E -v "file://$katalog/wyjscie/velkora_odmowa.pdf" -P "$pdf" \
  -u allow:velkora_nikt 2>/dev/null
lpstat -p >/dev/null
