// The dispatch book inside the main window, on real tables: the start with working copy 1, the
// exit that writes both copies, INS in the list, the row's addressee made current, the amount
// check before every print and the serial run's question about the book.
#include "OknoZDanymi.h"
#include "dispatch/Ksiazka.h"
#include "dispatch/PanelKsiazki.h"
#include "dispatch/PlikKsiazki.h"
#include "dispatch/PoleceniaKsiazki.h"
#include "dispatch/RejestrKsiazki.h"
#include "dispatch/UkladKsiazki.h"
#include "dispatch/uTemp.h"
#include "mainwindow/KartyAdresowe.h"
#include "mainwindow/uOpcje.h"
#include "printing/okna/uOpcjeBlankietu.h"
#include "printing/okna/uSeria.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace velkora;
using namespace velkora::ksiazka;
using core::Odpowiedz;

namespace {

// Converts a literal from UTF-8, because many of the expected texts contain Polish letters.
QString u(const char* t)
{
    return QString::fromUtf8(t);
}

const QString kPytanieOZakonczenie = u("Czy zakończyć pracę programu ?");
const QString kPytanieOKsiazke = u("Czy dodać wszystkie przesyłki do Książki Nadawczej?");

// Builds a book row for a Lublin address with the given name and ID, with the value and the cash
// on delivery both set to "0,00".
Wiersz wiersz(const QString& nazwa, qint64 id)
{
    return wierszAdresata({{nazwa, {}, "ul. Polna 1", "20-001 Lublin"}, id}, "0,00", "0,00");
}

// Lists the book rows as addressee IDs in row order, so that book contents can be compared as
// plain number lists.
QList<qint64> idWierszy(const QList<Wiersz>& wiersze)
{
    QList<qint64> id;
    for (const Wiersz& w : wiersze)
        id << w[kId].toLongLong();
    return id;
}

// The main window started on two working copies already on disk: standard.kn with two rows,
// pobrania.kn with one; print jobs go to PDF files.
class KsiazkaWOknie : public OknoZDanymi {
protected:
    // The PDF folder and both working copies must exist before the base SetUp starts the window,
    // because the start loads copy 1. The window must also be active, or the Ins and Ctrl+K key
    // presses sent through QTest would not reach it.
    void SetUp() override
    {
        qputenv("VELKORA_PDF_DIR", pdf.path().toUtf8());
        QDir().mkpath(katalog.sciezka("Nadawcze"));
        ASSERT_TRUE(zapiszKsiazke(kopia(1), {wiersz("Stary 1", 901), wiersz("Stary 2", 902)}));
        ASSERT_TRUE(zapiszKsiazke(kopia(2), {wiersz("Pobranie", 903)}));
        OknoZDanymi::SetUp();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    void TearDown() override { qunsetenv("VELKORA_PDF_DIR"); }

    // Copy 1 is standard.kn; any other number gives pobrania.kn.
    QString kopia(int n) const
    {
        return katalog.sciezka(n == 1 ? "Nadawcze/standard.kn" : "Nadawcze/pobrania.kn");
    }
    // Reads the file again from disk, so a check sees what was written there rather than the book
    // in memory.
    QList<qint64> naDysku(int n) const { return idWierszy(czytajKsiazke(kopia(n)).wiersze); }
    ksiazka::PanelKsiazki& panel() { return *okno.PanelKsiazki; }
    Ksiazka& ksiazka() { return panel().ksiazka(); }
    QList<qint64> wKsiazce() { return idWierszy(ksiazka().wiersze()); }
    void wstaw()
    {
        okno.Lista_adresatow->setFocus();
        QTest::keyClick(okno.Lista_adresatow, Qt::Key_Insert);
    }
    // Makes each row of the form list current in turn until the current form has the wanted ID. If
    // no row matches, the test fails.
    void wybierzDruk(qint64 id)
    {
        QAbstractItemModel* m = okno.ListaDrukow->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            okno.ListaDrukow->setCurrentIndex(m->index(i, 0));
            if (okno.biezacyDruk()->ID == id)
                return;
        }
        FAIL() << "form " << id << " is not in the list";
    }
    // Loads the sender list first, so that the sender's line can be selected.
    void wybierzNadawce()
    {
        okno.WczytajNadawce();
        wybierzLinie(nadawca);
    }
    // Counts the PDF files in the temporary folder, which keeps files between rounds, so a count
    // of 0 proves that nothing was printed.
    int pliki() const { return int(QDir(pdf.path()).entryList({"*.pdf"}, QDir::Files).size()); }

