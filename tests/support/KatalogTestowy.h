#pragma once
// A fresh data directory per fixture, made current for the code under test.
#include <QString>
#include <QTemporaryDir>

class KatalogTestowy {
public:
    KatalogTestowy(); // creates Bazy/ and Config/ and makes it the data directory
    QString sciezka(const QString& wzgledna) const;
    const QString& katalog() const { return katalog_; }

private:
    QTemporaryDir tmp_;
    QString katalog_;
};
