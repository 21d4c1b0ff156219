#pragma once
// Building blocks of the windows' control trees: every control carries its system name.
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace ui {

template <typename T> T* kontrolka(QWidget* rodzic, const char* nazwa)
{
    auto* k = new T(rodzic);
    k->setObjectName(QLatin1String(nazwa));
    return k;
}

// A push button that leaves Enter to the field that has the focus.
inline QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = kontrolka<QPushButton>(rodzic, nazwa);
    b->setText(tekst);
    b->setAutoDefault(false);
    return b;
}

} // namespace ui
