// TfMain's printing: the PROFIL combo, the list of forms, the print buttons and the windows of
// form printing.
#include "KonfiguracjaVek.h"
#include "UkladMain.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/LiniaListy.h"
#include "dispatch/PanelKsiazki.h"
#include "printing/okna/Drukowanie.h"
#include "printing/okna/uDrukarka.h"
#include "printing/okna/uEdycjaListyDrukow.h"
#include "printing/okna/uMainUS.h"
#include "printing/okna/uMainZus.h"
#include "printing/okna/uOpcjeBlankietu.h"
#include "printing/okna/uOpcjeKoperty.h"
#include "printing/okna/uProfil.h"
#include "printing/okna/uSeria.h"
#include "printing/okna/uWidokDruku.h"
#include "raport/UslugaWydruku.h"
#include "uMain.h"
#include "uOpcje.h"
#include "uZaawansowane.h"
#include "ui/DaneEdytora.h"
#include "ui/Dialogi.h"
#include "ui/ListyWyboru.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

namespace velkora {

// The rows of ListaDrukow and the driver that prints them.
struct StanDrukow {
    // Holds one entry per model row, in the same order. Row i of ListaDrukow is wiersze[i], which
    // biezacyDruk and ListaDrukowClick rely on.
    QList<druk::WierszDruku> wiersze;
    QStandardItemModel* model = nullptr;
    // Created in utworzOknaZusUs. Until then Drukowanie returns Niedostepny.
    std::unique_ptr<druk::SterownikDruku> sterownik;
    bool ladowanie = false;           // a reload moves the cursor; it is no choice of the person
    int szerokosc = kSzerokoscDrukow; // what the list asks of the window's layout
};

namespace {

// The strip above the list, which the window's layout leaves to the panel: the combo and the
// button at its right end.
class PasekProfilu : public QObject {
public:
    // The filter object is parented to the panel, so it is deleted with it. The combo and the
    // button are placed by hand on every resize of the panel.
    PasekProfilu(QWidget* panel, QWidget* combo, QWidget* przycisk)
        : QObject(panel), panel_(panel), combo_(combo), przycisk_(przycisk)
    {
        panel->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            const int w = panel_->width();
            // Example: a panel 300 wide gives the combo x 4 to 264 (width 260) and the button x
            // 266 to 296, leaving 4 pixels at the right edge.
            combo_->setGeometry(4, 4, w - 40, 25);
            przycisk_->setGeometry(w - 34, 4, 30, 25);
        }
        // Returning false lets the panel still handle its own resize.
        return false;
    }

private:
    QWidget *panel_, *combo_, *przycisk_;
};

} // namespace

void TfMain::utworzListeDrukow()
{
    // Until this runs druki_ is null, and szerokoscListyDrukow falls back to kSzerokoscDrukow.
    druki_ = std::make_shared<StanDrukow>();
    ComboBox1 = new QComboBox(PanelDrukow);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(12);
    ComboBox1->setToolTip(QString::fromUtf8("Profil pozwala na skonfigurowanie parametrów\r\n"
                                            "drukowania dla różnych typów drukarek"));
    BitBtn8 = new QPushButton(QStringLiteral("..."), PanelDrukow);
    BitBtn8->setObjectName(QStringLiteral("BitBtn8"));
    new PasekProfilu(PanelDrukow, ComboBox1, BitBtn8);
    ListaDrukow = new QTableView(PanelDrukow);
    ListaDrukow->setObjectName(QStringLiteral("ListaDrukow"));
    // The model has two columns, the form name (Blankiet) and its variant (Typ). It is parented to
    // the table view.
    druki_->model = new QStandardItemModel(0, 2, ListaDrukow);
    druki_->model->setHorizontalHeaderLabels({QString::fromUtf8("LISTA DRUKÓW"), QString()});
    ListaDrukow->setModel(druki_->model);
    ListaDrukow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaDrukow->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListaDrukow->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaDrukow->verticalHeader()->hide();
    ListaDrukow->verticalHeader()->setDefaultSectionSize(18);
    ListaDrukow->setColumnWidth(0, 200);
    ListaDrukow->setColumnWidth(1, 136);

    connect(ComboBox1, &QComboBox::activated, this, &TfMain::ComboBox1Change);
    connect(BitBtn8, &QPushButton::clicked, this, &TfMain::BitBtn8Click);
    // currentRowChanged also fires for cursor moves made in code. The ladowanie flag drops those,
    // so only the clerk's own moves change the chosen form.
    connect(ListaDrukow->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& biezacy) {
                if (!druki_->ladowanie)
                    ListaDrukowClick(biezacy.row());
            });
    connect(ListaDrukow, &QTableView::doubleClicked, this, &TfMain::BitBtn1Click);
    // Return or Enter on the focused list opens the form options, just as a double click does.
    for (const int klawisz : {Qt::Key_Return, Qt::Key_Enter})
        connect(
            new QShortcut(QKeySequence(klawisz), ListaDrukow, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &TfMain::BitBtn1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TfMain::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfMain::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfMain::BitBtn3Click);

    Listadrukw1 = new QAction(QString::fromUtf8("Lista druków"), this);
    Listadrukw1->setObjectName(QStringLiteral("Listadrukw1"));
    // The action is placed in the menu bar just before the report menu, so mRaport must already
    // exist when this runs.
    menuBar()->insertAction(mRaport->menuAction(), Listadrukw1);
    connect(Listadrukw1, &QAction::triggered, this, &TfMain::Listadrukw1Click);
}

