#include "oprogramu.h"

#include "textokno.h"
#include "text/ceskezpravy.h"
#include "ui/velikostokna.h"
#include "zpravy.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString DomovskaStranka = QString::fromUtf8(KVITANKY_DOMOVSKA_STRANKA "");
constexpr int PocatecniRok = 2026;

// The web address: underlined until the mouse is over it, opened with the desktop's browser.
class Odkaz final : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void enterEvent(QEnterEvent *udalost) override
    {
        podtrzeni(false);
        QLabel::enterEvent(udalost);
    }
    void leaveEvent(QEvent *udalost) override
    {
        podtrzeni(true);
        QLabel::leaveEvent(udalost);
    }
    void mouseReleaseEvent(QMouseEvent *udalost) override
    {
        QLabel::mouseReleaseEvent(udalost);
        OtevriOdkaz(QStringLiteral("http://") + text());
    }

public:
    void podtrzeni(bool ano)
    {
        QFont pismo = font();
        pismo.setUnderline(ano);
        setFont(pismo);
    }
};

} // namespace

GeometrieOProgramu spocitejGeometrii(QSize logo, bool sModulem, int radkuNavic)
{
    GeometrieOProgramu g;
    int horni = 24;
    if (logo.isEmpty()) {
        g.vlevo = 56;
    } else if (logo.width() > 48) {
        g.vlevo = 64;
        horni = 80;
    } else {
        g.vlevo = 80;
        horni = 16;
    }
    g.vpravo = g.vlevo + (sModulem ? 160 : 136);
    const int pocet = (sModulem ? 7 : 6) + radkuNavic;
    for (int i = 0; i < pocet; ++i)
        g.radky << horni + 24 * i;
    g.tlacitko = g.radky.last() + 28;
    g.vyska = g.radky.last() + 93;
    return g;
}

QString VerzeProgramu()
{
    const QStringList casti = QStringLiteral(KVITANKY_VERZE).split(u'.');
    if (casti.size() < 2)
        return {};
    return casti[0] + u'.' + casti[1];
}

int AktualniRok()
{
    return QDate::currentDate().year();
}

