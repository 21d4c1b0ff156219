#pragma once
// The lock in the data directory that keeps two backups (or a backup and a restore) from
// running at once, whichever programs start them. The OS frees it when its holder dies.
#include <QLockFile>
#include <QString>

namespace velkora::kopia {

// How long a backup waits for one already running before it gives up: a generation of the large
// data set takes a few seconds.
inline constexpr int kCzekanieNaKopie = 30000;

inline const QString kKopiaWToku = QString::fromUtf8(
    "Inny program tworzy lub odtwarza właśnie kopię bezpieczeństwa baz. Spróbuj ponownie, "
    "gdy skończy.");

class BlokadaKopii {
public:
    BlokadaKopii();
    // Waits at most czekajMs for the holder to finish; false when it did not.
    bool zajmij(int czekajMs);

private:
    QLockFile blokada_;
};

} // namespace velkora::kopia
