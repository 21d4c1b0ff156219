#include "KatalogDanych.h"

#include "Ustawienia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace core {
namespace {
QString g_katalog;

QString zUkosnikiem(QString k)
{
    k = QDir::cleanPath(QDir(k).absolutePath());
    if (!k.endsWith('/'))
        k += '/';
    return k;
}
} // namespace

const QString& katalogDanych() { return g_katalog; }

void ustawKatalogDanych(const QString& katalog) { g_katalog = zUkosnikiem(katalog); }

QString sciezkaDanych(const QString& wzgledna)
{
    QString w = wzgledna;
    w.replace('\\', '/');
    return g_katalog + w;
}

QString argumentKataloguDanych(const QStringList& argumenty)
{
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QLatin1String("--data-dir") && i + 1 < argumenty.size())
            return argumenty[i + 1];
        if (a.startsWith(QLatin1String("--data-dir=")))
            return a.mid(11);
    }
    return {};
}

QString ustalKatalogDanych(const QStringList& argumenty, ZrodloKatalogu zrodlo)
{
    QString katalog = argumentKataloguDanych(argumenty);
    if (katalog.isEmpty()) {
        if (zrodlo == ZrodloKatalogu::PlikWykonywalny) {
            auto s = ustawienia();
            s->setValue("Path", zUkosnikiem(QCoreApplication::applicationDirPath()));
            s->sync();
            katalog = s->value("Path").toString();
        } else {
            katalog = QDir::currentPath();
        }
    }
    ustawKatalogDanych(katalog);
    QDir().mkpath(g_katalog);
    QDir::setCurrent(g_katalog);
    return g_katalog;
}

} // namespace core
