#include "kalibraceokno.h"

#include "ui/jazyk.h"

#include "printing/hodnoty.h"
#include "printing/okna/modultisku.h"
#include "settings/nastaveni.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/navigace.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::function<SeznamTiskaren()> g_tiskarny;

QDoubleSpinBox *posuvnik(QWidget *rodic, const char *jmeno, double hodnota)
{
    auto *pole = new QDoubleSpinBox(rodic);
    pole->setObjectName(QString::fromLatin1(jmeno));
    pole->setRange(-Kalibrace::Nejvic, Kalibrace::Nejvic);
    pole->setSingleStep(Kalibrace::Krok);
    pole->setDecimals(1);
    pole->setValue(hodnota);
    return pole;
}

} // namespace

SeznamTiskaren tiskarnySystemu()
{
    if (g_tiskarny)
        return g_tiskarny();
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

void nastavTiskarny(std::function<SeznamTiskaren()> zdroj)
{
    g_tiskarny = std::move(zdroj);
}

TKalibrace::TKalibrace(const Adresare &adresare, const QString &souborPredlohy, QWidget *rodic)
    : QDialog(rodic), m_adresare(adresare), m_soubor(souborPredlohy), m_ini(adresare.data + SouborNastaveni)
{
    setObjectName(QStringLiteral("Kalibrace"));
    setWindowTitle(NactiText(idt::KalibraceTiskarny, this));

    auto *navod = new QLabel(NactiText(idt::NavodKalibraceTiskarny, this).arg(m_soubor), this);
    navod->setObjectName(QStringLiteral("La_Navod"));
    navod->setTextFormat(Qt::PlainText);
    navod->setWordWrap(true);
    // The printer it calibrates: the default one first shown; the template's own shift is the
    // first entry, for every printer without a shift of its own.
    m_tiskarny = new QComboBox(this);
    m_tiskarny->setObjectName(QStringLiteral("CB_Tiskarna"));
    m_tiskarny->addItem(NactiText(idt::KalibraceVychoziPredlohy, this), QString());
    const SeznamTiskaren tiskarny = tiskarnySystemu();
    for (const QString &jmeno : tiskarny.jmena)
        m_tiskarny->addItem(jmeno, jmeno);
    const int vychozi = m_tiskarny->findData(tiskarny.vychozi);
    m_tiskarny->setCurrentIndex(vychozi > 0 ? vychozi : tiskarny.jmena.isEmpty() ? 0 : 1);
    m_zobrazena = tiskarna();
    m_bezVlastniho = new QLabel(NactiText(idt::KalibraceBezVlastniho, this), this);
    m_bezVlastniho->setObjectName(QStringLiteral("La_BezVlastniho"));
    m_bezVlastniho->setWordWrap(true);
    m_vpravo = posuvnik(this, "Ed_Vpravo", 0);
    m_dolu = posuvnik(this, "Ed_Dolu", 0);
    auto *formular = new QFormLayout;
    formular->addRow(NactiText(idt::KalibraceTiskarna, this), m_tiskarny);
    formular->addRow(QString(), m_bezVlastniho);
    formular->addRow(NactiText(idt::PosunVpravo, this), m_vpravo);
    formular->addRow(NactiText(idt::PosunDolu, this), m_dolu);
    ukazKalibraci();
    napoj(m_tiskarny, &QComboBox::currentIndexChanged, this, [this] { zmenTiskarnu(); });

    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *tisk = tlacitka->addButton(NactiText(idt::TiskKalibracniStranky, this), QDialogButtonBox::ActionRole);
    tisk->setObjectName(QStringLiteral("Tl_TiskKalibrace"));
    // The program's own button texts, in its language rather than the desktop's.
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Tl_Ok"));
    tlacitka->button(QDialogButtonBox::Ok)->setText(NactiText(idt::OkKonfigurace, this));
    tlacitka->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Tl_Storno"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(NactiText(idt::StornoKonfigurace, this));
    for (QAbstractButton *b : tlacitka->buttons())
        enterStiskne(b);
    mnemotechnika::tlacitkaOkna(this);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &TKalibrace::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &TKalibrace::reject);
    napoj(tisk, &QPushButton::clicked, this, [this] { tiskniKalibracniStranku(); });

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(navod);
    rozlozeni->addLayout(formular);
    rozlozeni->addWidget(tlacitka);
    navod->setMinimumWidth(navod->fontMetrics().averageCharWidth() * 60);
    m_vpravo->setFocus();
}

