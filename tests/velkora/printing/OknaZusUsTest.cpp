// The ZUS and tax-office dialogs wired to their plain rules: what FormShow loads, and what
// leaving a checked field says.
#include "DaneTestowe.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "core/PlikTekstowy.h"
#include "printing/okna/uMainUS.h"
#include "printing/okna/uMainZus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace velkora::druk;

class OknaZusUs : public ::testing::Test {
protected:
    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
};

// ustaw comes first and the payer name it sets survives FormShow, but the amount "9,99" set there
// does not: the ten lines written to Config/zus.vek are read by FormShow and take over the second
// payment's amount, print flag and field state.
TEST_F(OknaZusUs, ZusFormShowKeepsThePayerAndReadsTheFileOverTheDefaults)
{
    TfMainZus okno;
    DaneZus d;
    d.nazwa = "Biuro Bilans";
    d.wplaty[1].kwota = "9,99";
    okno.ustaw(d);
    // The file must be on disk before FormShow, because FormShow is the call that reads it;
    // writing it afterwards would leave the ustaw values in place.
    core::zapiszLinie(katalog.sciezka("Config/zus.vek"),
                      {"1", "0", "1", "0", "", "1", "1", "1", "1", "4"});
    okno.FormShow();
    const DaneZus wynik = okno.dane();
    EXPECT_EQ(wynik.nazwa, "Biuro Bilans");
    EXPECT_EQ(wynik.wplaty[1].kwota, "0,00");
    EXPECT_FALSE(wynik.wplaty[1].drukuj);
    EXPECT_FALSE(okno.EditKwota[1]->isEnabled());
    EXPECT_FALSE(wynik.przelew);
    EXPECT_EQ(wynik.typIdentyfikatora, 1);
    EXPECT_EQ(wynik.wplaty[0].typ, 4);
    EXPECT_EQ(wynik.wplaty[2].konto, "733");
    // After FormShow the combo holds exactly four entries and the first tab is current.
    EXPECT_EQ(okno.ComboBox1->count(), 4);
    EXPECT_EQ(okno.PageControl1->currentIndex(), 0);
}

// The exit handlers are called directly here, so no window or focus is needed; only "x" is refused
// among the amounts, and "12,5" is padded to two decimals without a message.
TEST_F(OknaZusUs, ZusFieldsCheckedOnLeaving)
{
    TfMainZus okno;
    okno.EditKwota[0]->setText("12,5");
    okno.KwotaExit(0);
    EXPECT_EQ(okno.EditKwota[0]->text(), "12,50");
    okno.EditKwota[0]->setText("x");
    okno.KwotaExit(0);
    EXPECT_EQ(okno.EditKwota[0]->text(), "0,00");
    okno.Edit6->setText("111-111 1111");
    okno.Edit6Exit();
    okno.Edit5->setText("AB 12");
    okno.Edit5Exit();
    // Each refused field adds one entry in call order, so the list length also shows that the
    // accepted amount raised nothing.
    EXPECT_EQ(komunikaty.teksty(),
              QStringList({"Błędnie wprowadzona wartość.",
                           "Numer NIP nie może zawierać znaku \"-\" lub spacji.",
                           "Numer NIP nie może zawierać znaku \"-\" lub spacji.",
                           "Identyfikator nie może zawierać znaku \"-\" lub spacji."}));
}