    QTemporaryDir pdf;
};

// SpeedButton4 with the options off: the date form, one page, the register with REWERS switched
// off first, the archive file.
TEST_F(KsiazkaWOknie, SpeedButtonPrintsRegistersAndArchivesTheBook)
{
    wybierzNadawce();
    okno.REWERS->setChecked(true);
    // The date dialog must show the date field and not the text field, with today's date preset.
    // The script then sets a fixed date and accepts.
    dialogi.potem<TfTemp>([](TfTemp& t) {
        EXPECT_TRUE(t.DateEdit1->isVisibleTo(&t));
        EXPECT_FALSE(t.Edit1->isVisibleTo(&t));
        EXPECT_EQ(t.BitBtn1->text(), "Bez daty <Esc>");
        EXPECT_EQ(t.BitBtn2->text(), u("&Z datą"));
        EXPECT_EQ(t.DateEdit1->date(), QDate::currentDate());
        t.DateEdit1->setDate(QDate(2024, 3, 5));
        t.accept();
    });
    panel().SpeedButton[3]->click();
    EXPECT_EQ(dialogi.tytuly(), QStringList{u("Wprowadź datę ...")});
    EXPECT_EQ(pliki(), 1);
    // REWERS was checked before the print and must be off after the book print.
    EXPECT_FALSE(okno.REWERS->isChecked());
    // A separate connection reads the vederov register directly, independent of the window's own
    // connection.
    baza::Polaczenie p("sprawdzenie");
    ASSERT_TRUE(p.otworz({baza::Tabela::Vederov}));
    QSqlQuery q(p.db());
    ASSERT_TRUE(q.exec("SELECT ID_adresat, ID_nadawca, Zdarzenie FROM vederov ORDER BY ID"));
    QStringList wpisy;
    while (q.next())
        wpisy << QStringLiteral("%1 %2 %3")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    const QString n = QString::number(nadawca);
    // Each of the two book rows gets one register entry with the chosen sender and
    // kPrzesylkaPolecona, in ID order.
    EXPECT_EQ(wpisy, (QStringList{"901 " + n + " " + kPrzesylkaPolecona,
                                  "902 " + n + " " + kPrzesylkaPolecona}));
    // Exactly one archive file matching "2*.kn" appears next to the working copies.
    const QStringList archiwum =
        QDir(katalog.sciezka("Nadawcze")).entryList({"2*.kn"}, QDir::Files);
    ASSERT_EQ(archiwum.size(), 1);
    EXPECT_EQ(wKsiazce(), (QList<qint64>{901, 902})) << "the book stays as it was";
}

TEST_F(KsiazkaWOknie, EmptyBookIsNotPrinted)
{
    // Passing false empties the book without a question, so no answer is queued. The print then
    // gives only the kKsiazkaPusta message and writes no PDF.
    panel().UsunWszystkoZKsiazkiNadawczej(false);
    panel().SpeedButton[3]->click();
    EXPECT_EQ(komunikaty.teksty(), QStringList{kKsiazkaPusta});
    EXPECT_EQ(pliki(), 0);
}

TEST_F(KsiazkaWOknie, StartShowsTheBookOfCopyOne)
{
    EXPECT_EQ(wKsiazce(), (QList<qint64>{901, 902}));
    // The header of the addressee column carries the row count, which is 2 for the two rows of
    // copy 1.
    EXPECT_EQ(panel().KsiazkaNadawcza_SG->horizontalHeaderItem(kAdresat)->text(), "Adresat : 2");
    EXPECT_EQ(panel().Edit4->text(), "0,00");
    EXPECT_EQ(panel().Edit5->text(), "0,00");
    EXPECT_TRUE(panel().RadioButton1->isChecked());
    EXPECT_TRUE(panel().mKN_1->isChecked());
    EXPECT_FALSE(panel().mKN_2->isChecked());
    EXPECT_EQ(panel().Label7->text(), u("KSIĄŻKA NADAWCZA"));
    EXPECT_TRUE(okno.menuBar()->actions().contains(panel().mKsiazkaNadawcza->menuAction()));
    EXPECT_TRUE(panel().SpeedButton[3]->isEnabled());

    // Ctrl+K in the main window switches to copy 2 and back.
    QTest::keyClick(&okno, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(panel().mKN_2->isChecked());
    EXPECT_EQ(wKsiazce(), QList<qint64>{903});
    QTest::keyClick(&okno, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(wKsiazce(), (QList<qint64>{901, 902}));
}

TEST_F(KsiazkaWOknie, InsInTheListAddsTheCurrentAddressee)
{
    // Ins adds the current addressee abc as row 3, with its name taken from the card texts. The
    // value "12" is stored as "12,00", and copy 1 on disk is updated at once. A bad
    // cash-on-delivery amount then blocks the insert and gives one message naming the field.
    wybierzGrupe("Lubelskie");
    wybierzLinie(abc);
    panel().Edit4->setText("12");
    wstaw();
    ASSERT_EQ(ksiazka().liczba(), 3);
    const Wiersz& w = ksiazka().wiersz(3);
    EXPECT_EQ(w[kId], QString::number(abc));
    EXPECT_EQ(w[kAdresat], nazwaAdresata(tekstyKarty(okno.SG_ADRESAT)));
    EXPECT_TRUE(w[kAdresat].contains("ABC"));
    EXPECT_EQ(w[kWartosc], "12,00");
    EXPECT_EQ(naDysku(1), (QList<qint64>{901, 902, abc})) << "copy 1 follows the book";

    panel().Edit5->setText("12,3x");
    wstaw();
    EXPECT_EQ(ksiazka().liczba(), 3);
    EXPECT_EQ(komunikaty.teksty(), QStringList{u("Błędna wartość w polu: \"Wpłata/pobranie\".")});
}

TEST_F(KsiazkaWOknie, RowClickAndAltF5MakeTheRowsAddresseeCurrent)
{
    // Adds an addressee in the group wycofana and a Lubelskie addressee that is deleted right
    // away. Book rows pointing at each of them check that clicking such a row makes no switch.
    const qint64 wWycofanej = dodaj(Tabela::Adresat, wycofana, "", "Ukryty", "Chełm", "");
    const qint64 usuniety = dodaj(Tabela::Adresat, lubelskie, "", "Usunięty", "Puławy", "");
    ASSERT_TRUE(baza::usunRekord(dane.db(), Tabela::Adresat, usuniety));
    Wiersz lodz = wiersz("Kowalska", wLodzkim), ukryty = wiersz("Ukryty", wWycofanej);
    lodz[kWartosc] = "5,00";
    ukryty[kPobranie] = "7,00";
    panel().UsunWszystkoZKsiazkiNadawczej(false);
    ASSERT_TRUE(zapiszKsiazke(kopia(1), {lodz, ukryty, wiersz(u("Usunięty"), usuniety)}));
    panel().WczytajKsiazkeNadawcza(1);

    // Each case names a 1-based book row, whether Alt+F5 is pressed after the click, and the
    // group, addressee and amounts expected afterwards.
    const struct {
        int wiersz;
        bool altF5;
        QString grupa;
        qint64 adresat;
        QString wartosc, pobranie;
    } przypadki[] = {
        {1, false, u("Łódzkie"), wLodzkim, "5,00", "0,00"},
        {1, true, u("Łódzkie"), wLodzkim, "5,00", "0,00"},
        // A group missing from the box, an addressee deleted since: only the amounts change.
        {2, false, "Lubelskie", najnowszy, "0,00", "7,00"},
        {3, true, "Lubelskie", najnowszy, "0,00", "0,00"},
    };
    for (const auto& p : przypadki) {
        wybierzGrupe("Lubelskie");
        // Each round starts from Lubelskie with najnowszy current, so finding najnowszy still
        // current afterwards shows that no switch took place.
        ASSERT_EQ(okno.stan().adresat, najnowszy);
        QTableWidget* siatka = panel().KsiazkaNadawcza_SG;
        // The case's row is 1-based, while the model index is 0-based.
        const QRect komorka = siatka->visualRect(siatka->model()->index(p.wiersz - 1, kAdresat));
        QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, komorka.center());
        if (p.altF5) {
            // Going back to Lubelskie before Alt+F5 makes the key press alone bring back the row's
            // addressee.
            wybierzGrupe("Lubelskie");
            siatka->setFocus();
            QTest::keyClick(siatka, Qt::Key_F5, Qt::AltModifier);
        }
        EXPECT_EQ(okno.GrupyAdresatow->currentText(), p.grupa) << p.wiersz;
        EXPECT_EQ(okno.stan().adresat, p.adresat) << p.wiersz;
        EXPECT_EQ(idKarty(okno.SG_ADRESAT), p.adresat) << p.wiersz;
        EXPECT_EQ(wybranaLinia(), p.adresat) << p.wiersz;
        EXPECT_EQ(okno.stan().rodzajListy, RodzajListy::Adresaci);
        EXPECT_EQ(panel().Edit4->text(), p.wartosc) << p.wiersz;
        EXPECT_EQ(panel().Edit5->text(), p.pobranie) << p.wiersz;
    }
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
}

TEST_F(KsiazkaWOknie, ExitWritesBothCopies)
{
    wybierzGrupe("Lubelskie");
    panel().mKN_1->trigger(); // copy 2 active
    // The row inserted here is najnowszy, the addressee made current by choosing the group, and it
    // goes into copy 2.
    wstaw();
    // The active copy's file, gone behind the program's back, comes back whole at the exit.
    QFile::remove(kopia(2));
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(okno.close());
    EXPECT_EQ(naDysku(1), (QList<qint64>{901, 902}));
    // Copy 1 keeps its two rows, and copy 2 gains the inserted addressee after its own row.
    EXPECT_EQ(naDysku(2), (QList<qint64>{903, najnowszy}));
    EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanieOZakonczenie});
}

