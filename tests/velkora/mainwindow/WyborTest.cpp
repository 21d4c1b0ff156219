// Choosing senders and addressees in the main window on real tables: lists, headers, cards,
// group changes, the sort toggle, searches, REWERS and index.id.
#include "OknoZDanymi.h"
#include "core/PlikTekstowy.h"
#include "mainwindow/KartyAdresowe.h"
#include "mainwindow/uListaAdresatow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace velkora;
using baza::Tabela;
using core::Odpowiedz;

namespace {

using Wybor = OknoZDanymi;

// The order is Polish collation: "Łódzkie" sorts between "Lubelskie" and "Zakłady", while plain
// code-point order would put Ł after Z.
TEST_F(Wybor, GroupListHoldsCurrentGroupsInPolishOrder)
{
    EXPECT_EQ(grupy(), (QStringList{"Lubelskie", QString::fromUtf8("Łódzkie"), "Zakłady"}));
}

TEST_F(Wybor, GroupUnderTheMouseIsHighlightedNotLightYellow)
{
    // Opens the popup, makes row 1 current, and samples the rendered viewport 2 pixels inside the
    // row's left edge at its middle. That pixel must be the palette's highlight colour.
    okno.GrupyAdresatow->showPopup();
    QAbstractItemView* widok = okno.GrupyAdresatow->view();
    widok->setCurrentIndex(widok->model()->index(1, 0));
    const QImage obraz = widok->viewport()->grab().toImage();
    const QRect wiersz = widok->visualRect(widok->currentIndex());
    const QColor tlo = obraz.pixelColor(wiersz.left() + 2, wiersz.center().y());
    EXPECT_EQ(tlo, widok->palette().color(QPalette::Highlight));
    EXPECT_NE(tlo, widok->palette().color(QPalette::HighlightedText));
    okno.GrupyAdresatow->hidePopup();
}

// A group change fills the header with the name and count, makes the newest addressee current in
// state, list and card, and writes index.id as two lines: the group ID, then the addressee ID.
TEST_F(Wybor, GroupChangeMakesItsNewestAddresseeCurrent)
{
    wybierzGrupe("Lubelskie");
    EXPECT_EQ(okno.Label23->text(),
              QString::fromUtf8("LISTA ADRESATÓW Z GRUPY : \"Lubelskie\" (3)"));
    EXPECT_EQ(okno.stan().rodzajListy, RodzajListy::Adresaci);
    EXPECT_EQ(okno.stan().grupa, lubelskie);
    EXPECT_EQ(okno.stan().adresat, najnowszy);
    EXPECT_EQ(wybranaLinia(), najnowszy);
    EXPECT_EQ(karta(okno.SG_ADRESAT, 0), QString::fromUtf8("Łukasik"));
    EXPECT_EQ(karta(okno.SG_ADRESAT, 2), "5a");
    // The state's copy of the card must match what the grid shows.
    EXPECT_EQ(okno.stan().kartaAdresata, tekstyKarty(okno.SG_ADRESAT));
    EXPECT_EQ(core::wczytajLinie(katalog.sciezka("Config/index.id")),
              (QStringList{QString::number(lubelskie), QString::number(najnowszy)}));

    QStringList nazwy;
    // Each list line is fixed-width; its first 49 characters hold the name column, trimmed of
    // padding, so this reads the names in list order.
    for (const QString& l : linie())
        nazwy << l.left(49).trimmed();
    EXPECT_EQ(nazwy, (QStringList{"ABC Zięba", QString::fromUtf8("Łukasik"), "Nowak"}));

    // Switching again rewrites both lines of index.id for the new group.
    wybierzGrupe(QString::fromUtf8("Łódzkie"));
    EXPECT_EQ(okno.stan().adresat, wLodzkim);
    EXPECT_EQ(core::wczytajLinie(katalog.sciezka("Config/index.id")),
              (QStringList{QString::number(lodzkie), QString::number(wLodzkim)}));
}

TEST_F(Wybor, IndexIdThatCannotBeWrittenIsReportedAndTheChoiceStands)
{
    // A folder where index.id belongs: the write fails for root as for anybody.
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Config/index.id")));
    wybierzGrupe("Lubelskie");
    EXPECT_EQ(okno.stan().adresat, najnowszy);
    EXPECT_EQ(karta(okno.SG_ADRESAT, 0), QString::fromUtf8("Łukasik"));
    // Writing index.id fails here, yet the addressee and card above are still set. There must be
    // exactly one error message, and it must name the file.
    ASSERT_EQ(komunikaty.wszystkie().size(), 1);
    EXPECT_EQ(komunikaty.wszystkie().first().rodzaj, Komunikat::Rodzaj::Blad);
    EXPECT_TRUE(komunikaty.wszystkie().first().tekst.contains("index.id"))
        << komunikaty.wszystkie().first().tekst.toStdString();
}

TEST_F(Wybor, ChosenAddresseeSurvivesSendersAndKeepFlag)
{
    wybierzGrupe("Lubelskie");
    wybierzLinie(abc);
    EXPECT_EQ(karta(okno.SG_ADRESAT, 2), "/ 5");
    // Picking a line rewrites the second line of index.id with that addressee's ID.
    EXPECT_EQ(core::wczytajLinie(katalog.sciezka("Config/index.id"))->value(1),
              QString::number(abc));

    okno.b_ListaNadawcow->click();
    EXPECT_EQ(okno.stan().rodzajListy, RodzajListy::Nadawcy);
    EXPECT_EQ(okno.Label23->text(), QString::fromUtf8("LISTA NADAWCÓW (2)"));
    // After switching to the sender list, no line is current until one is chosen.
    EXPECT_EQ(okno.Lista_adresatow->currentIndex(), -1) << "no current sender yet";
    wybierzLinie(nadawca);
    EXPECT_EQ(okno.stan().nadawca, nadawca);
    EXPECT_EQ(karta(okno.SG_NADAWCA, 1), QString::fromUtf8("Urząd"));
    EXPECT_EQ(okno.stan().adresat, abc) << "choosing a sender leaves the addressee";

    okno.b_ListaAdresatow->click();
    EXPECT_EQ(okno.stan().rodzajListy, RodzajListy::Adresaci);
    // Going back to addressees selects the addressee on the card, not the newest in the group.
    EXPECT_EQ(okno.stan().adresat, abc) << "the card's addressee, not the group's newest";
    EXPECT_EQ(wybranaLinia(), abc);

    // zachowajAdresata works once. WczytajGrupe keeps the current addressee and clears the flag,
    // so the next reload falls back to the group's newest.
    okno.stan().zachowajAdresata = true;
    okno.WczytajGrupe();
    EXPECT_EQ(okno.stan().adresat, abc);
    EXPECT_FALSE(okno.stan().zachowajAdresata) << "one-shot";
    okno.WczytajGrupe();
    EXPECT_EQ(okno.stan().adresat, najnowszy);
}

TEST_F(Wybor, SortToggleSwitchesLineModeAndKeepsAddressee)
{
    wybierzGrupe("Lubelskie");
    wybierzLinie(nowak);
    // With an empty sortowanie, the first column of each line is the town, and the lines sort by
    // it. The chosen addressee stays current.
    okno.b_Sortowanie->click();
    EXPECT_EQ(okno.stan().sortowanie, QString());
    EXPECT_EQ(okno.stan().adresat, nowak);
    EXPECT_EQ(wybranaLinia(), nowak);
    EXPECT_EQ(karta(okno.SG_ADRESAT, 0), "Nowak");
    QStringList miasta;
    for (const QString& l : linie())
        miasta << l.left(49).trimmed();
    EXPECT_EQ(miasta,
              (QStringList{QString::fromUtf8("Biała"), "Lublin", QString::fromUtf8("Zamość")}));

    okno.b_ListaNadawcow->click();
    // The same toggle in the sender list switches back to "nazwa", and the list stays on senders.
    okno.b_Sortowanie->click();
    EXPECT_EQ(okno.stan().sortowanie, "nazwa");
    EXPECT_EQ(okno.stan().rodzajListy, RodzajListy::Nadawcy);
    EXPECT_TRUE(okno.Lista_adresatow->itemText(0).startsWith("Adamski"));
}

TEST_F(Wybor, TypedOverCardLastsUntilTheRecordIsMadeCurrentAgain)
{
    wybierzGrupe("Lubelskie");
    okno.SG_ADRESAT->item(3, 1)->setText("00-950 Warszawa");
    // KopiujKarty copies the typed text into the state only; the database record keeps its town.
    okno.KopiujKarty();
    EXPECT_EQ(okno.stan().kartaAdresata[3], "00-950 Warszawa");
    EXPECT_EQ(baza::wczytajRekord(dane.db(), Tabela::Adresat, najnowszy)->Miasto,
              QString::fromUtf8("Zamość"));
    // Making the record current again reloads it from the table, so the typed text is replaced by
    // the stored value.
    okno.Lista_adresatowChange();
    EXPECT_EQ(karta(okno.SG_ADRESAT, 3), QString::fromUtf8(" Zamość"));
}

TEST_F(Wybor, VanishedRecordChangesTheIDButKeepsTheCard)
{
    wybierzGrupe("Lubelskie");
    ASSERT_TRUE(baza::usunRekord(dane.db(), Tabela::Adresat, nowak));
    // The record is already gone, so only the ID changes. The card keeps the previous addressee's
    // text, and no message appears.
    okno.WczytajDaneDoEdycji(Tabela::Adresat, nowak);
    EXPECT_EQ(okno.stan().adresat, nowak);
    EXPECT_EQ(karta(okno.SG_ADRESAT, 0), QString::fromUtf8("Łukasik"));
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty());
}