// A minus sign or more than the words can say is refused like any text that is not a number:
// the ZUS field falls back to "0,00", the tax-office field keeps the text; both keep the focus.
TEST_F(OknaZusUs, NegativeAndTooLargeAmountsAreRefused)
{
    const char* kwoty[] = {"-5", "-0,01", "1000000000"};
    TfMainZus zus;
    // Focus only moves between fields of an active window, so the dialog is shown and the test
    // waits for activation before relying on focus changes to run the exit check.
    zus.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&zus));
    zus.EditKwota[1]->setFocus();
    for (const char* kwota : kwoty) {
        zus.EditKwota[1]->setText(kwota);
        zus.EditKwota[0]->setFocus(); // leaving the field
        EXPECT_EQ(zus.EditKwota[1]->text(), "0,00") << kwota;
        // A refused value pulls the focus back into the field it came from.
        EXPECT_TRUE(zus.EditKwota[1]->hasFocus()) << kwota;
    }
    // Ten characters pass the check, and no fourth message follows, so the count below stays at
    // one per entry of kwoty.
    zus.EditKwota[1]->setText("99999999,9"); // the ZUS field holds ten characters
    zus.EditKwota[0]->setFocus();
    EXPECT_EQ(zus.EditKwota[1]->text(), "99999999,9"); // ",90" cut by the field's limit
    EXPECT_EQ(komunikaty.teksty(), QStringList(3, "Błędnie wprowadzona wartość."));
    zus.hide();

    // Cleared so that the tax-office half counts only its own three messages.
    komunikaty.wyczysc();
    TfMainUS us;
    us.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&us));
    us.Edit6->setFocus();
    for (const char* kwota : kwoty) {
        us.Edit6->setText(kwota);
        us.Edit1->setFocus();
        EXPECT_EQ(us.Edit6->text(), kwota);
        EXPECT_TRUE(us.Edit6->hasFocus()) << kwota;
    }
    // Twelve characters, nine digits before the comma, are accepted unchanged and add no message.
    us.Edit6->setText("999999999,99");
    us.Edit1->setFocus();
    EXPECT_EQ(us.Edit6->text(), "999999999,99");
    EXPECT_EQ(komunikaty.teksty(), QStringList(3, "Błędna wartość w polu: \"Kwota wpłaty\"."));
}

// ustaw with default data gives every payment type 0; only the payment tied to the clicked group
// changes.
TEST_F(OknaZusUs, ZusTypeClickFollowsAndDigitModeSpeaksOnlyOnTheOptionsTab)
{
    TfMainZus okno;
    okno.ustaw(DaneZus{});
    // Button id 3 of the second group is expected to set the third payment's typ, leaving the
    // first at 0.
    okno.TypWplaty[1]->button(3)->click();
    EXPECT_EQ(okno.dane().wplaty[0].typ, 0);
    EXPECT_EQ(okno.dane().wplaty[2].typ, 3);

    // With the first tab current the click says nothing; the same click made while tab index 1 is
    // current gives the hint and leaves the account field limited to three characters.
    okno.CheckBoxTylkoCyfry[0]->click();
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
    okno.PageControl1->setCurrentIndex(1);
    okno.CheckBoxTylkoCyfry[0]->click();
    EXPECT_EQ(komunikaty.teksty(),
              QStringList{"W pole obok proszę wpisać tylko 3 cyfry odpowiednio: 1, 2 i 21."});
    EXPECT_EQ(okno.EditKonto[0]->maxLength(), 3);
}

// Both files are written before FormShow, which reads them. Then the grid values passed to
// ustawSiatki fill the payer, identifier and amount over what the file gave.
TEST_F(OknaZusUs, UsFormShowPrefillsFromTheGridsAfterTheFile)
{
    core::zapiszLinie(katalog.sciezka("Config/symb_pit.vek"), {"PIT-4", "VAT-7"});
    // The first two lines give przelew false and kratka true. The third, 1, picks the second
    // symbol of symb_pit.vek ("VAT-7"), and with the fourth, 5, ComboBox6 ends with no current
    // item.
    core::zapiszLinie(katalog.sciezka("Config/us.vek"), {"0", "1", "1", "5"});
    QStringList nadawca = dane_testowe::kartaNadawcy();
    nadawca[1] = QString(60, 'F');
    TfMainUS okno;
    okno.ustawSiatki(nadawca, dane_testowe::kartaAdresata(), "12,50");
    okno.FormShow();
    const DaneUs d = okno.dane();
    EXPECT_FALSE(d.przelew);
    EXPECT_TRUE(d.kratka);
    EXPECT_EQ(d.symbol, "VAT-7");
    EXPECT_EQ(okno.ComboBox6->currentIndex(), -1);
    // The 60-character firm is cut to 54, the number of payer boxes on the slip (boxes 130 to
    // 183).
    EXPECT_EQ(d.wplacajacy, QString(54, 'F'));
    EXPECT_EQ(d.identyfikator, "111-111-11-11");
    EXPECT_EQ(d.kwota, "12,50");
    EXPECT_EQ(okno.ComboBox1->count(), 13);
    EXPECT_TRUE(okno.RadioButton7->font().bold());

    // This is the only message expected, so FormShow itself raised none.
    okno.Edit6->setText("1,2,3");
    okno.Edit6Exit();
    EXPECT_EQ(komunikaty.teksty(), QStringList{"Błędna wartość w polu: \"Kwota wpłaty\"."});
}

} // namespace
