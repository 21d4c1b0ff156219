// Whole programs started as processes: one instance each, and a killed one never blocks the next.
#include "core/PojedynczaInstancja.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Owns one QProcess. The destructor kills a copy that is still running, so a failed ASSERT never
// leaves a program holding the lock for later tests.
class Program {
public:
    Program(const QString& nazwa, const QString& katalogDanych)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("UVEK_KOMUNIKATY", "konsola");
        proces_.setProcessEnvironment(env);
        proces_.setProgram(QStringLiteral(KATALOG_PROGRAMOW "/") + nazwa);
        proces_.setArguments({"--data-dir", katalogDanych});
    }
    ~Program()
    {
        if (proces_.state() != QProcess::NotRunning) {
            proces_.kill();
            proces_.waitForFinished(5000);
        }
    }
    // A failed ASSERT here returns from uruchom only, and the calling test goes on.
    void uruchom() { proces_.start(); ASSERT_TRUE(proces_.waitForStarted(5000)); }
    // With 0 ms this returns at once: false while the process still runs.
    bool zakonczylSie(int ms) { return proces_.waitForFinished(ms); }
    void zabij()
    {
        proces_.kill(); // SIGKILL: no chance to release anything
        proces_.waitForFinished(5000);
    }
    int kod() const { return proces_.exitCode(); }
    qint64 pid() const { return proces_.processId(); }
    QString bledy() { return QString::fromUtf8(proces_.readAllStandardError()); }

private:
    QProcess proces_;
};

// Waits, without touching the guard, until the process holds it.
bool czekajNaBlokade(const QString& tytul, qint64 pid)
{
    const QString plik = core::PojedynczaInstancja::plikBlokady(tytul);
    QDeadlineTimer limit(15000);
    while (!limit.hasExpired()) {
        qint64 wlasciciel = 0;
        QString host, aplikacja;
        if (QLockFile(plik).getLockInfo(&wlasciciel, &host, &aplikacja) && wlasciciel == pid)
            return true;
        QThread::msleep(50);
    }
    return false;
}

// program is the executable's name, and tytul is the title plikBlokady derives the lock file from;
// the two can differ, as for Vivurid.
struct Opis {
    const char* program;
    const char* tytul;
};

class PojedynczeUruchomienie : public ::testing::TestWithParam<Opis> {};

TEST_P(PojedynczeUruchomienie, SecondCopyRefusedAndKilledCopyDoesNotBlock)
{
    const QString nazwa = QString::fromLatin1(GetParam().program);
    const QString tytul = QString::fromUtf8(GetParam().tytul);
    QTemporaryDir dane;
    Program pierwszy(nazwa, dane.path());
    pierwszy.uruchom();
    // The second copy is started only after the first holds the lock; otherwise the two could race
    // for it.
    ASSERT_TRUE(czekajNaBlokade(tytul, pierwszy.pid()));

    Program drugi(nazwa, dane.path());
    drugi.uruchom();
    ASSERT_TRUE(drugi.zakonczylSie(15000));
    EXPECT_EQ(drugi.kod(), 1);
    EXPECT_TRUE(drugi.bledy().contains(QString::fromUtf8("Program jest już uruchomiony.")));
    EXPECT_FALSE(pierwszy.zakonczylSie(0));

    // SIGKILL leaves the lock file behind; the next copy is still expected to take the lock within
    // czekajNaBlokade's 15 s.
    pierwszy.zabij();
    Program nastepny(nazwa, dane.path());
    nastepny.uruchom();
    EXPECT_TRUE(czekajNaBlokade(tytul, nastepny.pid())) << nastepny.bledy().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programy, PojedynczeUruchomienie,
                         ::testing::Values(Opis{"Velkora", "Velkora"},
                                           Opis{"Vivurid", "Vivurid korespondencji"},
                                           Opis{"Lamivet", "Lamivet"}));

} // namespace
