#include "predvolbyplateb.h"

#include "platform/retezce.h"
#include "presets/predvolby.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/castkapole.h"
#include "ui/filtry.h"
#include "ui/meritko.h"
#include "ui/navigace.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Where each field of the edit panel stands; what it takes comes from the slip's field table.
struct PopisPole {
    int pole;
    int x, y, sirka;
};

constexpr PopisPole Pole[] = {
    {pole::Nazev, 128, 16, 249},
    {pole::Ulice, 128, 40, 249},
    {pole::Obec, 128, 64, 249},
    {pole::PSC, 128, 88, 65},
    {pole::PredcisliUctu, 128, 128, 65},
    {pole::CisloUctu, 200, 128, 177},
    {pole::KodBanky, 128, 152, 65},
    {pole::VariabilniSymbol, 128, 176, 113},
    {pole::KonstantniSymbol, 128, 200, 65},
    {pole::SpecifickySymbol, 128, 224, 113},
    {pole::UcelPlatby, 128, 264, 289},
    {pole::Castka, 128, 288, 113},
    {pole::CastkaDesetiny, 248, 288, 33},
    {pole::CastkaSlovy, 128, 312, 289},
    {pole::Zprava, 128, 352, 249},
};

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, int x, int y, int sirka = 75)
{
    auto *t = new QPushButton(rodic);
    t->setObjectName(QString::fromLatin1(jmeno));
    t->setGeometry(meritko::obdelnik(x, y, sirka, 25));
    t->setAutoDefault(false);
    enterStiskne(t);
    return t;
}

} // namespace

