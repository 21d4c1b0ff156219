/*
 * Writes Paradox tables through pxlib and builds the memo file itself. zapiszTabeleParadox turns
 * field descriptions into pxlib fields and packs each row into a zeroed record buffer. It collects
 * long memo texts in a PlikMemoPx and, after pxlib closes the .db, optionally patches the
 * auto-increment counter and writes the .mb whole. zapiszKsiazkeKodowa uses the string overload to
 * write a city dictionary and a code table that refers to it, with entries read by wczytajCsvKodow
 * from a semicolon-separated file. Two small helpers change an existing file in place.
 */
#include "KsiazkaKodowaPx.h"

#include "core/PlikTekstowy.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cstring>
#include <vector>

extern "C" {
#include <paradox.h>
}

namespace demo {
namespace {

// Given to PX_new3 as the error handler, so pxlib prints nothing and failures are seen only
// through return values.
void bezKomunikatow(pxdoc_t*, int, const char*, void*) {}

// A null blad is allowed, and the message is then dropped.
void ustawBlad(QString* blad, const QString& tekst)
{
    if (blad)
        *blad = tekst;
}

} // namespace

namespace {

// Julian day of the day before 1 January of year 1: Paradox dates count from there.
constexpr long kDzienZero = 1721425;
// The header's auto-increment counter (longint).
constexpr int kLicznikAutoinc = 0x49;
// Memo file: blocks of 4 KiB, the first one the header; each long memo in a block of its own
// (type 2: type, 4 KiB chunks, length, modification number, then the text).
constexpr int kBlokMemo = 4096;
constexpr int kWskaznikMemo = 10;

int typPx(const PoleParadox& p)
{
    // Without an explicit type, a field with a length is Alpha and one with length 0 is Long:
    // {"SL_ID", 0} becomes a 4-byte Long, {"SL_NAZWA", 40} a 40-byte Alpha.
    switch (p.typ.value_or(p.dlugosc > 0 ? TypPola::Alpha : TypPola::Long)) {
    case TypPola::Alpha:
        return pxfAlpha;
    case TypPola::Long:
        return pxfLong;
    case TypPola::Short:
        return pxfShort;
    case TypPola::AutoInc:
        return pxfAutoInc;
    case TypPola::Logical:
        return pxfLogical;
    case TypPola::Date:
        return pxfDate;
    case TypPola::Number:
        return pxfNumber;
    case TypPola::Timestamp:
        return pxfTimestamp;
    case TypPola::Memo:
        return pxfMemoBLOb;
    }
    return pxfAlpha;
}

// Only Alpha and memo fields take the declared length; the others have fixed sizes, with Long,
// AutoInc and Date falling to 4 bytes.
int dlugoscPx(int typ, const PoleParadox& p)
{
    switch (typ) {
    case pxfAlpha:
    case pxfMemoBLOb:
        return p.dlugosc;
    case pxfShort:
        return 2;
    case pxfLogical:
        return 1;
    case pxfNumber:
    case pxfTimestamp:
        return 8;
    default:
        return 4;
    }
}

// Little-endian: 0x12345678 is stored as 78 56 34 12.
void zapiszDlugie(char* d, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        d[i] = char((v >> (8 * i)) & 0xFF);
}

// The .mb file being built: its bytes, then written whole.
struct PlikMemoPx {
    QByteArray dane = QByteArray(kBlokMemo, '\0'); // block 0: the header, type 0

    // Puts the text into the record's memo field (leading part and pointer).
    void wstaw(char* pole, int dlugoscPola, const QByteArray& tekst)
    {
        // The last kWskaznikMemo bytes of the field hold the pointer, and the bytes before them
        // take the text's leading part; a text that fits there leaves address 0 and adds no block.
        const int prowadzacy = dlugoscPola - kWskaznikMemo;
        std::memcpy(pole, tekst.constData(), std::min<qsizetype>(tekst.size(), prowadzacy));
        quint32 adres = 0;
        if (tekst.size() > prowadzacy) {
            // The new block starts at the current end of the buffer, always a multiple of
            // kBlokMemo.
            const qsizetype blok = dane.size();
            // The 9-byte block header plus the text is rounded up to whole blocks: a 5000-byte
            // text needs (9 + 5000 + 4095) / 4096 = 2, so 8192 bytes are appended.
            const int kawalki = int((9 + tekst.size() + kBlokMemo - 1) / kBlokMemo);
            QByteArray b(qsizetype(kawalki) * kBlokMemo, '\0');
            b[0] = 2;
            b[1] = char(kawalki & 0xFF);
            b[2] = char(kawalki >> 8);
            zapiszDlugie(b.data() + 3, quint32(tekst.size()));
            b[7] = 1;
            std::memcpy(b.data() + 9, tekst.constData(), tekst.size());
            dane += b;
            adres = quint32(blok) | 0xFF;
        }
        // The pointer tail holds the address and the full text length, then the bytes 1 and 0.
        zapiszDlugie(pole + prowadzacy, adres);
        zapiszDlugie(pole + prowadzacy + 4, quint32(tekst.size()));
        pole[prowadzacy + 8] = 1;
        pole[prowadzacy + 9] = 0;
    }
};

// Overwrites the 4 header bytes at kLicznikAutoinc, little-endian; it is called only after pxlib
// has closed and freed the document.
bool ustawLicznik(const QString& sciezka, qint64 licznik)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(kLicznikAutoinc))
        return false;
    char b[4];
    zapiszDlugie(b, quint32(licznik));
    return f.write(b, 4) == 4;
}

} // namespace

