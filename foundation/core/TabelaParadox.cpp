#include "TabelaParadox.h"

#include "PlikTekstowy.h"

#include <QFile>

extern "C" {
#include <paradox.h>
}

namespace core {
namespace {

// pxlib reports through a callback; a table that cannot be read simply yields no rows.
void bezKomunikatow(pxdoc_t*, int, const char*, void*) {}

} // namespace

TabelaParadox::TabelaParadox(const QString& sciezka)
{
    if (!QFile::exists(sciezka))
        return;
    pxdoc_t* dok = PX_new3(bezKomunikatow, nullptr, nullptr, nullptr, nullptr);
    if (!dok)
        return;
    if (PX_open_file(dok, QFile::encodeName(sciezka).constData()) < 0) {
        PX_delete(dok);
        return;
    }
    dok_ = dok;
    const int n = PX_get_num_fields(dok_);
    int przesuniecie = 0;
    for (int i = 0; i < n; ++i) {
        const pxfield_t* f = PX_get_field(dok_, i);
        pola_.push_back({QString::fromLatin1(f->px_fname), f->px_ftype, f->px_flen, przesuniecie});
        przesuniecie += f->px_flen;
    }
    wiersz_.resize(std::max(PX_get_recordsize(dok_), przesuniecie));
}

TabelaParadox::~TabelaParadox()
{
    if (dok_) {
        PX_close(dok_);
        PX_delete(dok_);
    }
}

int TabelaParadox::kolumna(const QString& nazwa) const
{
    for (size_t i = 0; i < pola_.size(); ++i)
        if (pola_[i].nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int TabelaParadox::liczbaWierszy() const
{
    return dok_ ? PX_get_num_records(dok_) : 0;
}

bool TabelaParadox::wczytaj(int i)
{
    return dok_ && PX_get_record(dok_, i, wiersz_.data()) != nullptr;
}

QString TabelaParadox::tekst(int kolumna) const
{
    if (!dok_ || kolumna < 0 || kolumna >= int(pola_.size()))
        return {};
    const Pole& p = pola_[kolumna];
    char* dane = const_cast<char*>(wiersz_.data()) + p.przesuniecie;
    switch (p.typ) {
    case pxfAlpha: {
        int dl = 0;
        while (dl < p.dlugosc && dane[dl] != '\0')
            ++dl;
        return dekodujCp1250(QByteArray(dane, dl));
    }
    case pxfShort: {
        short v = 0;
        return PX_get_data_short(dok_, dane, p.dlugosc, &v) > 0 ? QString::number(v) : QString();
    }
    case pxfLong:
    case pxfAutoInc: {
        long v = 0;
        return PX_get_data_long(dok_, dane, p.dlugosc, &v) > 0 ? QString::number(v) : QString();
    }
    case pxfNumber: {
        double v = 0;
        return PX_get_data_double(dok_, dane, p.dlugosc, &v) > 0 ? QString::number(v, 'f', 0)
                                                                 : QString();
    }
    default:
        return {};
    }
}

} // namespace core
