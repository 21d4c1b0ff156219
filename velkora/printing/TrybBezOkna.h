#pragma once
// What every window-less mode of Velkora shares: messages to a stream, the data directory
// checked and made current, a relative PDF folder kept where the command was started.
#include "DrukWsadowyArgumenty.h"
#include "core/Komunikaty.h"

#include <QDir>
#include <QTextStream>
#include <optional>

namespace velkora::druk {

// Messages of the layers below (the storage layer's errors, the print service's failures) go
// to the error stream while the mode runs: there is nobody to read a box. Nothing is asked; a
// question is answered No.
class KomunikatyDoStrumienia final : public core::Komunikaty {
public:
    explicit KomunikatyDoStrumienia(QTextStream& strumien);
    ~KomunikatyDoStrumienia() override;
    KomunikatyDoStrumienia(const KomunikatyDoStrumienia&) = delete;
    KomunikatyDoStrumienia& operator=(const KomunikatyDoStrumienia&) = delete;

    void informacja(const QString& t) override { wypisz(t); }
    void ostrzezenie(const QString& t) override { wypisz(t); }
    void blad(const QString& t) override { wypisz(t); }
    core::Odpowiedz pytanie(const QString& t, core::RodzajPytania rodzaj, core::Odpowiedz) override;

private:
    void wypisz(const QString& t) { strumien_ << t << Qt::endl; }

    QTextStream& strumien_;
    core::Komunikaty* poprzednie_;
};

// The data directory named (or the program's own when `katalog` is empty) made current, when
// it holds the data; a mistyped one is a bad argument.
std::optional<BladWsadowy> ustalKatalogWsadowy(const QString& katalog);

// A PDF folder given relative to where the command was started stays there, like the paths
// among the arguments.
void ustalKatalogPdf(const QDir& start);

} // namespace velkora::druk
