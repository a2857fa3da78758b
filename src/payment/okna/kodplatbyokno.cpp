#include "kodplatbyokno.h"

#include "payment/symbolqr.h"
#include "payment/ucet.h"
#include "platform/bezpecnyzapis.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/dialogy.h"
#include "ui/navigace.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

QImage obrazSymbolu(const QString &text, int modul)
{
    const SymbolQr symbol = zakodujQr(text);
    if (!symbol.platny())
        return {};
    const int strana = (symbol.strana + 2 * SymbolQr::TichaZona) * modul;
    QImage obraz(strana, strana, QImage::Format_Grayscale8);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    for (int y = 0; y < symbol.strana; ++y)
        for (int x = 0; x < symbol.strana; ++x)
            if (symbol.tmavy(x, y))
                painter.fillRect((x + SymbolQr::TichaZona) * modul, (y + SymbolQr::TichaZona) * modul, modul, modul, Qt::black);
    return obraz;
}

QString jmenoObrazku(const QString &nazevKodu, const TPlatba &platba)
{
    QString jmeno = nazevKodu == QStringLiteral("PAY by square") ? QStringLiteral("pay-by-square") : QStringLiteral("qr-platba");
    // Only letters and digits of the recipient and the symbol: nothing that a folder or a
    // desktop reads otherwise.
    for (const QString &cast : {platba[pole::Nazev].left(40), platba[pole::VariabilniSymbol]}) {
        QString slovo;
        for (const QChar znak : cast) {
            if (znak.isLetterOrNumber())
                slovo += znak;
            else if (!slovo.isEmpty() && !slovo.endsWith(u'-'))
                slovo += u'-';
        }
        while (slovo.endsWith(u'-'))
            slovo.chop(1);
        if (!slovo.isEmpty())
            jmeno += u'-' + slovo;
    }
    return jmeno + QStringLiteral(".png");
}

TKodPlatby::TKodPlatby(const TPlatba &platba, const QString &mena, Verze verze, QWidget *rodic)
    : QDialog(rodic), m_kod(kodplatby::kod(platba, mena, verze)), m_platba(platba)
{
    setObjectName(QStringLiteral("KodPlatby"));
    setWindowTitle(NactiText(idt::QrPlatba));

    auto *symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("La_Symbol"));
    symbol->setAlignment(Qt::AlignCenter);
    if (!m_kod.obsah.isEmpty()) {
        // About 8 cm on a usual monitor: phones read it from an arm's length.
        const int moduly = zakodujQr(m_kod.obsah).strana + 2 * SymbolQr::TichaZona;
        m_obraz = obrazSymbolu(m_kod.obsah, std::max(4, 360 / std::max(1, moduly)));
        symbol->setPixmap(QPixmap::fromImage(m_obraz));
        symbol->setAccessibleName(m_kod.nazev);
    } else {
        symbol->setText(m_kod.duvod);
        symbol->setWordWrap(true);
        symbol->setMinimumSize(300, 200);
    }
    auto *nazev = new QLabel(m_kod.obsah.isEmpty() ? QString() : m_kod.nazev, this);
    nazev->setObjectName(QStringLiteral("La_Nazev"));
    nazev->setAlignment(Qt::AlignHCenter);
    auto *levy = new QVBoxLayout;
    levy->addWidget(symbol, 1);
    levy->addWidget(nazev);

    auto *udaje = new QLabel(souhrn(platba, mena), this);
    udaje->setObjectName(QStringLiteral("La_Souhrn"));
    udaje->setTextFormat(Qt::PlainText);
    udaje->setTextInteractionFlags(Qt::TextSelectableByMouse);
    udaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A long name wraps rather than widen the window past the screen.
    udaje->setWordWrap(true);
    const int iban = udaje->fontMetrics().horizontalAdvance(NactiText(idt::Iban).arg(ucet::poCtyrech(m_kod.iban))) + 4;
    udaje->setMinimumWidth(std::clamp(iban, 240, 480));
    udaje->setMaximumWidth(std::max(480, iban));
    auto *horni = new QHBoxLayout;
    horni->addLayout(levy);
    horni->addWidget(udaje, 1);

    auto *rada = new QLabel(NactiText(idt::NavodKodu), this);
    rada->setWordWrap(true);

    auto *tlacitka = new QDialogButtonBox(this);
    auto *ulozit = tlacitka->addButton(NactiText(idt::UlozitPng), QDialogButtonBox::ActionRole);
    ulozit->setObjectName(QStringLiteral("Tl_UlozitPng"));
    auto *kopirovat = tlacitka->addButton(NactiText(idt::Kopirovat), QDialogButtonBox::ActionRole);
    kopirovat->setObjectName(QStringLiteral("Tl_Kopirovat"));
    auto *zavrit = tlacitka->addButton(NactiText(idt::ZavritKod), QDialogButtonBox::RejectRole);
    zavrit->setObjectName(QStringLiteral("Tl_Zavrit"));
    zavrit->setDefault(true);
    ulozit->setEnabled(!m_obraz.isNull());
    kopirovat->setEnabled(!m_obraz.isNull());
    kopirovat->setShortcut(QKeySequence::Copy);
    for (QAbstractButton *b : tlacitka->buttons())
        enterStiskne(b);
    mnemotechnika::tlacitkaOkna(this);
    connect(ulozit, &QPushButton::clicked, this, &TKodPlatby::ulozPng);
    connect(kopirovat, &QPushButton::clicked, this, &TKodPlatby::kopiruj);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addLayout(horni, 1);
    rozlozeni->addWidget(rada);
    rozlozeni->addWidget(tlacitka);
}

