#pragma once
// REWERS, the return-correspondence switch: printing and the register swap sender and
// addressee while it is ticked.
#include <QString>

class QCheckBox;
class QFrame;

namespace velkora {

// The payment title after the switch: "REWERS: " put in front when ticked; when unticked the
// first 8 characters go, whatever the user made of them.
QString tytulPoRewersie(const QString& tytul, bool rewers);

// Red frame and box with a white bold caption when ticked; the normal look otherwise.
void pokazRewers(QCheckBox* rewers, QFrame* ramka);

} // namespace velkora