TPredvolbyPlateb::TPredvolbyPlateb(const QString &cestaPredvoleb, const TINI &ini, QWidget *rodic)
    : QDialog(rodic), m_cestaPredvoleb(cestaPredvoleb), m_ini(ini)
{
    setObjectName(QStringLiteral("PredvolbyPlateb"));
    m_listBox = new QListWidget(this);
    m_listBox->setObjectName(QStringLiteral("ListBox1"));
    m_listBox->setGeometry(meritko::obdelnik(8, 8, 321, 425));
    // The list buttons use the free width up to the edge: the desktop font is wider.
    m_tlPridat = tlacitko(this, "Tl_PridatPolozku", 352, 8, 97);
    m_tlEditovat = tlacitko(this, "Tl_EditovatPolozku", 352, 40, 97);
    m_tlOdstranit = tlacitko(this, "Tl_OdstranitPolozku", 352, 72, 97);
    m_tlZavrit = tlacitko(this, "Tl_Zavrit", 352, 136, 97);

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setAutoFillBackground(true);
    m_panel->resize(meritko::velikost(441, 433));
    QLabel *popisek = nullptr;
    for (const PopisPole &popis : Pole) {
        auto *pole = new QLineEdit(m_panel);
        pole->setObjectName(QStringLiteral("Ed_") + klicPlatby(popis.pole));
        pole->setGeometry(meritko::obdelnik(popis.x, popis.y, popis.sirka, 21));
        pripravPole(pole, popisPole(popis.pole).limitPredvoleb, popisPole(popis.pole).filtr);
        if (popisPole(popis.pole).popisekPredvoleb) {
            popisek = new QLabel(m_panel);
            popisek->setObjectName(QStringLiteral("La_") + klicPlatby(popis.pole == pole::PredcisliUctu ? pole::CisloUctu : popis.pole));
            popisek->setGeometry(meritko::obdelnik(2, popis.y + 3, 119, 16));
            popisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            popisek->setBuddy(pole);
        }
        m_pole[static_cast<std::size_t>(popis.pole)] = pole;
        m_popisky[static_cast<std::size_t>(popis.pole)] = popisek;
    }
    m_pole[pole::Castka]->installEventFilter(this);
    m_tlOk = tlacitko(m_panel, "Tl_Ok", 224, 392);
    m_tlStorno2 = tlacitko(m_panel, "Tl_Storno2", 304, 392);

    new NavigaceKlavesami(this, true, [this](bool dopredu) { focusNextPrevChild(dopredu); });
    napoj(m_listBox, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    napoj(m_tlPridat, &QPushButton::clicked, this, [this] { Tl_PridatPolozkuClick(); });
    napoj(m_tlEditovat, &QPushButton::clicked, this, [this] { Tl_EditovatPolozkuClick(); });
    napoj(m_tlOdstranit, &QPushButton::clicked, this, [this] { Tl_OdstranitPolozkuClick(); });
    napoj(m_tlZavrit, &QPushButton::clicked, this, [this] { Tl_ZavritClick(); });
    napoj(m_tlOk, &QPushButton::clicked, this, [this] { Tl_OkClick(); });
    napoj(m_tlStorno2, &QPushButton::clicked, this, [this] { Tl_Storno2Click(); });
    for (QLineEdit *pole : m_pole)
        connect(pole, &QLineEdit::textChanged, m_tlOk, [this] { m_tlOk->setEnabled(true); });

    FormCreate();
}

void TPredvolbyPlateb::FormCreate()
{
    setWindowTitle(NactiText(idt::NastaveniPredvoleb));
    m_tlPridat->setText(NactiText(idt::PridatPolozku));
    m_tlEditovat->setText(NactiText(idt::EditovatPolozku));
    m_tlOdstranit->setText(NactiText(idt::OdstranitPolozku));
    m_tlZavrit->setText(NactiText(idt::ZavritPredvolby));
    for (const PopisPole &popis : Pole)
        if (const int text = popisPole(popis.pole).popisekPredvoleb)
            m_popisky[static_cast<std::size_t>(popis.pole)]->setText(NactiText(text));
    m_tlOk->setText(NactiText(idt::OkPredvolby));
    m_tlStorno2->setText(NactiText(idt::StornoPredvolby));
    mnemotechnika::tlacitkaOkna(this);

    setFixedSize(meritko::px(457), m_panel->height() + meritko::px(16));
    m_panel->move(meritko::bod(8, 8));
    m_panel->hide();
    m_panel->setEnabled(false);

    if (QFileInfo::exists(m_cestaPredvoleb)) {
        QString chyba;
        if (!NactiPredvolby(m_cestaPredvoleb, &m_radky, &chyba))
            throw Chyba(chyba);
        for (const QString &radek : std::as_const(m_radky))
            m_listBox->addItem(NazevPredvolby(radek));
    }
    m_ulozene = m_radky;
    m_popisky[pole::Castka]->setText(NactiText(idt::CastkaV) + u' ' + m_ini.Mena);
    for (int i = 0; i < PocetPoliPlatby; ++i)
        m_pole[static_cast<std::size_t>(i)]->setAccessibleName(m_popisky[static_cast<std::size_t>(i)]->text());
    m_listBox->setAccessibleName(NactiText(idt::NastaveniPredvoleb));
    VymazPole();
    NastavTlacitka();
}

void TPredvolbyPlateb::VymazPole()
{
    for (QLineEdit *pole : m_pole)
        pole->clear();
}

TPlatba TPredvolbyPlateb::hodnotyPanelu() const
{
    TPlatba hodnoty;
    for (int i = 0; i < PocetPoliPlatby; ++i)
        hodnoty[i] = m_pole[static_cast<std::size_t>(i)]->text();
    return hodnoty;
}

void TPredvolbyPlateb::NastavTlacitka()
{
    const bool neprazdny = m_listBox->count() > 0;
    m_tlEditovat->setEnabled(neprazdny);
    m_tlOdstranit->setEnabled(neprazdny);
}

void TPredvolbyPlateb::ListBox1Click()
{
    NastavTlacitka();
}

void TPredvolbyPlateb::Tl_PridatPolozkuClick()
{
    m_puvodniRadek.clear();
    m_neulozenyRadek = -1;
    m_panel->show();
    m_panel->raise();
    m_panel->setEnabled(true);
    m_tlOk->setEnabled(false);
    m_pole[pole::Nazev]->setFocus(Qt::OtherFocusReason);
}

void TPredvolbyPlateb::Tl_EditovatPolozkuClick()
{
    const int pozice = m_listBox->currentRow();
    if (pozice < 0 || !m_listBox->currentItem()->isSelected()) {
        ZobrazZpravu(NactiText(idt::NevybranaPolozka));
        return;
    }
    m_puvodniRadek = m_radky.at(pozice);
    m_neulozenyRadek = -1;
    const TPlatba hodnoty = RozlozRadek(m_puvodniRadek);
    for (int i = 0; i < PocetPoliPlatby; ++i)
        m_pole[static_cast<std::size_t>(i)]->setText(hodnoty[i]);
    m_panel->show();
    m_panel->raise();
    m_panel->setEnabled(true);
    m_tlOk->setEnabled(false);
    m_pole[pole::Nazev]->setFocus(Qt::OtherFocusReason);
}

void TPredvolbyPlateb::Tl_OdstranitPolozkuClick()
{
    const int pozice = m_listBox->currentRow();
    if (pozice < 0 || !m_listBox->currentItem()->isSelected()) {
        ZobrazZpravu(NactiText(idt::NevybranaPolozka));
        return;
    }
    if (Dotaz(QString(), NactiText(idt::OdstranitPolozkuDotaz), 1) == zpravy::Ne)
        return;
    delete m_listBox->takeItem(pozice);
    m_radky.removeAt(pozice);
    // The next entry becomes current, so that Delete again deletes it.
    ulozSlouceno(QString(), pozice);
    NastavTlacitka();
}

void TPredvolbyPlateb::ulozSlouceno(const QString &vybratNazev, int vybratRadek)
{
    QStringList vysledek;
    QString chyba;
    if (!UlozPredvolbySloucene(m_cestaPredvoleb, m_ulozene, m_radky, &vysledek, &chyba))
        throw Chyba(chyba);
    m_radky = vysledek;
    m_ulozene = vysledek;
    m_listBox->clear();
    for (const QString &radek : std::as_const(m_radky)) {
        m_listBox->addItem(NazevPredvolby(radek));
        if (!vybratNazev.isEmpty() && NazevPredvolby(radek) == vybratNazev)
            vybratRadek = m_listBox->count() - 1;
    }
    if (m_listBox->count() > 0 && vybratRadek >= 0) {
        m_listBox->setCurrentRow(std::min(vybratRadek, m_listBox->count() - 1));
        m_listBox->currentItem()->setSelected(true);
    }
}

void TPredvolbyPlateb::Tl_ZavritClick()
{
    accept();
}

void TPredvolbyPlateb::Tl_OkClick()
{
    if (orez(m_pole[pole::Nazev]->text()).isEmpty()) {
        ZobrazZpravu(NactiText(idt::NevyplnenaKolonka) + u' ' + m_popisky[pole::Nazev]->text());
        return;
    }
    const int spatnePole = poleSeZnakemOddelovace(hodnotyPanelu());
    if (spatnePole >= 0) {
        ZobrazZpravu(NactiText(idt::ZnakOddelovace) + u' ' + m_popisky[static_cast<std::size_t>(spatnePole)]->text());
        return;
    }
    UlozPolozku();
    skryjPanel();
}

bool TPredvolbyPlateb::smiZavrit()
{
    if (!m_panel->isVisible() || !m_tlOk->isEnabled())
        return true; // nothing typed that is not stored
    const int odpoved = Dotaz(QString(), NactiText(idt::UlozitZmeny), 3);
    if (odpoved == zpravy::Zrusit)
        return false;
    if (odpoved == zpravy::Ano) {
        Tl_OkClick();
        return !m_panel->isVisible(); // an entry without a name stays open, with its message
    }
    return true;
}

void TPredvolbyPlateb::reject()
{
    if (chranene([this] { m_zavrit = smiZavrit(); }) && m_zavrit)
        QDialog::reject();
}

void TPredvolbyPlateb::closeEvent(QCloseEvent *udalost)
{
    if (chranene([this] { m_zavrit = smiZavrit(); }) && m_zavrit)
        QDialog::closeEvent(udalost);
    else
        udalost->ignore();
}

void TPredvolbyPlateb::UlozPolozku()
{
    const QString radek = SestavRadek(hodnotyPanelu());
    const int pozice = m_listBox->currentRow();
    int pridano = -1;
    if (!m_puvodniRadek.isEmpty() && pozice >= 0) {
        m_radky[pozice] = radek;
        m_listBox->item(pozice)->setText(m_pole[pole::Nazev]->text());
    } else if (m_neulozenyRadek >= 0) {
        pridano = m_neulozenyRadek;
        m_radky[pridano] = radek;
        m_listBox->item(pridano)->setText(m_pole[pole::Nazev]->text());
    } else {
        pridano = int(m_radky.size());
        m_radky.append(radek);
        m_listBox->addItem(m_pole[pole::Nazev]->text());
    }
    try {
        ulozSlouceno(NazevPredvolby(radek), -1);
    } catch (const Chyba &) {
        m_neulozenyRadek = pridano;
        throw;
    }
    m_neulozenyRadek = -1;
    NastavTlacitka();
}

void TPredvolbyPlateb::skryjPanel()
{
    m_neulozenyRadek = -1;
    VymazPole();
    m_tlOk->setEnabled(false);
    m_panel->hide();
    m_panel->setEnabled(false);
}

void TPredvolbyPlateb::Tl_Storno2Click()
{
    m_puvodniRadek.clear();
    skryjPanel();
}

void TPredvolbyPlateb::Ed_CastkaExit()
{
    ::Ed_CastkaExit(m_pole[pole::Castka], m_pole[pole::CastkaDesetiny], m_pole[pole::CastkaSlovy], m_ini.Verze);
}

bool TPredvolbyPlateb::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == m_pole[pole::Castka] && udalost->type() == QEvent::FocusOut) {
        const auto duvod = static_cast<QFocusEvent *>(udalost)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            chranene([this] { Ed_CastkaExit(); });
    }
    return QDialog::eventFilter(objekt, udalost);
}
