/*
 * Reads and writes CSV for spreadsheets. Czytnik peeks at up to 64 KiB to settle encoding and
 * separator. It then decodes the device in 64 KiB chunks into a buffer and parses one record per
 * nastepny call, counting lines across quoted line breaks. Pisarz gathers UTF-8 bytes after a
 * byte-order mark and passes them to the device at 64 KiB or on udany(). zapiszPlik wraps it in a
 * QSaveFile so only a complete write replaces the target. The cell helpers keep text from reading
 * as a formula and give amounts and numbers the decimal comma.
 */
#include "Csv.h"

#include "Formaty.h"
#include "PlikTekstowy.h"

#include <QDir>
#include <QIODevice>
#include <QSaveFile>

namespace core::csv {
namespace {

constexpr qint64 kPorcja = 64 * 1024;
const QByteArray kBom = QByteArray("\xEF\xBB\xBF");

QStringDecoder dekoder(Kodowanie k)
{
    // Anything but Utf8 is decoded as windows-1250.
    return k == Kodowanie::Utf8 ? QStringDecoder(QStringDecoder::Utf8)
                                : QStringDecoder("windows-1250");
}

template <typename Tekst> bool formula(const Tekst& t)
{
    // Leading apostrophes are skipped, so '=A1 still counts as a formula and becomes ''=A1;
    // tekstZKomorki then strips one and gets '=A1 back exactly.
    qsizetype i = 0;
    while (i < qsizetype(t.size()) && t[i] == '\'')
        ++i;
    // Empty text, or apostrophes alone, is no formula.
    if (i == qsizetype(t.size()))
        return false;
    const auto c = t[i];
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

} // namespace

Kodowanie wykryjKodowanie(const QByteArray& poczatek)
{
    if (poczatek.startsWith(kBom))
        return Kodowanie::Utf8;
    // Stateful: a character cut at the end of the sample is no error.
    QStringDecoder d(QStringDecoder::Utf8);
    const QString tekst = d.decode(poczatek);
    return d.hasError() ? Kodowanie::Windows1250 : Kodowanie::Utf8;
}

bool binarny(const QByteArray& poczatek)
{
    qsizetype sterujace = 0;
    for (const char c : poczatek) {
        // A single NUL marks the bytes as binary.
        if (c == '\0')
            return true;
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f')
            ++sterujace;
    }
    // More than one control byte in twenty counts as binary: 6 among 100 bytes gives 120 > 100.
    return sterujace * 20 > poczatek.size();
}

QChar wykryjSeparator(const QString& tekst)
{
    int srednik = 0, tab = 0, przecinek = 0;
    bool wCudzyslowie = false;
    for (const QChar c : tekst) {
        // Quotes toggle a state in which separators are not counted; counting stops at the first
        // line break outside quotes.
        if (c == '"')
            wCudzyslowie = !wCudzyslowie;
        else if (wCudzyslowie)
            continue;
        else if (c == '\n' || c == '\r')
            break;
        else if (c == ';')
            ++srednik;
        else if (c == '\t')
            ++tab;
        else if (c == ',')
            ++przecinek;
    }
    // Tab needs more than ';' and at least as many as ','; ',' needs more than both: 2 tabs, 0 ';'
    // and 2 ',' give a tab.
    if (tab > srednik && tab >= przecinek)
        return '\t';
    if (przecinek > srednik && przecinek > tab)
        return ',';
    return ';';
}

Czytnik::Czytnik(QIODevice& plik, std::optional<Kodowanie> kodowanie,
                 std::optional<QChar> separator)
    : plik_(plik)
{
    // peek leaves the bytes in the device, so parsing still starts at the file's first byte.
    const QByteArray poczatek = plik_.peek(kPorcja);
    kodowanie_ = kodowanie.value_or(wykryjKodowanie(poczatek));
    dekoder_ = dekoder(kodowanie_);
    // The mark is skipped only when reading as UTF-8, and it counts toward przeczytane_ for
    // progress.
    if (kodowanie_ == Kodowanie::Utf8 && poczatek.startsWith(kBom)) {
        plik_.skip(kBom.size());
        przeczytane_ = kBom.size();
    }
    if (separator) {
        separator_ = *separator;
    } else {
        QStringDecoder d = dekoder(kodowanie_);
        // Separator detection looks at the sample without the mark.
        separator_ =
            wykryjSeparator(d.decode(poczatek.startsWith(kBom) ? poczatek.mid(3) : poczatek));
    }
}

bool Czytnik::doczytaj()
{
    if (koniecPliku_)
        return false;
    const QByteArray porcja = plik_.read(kPorcja);
    if (porcja.isEmpty()) {
        koniecPliku_ = true;
        return false;
    }
    przeczytane_ += porcja.size();
    // Text before pozycja_ is already parsed, so it is dropped before new text is appended; the
    // buffer holds about one chunk plus the unfinished record.
    bufor_.remove(0, pozycja_);
    pozycja_ = 0;
    bufor_ += dekoder_.decode(porcja);
    // A decoding error ends reading for good: the message names the line reached, and nastepny
    // then returns nothing.
    if (dekoder_.hasError()) {
        blad_ = QString::fromUtf8("niepoprawny znak UTF-8 w okolicy wiersza %1").arg(biezacaLinia_);
        koniecPliku_ = true;
        bufor_.clear();
        return false;
    }
    return true;
}

std::optional<QStringList> Czytnik::nastepny()
{
    if (!blad_.isEmpty())
        return std::nullopt;
    // With nothing left at all this is the end of the file, not an empty record.
    if (pozycja_ >= bufor_.size() && !doczytaj())
        return std::nullopt;
    liniaRekordu_ = biezacaLinia_;
    QStringList pola;
    QString pole;
    bool wCudzyslowie = false;
    bool bylCudzyslow = false;
    for (;;) {
        // When data ends mid-record, an open quote is an error; otherwise the last record ends
        // without a line break.
        if (pozycja_ >= bufor_.size() && !doczytaj()) {
            if (!blad_.isEmpty())
                return std::nullopt;
            if (wCudzyslowie) {
                blad_ = QString::fromUtf8("niezamknięty cudzysłów w polu od wiersza %1")
                            .arg(liniaRekordu_);
                return std::nullopt;
            }
            pola << pole;
            return pola;
        }
        const QChar c = bufor_[pozycja_++];
        if (wCudzyslowie) {
            if (c == '"') {
                // A quote at a chunk's end needs the next chunk to tell a doubled quote from a
                // closing one.
                if (pozycja_ >= bufor_.size())
                    doczytaj();
                if (pozycja_ < bufor_.size() && bufor_[pozycja_] == '"') {
                    pole += '"';
                    ++pozycja_;
                } else {
                    wCudzyslowie = false;
                }
            } else {
                // Line breaks inside quotes stay in the field but still advance the line count.
                if (c == '\n')
                    ++biezacaLinia_;
                pole += c;
            }
        } else if (c == '"' && pole.isEmpty() && !bylCudzyslow) {
            wCudzyslowie = bylCudzyslow = true;
        } else if (c == separator_) {
            pola << pole;
            pole.clear();
            bylCudzyslow = false;
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one break, reading the next chunk when the CR ends this one.
            if (c == '\r') {
                if (pozycja_ >= bufor_.size())
                    doczytaj();
                if (pozycja_ < bufor_.size() && bufor_[pozycja_] == '\n')
                    ++pozycja_;
            }
            ++biezacaLinia_;
            pola << pole;
            return pola;
        } else {
            pole += c;
        }
    }
}

Pisarz::Pisarz(QIODevice& plik) : plik_(plik)
{
    // Every file written starts with the byte-order mark.
    bufor_ = kBom;
}

void Pisarz::wiersz(const QStringList& pola)
{
    for (const QString& p : pola) {
        const QByteArray utf8 = p.toUtf8();
        // Fields from wiersz are not text cells, so no apostrophe is added to them.
        poleUtf8({utf8.constData(), size_t(utf8.size())}, false);
    }
    koniecWiersza();
}

void Pisarz::poleUtf8(std::string_view pole, bool tekst)
{
    // The separator goes before every field of a record except the first.
    if (!poczatekWiersza_)
        bufor_ += ';';
    poczatekWiersza_ = false;
    const bool apostrof = tekst && formula(pole);
    // A field is quoted only when it holds ';', a quote or a line break; quotes inside are
    // doubled, and the apostrophe goes inside the quotes.
    if (pole.find_first_of(";\"\r\n") == std::string_view::npos) {
        if (apostrof)
            bufor_ += '\'';
        bufor_.append(pole.data(), qsizetype(pole.size()));
        return;
    }
    bufor_ += '"';
    if (apostrof)
        bufor_ += '\'';
    for (const char c : pole) {
        if (c == '"')
            bufor_ += '"';
        bufor_ += c;
    }
    bufor_ += '"';
}

void Pisarz::koniecWiersza()
{
    bufor_ += "\r\n";
    poczatekWiersza_ = true;
    // The buffer goes to the device once it reaches 64 KiB, always at a record's end.
    if (bufor_.size() >= kPorcja)
        wypisz();
}

void Pisarz::wypisz()
{
    // After the first short write nothing more is written, but the buffer is still emptied.
    if (udany_ && plik_.write(bufor_) != bufor_.size())
        udany_ = false;
    bufor_.clear();
}

bool Pisarz::udany()
{
    // Flushes what remains before giving the result.
    wypisz();
    return udany_;
}

QString zapiszPlik(const QString& sciezka, const std::function<bool(Pisarz&)>& pisz,
                   bool* przerwany)
{
    if (przerwany)
        *przerwany = false;
    const auto blad = [&] {
        return QString::fromUtf8("Nie można zapisać pliku \"%1\": %2")
            .arg(QDir::toNativeSeparators(sciezka), powodBleduZapisu(sciezka));
    };
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return blad();
    Pisarz pisarz(plik);
    // When pisz gives up, cancelWriting leaves the old file as it was; the result is empty with
    // przerwany set.
    if (!pisz(pisarz)) {
        plik.cancelWriting();
        if (przerwany)
            *przerwany = true;
        return {};
    }
    // Both the buffered tail and the commit must succeed for the file to be replaced.
    if (!pisarz.udany() || !plik.commit())
        return blad();
    return {};
}

std::string komorkaKwotyUtf8(std::string_view kwota)
{
    std::string_view t = kwota;
    // A leading '=' is dropped, as in komorkaKwoty.
    if (!t.empty() && t.front() == '=')
        t.remove_prefix(1);
    // The register's own form, "123,45" (or "123,5", "123"): written without a detour.
    const size_t przecinek = t.find_first_of(",.");
    const std::string_view calosc = t.substr(0, przecinek);
    const std::string_view ulamek =
        przecinek == std::string_view::npos ? std::string_view() : t.substr(przecinek + 1);
    const auto cyfry = [](std::string_view c) {
        return c.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Up to 12 digits, then optionally ',' or '.' and one or two digits: 123.5 gives 123,50 and
    // 123 gives 123,00. A separator with no digits after it, or anything else, goes through
    // komorkaKwoty.
    if (!calosc.empty() && calosc.size() < 13 && cyfry(calosc) && cyfry(ulamek) &&
        ulamek.size() <= 2 && (przecinek == std::string_view::npos || !ulamek.empty())) {
        std::string w(calosc);
        w += ',';
        w += ulamek;
        w.append(2 - ulamek.size(), '0');
        return w;
    }
    return komorkaKwoty(QString::fromUtf8(kwota.data(), qsizetype(kwota.size()))).toStdString();
}

QString komorkaLiczby(const QString& liczba)
{
    const QString t = liczba.trimmed();
    // Only a trimmed value that parsujLiczbe accepts has its dots turned into commas; anything
    // else, blank included, becomes a text cell of the untrimmed input.
    if (t.isEmpty() || !parsujLiczbe(t))
        return komorkaTekstowa(liczba);
    return QString(t).replace('.', ',');
}

QString komorkaTekstowa(const QString& tekst)
{
    return formula(tekst) ? '\'' + tekst : tekst;
}

QString tekstZKomorki(const QString& komorka)
{
    // Only an apostrophe that guards a formula is removed: 'abc is left as it is.
    return komorka.startsWith('\'') && formula(komorka.mid(1)) ? komorka.mid(1) : komorka;
}

QString komorkaKwoty(const QString& kwota)
{
    QString t = kwota.trimmed();
    if (t.startsWith('='))
        t.remove(0, 1);
    // Blank input, or a lone '=', gives an empty cell.
    if (t.isEmpty())
        return t;
    if (const auto k = normalizujKwote(t))
        return *k;
    // Text that normalizujKwote rejects is kept whole, '=' included, as a text cell: =abc becomes
    // '=abc.
    return komorkaTekstowa(kwota);
}

} // namespace core::csv
