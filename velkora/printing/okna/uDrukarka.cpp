/*
 * Builds the printer dialog: a combo of the system's printers with a PDF entry last, a description
 * of the chosen queue and a copy count. wypelnijDrukarki must fill the combo first, and drukarka,
 * plikPdf and kopie are read after the dialog closes. accept asks for the PDF file name through
 * the replaceable wybierzPlik before closing.
 */
#include "uDrukarka.h"

#include "raport/Drukarka.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velkora::druk {

TfDrukarka::TfDrukarka(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fDrukarka"));
    setWindowTitle(QStringLiteral(" Ustawienia drukarki"));
    PRINTERCombo = new QComboBox(this);
    PRINTERCombo->setObjectName(QStringLiteral("PRINTERCombo"));
    bWlasciwosci = new QPushButton(QString::fromUtf8("&Właściwości"), this);
    Label9 = new QLabel(this);
    Label10 = new QLabel(this);
    Label11 = new QLabel(this);
    Edit3 = new QSpinBox(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    // Copies run from 1 to 99 and start at 1; the value stays between prints.
    Edit3->setRange(1, 99);
    Edit3->setValue(1);
    zakres = new QGroupBox(QString::fromUtf8("Zakres stron"), this);
    auto* zakresUklad = new QVBoxLayout(zakres);
    auto* wszystkie = new QRadioButton(QStringLiteral("&Wszystkie"), zakres);
    wszystkie->setChecked(true);
    zakresUklad->addWidget(wszystkie);
    zakresUklad->addWidget(new QRadioButton(QStringLiteral("&Strony"), zakres));
    Sortuj = new QCheckBox(QStringLiteral("Sor&tuj"), this);
    // Kept for the look of the dialog; the print engine has no use for them.
    for (QWidget* w : {static_cast<QWidget*>(bWlasciwosci), static_cast<QWidget*>(zakres),
                       static_cast<QWidget*>(Sortuj)})
        w->setEnabled(false);
    bOK = new QPushButton(QStringLiteral("&OK"), this);
    bOK->setDefault(true);
    bAnuluj = new QPushButton(QStringLiteral("&Anuluj"), this);

    auto* drukarkaUklad = new QHBoxLayout;
    drukarkaUklad->addWidget(PRINTERCombo, 1);
    drukarkaUklad->addWidget(bWlasciwosci);
    auto* formularz = new QFormLayout;
    auto* nazwaEtykieta = new QLabel(QStringLiteral("&Nazwa:"), this);
    nazwaEtykieta->setBuddy(PRINTERCombo);
    formularz->addRow(nazwaEtykieta, drukarkaUklad);
    formularz->addRow(QStringLiteral("Stan:"), Label9);
    formularz->addRow(QStringLiteral("Typ:"), Label10);
    formularz->addRow(QString::fromUtf8("Gdzie:"), Label11);
    auto* kopieEtykieta = new QLabel(QString::fromUtf8("&Liczba kopii:"), this);
    kopieEtykieta->setBuddy(Edit3);
    formularz->addRow(kopieEtykieta, Edit3);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Sortuj);
    przyciski->addStretch(1);
    przyciski->addWidget(bOK);
    przyciski->addWidget(bAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addWidget(zakres);
    uklad->addLayout(przyciski);

    // What the system tells of the chosen queue; nothing for the PDF entry.
    connect(PRINTERCombo, &QComboBox::currentIndexChanged, this, [this] {
        // An empty name covers both the PDF entry and no selection, so neither asks the system for
        // a description.
        const raport::OpisDrukarki opis =
            drukarka().isEmpty() ? raport::OpisDrukarki{} : raport::opisDrukarki(drukarka());
        Label9->setText(opis.stan);
        Label10->setText(opis.typ);
        Label11->setText(opis.gdzie);
    });
    connect(bOK, &QPushButton::clicked, this, &TfDrukarka::accept);
    connect(bAnuluj, &QPushButton::clicked, this, &TfDrukarka::reject);
    wybierzPlik = [](QWidget* rodzic) {
        // The default asks a person with the save-file dialog; an empty answer means cancelled.
        return QFileDialog::getSaveFileName(rodzic, QString::fromUtf8("Zapis wydruku do pliku PDF"),
                                            QString(), QStringLiteral("PDF (*.pdf)"));
    };
}

void TfDrukarka::wypelnijDrukarki(const QStringList& nazwy, const QString& domyslna)
{
    // Clearing and refilling fire currentIndexChanged, which refreshes the three labels.
    PRINTERCombo->clear();
    PRINTERCombo->addItems(nazwy);
    PRINTERCombo->addItem(kPozycjaPdf);
    // indexOf gives -1 when the default is not among the names, leaving nothing selected, which
    // drukarka() reports as the system default.
    PRINTERCombo->setCurrentIndex(nazwy.indexOf(domyslna));
}

bool TfDrukarka::pozycjaPdf() const
{
    // The PDF entry is the last item, as wypelnijDrukarki adds it after the printers.
    return PRINTERCombo->currentIndex() == PRINTERCombo->count() - 1;
}

QString TfDrukarka::drukarka() const
{
    // currentIndex is checked first, so a combo with nothing selected gives an empty name.
    return PRINTERCombo->currentIndex() < 0 || pozycjaPdf() ? QString()
                                                            : PRINTERCombo->currentText();
}

QString TfDrukarka::plikPdf() const
{
    // plik_ keeps the last file chosen, so it is returned again until a new one is picked.
    return pozycjaPdf() ? plik_ : QString();
}

int TfDrukarka::kopie() const
{
    return Edit3->value();
}

void TfDrukarka::accept()
{
    if (pozycjaPdf()) {
        // An empty name leaves the dialog open.
        QString plik = wybierzPlik ? wybierzPlik(this) : QString();
        if (plik.isEmpty())
            return;
        // The suffix test ignores case: "wydruk" becomes "wydruk.pdf", while "WYDRUK.PDF" stays as
        // it is.
        if (!plik.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            plik += QLatin1String(".pdf");
        plik_ = plik;
    }
    QDialog::accept();
}

} // namespace velkora::druk