QString TKalibrace::tiskarna() const
{
    return m_tiskarny->currentData().toString();
}

Kalibrace TKalibrace::kalibrace() const
{
    return {Kalibrace::uprav(m_vpravo->value()), Kalibrace::uprav(m_dolu->value()), false};
}

void TKalibrace::nastav(const Kalibrace &kalibrace)
{
    m_vpravo->setValue(kalibrace.vpravo);
    m_dolu->setValue(kalibrace.dolu);
}

// The shift of the printer now chosen: as set in this dialog, or as stored.
void TKalibrace::ukazKalibraci()
{
    const QString jmeno = tiskarna();
    if (!m_puvodni.contains(jmeno))
        m_puvodni.insert(jmeno, nactiKalibraci(m_ini, m_soubor, jmeno));
    const Kalibrace &puvodni = m_puvodni[jmeno];
    nastav(m_upravy.value(jmeno, puvodni));
    m_bezVlastniho->setVisible(!jmeno.isEmpty() && !puvodni.vlastni && !m_upravy.contains(jmeno));
}

void TKalibrace::zmenTiskarnu()
{
    // What was set for the printer shown stays until OK or Storno.
    if (m_upravy.contains(m_zobrazena) || !kalibrace().stejna(m_puvodni.value(m_zobrazena)))
        m_upravy.insert(m_zobrazena, kalibrace());
    m_zobrazena = tiskarna();
    ukazKalibraci();
}

bool TKalibrace::uloz(const QList<ZmenaKalibrace> &zmeny)
{
    if (zmeny.isEmpty())
        return true;
    const auto ulozeno = ulozKalibrace(m_ini, m_soubor, zmeny);
    if (ulozeno)
        return true;
    ZobrazVarovani(QString(), NactiText(idt::KalibraciNelzeUlozit, this) + u'\n' + slovy(ulozeno, verzeOkna(this)));
    return false;
}

void TKalibrace::tiskniKalibracniStranku()
{
    // The module is handed the shift as the settings file holds it, so the one shown is stored first.
    const QString jmeno = tiskarna();
    if (!uloz({{jmeno, kalibrace(), false}}))
        return;
    if (!m_zapsane.contains(jmeno))
        m_zapsane << jmeno;
    m_upravy.insert(jmeno, kalibrace());
    m_bezVlastniho->setVisible(false);
    // The printer's name, then the fields' labels that the page names its boxes by.
    SpustSestavuNeDB(m_adresare.program, verzeOkna(this).cislo(), m_adresare.slozkaSes() + m_soubor, windowTitle(),
                     hodnotyKalibrace(jmeno, verzeOkna(this)), RezimKalibrace);
}

void TKalibrace::accept()
{
    m_upravy.insert(m_zobrazena, kalibrace());
    // A printer keeps following the template's shift until its own is set to something else.
    QList<ZmenaKalibrace> zmeny;
    for (auto it = m_upravy.cbegin(); it != m_upravy.cend(); ++it) {
        const Kalibrace puvodni = m_puvodni.value(it.key());
        if (!it.value().stejna(puvodni) || m_zapsane.contains(it.key()) || (it.key().isEmpty() && !it.value().nulova()))
            zmeny.append({it.key(), it.value(), false});
    }
    if (uloz(zmeny))
        QDialog::accept();
}

void TKalibrace::reject()
{
    QList<ZmenaKalibrace> zmeny;
    for (const QString &jmeno : std::as_const(m_zapsane)) {
        const Kalibrace puvodni = m_puvodni.value(jmeno);
        zmeny.append({jmeno, puvodni, !jmeno.isEmpty() && !puvodni.vlastni});
    }
    uloz(zmeny);
    QDialog::reject();
}
