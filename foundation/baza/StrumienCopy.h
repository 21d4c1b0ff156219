#pragma once
// Rows sent to the server through COPY ... FROM STDIN in its text format (internal to the
// storage layer): the bulk path of the server, where one statement a row costs a round trip
// each. Rows are buffered and sent in pieces; zakoncz() ends the COPY and checks the server's
// answer. Left unfinished, the COPY is aborted, which fails the caller's transaction.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct pg_conn;

namespace baza::detail {

class StrumienCopy {
public:
    // COPY tabela (kolumny) FROM STDIN on c; without kolumny, every column in table order.
    StrumienCopy(pg_conn* c, const QString& tabela, const QStringList& kolumny = {});
    ~StrumienCopy();
    StrumienCopy(const StrumienCopy&) = delete;
    StrumienCopy& operator=(const StrumienCopy&) = delete;

    bool rozpoczety() const { return aktywny_; }

    // The next field of the current row.
    void null();
    void liczba(qint64 v);
    void liczba(double v);
    // UTF-8 bytes, escaped as the text format wants them.
    void tekst(const char* z, qsizetype n);
    // Ends the row; false (the reason in blad()) when a piece could not be sent.
    bool koniecWiersza();

    // Sends the rest and ends the COPY; with przerwij non-empty the server is told to abort it.
    // True when the server took every row.
    bool zakoncz(const QString& przerwij = {});
    // Polish, naming the table, for the last failure.
    const QString& blad() const { return blad_; }

private:
    void pole();
    bool wyslij();
    void zapiszBlad();

    pg_conn* c_;
    QString tabela_;
    QByteArray bufor_;
    bool aktywny_ = false;
    bool pierwszePole_ = true;
    bool niewyslane_ = false;
    QString blad_;
};

} // namespace baza::detail
