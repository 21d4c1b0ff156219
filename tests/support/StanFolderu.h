#pragma once
// Every file under a folder with its contents, to prove that a refused operation changed nothing.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

// Every file under the folder (relative path to contents; folders as "<folder>").
inline QMap<QString, QByteArray> stanFolderu(const QString& folder)
{
    QMap<QString, QByteArray> s;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        s.insert(QDir(folder).relativeFilePath(p),
                 f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<folder>"));
    }
    return s;
}
