#include "editordokladu.h"

#include "payment/kodplatby.h"
#include "payment/ucet.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/filtry.h"
#include "ui/meritko.h"
#include "ui/navigace.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Where each field of the editor stands; what it takes comes from the slip's field table.
struct PopisPole {
    int pole;
    int x, y, sirka;
    const char *popisek; // object name of its label, or nullptr when it shares the one before
};

// In tab order.
constexpr PopisPole Pole[] = {
    {pole::Nazev, 128, 24, 249, "La_Nazev"},
    {pole::Ulice, 128, 48, 249, "La_Ulice"},
    {pole::Obec, 128, 72, 249, "La_Obec"},
    {pole::PSC, 128, 96, 65, "La_PSC"},
    {pole::PredcisliUctu, 128, 152, 65, "La_CisloUctu"},
    {pole::CisloUctu, 200, 152, 177, nullptr},
    {pole::KodBanky, 128, 176, 65, "La_KodBanky"},
    {pole::VariabilniSymbol, 128, 200, 113, "La_VariabilniSymbol"},
    {pole::KonstantniSymbol, 128, 224, 65, "La_KonstantniSymbol"},
    {pole::SpecifickySymbol, 128, 248, 113, "La_SpecifickySymbol"},
    {pole::UcelPlatby, 128, 304, 249, "La_UcelPlatby"},
    {pole::Castka, 128, 328, 113, "La_Castka"},
    {pole::CastkaDesetiny, 248, 328, 33, nullptr},
    {pole::CastkaSlovy, 128, 352, 249, "La_CastkaSlovy"},
    {pole::Zprava, 128, 408, 249, "La_Zprava"},
};

constexpr int VyskaPole = 21;

} // namespace

EditorDokladu::EditorDokladu(QWidget *rodic) : QFrame(rodic)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setContentsMargins(4, 4, 4, 4);

    QLabel *posledniPopisek = nullptr;
    QWidget *predchozi = nullptr;
    for (const PopisPole &popis : Pole) {
        auto *pole = new QLineEdit(this);
        pole->setObjectName(QStringLiteral("Ed_") + klicPlatby(popis.pole));
        pole->setGeometry(meritko::obdelnik(popis.x, popis.y, popis.sirka, VyskaPole));
        pripravPole(pole, popisPole(popis.pole).limit, popisPole(popis.pole).filtr);
        if (popis.popisek) {
            posledniPopisek = new QLabel(this);
            posledniPopisek->setObjectName(QString::fromLatin1(popis.popisek));
            // A little wider than the classic 105 pixels: the desktop font is wider.
            posledniPopisek->setGeometry(meritko::obdelnik(2, popis.y + 3, 119, 16));
            posledniPopisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            posledniPopisek->setBuddy(pole);
        }
        m_pole[static_cast<std::size_t>(popis.pole)] = pole;
        m_popisky[static_cast<std::size_t>(popis.pole)] = posledniPopisek;
        connect(pole, &QLineEdit::textChanged, this, &EditorDokladu::zmena);
        if (predchozi)
            setTabOrder(predchozi, pole);
        predchozi = pole;
    }
    pole(pole::Castka)->installEventFilter(this);

    m_laUcet = new QLabel(this);
    m_laUcet->setObjectName(QStringLiteral("La_Ucet"));
    m_laUcet->setGeometry(meritko::obdelnik(200, 173, 489, 27));
    m_laUcet->setWordWrap(true);
    m_laUcet->setTextFormat(Qt::PlainText);
    m_laUcet->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_laUcet->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int p : {pole::PredcisliUctu, pole::CisloUctu, pole::KodBanky})
        connect(pole(p), &QLineEdit::textChanged, this, &EditorDokladu::aktualizujUcet);

    m_tlMajitel = new QPushButton(this);
    m_tlMajitel->setObjectName(QStringLiteral("Tl_Majitel"));
    m_tlMajitel->setGeometry(meritko::obdelnik(384, 24, 33, VyskaPole));
    m_tlMajitel->setFocusPolicy(Qt::NoFocus); // not a tab stop

    m_listBox = new QListWidget(this);
    m_listBox->setObjectName(QStringLiteral("ListBox1"));
    m_listBox->setFocusPolicy(Qt::ClickFocus);
    m_listBox->hide();

    m_tlUlozit = new QPushButton(this);
    m_tlUlozit->setObjectName(QStringLiteral("Tl_UlozitDoPredvoleb"));
    m_tlUlozit->setGeometry(meritko::obdelnik(560, 408, 129, 25));
    enterStiskne(m_tlUlozit);
    setTabOrder(predchozi, m_tlUlozit);

    umistiSeznam();
}

