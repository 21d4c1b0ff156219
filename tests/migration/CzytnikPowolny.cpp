// A child reader slower than the parent that writes its rows: it reads the table as the real
// one does, then hands the file over a few bytes at a time, so the parent keeps reaching the
// end of what is there while the child is still at work.
#include "OdczytTabeli.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4)
        return 2;
    const QString caly = a[3] + ".caly";
    if (migracja::zapiszOdczyt(a[1], a[2], caly))
        return 1;
    QFile z(caly), cel(a[3]);
    if (!z.open(QIODevice::ReadOnly) || !cel.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    while (!z.atEnd()) {
        cel.write(z.read(97));
        cel.flush();
        QThread::usleep(300);
    }
    return 0;
}
