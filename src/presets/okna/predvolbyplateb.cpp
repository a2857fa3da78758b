#include "predvolbyplateb.h"

#include "ui/jazyk.h"

#include "platform/retezce.h"
#include "presets/predvolby.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/castkapole.h"
#include "ui/filtry.h"
#include "ui/formularplatby.h"
#include "ui/mnemotechnika.h"
#include "ui/navigace.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, int sirka = 75)
{
    auto *t = new QPushButton(rodic);
    t->setObjectName(QString::fromLatin1(jmeno));
    nakresliTlacitko(t, QSize(sirka, 25));
    t->setAutoDefault(false);
    enterStiskne(t);
    return t;
}

FormularPlatby::Vzhled vzhledPanelu()
{
    FormularPlatby::Vzhled vzhled;
    vzhled.predvolby = true;
    vzhled.ramecek = QFrame::Panel | QFrame::Raised;
    vzhled.horniOkraj = 16;
    vzhled.mezeraSkupin = 19;
    vzhled.sirkaTextu = 289;
    vzhled.pravyOkraj = 24;
    vzhled.dolniOkraj = 16;
    return vzhled;
}

} // namespace

TPredvolbyPlateb::TPredvolbyPlateb(const QString &cestaPredvoleb, const TINI &ini, QWidget *rodic)
    : QDialog(rodic), m_cestaPredvoleb(cestaPredvoleb), m_ini(ini)
{
    setObjectName(QStringLiteral("PredvolbyPlateb"));
    m_listBox = new QListWidget(this);
    m_listBox->setObjectName(QStringLiteral("ListBox1"));
    m_listBox->setMinimumSize(321, 425);
    // The list buttons use the free width up to the edge: the desktop font is wider.
    m_tlPridat = tlacitko(this, "Tl_PridatPolozku", 97);
    m_tlEditovat = tlacitko(this, "Tl_EditovatPolozku", 97);
    m_tlOdstranit = tlacitko(this, "Tl_OdstranitPolozku", 97);
    m_tlZavrit = tlacitko(this, "Tl_Zavrit", 97);

    m_panel = new FormularPlatby(vzhledPanelu(), this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setAutoFillBackground(true);
    // The dialog is as large as the panel, also while the panel is hidden.
    QSizePolicy politika = m_panel->sizePolicy();
    politika.setRetainSizeWhenHidden(true);
    m_panel->setSizePolicy(politika);
    m_tlOk = tlacitko(m_panel, "Tl_Ok");
    m_tlStorno2 = tlacitko(m_panel, "Tl_Storno2");
    QHBoxLayout *radekTlacitek = m_panel->pridejRadek();
    radekTlacitek->setSpacing(5);
    radekTlacitek->addSpacing(96); // at x 224, as the dialog was drawn
    radekTlacitek->addWidget(m_tlOk);
    radekTlacitek->addWidget(m_tlStorno2);
    radekTlacitek->addStretch(1);

    // The list face and the edit panel share one place; the panel lies over the list when shown.
    auto *tlacitka = new QVBoxLayout;
    tlacitka->setSpacing(7);
    tlacitka->addWidget(m_tlPridat);
    tlacitka->addWidget(m_tlEditovat);
    tlacitka->addWidget(m_tlOdstranit);
    tlacitka->addSpacing(32);
    tlacitka->addWidget(m_tlZavrit);
    tlacitka->addStretch(1);
    auto *seznam = new QHBoxLayout;
    seznam->setContentsMargins(0, 0, 0, 8);
    seznam->setSpacing(23);
    seznam->addWidget(m_listBox, 1);
    seznam->addLayout(tlacitka);
    auto *rozvrzeni = new QGridLayout(this);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->addLayout(seznam, 0, 0);
    rozvrzeni->addWidget(m_panel, 0, 0);
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    new NavigaceKlavesami(this, true, [this](bool dopredu) { focusNextPrevChild(dopredu); });
    napoj(m_listBox, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    napoj(m_tlPridat, &QPushButton::clicked, this, [this] { Tl_PridatPolozkuClick(); });
    napoj(m_tlEditovat, &QPushButton::clicked, this, [this] { Tl_EditovatPolozkuClick(); });
    napoj(m_tlOdstranit, &QPushButton::clicked, this, [this] { Tl_OdstranitPolozkuClick(); });
    napoj(m_tlZavrit, &QPushButton::clicked, this, [this] { Tl_ZavritClick(); });
    napoj(m_tlOk, &QPushButton::clicked, this, [this] { Tl_OkClick(); });
    napoj(m_tlStorno2, &QPushButton::clicked, this, [this] { Tl_Storno2Click(); });
    napoj(m_panel, &FormularPlatby::opusteniCastky, this, [this] { Ed_CastkaExit(); });
    connect(m_panel, &FormularPlatby::zmena, m_tlOk, [this] { m_tlOk->setEnabled(true); });

    FormCreate();
}

void TPredvolbyPlateb::FormCreate()
{
    setWindowTitle(NactiText(idt::NastaveniPredvoleb, this));
    m_tlPridat->setText(NactiText(idt::PridatPolozku, this));
    m_tlEditovat->setText(NactiText(idt::EditovatPolozku, this));
    m_tlOdstranit->setText(NactiText(idt::OdstranitPolozku, this));
    m_tlZavrit->setText(NactiText(idt::ZavritPredvolby, this));
    m_panel->nastavPopisky(m_ini.Mena);
    m_tlOk->setText(NactiText(idt::OkPredvolby, this));
    m_tlStorno2->setText(NactiText(idt::StornoPredvolby, this));
    mnemotechnika::tlacitkaOkna(this);
    prizpusobTlacitka(this);
    // The list's buttons stand in one column, as wide as the widest.
    int sirka = 0;
    for (QPushButton *t : {m_tlPridat, m_tlEditovat, m_tlOdstranit, m_tlZavrit})
        sirka = std::max(sirka, t->width());
    for (QPushButton *t : {m_tlPridat, m_tlEditovat, m_tlOdstranit, m_tlZavrit})
        t->setFixedWidth(sirka);

    m_panel->hide();
    m_panel->setEnabled(false);

    if (QFileInfo::exists(m_cestaPredvoleb)) {
        const auto nactene = NactiPredvolby(m_cestaPredvoleb);
        if (!nactene)
            throw Chyba(slovy(nactene, verzeOkna(this)));
        m_radky = *nactene;
        for (const QString &radek : std::as_const(m_radky))
            m_listBox->addItem(NazevPredvolby(radek));
    }
    m_ulozene = m_radky;
    m_listBox->setAccessibleName(NactiText(idt::NastaveniPredvoleb, this));
    VymazPole();
    NastavTlacitka();
}

void TPredvolbyPlateb::VymazPole()
{
    m_panel->vyprazdni();
}

TPlatba TPredvolbyPlateb::hodnotyPanelu() const
{
    return m_panel->platba();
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

void TPredvolbyPlateb::ukazPanel()
{
    m_panel->show();
    m_panel->raise();
    m_panel->setEnabled(true);
    m_tlOk->setEnabled(false);
    m_panel->pole(pole::Nazev)->setFocus(Qt::OtherFocusReason);
}

void TPredvolbyPlateb::Tl_PridatPolozkuClick()
{
    m_puvodniRadek.clear();
    m_neulozenyRadek = -1;
    ukazPanel();
}

void TPredvolbyPlateb::Tl_EditovatPolozkuClick()
{
    const int pozice = m_listBox->currentRow();
    if (pozice < 0 || !m_listBox->currentItem()->isSelected()) {
        ZobrazZpravu(NactiText(idt::NevybranaPolozka, this));
        return;
    }
    m_puvodniRadek = m_radky.at(pozice);
    m_neulozenyRadek = -1;
    m_panel->nastavPlatbu(RozlozRadek(m_puvodniRadek));
    ukazPanel();
}

void TPredvolbyPlateb::Tl_OdstranitPolozkuClick()
{
    const int pozice = m_listBox->currentRow();
    if (pozice < 0 || !m_listBox->currentItem()->isSelected()) {
        ZobrazZpravu(NactiText(idt::NevybranaPolozka, this));
        return;
    }
    if (Dotaz(QString(), NactiText(idt::OdstranitPolozkuDotaz, this), 1) == zpravy::Ne)
        return;
    delete m_listBox->takeItem(pozice);
    m_radky.removeAt(pozice);
    // The next entry becomes current, so that Delete again deletes it.
    ulozSlouceno(QString(), pozice);
    NastavTlacitka();
}

void TPredvolbyPlateb::ulozSlouceno(const QString &vybratNazev, int vybratRadek)
{
    const auto vysledek = UlozPredvolbySloucene(m_cestaPredvoleb, m_ulozene, m_radky);
    if (!vysledek)
        throw Chyba(slovy(vysledek, verzeOkna(this)));
    m_radky = *vysledek;
    m_ulozene = *vysledek;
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
    if (orez(m_panel->pole(pole::Nazev)->text()).isEmpty()) {
        ZobrazZpravu(NactiText(idt::NevyplnenaKolonka, this) + u' ' + m_panel->popisek(pole::Nazev)->text());
        return;
    }
    const int spatnePole = poleSeZnakemOddelovace(hodnotyPanelu());
    if (spatnePole >= 0) {
        ZobrazZpravu(NactiText(idt::ZnakOddelovace, this) + u' ' + m_panel->popisek(spatnePole)->text());
        return;
    }
    UlozPolozku();
    skryjPanel();
}

bool TPredvolbyPlateb::smiZavrit()
{
    if (!m_panel->isVisible() || !m_tlOk->isEnabled())
        return true; // nothing typed that is not stored
    const int odpoved = Dotaz(QString(), NactiText(idt::UlozitZmeny, this), 3);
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
        m_listBox->item(pozice)->setText(m_panel->pole(pole::Nazev)->text());
    } else if (m_neulozenyRadek >= 0) {
        pridano = m_neulozenyRadek;
        m_radky[pridano] = radek;
        m_listBox->item(pridano)->setText(m_panel->pole(pole::Nazev)->text());
    } else {
        pridano = int(m_radky.size());
        m_radky.append(radek);
        m_listBox->addItem(m_panel->pole(pole::Nazev)->text());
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
    ::Ed_CastkaExit(m_panel->pole(pole::Castka), m_panel->pole(pole::CastkaDesetiny), m_panel->pole(pole::CastkaSlovy), m_ini.Verze);
}
