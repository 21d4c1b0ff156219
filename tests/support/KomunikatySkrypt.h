#pragma once
// Scripted stand-in for the person at the message boxes: records every message and answers
// questions from a queue; a question with no answer queued fails the test.
#include "core/Komunikaty.h"

#include <QList>
#include <QString>
#include <deque>

struct Komunikat {
    enum class Rodzaj { Informacja, Ostrzezenie, Blad, Pytanie } rodzaj;
    QString tekst;
};

class KomunikatySkrypt final : public core::Komunikaty {
public:
    KomunikatySkrypt();  // installs itself
    ~KomunikatySkrypt(); // restores the previous service; fails if answers were left unused

    void odpowiedz(core::Odpowiedz o) { odpowiedzi_.push_back(o); }

    void informacja(const QString& t) override;
    void ostrzezenie(const QString& t) override;
    void blad(const QString& t) override;
    core::Odpowiedz pytanie(const QString& t, core::RodzajPytania, core::Odpowiedz) override;

    const QList<Komunikat>& wszystkie() const { return zapis_; }
    QStringList teksty() const;
    void wyczysc() { zapis_.clear(); }

private:
    QList<Komunikat> zapis_;
    std::deque<core::Odpowiedz> odpowiedzi_;
    core::Komunikaty* poprzednie_ = nullptr;
};
