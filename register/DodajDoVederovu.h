#pragma once
// DodajDoVederovu: the register entry of a printed form, with its question and option checks.
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace rejestr {

inline const QString kPytanieORejestr =
    QString::fromUtf8("Czy zapisać zdarzenie do Vederovu korespondencji?");
inline const QString kNieZapisano =
    QString::fromUtf8("Transakcja nie została zapisana do Vederovu");

// The two register options of the program options.
struct OpcjeRejestru {
    bool automatyczne = false;  // "automatyczne dodawanie do Vederovu"
    bool potwierdzenie = false; // "żądanie potwierdzenia dodawania do Vederovu"
};

// Where and how the entry goes: the connection with vederov attached, the options and the
// main window's REWERS switch.
struct KontekstRejestru {
    QSqlDatabase db;
    OpcjeRejestru opcje;
    bool rewers = false;
};

// The notes as stored: a leading "REWERS: " dropped, then "REWERS " in front under REWERS.
QString uwagiWpisu(const QString& uwagi, bool rewers);

// Asks, checks the options and the two numbers, and appends the entry dated `teraz`; the new
// entry's number, or nothing when nothing was recorded. A zero number or a failed write shows
// kNieZapisano.
std::optional<qint64> DodajDoVederovu(const KontekstRejestru& k, qint64 adresat, qint64 nadawca,
                                      const QString& zdarzenie, const QString& kwota,
                                      const QString& uwagi,
                                      const QDateTime& teraz = QDateTime::currentDateTime());

} // namespace rejestr
