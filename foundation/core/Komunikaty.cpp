/*
 * Keeps a process-wide pointer to the message service. By default it points to a console service
 * that prints each message to standard error, prefixed with the application name and the kind, and
 * answers every question with the caller's default.
 */
#include "Komunikaty.h"

#include <QCoreApplication>
#include <cstdio>

namespace core {
namespace {

class KomunikatyKonsola final : public Komunikaty {
public:
    void informacja(const QString& t) override { wypisz("INFO", t); }
    void ostrzezenie(const QString& t) override { wypisz("UWAGA", t); }
    void blad(const QString& t) override { wypisz("BŁĄD", t); }
    Odpowiedz pytanie(const QString& t, RodzajPytania, Odpowiedz domyslna) override
    {
        wypisz("PYTANIE", t);
        return domyslna;
    }

private:
    static void wypisz(const char* rodzaj, const QString& t)
    {
        std::fprintf(stderr, "%s: %s: %s\n", qPrintable(tytulAplikacji()), rodzaj, qPrintable(t));
    }
};

KomunikatyKonsola g_konsola;
Komunikaty* g_biezace = &g_konsola;

} // namespace

Komunikaty& komunikaty() { return *g_biezace; }

Komunikaty* ustawKomunikaty(Komunikaty* k)
{
    // The fallback is returned as nullptr, so handing the returned value back to ustawKomunikaty,
    // as KomunikatyDoStrumienia's destructor does, restores the fallback too.
    Komunikaty* poprzednie = g_biezace == &g_konsola ? nullptr : g_biezace;
    g_biezace = k ? k : &g_konsola;
    return poprzednie;
}

QString tytulAplikacji() { return QCoreApplication::applicationName(); }

} // namespace core
