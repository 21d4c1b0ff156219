#pragma once
// Message service: every message box of the suite goes through it, so tests can script the answers.
#include <QString>

namespace core {

enum class Odpowiedz { Ok, Tak, Nie, Anuluj };
enum class RodzajPytania { TakNie, TakNieAnuluj };

class Komunikaty {
public:
    virtual ~Komunikaty() = default;
    virtual void informacja(const QString& tekst) = 0;
    virtual void ostrzezenie(const QString& tekst) = 0;
    // The platform's own error box (input/output, conversion, database errors).
    virtual void blad(const QString& tekst) = 0;
    virtual Odpowiedz pytanie(const QString& tekst, RodzajPytania rodzaj = RodzajPytania::TakNie,
                              Odpowiedz domyslna = Odpowiedz::Tak) = 0;
};

// The installed service; before ui installs the window one, messages go to standard error
// and questions take their default answer.
Komunikaty& komunikaty();
// Installs a service (not owned); nullptr restores the fallback. Returns the previous one.
Komunikaty* ustawKomunikaty(Komunikaty* k);

// Caption of every message box: the application title.
QString tytulAplikacji();

} // namespace core
