/*
 * Reads and writes address records and groups. kolumnyRekordu and wartosciRekordu give the written
 * columns and their values in one order: Grupa, the text columns, then Visible. pozycjeRekordu
 * finds those columns, plus ID, in a row that was read. CzytnikRekordow reads records by ID,
 * either one statement per number or, once zapowiedz has listed the coming IDs, in batches of
 * kPartia that are fetched ahead and cached. The group functions work on the grupy table directly.
 */
#include "TabeleAdresowe.h"

#include "Operacje.h"
#include "Zapytania.h"

namespace baza {

QStringList kolumnyRekordu()
{
    return QStringList{"Grupa"} + core::RekordAdresowy::kolumnyTekstowe() + QStringList{"Visible"};
}

QVariantList wartosciRekordu(const core::RekordAdresowy& r)
{
    QVariantList w{r.Grupa};
    // The values follow kolumnyRekordu's order exactly; the INSERT and UPDATE statements rely on
    // that.
    for (int i = 0; i < core::RekordAdresowy::kolumnyTekstowe().size(); ++i)
        w << detail::tekst(r.tekst(i));
    w << int(r.Visible);
    return w;
}

QString sqlDodaniaRekordu(Tabela t)
{
    const QStringList k = kolumnyRekordu();
    // One ? per column; for example, three columns give VALUES (?, ?, ?).
    return QString("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(nazwaTabeli(t), k.join(", "), QStringList(k.size(), "?").join(", "));
}

namespace {

// Where ID, Grupa, the text columns and Visible stand in a row of the statement.
QList<int> pozycjeRekordu(const QSqlRecord& w)
{
    // The layout is ID and Grupa, then one position per text column, then Visible last;
    // rekordZPozycji reads the positions in that order.
    QList<int> p{int(w.indexOf("ID")), int(w.indexOf("Grupa"))};
    for (const QString& k : core::RekordAdresowy::kolumnyTekstowe())
        p << int(w.indexOf(k));
    p << int(w.indexOf("Visible"));
    return p;
}

// The record from the row's values, `wartosc(i)` giving the value at position i.
template <class Wartosc>
core::RekordAdresowy rekordZPozycji(const QList<int>& p, const Wartosc& wartosc)
{
    core::RekordAdresowy r;
    r.ID = wartosc(p[0]).toLongLong();
    r.Grupa = wartosc(p[1]).toLongLong();
    const int tekstow = int(core::RekordAdresowy::kolumnyTekstowe().size());
    for (int i = 0; i < tekstow; ++i)
        r.tekst(i) = wartosc(p[2 + i]).toString();
    r.Visible = wartosc(p.last()).toBool();
    return r;
}

} // namespace

core::RekordAdresowy rekordZWiersza(const QSqlRecord& w)
{
    return rekordZPozycji(pozycjeRekordu(w), [&w](int i) { return w.value(i); });
}

std::optional<core::RekordAdresowy> wczytajRekord(QSqlDatabase db, Tabela t, qint64 id)
{
    return CzytnikRekordow(db, t).wczytaj(id);
}

namespace {

// Numbers per statement of a batch read: past a few hundred the round trips saved no longer
// show, and the statement stays well under any engine's limit on parameters.
constexpr int kPartia = 256;

} // namespace

CzytnikRekordow::CzytnikRekordow(QSqlDatabase db, Tabela t) : q_(db), partia_(db)
{
    q_.setForwardOnly(true);
    // Only the SQL text is used; the number is bound at position 0 on each read in wczytajJeden.
    przygotowane_ = q_.prepare(rekordWgNumeru(t, 0).sql);
    if (!przygotowane_)
        zglosBlad(q_);
    partia_.setForwardOnly(true);
    // The batch statement, with kPartia (256) ? marks, is prepared only when the single-row one
    // was.
    partiaPrzygotowana_ =
        przygotowane_ && partia_.prepare(QString("SELECT * FROM %1 WHERE ID IN (%2)")
                                             .arg(nazwaTabeli(t),
                                                  QStringList(kPartia, "?").join(", ")));
}

void CzytnikRekordow::zapowiedz(const QList<qint64>& kolejne)
{
    kolejne_ = kolejne;
    pozycje_.clear();
    wczytane_.clear();
    // pozycje_ keeps only the first position of each ID, so a repeated ID starts its batch there;
    // for example, [5, 7, 5] maps 5 to 0 and 7 to 1.
    for (qsizetype i = 0; i < kolejne_.size(); ++i)
        if (!pozycje_.contains(kolejne_[i]))
            pozycje_.insert(kolejne_[i], i);
}

std::optional<core::RekordAdresowy> CzytnikRekordow::wczytaj(qint64 id)
{
    // A cached nullopt is returned as well, so an ID that was batched but matched no row is not
    // queried again.
    if (const auto w = wczytane_.constFind(id); w != wczytane_.cend())
        return *w;
    const auto p = pozycje_.constFind(id);
    // IDs that were not announced, or a missing batch statement, fall back to one statement per
    // number.
    if (p == pozycje_.cend() || !partiaPrzygotowana_)
        return wczytajJeden(id);
    if (!wczytajPartie(*p))
        return std::nullopt;
    // The batch covered id, so its entry is present: either the record or nullopt when no row had
    // it.
    return wczytane_.value(id);
}

bool CzytnikRekordow::wczytajPartie(qsizetype od)
{
    // Only one batch is cached at a time; the previous one is dropped.
    wczytane_.clear();
    for (int i = 0; i < kPartia; ++i) {
        // The statement has a fixed number of places; the last batch fills the rest with a
        // number no row has.
        const qint64 id = od + i < kolejne_.size() ? kolejne_[od + i] : -1;
        // For example, 300 announced IDs read from position 256 bind 44 numbers and then 212 times
        // -1.
        partia_.bindValue(i, id);
        if (id >= 0)
            wczytane_.insert(id, std::nullopt);
    }
    if (!partia_.exec()) {
        zglosBlad(partia_);
        // Dropping the nullopt entries keeps a failed batch from being taken as rows that do not
        // exist.
        wczytane_.clear();
        return false;
    }
    while (nastepny(partia_)) {
        const core::RekordAdresowy r = rekordWiersza(partia_);
        wczytane_.insert(r.ID, r);
    }
    // finish releases the result so the prepared statement can run again.
    partia_.finish();
    return true;
}

std::optional<core::RekordAdresowy> CzytnikRekordow::wczytajJeden(qint64 id)
{
    if (!przygotowane_)
        return std::nullopt;
    q_.bindValue(0, id);
    if (!q_.exec()) {
        zglosBlad(q_);
        return std::nullopt;
    }
    if (!nastepny(q_))
        return std::nullopt;
    const core::RekordAdresowy r = rekordWiersza(q_);
    q_.finish();
    return r;
}

core::RekordAdresowy CzytnikRekordow::rekordWiersza(const QSqlQuery& q)
{
    // The columns are known once a statement has run; both statements select the same.
    if (kolumny_.isEmpty())
        kolumny_ = pozycjeRekordu(q.record());
    return rekordZPozycji(kolumny_, [&q](int i) { return q.value(i); });
}

std::optional<qint64> dodajRekord(QSqlDatabase db, Tabela t, const core::RekordAdresowy& r)
{
    return detail::wstaw(db, sqlDodaniaRekordu(t), wartosciRekordu(r));
}

bool zapiszRekord(QSqlDatabase db, Tabela t, const core::RekordAdresowy& r)
{
    const QString sql = QString("UPDATE %1 SET %2 = ? WHERE ID = ?")
                            .arg(nazwaTabeli(t), kolumnyRekordu().join(" = ?, "));
    // The record's values in kolumnyRekordu order, then the ID for WHERE; join yields "Grupa = ?,
    // ... = ?, Visible" and the format adds the last " = ?".
    return detail::zmienIstniejacy(db, sql, wartosciRekordu(r) << r.ID);
}

bool usunRekord(QSqlDatabase db, Tabela t, qint64 id)
{
    return detail::zmienIstniejacy(db, QString("DELETE FROM %1 WHERE ID = ?").arg(nazwaTabeli(t)),
                                   {id});
}

QList<core::RekordGrupy> wczytajGrupy(QSqlDatabase db, bool tylkoAktualne)
{
    QList<core::RekordGrupy> grupy;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!OtworzZapytanie(q, tylkoAktualne
                                ? "SELECT ID, Nazwa_grupy, Aktualny FROM grupy WHERE Aktualny <> 0 "
                                  "ORDER BY ID"
                                : "SELECT ID, Nazwa_grupy, Aktualny FROM grupy ORDER BY ID"))
        return grupy;
    while (nastepny(q))
        grupy.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toBool()});
    return grupy;
}