void TfMain::utworzOknaDruku()
{
    fDrukarka = new druk::TfDrukarka(this);
    fDrukarka->wypelnijDrukarki(raport::UslugaWydruku::drukarki(),
                                raport::UslugaWydruku::drukarkaDomyslna());
    fOpcjeKoperty = new druk::TfOpcjeKoperty(this);
    fOpcjeBlankietu = new druk::TfOpcjeBlankietu(this);
    // A test print from the options window checks the amount fields first, like the print buttons
    // do.
    fOpcjeBlankietu->drukTestowy = [this] {
        if (kwotyDoDruku())
            Drukowanie(druk::TrybDruku::Testowy);
    };
    fOpcjeBlankietu->widokBlankietu = [this] { WidokBlankietu(); };
    fOpcjeBlankietu->poZapisie = [this] { WczytajProfil(); };
    fEdycjaListyDrukow = new druk::TfEdycjaListyDrukow(this);
    fEdycjaListyDrukow->poZmianie = [this] { WczytajProfil(); };
    druk::TfSeria::zerujPrzelacznik();
}

void TfMain::utworzOknaZusUs()
{
    fMainZus = new druk::TfMainZus(this);
    fMainUS = new druk::TfMainUS(this);
    // The driver is given fDrukarka and fOpcjeKoperty, so utworzOknaDruku must run before this.
    druki_->sterownik = std::make_unique<druk::SterownikDruku>(polaczenie_, *fDrukarka,
                                                               *fOpcjeKoperty, *fMainZus, *fMainUS);
}

void TfMain::WczytajProfile()
{
    ComboBox1->clear();
    // With no open connection the combo stays empty.
    if (polaczenie_.otwarte())
        ComboBox1->addItems(druk::WczytajProfile(polaczenie_.db()));
    // After a reload no profile is selected; the caller picks one.
    ComboBox1->setCurrentIndex(-1);
}

void TfMain::WczytajProfil()
{
    const druk::WierszDruku* poprzedni = biezacyDruk();
    // The current form's ID is kept so the same form stays selected after the reload. When there
    // is no current form, ID 1 is looked for.
    const qint64 druk = poprzedni ? poprzedni->ID : 1;
    druki_->wiersze = polaczenie_.otwarte()
                          ? druk::WczytajProfil(polaczenie_.db(), ComboBox1->currentText())
                          : QList<druk::WierszDruku>();
    // Clearing and refilling the model moves the cursor. With ladowanie set, those moves do not
    // count as the clerk's choice, so stan_.druk and Label10 stay as they were.
    druki_->ladowanie = true;
    druki_->model->setRowCount(0);
    for (const druk::WierszDruku& w : druki_->wiersze)
        druki_->model->appendRow({new QStandardItem(w.Blankiet), new QStandardItem(w.Typ)});
    const int wiersz = znajdzDruk(idDrukow(), druk).wiersz;
    if (wiersz >= 0)
        ListaDrukow->setCurrentIndex(druki_->model->index(wiersz, 0));
    druki_->ladowanie = false;
    // Column widths are recomputed for the new names and variants, which can resize the window
    // through FormResize.
    dopasujListeDrukow();
}

int TfMain::szerokoscListyDrukow() const
{
    // Before utworzListeDrukow has run, druki_ is null and the default width is returned.
    return druki_ ? druki_->szerokosc : kSzerokoscDrukow;
}

void TfMain::dopasujListeDrukow()
{
    // The columns of 200 and 136 pixels hold the names and variants in the font they were
    // drawn for; a larger screen font widens them, and the panel with them.
    int szerokosc =
        2 * ListaDrukow->frameWidth() + ListaDrukow->verticalScrollBar()->sizeHint().width();
    // These floors equal the widths set in utworzListeDrukow. Each column takes the largest of its
    // floor, its contents' hint and its header's hint.
    const int najmniej[] = {200, 136};
    const QAbstractItemView* widok = ListaDrukow; // the table's own hint is protected
    for (int k = 0; k < 2; ++k) {
        const int w = std::max({najmniej[k], widok->sizeHintForColumn(k),
                                ListaDrukow->horizontalHeader()->sectionSizeHint(k)});
        ListaDrukow->setColumnWidth(k, w);
        // Example: with a frame of 1, a scroll bar hint of 17, names needing 240 and variants
        // fitting in 136, the total is 2 + 17 + 240 + 136 = 395.
        szerokosc += w;
    }
    // The layout reads this width through szerokoscListyDrukow. FormResize then lays the window
    // out again.
    druki_->szerokosc = szerokosc;
    FormResize();
}