QString TKodPlatby::souhrn(const TPlatba &platba, const QString &mena) const
{
    QStringList radky;
    auto radek = [&](int textId, const QString &hodnota) {
        if (!hodnota.trimmed().isEmpty())
            radky << NactiText(textId) + QStringLiteral(": ") + hodnota.trimmed();
    };
    radek(idt::PopisekNazev, platba[pole::Nazev]);
    radek(idt::PopisekUcet, kodplatby::zapisUctu(platba));
    if (!m_kod.iban.isEmpty())
        radky << NactiText(idt::Iban).arg(ucet::poCtyrech(m_kod.iban));
    if (!m_kod.iban.isEmpty() && !m_kod.banka.isEmpty())
        radky << m_kod.banka;
    // The amount as the slip prints it; what is not an amount is shown as typed, never as zero.
    const auto suma = kodplatby::suma(platba);
    radky << NactiText(idt::PoleCastka) + QStringLiteral(": ")
                 + (suma ? suma->tisk() + u' ' + mena.trimmed()
                         : platba[pole::Castka].trimmed() + u',' + platba[pole::CastkaDesetiny].trimmed());
    radek(idt::PopisekVs, platba[pole::VariabilniSymbol]);
    radek(idt::PopisekKs, platba[pole::KonstantniSymbol]);
    radek(idt::PopisekSs, platba[pole::SpecifickySymbol]);
    radek(idt::PopisekZprava, platba[pole::Zprava]);
    return radky.join(u'\n');
}

void TKodPlatby::ulozPng()
{
    if (m_obraz.isNull())
        return;
    ZadaniUlozeni zadani;
    zadani.titulek = NactiText(idt::UlozitPng);
    zadani.jmeno = jmenoObrazku(m_kod.nazev, m_platba);
    zadani.filtry = {NactiText(idt::FiltrPng)};
    zadani.ptatSePrepsani = true;
    zadani.priponaNavic = QStringLiteral("png");
    const auto volba = vyberSouborKUlozeni(this, zadani);
    if (!volba)
        return;
    // Written whole or not at all, as every file of the program.
    const bezpecnyZapis::Vysledek vysledek =
        bezpecnyZapis::uloz(volba->cesta, [this](QIODevice &soubor) { return m_obraz.save(&soubor, "PNG"); });
    if (!vysledek.uspech)
        ZobrazVarovani(QString(), NactiText(idt::ObrazekNeulozen) + u'\n' + QDir::toNativeSeparators(volba->cesta) + u'\n'
                                      + vysledek.duvod.slovy(texty::verze()));
}

void TKodPlatby::kopiruj()
{
    if (!m_obraz.isNull())
        QApplication::clipboard()->setImage(m_obraz);
}
