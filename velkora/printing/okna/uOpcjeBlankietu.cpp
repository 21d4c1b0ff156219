/*
 * Edits the print settings of one blank form from the list of forms. Four combos give left margin,
 * top margin, width and height, and their texts place a miniature of the form inside a fixed
 * panel. Up to ten check boxes show the options that ukladOpcji maps for the form's ID. The caller
 * fills the combos with LoadConfig, binds the database row with wczytajDruk and then shows the
 * dialog; showing takes a snapshot of the state. Esc, "Powrót", a click on the picture and "Widok
 * blankietu" all go through reject, which asks about saving when the state differs from that
 * snapshot.
 */
#include "uOpcjeBlankietu.h"

#include "baza/Baza.h"
#include "core/Komunikaty.h"
#include "ui/PolozenieFormy.h"
#include "ui/ZamykanieOkna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::druk {
namespace {

// Size of the preview panel, also the frame handed to ramkaObrazka.
const QSize kPanelObrazka(420, 594);

void wybierzIndeks(QComboBox* c, int indeks)
{
    // A stored index outside the list, including a negative one, keeps the current choice, which
    // after LoadConfig is item 0.
    if (indeks >= 0 && indeks < c->count())
        c->setCurrentIndex(indeks);
}

} // namespace

TfOpcjeBlankietu::TfOpcjeBlankietu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fOpcjeBlankietu"));
    setMinimumSize(744, 564);
    const auto combo = [this](const char* nazwa) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(nazwa));
        c->setMaxVisibleItems(20);
        // Every index change, including those from LoadConfig and wczytajDruk, lays out the
        // miniature again.
        connect(c, &QComboBox::currentIndexChanged, this, &TfOpcjeBlankietu::ulozObrazek);
        return c;
    };
    ComboBox1 = combo("ComboBox1");
    ComboBox2 = combo("ComboBox2");
    ComboBox3 = combo("ComboBox3");
    ComboBox4 = combo("ComboBox4");
    GroupBox1 = new QGroupBox(QStringLiteral("GEOMETRIA WYDRUKU"), this);
    auto* geometria = new QGridLayout(GroupBox1);
    geometria->addWidget(new QLabel(QStringLiteral("margines lewy"), GroupBox1), 0, 0);
    geometria->addWidget(ComboBox1, 0, 1, 1, 2);
    geometria->addWidget(new QLabel(QString::fromUtf8("margines górny"), GroupBox1), 1, 0);
    geometria->addWidget(ComboBox2, 1, 1, 1, 2);
    geometria->addWidget(new QLabel(QString::fromUtf8("szerokość  x  wysokość"), GroupBox1), 2, 0);
    geometria->addWidget(ComboBox3, 2, 1);
    geometria->addWidget(ComboBox4, 2, 2);

    GroupBox2 = new QGroupBox(QStringLiteral("OPCJE"), this);
    auto* opcjeUklad = new QVBoxLayout(GroupBox2);
    for (size_t i = 0; i < CheckBox.size(); ++i) {
        CheckBox[i] = new QCheckBox(GroupBox2);
        // Object names count from one: CheckBox[0] is "CheckBox1".
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        opcjeUklad->addWidget(CheckBox[i]);
    }
    opcjeUklad->addStretch(1);

    BitBtn4 = new QPushButton(QStringLiteral("&Ustawienia ZUS"), this);
    BitBtn5 = new QPushButton(QString::fromUtf8("&Zapis ustawień"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Widok blankietu"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Na&druk testowy"), this);
    BitBtn3 = new QPushButton(QString::fromUtf8("Powrót <Esc>"), this);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The fixed size keeps the panel equal to kPanelObrazka, the frame the miniature is placed in.
    Panel2->setFixedSize(kPanelObrazka);
    Panel2->setAutoFillBackground(true);
    QPalette tlo = Panel2->palette();
    tlo.setColor(QPalette::Window, QColor(192, 220, 192));
    Panel2->setPalette(tlo);
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // Both the panel and the picture report to eventFilter, so a click on either closes the
    // dialog.
    Panel2->installEventFilter(this);
    Image1->installEventFilter(this);
    Label4 = new QLabel(
        QString::fromUtf8("Uwaga, widok blankietu w niektórych przypadkach ma niewiele "
                          "wspólnego\r\nz rzeczywistym nadrukiem. Dotyczy to wysokości i "
                          "szerokości blankietu.\r\nJest to zależne od rozdzielczości danej "
                          "drukarki. W celu poprawnego ustawienia\r\nnależy po każdej zmianie "
                          "tych wartości, dokonać wydruku próbnego."),
        this);
    QFont drobna = Label4->font();
    drobna.setPointSize(7);
    Label4->setFont(drobna);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(GroupBox1);
    lewa->addWidget(GroupBox2, 1);
    lewa->addWidget(BitBtn4);
    for (QPushButton* b : {BitBtn5, BitBtn1, BitBtn2, BitBtn3})
        lewa->addWidget(b);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(Panel2);
    prawa->addWidget(Label4);
    prawa->addStretch(1);
    auto* uklad = new QHBoxLayout(this);
    uklad->addLayout(lewa, 1);
    uklad->addLayout(prawa);
    resize(minimumSizeHint().expandedTo(minimumSize()));

    // Empty callbacks are skipped instead of being called.
    const auto wywolaj = [](const std::function<void()>& f) {
        if (f)
            f();
    };
    connect(BitBtn2, &QPushButton::clicked, this, [this, wywolaj] { wywolaj(drukTestowy); });
    connect(BitBtn4, &QPushButton::clicked, this, [this, wywolaj] { wywolaj(drukTestowy); });
    connect(BitBtn5, &QPushButton::clicked, this, &TfOpcjeBlankietu::BitBtn5Click);
    // Goes through the overridden reject, so unsaved changes are asked about and the dialog can
    // stay open.
    connect(BitBtn1, &QPushButton::clicked, this, [this, wywolaj] {
        wywolaj(widokBlankietu);
        reject();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &TfOpcjeBlankietu::reject);
}