QList<qint64> TfMain::idDrukow() const
{
    QList<qint64> id;
    // The IDs are in model row order, so an index into this list is a row of ListaDrukow.
    for (const druk::WierszDruku& w : druki_->wiersze)
        id << w.ID;
    return id;
}

void TfMain::przywrocDruk()
{
    const WierszDruku w = znajdzDruk(idDrukow(), stan_.druk);
    // When the remembered form is found, it is selected as a real choice through the
    // currentRowChanged handler, and its options are loaded into the options window.
    if (w.znaleziony) {
        ListaDrukow->setCurrentIndex(druki_->model->index(w.wiersz, 0));
        WlaczOpcjeBlankietu();
        return;
    }
    // A form gone from the list: the cursor rests on the last row, but that row is nobody's
    // choice, so neither its options nor its ID replace the form read from config.vek.
    druki_->ladowanie = true;
    ListaDrukow->setCurrentIndex(druki_->model->index(w.wiersz, 0));
    druki_->ladowanie = false;
}

const druk::WierszDruku* TfMain::biezacyDruk() const
{
    const int i = ListaDrukow->currentIndex().row();
    // Returns null when there is no current row (-1) or the row lies past the loaded list.
    return i >= 0 && i < druki_->wiersze.size() ? &druki_->wiersze[i] : nullptr;
}

void TfMain::ListaDrukowClick(int wiersz)
{
    // Rows out of range, including -1 from a cleared model, change nothing.
    if (wiersz < 0 || wiersz >= druki_->wiersze.size())
        return;
    stan_.druk = druki_->wiersze[wiersz].ID;
    // The payment-title label follows the chosen form's ID.
    Label10->setText(druk::podpisTytulu(stan_.druk));
}

void TfMain::BitBtn8Click()
{
    // The profile window receives the current profile names and index, and it can make a profile
    // current through ustawProfil.
    druk::TfProfil okno(polaczenie_.db(), ui::elementyListy(ComboBox1), ComboBox1->currentIndex(),
                        this);
    okno.ustawProfil = [this](const QString& nazwa) {
        WczytajProfile();
        // When the name is not found, findText gives -1 and qMax falls back to the first profile.
        ComboBox1->setCurrentIndex(qMax(0, ComboBox1->findText(nazwa, Qt::MatchExactly)));
        WczytajProfil();
    };
    okno.adjustSize();
    const QPoint przycisk = BitBtn8->mapToGlobal(QPoint(0, 0));
    const int gora = PanelDolny->mapToGlobal(QPoint(0, 0)).y();
    // The window's left edge is put at the button, and its bottom 26 pixels below the top of the
    // lower panel, so it opens upward over the profile strip.
    okno.move(przycisk.x(), gora - okno.height() + 26);
    ui::pokazModalnie(okno);
}

void TfMain::WlaczOpcjeBlankietu()
{
    // With no current form nothing is loaded, and the options window keeps what it had.
    if (const druk::WierszDruku* w = biezacyDruk())
        fOpcjeBlankietu->wczytajDruk(polaczenie_, *w, core::katalogDanych());
}

void TfMain::WidokBlankietu()
{
    const druk::WierszDruku* w = biezacyDruk();
    if (!w)
        return;
    // The picture is looked up as Druki/<Obrazek> under the data directory. The preview is a
    // non-modal window owned by the main window.
    auto* widok = new druk::TfWidokDruku(
        QStringLiteral("Widok blankietu: ") + w->Blankiet + QLatin1Char(' ') + w->Typ,
        QDir(core::katalogDanych()).filePath(QStringLiteral("Druki/") + w->Obrazek), this);
    // From the preview, the form options window can be opened with the current form loaded.
    widok->opcjeBlankietu = [this] { BitBtn1Click(); };
    widok->show();
}

void TfMain::Listadrukw1Click()
{
    fEdycjaListyDrukow->wczytaj(polaczenie_, ComboBox1->currentText());
    fEdycjaListyDrukow->show();
    fEdycjaListyDrukow->raise();
}

void TfMain::BitBtn1Click()
{
    WlaczOpcjeBlankietu();
    fOpcjeBlankietu->show();
    fOpcjeBlankietu->raise();
    fOpcjeBlankietu->activateWindow();
}

