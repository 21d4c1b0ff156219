#pragma once
// The lock in Bazy/ that keeps two backups, restores or migrations, or one of them and a start
// that opens tables, from running at once, whichever programs start them. The OS frees it when
// its holder dies.
#include <QLockFile>
#include <QString>

namespace core {

// How long a backup (or a start) waits for one already running before it gives up: a
// generation of the large data set takes a few seconds.
inline constexpr int kCzekanieNaKopie = 30000;

inline const QString kKopiaWToku = QString::fromUtf8(
    "Inny program tworzy lub odtwarza właśnie kopię bezpieczeństwa baz. Spróbuj ponownie, "
    "gdy skończy.");

class BlokadaKopii {
public:
    // The lock of the data directory's Bazy/, or of the folder given.
    explicit BlokadaKopii(const QString& folderBaz = {});
    // Waits at most czekajMs for the holder to finish; false when it did not.
    bool zajmij(int czekajMs);
    // The last zajmij failed because the folder cannot be written, not because of a holder.
    bool bezPrawaZapisu() const { return blokada_.error() == QLockFile::PermissionError; }

private:
    QLockFile blokada_;
};

} // namespace core
