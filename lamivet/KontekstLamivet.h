#pragma once
// KontekstLamivet: Lamivet's main window as the record editor and the group editor see it.
// Lamivet lists addressees only; its refreshes run the window's own commands.
#include "ui/Grupy.h"
#include "ui/KontekstEdytora.h"

namespace lamivet {

class TfMain;

class KontekstLamivet final : public ui::KontekstEdytora, public ui::KontekstGrup {
public:
    explicit KontekstLamivet(TfMain& okno) : okno_(okno) {}

    QSqlDatabase baza() const override;
    ui::RodzajRekordu rodzajListy() const override { return ui::RodzajRekordu::Adresat; }
    qint64 biezacyNadawca() const override { return 0; }
    qint64 biezacyAdresat() const override;
    bool trybEdycji() const override;
    void ustawTrybEdycji(bool edycja) override;
    QStringList grupy() const override;
    QString wybranaGrupa() const override;
    QString wybranaLinia() const override;
    bool listaPusta() const override;
    bool szukanieWgKodu() const override;
    void pokazNadawce(qint64) override {}
    void pokazAdresata(const QString& grupa, qint64 id) override;
    void odswiezListe() override;
    void wczytajDaneDoEdycji(qint64 id) override;
    void wybierzPierwszaLinie() override;

    void wczytajGrupy() override;
    void wybierzGrupe(const QString& nazwa) override;
    void ustawNaglowek(const QString& tekst) override;
    void ustawBiezacaGrupe(qint64 id) override;
    void zmienGrupe() override;
    void wczytajGrupe() override;

private:
    TfMain& okno_;
};

} // namespace lamivet
