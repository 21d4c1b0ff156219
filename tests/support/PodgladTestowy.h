#pragma once
// Stands for the person at the preview while it is alive: records each report shown and the
// printer it was shown for, then closes the window or prints from it (drukujZPodgladu).
#include "raport/Podglad.h"
#include "raport/Raport.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <vector>

class PodgladTestowy final : public raport::Podglad {
public:
    PodgladTestowy() : poprzedni_(raport::ustawPodglad(this)) {}
    ~PodgladTestowy() override { raport::ustawPodglad(poprzedni_); }
    PodgladTestowy(const PodgladTestowy&) = delete;
    PodgladTestowy& operator=(const PodgladTestowy&) = delete;

    bool pokaz(const raport::Raport& raport, QPrinter& drukarka) override
    {
        pokazane.push_back(raport);
        dokument = drukarka.docName();
        pelnaStrona = drukarka.fullPage();
        kopie = drukarka.copyCount();
        uklad = drukarka.pageLayout();
        format = drukarka.outputFormat();
        plik = drukarka.outputFileName();
        return drukujZPodgladu;
    }

    bool pokazStrony(const QString& tytul, int stron,
                     const std::function<raport::Strona(int)>& strona) override
    {
        tytulyStron << tytul;
        // The person looks at the last page, then the first.
        for (int i : {stron - 1, 0})
            ogladaneStrony.push_back(strona(i));
        liczbaStron = stron;
        return drukujZPodgladu;
    }

    QStringList tytuly() const
    {
        QStringList t;
        for (const raport::Raport& r : pokazane)
            t << r.tytul;
        return t;
    }

    bool drukujZPodgladu = false;
    QStringList tytulyStron;
    std::vector<raport::Strona> ogladaneStrony;
    int liczbaStron = 0;
    std::vector<raport::Raport> pokazane;
    // The printer of the last preview.
    QString dokument, plik;
    bool pelnaStrona = false;
    int kopie = 0;
    QPageLayout uklad;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;

private:
    raport::Podglad* poprzedni_;
};