TEST_F(Wybor, AddresseeSearchAsksBeforeLeavingTheGroupAndTakesTheRow)
{
    wybierzGrupe("Lubelskie");
    okno.Edit3->setText("KOWAL");
    QList<qint64> pokazane;
    // The dialog script is queued before the call that opens the list window. It records the IDs
    // shown and loads row 0.
    dialogi.potem<TfListaAdresatow>([&](TfListaAdresatow& o) {
        EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Lista adresatów pasujących do zapytania"));
        for (const WynikSzukania& w : o.model().wyniki())
            pokazane << w.ID;
        o.DBGrid1->setCurrentIndex(o.model().index(0, 0));
        o.WczytajClick();
    });
    // The answer is queued in advance for the question about searching other groups.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    okno.SzukajAdresata(0);
    EXPECT_EQ(komunikaty.teksty(),
              QStringList{QString::fromUtf8("Nie znaleziono adresata pasującego do zapytania. "
                                            "Czy szukać w pozostałych grupach?")});
    // Only the match from the other group is shown. Loading it switches the group combo, the state
    // and the selected line to that group.
    EXPECT_EQ(pokazane, QList<qint64>{wLodzkim});
    EXPECT_EQ(okno.GrupyAdresatow->currentText(), QString::fromUtf8("Łódzkie"));
    EXPECT_EQ(okno.stan().grupa, lodzkie);
    EXPECT_EQ(okno.stan().adresat, wLodzkim);
    EXPECT_EQ(wybranaLinia(), wLodzkim);
}

