#include "editordokladu.h"

#include "ui/jazyk.h"

#include "payment/kodplatby.h"
#include "payment/ucet.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/navigace.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

FormularPlatby::Vzhled vzhledEditoru()
{
    FormularPlatby::Vzhled vzhled;
    vzhled.ramecek = QFrame::Panel | QFrame::Sunken;
    vzhled.horniOkraj = 24;
    vzhled.mezeraSkupin = 35;
    vzhled.sirkaTextu = 249;
    vzhled.pravyOkraj = 27; // the preset button ends at x 689
    vzhled.dolniOkraj = 8;
    return vzhled;
}

} // namespace

EditorDokladu::EditorDokladu(QWidget *rodic) : FormularPlatby(vzhledEditoru(), rodic)
{
    setObjectName(QStringLiteral("Panel1"));
    // The window keeps the slip's room while no slip is open.
    QSizePolicy politika = sizePolicy();
    politika.setRetainSizeWhenHidden(true);
    setSizePolicy(politika);

    m_laUcet = new QLabel(this);
    m_laUcet->setObjectName(QStringLiteral("La_Ucet"));
    m_laUcet->setWordWrap(true);
    m_laUcet->setTextFormat(Qt::PlainText);
    m_laUcet->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_laUcet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Over the rows of the account and the symbols, so that a long bank name wraps without moving
    // a field.
    pridejVpravo(m_laUcet, pole::PredcisliUctu, pole::SpecifickySymbol, {}, 265);
    for (int p : {pole::PredcisliUctu, pole::CisloUctu, pole::KodBanky})
        connect(pole(p), &QLineEdit::textChanged, this, &EditorDokladu::aktualizujUcet);

    m_tlMajitel = new QPushButton(this);
    m_tlMajitel->setObjectName(QStringLiteral("Tl_Majitel"));
    m_tlMajitel->setFixedWidth(33);
    m_tlMajitel->setFocusPolicy(Qt::NoFocus); // not a tab stop
    pridejZaPole(pole::Nazev, m_tlMajitel);

    m_listBox = new QListWidget(this);
    m_listBox->setObjectName(QStringLiteral("ListBox1"));
    m_listBox->setFocusPolicy(Qt::ClickFocus);
    m_listBox->hide();

    m_tlUlozit = new QPushButton(this);
    m_tlUlozit->setObjectName(QStringLiteral("Tl_UlozitDoPredvoleb"));
    nakresliTlacitko(m_tlUlozit, QSize(129, 25));
    enterStiskne(m_tlUlozit);
    pridejVpravo(m_tlUlozit, pole::Zprava, pole::Zprava, Qt::AlignRight | Qt::AlignTop);
    setTabOrder(pole(pole::Zprava), m_tlUlozit);

    pole(pole::Nazev)->installEventFilter(this);
    umistiSeznam();
}

void EditorDokladu::aktualizujUcet()
{
    bool chyba = false;
    const QString text = kodplatby::popisUctu(platba(), verzeOkna(this), &chyba);
    QPalette paleta = m_laUcet->palette();
    paleta.setColor(QPalette::WindowText, chyba ? QColor(192, 0, 0) : palette().color(QPalette::WindowText));
    m_laUcet->setPalette(paleta);
    m_laUcet->setText(text);
    m_laUcet->setToolTip(text);
    m_laUcet->setAccessibleName(text);
}

void EditorDokladu::umistiSeznam()
{
    umistiSeznamPodNazev();
    m_listBox->hide();
}

void EditorDokladu::umistiSeznamPodNazev()
{
    // Not in the grid: it drops over the fields below the name.
    const QRect nazev = pole(pole::Nazev)->geometry();
    m_listBox->setGeometry(nazev.left(), nazev.top() + nazev.height() + 1, nazev.width(), 250);
    m_listBox->raise();
}

bool EditorDokladu::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The list follows the name field wherever the grid moves it (a larger font, longer labels).
    if (objekt == pole(pole::Nazev) && (udalost->type() == QEvent::Move || udalost->type() == QEvent::Resize))
        umistiSeznamPodNazev();
    return FormularPlatby::eventFilter(objekt, udalost);
}

void EditorDokladu::nastavPopisky(const QString &mena)
{
    FormularPlatby::nastavPopisky(mena);
    m_tlMajitel->setText(NactiText(idt::VyberPredvolby, this));
    m_tlMajitel->setAccessibleName(NactiText(idt::VyberPredvolby, this));
    m_tlUlozit->setText(NactiText(idt::UlozitDoPredvoleb, this));
    m_tlUlozit->setAccessibleName(NactiText(idt::UlozitDoPredvoleb, this));
    prizpusobTlacitka(this);
    aktualizujUcet();
}

void EditorDokladu::mousePressEvent(QMouseEvent *udalost)
{
    Q_EMIT klikNaPanel();
    QFrame::mousePressEvent(udalost);
}

QString EditorDokladu::textovyVypis() const
{
    // The fields in the slip's order, each row under its label; a field without a label of its
    // own goes on the line of the one before (the hundredths after a comma), and a blank line
    // stands between the groups, as on screen.
    QStringList radky;
    for (const PopisPolePlatby &popis : PolaPlatby) {
        const QString hodnota = pole(popis.pole)->text();
        if (popis.popisek == 0 && !radky.isEmpty()) {
            radky.last() += (popis.pole == pole::CastkaDesetiny ? QStringLiteral(",") : QString()) + hodnota;
            continue;
        }
        if (zacinaSkupinu(popis.pole) && !radky.isEmpty())
            radky << QString();
        radky << popisek(popis.pole)->text() + QStringLiteral(": ") + hodnota;
    }
    return radky.join(QStringLiteral("\r\n"));
}
