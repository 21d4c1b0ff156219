#pragma once
// PoleDaty: a date field that takes a date typed as it is shown.
#include <QDateEdit>

namespace ui {

// The keys typed since the field was entered or clicked are gathered: once they form a whole
// date in the field's format ("2025.03.04", or its digits alone), that date is taken, whichever
// part the cursor stood in. Typing into one part (the day alone) works as ever; and a part filled
// to its last digit hands the cursor on to the next by itself, so the separator typed after it
// is not a second step (which would skip the month and give 2025.01.03 for "2025.03.04").
class PoleDaty : public QDateEdit {
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void zacznij();

    bool poSkoku_ = false; // the last key filled a part and moved on
    QString wpisane_;      // digits and separators typed since the field was entered
};

} // namespace ui
