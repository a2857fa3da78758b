#include "formularplatby.h"

#include "ui/jazyk.h"

#include "documents/vlozeni.h"
#include "text/texty.h"
#include "ui/castkapole.h"
#include "ui/velikostokna.h"
#include "ui/filtry.h"
#include "payment/ucet.h"
#include "ui/mnemotechnika.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// How wide each field is drawn (pixels at the 8-pt font) and which fields begin a group, in the
// order of the slip. Which fields share a line comes from the slip's table: a field without a
// label of its own stands beside the one before.
struct Misto {
    int pole;
    int sirka; // 0: the width of the long texts, which the two windows draw differently
    bool novaSkupina;
};

constexpr Misto Mista[] = {
    {pole::Nazev, 249, true},
    {pole::Ulice, 249, false},
    {pole::Obec, 249, false},
    {pole::PSC, 65, false},
    {pole::PredcisliUctu, 65, true},
    {pole::CisloUctu, 177, false},
    {pole::KodBanky, 65, false},
    {pole::VariabilniSymbol, 113, false},
    {pole::KonstantniSymbol, 65, false},
    {pole::SpecifickySymbol, 113, false},
    {pole::UcelPlatby, 0, true},
    {pole::Castka, 113, false},
    {pole::CastkaDesetiny, 33, false},
    {pole::CastkaSlovy, 0, false},
    {pole::Zprava, 249, true},
};
static_assert(std::size(Mista) == PocetPoliPlatby);
static_assert([] {
    for (int i = 0; i < PocetPoliPlatby; ++i)
        if (Mista[i].pole != i)
            return false;
    return true;
}(), "one place for each field, in the slip's order");

// The grid as it was drawn: labels end 7 pixels before the fields, which begin at x 128; rows are
// 3 pixels apart.
constexpr int OkrajVlevo = 2;
constexpr int SirkaPopisku = 119;
constexpr int MezeraVedle = 7;
constexpr int MezeraRadku = 3;

} // namespace

FormularPlatby::FormularPlatby(const Vzhled &vzhled, QWidget *rodic) : QFrame(rodic), m_vzhled(vzhled)
{
    setFrameStyle(vzhled.ramecek);
    setLineWidth(1);
    m_mrizka = new QGridLayout(this);
    // The frame keeps its own margin inside the widget; the fields are placed from the edge.
    const int ramecek = frameWidth();
    m_mrizka->setContentsMargins(OkrajVlevo - ramecek, vzhled.horniOkraj - ramecek, vzhled.pravyOkraj - ramecek,
                                 vzhled.dolniOkraj - ramecek);
    m_mrizka->setHorizontalSpacing(MezeraVedle);
    m_mrizka->setVerticalSpacing(MezeraRadku);
    m_mrizka->setColumnMinimumWidth(0, SirkaPopisku);

    QLabel *popisek = nullptr;
    QHBoxLayout *linka = nullptr;
    QWidget *predchozi = nullptr;
    for (const PopisPolePlatby &popis : PolaPlatby) {
        const Misto &misto = Mista[popis.pole];
        if (popis.popisek) {
            if (misto.novaSkupina && m_posledniRadek >= 0)
                pridejMezeru();
            ++m_posledniRadek;
            popisek = new QLabel(this);
            popisek->setObjectName(QStringLiteral("La_") + klicPlatby(popis.pole == pole::PredcisliUctu ? pole::CisloUctu : popis.pole));
            popisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_mrizka->addWidget(popisek, m_posledniRadek, 0, Qt::AlignRight | Qt::AlignTop);
            linka = new QHBoxLayout;
            linka->setSpacing(MezeraVedle);
            linka->addStretch(1);
            m_mrizka->addLayout(linka, m_posledniRadek, 1);
        }
        auto *pole = new QLineEdit(this);
        pole->setObjectName(QStringLiteral("Ed_") + klicPlatby(popis.pole));
        pripravPole(pole, PravidloPole::platby(popis.pole, vzhled.predvolby),
                    [this, p = popis.pole](const QString &text) { return vlozDoSkupiny(p, text); });
        linka->insertWidget(linka->count() - 1, pole, 0, Qt::AlignTop);
        if (popis.popisek)
            popisek->setBuddy(pole);
        const auto i = static_cast<std::size_t>(popis.pole);
        m_pole[i] = pole;
        m_popisky[i] = popisek;
        m_radky[i] = m_posledniRadek;
        m_linky[i] = linka;
        connect(pole, &QLineEdit::textChanged, this, &FormularPlatby::zmena);
        if (predchozi)
            setTabOrder(predchozi, pole);
        predchozi = pole;
    }
    // Whatever height the window has to spare stays below the last row.
    m_mrizka->setAlignment(Qt::AlignTop);
    connect(new HlidacCastky(pole(pole::Castka)), &HlidacCastky::opusteno, this, &FormularPlatby::opusteniCastky);
    nastavRozmery();
}

int FormularPlatby::pridejMezeru()
{
    // A row with nothing in it: the grid puts the spacing before it but none after.
    m_mrizka->setRowMinimumHeight(++m_posledniRadek, m_vzhled.mezeraSkupin - MezeraRadku);
    return m_posledniRadek;
}

