#include "KsiazkaKodowaPx.h"

#include "core/PlikTekstowy.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cstring>
#include <vector>

extern "C" {
#include <paradox.h>
}

namespace demo {
namespace {

void bezKomunikatow(pxdoc_t*, int, const char*, void*) {}

void ustawBlad(QString* blad, const QString& tekst)
{
    if (blad)
        *blad = tekst;
}

} // namespace

bool zapiszTabeleParadox(const QString& sciezka, const QList<PoleParadox>& pola,
                         const QList<QStringList>& wiersze, QString* blad)
{
    QFile::remove(sciezka);
    pxdoc_t* dok = PX_new3(bezKomunikatow, nullptr, nullptr, nullptr, nullptr);
    if (!dok) {
        ustawBlad(blad, "pxlib: brak pamięci");
        return false;
    }
    // pxlib takes ownership of the field array and frees it with the document.
    auto* px = static_cast<pxfield_t*>(dok->malloc(dok, sizeof(pxfield_t) * pola.size(), "pola"));
    int rozmiar = 0;
    for (int i = 0; i < pola.size(); ++i) {
        px[i].px_fname = PX_strdup(dok, pola[i].nazwa.constData());
        px[i].px_ftype = pola[i].dlugosc > 0 ? pxfAlpha : pxfLong;
        px[i].px_flen = pola[i].dlugosc > 0 ? pola[i].dlugosc : 4;
        px[i].px_fdc = 0;
        rozmiar += px[i].px_flen;
    }
    if (PX_create_file(dok, px, int(pola.size()), QFile::encodeName(sciezka).constData(),
                       pxfFileTypNonIndexDB) < 0) {
        PX_delete(dok);
        ustawBlad(blad, "Nie można utworzyć pliku " + sciezka);
        return false;
    }
    PX_set_value(dok, "codepage", 1250);
    std::vector<char> dane(rozmiar);
    bool ok = true;
    for (const QStringList& w : wiersze) {
        std::fill(dane.begin(), dane.end(), 0);
        int przesuniecie = 0;
        for (int i = 0; i < pola.size(); ++i) {
            const QString wartosc = w.value(i);
            char* pole = dane.data() + przesuniecie;
            if (px[i].px_ftype == pxfAlpha) {
                const QByteArray b = core::kodujCp1250(wartosc);
                std::memcpy(pole, b.constData(), std::min<qsizetype>(b.size(), px[i].px_flen));
            } else if (!wartosc.isEmpty()) {
                PX_put_data_long(dok, pole, 4, wartosc.toInt());
            }
            przesuniecie += px[i].px_flen;
        }
        ok = PX_put_record(dok, dane.data()) >= 0 && ok;
    }
    PX_close(dok);
    PX_delete(dok);
    if (!ok)
        ustawBlad(blad, "Błąd zapisu do pliku " + sciezka);
    return ok;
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
        int& nr = numery[w.miasto];
        if (nr == 0) {
            nr = int(numery.size());
            miasta.append({QString::number(nr), w.miasto});
        }
        kody.append({QString(w.kod).remove('-'), w.adres, QString::number(nr)});
    }
    const QDir k(katalog);
    return zapiszTabeleParadox(k.filePath("codeslow.db"), {{"SL_ID", 0}, {"SL_NAZWA", 40}}, miasta,
                               blad) &&
           zapiszTabeleParadox(k.filePath("code.db"),
                               {{"M_KOD", 5}, {"M_ADRES", 80}, {"M_ID_SL_6", 0}}, kody, blad);
}

QList<WpisKodu> wczytajCsvKodow(const QString& sciezka, QString* blad)
{
    QList<WpisKodu> wpisy;
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ustawBlad(blad, "Nie można odczytać pliku " + sciezka);
        return wpisy;
    }
    while (!f.atEnd()) {
        const QString linia = QString::fromUtf8(f.readLine()).trimmed();
        if (linia.isEmpty() || linia.startsWith('#'))
            continue;
        const QStringList p = linia.split(';');
        wpisy.append({p.value(0).trimmed(), p.value(1).trimmed(), p.value(2).trimmed()});
    }
    return wpisy;
}

} // namespace demo
