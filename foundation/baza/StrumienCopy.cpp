/*
 * Builds rows in PostgreSQL's COPY text format in a byte buffer and streams them through libpq.
 * The constructor starts the COPY, and the field methods append tab-separated values.
 * koniecWiersza ends a row and sends the buffer once it reaches kPorcja bytes. zakoncz sends the
 * rest, ends or aborts the COPY and drains the server's results. A failed send sets niewyslane_,
 * so zakoncz aborts instead of letting a short COPY pass.
 */
#include "StrumienCopy.h"

#include "Serwer.h"

#include <libpq-fe.h>

namespace baza::detail {
namespace {

// Send threshold of 64 KiB (1 << 16); the constructor reserves twice this for the buffer.
constexpr qsizetype kPorcja = 1 << 16;

} // namespace

StrumienCopy::StrumienCopy(PGconn* c, const QString& tabela, const QStringList& kolumny)
    : c_(c), tabela_(tabela)
{
    if (!c_) {
        blad_ = QStringLiteral("brak połączenia z bazą.");
        return;
    }
    const QString sql = "COPY " + tabela +
                        (kolumny.isEmpty() ? QString() : " (" + kolumny.join(", ") + ')') +
                        " FROM STDIN";
    PGresult* r = PQexec(c_, sql.toUtf8().constData());
    // Only a PGRES_COPY_IN result means the server awaits data; otherwise koniecWiersza returns
    // false for every row and zakoncz returns false.
    aktywny_ = PQresultStatus(r) == PGRES_COPY_IN;
    PQclear(r);
    if (!aktywny_)
        zapiszBlad();
    bufor_.reserve(kPorcja * 2);
}

StrumienCopy::~StrumienCopy()
{
    if (aktywny_)
        zakoncz(QStringLiteral("przerwano"));
}

void StrumienCopy::zapiszBlad()
{
    blad_ = QString("Tabela %1: %2")
                .arg(tabela_, tekstBleduSerwera(QString::fromUtf8(PQerrorMessage(c_))));
}

void StrumienCopy::pole()
{
    if (!pierwszePole_)
        bufor_ += '\t';
    pierwszePole_ = false;
}

void StrumienCopy::null()
{
    pole();
    // \N is the text format's NULL marker; tekst doubles every literal backslash, so text can
    // never read as it.
    bufor_ += "\\N";
}

void StrumienCopy::liczba(qint64 v)
{
    pole();
    bufor_ += QByteArray::number(v);
}

void StrumienCopy::liczba(double v)
{
    pole();
    bufor_ += QByteArray::number(v, 'g', 17);
}

void StrumienCopy::tekst(const char* z, qsizetype n)
{
    pole();
    for (qsizetype i = 0; i < n; ++i) {
        switch (z[i]) {
        case '\\':
            bufor_ += "\\\\";
            break;
        case '\n':
            bufor_ += "\\n";
            break;
        case '\r':
            bufor_ += "\\r";
            break;
        case '\t':
            bufor_ += "\\t";
            break;
        default:
            bufor_ += z[i];
        }
    }
}

bool StrumienCopy::wyslij()
{
    if (bufor_.isEmpty())
        return true;
    const bool ok = PQputCopyData(c_, bufor_.constData(), int(bufor_.size())) == 1;
    bufor_.clear();
    if (!ok) {
        niewyslane_ = true;
        zapiszBlad();
    }
    return ok;
}

bool StrumienCopy::koniecWiersza()
{
    bufor_ += '\n';
    pierwszePole_ = true;
    return aktywny_ && (bufor_.size() < kPorcja || wyslij());
}

bool StrumienCopy::zakoncz(const QString& przerwij)
{
    if (!aktywny_)
        return false;
    aktywny_ = false;
    // A piece lost on the way must not end as a COPY the server would take short of it.
    bool ok = przerwij.isEmpty() && !niewyslane_ && wyslij();
    const QByteArray powod = przerwij.toUtf8();
    // A null message ends the COPY normally; any text aborts it with that reason, which fails the
    // whole COPY on the server.
    PQputCopyEnd(c_, ok ? nullptr : (powod.isEmpty() ? "przerwano" : powod.constData()));
    while (PGresult* r = PQgetResult(c_)) {
        ok = ok && PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
    }
    if (!ok && blad_.isEmpty() && przerwij.isEmpty())
        zapiszBlad();
    return ok;
}

} // namespace baza::detail
