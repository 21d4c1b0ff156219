// TfMain's printing and schemes: preview, print, serial and repeated printing, and the
// "Ustawienia" menu.
#include "DrukEtykiet.h"
#include "PodpowiedziLamiveta.h"
#include "SchematEtykiet.h"
#include "Widoki.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/PlikTekstowy.h"
#include "uIlosc.h"
#include "uMain.h"
#include "uSeria.h"
#include "ui/Dialogi.h"
#include "ui/ListyWyboru.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>

namespace lamivet {

void TfMain::BitBtn2Click()
{
    // Shows a preview of the page as it was prepared in strona_.
    podgladEtykiet(strona_, usluga_);
}

void TfMain::BitBtn4Click()
{
    // Prints the page as it was prepared in strona_.
    drukujEtykiety(strona_, usluga_);
}

int TfMain::naArkusz() const
{
    // Positions per sheet, capped at the page's limit kPozycjiStrony.
    return std::min(miniatura().ilosc, StronaEtykiet::kPozycjiStrony);
}

void TfMain::przygotujSerie(TfSeria& seria)
{
    const auto a = biezacyArkusz();
    // The geometry is computed once, when the series is set up; without an applicable sheet,
    // zaznacz only repaints the miniature and places nothing.
    const auto g = a ? geometria(*a) : std::nullopt;
    // wczytaj loads one addressee into the fields and the sample; its false marks an addressee
    // that is gone.
    seria.kroki.wczytaj = [this](qint64 id) { return WczytajDaneAdresata(id); };
    // zaznacz places the current sample at position q of the page.
    seria.kroki.zaznacz = [this, g](int q) {
        if (g)
            strona_.PrzygotowanieDoDruku(q, *g, probka_);
        Arkusz->update();
    };
    // wyczysc empties the page between sheets.
    seria.kroki.wyczysc = [this] {
        strona_.ClearDrukowanie();
        ClearDataArkusz();
    };
    // No preview and no question between the sheets of a series.
    seria.kroki.drukuj = [this] { return usluga_.drukuj(raportEtykiet(strona_)).udany; };
    // powrot runs when the dialog is left, so the window returns with an empty page.
    seria.powrot = [this] {
        strona_.ClearDrukowanie();
        ClearDataArkusz();
    };
}

void TfMain::BitBtn3Click()
{
    // The dialog gets the lines of the current address list and the positions per sheet; the
    // callbacks must be set before exec.
    TfSeria seria(ui::elementyListy(Lista_adresatow), naArkusz(), this);
    przygotujSerie(seria);
    seria.exec();
}

void TfMain::mDrukWielokrotnyClick()
{
    TfIlosc dialog(this);
    // A cancelled dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The count from the dialog goes to drukujWielokrotnie together with the current page.
    drukujWielokrotnie(strona_, dialog.ilosc(), usluga_);
}

void TfMain::SaveConfig(const QString& nazwa)
{
    // The lists are saved by index, not by text, and the shift by the field's text, together with
    // the sample's line formats and switches.
    ListySchematu l;
    l.czcionka = FontList->currentIndex();
    l.rozmiar = FontSize->currentIndex();
    l.przesuniecie = Edit6->text();
    l.grupa = GrupyAdresatow->currentIndex();
    l.adresat = Lista_adresatow->currentIndex();
    core::zapiszPlikKonfiguracji(nazwa, zapisSchematu(probka_, l));
}

void TfMain::LoadConfig(const QString& nazwa, bool zAdresatem)
{
    // Only the file name is kept: the scheme is always looked for where plikSchematu places it,
    // whatever directory the path named.
    if (const auto linie = czytajPlikSchematu(plikSchematu(QFileInfo(nazwa).fileName()))) {
        ListySchematu l;
        // The shift starts from the field's current text before the file is read.
        l.przesuniecie = Edit6->text();
        const auto blad = wczytajSchemat(*linie, probka_, l);
        {
            const QSignalBlocker b1(FontList), b2(FontSize), b3(Edit6);
            // An index from the file beyond its list is ignored: the selection stays.
            if (l.czcionka >= 0 && l.czcionka < FontList->count())
                FontList->setCurrentIndex(l.czcionka);
            if (l.rozmiar >= 0 && l.rozmiar < FontSize->count())
                FontSize->setCurrentIndex(l.rozmiar);
            Edit6->setText(QString::number(probka_.przesuniecie));
        }
        // A scheme read with an error shows its message and does not change the group or the
        // addressee.
        if (blad) {
            core::komunikaty().informacja(komunikatSchematu(*blad));
        } else if (zAdresatem && l.grupa >= -1 && l.grupa < GrupyAdresatow->count()) {
            // -1 chooses no group: the lines are emptied as for any other choice.
            GrupyAdresatow->setCurrentIndex(l.grupa);
            GrupyAdresatowChange();
            if (l.adresat >= 0 && l.adresat < Lista_adresatow->count()) {
                Lista_adresatow->setCurrentIndex(l.adresat);
                Lista_adresatowChange();
            }
        }
        // The buttons show the edited line as the scheme left it, not its former format.
        pokazStylLinii(edytowana_);
        wzor->update();
    }
    // The tips are loaded from admin.vek even when the scheme could not be read.
    ustawPodpowiedziLamiveta(core::wczytajLinie(core::sciezkaDanych("Config/admin.vek")));
}

void TfMain::Zapiszustawieniajakodomylne1Click()
{
    SaveConfig(kDomyslnySchemat);
}

void TfMain::Zapiszbieceustawieniajako1Click()
{
    // The Config directory is created first, so the dialog can open in it.
    QDir().mkpath(core::sciezkaDanych(QStringLiteral("Config")));
    // The dialog adds the extension itself, so its overwrite question names the real file.
    QFileDialog dialog(this, QString(), core::sciezkaDanych(QStringLiteral("Config")),
                       QStringLiteral("Plik konfiguracyjny (*.cfg)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("cfg"));
    if (ui::pokazModalnie(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString plik = dialog.selectedFiles().constFirst();
    // nazwaSchematu turns the chosen path into the name under which SaveConfig writes.
    if (!plik.isEmpty())
        SaveConfig(nazwaSchematu(plik));
}

void TfMain::Wczytajustawieniadomylne1Click()
{
    LoadConfig(kDomyslnySchemat, false);
    // After loading, the sample is laid out again for the new formats.
    Kerning();
}

void TfMain::Wczytajschemat1Click()
{
    const QString plik = QFileDialog::getOpenFileName(
        this, QString(), core::sciezkaDanych(QStringLiteral("Config")),
        QStringLiteral("Plik konfiguracyjny (*.cfg)"));
    if (plik.isEmpty())
        return;
    LoadConfig(plik, false);
    // After loading, the sample is laid out again for the new formats.
    Kerning();
}

} // namespace lamivet