void EditorDokladu::aktualizujUcet()
{
    const QString cislo = pole(pole::CisloUctu)->text().trimmed();
    const kodplatby::Ucet u = kodplatby::ucetPlatby(platba(), texty::verze());
    const bool chyba = !cislo.isEmpty() && !u.kontrolaProsla;
    QPalette paleta = m_laUcet->palette();
    paleta.setColor(QPalette::WindowText, chyba ? QColor(192, 0, 0) : palette().color(QPalette::WindowText));
    m_laUcet->setPalette(paleta);
    // The IBAN, the bank it names, and a word when the bank code does not tell the country.
    QString text;
    if (chyba) {
        text = NactiText(idt::UcetNeprosel);
    } else if (!u.iban.isEmpty()) {
        text = NactiText(idt::Iban).arg(ucet::poCtyrech(u.iban));
        if (!u.banka.isEmpty())
            text += QStringLiteral(" · ") + u.banka;
        if (!u.zemeJista)
            text += QStringLiteral(" (") + NactiText(idt::ZemeOdhadnuta).arg(u.zeme) + u')';
    }
    m_laUcet->setText(text);
    m_laUcet->setToolTip(text);
    m_laUcet->setAccessibleName(text);
}

void EditorDokladu::umistiSeznam()
{
    const QRect nazev = pole(pole::Nazev)->geometry();
    m_listBox->setGeometry(nazev.left(), nazev.top() + nazev.height() + 1, nazev.width(), meritko::px(250));
    m_listBox->hide();
    m_listBox->raise();
}

TPlatba EditorDokladu::platba() const
{
    TPlatba platba;
    for (int i = 0; i < PocetPoliPlatby; ++i)
        platba[i] = pole(i)->text();
    return platba;
}

void EditorDokladu::nastavPlatbu(const TPlatba &platba)
{
    for (int i = 0; i < PocetPoliPlatby; ++i)
        if (pole(i)->text() != platba[i])
            pole(i)->setText(platba[i]);
}

void EditorDokladu::vyprazdni()
{
    nastavPlatbu(TPlatba{});
}

void EditorDokladu::nastavPopisky(const QString &mena)
{
    for (const PopisPole &popis : Pole) {
        if (popis.popisek)
            popisek(popis.pole)->setText(NactiText(popisPole(popis.pole).popisek));
    }
    nastavPopisekCastky(mena);
    for (const PopisPole &popis : Pole)
        pole(popis.pole)->setAccessibleName(popisek(popis.pole)->text());
    m_tlMajitel->setText(NactiText(idt::VyberPredvolby));
    m_tlMajitel->setAccessibleName(NactiText(idt::VyberPredvolby));
    m_tlUlozit->setText(NactiText(idt::UlozitDoPredvoleb));
    m_tlUlozit->setAccessibleName(NactiText(idt::UlozitDoPredvoleb));
    aktualizujUcet();
}

void EditorDokladu::nastavPopisekCastky(const QString &mena)
{
    popisek(pole::Castka)->setText(NactiText(idt::CastkaV) + u' ' + mena);
    pole(pole::Castka)->setAccessibleName(popisek(pole::Castka)->text());
    pole(pole::CastkaDesetiny)->setAccessibleName(popisek(pole::Castka)->text());
}

bool EditorDokladu::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == pole(pole::Castka) && udalost->type() == QEvent::FocusOut) {
        // Only a move to another control counts, not a box or another window taking the focus.
        const auto duvod = static_cast<QFocusEvent *>(udalost)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            Q_EMIT opusteniCastky();
    }
    return QFrame::eventFilter(objekt, udalost);
}

void EditorDokladu::mousePressEvent(QMouseEvent *udalost)
{
    Q_EMIT klikNaPanel();
    QFrame::mousePressEvent(udalost);
}

QString EditorDokladu::textovyVypis() const
{
    auto radek = [this](int p, const QString &hodnota) { return popisek(p)->text() + QStringLiteral(": ") + hodnota; };
    const QStringList radky = {
        radek(pole::Nazev, pole(pole::Nazev)->text()),
        radek(pole::Ulice, pole(pole::Ulice)->text()),
        radek(pole::Obec, pole(pole::Obec)->text()),
        radek(pole::PSC, pole(pole::PSC)->text()),
        QString(),
        radek(pole::CisloUctu, pole(pole::PredcisliUctu)->text() + pole(pole::CisloUctu)->text()),
        radek(pole::KodBanky, pole(pole::KodBanky)->text()),
        radek(pole::VariabilniSymbol, pole(pole::VariabilniSymbol)->text()),
        radek(pole::KonstantniSymbol, pole(pole::KonstantniSymbol)->text()),
        radek(pole::SpecifickySymbol, pole(pole::SpecifickySymbol)->text()),
        QString(),
        radek(pole::UcelPlatby, pole(pole::UcelPlatby)->text()),
        radek(pole::Castka, pole(pole::Castka)->text() + u',' + pole(pole::CastkaDesetiny)->text()),
        radek(pole::CastkaSlovy, pole(pole::CastkaSlovy)->text()),
        QString(),
        radek(pole::Zprava, pole(pole::Zprava)->text()),
    };
    return radky.join(QStringLiteral("\r\n"));
}