bool zapiszTabeleParadox(const QString& sciezka, const QList<PoleParadox>& pola,
                         const QList<QVariantList>& wiersze, const OpcjeTabeliParadox& opcje,
                         QString* blad)
{
    // Old files are removed first so a table without memos leaves no stale .mb; the .mb sits
    // beside the .db with the same base name, so code.db gives code.mb.
    QFile::remove(sciezka);
    const QString sciezkaMb = QFileInfo(sciezka).path() + "/" +
                              QFileInfo(sciezka).completeBaseName() + ".mb";
    QFile::remove(sciezkaMb);
    pxdoc_t* dok = PX_new3(bezKomunikatow, nullptr, nullptr, nullptr, nullptr);
    if (!dok) {
        ustawBlad(blad, "pxlib: brak pamięci");
        return false;
    }
    // pxlib takes ownership of the field array and frees it with the document.
    auto* px = static_cast<pxfield_t*>(dok->malloc(dok, sizeof(pxfield_t) * pola.size(), "pola"));
    // rozmiar becomes the record length, the sum of field lengths, and those lengths also fix each
    // field's offset in the buffer.
    int rozmiar = 0;
    bool saMemo = false;
    for (int i = 0; i < pola.size(); ++i) {
        px[i].px_fname = PX_strdup(dok, pola[i].nazwa.constData());
        px[i].px_ftype = char(typPx(pola[i]));
        px[i].px_flen = dlugoscPx(px[i].px_ftype, pola[i]);
        px[i].px_fdc = 0;
        rozmiar += px[i].px_flen;
        saMemo = saMemo || px[i].px_ftype == pxfMemoBLOb;
    }
    // On failure PX_delete frees the document and, with it, px.
    if (PX_create_file(dok, px, int(pola.size()), QFile::encodeName(sciezka).constData(),
                       pxfFileTypNonIndexDB) < 0) {
        PX_delete(dok);
        ustawBlad(blad, "Nie można utworzyć pliku " + sciezka);
        return false;
    }
    // Alpha and memo texts are encoded by kodujCp1250 to match this codepage.
    PX_set_value(dok, "codepage", 1250);
    PlikMemoPx memo;
    std::vector<char> dane(rozmiar);
    bool ok = true;
    for (const QVariantList& w : wiersze) {
        // The buffer is zeroed for each row, so null, invalid and missing values (w.value(i) past
        // the row's end) stay zero bytes.
        std::fill(dane.begin(), dane.end(), 0);
        int przesuniecie = 0;
        for (int i = 0; i < pola.size(); ++i) {
            const QVariant v = w.value(i);
            char* pole = dane.data() + przesuniecie;
            const int dl = px[i].px_flen;
            // The offset advances before the null check, so skipped fields still keep their place.
            przesuniecie += dl;
            if (!v.isValid() || v.isNull())
                continue;
            switch (px[i].px_ftype) {
            case pxfAlpha: {
                const QByteArray b = core::kodujCp1250(v.toString());
                // Text longer than the field is cut at dl bytes, and shorter text is padded by the
                // zeroed buffer.
                std::memcpy(pole, b.constData(), std::min<qsizetype>(b.size(), dl));
                break;
            }
            case pxfMemoBLOb:
                memo.wstaw(pole, dl, core::kodujCp1250(v.toString()));
                break;
            case pxfShort:
                PX_put_data_short(dok, pole, dl, short(v.toInt()));
                break;
            case pxfLogical:
                PX_put_data_byte(dok, pole, dl, v.toBool() ? 1 : 0);
                break;
            case pxfDate: {
                const QDate d = v.toDate();
                // Days since kDzienZero, so 1 January of year 1 gives 1.
                PX_put_data_long(dok, pole, dl,
                                 int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - kDzienZero));
                break;
            }
            case pxfTimestamp: {
                const QDateTime c = v.toDateTime();
                const QDate d = c.date();
                // Milliseconds are the day number × 86 400 000 plus the time of day: day 2 at
                // 00:00:01 gives 172 801 000.
                const double ms =
                    double(PX_GregorianToSdn(d.year(), d.month(), d.day()) - kDzienZero) *
                        86400000.0 +
                    c.time().msecsSinceStartOfDay();
                PX_put_data_double(dok, pole, dl, ms);
                break;
            }
            case pxfNumber:
                PX_put_data_double(dok, pole, dl, v.toDouble());
                break;
            default:
                PX_put_data_long(dok, pole, dl, int(v.toLongLong()));
                break;
            }
        }
        // PX_put_record is evaluated before ok, so every row is still attempted after a failure
        // while ok keeps the failure.
        ok = PX_put_record(dok, dane.data()) >= 0 && ok;
    }
    PX_close(dok);
    PX_delete(dok);
    // The counter is patched only when the rows were written and opcje.licznik holds a value.
    if (ok && opcje.licznik)
        ok = ustawLicznik(sciezka, *opcje.licznik);
    // The .mb is written only if some field is a memo; otherwise no .mb exists after the earlier
    // removal.
    if (ok && saMemo) {
        QFile f(sciezkaMb);
        ok = f.open(QIODevice::WriteOnly) && f.write(memo.dane) == memo.dane.size();
    }
    if (!ok)
        ustawBlad(blad, "Błąd zapisu do pliku " + sciezka);
    return ok;
}

