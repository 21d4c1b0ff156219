#pragma once
// The arguments of printing without a window, read and checked before any file is opened.
#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace velkora::druk {

inline const QString kArgumentDruku = QStringLiteral("--print-form");

// Exit codes of the mode besides 0.
inline constexpr int kBladArgumentow = 2;
inline constexpr int kBladWydruku = 1;

// A refusal: the exit code and the sentence for standard error (empty when the message
// service has already said it).
struct BladWsadowy {
    int kod;
    QString tekst;
};

struct ArgumentyWsadowe {
    QString katalog; // absolute; empty: the program's own directory
    qint64 druk = 0, nadawca = 0, adresat = 0, grupa = 0;
    QString kwota = QStringLiteral("0,00"), wartosc = QStringLiteral("0,00"), tytul;
    bool rewers = false, rejestr = false;
    int kopie = 1;
    std::optional<QString> profil;
    QString pdf; // absolute; empty: to a printer (or the PDF folder)
    QString drukarka;
};

// Reads the arguments (the first one is the program). Paths are taken relative to `start`, the
// directory the command was started in. Any refusal is a bad argument (kBladArgumentow).
std::variant<ArgumentyWsadowe, BladWsadowy> czytajArgumentyWsadowe(const QStringList& argumenty,
                                                                   const QDir& start);

} // namespace velkora::druk
