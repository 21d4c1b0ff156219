/*
 * Edits the options of one envelope: seven check boxes for the symbols and the Post Office
 * contract, plus three fields for the amount, bank name and account number. ustawOpcje fills the
 * controls from an OpcjeKoperty. opcje reads them back into a new one. Two parallel tables tie
 * each check box to its caption and to its bool member, so both directions walk the same index.
 * Leaving the amount field rewrites its text through Edit1Exit.
 */
#include "uOpcjeKoperty.h"

#include "core/Formaty.h"
#include "core/Komunikaty.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::druk {
namespace {

// Captions in check-box order; entry i belongs to CheckBox[i] and to kPola[i], so all three must
// keep seven entries in the same order.
const char* const kPodpisy[] = {"znak \"Polecony\"",         "znak \"Express\"",
                                "znak \"Pobranie\"",         "znak \"ParAvion\"",
                                "znak \"Pm\" (paczka mała)", "umowa z Urzędem Pocztowym",
                                "znak \"Priorytet\""};

using PoleKoperty = bool OpcjeKoperty::*;
// Pointers to the bool members of OpcjeKoperty, letting ustawOpcje and opcje copy every flag with
// one loop instead of seven named assignments.
constexpr PoleKoperty kPola[] = {&OpcjeKoperty::polecony, &OpcjeKoperty::express,
                                 &OpcjeKoperty::pobranie, &OpcjeKoperty::parAvion,
                                 &OpcjeKoperty::pm,       &OpcjeKoperty::umowa,
                                 &OpcjeKoperty::priorytet};

} // namespace

TfOpcjeKoperty::TfOpcjeKoperty(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fOpcjeKoperty"));
    setWindowTitle(QString::fromUtf8(" Zatwierdź wybór ..."));
    auto* uklad = new QVBoxLayout(this);
    for (size_t i = 0; i < CheckBox.size(); ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(kPodpisy[i]), this);
        // Object names run CheckBox1..CheckBox7, one more than the array index.
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        uklad->addWidget(CheckBox[i]);
    }
    Edit1 = new QLineEdit(this);
    Edit1->setAlignment(Qt::AlignRight);
    Edit2 = new QLineEdit(this);
    Edit2->setMaxLength(64);
    Edit3 = new QLineEdit(this);
    Edit3->setMaxLength(32);
    auto* pola = new QFormLayout;
    pola->addRow(QString::fromUtf8("kwota zł"), Edit1);
    pola->addRow(QStringLiteral("Nazwa banku"), Edit2);
    pola->addRow(QStringLiteral("Numer rachunku"), Edit3);
    uklad->addLayout(pola);
    bOK = new QPushButton(QStringLiteral("&OK"), this);
    bOK->setDefault(true);
    bAnuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(bOK);
    przyciski->addWidget(bAnuluj);
    uklad->addLayout(przyciski);

    connect(Edit1, &QLineEdit::editingFinished, this, &TfOpcjeKoperty::Edit1Exit);
    connect(bOK, &QPushButton::clicked, this, &TfOpcjeKoperty::accept);
    connect(bAnuluj, &QPushButton::clicked, this, &TfOpcjeKoperty::reject);
}

// Reading o.*kPola[i] picks the i-th flag, so CheckBox[0] shows polecony and CheckBox[6] shows
// priorytet.
void TfOpcjeKoperty::ustawOpcje(const OpcjeKoperty& o)
{
    for (size_t i = 0; i < CheckBox.size(); ++i)
        CheckBox[i]->setChecked(o.*kPola[i]);
    Edit1->setText(o.kwota);
    Edit2->setText(o.bank);
    Edit3->setText(o.rachunek);
}

OpcjeKoperty TfOpcjeKoperty::opcje() const
{
    OpcjeKoperty o;
    for (size_t i = 0; i < CheckBox.size(); ++i)
        o.*kPola[i] = CheckBox[i]->isChecked();
    o.kwota = Edit1->text();
    o.bank = Edit2->text();
    o.rachunek = Edit3->text();
    return o;
}

// When normalizujKwote rejects the text, the message is shown and the field is reset to the
// formatted zero amount. Otherwise the normalized text replaces what was typed.
void TfOpcjeKoperty::Edit1Exit()
{
    const std::optional<QString> kwota = core::normalizujKwote(Edit1->text());
    if (!kwota)
        core::komunikaty().informacja(kBladKwotyKoperty);
    Edit1->setText(kwota.value_or(core::formatujKwote(0)));
}

} // namespace velkora::druk