// Each print path (BitBtn2, the serial print on BitBtn3 and the test print of the form options)
// must refuse a bad amount. It shows one message naming the field, resets that field to "0" and
// writes no PDF. A negative or empty cash-on-delivery amount is refused as well.
TEST_F(KsiazkaWOknie, AmountsAreCheckedBeforeEveryPrint)
{
    wybierzNadawce();
    wybierzGrupe("Lubelskie");
    wybierzDruk(10);
    const QString wartosc = u("Błędna wartość w polu: \"Wartość\".");
    const QString pobranie = u("Błędna wartość w polu: \"Wpłata/pobranie\".");
    const struct {
        const char* jak;
        QString edit4, edit5, komunikat;
        std::function<void()> drukuj;
    } przypadki[] = {
        {"Druk", "0,00", "12,3x", pobranie, [&] { okno.BitBtn2->click(); }},
        {"Druk", "abc", "0,00", wartosc, [&] { okno.BitBtn2->click(); }},
        {"Druk", "0,00", "-5", pobranie, [&] { okno.BitBtn2->click(); }},
        {"seryjny", "0,00", "", pobranie, [&] { okno.BitBtn3->click(); }},
        {"testowy", "x", "0,00", wartosc, [&] { okno.fOpcjeBlankietu->drukTestowy(); }},
    };
    for (const auto& p : przypadki) {
        // Messages are cleared for each case, so each case must produce exactly one message.
        komunikaty.wyczysc();
        panel().Edit4->setText(p.edit4);
        panel().Edit5->setText(p.edit5);
        p.drukuj();
        EXPECT_EQ(komunikaty.teksty(), QStringList{p.komunikat}) << p.jak;
        // The message tells which field was refused, and only that field is expected to be reset
        // to "0".
        EXPECT_EQ((p.komunikat == wartosc ? panel().Edit4 : panel().Edit5)->text(), "0") << p.jak;
        EXPECT_EQ(pliki(), 0) << p.jak;
    }
}

