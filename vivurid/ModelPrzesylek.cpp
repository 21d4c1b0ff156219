/*
 * Serves the register grid as a table model that reads pages on demand. otworz resets the model to
 * the first page under new filters, and policz then runs a separate count query and grows or
 * resets the row count. data() reaches any other row through strona, which keeps pages in strony_
 * and trims them with ogranicz. czytajStrone picks a statement for each page from the cached
 * neighbours. The free functions read the same rows whole or one at a time, all through czytaj.
 */
#include "ModelPrzesylek.h"

#include "core/Komunikaty.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <functional>
#include <limits>

namespace vivurid {
namespace {

// Runs the statement, handing each row on until `wiersz` says stop; the engine's error text
// on failure.
std::optional<QString> czytaj(QSqlDatabase db, const baza::Zapytanie& z,
                              const std::function<bool(const QSqlRecord&)>& wiersz)
{
    QSqlQuery q(db);
    // The rows are only stepped through in order, so the query need not keep them for moving back.
    q.setForwardOnly(true);
    if (auto b = baza::uruchomZapytanie(q, z))
        return b;
    while (q.next())
        if (!wiersz(q.record()))
            break;
    // This also catches errors that arise while stepping through rows, not only when the statement
    // runs; a stop asked for by wiersz is not an error.
    if (q.lastError().isValid())
        return baza::tekstBleduZapytania(q);
    return std::nullopt;
}

} // namespace

const std::vector<KolumnaSiatki>& kolumnySiatki()
{
    static const std::vector<KolumnaSiatki> k = {
        {"ID_1", "Indeks", 52},
        {"Data", "Data", 72},
        {"Nazwa", "Firma/Nazwisko, imię", 300},
        {"Zdarzenie", "Typ przesyłki", 220},
        {"Kwota", "Kwota", 84},
        {"Uwagi", "Uwagi", 280},
    };
    return k;
}

QString bladWczytania(const QString& tekst)
{
    return QStringLiteral("Błąd 3 : ") + tekst;
}

std::optional<std::vector<Przesylka>> wczytajPrzesylki(QSqlDatabase db, const Filtry& f,
                                                       QString* blad)
{
    std::vector<Przesylka> w;
    // The callback always returns true, so reading ends only at the last row or on failure.
    if (auto b = przegladajPrzesylki(db, f, [&](const Przesylka& p) {
            w.push_back(p);
            return true;
        })) {
        if (blad)
            *blad = *b;
        return std::nullopt;
    }
    return w;
}

std::optional<QString> przegladajPrzesylki(QSqlDatabase db, const Filtry& f,
                                           const std::function<bool(const Przesylka&)>& wiersz)
{
    return przegladajPrzesylki(db, wszystkiePrzesylki(db, f), wiersz);
}

std::optional<QString> przegladajPrzesylki(QSqlDatabase db, const baza::Zapytanie& z,
                                           const std::function<bool(const Przesylka&)>& wiersz)
{
    return czytaj(db, z, [&](const QSqlRecord& r) { return wiersz(przesylkaZWiersza(r)); });
}

ModelPrzesylek::ModelPrzesylek(QSqlDatabase db, QObject* parent)
    : QAbstractTableModel(parent), db_(db)
{
}

std::optional<qint64> ModelPrzesylek::wczytaj(const Filtry& f)
{
    if (!otworz(f))
        return std::nullopt;
    return policz();
}

bool ModelPrzesylek::otworz(const Filtry& f)
{
    // Both the row count and every cached page change here, so views must see a full reset.
    beginResetModel();
    filtry_ = f;
    strony_.clear();
    // Clearing blad_ lets new filters try again after an earlier page read failed.
    blad_ = false;
    liczba_ = 0;
    std::vector<Przesylka> pierwsza;
    const bool ok = czytajStrone(0, pierwsza);
    // Until the count is known the list is its first page.
    liczba_ = ok ? int(pierwsza.size()) : 0;
    // A first page shorter than kStrona is the whole list, so the count query is skipped. With 37
    // rows, liczba_ is 37 and policzone_ is true. A page of exactly 100 rows stays uncounted,
    // because more rows may follow.
    policzone_ = ok && liczba_ < kStrona;
    if (ok)
        strony_[0] = std::move(pierwsza);
    endResetModel();
    return ok;
}

std::optional<qint64> ModelPrzesylek::policz()
{
    if (policzone_)
        return liczba_;
    qint64 n = 0;
    if (auto b = czytaj(db_, liczbaPrzesylek(db_, filtry_),
                        [&](const QSqlRecord& r) {
                            // The count statement gives one row, and its first column holds the
                            // number.
                            n = r.value(0).toLongLong();
                            return true;
                        })) {
        core::komunikaty().blad(bladWczytania(*b));
        // After a failed count the grid is emptied rather than left showing only the first page.
        beginResetModel();
        strony_.clear();
        liczba_ = 0;
        endResetModel();
        return std::nullopt;
    }
    policzone_ = true;
    // Model row counts are ints, so the grid is capped at INT_MAX while the exact n is still
    // returned.
    const int nowa = int(std::min<qint64>(n, std::numeric_limits<int>::max()));
    // Rows beyond the first page are added as an insert rather than a reset. For example, a first
    // page of 100 rows and a count of 250 inserts rows 100 to 249.
    if (nowa > liczba_) {
        beginInsertRows({}, liczba_, nowa - 1);
        liczba_ = nowa;
        endInsertRows();
    } else if (nowa < liczba_) {
        // Entries deleted by another program meanwhile.
        beginResetModel();
        liczba_ = nowa;
        endResetModel();
    }
    return n;
}

bool ModelPrzesylek::czytajStrone(int nr, std::vector<Przesylka>& wiersze) const
{
    // From a neighbouring page by its edge number when there is one (an index seek), from the
    // end backwards for the last page, else by skipping rows (a jump of the scroll bar).
    const int ostatnia = liczba_ > 0 ? (liczba_ - 1) / kStrona : 0;
    baza::Zapytanie z;
    bool odwroc = false;
    if (nr == 0)
        z = stronaPrzesylek(db_, filtry_, kStrona);
    else if (auto p = strony_.find(nr - 1); p != strony_.end() && !p->second.empty())
        z = stronaPrzesylek(db_, filtry_, kStrona, p->second.back().ID_1, Kierunek::Starsze);
    else if (auto n = strony_.find(nr + 1); n != strony_.end() && !n->second.empty()) {
        // The next page is cached, so this reads the rows newer than its first entry. They come in
        // the opposite order and are reversed below.
        z = stronaPrzesylek(db_, filtry_, kStrona, n->second.front().ID_1, Kierunek::Nowsze);
        odwroc = true;
    } else if (nr == ostatnia) {
        // The last page is read from the end with only the rows that remain. With 250 rows and nr
        // 2, that is 250 - 200 = 50 rows.
        z = koniecPrzesylek(db_, filtry_, liczba_ - nr * kStrona);
        odwroc = true;
    } else
        z = stronaPrzesylek(db_, filtry_, kStrona, std::nullopt, Kierunek::Starsze,
                            qint64(nr) * kStrona);
    // Counted before the read, so failed statements count too.
    ++odczyty_;
    if (auto b = czytaj(db_, z, [&](const QSqlRecord& r) {
            wiersze.push_back(przesylkaZWiersza(r));
            return true;
        })) {
        core::komunikaty().blad(bladWczytania(*b));
        return false;
    }
    // Reversing restores the list's order for pages read backwards.
    if (odwroc)
        std::reverse(wiersze.begin(), wiersze.end());
    return true;
}

void ModelPrzesylek::ogranicz(int ostatnia) const
{
    // Pages are dropped one at a time, farthest from ostatnia first, until kStronWPamieci remain.
    // On a tie in distance, max_element picks the lower page number, because the map is ordered.
    while (int(strony_.size()) > kStronWPamieci) {
        auto najdalsza = std::max_element(strony_.begin(), strony_.end(), [&](auto& a, auto& b) {
            return std::abs(a.first - ostatnia) < std::abs(b.first - ostatnia);
        });
        strony_.erase(najdalsza);
    }
}

// The cache is mutable, so const callers such as data() can fill it.
const std::vector<Przesylka>* ModelPrzesylek::strona(int nr) const
{
    if (auto s = strony_.find(nr); s != strony_.end())
        return &s->second;
    // After a failed read the grid stays empty rather than asking again for every cell.
    if (blad_)
        return nullptr;
    std::vector<Przesylka> wiersze;
    if (!czytajStrone(nr, wiersze)) {
        // Only otworz clears blad_, so every later cell gets nullptr until the list is reopened.
        blad_ = true;
        return nullptr;
    }
    strony_[nr] = std::move(wiersze);
    // The page just read has distance 0 from itself, so ogranicz never drops it, and at() below
    // finds it.
    ogranicz(nr);
    return &strony_.at(nr);
}

const Przesylka* ModelPrzesylek::przesylka(int wiersz) const
{
    // Checked against liczba_ rather than the page, because a page can hold fewer rows than
    // counted if entries changed between the count and the read.
    if (wiersz < 0 || wiersz >= liczba_)
        return nullptr;
    const auto* s = strona(wiersz / kStrona);
    // The page may be shorter than kStrona, for example after deletions.
    if (!s || size_t(wiersz % kStrona) >= s->size())
        return nullptr;
    return &(*s)[wiersz % kStrona];
}

int ModelPrzesylek::rowCount(const QModelIndex& p) const
{
    return p.isValid() ? 0 : liczba_;
}

int ModelPrzesylek::columnCount(const QModelIndex& p) const
{
    return p.isValid() ? 0 : int(kolumnySiatki().size());
}

QVariant ModelPrzesylek::data(const QModelIndex& i, int rola) const
{
    // Only display text and alignment are given; every other role gets an empty value.
    if (rola != Qt::DisplayRole && rola != Qt::TextAlignmentRole)
        return {};
    if (rola == Qt::TextAlignmentRole)
        return i.column() == 0 || i.column() == 4 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                  : QVariant();
    const Przesylka* p = przesylka(i.row());
    if (!p)
        return {};
    switch (i.column()) {
    case 0:
        return p->ID_1;
    case 1:
        // The date only, without its time, in the same yyyy.MM.dd form as the printed listing.
        return p->Data.date().toString(QStringLiteral("yyyy.MM.dd"));
    case 2:
        return p->Nazwa;
    case 3:
        return p->Zdarzenie;
    case 4:
        return p->Kwota;
    case 5:
        return p->Uwagi;
    }
    return {};
}

QVariant ModelPrzesylek::headerData(int sekcja, Qt::Orientation o, int rola) const
{
    // Titles come from kolumnySiatki, whose order must match the column cases in data().
    if (o == Qt::Horizontal && rola == Qt::DisplayRole && sekcja >= 0 &&
        sekcja < int(kolumnySiatki().size()))
        return QString::fromUtf8(kolumnySiatki()[size_t(sekcja)].tytul);
    return QAbstractTableModel::headerData(sekcja, o, rola);
}

} // namespace vivurid