TEST_F(Wybor, SearchesThatFindNothingOpenNoWindow)
{
    // No window is expected: DialogiSkrypt fails on any.
    wybierzGrupe("Lubelskie");
    okno.Edit3->setText("NIKT");
    // A search with no match, then a sender search with no match, then an empty sender pattern;
    // the last asks whether to continue and is answered Nie. Each of the three produces one
    // message, in this order.
    okno.SzukajAdresata(1);
    okno.Edit2->setText("NIKT");
    okno.b_find1Click();
    okno.Edit2->clear();
    komunikaty.odpowiedz(Odpowiedz::Nie);
    okno.b_find1Click();
    EXPECT_EQ(komunikaty.teksty(),
              (QStringList{QString::fromUtf8("Nie znaleziono adresata pasującego do zapytania."),
                           QString::fromUtf8("Nie znaleziono nadawcy pasującego do zapytania."),
                           QString::fromUtf8("Nie wprowadzono wzorca ... czy kontynować?")}));
}

TEST_F(Wybor, SenderSearchMakesTheRowTheCurrentSender)
{
    okno.Edit2->setText(QString::fromUtf8("URZĄD"));
    // A sender search hides the button for searching everywhere, and loading a row makes it the
    // current sender in the sender list.
    dialogi.potem<TfListaAdresatow>([](TfListaAdresatow& o) {
        EXPECT_FALSE(o.b_SzukajWszedzie->isVisibleTo(&o));
        o.WczytajClick();
    });
    okno.b_find1Click();
    EXPECT_EQ(okno.stan().nadawca, nadawca);
    EXPECT_EQ(okno.stan().rodzajListy, RodzajListy::Nadawcy);
    EXPECT_EQ(wybranaLinia(), nadawca);
}

