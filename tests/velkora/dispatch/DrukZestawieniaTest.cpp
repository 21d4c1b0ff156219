// The printed transfer summary on the page model: both copies' captions at their millimetre
// places, the two columns line by line and the total under the amounts.
#include "dispatch/DrukZestawienia.h"

#include "raport/Jednostki.h"

#include <gtest/gtest.h>

using namespace velkora::ksiazka;
using raport::naMm;

namespace {

const QString kRachunekA = QStringLiteral("11111111111111111111111111");
const QString kRachunekB = QStringLiteral("22222222222222222222222222");
const QString kNadawca = QStringLiteral("33 3333 3333 3333 3333 3333 3333");

class DrukZestawienia : public ::testing::Test {
protected:
    // Two transfers of 100,00 and 50,50, so the page shows a count of 2 and a total of 150,50.
    void SetUp() override
    {
        z.dodaj({"Firma A", kRachunekA, "100,00"});
        z.dodaj({"Firma B", kRachunekB, "50,50"});
        strona = stronaZestawienia(z, {QDate(2024, 5, 7), kNadawca, Qt::darkBlue});
    }
    // Throws instead of returning null, so a missing item fails the test with its name rather than
    // crashing.
    const raport::Tekst& tekst(const QString& nazwa)
    {
        const raport::Tekst* t = strona.znajdz<raport::Tekst>(nazwa);
        if (!t)
            throw std::runtime_error(("no item " + nazwa).toStdString());
        return *t;
    }

    Zestawienie z;
    raport::Strona strona = raport::Strona::a4();
};

// Where an item of the left copy stands; the right copy's twin is checked at the same place
// shifted right.
struct Polozenie {
    const char* element;
    double x, y; // mm from the left copy's margins
    QString tresc;
};

TEST_F(DrukZestawienia, CaptionsOfBothCopiesStandAtTheirPlaces)
{
    EXPECT_EQ(strona.orientacja(), QPageLayout::Portrait);
    EXPECT_NEAR(naMm(strona.rozmiar().width()), 210, 0.5);
    const Polozenie polozenia[] = {
        {"Tytul", 16.7, 2.1, QString::fromUtf8("ZBIORCZE POLECENIE PRZELEWÓW")},
        {"Z_dnia", 0, 8.5, "z dnia :"},
        {"Data", 14.8, 8.5, "07.05.2024"},
        {"Prosba", 0, 13.8, QString::fromUtf8("Proszę o realizację poleceń przelewów, sztuk:")},
        {"Z_rachunku", 0, 18.0, "z rachunku bankowego numer :"},
        {"Rachunek", 0, 22.8, kNadawca},
        {"Rachunki", 0, 28.0, {}},
        {"Kwoty", 66.7, 28.0, {}},
    };
    for (const Polozenie& p : polozenia) {
        // Each item exists twice, _L for the left copy and _P for the right one 99.5 mm further
        // on, both counted from a 10 mm margin; for example Data_P starts at 10 + 99.5 + 14.8 =
        // 124.3 mm.
        for (const auto& [znak, dx] : {std::pair{"_L", 0.0}, std::pair{"_P", 99.5}}) {
            SCOPED_TRACE(std::string(p.element) + znak);
            const raport::Tekst& t = tekst(QString::fromLatin1(p.element) + znak);
            EXPECT_NEAR(naMm(t.ramka.left()), 10 + dx + p.x, 1e-9);
            EXPECT_NEAR(naMm(t.ramka.top()), 10 + p.y, 1e-9);
            // Rachunki and Kwoty get a null text here, so only their place is checked; their lines
            // are checked in the next test.
            if (!p.tresc.isNull()) {
                EXPECT_EQ(t.tresc, p.tresc);
            }
            EXPECT_EQ(t.czcionka.rodzina, "Arial");
            EXPECT_EQ(t.czcionka.punkty, 9);
            EXPECT_EQ(t.kolor, QColor(Qt::darkBlue));
        }
    }
    // The count: 74.1 mm in the left copy, 171.7 mm in the right one.
    EXPECT_NEAR(naMm(tekst("Liczba_L").ramka.left()), 10 + 74.1, 1e-9);
    // The right copy's count stands 97.6 mm after the left one, not the 99.5 mm of every other
    // item, which is why it is checked on its own.
    EXPECT_NEAR(naMm(tekst("Liczba_P").ramka.left()), 10 + 171.7, 1e-9);
    EXPECT_EQ(tekst("Liczba_P").tresc, "2");
    EXPECT_TRUE(tekst("Liczba_L").czcionka.pogrubiona);
    EXPECT_TRUE(tekst("Tytul_P").czcionka.pogrubiona);
    EXPECT_TRUE(tekst("Data_L").czcionka.kursywa && tekst("Data_L").czcionka.pogrubiona);
}

TEST_F(DrukZestawienia, ColumnsListAccountsAndAmountsWithTheTotal)
{
    // Rules of 62 dashes in the accounts column and 20 in the amounts column.
    const QString r62(62, '-'), r20(20, '-');
    const QStringList rachunki = {r62,
                                  "na rachunek : ",
                                  r62,
                                  kRachunekA,
                                  kRachunekB,
                                  r62,
                                  QString(40, ' ') + "SUMA : ",
                                  r62,
                                  " ",
                                  " ",
                                  QString(21, ' ') + QString::fromUtf8("podpis i pieczęć wystawcy")};
    // Line by line the amounts match the accounts: indexes 3 and 4 hold the two amounts beside the
    // two accounts, and index 6 holds the total 150,50 on the SUMA line.
    const QStringList kwoty = {r20, "kwota :", r20, "100,00", "50,50", r20, "150,50", r20};
    for (const char* znak : {"_L", "_P"}) {
        SCOPED_TRACE(znak);
        const raport::Tekst& r = tekst(QStringLiteral("Rachunki") + znak);
        const raport::Tekst& k = tekst(QStringLiteral("Kwoty") + znak);
        EXPECT_EQ(r.tresc.split('\n'), rachunki);
        EXPECT_EQ(k.tresc.split('\n'), kwoty);
        EXPECT_EQ(r.poziomo, raport::Poziomo::Lewo);
        EXPECT_EQ(k.poziomo, raport::Poziomo::Prawo);
        // No wrapping, so each line stays one printed line and the two columns keep matching by
        // index.
        EXPECT_FALSE(r.zawijanie || k.zawijanie);
        EXPECT_NEAR(naMm(r.ramka.width()), 69.1, 1e-9);
        EXPECT_NEAR(naMm(k.ramka.width()), 22.5, 1e-9);
        EXPECT_NEAR(naMm(k.ramka.height()), 243.4, 1e-9);
        EXPECT_EQ(tekst(QStringLiteral("Rachunek") + znak).poziomo, raport::Poziomo::Srodek);
        EXPECT_NEAR(naMm(tekst(QStringLiteral("Rachunek") + znak).ramka.width()), 89.2, 1e-9);
    }
    // Payee names are not printed.
    for (const raport::Element& e : strona.elementy())
        if (const auto* t = e.jako<raport::Tekst>()) {
            // Only Firma A is searched for, across every text element of the page and so in both
            // copies.
            EXPECT_FALSE(t->tresc.contains("Firma A")) << qPrintable(e.nazwa);
        }
}

} // namespace
