// TfMain's label lines and their formats: the line fields and switches, the formatting
// controls, the sample and the shift.
#include "LinieEtykiety.h"
#include "Widoki.h"
#include "core/CzcionkaDomyslna.h"
#include "core/Formaty.h"
#include "uMain.h"
#include "ui/ListyWyboru.h"
#include "ui/uDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace lamivet {

void TfMain::poczatkoweFormatowanie()
{
    // The panel starts at 8 points with no style, while the size list is set to 10.
    panel_.punkty = 8;
    panel_.pogrubiona = panel_.kursywa = panel_.podkreslona = panel_.przekreslona = false;
    FontSize->setCurrentIndex(FontSize->findText(QStringLiteral("10")));
    const int i = core::domyslnaCzcionka(ui::elementyListy(FontList));
    // If domyslnaCzcionka finds no font in the list, the first font is chosen.
    FontList->setCurrentIndex(i >= 0 ? i : 0);
    // Without Arial the lines start on the font the list starts on, its metric twin.
    if (FontList->findText(QStringLiteral("Arial"), Qt::MatchExactly) < 0)
        for (LiniaPodgladu& l : probka_.linie)
            l.format.czcionka = FontList->currentText();
    // The controls of each line are enabled or disabled to match its switch.
    for (int j = 0; j < kLinii; ++j)
        ustawWlaczenie(j);
}

void TfMain::wczytajZwroty()
{
    // The current phrase is kept so it can be restored if the file gives no entries.
    const QString zwrot = ComboBox1->currentText();
    const QSignalBlocker b(ComboBox1);
    ui::WczytajComboBox(QStringLiteral("tytul.vek"), ComboBox1);
    if (ComboBox1->count() == 0)
        ComboBox1->setEditText(zwrot.isEmpty() ? QStringLiteral("Sz. P.") : zwrot);
}

void TfMain::b_TytulClick()
{
    ui::EdytujListe(*fDialog, QString::fromUtf8("Zwroty grzecznościowe"),
                    QStringLiteral("tytul.vek"));
    wczytajZwroty();
    LiniaChange(0);
}

void TfMain::LiniaChange(int j)
{
    probka_.linie[j].tekst =
        j == 0 ? naglowek(ComboBox1->currentText(), Edit[0]->text()) : Edit[j]->text();
    // Only the line being edited drives the sample panel.
    if (j == edytowana_)
        pokazPanel();
    Kerning();
}

void TfMain::ustawWlaczenie(int j)
{
    const bool wl = probka_.wlaczone[j];
    Edit[j]->setEnabled(wl);
    RadioButton[j]->setEnabled(wl);
    if (j == 0) {
        ComboBox1->setEnabled(wl);
        b_Tytul->setEnabled(wl);
    }
}

void TfMain::Linia_Click(int j)
{
    probka_.wlaczone[j] = Linia[j]->isChecked();
    // flagi mirrors the switch as the text "1" or "0".
    probka_.flagi[j] = probka_.wlaczone[j] ? QStringLiteral("1") : QStringLiteral("0");
    ustawWlaczenie(j);
    if (j == 0) {
        LabelPomoc->setText(probka_.wlaczone[0] ? kPomocNaglowekWlaczony : kPomocNaglowekWylaczony);
        probka_.linie[0].tekst =
            probka_.wlaczone[0] ? naglowek(ComboBox1->currentText(), Edit[0]->text()) : QString();
        WczytajDaneAdresata(stan_.adresat);
    } else {
        probka_.linie[j].tekst = probka_.wlaczone[j] ? Edit[j]->text() : QString();
    }
    Kerning();
}

void TfMain::RadioButtonClick(int j)
{
    LabelClick(j);
}

void TfMain::LabelClick(int j)
{
    edytowana_ = j;
    RadioButton[j]->setChecked(true);
    const LiniaPodgladu& l = probka_.linie[j];
    // A font or size missing from its list falls back to index 0.
    const int f = FontList->findText(l.format.czcionka, Qt::MatchExactly);
    FontList->setCurrentIndex(f >= 0 ? f : 0);
    const int r = FontSize->findText(QString::number(l.format.punkty), Qt::MatchExactly);
    FontSize->setCurrentIndex(r >= 0 ? r : 0);
    pokazStylLinii(j);
}

// The style and alignment buttons, the colour swatch and the sample panel take line j's
// format; the font and size stay the lists' choices (WczytajTypFontu).
void TfMain::pokazStylLinii(int j)
{
    const LiniaPodgladu& l = probka_.linie[j];
    SpeedButton21->setChecked(l.format.pogrubiona);
    SpeedButton22->setChecked(l.format.kursywa);
    SpeedButton23->setChecked(l.format.podkreslona);
    SpeedButton24->setChecked(l.format.przekreslona);
    (l.format.wyrownanie == Wyrownanie::Lewo    ? SpeedButton6
     : l.format.wyrownanie == Wyrownanie::Prawo ? SpeedButton8
                                                : SpeedButton7)
        ->setChecked(true);
    // The panel takes the whole line format, then the font and size the lists now show.
    panel_ = l.format;
    panel_.czcionka = FontList->currentText();
    panel_.punkty = FontSize->currentText().toInt();
    kolor->setStyleSheet(QStringLiteral("background: %1;").arg(kolorQt(panel_.kolor).name()));
    pokazPanel();
}

FormatLinii TfMain::formatPanelu() const
{
    // Returns a copy; changes to it do not reach the panel.
    return panel_;
}