void TfMain::BitBtn2Click()
{
    // A non-empty text names what the sender or addressee lacks, and printing stops there.
    if (const QString brak = druk::brakDanychDoDruku(stan_.nadawca, stan_.adresat);
        !brak.isEmpty()) {
        core::komunikaty().informacja(brak);
        return;
    }
    if (!kwotyDoDruku())
        return;
    repaint();
    // The options are reloaded from the current form, so the print uses that form's settings and
    // not those left by another form.
    WlaczOpcjeBlankietu();
    Drukowanie(druk::TrybDruku::Pojedynczy);
}

void TfMain::BitBtn3Click()
{
    // A run needs the shared list to show addressees, because its lines supply the record IDs.
    if (stan_.rodzajListy != RodzajListy::Adresaci) {
        core::komunikaty().informacja(druk::kSeriaBezListyAdresatow);
        return;
    }
    // Every slip of the run carries the same amounts: they are checked once, before anything.
    if (!kwotyDoDruku())
        return;
    // The list's lines are kept in their sorted order (ustawListe is fed sorted lists only).
    druk::TfSeria seria(modelListy_->stringList(), this);
    const druk::WierszDruku* w = biezacyDruk();
    // Cancelling the selection, an empty form list or a refused confirmation each end the run with
    // nothing printed.
    if (ui::pokazModalnie(seria) != QDialog::Accepted || !w ||
        !druk::potwierdzSerie(w->Blankiet, w->Typ))
        return;
    // The question about adding to the book is asked once for the whole run, not per slip.
    const bool doKsiazki = druk::dodacDoKsiazki();
    for (const QString& linia : seria.wybrane()) {
        // A line that yields no number gives 0 and is skipped.
        const qint64 id = core::numerZLinii(linia);
        if (id == 0)
            continue;
        // Each addressee is loaded onto the card and made the edited record before its options and
        // its print, so the slip carries that person's data.
        WczytajDaneDoEdycji(baza::Tabela::Adresat, id);
        UstawEdytowanyRekord(id);
        WlaczOpcjeBlankietu();
        const druk::Przebieg p = Drukowanie(druk::TrybDruku::Seryjny);
        // Only what went out goes into the book.
        if (doKsiazki && p == druk::Przebieg::Wydrukowany)
            PanelKsiazki->DodajDoKsiazkiNadawczej();
        // seriaTrwa judges from the outcome whether the run goes on. When it says no, the
        // remaining addressees are left unprinted.
        if (!druk::seriaTrwa(p))
            break;
    }
}

druk::Przebieg TfMain::Drukowanie(druk::TrybDruku tryb)
{
    const druk::WierszDruku* w = biezacyDruk();
    // With no current form or no driver yet, nothing prints and the caller gets Niedostepny.
    if (!w || !druki_->sterownik)
        return druk::Przebieg::Niedostepny;
    return druki_->sterownik->Drukowanie(tryb, zlecenieDruku(*w));
}

druk::ZlecenieDruku TfMain::zlecenieDruku(const druk::WierszDruku& w)
{
    // Typed-over card values print: the cards are taken as they stand now.
    KopiujKarty();
    const core::OpcjeProgramu opcje = opcjeProgramu();
    druk::ZlecenieDruku z;
    druk::DaneWydruku& d = z.dane;
    d.druk = int(w.ID);
    d.opcje = fOpcjeBlankietu->opcje();
    d.geometria = fOpcjeBlankietu->geometria();
    d.kartaNadawcy = stan_.kartaNadawcy;
    d.kartaAdresata = stan_.kartaAdresata;
    d.rewers = REWERS->isChecked();
    d.kwota = PanelKsiazki->Edit5->text();
    d.wartosc = PanelKsiazki->Edit4->text();
    d.tytul = ComboBox3->currentText();
    // Before FormShow, fOpcje and fZaawansowane are null. The font then keeps its default in the
    // order, and the colour and print width are left unset.
    d.program.czcionka = fOpcje ? fOpcje->czcionkaDruku() : d.program.czcionka;
    if (fZaawansowane) {
        const OpcjeZaawansowane z = fZaawansowane->opcje();
        d.program.kolor = kolorZLiczby(z.kolor);
        d.program.szerokoscDruku = szerokoscDruku(z.szerokosc);
    }
    d.program.logo = opcje.logo;
    d.program.plikLogo = opcje.sciezkaLogo;
    d.program.umowa = umowa_z_poczta.tekst;
    d.katalogDanych = core::katalogDanych();
    z.blankiet = w.Blankiet;
    z.typ = w.Typ;
    // Both the copies combo's text and its index go into the order.
    z.iloscEgz = Ilosc_egz->currentText();
    z.indeksEgz = Ilosc_egz->currentIndex();
    z.adresat = stan_.adresat;
    z.nadawca = stan_.nadawca;
    z.opcje = opcje;
    return z;
}

} // namespace velkora
