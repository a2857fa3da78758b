#include "tiskkvitanci.h"

#include "ui/jazyk.h"

#include "overview/tabulka.h"
#include "platform/jmena.h"
#include "printing/hodnoty.h"
#include "printing/okna/otazkatisku.h"
#include "printing/predlohy.h"
#include "printing/okna/vybersestavyfr.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/obsluha.h"
#include "ui/velikostokna.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString duvod(const tiskRadku::Radek &r, Verze verze)
{
    if (r.zmenenVMrizce)
        return NactiText(idt::DuvodZmenaVMrizce, verze);
    if (r.chybiSoubor)
        return NactiText(idt::DuvodChybiSoubor, verze);
    return textPripravenosti(r.pripravenost, verze);
}

QString nazevRadku(const tiskRadku::Radek &r)
{
    return r.soubor.isEmpty() ? QString::number(r.radek + 1) : jmena::kZobrazeni(r.soubor);
}

} // namespace

TTiskKvitanci::TTiskKvitanci(const QList<tiskRadku::Radek> &radky, QWidget *rodic) : QDialog(rodic), m_radky(radky)
{
    setObjectName(QStringLiteral("TiskKvitanci"));
    setWindowTitle(NactiText(idt::TiskKvitanci, this));
    m_seznam = new QTreeWidget(this);
    m_seznam->setObjectName(QStringLiteral("Seznam"));
    m_seznam->setRootIsDecorated(false);
    m_seznam->setColumnCount(2);
    m_seznam->setHeaderLabels({NactiText(idt::DavkaSoubor, this), NactiText(idt::DavkaDuvod, this)});
    m_seznam->header()->setStretchLastSection(true);
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    // The refused first, then the ones the user may tick back.
    for (const bool otazka : {false, true})
        for (qsizetype i = 0; i < m_radky.size(); ++i) {
            const tiskRadku::Radek &r = m_radky[i];
            if (r.lze() || r.sOtazkou() != otazka)
                continue;
            auto *polozka = new QTreeWidgetItem(m_seznam, {nazevRadku(r), duvod(r, verzeOkna(this))});
            polozka->setToolTip(1, polozka->text(1));
            if (otazka) {
                polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
                polozka->setCheckState(0, Qt::Unchecked);
                m_sOtazkou << int(i);
            } else {
                ++m_odmitnutych;
            }
        }
    auto *popis = new QLabel(NactiText(idt::TiskKvitanciVynechane, this), this);
    popis->setWordWrap(true);
    popis->setBuddy(m_seznam);
    m_souhrn = new QLabel(this);
    m_souhrn->setObjectName(QStringLiteral("La_Souhrn"));
    m_tisk = new QPushButton(NactiText(idt::TiskKvitanciTisknout, this), this);
    m_tisk->setObjectName(QStringLiteral("Tl_Tisk"));
    auto *storno = new QPushButton(NactiText(idt::TiskKvitanciStorno, this), this);
    storno->setObjectName(QStringLiteral("Tl_Storno"));
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(popis);
    rozlozeni->addWidget(m_seznam, 1);
    rozlozeni->addWidget(m_souhrn);
    rozlozeni->addWidget(velikostOkna::radaTlacitek(this, {{m_tisk, QDialogButtonBox::AcceptRole}, {storno, QDialogButtonBox::RejectRole}}));
    napoj(m_tisk, &QPushButton::clicked, this, [this] { accept(); });
    napoj(storno, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_seznam, &QTreeWidget::itemChanged, this, [this] { aktualizujSouhrn(); });
    mnemotechnika::tlacitkaOkna(this);
    aktualizujSouhrn();
    velikostOkna::nejmensi(this, {560, 360});
    m_seznam->setFocus();
    if (m_seznam->topLevelItemCount() > 0)
        m_seznam->setCurrentItem(m_seznam->topLevelItem(0));
}

QList<tiskRadku::Radek> TTiskKvitanci::kTisku() const
{
    QList<tiskRadku::Radek> vysledek;
    for (qsizetype i = 0; i < m_radky.size(); ++i) {
        const tiskRadku::Radek &r = m_radky[i];
        if (r.sOtazkou()) {
            const qsizetype poradi = m_sOtazkou.indexOf(int(i));
            if (m_seznam->topLevelItem(int(m_odmitnutych + poradi))->checkState(0) != Qt::Checked)
                continue;
        } else if (!r.lze()) {
            continue;
        }
        vysledek << r;
    }
    return vysledek;
}

