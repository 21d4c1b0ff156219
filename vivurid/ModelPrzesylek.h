#pragma once
// The grid's model of the register list: it reads only the rows on screen, page by page along
// the entry numbers (newest first), and counts the rows with a query of its own, so a register
// of a million entries opens as fast as a small one.
#include "ZapytaniePrzesylek.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <functional>
#include <map>
#include <vector>

namespace vivurid {

// The grid's columns: field, title, width.
struct KolumnaSiatki {
    const char* pole;
    const char* tytul;
    int szerokosc;
};
const std::vector<KolumnaSiatki>& kolumnySiatki();

// "Błąd 3 : " + the engine's text.
QString bladWczytania(const QString& tekst);

// Every row of the list (the listing); std::nullopt with the engine's text in `blad` on failure.
std::optional<std::vector<Przesylka>> wczytajPrzesylki(QSqlDatabase db, const Filtry& f,
                                                       QString* blad = nullptr);
// The same rows one at a time, as they are read, until `wiersz` returns false: a listing of any
// length without holding it. The engine's text on failure.
std::optional<QString> przegladajPrzesylki(QSqlDatabase db, const Filtry& f,
                                           const std::function<bool(const Przesylka&)>& wiersz);
// The same for the rows of one statement of the list's shape (a page of it).
std::optional<QString> przegladajPrzesylki(QSqlDatabase db, const baza::Zapytanie& z,
                                           const std::function<bool(const Przesylka&)>& wiersz);

class ModelPrzesylek : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kStrona = 100;
    // How many pages stay in memory; those farthest from the last one read are dropped first.
    static constexpr int kStronWPamieci = 16;

    explicit ModelPrzesylek(QSqlDatabase db, QObject* parent = nullptr);

    // Reopens the list with these filters: the number of rows, or std::nullopt after a failure
    // (the list is then empty and the error was shown as "Błąd 3 : ...").
    std::optional<qint64> wczytaj(const Filtry& f);
    // The same in two steps, so that the first screen shows before the count, which reads
    // every row of a filtered list: the first page (false after a failure), then the count.
    bool otworz(const Filtry& f);
    std::optional<qint64> policz();
    // The same filters again, after a change of the register.
    std::optional<qint64> przeladuj() { return wczytaj(filtry_); }
    const Filtry& filtry() const { return filtry_; }

    // The row, read when it is not in memory; nullptr past the end or after a failed read.
    const Przesylka* przesylka(int wiersz) const;
    // How many statements read pages so far (tests see that the list is not read whole).
    int odczytyStron() const { return odczyty_; }

    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola = Qt::DisplayRole) const override;

private:
    const std::vector<Przesylka>* strona(int nr) const;
    bool czytajStrone(int nr, std::vector<Przesylka>& wiersze) const;
    void ogranicz(int ostatnia) const;

    QSqlDatabase db_;
    Filtry filtry_;
    int liczba_ = 0;
    bool policzone_ = false;
    mutable std::map<int, std::vector<Przesylka>> strony_;
    mutable int odczyty_ = 0;
    mutable bool blad_ = false;
};

} // namespace vivurid
