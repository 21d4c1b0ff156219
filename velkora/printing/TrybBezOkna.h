#pragma once
// What every window-less mode of Velkora shares: messages to a stream, the data directory
// checked and made current, a relative PDF folder kept where the command was started.
#include "DrukWsadowyArgumenty.h"
#include "core/KomunikatyDoStrumienia.h"

#include <QDir>
#include <QTextStream>
#include <optional>

namespace velkora::druk {

// Messages of the layers below (the storage layer's errors, the print service's failures) go
// to the error stream while a mode runs: core::KomunikatyDoStrumienia.
using core::KomunikatyDoStrumienia;

// The data directory named (or the program's own when `katalog` is empty) made current, when
// it holds the data; a mistyped one is a bad argument.
std::optional<BladWsadowy> ustalKatalogWsadowy(const QString& katalog);

// A PDF folder given relative to where the command was started stays there, like the paths
// among the arguments.
void ustalKatalogPdf(const QDir& start);

} // namespace velkora::druk