void TTiskKvitanci::aktualizujSouhrn()
{
    const qsizetype pocet = kTisku().size();
    m_souhrn->setText(pocet == 0 && m_sOtazkou.isEmpty() ? NactiText(idt::TiskKvitanciNelze, this)
                                                         : NactiText(idt::TiskKvitanciPocet, this).arg(pocet).arg(m_radky.size()));
    m_tisk->setEnabled(pocet > 0);
}

modulTisku::Vysledek tiskniKvitance(QWidget *rodic, const TiskZPrehledu &vstup, const Tabulka &tabulka,
                                   const std::vector<int> &radky)
{
    modulTisku::Vysledek zastaveno;
    zastaveno.tisk = modulTisku::Vysledek::Tisk::Zruseno;
    if (radky.empty()) {
        ZobrazZpravu(NactiText(idt::TiskKvitanciZadne, rodic));
        return zastaveno;
    }
    // The slip open in the main window prints as its file holds it: unsaved changes are asked about.
    if (vstup.ulozOtevreny && !vstup.ulozOtevreny())
        return zastaveno;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<tiskRadku::Radek> nactene = tiskRadku::nactiRadky(tabulka, radky, vstup.adresare.slozkaDat());
    QApplication::restoreOverrideCursor();
    // The template, as for one slip; the designer shows the first slip's values.
    QString soubor;
    {
        TVyberSestavyFR vyber(vstup.adresare, rodic);
        for (const tiskRadku::Radek &r : std::as_const(nactene))
            if (!r.chybiSoubor && !r.zmenenVMrizce) {
                vyber.nastavHodnoty(hodnotyDokladu(vstup.ini.Mena, vstup.platce, r.platba, vstup.ini.Verze));
                break;
            }
        if (vyber.exec() != QDialog::Accepted)
            return zastaveno;
        soubor = vyber.soubor();
    }
    if (soubor.isEmpty())
        return zastaveno;
    const QString sablona = vstup.adresare.slozkaSes() + soubor;
    const auto predloha = tisk::predlohaKTisku(vstup.adresare.slozkaSes(), soubor);
    if (!predloha) {
        ZobrazVarovani(QString(), NactiText(idt::ChybiPredlohaKvitance, rodic) + QStringLiteral(" \"") + predloha.argumenty().value(0)
                                      + QStringLiteral("\". ") + NactiText(idt::NapravaPreinstalaci, rodic));
        return zastaveno;
    }
    tiskRadku::prover(nactene, vstup.ini.Mena, vstup.ini.Verze, predloha->Formular);
    QList<tiskRadku::Radek> tisknout;
    if (std::all_of(nactene.cbegin(), nactene.cend(), [](const tiskRadku::Radek &r) { return r.lze(); })) {
        tisknout = nactene;
    } else {
        const bool nic = std::none_of(nactene.cbegin(), nactene.cend(),
                                      [](const tiskRadku::Radek &r) { return r.lze() || r.sOtazkou(); });
        if (nic && nactene.size() == 1) {
            // One slip is refused in the words of the single print.
            ZobrazVarovani(QString(), duvod(nactene.first(), verzeOkna(rodic)));
            return zastaveno;
        }
        // The list with its reasons; with nothing to print, only Storno leads on.
        TTiskKvitanci okno(nactene, rodic);
        if (okno.exec() != QDialog::Accepted)
            return zastaveno;
        tisknout = okno.kTisku();
    }
    modulTisku::DavkaDokladu davka;
    davka.pocet = int(tisknout.size());
    davka.hodnoty = [&](int i) { return hodnotyDokladu(vstup.ini.Mena, vstup.platce, tisknout[i].platba, vstup.ini.Verze); };
    davka.nazev = [&](int i) { return nazevRadku(tisknout[i]); };
    modulTisku::NastaveniModulu nastaveni;
    nastaveni.nazevDokumentu = NactiText(idt::TiskKvitanciDokument, rodic).arg(QDate::currentDate().toString(Qt::ISODate));
    const modulTisku::Vysledek vysledek =
        modulTisku::sestavaDavky(vstup.adresare.program, vstup.ini.Verze.cislo(),
                                 sablona, NactiText(idt::TiskKvitanciTitulek, rodic).arg(tisknout.size()), davka, nastaveni);
    ukazVysledek(vysledek, sablona, verzeOkna(rodic));
    return vysledek;
}