// With the register option on, the serial run asks three questions. The first two are answered Tak
// and the third is the question about the book. The Nie round prints two PDFs and leaves the book
// empty. The Tak round adds the two printed addressees in selection order, with "100,00" as cash
// on delivery, and copy 1 follows.
TEST_F(KsiazkaWOknie, SerialRunAddsEachPrintedAddresseeOnYes)
{
    core::OpcjeProgramu o = okno.opcjeProgramu();
    o.autoRejestr = true; // no register question in between
    okno.fOpcje->ustawOpcje(o);
    wybierzNadawce();
    wybierzGrupe("Lubelskie");
    wybierzDruk(10);
    panel().UsunWszystkoZKsiazkiNadawczej(false);
    panel().Edit5->setText("100");
    for (const Odpowiedz odpowiedz : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        QStringList wybrane;
        // The script selects list items 0 and 2 and records their lines before starting the print.
        dialogi.potem<druk::TfSeria>([&](druk::TfSeria& s) {
            s.ListBox1->item(0)->setSelected(true);
            s.ListBox1->item(2)->setSelected(true);
            wybrane = s.wybrane();
            s.bDrukowanie->click();
        });
        komunikaty.wyczysc();
        for (const Odpowiedz o : {Odpowiedz::Tak, Odpowiedz::Tak, odpowiedz})
            komunikaty.odpowiedz(o);
        okno.BitBtn3->click();
        ASSERT_EQ(komunikaty.teksty().size(), 3);
        EXPECT_EQ(komunikaty.teksty()[2], kPytanieOKsiazke);
        if (odpowiedz == Odpowiedz::Nie) {
            EXPECT_TRUE(ksiazka().pusta());
            EXPECT_EQ(pliki(), 2);
            continue;
        }
        QList<qint64> wydrukowani;
        for (const QString& l : wybrane)
            wydrukowani << core::numerZLinii(l);
        EXPECT_EQ(wKsiazce(), wydrukowani);
        EXPECT_EQ(ksiazka().tekst(1, kPobranie), "100,00");
        EXPECT_EQ(naDysku(1), wydrukowani);
        // Four files: two from the Nie round plus two from this round.
        EXPECT_EQ(pliki(), 4);
    }
}

// A window closed before its start never loaded the book: its empty book must not replace
// the working copies.
TEST(KsiazkaPrzedStartem, ExitWithoutStartLeavesTheCopies)
{
    // The window is never shown, so its start never runs. Closing it must leave standard.kn with
    // its single row and must not create pobrania.kn.
    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    QDir().mkpath(katalog.sciezka("Nadawcze"));
    const QString plik = katalog.sciezka("Nadawcze/standard.kn");
    ASSERT_TRUE(zapiszKsiazke(plik, {wiersz("Stary", 7)}));
    TfMain okno;
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(okno.FormClose());
    EXPECT_EQ(idWierszy(czytajKsiazke(plik).wiersze), QList<qint64>{7});
    EXPECT_FALSE(QFile::exists(katalog.sciezka("Nadawcze/pobrania.kn")));
}

} // namespace