void TfOpcjeBlankietu::LoadConfig()
{
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->clear();
        // Both margins share one list and both sizes share another; each starts at item 0.
        c->addItems(pozycjeMarginesu());
        c->setCurrentIndex(0);
    }
    for (QComboBox* c : {ComboBox3, ComboBox4}) {
        c->clear();
        c->addItems(pozycjeRozmiaru());
        c->setCurrentIndex(0);
    }
}

void TfOpcjeBlankietu::wczytajDruk(baza::Polaczenie& polaczenie, const WierszDruku& w,
                                   const QString& katalogDanych)
{
    polaczenie_ = &polaczenie;
    wiersz_ = w;
    setWindowTitle(QStringLiteral("Opcje blankietu: ") + w.Blankiet + QLatin1Char(' ') + w.Typ);
    // The miniature is looked up as Mini/<Obrazek> under katalogDanych. When the name is empty or
    // the file is absent, the previous pixmap stays.
    const QString obrazek = QDir(katalogDanych).filePath(QStringLiteral("Mini/") + w.Obrazek);
    if (!w.Obrazek.isEmpty() && QFile::exists(obrazek))
        Image1->setPixmap(QPixmap(obrazek));
    wybierzIndeks(ComboBox1, w.Left);
    wybierzIndeks(ComboBox2, w.Top);
    wybierzIndeks(ComboBox3, w.Width);
    wybierzIndeks(ComboBox4, w.Height);
    ulozObrazek();

    // All boxes are hidden first, so only those named in the layout for this ID are shown.
    uklad_ = ukladOpcji(int(w.ID));
    GroupBox2->hide();
    BitBtn4->hide();
    for (QCheckBox* c : CheckBox)
        c->hide();
    for (const PoleOpcji& p : uklad_.pola) {
        // p.pole and p.opcja both count from one. For example, pole 3 and opcja 5 make CheckBox[2]
        // show w.opcje[4].
        QCheckBox* c = CheckBox[size_t(p.pole - 1)];
        c->setText(p.podpis);
        c->setChecked(w.opcje[size_t(p.opcja - 1)]);
        c->show();
    }
    GroupBox2->setVisible(!uklad_.pola.isEmpty());
    // This forces the first two boxes on, whatever the row held.
    if (uklad_.zaznaczJedenIDwa) {
        CheckBox[0]->setChecked(true);
        CheckBox[1]->setChecked(true);
    }
    BitBtn4->setVisible(uklad_.zus);
}

