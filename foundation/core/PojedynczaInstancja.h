#pragma once
// Single-instance guard named after a program's title. The OS frees it when the process dies,
// so a crashed program never blocks the next start.
#include <QLockFile>
#include <QString>
#include <memory>

namespace core {

class PojedynczaInstancja {
public:
    explicit PojedynczaInstancja(const QString& tytul);
    ~PojedynczaInstancja();

    // Takes the guard; false when another live process holds it.
    bool zajmij();
    void zwolnij();
    bool zajeta() const { return zajeta_; }

    // True when a live process holds the guard of this title (taken and released at once).
    static bool czyUruchomiony(const QString& tytul);
    static QString plikBlokady(const QString& tytul);

private:
    std::unique_ptr<QLockFile> blokada_;
    bool zajeta_ = false;
};

} // namespace core
