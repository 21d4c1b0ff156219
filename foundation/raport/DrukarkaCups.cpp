// Jobs on CUPS queues through libcups: the queue's accepting state before anything is sent,
// the PDF streamed to the scheduler as it is painted, and the scheduler's answer checked.
#include "Drukarka.h"

#include <QIODevice>
#include <cups/cups.h>
#include <memory>

namespace raport {
namespace {

// Deleter for the single destination cupsGetNamedDest returns, freed as a one-element array.
struct ZwolnijCel {
    void operator()(cups_dest_t* cel) const { cupsFreeDests(1, cel); }
};
struct ZwolnijInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Cel = std::unique_ptr<cups_dest_t, ZwolnijCel>;
using Info = std::unique_ptr<cups_dinfo_t, ZwolnijInfo>;

QString ostatniBladCups()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// The document as it is written, handed straight to the scheduler; the first write it does
// not take ends the job.
class StrumienZadania final : public QIODevice {
public:
    // Opened write-only at construction so piszPdf can write to it at once; every read fails.
    StrumienZadania() { open(QIODevice::WriteOnly); }
    bool nieudany() const { return nieudany_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Sends the data in chunks of at most 1 MiB (1 << 20 bytes), so a 2.5 MiB write goes as 1, 1
    // and 0.5 MiB. Any chunk the scheduler does not answer with HTTP continue marks the stream
    // failed, and every later write then returns -1 at once.
    qint64 writeData(const char* dane, qint64 ile) override
    {
        if (nieudany_)
            return -1;
        qint64 zapisane = 0;
        while (zapisane < ile) {
            const size_t kawalek = static_cast<size_t>(std::min<qint64>(ile - zapisane, 1 << 20));
            if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, dane + zapisane, kawalek) !=
                HTTP_STATUS_CONTINUE) {
                nieudany_ = true;
                return -1;
            }
            zapisane += static_cast<qint64>(kawalek);
        }
        return ile;
    }

private:
    bool nieudany_ = false;
};

bool udane(ipp_status_t stan)
{
    // The IPP success statuses sit at and below IPP_STATUS_OK_CONFLICTING, so any higher status is
    // an error.
    return stan <= IPP_STATUS_OK_CONFLICTING;
}

bool przyjmuje(const cups_dest_t& cel)
{
    // A queue whose options omit printer-is-accepting-jobs counts as accepting; only the exact
    // value "false" refuses.
    const char* stan = cupsGetOption("printer-is-accepting-jobs", cel.num_options, cel.options);
    return !stan || qstrcmp(stan, "false") != 0;
}

} // namespace

bool drukarkaPrzyjmujeZadania(const QString& nazwa)
{
    const Cel cel(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nazwa.toUtf8().constData(), nullptr));
    // An unknown name gives a null destination, which counts as not accepting.
    return cel && przyjmuje(*cel);
}

Wynik drukujNaDrukarce(const QString& nazwa, const QString& tytul, int kopie,
                       const Strona& pierwsza, const PisanieStron& pisz)
{
    const QByteArray nazwaCups = nazwa.toUtf8();
    const Cel cel(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nazwaCups.constData(), nullptr));
    // Existence, acceptance and paper are checked in that order before any job is created, so a
    // refusal sends nothing to the scheduler.
    if (!cel)
        return Wynik::porazka(bladNazwyDrukarki(nazwa));
    if (!przyjmuje(*cel))
        return Wynik::porazka(QStringLiteral("Drukarka \"%1\" nie przyjmuje teraz zadań "
                                             "(wstrzymano ich przyjmowanie w systemie). "
                                             "Nic nie wydrukowano.")
                                  .arg(nazwa));
    const QString papier = papierDrukarki(nazwa, pierwsza);
    if (papier.isEmpty())
        return Wynik::porazka(odmowaDrukarki(nazwa, bladPapieru(pierwsza)));

    // The destination info is needed by job creation and by the document calls. On failure, CUPS's
    // last error text is the reason.
    const Info info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, cel.get()));
    if (!info)
        return Wynik::porazka(odmowaDrukarki(nazwa, ostatniBladCups()));

    // The paper by the queue's own name, so its default paper (Letter, say) never applies;
    // nothing scaled; copies collated, as the clerk takes them off the tray.
    cups_option_t* opcje = nullptr;
    int ileOpcji = 0;
    ileOpcji = cupsAddOption("media", papier.toUtf8().constData(), ileOpcji, &opcje);
    ileOpcji = cupsAddOption("print-scaling", "none", ileOpcji, &opcje);
    ileOpcji = cupsAddOption("fit-to-page", "false", ileOpcji, &opcje);
    // Copies and collation are added only for more than one copy; a single copy leaves the queue's
    // defaults.
    if (kopie > 1) {
        ileOpcji = cupsAddOption("copies", QByteArray::number(kopie).constData(), ileOpcji, &opcje);
        ileOpcji = cupsAddOption("multiple-document-handling",
                                 "separate-documents-collated-copies", ileOpcji, &opcje);
    }

    const QByteArray tytulCups = tytul.toUtf8();
    int zadanie = 0;
    const ipp_status_t utworzone = cupsCreateDestJob(CUPS_HTTP_DEFAULT, cel.get(), info.get(),
                                                     &zadanie, tytulCups.constData(), ileOpcji,
                                                     opcje);
    // The options are freed right after the create call, whether it succeeded or failed.
    cupsFreeOptions(ileOpcji, opcje);
    // A job number of zero or less counts as failure even when the status says success.
    if (!udane(utworzone) || zadanie <= 0)
        return Wynik::porazka(odmowaDrukarki(nazwa, ostatniBladCups()));

    // From here a job exists on the scheduler, so every failure cancels it before the reason is
    // reported.
    const auto anuluj = [&](const QString& powod) {
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, cel.get(), zadanie);
        return Wynik::porazka(odmowaDrukarki(nazwa, powod));
    };
    // One PDF document, marked as the last one (final argument 1), so the job closes when this
    // document ends.
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, cel.get(), info.get(), zadanie,
                              tytulCups.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                              1) != HTTP_STATUS_CONTINUE)
        return anuluj(ostatniBladCups());

    // piszPdf writes the PDF into this stream as it paints the pages.
    StrumienZadania strumien;
    const Wynik strony = piszPdf(tytul, pisz, strumien);
    // A refused write is checked before piszPdf's own result, because then the reason lies in the
    // scheduler's error rather than in the painting.
    if (strumien.nieudany()) {
        // The scheduler's answer to the unfinished request tells why it stopped taking data.
        cupsFinishDestDocument(CUPS_HTTP_DEFAULT, cel.get(), info.get());
        return anuluj(ostatniBladCups());
    }
    // The painting failed even though the scheduler took every byte, so the request is finished
    // and the job is cancelled with the painter's reason.
    if (!strony.udany) {
        cupsFinishDestDocument(CUPS_HTTP_DEFAULT, cel.get(), info.get());
        return anuluj(strony.blad);
    }
    // The scheduler's answer to the finished document decides success.
    if (!udane(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, cel.get(), info.get())))
        return anuluj(ostatniBladCups());
    // The successful result carries the CUPS job number.
    Wynik wynik = Wynik::sukces();
    wynik.zadanie = zadanie;
    return wynik;
}

} // namespace raport