void FormularPlatby::nastavRozmery()
{
    for (const Misto &misto : Mista) {
        QLineEdit *p = pole(misto.pole);
        p->setFixedSize(velikostOkna::sirkaPole(p, misto.sirka ? misto.sirka : m_vzhled.sirkaTextu), p->minimumSizeHint().height());
        popisek(misto.pole)->setMinimumHeight(p->height());
    }
    for (const auto &[p, widget] : std::as_const(m_vedle))
        widget->setFixedHeight(pole(p)->height());
    if (m_sirkaVpravo)
        m_mrizka->setColumnMinimumWidth(2, velikostOkna::sirkaPole(this, m_sirkaVpravo));
}

void FormularPlatby::changeEvent(QEvent *udalost)
{
    QFrame::changeEvent(udalost);
    if (udalost->type() == QEvent::FontChange && m_mrizka) {
        nastavRozmery();
        prizpusobTlacitka(this);
    }
}

void FormularPlatby::pridejZaPole(int p, QWidget *widget)
{
    QHBoxLayout *linka = m_linky.at(static_cast<std::size_t>(p));
    linka->insertWidget(linka->indexOf(pole(p)) + 1, widget, 0, Qt::AlignTop);
    m_vedle.append({p, widget});
    widget->setFixedHeight(pole(p)->height());
}

void FormularPlatby::pridejVpravo(QWidget *widget, int odPole, int doPole, Qt::Alignment zarovnani, int sirka)
{
    const int od = m_radky.at(static_cast<std::size_t>(odPole));
    const int po = m_radky.at(static_cast<std::size_t>(doPole));
    m_mrizka->addWidget(widget, od, 2, po - od + 1, 1, zarovnani);
    m_mrizka->setColumnStretch(2, 1);
    if (sirka > m_sirkaVpravo) {
        m_sirkaVpravo = sirka;
        nastavRozmery();
    }
}

QHBoxLayout *FormularPlatby::pridejRadek()
{
    pridejMezeru();
    auto *linka = new QHBoxLayout;
    m_mrizka->addLayout(linka, ++m_posledniRadek, 1);
    return linka;
}

bool FormularPlatby::vlozDoSkupiny(int p, const QString &text)
{
    const RozdeleniVlozeni rozdeleni = rozdelVlozeni(p, text);
    switch (rozdeleni.druh) {
    case RozdeleniVlozeni::Druh::Zadne:
        return false;
    case RozdeleniVlozeni::Druh::SpatnyIban:
        odmitniVlozeni(pole(p), NactiText(idt::VlozeniSpatnyIban, this).arg(ucet::poCtyrech(rozdeleni.iban)));
        return true;
    case RozdeleniVlozeni::Druh::Ucet:
    case RozdeleniVlozeni::Druh::Castka:
        break;
    }
    // Each part is within its field's rule by its form; checked all the same, so that no field
    // takes a part that it would cut.
    for (const auto &[cil, hodnota] : rozdeleni.hodnoty)
        if (!PravidloPole::platby(cil, m_vzhled.predvolby).posud(hodnota).vejdeSe())
            return false;
    for (const auto &[cil, hodnota] : rozdeleni.hodnoty)
        prepisPole(pole(cil), hodnota);
    // The words follow the amount as when the amount's field is left.
    if (rozdeleni.druh == RozdeleniVlozeni::Druh::Castka)
        Q_EMIT opusteniCastky();
    return true;
}

bool FormularPlatby::zacinaSkupinu(int pole)
{
    return Mista[pole].novaSkupina;
}

TPlatba FormularPlatby::platba() const
{
    TPlatba platba;
    for (int i = 0; i < PocetPoliPlatby; ++i)
        platba[i] = pole(i)->text();
    return platba;
}

void FormularPlatby::nastavPlatbu(const TPlatba &platba)
{
    for (int i = 0; i < PocetPoliPlatby; ++i)
        if (pole(i)->text() != platba[i])
            pole(i)->setText(platba[i]);
}

void FormularPlatby::vyprazdni()
{
    nastavPlatbu(TPlatba{});
}

void FormularPlatby::nastavPopisky(const QString &mena)
{
    for (const PopisPolePlatby &popis : PolaPlatby) {
        if (const int text = m_vzhled.predvolby ? popis.popisekPredvoleb : popis.popisek)
            popisek(popis.pole)->setText(NactiText(text, this));
    }
    nastavPopisekCastky(mena);
}

void FormularPlatby::nastavPopisekCastky(const QString &mena)
{
    popisek(pole::Castka)->setText(popisekVEditoru(pole::Castka, mena, verzeOkna(this)));
    for (int i = 0; i < PocetPoliPlatby; ++i)
        pole(i)->setAccessibleName(popisek(i)->text());
}

namespace {

// The caption's width is its text and the button's margins: the style's own minimum width of a
// button is wider than some buttons were drawn.
void nastavRozmer(QPushButton *tlacitko, QSize vykres)
{
    const QFontMetrics metriky = tlacitko->fontMetrics();
    const int okraje = 2
                       * (tlacitko->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, tlacitko)
                          + tlacitko->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tlacitko));
    const QSize potreba(metriky.horizontalAdvance(mnemotechnika::bez(tlacitko->text())) + okraje, tlacitko->sizeHint().height());
    tlacitko->setFixedSize(vykres.expandedTo(potreba));
}

} // namespace

void nakresliTlacitko(QPushButton *tlacitko, QSize vykres)
{
    tlacitko->setProperty("vykres", vykres);
    nastavRozmer(tlacitko, vykres);
}

void prizpusobTlacitka(QWidget *okno)
{
    for (QPushButton *tlacitko : okno->findChildren<QPushButton *>()) {
        const QSize vykres = tlacitko->property("vykres").toSize();
        if (vykres.isValid())
            nastavRozmer(tlacitko, vykres);
    }
}
