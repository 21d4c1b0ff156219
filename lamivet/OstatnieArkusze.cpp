/*
 * Keeps the recent sheet types and a cursor over them. wybrano puts new picks in front, zapisz
 * produces the file's lines, wczytaj restores the list from them, and nastepny steps the cursor
 * for the "1...5" button.
 */
#include "OstatnieArkusze.h"

#include "Miniatura.h"

namespace lamivet {

void OstatnieArkusze::wybrano(const QString& wpis)
{
    if (wpis == pierwszy())
        return;
    // Only the first entry is compared, so an equal entry further down stays in the list as well.
    wpisy_.prepend(wpis);
    kursor_ = 0;
}

QStringList OstatnieArkusze::zapisz(const QString& wybrany, int indeksWybranego)
{
    // No sheet type chosen: the index -1 and the list as it was.
    if (!wybrany.isEmpty())
        wpisy_ << wybrany;
    while (wpisy_.size() > 5)
        wpisy_.removeLast();
    return QStringList{QString::number(indeksWybranego)} + wpisy_;
}

std::optional<int> OstatnieArkusze::wczytaj(const QStringList& linie)
{
    // The first line is the saved index, not an entry; mid(1) of an empty list is empty.
    wpisy_ = linie.mid(1);
    kursor_ = -1;
    if (linie.isEmpty())
        return std::nullopt;
    return liczbaCalkowita(linie.first());
}

std::optional<QString> OstatnieArkusze::nastepny()
{
    // After the fifth entry the cursor goes back to -1. Example with 3 entries: 0, 1, 2, then 3 is
    // past the end, so the cursor resets and nothing is returned.
    if (kursor_ == 4)
        kursor_ = -1;
    ++kursor_;
    if (kursor_ >= wpisy_.size()) {
        kursor_ = -1;
        return std::nullopt;
    }
    return wpisy_[kursor_];
}

} // namespace lamivet
