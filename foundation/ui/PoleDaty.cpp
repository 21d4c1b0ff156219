#include "PoleDaty.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

void PoleDaty::keyPressEvent(QKeyEvent* e)
{
    const QString tekst = e->text();
    const bool cyfra = tekst.size() == 1 && tekst[0].isDigit();
    const bool separator = tekst.size() == 1 && !cyfra && tekst[0].isPrint() &&
                           !tekst[0].isLetterOrNumber() && !tekst[0].isSpace();
    if (separator && poSkoku_) {
        poSkoku_ = false;
        e->accept();
        return;
    }
    // A digit typed at the start of a part (after a click or Home) replaces the part, as it
    // does when the part is selected, instead of being refused by a full part.
    const int kursor = lineEdit()->cursorPosition();
    if (cyfra && !lineEdit()->hasSelectedText() &&
        (kursor == 0 || !text().at(kursor - 1).isDigit()))
        setSelectedSection(currentSection());
    const int przed = currentSectionIndex();
    QDateEdit::keyPressEvent(e);
    poSkoku_ = cyfra && currentSectionIndex() != przed;
}

void PoleDaty::focusInEvent(QFocusEvent* e)
{
    poSkoku_ = false;
    QDateEdit::focusInEvent(e);
}

} // namespace ui
