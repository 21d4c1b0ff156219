#pragma once
// The seam through which the print service shows a preview: foundation/ui installs the
// window, tests a stand-in for the person.
class QPrinter;

namespace raport {

struct Raport;

class Podglad {
public:
    virtual ~Podglad() = default;
    // Shows the report as it will print on `drukarka` and returns when the person closes the
    // preview; true when the person printed it from the preview window.
    virtual bool pokaz(const Raport& raport, QPrinter& drukarka) = 0;
};

// The installed preview (not owned), or nullptr when none is: a program without windows
// prints without one. Returns the previous one.
Podglad* ustawPodglad(Podglad* podglad);
Podglad* podglad();

} // namespace raport
