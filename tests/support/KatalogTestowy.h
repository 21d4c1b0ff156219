#pragma once
// A fresh data directory per fixture, made current for the code under test.
#include <QString>
#include <QTemporaryDir>
#include <map>

// Every file under a folder (relative path) with a hash of its bytes: a refusal must leave the
// same picture behind.
std::map<QString, QByteArray> migawkaKatalogu(const QString& katalog);

class KatalogTestowy {
public:
    KatalogTestowy(); // creates Bazy/ and Config/ and makes it the data directory
    QString sciezka(const QString& wzgledna) const;
    const QString& katalog() const { return katalog_; }
    std::map<QString, QByteArray> migawka() const { return migawkaKatalogu(katalog_); }

private:
    QTemporaryDir tmp_;
    QString katalog_;
};
