/*
 * Shows and edits the advanced print options: the slip print width as a combo index, the text
 * colour as a number kept in kolor_ and painted as Panel3's background, and the post-office
 * contract text. Store snapshots the width index and colour when the dialog opens and after each
 * save, and reject compares the current values with that snapshot. Each load and save also copies
 * the contract text into the main window's UmowaZPoczta holder. The server button only calls
 * otworzSerwer, when it is set.
 */
#include "uZaawansowane.h"

#include "UmowaZPoczta.h"
#include "ui/Kontrolki.h"
#include "ui/ListyWyboru.h"
#include "ui/ZamykanieOkna.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velkora {
namespace {

const QString kPytanie =
    QString::fromUtf8("Ustawienia zostały zmienione. Czy zapisać wprowadzone zmiany?");

// A cancelled colour dialog returns an invalid colour, which becomes nullopt here.
std::optional<QColor> oknoKoloru(const QColor& kolor, QWidget* rodzic)
{
    const QColor c = QColorDialog::getColor(kolor, rodzic);
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

using ui::kontrolka;
using ui::przycisk;

} // namespace

TfZaawansowane::TfZaawansowane(UmowaZPoczta* umowa, QWidget* parent)
    : QDialog(parent), wybierzKolor(&oknoKoloru), umowa_(umowa)
{
    setObjectName(QStringLiteral("fZaawansowane"));
    setWindowTitle(QStringLiteral("Zaawansowane ustawienia programu"));
    utworzKontrolki();
    // The items must exist before ustawOpcje selects an index in the combo.
    ComboBox1->addItems(pozycjeSzerokosci());
    // Default options and a snapshot of them, so a fresh dialog counts as unchanged.
    ustawOpcje({});
    Store();
}

TfZaawansowane::~TfZaawansowane() = default;

void TfZaawansowane::utworzKontrolki()
{
    auto* u = new QGridLayout(this);
    const auto naglowek = [this](const char* tekst) {
        auto* l = new QLabel(QString::fromUtf8(tekst), this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    u->addWidget(naglowek("Szerokość druku na blankietach przelewów"), 0, 0, 1, 2);
    ComboBox1 = kontrolka<QComboBox>(this, "ComboBox1");
    u->addWidget(ComboBox1, 1, 0);
    b_Domyslna1 = przycisk(this, "b_Domyslna1", QString::fromUtf8("&1. Włącz wartość domyślną"));
    u->addWidget(b_Domyslna1, 1, 1);

    u->addWidget(naglowek("Wybierz kolor czcionki do druku na blankietach"), 2, 0, 1, 2);
    Panel3 = kontrolka<QFrame>(this, "Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel3->setAutoFillBackground(true);
    Panel3->setMinimumHeight(28);
    Panel3->setCursor(Qt::PointingHandCursor);
    // A QFrame has no click signal, so Panel3's clicks arrive through eventFilter.
    Panel3->installEventFilter(this);
    u->addWidget(Panel3, 3, 0);
    b_Domyslna2 = przycisk(this, "b_Domyslna2", QString::fromUtf8("&2. Włącz wartość domyślną"));
    u->addWidget(b_Domyslna2, 3, 1);

    u->addWidget(naglowek("Umowa z UP"), 4, 0, 1, 2);
    RichEdit1 = kontrolka<QPlainTextEdit>(this, "RichEdit1");
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    u->addWidget(RichEdit1, 5, 0, 1, 2);
    b_Serwer = przycisk(this, "b_Serwer", QString::fromUtf8("&3. Serwer bazy danych..."));
    u->addWidget(b_Serwer, 6, 0, Qt::AlignLeft);
    b_Zapisz = przycisk(this, "b_Zapisz", QStringLiteral("&Zapisz"));
    u->addWidget(b_Zapisz, 6, 1);
    u->setColumnStretch(0, 1);
    u->setRowStretch(5, 1);
    resize(460, 360);

    connect(b_Domyslna1, &QPushButton::clicked, this, &TfZaawansowane::b_Domyslna1Click);
    connect(b_Domyslna2, &QPushButton::clicked, this, &TfZaawansowane::b_Domyslna2Click);
    connect(b_Zapisz, &QPushButton::clicked, this, &TfZaawansowane::b_ZapiszClick);
    connect(b_Serwer, &QPushButton::clicked, this, &TfZaawansowane::b_SerwerClick);
}

OpcjeZaawansowane TfZaawansowane::opcje() const
{
    return {ComboBox1->currentIndex(), kolor_, RichEdit1->toPlainText()};
}

void TfZaawansowane::ustawOpcje(const OpcjeZaawansowane& o)
{
    ui::wybierzLubNic(ComboBox1, o.szerokosc);
    pokazKolor(o.kolor);
    RichEdit1->setPlainText(o.umowa);
}

int TfZaawansowane::szerokosc() const
{
    return szerokoscDruku(ComboBox1->currentIndex());
}

QColor TfZaawansowane::kolor() const
{
    return kolorZLiczby(kolor_);
}

void TfZaawansowane::pokazKolor(int kolor)
{
    kolor_ = kolor;
    QPalette p = Panel3->palette();
    p.setColor(QPalette::Window, kolorZLiczby(kolor));
    Panel3->setPalette(p);
}

void TfZaawansowane::LoadConfig()
{
    // Cleared first so that loading again does not add the width items a second time.
    ComboBox1->clear();
    ComboBox1->addItems(pozycjeSzerokosci());
    ustawOpcje(wczytajOpcjeZaawansowane());
    // The holder gets the contract text as loaded, even if the dialog is never saved.
    umowa_->tekst = RichEdit1->toPlainText();
}

void TfZaawansowane::SaveConfig()
{
    zapiszOpcjeZaawansowane(opcje());
    umowa_->tekst = RichEdit1->toPlainText();
}

void TfZaawansowane::Store()
{
    migawka_ = {ComboBox1->currentIndex(), kolor_};
}

void TfZaawansowane::REStore()
{
    // Only the width and colour go back; the contract text stays as edited.
    ComboBox1->setCurrentIndex(migawka_.first);
    pokazKolor(migawka_.second);
}

void TfZaawansowane::b_Domyslna1Click()
{
    ComboBox1->setCurrentIndex(kDomyslnaSzerokosc);
}

void TfZaawansowane::b_Domyslna2Click()
{
    // Colour number 0 is also the value the snapshot starts with.
    pokazKolor(0);
}

void TfZaawansowane::Panel3Click()
{
    // On a cancelled dialog the colour stays as it was.
    if (const auto c = wybierzKolor(kolor(), this))
        pokazKolor(liczbaZKoloru(*c));
}

void TfZaawansowane::b_ZapiszClick()
{
    SaveConfig();
    // The snapshot is retaken so that closing straight after saving asks nothing.
    Store();
    QDialog::accept();
}

void TfZaawansowane::reject()
{
    // The contract text takes no part in this comparison.
    const bool zmienione = std::pair(ComboBox1->currentIndex(), kolor_) != migawka_;
    // zamknijOkno is given the save step, which returns true, and the restore step; the dialog
    // closes only when it returns true.
    const bool zamknij = ui::zamknijOkno(
        zmienione, kPytanie,
        [this] {
            SaveConfig();
            Store();
            return true;
        },
        [this] { REStore(); });
    if (zamknij)
        QDialog::reject();
}

void TfZaawansowane::showEvent(QShowEvent* e)
{
    // The snapshot is retaken on each showing, so changes made by LoadConfig before it count as
    // unchanged.
    Store();
    QDialog::showEvent(e);
}

bool TfZaawansowane::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == Panel3 && e->type() == QEvent::MouseButtonRelease) {
        Panel3Click();
        // The release is consumed here; every other event goes on to the base filter.
        return true;
    }
    return QDialog::eventFilter(obiekt, e);
}

void TfZaawansowane::b_SerwerClick()
{
    if (otworzSerwer)
        otworzSerwer();
}

} // namespace velkora
