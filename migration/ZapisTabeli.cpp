#include "ZapisTabeli.h"

#include "OdczytTabeli.h"
#include "baza/WstawianieSeryjne.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QUuid>
#include <cmath>

namespace migracja {
namespace {

struct Kolumna {
    QString nazwa, typ;
    QVariant domyslna;
};

QList<Kolumna> kolumny(QSqlDatabase& db, const QString& n)
{
    QList<Kolumna> k;
    QSqlQuery q(db);
    q.exec(QString("PRAGMA %1.table_info(%1)").arg(n));
    while (q.next()) {
        QString d = q.value(4).toString();
        if (d.startsWith('\'') && d.endsWith('\'') && d.size() >= 2)
            d = d.mid(1, d.size() - 2);
        const QString typ = q.value(2).toString().toUpper();
        k.append({q.value(1).toString(), typ,
                  typ == "TEXT" ? QVariant(d) : QVariant(d.toLongLong())});
    }
    return k;
}

QString cytuj(const QString& kolumna)
{
    return '"' + kolumna + '"';
}

QString bladSql(const QSqlQuery& q)
{
    return q.lastError().text();
}

// The shipped catalogue's placement rows, taken out before the old rows go in.
struct Umieszczenie {
    QVariantList wartosci; // ID_Profil, ID_Druk, Left, Top, Width, Height, Visible
};
const QString kKolumnyUmieszczenia = "ID_Profil, ID_Druk, \"Left\", \"Top\", Width, Height, Visible";

} // namespace

std::optional<QVariant> wartoscKolumny(const QVariant& v, const QString& typ)
{
    const int id = v.typeId();
    if (typ == "INTEGER") {
        switch (id) {
        case QMetaType::LongLong:
            return v;
        case QMetaType::Bool:
            return QVariant(qint64(v.toBool() ? 1 : 0));
        case QMetaType::Double: {
            const double d = v.toDouble();
            if (!std::isfinite(d) || std::fabs(d) > 9e15)
                return std::nullopt;
            return QVariant(qint64(std::llround(d)));
        }
        case QMetaType::QString: {
            bool ok = false;
            const qint64 n = v.toString().trimmed().toLongLong(&ok);
            return ok ? std::optional<QVariant>(n) : std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }
    if (typ == "REAL") {
        switch (id) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            return QVariant(v.toDouble());
        case QMetaType::QString: {
            bool ok = false;
            const double d = v.toString().trimmed().replace(',', '.').toDouble(&ok);
            return ok ? std::optional<QVariant>(d) : std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }
    switch (id) {
    case QMetaType::QString:
        return v;
    case QMetaType::LongLong:
        return QVariant(QString::number(v.toLongLong()));
    case QMetaType::Bool:
        return QVariant(QString(v.toBool() ? "1" : "0"));
    case QMetaType::Double:
        // Money and measures are shown with a decimal comma and two decimals.
        return QVariant(QString::number(v.toDouble(), 'f', 2).replace('.', ','));
    case QMetaType::QDate:
        return QVariant(v.toDate().toString("yyyy-MM-dd") + " 00:00:00");
    case QMetaType::QDateTime:
        return QVariant(v.toDateTime().toString("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return QVariant(v.toTime().toString("HH:mm:ss"));
    default:
        return std::nullopt;
    }
}

namespace {

std::optional<QString> zapiszWPolaczeniu(QSqlDatabase& db, const QString& plik, baza::Tabela t,
                                         OdczytTabeli& zrodlo, KontekstZapisu& kontekst,
                                         WynikTabeli& wynik, const Postep& postep)
{
    const OpisTabeli& opis = zrodlo.opis();
    const QString n = baza::nazwaTabeli(t);
    QSqlQuery q(db);
    QFile::remove(plik);
    if (!db.open() || !q.prepare(QString("ATTACH DATABASE ? AS %1").arg(n)))
        return QString("nie można utworzyć pliku %1.").arg(plik);
    q.addBindValue(QDir::toNativeSeparators(plik));
    // A new file nobody else has open, checked whole before it is used: no journal is needed,
    // and a large cache keeps the register's indexes in memory while a million rows go in.
    if (!q.exec() || !q.exec(QString("PRAGMA %1.journal_mode = OFF").arg(n)) ||
        !q.exec(QString("PRAGMA %1.cache_size = -131072").arg(n)) || !q.exec("BEGIN") || !baza::detail::utworzTabele(db, t))
        return QString("nie można utworzyć pliku %1: %2").arg(plik, bladSql(q));

    // Plain indexes are built once after the rows are in: far cheaper than keeping them up to
    // date through a million inserts. Unique ones stay: replacing a shipped row by name needs them.
    QStringList indeksy;
    q.exec(QString("SELECT name, sql FROM %1.sqlite_master WHERE type = 'index' AND sql IS NOT "
                   "NULL AND sql NOT LIKE 'CREATE UNIQUE%'")
               .arg(n));
    while (q.next())
        indeksy << q.value(0).toString() << q.value(1).toString();
    for (int i = 0; i < indeksy.size(); i += 2)
        if (!q.exec(QString("DROP INDEX %1.%2").arg(n, indeksy[i])))
            return QString("nie można zapisać pliku %1: %2").arg(plik, bladSql(q));

    // Which of our columns each old field fills; old fields we have no column for are told.
    const QList<Kolumna> nasze = kolumny(db, n);
    QList<int> zrodla;
    QList<Kolumna> uzyte;
    QStringList nazwy;
    for (const Kolumna& k : nasze) {
        for (int i = 0; i < opis.kolumny.size(); ++i)
            if (opis.kolumny[i].compare(k.nazwa, Qt::CaseInsensitive) == 0) {
                zrodla << i;
                uzyte << k;
                nazwy << cytuj(k.nazwa);
                break;
            }
    }
    for (const QString& stare : opis.kolumny)
        if (!std::any_of(nasze.begin(), nasze.end(), [&](const Kolumna& k) {
                return k.nazwa.compare(stare, Qt::CaseInsensitive) == 0;
            }))
            wynik.uwagi << QString("pominięto pole %1, którego program nie używa.").arg(stare);

    QList<Umieszczenie> katalogowe;
    QSet<qint64> idKatalogu;
    if (t == baza::Tabela::Parametr) {
        q.exec(QString("SELECT %1 FROM %2.%2 ORDER BY ID").arg(kKolumnyUmieszczenia, n));
        while (q.next()) {
            Umieszczenie u;
            for (int i = 0; i < 7; ++i)
                u.wartosci << q.value(i);
            katalogowe << u;
        }
        q.exec(QString("DELETE FROM %1.%1").arg(n));
    } else if (t == baza::Tabela::Etykiety) {
        // The sheets shipped for a new office give way to the office's own, numbers included.
        q.exec(QString("DELETE FROM %1.%1").arg(n));
    } else if (baza::katalogowa(t)) {
        q.exec(QString("SELECT ID FROM %1.%1").arg(n));
        while (q.next())
            idKatalogu.insert(q.value(0).toLongLong());
    }

    // Old rows of the catalogue are kept as they are, over a shipped row of the same number or
    // name; elsewhere a repeated number is an error of the old file.
    QStringList znaki(nazwy.size(), "?");
    baza::WstawianieSeryjne wstaw(db, QString("INSERT %1INTO %2.%2 (%3) VALUES (%4)")
                                          .arg(baza::katalogowa(t) ? "OR REPLACE " : "", n,
                                               nazwy.join(", "), znaki.join(", ")));
    if (!wstaw.przygotowane())
        return QString("nie można zapisać pliku %1: %2").arg(plik, wstaw.blad());
    QVariantList wiersz;
    qint64 nr = 0;
    QSet<qint64> stareId;
    while (zrodlo.nastepny(wiersz)) {
        ++nr;
        for (int j = 0; j < uzyte.size(); ++j) {
            const Kolumna& k = uzyte[j];
            const int i = zrodla[j];
            const QVariant& v = wiersz[i];
            QVariant w;
            if (!v.isValid() || v.isNull()) {
                // An empty ID lets the new table number the row.
                w = k.nazwa == "ID" ? QVariant() : k.domyslna;
            } else if (const std::optional<QVariant> c = wartoscKolumny(v, k.typ)) {
                w = *c;
            } else {
                return QString("rekord %1: wartości pola %2 nie można przenieść.")
                    .arg(nr)
                    .arg(opis.kolumny[i]);
            }
            if (t == baza::Tabela::Druki && k.nazwa == "ID" && w.isValid())
                stareId.insert(w.toLongLong());
            if (!wstaw.ustaw(j, w))
                return QString("rekord %1: %2").arg(nr).arg(wstaw.blad());
        }
        if (!wstaw.wykonaj())
            return QString("rekord %1: %2").arg(nr).arg(wstaw.blad());
        if (postep && nr % 4096 == 0)
            postep(t, nr, opis.liczbaWierszy);
    }
    if (zrodlo.blad() || nr != opis.liczbaWierszy)
        return QString("odczytano rekordów: %1 z %2.").arg(nr).arg(opis.liczbaWierszy);
    wynik.rekordy = nr;

    for (int i = 0; i < indeksy.size(); i += 2) {
        // The stored statement names the index without its schema.
        QString sql = indeksy[i + 1];
        sql.replace(QRegularExpression("^CREATE INDEX ", QRegularExpression::CaseInsensitiveOption),
                    QString("CREATE INDEX %1.").arg(n));
        if (!q.exec(sql))
            return QString("nie można zapisać pliku %1: %2").arg(plik, bladSql(q));
    }

    // Numbers continue after the larger of the old counter and the largest kept ID.
    q.exec(QString("SELECT max(ID) FROM %1.%1").arg(n));
    const qint64 najwiekszy = q.next() ? q.value(0).toLongLong() : 0;
    const qint64 dalej = std::max(opis.licznik, najwiekszy);
    q.prepare(QString("DELETE FROM %1.sqlite_sequence WHERE name = ?").arg(n));
    q.addBindValue(n);
    q.exec();
    q.prepare(QString("INSERT INTO %1.sqlite_sequence (name, seq) VALUES (?, ?)").arg(n));
    q.addBindValue(n);
    q.addBindValue(dalej);
    if (!q.exec())
        return QString("nie można zapisać licznika: %1").arg(bladSql(q));

    if (t == baza::Tabela::Druki) {
        kontekst.drukiPrzeniesione = true;
        for (qint64 id : std::as_const(idKatalogu))
            if (!stareId.contains(id)) {
                kontekst.dodaneDruki.insert(id);
                ++wynik.zKatalogu;
            }
    } else if (t == baza::Tabela::Profil) {
        q.exec(QString("SELECT count(*) FROM %1.%1").arg(n));
        wynik.zKatalogu = (q.next() ? q.value(0).toLongLong() : 0) - nr;
    } else if (t == baza::Tabela::Parametr && kontekst.drukiPrzeniesione) {
        QSqlQuery dodaj(db);
        dodaj.prepare(QString("INSERT INTO %1.%1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?)")
                          .arg(n, kKolumnyUmieszczenia));
        for (const Umieszczenie& u : std::as_const(katalogowe)) {
            if (!kontekst.dodaneDruki.contains(u.wartosci[1].toLongLong()))
                continue;
            for (int i = 0; i < 7; ++i)
                dodaj.bindValue(i, u.wartosci[i]);
            if (!dodaj.exec())
                return QString("nie można dodać umieszczenia druku: %1").arg(bladSql(dodaj));
            ++wynik.zKatalogu;
        }
    }
    if (!q.exec("COMMIT"))
        return QString("nie można zapisać pliku %1: %2").arg(plik, bladSql(q));

    // The new file is checked before the old one is moved aside, as backups and the start-up
    // check check files: every page and record; the full check, which looks every row up in
    // every index again, took longer than writing a million register entries.
    const qint64 oczekiwane = nr + wynik.zKatalogu;
    q.exec(QString("PRAGMA %1.quick_check").arg(n));
    const bool caly = q.next() && q.value(0).toString() == "ok";
    q.exec(QString("SELECT count(*) FROM %1.%1").arg(n));
    const qint64 jest = q.next() ? q.value(0).toLongLong() : -1;
    // A row whose ID repeats an earlier one's replaces it: the count tells.
    if (!caly || jest != oczekiwane)
        return jest >= 0 && caly
                   ? QString("zapisano rekordów: %1 zamiast %2 (powtórzone numery ID).")
                         .arg(jest)
                         .arg(oczekiwane)
                   : QString("zapisany plik %1 nie przeszedł sprawdzenia.").arg(plik);
    return std::nullopt;
}

} // namespace

std::optional<QString> zapiszTabele(const QString& plik, baza::Tabela t, const QString& odczyt,
                                    const std::function<bool()>& czekaj,
                                    KontekstZapisu& kontekst, WynikTabeli& wynik,
                                    const Postep& postep)
{
    OdczytTabeli zrodlo(odczyt, czekaj);
    if (!zrodlo.otwarty())
        return QString("niepełny odczyt tabeli.");
    const QString nazwaPolaczenia = "migracja_" + QUuid::createUuid().toString(QUuid::Id128);
    std::optional<QString> blad;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", nazwaPolaczenia);
        db.setDatabaseName(":memory:");
        blad = zapiszWPolaczeniu(db, plik, t, zrodlo, kontekst, wynik, postep);
        db.close();
    }
    QSqlDatabase::removeDatabase(nazwaPolaczenia);
    if (blad)
        QFile::remove(plik);
    return blad;
}

} // namespace migracja
