#include "nastaveniplatce.h"

#include "text/ceskezpravy.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/filtry.h"
#include "ui/meritko.h"
#include "ui/navigace.h"
#include "ui/obsluha.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct Radek {
    int pole;
    int x, y, sirka, limit;
    const char *popisek; // nullptr: shares the label before
    int textId;          // 0: fixed caption
};

constexpr Radek Radky[] = {
    {Jmeno, 112, 16, 273, 0, "La_Jmeno", idt::PlatceJmeno},
    {Prijmeni, 112, 44, 273, 0, "La_Prijmeni", idt::PlatcePrijmeni},
    {UliceP, 112, 72, 193, 0, "La_Ulice", idt::PlatceUlice},
    {Cislo, 312, 72, 73, 0, nullptr, idt::PlatceUlice},
    {PSCP, 112, 100, 65, 6, "La_PSC", idt::PlatcePsc},
    {ObecP, 112, 128, 193, 20, "La_Obec", idt::PlatceObec},
    {Posta, 112, 156, 193, 20, "La_Posta", 0},
    {Rezerva, 112, 184, 113, 10, "La_Rezerva", idt::PlatceRezerva},
};

} // namespace

TNastaveniPlatce::TNastaveniPlatce(TPlatce &platce, const QString &cestaNastaveni, QWidget *rodic)
    : QDialog(rodic), m_platce(platce), m_cestaNastaveni(cestaNastaveni)
{
    setObjectName(QStringLiteral("NastaveniPlatce"));
    setFixedSize(meritko::velikost(407, 247));
    QLabel *popisek = nullptr;
    for (const Radek &radek : Radky) {
        auto *pole = new QLineEdit(this);
        pole->setObjectName(QStringLiteral("Ed_") + klicPlatce(radek.pole));
        pole->setGeometry(meritko::obdelnik(radek.x, radek.y, radek.sirka, 21));
        pripravPole(pole, radek.limit, radek.pole == PSCP ? FiltrKlaves::PSC : FiltrKlaves::Zadny);
        if (radek.pole != Rezerva)
            pole->installEventFilter(this); // Enter moves on; not in Rezerva
        if (radek.popisek) {
            popisek = new QLabel(this);
            popisek->setObjectName(QString::fromLatin1(radek.popisek));
            popisek->setGeometry(meritko::obdelnik(8, radek.y + 3, 97, 16));
            popisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            popisek->setBuddy(pole);
            if (radek.textId)
                m_popisky.append({popisek, radek.textId});
            else
                popisek->setText(ceskeZpravy::posta());
        }
        m_pole[static_cast<std::size_t>(radek.pole)] = pole;
        m_popiskyPoli[static_cast<std::size_t>(radek.pole)] = popisek;
    }
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setGeometry(meritko::obdelnik(224, 212, 75, 25));
    m_ok->setAutoDefault(false);
    enterStiskne(m_ok);
    m_storno = new QPushButton(this);
    m_storno->setObjectName(QStringLiteral("Storno"));
    m_storno->setGeometry(meritko::obdelnik(312, 212, 75, 25));
    m_storno->setAutoDefault(false);
    enterStiskne(m_storno);

    napoj(m_ok, &QPushButton::clicked, this, [this] { OKClick(); });
    napoj(m_storno, &QPushButton::clicked, this, [this] { StornoClick(); });
    FormCreate();
    for (QLineEdit *pole : m_pole)
        connect(pole, &QLineEdit::textChanged, m_ok, [this] { m_ok->setEnabled(true); });
}

void TNastaveniPlatce::FormCreate()
{
    setWindowTitle(NactiText(idt::NastaveniPlatce));
    for (const auto &[popisek, id] : std::as_const(m_popisky))
        popisek->setText(NactiText(id));
    for (int i = 0; i < PocetPoliPlatce; ++i)
        m_pole[static_cast<std::size_t>(i)]->setAccessibleName(m_popiskyPoli[static_cast<std::size_t>(i)]->text());
    m_ok->setText(NactiText(idt::OkPlatce));
    m_storno->setText(NactiText(idt::StornoPlatce));
    mnemotechnika::tlacitkaOkna(this);
    for (int i = 0; i < PocetPoliPlatce; ++i)
        m_pole[static_cast<std::size_t>(i)]->setText(m_platce[i]);
    m_ok->setEnabled(false);
}

void TNastaveniPlatce::OKClick()
{
    for (int i = 0; i < PocetPoliPlatce; ++i)
        m_platce[i] = m_pole[static_cast<std::size_t>(i)]->text();
    QString chyba;
    if (!zapisPlatce(m_cestaNastaveni, m_platce, &chyba))
        throw Chyba(chyba);
    accept();
}

void TNastaveniPlatce::StornoClick()
{
    reject();
}

bool TNastaveniPlatce::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}
