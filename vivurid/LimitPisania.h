#pragma once
// The typing limit of the item dialog's fields. A line edit's own maxLength would also cut
// text set into it (an addressee's data longer than the dialog's limit, copied from the
// table); this limit holds only for what is typed or pasted.
#include <QLineEdit>
#include <QValidator>

namespace vivurid {

class LimitPisania : public QValidator {
public:
    LimitPisania(QLineEdit* pole, int limit) : QValidator(pole), pole_(pole), limit_(limit) {}

    // A text never grows past the limit (or past what it already held); pasting is cut.
    State validate(QString& tekst, int& pozycja) const override
    {
        const qsizetype granica = qMax<qsizetype>(limit_, pole_->text().size());
        if (tekst.size() > granica) {
            tekst.truncate(granica);
            pozycja = qMin<int>(pozycja, int(granica));
        }
        return Acceptable;
    }

private:
    QLineEdit* pole_;
    int limit_;
};

// Sets the limit on the field (0: none).
inline void ustawLimit(QLineEdit* pole, int limit)
{
    if (limit > 0)
        pole->setValidator(new LimitPisania(pole, limit));
}

} // namespace vivurid
