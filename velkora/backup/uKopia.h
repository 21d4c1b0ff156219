#pragma once
// TfKopia: the progress window of a backup or a restore ("Tworzenie kopii bezpieczeństwa").
#include "Kopie.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace velkora::kopia {

class TfKopia : public QDialog {
    Q_OBJECT
public:
    explicit TfKopia(QWidget* parent = nullptr);

    // Shown and painted before the first file is copied.
    void pokaz();
    // File i of n, from z to do_; painted at once, the copy runs on this thread.
    void Kopiuj(const QString& z, const QString& do_, int i, int n);
    // The "z :" and "do :" lines emptied and the end said.
    void zakoncz();
    Postep postep();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QProgressBar* ProgressBar1;

private:
    void odswiez();
};

} // namespace velkora::kopia
