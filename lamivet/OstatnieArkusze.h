#pragma once
// The recently used sheet types (Config/last_ety.vek) and the "1...5" button that walks them.
#include <QString>
#include <QStringList>
#include <optional>

namespace lamivet {

inline const QString kPlikOstatnich = QStringLiteral("last_ety.vek");

class OstatnieArkusze {
public:
    const QStringList& wpisy() const { return wpisy_; }
    int kursor() const { return kursor_; } // -1: none
    QString pierwszy() const { return wpisy_.value(0); }

    // Picking an entry in the drop-down: put first unless it is first already.
    void wybrano(const QString& wpis);
    // Applying a sheet type writes the file only when its entry is not the first one.
    bool doZapisu(const QString& wybrany) const { return wybrany != pierwszy(); }
    // ZapiszDoPliku: the selected entry appended, the list cut to five, and the file's lines
    // (the index of the selected entry in the sheet-type list, then the list).
    QStringList zapisz(const QString& wybrany, int indeksWybranego);
    // WczytajZPliku: the list from the file's lines; the index its first line gives.
    std::optional<int> wczytaj(const QStringList& linie);
    // "1...5": the next entry (past the fifth, or past the end, back to none).
    std::optional<QString> nastepny();

private:
    QStringList wpisy_;
    int kursor_ = -1;
};

} // namespace lamivet
