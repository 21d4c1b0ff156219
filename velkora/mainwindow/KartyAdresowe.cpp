/*
 * Sets up and fills the two-column card grids for senders and addressees. przygotujKarte sets the
 * look and the twelve rows once, then calls wyczyscKarte to put labels in column 0 and empty
 * values in column 1. wypelnijKarte and tekstyKarty move the eleven values in and out, and idKarty
 * reads the ID kept in the hidden row 11. Filling or reading needs the value items that
 * wyczyscKarte creates; the ID cell is created only on the first fill.
 */
#include "KartyAdresowe.h"

#include "UkladMain.h"

#include <QHeaderView>
#include <QTableWidget>

namespace velkora {

const QStringList& etykietyKarty(RodzajListy rodzaj)
{
    // Ten shared labels; each kind adds one more, giving exactly kWierszeKarty = 11 labels for
    // both kinds.
    static const QStringList wspolne = {QString::fromUtf8("Imię i nazwisko"),
                                        QStringLiteral("Firma"),
                                        QStringLiteral("Adres"),
                                        QStringLiteral("Kod, miasto"),
                                        QString::fromUtf8("Województwo"),
                                        QStringLiteral("Bank"),
                                        QStringLiteral("Nr rachunku"),
                                        QStringLiteral("Telefon"),
                                        QString::fromUtf8("Państwo"),
                                        QStringLiteral("NIP")};
    static const QStringList nadawca = wspolne + QStringList{QStringLiteral("Identyfikator (ZUS)")};
    static const QStringList adresat = wspolne + QStringList{QStringLiteral("Inne")};
    // Any kind other than Nadawcy gets the addressee labels.
    return rodzaj == RodzajListy::Nadawcy ? nadawca : adresat;
}

void przygotujKarte(QTableWidget* karta, RodzajListy rodzaj)
{
    karta->horizontalHeader()->hide();
    karta->verticalHeader()->hide();
    karta->verticalHeader()->setMinimumSectionSize(16);
    karta->verticalHeader()->setDefaultSectionSize(16);
    karta->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    karta->setColumnCount(2);
    // Eleven visible rows plus the ID row at index kWierszIdKarty = 11.
    karta->setRowCount(kWierszeKarty + 1);
    karta->setRowHidden(kWierszIdKarty, true);
    karta->setColumnWidth(0, kSzerokoscEtykietKarty);
    karta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    karta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Typing over a value edits it in place; a double click belongs to the record editor.
    karta->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    // Small enough for the 16-pixel rows and the longest label in its 120-pixel column.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    karta->setFont(f);
    QPalette p = karta->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    karta->setPalette(p);
    wyczyscKarte(karta, rodzaj);
}

void wyczyscKarte(QTableWidget* karta, RodzajListy rodzaj)
{
    const QStringList& etykiety = etykietyKarty(rodzaj);
    for (int w = 0; w < kWierszeKarty; ++w) {
        auto* etykieta = new QTableWidgetItem(etykiety[w]);
        // The value items keep the default flags, so only column 1 can be typed over.
        etykieta->setFlags(Qt::ItemIsEnabled); // the label column is fixed
        karta->setItem(w, 0, etykieta);
        // New items replace the old ones, so any typed-over value is lost, while the ID row is
        // left as it was.
        karta->setItem(w, 1, new QTableWidgetItem());
    }
}

void wypelnijKarte(QTableWidget* karta, const QStringList& wartosci, qint64 id)
{
    for (int w = 0; w < kWierszeKarty; ++w)
        karta->item(w, 1)->setText(wartosci.value(w));
    // wyczyscKarte never creates the ID cell, so the first fill has to create it.
    if (!karta->item(kWierszIdKarty, 1))
        karta->setItem(kWierszIdKarty, 1, new QTableWidgetItem());
    karta->item(kWierszIdKarty, 1)->setText(QString::number(id));
}

QStringList tekstyKarty(const QTableWidget* karta)
{
    QStringList teksty;
    for (int w = 0; w < kWierszeKarty; ++w)
        teksty << karta->item(w, 1)->text();
    return teksty;
}

qint64 idKarty(const QTableWidget* karta)
{
    const QTableWidgetItem* id = karta->item(kWierszIdKarty, 1);
    // A card never filled has no ID item and reads 0, as does text that is not a number.
    return id ? id->text().toLongLong() : 0;
}

} // namespace velkora