void ZobrazOProgramu(const QPixmap &logo, bool pripojitTitul, const QColor &barvaPopisku, const QString &verze,
                     const QString &datum, const QString &textModulu, const QString &slozkaDokladu)
{
    const bool sModulem = !textModulu.isEmpty();
    const GeometrieOProgramu g = spocitejGeometrii(logo.size(), sModulem, slozkaDokladu.isEmpty() ? 0 : 1);
    QDialog okno(QApplication::activeWindow());
    okno.setObjectName(QStringLiteral("OProgramu"));
    okno.setWindowTitle(pripojitTitul ? ceskeZpravy::oProgramu() + u' ' + zpravy::titulAplikace() : ceskeZpravy::oProgramu());
    okno.setAutoFillBackground(true);
    QPalette paleta = okno.palette();
    paleta.setColor(QPalette::Window, Qt::white);
    okno.setPalette(paleta);
    if (!logo.isNull()) {
        auto *obraz = new QLabel(&okno);
        obraz->setObjectName(QStringLiteral("Logo"));
        obraz->setPixmap(logo);
        obraz->setGeometry(16, 16, logo.width(), logo.height()); // a picture, not text: it keeps its size
    }
    const int rok = std::max(AktualniRok(), PocatecniRok);
    struct Radek {
        const char *popisek, *hodnota;
        QString levy, pravy;
    };
    QList<Radek> radky = {{"La_VerzeProgramu", "La_CisloVerze", ceskeZpravy::verzeProgramu(), verze + QStringLiteral("     ") + datum}};
    if (sModulem)
        radky.append({"La_VerzeFR", "La_CisloVerzeFR", ceskeZpravy::verzeModulu(), textModulu});
    if (!slozkaDokladu.isEmpty())
        radky.append({"La_Doklady", "La_SlozkaDokladu", ceskeZpravy::slozkaDokladu(), slozkaDokladu});
    radky.append({"La_AutorProgramu", "La_Autor", ceskeZpravy::autorProgramu(), ceskeZpravy::autor()});
    radky.append({"La_HotLine", "La_Telefon", ceskeZpravy::hotLine(), ceskeZpravy::telefon()});
    radky.append({"La_Copyright", "La_Rok", ceskeZpravy::copyright(),
                  QStringLiteral("© %1 %2").arg(rok == PocatecniRok ? QString::number(rok) : QStringLiteral("%1–%2").arg(PocatecniRok).arg(rok), ceskeZpravy::autor())});
    radky.append({"La_Licence", "La_TextLicence", ceskeZpravy::licence(), ceskeZpravy::textLicence()});
    radky.append({"La_DomovskaStranka", "La_URL", ceskeZpravy::domovskaStranka(),
                  DomovskaStranka.isEmpty() ? ceskeZpravy::zadnaStranka() : DomovskaStranka});
    // Rows 24 pixels apart, the values in a column of their own; both grow with the font.
    auto *mrizka = new QGridLayout;
    mrizka->setSpacing(0);
    mrizka->setColumnMinimumWidth(0, g.vpravo - g.vlevo);
    mrizka->setColumnStretch(1, 1);
    for (int i = 0; i < radky.size(); ++i) {
        mrizka->setRowMinimumHeight(i, 24);
        auto *levy = new QLabel(radky[i].levy, &okno);
        levy->setObjectName(QString::fromLatin1(radky[i].popisek));
        QFont tucne = levy->font();
        tucne.setBold(true);
        levy->setFont(tucne);
        QPalette p = levy->palette();
        p.setColor(QPalette::WindowText, barvaPopisku);
        levy->setPalette(p);
        mrizka->addWidget(levy, i, 0, Qt::AlignLeft | Qt::AlignTop);
        const bool odkaz = i == radky.size() - 1 && !DomovskaStranka.isEmpty();
        QLabel *pravy = odkaz ? new Odkaz(radky[i].pravy, &okno) : new QLabel(radky[i].pravy, &okno);
        pravy->setObjectName(QString::fromLatin1(radky[i].hodnota));
        pravy->setTextFormat(Qt::PlainText);
        mrizka->addWidget(pravy, i, 1, Qt::AlignLeft | Qt::AlignTop);
        pravy->setAccessibleName(radky[i].levy + u' ' + radky[i].pravy);
        if (odkaz) {
            pravy->setCursor(Qt::PointingHandCursor);
            QPalette pp = pravy->palette();
            pp.setColor(QPalette::WindowText, QColor(128, 0, 0));
            pravy->setPalette(pp);
            static_cast<Odkaz *>(pravy)->podtrzeni(true);
        }
    }
    auto *ok = new QPushButton(ceskeZpravy::ok(), &okno);
    ok->setObjectName(QStringLiteral("Tl_Ok"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &okno, &QDialog::accept); // Esc closes it too
    auto *tlacitko = new QHBoxLayout;
    tlacitko->addStretch(1);
    tlacitko->addWidget(velikostOkna::radaTlacitek(&okno, {{ok, QDialogButtonBox::AcceptRole}}));
    tlacitko->addSpacing(11);
    auto *rozlozeni = new QVBoxLayout(&okno);
    rozlozeni->setContentsMargins(g.vlevo, g.radky.first(), 24, g.vyska - g.tlacitko - 25);
    rozlozeni->setSpacing(0);
    rozlozeni->addLayout(mrizka);
    rozlozeni->addSpacing(g.tlacitko - g.radky.last() - 24);
    rozlozeni->addLayout(tlacitko);
    rozlozeni->addStretch(1);
    // A long folder name widens the box rather than run off its edge.
    velikostOkna::pevna(&okno, {486, g.vyska});
    okno.exec();
}
