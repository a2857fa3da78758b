#include "kalibraceokno.h"

#include "printing/modultisku.h"
#include "settings/nastaveni.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/navigace.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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

TKalibrace::TKalibrace(const QString &adresarDat, const QString &souborPredlohy, QWidget *rodic, const QString &adresarModulu)
    : QDialog(rodic), m_adresarProgramu(adresarDat), m_adresarModulu(adresarModulu.isEmpty() ? adresarDat : adresarModulu),
      m_soubor(souborPredlohy)
{
    setObjectName(QStringLiteral("Kalibrace"));
    setWindowTitle(NactiText(idt::KalibraceTiskarny));
    m_puvodni = nactiKalibraci(m_adresarProgramu + SouborNastaveni, m_soubor);

    auto *navod = new QLabel(NactiText(idt::NavodKalibrace).arg(m_soubor), this);
    navod->setObjectName(QStringLiteral("La_Navod"));
    navod->setTextFormat(Qt::PlainText);
    navod->setWordWrap(true);
    m_vpravo = posuvnik(this, "Ed_Vpravo", m_puvodni.vpravo);
    m_dolu = posuvnik(this, "Ed_Dolu", m_puvodni.dolu);
    auto *formular = new QFormLayout;
    formular->addRow(NactiText(idt::PosunVpravo), m_vpravo);
    formular->addRow(NactiText(idt::PosunDolu), m_dolu);

    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *tisk = tlacitka->addButton(NactiText(idt::TiskKalibracniStranky), QDialogButtonBox::ActionRole);
    tisk->setObjectName(QStringLiteral("Tl_TiskKalibrace"));
    // The program's own button texts, in its language rather than the desktop's.
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Tl_Ok"));
    tlacitka->button(QDialogButtonBox::Ok)->setText(NactiText(idt::OkKonfigurace));
    tlacitka->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Tl_Storno"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(NactiText(idt::StornoKonfigurace));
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

Kalibrace TKalibrace::kalibrace() const
{
    return {Kalibrace::uprav(m_vpravo->value()), Kalibrace::uprav(m_dolu->value())};
}

void TKalibrace::nastav(const Kalibrace &kalibrace)
{
    m_vpravo->setValue(kalibrace.vpravo);
    m_dolu->setValue(kalibrace.dolu);
}

bool TKalibrace::uloz(const Kalibrace &kalibrace)
{
    QString chyba;
    if (ulozKalibraci(m_adresarProgramu + SouborNastaveni, m_soubor, kalibrace, &chyba))
        return true;
    ZobrazVarovani(QString(), NactiText(idt::KalibraciNelzeUlozit) + u'\n' + chyba);
    return false;
}

void TKalibrace::tiskniKalibracniStranku()
{
    // The module reads the shift from the settings file, so the one shown is stored first.
    if (!uloz(kalibrace()))
        return;
    m_zapsano = true;
    SpustSestavuNeDB(m_adresarModulu, texty::verze(), m_adresarProgramu + QStringLiteral("Ses/") + m_soubor,
                     windowTitle(), QString(), RezimKalibrace);
}

void TKalibrace::accept()
{
    if (uloz(kalibrace()))
        QDialog::accept();
}

void TKalibrace::reject()
{
    if (m_zapsano)
        uloz(m_puvodni);
    QDialog::reject();
}