std::optional<Wyrownanie> TfMain::wybraneWyrownanie() const
{
    if (SpeedButton6->isChecked())
        return Wyrownanie::Lewo;
    if (SpeedButton7->isChecked())
        return Wyrownanie::Srodek;
    if (SpeedButton8->isChecked())
        return Wyrownanie::Prawo;
    // No alignment button checked gives nullopt.
    return std::nullopt;
}

// The sample panel shows the edited line in the panel's format.
void TfMain::pokazPanel()
{
    const int j = edytowana_;
    QString tekst = j == 0 ? naglowek(ComboBox1->currentText(), Edit[0]->text()) : Edit[j]->text();
    if (j == 1 && probka_.linie[1].tekst.isEmpty() == false && Edit[1]->text().isEmpty())
        tekst = probka_.linie[1].tekst;
    // A text that is empty or only spaces shows a fixed example phrase.
    Panel5->setText(tekst.trimmed().isEmpty()
                        ? QString::fromUtf8("Tę czcionkę, styl i barwę wybrałeś")
                        : tekst);
    Panel5->setFont(czcionkaLinii(panel_));
    const Qt::Alignment a = panel_.wyrownanie == Wyrownanie::Lewo    ? Qt::AlignLeft
                            : panel_.wyrownanie == Wyrownanie::Prawo ? Qt::AlignRight
                                                                     : Qt::AlignHCenter;
    Panel5->setAlignment(a | Qt::AlignVCenter);
    QPalette p = Panel5->palette();
    p.setColor(QPalette::WindowText,
               panel_.kolor < 0 ? palette().color(QPalette::WindowText) : kolorQt(panel_.kolor));
    Panel5->setPalette(p);
    // The colour is set in the style sheet as well, because a widget's style sheet takes
    // precedence over its palette.
    Panel5->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray; color: %1;")
                              .arg(p.color(QPalette::WindowText).name()));
}

void TfMain::FontRewrite()
{
    // The edited line takes the panel's format, the lists' indexes and the checked alignment.
    probka_.FontRewrite(edytowana_, panel_, FontList->currentIndex(), FontSize->currentIndex(),
                        wybraneWyrownanie());
    pokazPanel();
    wzor->update();
}

void TfMain::FontListChange()
{
    panel_.czcionka = FontList->currentText();
    FontRewrite();
}

void TfMain::FontSizeChange()
{
    panel_.punkty = FontSize->currentText().toInt();
    FontRewrite();
}

void TfMain::FormatCzcionki()
{
    panel_.pogrubiona = SpeedButton21->isChecked();
    panel_.kursywa = SpeedButton22->isChecked();
    panel_.podkreslona = SpeedButton23->isChecked();
    panel_.przekreslona = SpeedButton24->isChecked();
    FontRewrite();
}

void TfMain::WyrownanieClick(Wyrownanie w)
{
    panel_.wyrownanie = w;
    FontRewrite();
}

void TfMain::kolorMouseDown()
{
    const QColor c = QColorDialog::getColor(kolorQt(panel_.kolor), this);
    // A cancelled colour dialog returns an invalid colour, and nothing changes.
    if (!c.isValid())
        return;
    panel_.kolor = kolorZapisu(c);
    kolor->setStyleSheet(QStringLiteral("background: %1;").arg(c.name()));
    FontRewrite();
}

void TfMain::WymiaryEtykiet()
{
    const auto a = biezacyArkusz();
    if (!a)
        return;
    const auto w = core::parsujLiczbe(a->Szerokosc);
    const auto h = core::parsujLiczbe(a->Wysokosc);
    // Without an applicable sheet, or with a width or height that does not parse, the sample keeps
    // its size.
    if (!w || !h)
        return;
    probka_.WymiaryEtykiet(wymiaryProbki(*w, *h), QPoint(8, 12));
    // The sample widget is at least 280 wide, 10 past the sample's right edge: a right edge of 250
    // gives 280 and one of 300 gives 310.
    wzor->setFixedSize(std::max(probka_.wzor.right() + 10, 280), probka_.wzor.height() + 24);
}

void TfMain::Kerning()
{
    probka_.Kerning();
    wzor->update();
}

void TfMain::PrzesunClick(int krok)
{
    // The shift stays between the two limits: at the upper limit one more step of +1 leaves it
    // there.
    probka_.przesuniecie =
        std::clamp(probka_.przesuniecie + krok, -kNajwiekszePrzesuniecie, kNajwiekszePrzesuniecie);
    Edit6->setText(QString::number(probka_.przesuniecie));
    Kerning();
}

bool TfMain::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == PanelPrzyciskow && e->type() == QEvent::Resize)
        rozmiescPrzyciski();
    if (obiekt == Button11 || obiekt == Button12) {
        if (e->type() == QEvent::MouseButtonPress) {
            // Pressing Button11 or Button12 starts the timer in the -1 or +1 direction, and
            // releasing stops it; these events are not consumed.
            kierunek_ = obiekt == Button11 ? -1 : +1;
            Timer1->start();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            Timer1->stop();
        }
        return QMainWindow::eventFilter(obiekt, e);
    }
    for (int j = 0; j < kLinii; ++j) {
        if (obiekt != Edit[j])
            continue;
        // Focusing a field makes its line the one being edited.
        if (e->type() == QEvent::FocusIn && j != edytowana_)
            LabelClick(j);
        if (j == 1 && e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                Edit2Enter();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(obiekt, e);
}

} // namespace lamivet
