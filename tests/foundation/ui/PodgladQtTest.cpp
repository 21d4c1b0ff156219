// The preview window: printing from it into a PDF file goes through the whole-file writer.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "raport/Raport.h"
#include "raport/Strona.h"
#include "ui/PodgladQt.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

raport::Raport raportProbny()
{
    raport::Strona s = raport::Strona::a4(QPageLayout::Portrait);
    s.dodaj("QRLabel1", raport::Tekst{.ramka = {96, 96, 400, 40}, .tresc = "Podgląd"});
    return raport::Raport{QStringLiteral("Test"), {s}};
}

TEST(PodgladQt, PrintingFromThePreviewWritesTheWholePdfInPlaceOfTheOldOne)
{
    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    const QString plik = katalog.sciezka("wydruk.pdf");
    {
        QFile stary(plik);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary plik");
    }
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(plik);
    // Held open across the print: a file replaced by a rename keeps its old bytes here, one that
    // Qt's engine wrote over in place does not.
    QFile trzymany(plik);
    ASSERT_TRUE(trzymany.open(QIODevice::ReadOnly));

    bool wydrukowano = false;
    QTimer::singleShot(0, [&] {
        auto* okno = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        auto* widok = okno->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widok, nullptr);
        widok->print();
        wydrukowano = true;
        okno->reject();
    });
    ui::PodgladQt().pokaz(raportProbny(), drukarka);
    ASSERT_TRUE(wydrukowano);
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty()) << komunikaty.teksty().join('\n').toStdString();
    QFile nowy(plik);
    ASSERT_TRUE(nowy.open(QIODevice::ReadOnly));
    const QByteArray pdf = nowy.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(trzymany.readAll(), QByteArray("stary plik")) << "replaced whole, not written over";
}

} // namespace
