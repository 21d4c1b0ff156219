/*
 * Appends each message, with its kind, to zapis_ in order of arrival, and answers each question
 * with the next queued answer. The constructor installs this object as the message service and
 * keeps the one it replaced. The destructor restores that service and fails the test if any queued
 * answer was never used.
 */
#include "KomunikatySkrypt.h"

#include <gtest/gtest.h>

KomunikatySkrypt::KomunikatySkrypt() { poprzednie_ = core::ustawKomunikaty(this); }

KomunikatySkrypt::~KomunikatySkrypt()
{
    EXPECT_TRUE(odpowiedzi_.empty()) << odpowiedzi_.size() << " queued answers never asked for";
    core::ustawKomunikaty(poprzednie_);
}

void KomunikatySkrypt::informacja(const QString& t) { zapis_.append({Komunikat::Rodzaj::Informacja, t}); }
void KomunikatySkrypt::ostrzezenie(const QString& t) { zapis_.append({Komunikat::Rodzaj::Ostrzezenie, t}); }
void KomunikatySkrypt::blad(const QString& t) { zapis_.append({Komunikat::Rodzaj::Blad, t}); }

core::Odpowiedz KomunikatySkrypt::pytanie(const QString& t, core::RodzajPytania, core::Odpowiedz domyslna)
{
    zapis_.append({Komunikat::Rodzaj::Pytanie, t});
    // With nothing queued, the failure is recorded but the caller's default is returned, so the
    // code under test runs to its end.
    if (odpowiedzi_.empty()) {
        ADD_FAILURE() << "unexpected question: " << t.toStdString();
        return domyslna;
    }
    const core::Odpowiedz o = odpowiedzi_.front();
    odpowiedzi_.pop_front();
    return o;
}

// Keeps only the texts, in order, dropping the kinds.
QStringList KomunikatySkrypt::teksty() const
{
    QStringList t;
    for (const auto& k : zapis_)
        t << k.tekst;
    return t;
}
