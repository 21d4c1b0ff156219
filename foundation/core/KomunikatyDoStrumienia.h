#pragma once
// The message service of a window-less run: every message goes to a text stream (standard
// error), as there is nobody to read a box; nothing is asked, a question is answered No.
#include "core/Komunikaty.h"

#include <QTextStream>

namespace core {

class KomunikatyDoStrumienia final : public Komunikaty {
public:
    explicit KomunikatyDoStrumienia(QTextStream& strumien)
        : strumien_(strumien), poprzednie_(ustawKomunikaty(this))
    {
    }
    ~KomunikatyDoStrumienia() override { ustawKomunikaty(poprzednie_); }
    KomunikatyDoStrumienia(const KomunikatyDoStrumienia&) = delete;
    KomunikatyDoStrumienia& operator=(const KomunikatyDoStrumienia&) = delete;

    void informacja(const QString& t) override { wypisz(t); }
    void ostrzezenie(const QString& t) override { wypisz(t); }
    void blad(const QString& t) override { wypisz(t); }
    Odpowiedz pytanie(const QString& t, RodzajPytania rodzaj, Odpowiedz) override
    {
        wypisz(t);
        return rodzaj == RodzajPytania::TakNie ? Odpowiedz::Nie : Odpowiedz::Anuluj;
    }

private:
    void wypisz(const QString& t) { strumien_ << t << Qt::endl; }

    QTextStream& strumien_;
    Komunikaty* poprzednie_;
};

} // namespace core