// Key events carrying the typed text (QTest's key helpers know ASCII only).
void wpisz(QWidget* pole, const QString& tekst)
{
    // One KeyPress per character, with key code 0 and the character as text, so non-ASCII letters
    // reach the line edit through its text path.
    for (const QChar z : tekst) {
        QKeyEvent wcisniecie(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
        QApplication::sendEvent(pole, &wcisniecie);
    }
}

TEST_F(Wybor, SearchBoxesTypeCapitals)
{
    // The search boxes upper-case Polish letters and leave the space and apostrophe as typed.
    wpisz(okno.Edit3, QString::fromUtf8("łódź o'b"));
    EXPECT_EQ(okno.Edit3->text(), QString::fromUtf8("ŁÓDŹ O'B"));
    wpisz(okno.Edit2, QString::fromUtf8("żółć"));
    EXPECT_EQ(okno.Edit2->text(), QString::fromUtf8("ŻÓŁĆ"));
}

TEST_F(Wybor, RewersPrefixesTheTitleAndCutsEightCharacters)
{
    okno.ComboBox3->setEditText("czynsz");
    // A click inside Panel10, not on the checkbox itself, toggles REWERS and prefixes "REWERS: "
    // to the title.
    QTest::mouseClick(okno.Panel10, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(okno.REWERS->isChecked());
    EXPECT_EQ(okno.ComboBox3->currentText(), "REWERS: czynsz");
    EXPECT_TRUE(okno.REWERS->font().bold());
    // What is drawn: the frame around the box and the box beside its caption red, the caption
    // white.
    const QImage ramka = okno.Panel10->grab().toImage();
    // 4 pixels in from the left at half height lies on the red frame.
    EXPECT_EQ(ramka.pixelColor(4, ramka.height() / 2), QColor(Qt::red));
    const QImage pole = okno.REWERS->grab().toImage();
    EXPECT_EQ(pole.pixelColor(pole.width() - 2, pole.height() / 2), QColor(Qt::red));
    // Scans from a quarter of the width to the right for any white pixel, the caption, and stops
    // at the first hit.
    bool biale = false;
    for (int x = pole.width() / 4; x < pole.width() && !biale; ++x)
        for (int y = 0; y < pole.height() && !biale; ++y)
            biale = pole.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(biale);

    // Unticking drops the first eight characters whatever they are; "REWERS: " is eight long, and
    // "12345678tytul" becomes "tytul".
    okno.ComboBox3->setEditText("12345678tytul");
    okno.REWERS->click();
    EXPECT_EQ(okno.ComboBox3->currentText(), "tytul");
    EXPECT_FALSE(okno.REWERS->font().bold());
    EXPECT_NE(okno.Panel10->palette().color(QPalette::Window), QColor(Qt::red));
}

} // namespace
