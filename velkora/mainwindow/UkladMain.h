#pragma once
// Where every control of the main window goes for a given window size (FormResize without the
// window). Each rectangle is relative to the panel that holds the control.
#include <QRect>
#include <QSize>

namespace velkora {

// One half of Panel5: the sender (Panel6) or the addressee (Panel7) side.
struct UkladPolowki {
    QRect panel; // in Panel5; the rest in this panel
    QRect etykieta, szukaj, szukajPrzycisk1, szukajPrzycisk2;
    QRect dodaj, edytuj, usun, karta;
    int kolumnaWartosci = 0; // width of the card's value column
};

struct UkladMain {
    // In the client area, top to bottom.
    QRect Panel1, PanelDolny, PanelPrzyciskow;
    // In Panel1.
    QRect Panel14, Panel4, Panel5;
    // The top row, in Panel14.
    QRect b_ListaNadawcow, b_Sortowanie, b_ListaAdresatow, b_GrupyAdresatow, GrupyAdresatow;
    // In Panel4.
    QRect Label23, Lista_adresatow;
    UkladPolowki nadawca, adresat;
    // In PanelDolny: the list of forms on the left, the title row and the dispatch book panel.
    QRect PanelDrukow, PanelTytulu, PanelKsiazki;
    QRect ListaDrukow;                             // in PanelDrukow
    QRect Label10, b_TytulWplaty, ComboBox3; // in PanelTytulu
    // The bottom bar, left to right; REWERS in Panel10.
    QRect BitBtn1, Ilosc_egz, Panel10, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6;
    QRect REWERS;
};

// The list of forms at its narrowest: its columns of 200 and 136 pixels and the frame.
inline constexpr int kSzerokoscDrukow = 344;

// obszar: the client area below the menu; wysokoscOkna: the whole window's height, which the
// upper panel's height follows (216 pixels at 768). szerokoscDrukow: the width the list of forms
// asks for its texts; it gets it between kSzerokoscDrukow and half the client width.
UkladMain ukladMain(QSize obszar, int wysokoscOkna, int szerokoscDrukow = kSzerokoscDrukow);

inline constexpr int kSzerokoscEtykietKarty = 120;

} // namespace velkora
