/*
 * A dialog that imports a CSV file into a group of addressees. Choosing a file fills a preview
 * table whose top row holds one combo box per column, preselected from the header names.
 * ustawienia() reads that table and the option boxes back into UstawieniaImportu. Import runs
 * importuj twice through przebieg: first a check-only pass, then the write, after asking about any
 * bad rows. The trwa_ and przerwij_ flags link the Cancel button to the progress callback.
 */
#include "uImportCsv.h"

#include "baza/TabeleAdresowe.h"
#include "core/Komunikaty.h"
#include "ui/Kontrolki.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velkora::csv {
namespace {

constexpr int kWierszePodgladu = 20;
// This is item 0 of each column's box, so a box's index minus 1 is the text column's index, or -1
// for a skipped column.
const QString kPomin = QString::fromUtf8("(pomiń)");

} // namespace

TfImportCsv::TfImportCsv(QSqlDatabase db, QWidget* parent) : QDialog(parent), db_(db)
{
    setObjectName("fImportCsv");
    setWindowTitle(QString::fromUtf8("Import adresatów z pliku CSV"));
    resize(820, 560);

    LabelPlik = new QLabel(QString::fromUtf8("(nie wybrano pliku)"), this);
    BitBtnPlik = ui::przycisk(this, "BitBtnPlik", QString::fromUtf8("&Wybierz plik..."));
    ComboKodowanie = ui::kontrolka<QComboBox>(this, "ComboKodowanie");
    // Index 0 ("rozpoznaj") leaves the encoding unset, so the reader detects it. ustawienia() maps
    // index 1 to UTF-8 and any other index to Windows-1250.
    ComboKodowanie->addItems({QString::fromUtf8("rozpoznaj"), "UTF-8", "Windows-1250"});
    ComboSeparator = ui::kontrolka<QComboBox>(this, "ComboSeparator");
    ComboSeparator->addItems({QString::fromUtf8("rozpoznaj"), QString::fromUtf8("średnik ;"),
                              QString::fromUtf8("przecinek ,"), QString::fromUtf8("tabulator")});
    CheckNaglowek = ui::kontrolka<QCheckBox>(this, "CheckNaglowek");
    CheckNaglowek->setText(QString::fromUtf8("Pierwszy wiersz to &nagłówek"));
    CheckNaglowek->setChecked(true);
    Podglad = ui::kontrolka<QTableWidget>(this, "Podglad");
    Podglad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Podglad->verticalHeader()->setVisible(false);
    RadioGrupa = ui::kontrolka<QRadioButton>(this, "RadioGrupa");
    RadioGrupa->setText(QString::fromUtf8("Do &grupy:"));
    RadioGrupa->setChecked(true);
    ComboGrupa = ui::kontrolka<QComboBox>(this, "ComboGrupa");
    // Each item carries the group's ID as its data, which BitBtnImportClick reads back as the
    // target.
    for (const core::RekordGrupy& g : baza::wczytajGrupy(db_))
        ComboGrupa->addItem(g.Nazwa_grupy, g.ID);
    RadioNowa = ui::kontrolka<QRadioButton>(this, "RadioNowa");
    RadioNowa->setText(QString::fromUtf8("Do n&owej grupy:"));
    EditNowa = ui::kontrolka<QLineEdit>(this, "EditNowa");
    ui::wielkieLitery(EditNowa); // group names are capitals, as the group editor writes them
    CheckPowtorzone = ui::kontrolka<QCheckBox>(this, "CheckPowtorzone");
    CheckPowtorzone->setText(
        QString::fromUtf8("Dodaj także adresatów, którzy już są w grupie (ta sama nazwa i adres)"));
    Postep = ui::kontrolka<QProgressBar>(this, "Postep");
    Postep->setRange(0, 1000);
    Postep->setValue(0);
    BitBtnImport = ui::przycisk(this, "BitBtnImport", QString::fromUtf8("&Importuj"));
    BitBtnAnuluj = ui::przycisk(this, "BitBtnAnuluj", QString::fromUtf8("Anuluj <Esc>"));

    auto* plik = new QHBoxLayout;
    plik->addWidget(new QLabel(QString::fromUtf8("Plik:"), this));
    plik->addWidget(LabelPlik, 1);
    plik->addWidget(BitBtnPlik);
    auto* opcje = new QHBoxLayout;
    for (auto [opis, lista] :
         {std::pair{"&Kodowanie:", ComboKodowanie}, std::pair{"&Separator:", ComboSeparator}}) {
        auto* l = new QLabel(QString::fromUtf8(opis), this);
        l->setBuddy(lista);
        opcje->addWidget(l);
        opcje->addWidget(lista);
    }
    opcje->addWidget(CheckNaglowek);
    opcje->addStretch(1);
    auto* grupy = new QGridLayout;
    grupy->addWidget(RadioGrupa, 0, 0);
    grupy->addWidget(ComboGrupa, 0, 1);
    grupy->addWidget(RadioNowa, 1, 0);
    grupy->addWidget(EditNowa, 1, 1);
    grupy->setColumnStretch(1, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Postep, 1);
    przyciski->addWidget(BitBtnImport);
    przyciski->addWidget(BitBtnAnuluj);
    auto* calosc = new QVBoxLayout(this);
    calosc->addLayout(plik);
    calosc->addLayout(opcje);
    calosc->addWidget(new QLabel(
        QString::fromUtf8("Pierwsze wiersze pliku; nad każdą kolumną wybierz pole adresata:"),
        this));
    calosc->addWidget(Podglad, 1);
    calosc->addLayout(grupy);
    calosc->addWidget(CheckPowtorzone);
    calosc->addLayout(przyciski);

    connect(BitBtnPlik, &QPushButton::clicked, this, &TfImportCsv::BitBtnPlikClick);
    connect(BitBtnImport, &QPushButton::clicked, this, &TfImportCsv::BitBtnImportClick);
    // While a run is in progress, Cancel only raises przerwij_. The progress callback returns it
    // at its next call, which happens every 1000 rows. Otherwise Cancel closes the dialog.
    connect(BitBtnAnuluj, &QPushButton::clicked, this, [this] {
        if (trwa_)
            przerwij_ = true;
        else
            reject();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, BitBtnAnuluj,
            &QPushButton::click);
    for (QComboBox* c : {ComboKodowanie, ComboSeparator})
        connect(c, &QComboBox::currentIndexChanged, this, &TfImportCsv::odswiezPodglad);
    connect(CheckNaglowek, &QCheckBox::toggled, this, &TfImportCsv::odswiezPodglad);
    connect(EditNowa, &QLineEdit::textEdited, RadioNowa, [this] { RadioNowa->setChecked(true); });
}

UstawieniaImportu TfImportCsv::ustawienia() const
{
    UstawieniaImportu u;
    if (ComboKodowanie->currentIndex() > 0)
        u.kodowanie = ComboKodowanie->currentIndex() == 1 ? core::csv::Kodowanie::Utf8
                                                          : core::csv::Kodowanie::Windows1250;
    static const QChar kSeparatory[] = {';', ',', '\t'};
    if (ComboSeparator->currentIndex() > 0)
        u.separator = kSeparatory[ComboSeparator->currentIndex() - 1];
    u.naglowek = CheckNaglowek->isChecked();
    for (int k = 0; k < Podglad->columnCount(); ++k) {
        // Row 0 of the preview holds the mapping boxes. A column without a box maps to -1.
        const auto* c = qobject_cast<QComboBox*>(Podglad->cellWidget(0, k));
        u.mapowanie << (c ? c->currentIndex() - 1 : -1);
    }
    u.dopuszczajDuplikaty = CheckPowtorzone->isChecked();
    return u;
}

bool TfImportCsv::wczytajPlik(const QString& sciezka)
{
    sciezka_ = sciezka;
    LabelPlik->setText(QDir::toNativeSeparators(sciezka));
    odswiezPodglad();
    // The preview is left with no columns when the file cannot be opened or is refused, so false
    // means nothing can be imported.
    return Podglad->columnCount() > 0;
}

void TfImportCsv::odswiezPodglad()
{
    // Clearing the table and setting zero columns discards the old mapping boxes. Each refresh
    // therefore rebuilds the choices from the header, dropping any made by hand.
    Podglad->clear();
    Podglad->setRowCount(0);
    Podglad->setColumnCount(0);
    if (sciezka_.isEmpty())
        return;
    QFile f(sciezka_);
    if (!f.open(QIODevice::ReadOnly)) {
        core::komunikaty().blad(QString::fromUtf8("Nie można odczytać pliku %1.")
                                    .arg(QDir::toNativeSeparators(sciezka_)));
        return;
    }
    // This is read after the table has been emptied, so its mapping is empty; only the encoding,
    // separator and header choice take effect here.
    UstawieniaImportu u = ustawienia();
    // One row more than the preview size, so that a header row plus 20 data rows are shown.
    const PodgladPliku p = podgladPliku(f, u, kWierszePodgladu + 1);
    if (!p.odmowa.isEmpty()) {
        core::komunikaty().blad(p.odmowa);
        return;
    }
    int kolumn = 0;
    // Rows can have different lengths, so the table is as wide as the longest row.
    for (const QStringList& w : p.wiersze)
        kolumn = std::max(kolumn, int(w.size()));
    Podglad->setColumnCount(kolumn);
    // One extra row at the top holds the mapping boxes, and the file's rows start at table row 1.
    Podglad->setRowCount(int(p.wiersze.size()) + 1);
    const Mapowanie z =
        u.naglowek && !p.wiersze.isEmpty() ? mapowanieNaglowka(p.wiersze.first()) : Mapowanie{};
    for (int k = 0; k < kolumn; ++k) {
        auto* c = new QComboBox(Podglad);
        c->addItem(kPomin);
        for (int i = 0; i < core::RekordAdresowy::kolumnyTekstowe().size(); ++i)
            c->addItem(podpisKolumny(i));
        // An unrecognised header or no header gives -1 + 1 = 0, which selects "(pomiń)".
        c->setCurrentIndex(z.value(k, -1) + 1);
        Podglad->setCellWidget(0, k, c);
    }
    for (int w = 0; w < p.wiersze.size(); ++w)
        for (int k = 0; k < p.wiersze[w].size(); ++k) {
            auto* item = new QTableWidgetItem(p.wiersze[w][k]);
            if (w == 0 && u.naglowek) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            Podglad->setItem(w + 1, k, item);
        }
    // Wide enough for the field's name in its box and for the texts below it.
    Podglad->resizeColumnsToContents();
    for (int k = 0; k < kolumn; ++k)
        Podglad->setColumnWidth(
            k, std::max(Podglad->columnWidth(k), Podglad->cellWidget(0, k)->sizeHint().width()));
}

void TfImportCsv::BitBtnPlikClick()
{
    const QString plik = QFileDialog::getOpenFileName(
        this, QString::fromUtf8("Plik CSV z adresatami"), QString(),
        QString::fromUtf8("Pliki CSV (*.csv *.txt);;Wszystkie pliki (*)"));
    if (!plik.isEmpty())
        wczytajPlik(plik);
}

WynikImportu TfImportCsv::przebieg(const UstawieniaImportu& u, const CelImportu& cel, bool zapisz)
{
    // The file is opened again for each run, so the check and the write both read it from the
    // start, as importuj requires.
    QFile f(sciezka_);
    if (!f.open(QIODevice::ReadOnly)) {
        WynikImportu w;
        w.odmowa = QString::fromUtf8("Nie można odczytać pliku %1.")
                       .arg(QDir::toNativeSeparators(sciezka_));
        return w;
    }
    trwa_ = true;
    przerwij_ = false;
    // Import is disabled because processEvents in the callback lets clicks through during the run.
    BitBtnImport->setEnabled(false);
    const WynikImportu w = importuj(db_, f, u, cel, zapisz, [this](qint64 ile, qint64 rozmiar) {
        // Progress is scaled to 0..1000: 250 000 of 1 000 000 bytes read shows 250. An empty file
        // shows 0.
        Postep->setValue(rozmiar > 0 ? int(ile * 1000 / rozmiar) : 0);
        QApplication::processEvents();
        return !przerwij_;
    });
    trwa_ = false;
    BitBtnImport->setEnabled(true);
    Postep->setValue(0);
    return w;
}

void TfImportCsv::BitBtnImportClick()
{
    if (sciezka_.isEmpty()) {
        core::komunikaty().informacja(QString::fromUtf8("Wybierz plik CSV."));
        return;
    }
    const UstawieniaImportu u = ustawienia();
    // The mapping is validated before any pass, so a duplicate or missing name column is reported
    // without reading the file.
    if (const QString b = bladMapowania(u.mapowanie); !b.isEmpty()) {
        core::komunikaty().informacja(b);
        return;
    }
    CelImportu cel;
    QString nazwa;
    if (RadioNowa->isChecked()) {
        QString blad;
        const auto nowa = nazwaNowejGrupy(EditNowa->text(), &blad);
        // *nowa is used only when blad is empty, and nazwaNowejGrupy always fills blad when it
        // returns nothing. A name already in the database is refused before any pass runs.
        if (nowa && baza::idGrupy(db_, *nowa) != 0)
            blad = QString::fromUtf8("Grupa „%1” już istnieje.").arg(*nowa);
        if (!blad.isEmpty()) {
            core::komunikaty().informacja(blad);
            EditNowa->setFocus();
            return;
        }
        nazwa = cel.nowaGrupa = *nowa;
    } else {
        // currentData of an empty list converts to 0, which is treated as no group chosen.
        cel.grupa = ComboGrupa->currentData().toLongLong();
        nazwa = ComboGrupa->currentText();
        if (cel.grupa == 0) {
            core::komunikaty().informacja(QString::fromUtf8("Wybierz grupę."));
            return;
        }
    }
    // First every row is checked, nothing written; then the clerk decides on the bad ones.
    const WynikImportu sprawdzenie = przebieg(u, cel, false);
    if (!sprawdzenie.odmowa.isEmpty()) {
        // A cancelled run has already ended at the clerk's request, so no error box is shown.
        if (!sprawdzenie.przerwany)
            core::komunikaty().blad(sprawdzenie.odmowa);
        return;
    }
    UstawieniaImportu zapis = u;
    if (!sprawdzenie.bledne.isEmpty()) {
        if (core::komunikaty().pytanie(pytanieOBledneWiersze(sprawdzenie)) != core::Odpowiedz::Tak)
            return;
        // Answering Tak repeats the run with bad rows skipped. Any other answer adds nothing.
        zapis.pomijajBledne = true;
    }
    const WynikImportu w = przebieg(zapis, cel, true);
    if (!w.odmowa.isEmpty()) {
        if (!w.przerwany)
            core::komunikaty().blad(w.odmowa);
        return;
    }
    // The target group's name is kept for whoever opened the dialog, before it is accepted.
    grupaWynikowa_ = nazwa;
    core::komunikaty().informacja(podsumowanieImportu(w, nazwa));
    accept();
}

} // namespace velkora::csv
