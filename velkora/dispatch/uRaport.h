#pragma once
// TfRaport: the sent-mail report of one addressee or sender, read-only, newest entry first.
#include "register/RaportyWyslanych.h"

#include <QDialog>

class QPushButton;
class QTableView;

namespace velkora::ksiazka {

// Columns and their widths in pixels.
struct KolumnaRaportu {
    const char* naglowek;
    int szerokosc;
};
inline constexpr KolumnaRaportu kKolumnyRaportu[] = {{"Data", 72},     {"Nazwa", 156},
                                                     {"Adres", 144},   {"Poczta", 144},
                                                     {"Zdarzenie", 144}, {"Kwota", 96},
                                                     {"Uwagi", 192}};

class TfRaport : public QDialog {
    Q_OBJECT
public:
    TfRaport(const QString& tytul, const QList<rejestr::WierszRaportu>& wiersze,
             QWidget* parent = nullptr);

    // A sender's report can hold a fifth of the register: the rows are drawn from the list as
    // they come into view, not copied into items.
    QTableView* DBGrid1;
    QPushButton* BitBtn1; // "Powrót <Esc>"
};

// The grid's text of column k of a row.
QString tekstRaportu(const rejestr::WierszRaportu& w, int k);

// mAdresatClick / mNadawcaClick: the window for the record of that ID, shown modally; nothing
// happens for ID 0 or a record that no longer exists.
void pokazRaport(QSqlDatabase db, rejestr::RodzajRaportu rodzaj, qint64 id,
                 QWidget* parent = nullptr);

} // namespace velkora::ksiazka