qint64 idGrupy(QSqlDatabase db, const QString& nazwa)
{
    // Reads every group, current or not, and returns the first whose name matches; 0 when none
    // does.
    for (const core::RekordGrupy& g : wczytajGrupy(db, false)) {
        if (g.Nazwa_grupy == nazwa)
            return g.ID;
    }
    return 0;
}

std::optional<QString> nazwaGrupy(QSqlDatabase db, qint64 id)
{
    QSqlQuery q(db);
    // nullopt both when the statement fails and when no group has that ID.
    if (!OtworzZapytanie(q, "SELECT Nazwa_grupy FROM grupy WHERE ID = ?", {id}) || !nastepny(q))
        return std::nullopt;
    return q.value(0).toString();
}

QList<std::pair<QString, QString>> rachunkiNadawcow(QSqlDatabase db)
{
    QList<std::pair<QString, QString>> r;
    QSqlQuery q(db);
    // Only records whose Visible is exactly 1; DISTINCT drops repeated bank and account pairs.
    if (OtworzZapytanie(q, "SELECT DISTINCT Bank, Rachunek FROM nadawca WHERE Visible = 1"))
        while (nastepny(q))
            r.append({q.value(0).toString(), q.value(1).toString()});
    return r;
}

std::optional<qint64> dodajGrupe(QSqlDatabase db, const QString& nazwa)
{
    // A new group always starts current (Aktualny 1).
    return detail::wstaw(db, "INSERT INTO grupy (Nazwa_grupy, Aktualny) VALUES (?, 1)", {nazwa});
}

bool ustawAktualny(QSqlDatabase db, qint64 id, bool aktualny)
{
    return detail::zmienIstniejacy(db, "UPDATE grupy SET Aktualny = ? WHERE ID = ?",
                                   {int(aktualny), id});
}

} // namespace baza
