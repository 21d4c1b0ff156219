#pragma once
// PoleDaty: a date field that takes a date typed as it is shown.
#include <QDateEdit>

namespace ui {

// A section filled to its last digit hands the cursor on to the next one by itself; the
// separator the person types next ("2025" "." "03") belongs to that step and is not a second
// one, which would skip the month and give 2025.01.03 for "2025.03.04".
class PoleDaty : public QDateEdit {
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    bool poSkoku_ = false; // the last key filled a section and moved on
};

} // namespace ui
