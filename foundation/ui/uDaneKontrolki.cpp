// TfDane's controls: fields, labels, limits, buttons and the tab order.
#include "uDane.h"

#include "Kontrolki.h"
#include "core/SprawdzenieRekordu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A line edit created by kontrolka with the given object name, its text capped at limit
// characters.
QLineEdit* pole(QWidget* rodzic, const char* nazwa, int limit)
{
    auto* e = kontrolka<QLineEdit>(rodzic, nazwa);
    e->setMaxLength(limit);
    return e;
}

// An editable drop-down box; limit 0 means none.
QComboBox* lista(QWidget* rodzic, const char* nazwa, int limit, bool edytowalna = true)
{
    auto* c = kontrolka<QComboBox>(rodzic, nazwa);
    c->setEditable(edytowalna);
    if (edytowalna) {
        // NoInsert stops Enter from adding typed text as a new list item; the lists are edited
        // through their own editor.
        c->setInsertPolicy(QComboBox::NoInsert);
        if (limit > 0)
            c->lineEdit()->setMaxLength(limit);
    }
    return c;
}

// The small "..." button beside a drop-down box that opens its list editor.
QPushButton* przyciskListy(QWidget* rodzic, const char* nazwa)
{
    QPushButton* b = przycisk(rodzic, nazwa, "...");
    b->setToolTip(u("Edycja rozwijalnej listy ..."));
    b->setFixedWidth(28);
    // NoFocus keeps these buttons out of the Tab and Enter path through the fields.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

void TfDane::utworzKontrolki()
{
    setObjectName("fDane");
    setMinimumSize(560, 560);

    // Each cap comes from najdluzszyTekst, using the record-field index in pola()'s order: 0
    // Stanowisko through 15 Inne. Index 5 (street) and index 8 (postcode) are not used here.
    Edit1 = pole(this, "Edit1", core::najdluzszyTekst(0));
    Edit2 = pole(this, "Edit2", core::najdluzszyTekst(1));
    Edit3 = pole(this, "Edit3", core::najdluzszyTekst(2));
    Edit4 = pole(this, "Edit4", core::najdluzszyTekst(3));
    // 60 so that a pasted code followed by its town fits before it is split.
    Edit9 = pole(this, "Edit9", 60);
    ComboBox1 = lista(this, "ComboBox1", core::najdluzszyTekst(9));
    ComboBox5 = lista(this, "ComboBox5", 0);
    Edit7 = pole(this, "Edit7", core::najdluzszyTekst(6));
    Edit8 = pole(this, "Edit8", core::najdluzszyTekst(7));
    ComboBox2 = lista(this, "ComboBox2", core::najdluzszyTekst(10));
    ComboBox3 = lista(this, "ComboBox3", core::najdluzszyTekst(11));
    Edit5 = pole(this, "Edit5", core::najdluzszyTekst(4));
    Edit10 = pole(this, "Edit10", core::najdluzszyTekst(12));
    Edit11 = pole(this, "Edit11", core::najdluzszyTekst(13));
    Edit12 = pole(this, "Edit12", core::najdluzszyTekst(14));
    Edit13 = pole(this, "Edit13", core::najdluzszyTekst(15));
    // The group box is not editable: a group can only be picked from the list FormShow loads.
    ComboBox4 = lista(this, "ComboBox4", 0, false);

    BitBtn2 = przyciskListy(this, "BitBtn2");
    BitBtn3 = przyciskListy(this, "BitBtn3");
    BitBtn4 = przyciskListy(this, "BitBtn4");
    BitBtn6 = przycisk(this, "BitBtn6", u("Kopiuj do s&chowka"));
    BitBtn7 = przycisk(this, "BitBtn7", u("Wklej z maila &Allegro"));
    // The clipboard and e-mail buttons stay out of the focus path, like the list buttons.
    BitBtn6->setFocusPolicy(Qt::NoFocus);
    BitBtn7->setFocusPolicy(Qt::NoFocus);
    BitBtn8 = przycisk(this, "BitBtn8", u("&Nowy"));
    BitBtn9 = przycisk(this, "BitBtn9", u("&Usuń"));
    BitBtn10 = przycisk(this, "BitBtn10", u("&Zapisz"));
    BitBtn5 = przycisk(this, "BitBtn5", u("&Drukuj"));
    BitBtn1 = przycisk(this, "BitBtn1", u("Powrót <Esc>"));

    Label13 = new QLabel(kOpisInneAdresat, this);
    Label14 = new QLabel(kPrzeniesDoGrupy, this);
    Label15 =
        new QLabel(u("Przełączanie między polami: klawisz ENTER lub TAB ( Shift+TAB )"), this);
    Label15->setStyleSheet("color: navy;");

    auto* pasek = new QMenuBar(this);
    Ksikakodowa1 = pasek->addAction(u("&Książka kodowa"));
    Ksikakodowa1->setObjectName("Ksikakodowa1");

    auto* siatka = new QGridLayout;
    siatka->setHorizontalSpacing(6);
    siatka->setVerticalSpacing(4);
    int wiersz = 0;
    // Adds one grid row: the label goes in column 0 and becomes the field's buddy. The field spans
    // columns 1–2 unless a side button takes column 2.
    auto dodaj = [&](const QString& opis, QWidget* w, QWidget* obok = nullptr,
                     QLabel* etykieta = nullptr) {
        QLabel* l = etykieta ? etykieta : new QLabel(opis, this);
        l->setBuddy(w);
        siatka->addWidget(l, wiersz, 0);
        siatka->addWidget(w, wiersz, 1, 1, obok ? 1 : 2);
        if (obok)
            siatka->addWidget(obok, wiersz, 2);
        ++wiersz;
    };
    dodaj(u("Stanowisko . . . . . . . . . . . "), Edit1);
    dodaj(u("Imię . . . . . . . . . . . . . . . . . . "), Edit2);
    dodaj(u("Nazwisko . . . . . . . . . . . . ."), Edit3);
    dodaj(u("Firma . . . . . . . . . . . . . . . . ."), Edit4);
    dodaj(u("Kod pocztowy . . . . . . . . . ."), Edit9);
    dodaj(u("Miejscowość . . . . . . . . . . . . . . . . . "), ComboBox1, BitBtn2);

    auto* adres = new QHBoxLayout;
    adres->addWidget(ComboBox5, 1);
    adres->addSpacing(6);
    adres->addWidget(new QLabel(u("Nr"), this));
    adres->addWidget(Edit7);
    adres->addSpacing(6);
    adres->addWidget(new QLabel(u("Lok."), this));
    adres->addWidget(Edit8);
    Edit7->setFixedWidth(70);
    Edit8->setFixedWidth(70);
    // Street names run long: the box holds a long one in the bold of the entered field, its
    // list the whole of each.
    QFont pogrubiona = ComboBox5->font();
    pogrubiona.setBold(true);
    // The minimum width is the bold width of a long street name, plus the scrollbar width, plus 16
    // pixels.
    ComboBox5->setMinimumWidth(
        QFontMetrics(pogrubiona).horizontalAdvance(u("ul. Księdza Jerzego Popiełuszki")) +
        ComboBox5->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    listaNaSzerokoscTresci(ComboBox5);
    siatka->addWidget(new QLabel(u("Ulica . . . . . . . . . . . . . . . . "), this), wiersz, 0);
    // The street row is a nested layout added by hand across columns 1–2, because dodaj takes a
    // single widget.
    siatka->addLayout(adres, wiersz++, 1, 1, 2);

    dodaj(u("Województwo . . . . . . . . . . . . . . . ."), ComboBox2, BitBtn3);
    dodaj(u("Państwo . . . . . . . . . . . . . . . . ."), ComboBox3, BitBtn4);
    dodaj(u("NIP . . . . . . . . . . . . . . . . . "), Edit5);
    dodaj(u("Bank . . . . . . . . . . . . . . ."), Edit10);
    dodaj(u("Numer rachunku . . . . . . . . . "), Edit11);
    dodaj(u("Telefon . . . . . . . . . . . . . . . ."), Edit12);
    // Edit13 and ComboBox4 get the stored Label13 and Label14, whose texts ustawOpisInne, FormShow
    // and BitBtn8Click change later.
    dodaj({}, Edit13, nullptr, Label13);
    dodaj({}, ComboBox4, nullptr, Label14);
    siatka->setColumnStretch(1, 1);

    auto* gora = new QHBoxLayout;
    gora->addStretch(1);
    gora->addWidget(BitBtn6);
    gora->addWidget(BitBtn7);

    auto* dol = new QHBoxLayout;
    for (QPushButton* b : {BitBtn8, BitBtn9, BitBtn10, BitBtn5})
        dol->addWidget(b);
    dol->addStretch(1);
    dol->addWidget(BitBtn1);

    auto* calosc = new QVBoxLayout(this);
    // setMenuBar places the menu bar above all other content of the layout.
    calosc->setMenuBar(pasek);
    calosc->addLayout(gora);
    calosc->addLayout(siatka);
    calosc->addStretch(1);
    calosc->addWidget(Label15);
    calosc->addLayout(dol);

    // This list sets the Tab order here and the Enter order in nastepnePole, and it marks which
    // widgets eventFilter handles.
    kolejnosc_ = {Edit1,     Edit2,  Edit3,  Edit4,     Edit9,     ComboBox1,
                  ComboBox5, Edit7,  Edit8,  ComboBox2, ComboBox3, Edit5,
                  Edit10,    Edit11, Edit12, Edit13,    ComboBox4};
    QWidget* poprzedni = nullptr;
    for (QWidget* w : kolejnosc_) {
        if (poprzedni)
            setTabOrder(poprzedni, w);
        poprzedni = w;
    }
    // After the last field, Tab goes to save, new, delete, print and back in that order, which
    // differs from the bottom row's visual order.
    for (QPushButton* b : {BitBtn10, BitBtn8, BitBtn9, BitBtn5, BitBtn1}) {
        setTabOrder(poprzedni, b);
        poprzedni = b;
    }
}

} // namespace ui
