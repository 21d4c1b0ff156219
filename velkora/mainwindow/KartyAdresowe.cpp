#include "KartyAdresowe.h"

#include "UkladMain.h"

#include <QHeaderView>
#include <QTableWidget>

namespace velkora {

const QStringList& etykietyKarty(RodzajListy rodzaj)
{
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
    karta->setRowCount(kWierszeKarty + 1);
    karta->setRowHidden(kWierszIdKarty, true);
    karta->setColumnWidth(0, kSzerokoscEtykietKarty);
    karta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    karta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
        etykieta->setFlags(Qt::ItemIsEnabled); // the label column is fixed
        karta->setItem(w, 0, etykieta);
        karta->setItem(w, 1, new QTableWidgetItem());
    }
}

} // namespace velkora
