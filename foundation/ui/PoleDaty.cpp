/*
 * Gathers typed digits and separators next to QDateEdit's own section editing, and takes a whole
 * typed date once it parses in the field's display format; focus and mouse clicks start the
 * gathering over.
 */
#include "PoleDaty.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace ui {

void PoleDaty::keyPressEvent(QKeyEvent* e)
{
    const QString tekst = e->text();
    const bool cyfra = tekst.size() == 1 && tekst[0].isDigit();
    // A separator is one printable character that is neither a letter, a digit nor a space, such
    // as '.' or '-'.
    const bool separator = tekst.size() == 1 && !cyfra && tekst[0].isPrint() &&
                           !tekst[0].isLetterOrNumber() && !tekst[0].isSpace();
    if (cyfra || separator)
        wpisane_ += tekst;
    else if (!tekst.isEmpty() || e->key() != Qt::Key_Shift)
        wpisane_.clear();
    // QDateEdit already moved on after the last digit, so this separator is swallowed rather than
    // skipping a further part.
    if (separator && poSkoku_) {
        poSkoku_ = false;
        e->accept();
    } else {
        const int przed = currentSectionIndex();
        QDateEdit::keyPressEvent(e);
        poSkoku_ = cyfra && currentSectionIndex() != przed;
    }
    if (!cyfra)
        return;
    // As shown, with one-digit month and day too, or the digits alone.
    const QString format = displayFormat();
    // For "yyyy.MM.dd" this first tries "yyyy.M.d", so "2025.3.4" and "2025.03.04" both parse;
    // failing that, "yyyyMMdd" takes "20250304".
    QDate data = QDate::fromString(wpisane_, QString(format)
                                                 .replace(QLatin1String("MM"), QLatin1String("M"))
                                                 .replace(QLatin1String("dd"), QLatin1String("d")));
    if (!data.isValid())
        data = QDate::fromString(wpisane_, QString(format).remove(QRegularExpression("[^yMd]")));
    if (data.isValid() && data != date()) {
        setDate(data);
        // The cursor goes to the last part, as after a date typed to its end.
        setCurrentSectionIndex(sectionCount() - 1);
    }
}

void PoleDaty::zacznij()
{
    poSkoku_ = false;
    wpisane_.clear();
}

void PoleDaty::focusInEvent(QFocusEvent* e)
{
    zacznij();
    QDateEdit::focusInEvent(e);
}

void PoleDaty::mousePressEvent(QMouseEvent* e)
{
    zacznij();
    QDateEdit::mousePressEvent(e);
}

} // namespace ui