std::array<bool, 10> TfOpcjeBlankietu::opcje() const
{
    // Reports the first ten boxes by position, hidden ones included, not by the option numbers in
    // the layout.
    std::array<bool, 10> o{};
    for (size_t i = 0; i < o.size(); ++i)
        o[i] = CheckBox[i]->isChecked();
    return o;
}

Geometria TfOpcjeBlankietu::geometria() const
{
    return {ComboBox1->currentText(), ComboBox2->currentText(), ComboBox3->currentText(),
            ComboBox4->currentText()};
}

StanOpcjiBlankietu TfOpcjeBlankietu::stan() const
{
    // The snapshot compared by moznaZamknac: the four combo indexes and the check box states.
    StanOpcjiBlankietu s;
    s.indeksy = {ComboBox1->currentIndex(), ComboBox2->currentIndex(), ComboBox3->currentIndex(),
                 ComboBox4->currentIndex()};
    for (size_t i = 0; i < s.pola.size(); ++i)
        s.pola[i] = CheckBox[i]->isChecked();
    return s;
}

void TfOpcjeBlankietu::przywroc(const StanOpcjiBlankietu& s)
{
    const std::array<QComboBox*, 4> combo = {ComboBox1, ComboBox2, ComboBox3, ComboBox4};
    for (size_t i = 0; i < combo.size(); ++i)
        combo[i]->setCurrentIndex(s.indeksy[i]);
    for (size_t i = 0; i < s.pola.size(); ++i)
        CheckBox[i]->setChecked(s.pola[i]);
}

void TfOpcjeBlankietu::ulozObrazek()
{
    // Texts that are not numbers count as 0 in the placement.
    Image1->setGeometry(ramkaObrazka(
        ComboBox1->currentText().toInt(), ComboBox2->currentText().toInt(),
        ComboBox3->currentText().toInt(), ComboBox4->currentText().toInt(), kPanelObrazka));
}

bool TfOpcjeBlankietu::zapisz()
{
    const StanOpcjiBlankietu s = stan();
    QList<std::pair<int, bool>> opcjeDoZapisu;
    // Only the boxes in the current layout are saved, each paired with its option number.
    for (const PoleOpcji& p : uklad_.pola)
        opcjeDoZapisu << std::pair{p.opcja, CheckBox[size_t(p.pole - 1)]->isChecked()};
    // Fails with no connection or when the write fails; in both cases the snapshot is kept, so
    // closing still asks.
    if (!polaczenie_ || !zapiszOpcjeBlankietu(polaczenie_->db(), wiersz_, s.indeksy, opcjeDoZapisu))
        return false;
    if (poZapisie)
        poZapisie();
    zapisany_ = s;
    return true;
}

void TfOpcjeBlankietu::BitBtn5Click()
{
    // Calls the base reject directly: the state was just saved, so there is nothing to ask.
    if (zapisz())
        QDialog::reject();
}

bool TfOpcjeBlankietu::moznaZamknac()
{
    // The question is asked only when stan() differs from the snapshot; the last callback puts the
    // saved state back on screen.
    return ui::zamknijOkno(
        stan() != zapisany_, kPytanieOZapisOpcji, [this] { return zapisz(); },
        [this] { przywroc(zapisany_); });
}

void TfOpcjeBlankietu::reject()
{
    // The dialog stays open when moznaZamknac declines.
    if (moznaZamknac())
        QDialog::reject();
}

void TfOpcjeBlankietu::done(int wynik)
{
    // Every close, accepted or rejected, passes through done and records the window position.
    ui::PolozenieFormy(QStringLiteral("close"), this);
    QDialog::done(wynik);
}

void TfOpcjeBlankietu::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::PolozenieFormy(QStringLiteral("open"), this);
    // The snapshot is taken after the values from wczytajDruk are on screen, so only later edits
    // count as unsaved.
    zapisany_ = stan();
}

bool TfOpcjeBlankietu::eventFilter(QObject* obiekt, QEvent* e)
{
    // A mouse press on the panel or the picture acts like Esc and is consumed.
    if ((obiekt == Panel2 || obiekt == Image1) && e->type() == QEvent::MouseButtonPress) {
        reject();
        return true;
    }
    return QDialog::eventFilter(obiekt, e);
}

} // namespace velkora::druk
