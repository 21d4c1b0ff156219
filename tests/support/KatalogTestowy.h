#pragma once
// A fresh data directory per fixture, made current for the code under test.
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>

class BazaNaSerwerze;

// Every file under a folder (relative path) with a hash of its bytes: a refusal must leave the
// same picture behind.
std::map<QString, QByteArray> migawkaKatalogu(const QString& katalog);

class KatalogTestowy {
public:
    // Creates Bazy/ and Config/ and makes it the data directory. In a server run (SerwerTestowy.h)
    // its tables are in a fresh database of the test server, named in Config/serwer.txt.
    KatalogTestowy();
    ~KatalogTestowy();
    QString sciezka(const QString& wzgledna) const;
    const QString& katalog() const { return katalog_; }
    std::map<QString, QByteArray> migawka() const { return migawkaKatalogu(katalog_); }

private:
    QTemporaryDir tmp_;
    std::unique_ptr<BazaNaSerwerze> serwer_;
    QString katalog_;
};
