#pragma once
// The typing limit of the item dialog's fields. A line edit's maxLength also cuts text set into
// it, and an addressee's data copied from the table may be longer than the dialog's limit: such
// text is set whole, with the limit raised to its length for as long as it stands.
#include <QLineEdit>
#include <QVariant>

namespace vivurid {

inline constexpr const char* kLimitPisania = "limitPisania";

// The field's typing limit (0: none).
inline void ustawLimit(QLineEdit* pole, int limit)
{
    if (limit <= 0)
        return;
    pole->setProperty(kLimitPisania, limit);
    pole->setMaxLength(limit);
}

// Sets the text uncut; typing cannot make it longer than the limit or than this text.
inline void wpiszTekst(QLineEdit* pole, const QString& tekst)
{
    const int limit = pole->property(kLimitPisania).toInt();
    if (limit > 0)
        pole->setMaxLength(qMax(limit, int(tekst.size())));
    pole->setText(tekst);
}

} // namespace vivurid
