#include "PojedynczaInstancja.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace core {

PojedynczaInstancja::PojedynczaInstancja(const QString& tytul)
    : blokada_(std::make_unique<QLockFile>(plikBlokady(tytul)))
{
    // Held for the whole run: never stale by age; QLockFile still takes over the lock of a
    // process that no longer exists.
    blokada_->setStaleLockTime(0);
}

PojedynczaInstancja::~PojedynczaInstancja() { zwolnij(); }

bool PojedynczaInstancja::zajmij()
{
    if (!zajeta_)
        zajeta_ = blokada_->tryLock(0);
    return zajeta_;
}

void PojedynczaInstancja::zwolnij()
{
    if (zajeta_) {
        blokada_->unlock();
        zajeta_ = false;
    }
}

bool PojedynczaInstancja::czyUruchomiony(const QString& tytul)
{
    PojedynczaInstancja proba(tytul);
    return !proba.zajmij();
}

QString PojedynczaInstancja::plikBlokady(const QString& tytul)
{
    QString katalog = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (katalog.isEmpty())
        katalog = QDir::tempPath();
    QDir().mkpath(katalog);
    // Titles carry spaces and Polish letters; a hash keeps the file name portable.
    const QByteArray skrot =
        QCryptographicHash::hash(tytul.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return katalog + "/uvek-" + QString::fromLatin1(skrot) + ".lock";
}

} // namespace core
