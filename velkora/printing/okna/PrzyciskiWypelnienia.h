#pragma once
// The bottom row shared by the ZUS and tax-office windows: save, cancel, OK.
#include <QHBoxLayout>
#include <QPushButton>

namespace velkora::druk {

struct PrzyciskiWypelnienia {
    QPushButton* bZapis;
    QPushButton* bAnuluj;
    QPushButton* bOK;
    QHBoxLayout* uklad;
};

inline PrzyciskiWypelnienia przyciskiWypelnienia(QWidget* okno)
{
    PrzyciskiWypelnienia p{new QPushButton(QStringLiteral("&Zapis ustawień"), okno),
                           new QPushButton(QStringLiteral("Anuluj <Esc>"), okno),
                           new QPushButton(QStringLiteral("&OK"), okno), new QHBoxLayout};
    p.bOK->setDefault(true);
    p.uklad->addWidget(p.bZapis);
    p.uklad->addStretch(1);
    p.uklad->addWidget(p.bAnuluj);
    p.uklad->addWidget(p.bOK);
    return p;
}

} // namespace velkora::druk
