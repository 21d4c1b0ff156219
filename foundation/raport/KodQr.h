#pragma once
// A QR code as vector items of the page model (black squares on a white quiet zone), so that it
// prints sharp at any resolution. Encoded by libqrencode.
#include "raport/Element.h"

#include <QByteArray>
#include <QPointF>
#include <vector>

namespace raport {

// The code of `dane` (bytes, error correction level M) as a white square of side `bok` with its
// top left corner at `rog`, the quiet zone of four modules inside it, and one black rectangle
// per run of dark modules in a row; every item named `nazwa`. Empty when the data does not fit.
std::vector<Element> kodQr(const QString& nazwa, const QByteArray& dane, QPointF rog, double bok);

} // namespace raport
