#pragma once
// The tables of the suite: each lives in Bazy/<name>.db and is attached under its own name.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace baza {

enum class Tabela { Nadawca, Adresat, Grupy, Vederov, Druki, Parametr, Profil, Etykiety };

// Table name, which is also the attached schema name and the file's base name.
QString nazwaTabeli(Tabela t);
// File relative to the data directory: "Bazy/nadawca.db".
QString plikTabeli(Tabela t);
const QList<Tabela>& wszystkieTabele();
// The names of the table's columns in the current schema, in table order.
QStringList kolumnySchematu(Tabela t);
// The tables whose rows carry an auto-increment counter that must never go back (register
// entries, working copies and config.vek refer to their numbers).
const QList<Tabela>& tabeleZLicznikiem();
// The form catalogue's tables (druki, parametr, profil), filled from the shipped catalogue.
bool katalogowa(Tabela t);

// Fills a freshly created druki, parametr or profil table. Runs inside the transaction that
// created the table, so a false return leaves no half-made file behind and the next start tries
// again. By default (and after setting nullptr) the shipped catalogue fills them
// (KatalogDrukow.h), so no program can forget it; tests that want empty tables install their own.
using WypelnianieKatalogu = std::function<bool(QSqlDatabase& db, Tabela t)>;
void ustawWypelnianieKatalogu(WypelnianieKatalogu f);

namespace detail {
// Creates table t (and its indexes) in the attached schema of the same name and fills the
// catalogue tables (unless an office's own rows are about to be copied in); the caller holds
// the transaction.
bool utworzTabele(QSqlDatabase& db, Tabela t, bool zKatalogiem = true);
} // namespace detail

} // namespace baza
