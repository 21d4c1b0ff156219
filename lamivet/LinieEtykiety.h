#pragma once
// The five label lines of an addressee, the sample's texts from them, and the cash-on-delivery
// entry.
#include "Probka.h"
#include "core/RekordAdresowy.h"

#include <array>
#include <optional>

namespace lamivet {

using PolaLinii = std::array<QString, kLinii>;

// Name; company; street with the flat ("/" for a numeric one); postcode and town; the country
// or, without one, the region. Each trimmed.
PolaLinii linieAdresata(const core::RekordAdresowy& r);

// Courtesy phrase, two blanks, the heading field.
QString naglowek(const QString& zwrot, const QString& pole1);

// The sample's five texts: switched-off lines empty, line 1 with the courtesy phrase; an empty
// line 2 takes the heading.
PolaLinii tekstyPodgladu(const PolaLinii& pola, const std::array<bool, kLinii>& wlaczone,
                         const QString& zwrot);

// Enter in line 2's field: "POBRANIE : " with the amount, and the amount in words for line 3;
// std::nullopt when line 2 is not a decimal number ("Błąd w polu nr 2").
struct Pobranie {
    QString linia2, linia3;
};
std::optional<Pobranie> pobranie(const QString& linia2);
inline const QString kBladPola2 = QString::fromUtf8("Błąd w polu nr 2");

} // namespace lamivet

namespace lamivet {

// The help text above the formatting controls: at start, and after switching line 1 on or off.
inline const QString kPomocStart = QString::fromUtf8(
    "Po wybraniu adresata i typu etykiety adresowej - wybrać etykietę do zadrukowania z arkusza "
    "po lewej stronie ekranu. Kolor wybranej etykiety zmieni się na czerwony. Po wybraniu "
    "następnych adresatów - czynność tę powtarzać (aż do zapełnienia całego arkusza).");
inline const QString kPomocNaglowekWlaczony = QString::fromUtf8(
    "Po włączeniu nagłówka, w wydruku seryjnym treść z pierwszego pola zawierająca zwrot "
    "grzecznościowy będzie się pojawiać na każdej etykiecie. Aby był niewidoczny należy "
    "wyczyścić to pole.");
inline const QString kPomocNaglowekWylaczony = QString::fromUtf8(
    "W celu przypisania adresata do etykiety, należy po wybraniu adresata przypisać mu etykietę "
    "ze schematycznego arkusza po lewej stronie ekranu. Kolor \"zajętej\" etykiety zmieni się na "
    "czerwony. Każde kolejne zaznaczenie zostanie zapamiętane przez program.");

} // namespace lamivet
