#pragma once
// DrukujKsiazkeNadawcza in book mode: printer choice, the date, then page by page the preview,
// the question and the print; after the last page the register entries and the archive file.
// Plain code: the windows and the printer come in as the calls of UczestnicyDruku.
#include "UkladKsiazki.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace velkora::ksiazka {

inline const QString kPytanieODruk = QString::fromUtf8("Czy rozpocząć drukowanie?");
inline const QString kTytulDaty = QString::fromUtf8("Wprowadź datę ...");

// Who the printing talks to besides the message service.
struct UczestnicyDruku {
    // TfDrukarka: the copies typed there, nothing when it was cancelled.
    std::function<std::optional<int>()> wybierzDrukarke;
    // The date dialog: the chosen date ("&Z datą"), nothing for "Bez daty <Esc>".
    std::function<std::optional<QDate>()> zapytajODate;
    // The preview of one page, printed from there in `kopie` sheets as the page would be
    // without it; true when the person printed it from there.
    std::function<bool(const raport::Raport&, int kopie)> podglad;
    // One page, `kopie` sheets of it; false when the print failed (the failure already told).
    std::function<bool(const raport::Raport&, int kopie)> drukuj;
    // After the last page, before the register: a job gathered page by page (a PDF file) is
    // finished; false when it failed (told already). None: nothing to finish.
    std::function<bool()> zakoncz;
    // DodajDoVederovuKsiazkeNadawcza.
    std::function<void()> zapiszWRejestrze;
};

struct ZlecenieKsiazki {
    QList<Wiersz> wiersze;
    QStringList kartaNadawcy;
    int kopiaRobocza = 1;
    core::OpcjeProgramu opcje;
    int indeksEgz = 0; // Ilosc_egz: "1 egz." .. "8 egz."
    QString folder;    // where the archive goes, with the trailing slash
    QString tytul;     // the print job's name: the application title
};

enum class PrzebiegKsiazki { Wydrukowana, Pusta, Przerwana, Nieudana };

// The date text of the page: "Data: " + dd.mm.yyyy, or empty.
QString tekstDaty(const std::optional<QDate>& data);

PrzebiegKsiazki DrukujKsiazkeNadawcza(const ZlecenieKsiazki& z, const UczestnicyDruku& u,
                                      const QDateTime& teraz = QDateTime::currentDateTime());

} // namespace velkora::ksiazka
