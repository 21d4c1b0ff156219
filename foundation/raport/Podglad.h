#pragma once
// The seam through which the print service shows a preview: foundation/ui installs the
// window, tests a stand-in for the person.
#include <QString>
#include <functional>

class QPrinter;

namespace raport {

struct Raport;
class Strona;

class Podglad {
public:
    virtual ~Podglad() = default;
    // Shows the report as it will print on `drukarka` and returns when the person closes the
    // preview; true when the person printed it from the preview window.
    virtual bool pokaz(const Raport& raport, QPrinter& drukarka) = 0;
    // Shows a long printout of `stron` pages, each made by `strona(i)` (from 0) only when it
    // is shown; true when the person asked to print it (the caller then prints, the preview
    // does not).
    virtual bool pokazStrony(const QString& tytul, int stron,
                             const std::function<Strona(int)>& strona) = 0;
};

// The installed preview (not owned), or nullptr when none is: a program without windows
// prints without one. Returns the previous one.
Podglad* ustawPodglad(Podglad* podglad);
Podglad* podglad();

} // namespace raport