bool zapiszTabeleParadox(const QString& sciezka, const QList<PoleParadox>& pola,
                         const QList<QStringList>& wiersze, QString* blad)
{
    // Fields with a length keep the text, and length-0 fields become integers with an empty text
    // turned into null: "7" gives 7, "" leaves zero bytes.
    QList<QVariantList> w;
    for (const QStringList& wiersz : wiersze) {
        QVariantList v;
        for (int i = 0; i < pola.size(); ++i) {
            const QString t = wiersz.value(i);
            if (pola[i].dlugosc > 0)
                v << t;
            else
                v << (t.isEmpty() ? QVariant() : QVariant(t.toInt()));
        }
        w << v;
    }
    return zapiszTabeleParadox(sciezka, pola, w, OpcjeTabeliParadox{}, blad);
}

bool obetnijPlik(const QString& sciezka, qint64 bajty)
{
    return QFile::resize(sciezka, bajty);
}

bool zapetlLancuchBlokow(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray n = f.read(0x10);
    if (n.size() < 0x10)
        return false;
    // Reads bytes 2 and 3 as a little-endian 16-bit offset, then writes the 16-bit value 1 at that
    // offset.
    const int naglowek = quint8(n[2]) | quint8(n[3]) << 8;
    const char jeden[2] = {1, 0};
    return f.seek(naglowek) && f.write(jeden, 2) == 2;
}

bool zapiszKsiazkeKodowa(const QString& katalog, const QList<WpisKodu>& wpisy, QString* blad)
{
    if (!QDir().mkpath(katalog)) {
        ustawBlad(blad, "Nie można utworzyć katalogu " + katalog);
        return false;
    }
    QHash<QString, int> numery;
    QList<QStringList> miasta, kody;
    for (const WpisKodu& w : wpisy) {
        // operator[] inserts 0 for a new city, so its number is the hash size after insertion:
        // cities met in the order Kraków, Łódź get 1 and 2, and repeats reuse theirs.
        int& nr = numery[w.miasto];
        if (nr == 0) {
            nr = int(numery.size());
            miasta.append({QString::number(nr), w.miasto});
        }
        // The hyphen is dropped to fit the 5-character M_KOD ("31-005" becomes "31005"), and the
        // third column refers to the city's SL_ID.
        kody.append({QString(w.kod).remove('-'), w.adres, QString::number(nr)});
    }
    const QDir k(katalog);
    // The dictionary is written first, and if it fails code.db is not written.
    return zapiszTabeleParadox(k.filePath("codeslow.db"), {{"SL_ID", 0}, {"SL_NAZWA", 40}}, miasta,
                               blad) &&
           zapiszTabeleParadox(k.filePath("code.db"),
                               {{"M_KOD", 5}, {"M_ADRES", 80}, {"M_ID_SL_6", 0}}, kody, blad);
}

QList<WpisKodu> wczytajCsvKodow(const QString& sciezka, QString* blad)
{
    QList<WpisKodu> wpisy;
    QFile f(sciezka);
    // On open failure blad is set and an empty list returned; on success blad is not touched,
    // which is what the caller tests.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ustawBlad(blad, "Nie można odczytać pliku " + sciezka);
        return wpisy;
    }
    while (!f.atEnd()) {
        const QString linia = QString::fromUtf8(f.readLine()).trimmed();
        // Blank lines and lines starting with # are skipped; the first three semicolon-separated
        // fields fill the entry in declaration order, and missing fields stay empty.
        if (linia.isEmpty() || linia.startsWith('#'))
            continue;
        const QStringList p = linia.split(';');
        wpisy.append({p.value(0).trimmed(), p.value(1).trimmed(), p.value(2).trimmed()});
    }
    return wpisy;
}

} // namespace demo
