#include "davkaokno.h"

#include "ui/jazyk.h"

#include "payment/kodplatby.h"
#include "platform/jmena.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/obsluha.h"
#include "ui/velikostokna.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QString textDuvodu(davka::Duvod duvod, davka::Format format, const QString &mena, Verze verze)
{
    using D = davka::Duvod;
    switch (duvod) {
    case D::Zadny: return {};
    case D::Ucet: return NactiText(idt::DuvodUcet, verze);
    case D::Castka: return NactiText(idt::DuvodCastka, verze);
    case D::Zeme: return NactiText(idt::DuvodZeme, verze).arg(davka::zemeFormatu(format));
    case D::Mena: return NactiText(idt::DuvodMena, verze).arg(mena.trimmed(), davka::menaFormatu(format));
    case D::Symbol: return NactiText(idt::DuvodSymbol, verze);
    case D::Nazev: return NactiText(idt::DuvodNazev, verze);
    case D::ZmenaVMrizce: return NactiText(idt::DuvodZmenaVMrizce, verze);
    case D::ChybiSoubor: return NactiText(idt::DuvodChybiSoubor, verze);
    }
    return {};
}

namespace {

QTreeWidget *seznam(QWidget *rodic, const char *jmeno, int sloupcu)
{
    auto *s = new QTreeWidget(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    s->setRootIsDecorated(false);
    s->setColumnCount(sloupcu);
    s->setHeaderLabels(QStringList({NactiText(idt::DavkaSoubor, rodic), NactiText(idt::DavkaDuvod, rodic)}).mid(0, sloupcu));
    s->header()->setStretchLastSection(true);
    s->setSelectionMode(QAbstractItemView::SingleSelection);
    return s;
}

} // namespace

TDavka::TDavka(davka::Format format, const QString &mena, const QList<davkaPrehledu::Radek> &radky, QDate splatnost,
               QWidget *rodic)
    : QDialog(rodic), m_format(format), m_radky(radky)
{
    setObjectName(QStringLiteral("Davka"));
    setWindowTitle(NactiText(format == davka::Format::Abo ? idt::TypAbo : idt::TypSepa, this));

    m_splatnost = new QDateEdit(splatnost, this);
    m_splatnost->setObjectName(QStringLiteral("De_Splatnost"));
    m_splatnost->setCalendarPopup(true);
    m_splatnost->setDisplayFormat(QStringLiteral("d. M. yyyy"));
    m_splatnost->setMinimumDate(QDate::currentDate());
    auto *laSplatnost = new QLabel(NactiText(idt::DavkaSplatnost, this), this);
    laSplatnost->setBuddy(m_splatnost);
    auto *formular = new QFormLayout;
    formular->addRow(laSplatnost, m_splatnost);

    m_souhrn = new QLabel(this);
    m_souhrn->setObjectName(QStringLiteral("La_Souhrn"));

    m_odmitnute = seznam(this, "Seznam_Odmitnute", 2);
    m_seznamDrivejsich = seznam(this, "Seznam_Drivejsi", 1);
    for (qsizetype i = 0; i < m_radky.size(); ++i) {
        const davkaPrehledu::Radek &r = m_radky[i];
        const QString soubor = jmena::kZobrazeni(r.soubor);
        if (r.duvod != davka::Duvod::Zadny) {
            auto *polozka = new QTreeWidgetItem(m_odmitnute, {soubor.isEmpty() ? QString::number(r.radek + 1) : soubor,
                                                              textDuvodu(r.duvod, format, mena, verzeOkna(this))});
            polozka->setToolTip(1, polozka->text(1));
        } else if (r.vDrivejsiDavce) {
            auto *polozka = new QTreeWidgetItem(m_seznamDrivejsich, {soubor});
            polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
            polozka->setCheckState(0, Qt::Unchecked);
            m_drivejsi << int(i);
        }
    }
    auto *laOdmitnute = new QLabel(NactiText(idt::DavkaOdmitnute, this), this);
    laOdmitnute->setBuddy(m_odmitnute);
    auto *laDrivejsi = new QLabel(NactiText(idt::DavkaDrivejsi, this), this);
    laDrivejsi->setBuddy(m_seznamDrivejsich);
    laDrivejsi->setWordWrap(true);

    m_zapsat = new QPushButton(NactiText(idt::DavkaZapsat, this), this);
    m_zapsat->setObjectName(QStringLiteral("Tl_Zapsat"));
    auto *storno = new QPushButton(NactiText(idt::DavkaStorno, this), this);
    storno->setObjectName(QStringLiteral("Tl_Storno"));

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addLayout(formular);
    rozlozeni->addWidget(m_souhrn);
    rozlozeni->addWidget(laOdmitnute);
    rozlozeni->addWidget(m_odmitnute, 2);
    rozlozeni->addWidget(laDrivejsi);
    rozlozeni->addWidget(m_seznamDrivejsich, 1);
    rozlozeni->addWidget(velikostOkna::radaTlacitek(this, {{m_zapsat, QDialogButtonBox::AcceptRole}, {storno, QDialogButtonBox::RejectRole}}));
    laOdmitnute->setVisible(m_odmitnute->topLevelItemCount() > 0);
    m_odmitnute->setVisible(m_odmitnute->topLevelItemCount() > 0);
    laDrivejsi->setVisible(!m_drivejsi.isEmpty());
    m_seznamDrivejsich->setVisible(!m_drivejsi.isEmpty());

    napoj(m_zapsat, &QPushButton::clicked, this, [this] { accept(); });
    napoj(storno, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_seznamDrivejsich, &QTreeWidget::itemChanged, this, [this] { aktualizujSouhrn(); });
    mnemotechnika::tlacitkaOkna(this);
    aktualizujSouhrn();
    velikostOkna::nejmensi(this, {520, 400});
    m_splatnost->setFocus();
}

QDate TDavka::splatnost() const
{
    return m_splatnost->date();
}

QList<davkaPrehledu::Radek> TDavka::kZapsani() const
{
    QList<davkaPrehledu::Radek> vysledek;
    for (qsizetype i = 0; i < m_radky.size(); ++i) {
        const davkaPrehledu::Radek &r = m_radky[i];
        if (r.duvod != davka::Duvod::Zadny)
            continue;
        if (r.vDrivejsiDavce) {
            const qsizetype poradi = m_drivejsi.indexOf(int(i));
            if (m_seznamDrivejsich->topLevelItem(int(poradi))->checkState(0) != Qt::Checked)
                continue;
        }
        vysledek << r;
    }
    return vysledek;
}

void TDavka::aktualizujSouhrn()
{
    QList<davka::Prikaz> prikazy;
    for (const davkaPrehledu::Radek &r : kZapsani())
        prikazy << r.prikaz;
    Suma suma;
    davka::celkem(prikazy, &suma);
    m_souhrn->setText(NactiText(idt::DavkaPocet, this).arg(prikazy.size()).arg(suma.tisk(), davka::menaFormatu(m_format)));
    m_zapsat->setEnabled(!prikazy.isEmpty());
}
