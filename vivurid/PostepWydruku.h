#pragma once
// The progress of a long listing in the window: a bar over the register's rows and a button
// that cancels; the window stays responsive while the rows are read.
#include "ZrodloZestawienia.h"

#include <QProgressDialog>

namespace vivurid {

class PostepWydruku {
public:
    PostepWydruku(QWidget* okno, const QString& tekst, qint64 wierszy);
    // What the listing calls after each row: false once the clerk cancelled.
    PostepZestawienia funkcja();
    QProgressDialog& okno() { return okno_; }

private:
    QProgressDialog okno_;
    qint64 wierszy_;
};

} // namespace vivurid
