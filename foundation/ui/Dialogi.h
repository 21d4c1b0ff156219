#pragma once
// The seam through which every custom modal window of the suite is shown: a person gets
// exec(), tests install a handler that plays the person on the shown window.
#include <functional>

class QDialog;

namespace ui {

// Plays the person on a shown dialog and returns its result code.
using ObslugaDialogu = std::function<int(QDialog&)>;

// Shows the dialog modally and returns its result (QDialog::Accepted / Rejected).
int pokazModalnie(QDialog& dialog);

// Installs a handler in place of the person (empty restores exec()); returns the previous one.
ObslugaDialogu ustawObslugeDialogow(ObslugaDialogu obsluga);

} // namespace ui
