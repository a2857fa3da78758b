#include "navrhar.h"

#include "hodnotynavrhu.h"
#include "nahled.h"
#include "naobrazovce.h"
#include "panelvlastnosti.h"
#include "platnonavrhu.h"
#include "textynavrhare.h"
#include "vykresleni.h"

#include "platform/limity.h"

#include <QAction>
#include <QShowEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace px42 {
namespace {

// Where on the paper a point of the form is, asked in millimetres.
std::optional<QPointF> zadejBod(QWidget *rodic, const QPointF &navrh)
{
    QDialog okno(rodic);
    okno.setObjectName(QStringLiteral("BodPodkladu"));
    okno.setWindowTitle(tn(textyNavrhare().umistit));
    auto *x = new QDoubleSpinBox(&okno);
    auto *y = new QDoubleSpinBox(&okno);
    for (QDoubleSpinBox *pole : {x, y}) {
        pole->setRange(-2000, 2000);
        pole->setDecimals(2);
        pole->setSingleStep(0.5);
    }
    x->setObjectName(QStringLiteral("Ed_X"));
    y->setObjectName(QStringLiteral("Ed_Y"));
    x->setValue(std::round(navrh.x() * 2) / 2);
    y->setValue(std::round(navrh.y() * 2) / 2);
    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
    QObject::connect(tlacitka, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    auto *formular = new QFormLayout(&okno);
    auto *otazka = new QLabel(tn(textyNavrhare().bodKde), &okno);
    otazka->setWordWrap(true);
    formular->addRow(otazka);
    formular->addRow(tn(textyNavrhare().x), x);
    formular->addRow(tn(textyNavrhare().y), y);
    formular->addRow(tlacitka);
    x->setFocus();
    x->selectAll();
    if (okno.exec() != QDialog::Accepted)
        return std::nullopt;
    return QPointF(x->value(), y->value());
}

} // namespace

Navrhar::Navrhar(const QString &cesta, const QHash<QString, QString> &hodnoty, const NabidkaHodnot &nabidka, QWidget *rodic)
    : QDialog(rodic), m_hodnoty(hodnoty), m_vzorove(vzoroveHodnoty(nabidka))
{
    setObjectName(QStringLiteral("Navrhar"));
    const TextyNavrhare &t = textyNavrhare();
    setWindowTitle(tn(t.titulek).arg(QFileInfo(cesta).fileName()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    QString chyba;
    m_otevreno = m_navrh.otevri(cesta, &chyba);
    m_navrh.nastavHodnoty(hodnoty.isEmpty() ? m_vzorove : hodnoty);

    m_platno = new PlatnoNavrhu(&m_navrh, this);
    m_plocha = new QScrollArea(this);
    m_plocha->setObjectName(QStringLiteral("Plocha"));
    m_plocha->setWidget(m_platno);
    m_plocha->setBackgroundRole(QPalette::Dark);
    m_plocha->setFocusPolicy(Qt::NoFocus);
    m_panel = new PanelVlastnosti(&m_navrh, nabidkaNavrhare(nabidka, hodnoty), this);
    m_panel->setMinimumWidth(300);

    // Two rows of commands, editing above and viewing below, so that neither folds its last
    // commands away on a laptop's screen.
    auto *lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("Lista"));
    lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *listaZobrazeni = new QToolBar(this);
    listaZobrazeni->setObjectName(QStringLiteral("ListaZobrazeni"));
    listaZobrazeni->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QToolBar *rada = lista;
    auto pridej = [&](QAction *a) {
        rada->addAction(a);
        return a;
    };
    QUndoStack *zpet = m_navrh.zpet();
    m_ulozit = pridej(akce("Akce_Ulozit", tn(t.ulozit), QKeySequence::Save, [this] { uloz(); }));
    QAction *krokZpet = pridej(akce("Akce_Zpet", tn(t.zpet), QKeySequence::Undo, [zpet] { zpet->undo(); }));
    QAction *krokZnovu = pridej(akce("Akce_Znovu", tn(t.znovu), QKeySequence(Qt::CTRL | Qt::Key_Y), [zpet] { zpet->redo(); }));
    krokZnovu->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    krokZpet->setEnabled(false);
    krokZnovu->setEnabled(false);
    connect(zpet, &QUndoStack::canUndoChanged, krokZpet, &QAction::setEnabled);
    connect(zpet, &QUndoStack::canRedoChanged, krokZnovu, &QAction::setEnabled);
    lista->addSeparator();
    pridej(akce("Akce_Pridat", tn(t.pridat), QKeySequence(Qt::Key_Insert), [this] { pridejText(); }));
    pridej(akce("Akce_Duplikovat", tn(t.duplikovat), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { duplikuj(); }));
    pridej(akce("Akce_Odstranit", tn(t.odstranit), QKeySequence(), [this] { odstran(); }));
    rada = listaZobrazeni;
    pridej(akce("Akce_Zmensit", tn(t.zmensit), QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { m_platno->nastavLupu(m_platno->lupa() / 1.25); }));
    QAction *vetsi = pridej(akce("Akce_Zvetsit", tn(t.zvetsit), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                 [this] { m_platno->nastavLupu(m_platno->lupa() * 1.25); }));
    vetsi->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *obrysy = pridej(akce("Akce_Obrysy", tn(t.obrysy), QKeySequence(Qt::CTRL | Qt::Key_1), {}));
    obrysy->setCheckable(true);
    obrysy->setChecked(true);
    connect(obrysy, &QAction::toggled, m_platno, &PlatnoNavrhu::nastavObrysy);
    QAction *nazvy = pridej(akce("Akce_Nazvy", tn(t.nazvy), QKeySequence(Qt::CTRL | Qt::Key_2), {}));
    nazvy->setCheckable(true);
    connect(nazvy, &QAction::toggled, m_platno, &PlatnoNavrhu::nastavNazvy);
    QAction *vzorove = pridej(akce("Akce_Vzorove", tn(t.vzorove), QKeySequence(Qt::CTRL | Qt::Key_4), {}));
    vzorove->setCheckable(true);
    vzorove->setChecked(hodnoty.isEmpty());
    vzorove->setEnabled(!hodnoty.isEmpty());
    connect(vzorove, &QAction::toggled, this, [this](bool ano) { m_navrh.nastavHodnoty(ano ? m_vzorove : m_hodnoty); });
    rada->addSeparator();
    pridej(akce("Akce_Obrazek", tn(t.obrazek), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { vyberObrazek(); }));
    pridej(akce("Akce_Umistit", tn(t.umistit), QKeySequence(Qt::CTRL | Qt::Key_L), [this] { umisti(); }));
    QAction *ukaz = pridej(akce("Akce_UkazObrazek", tn(t.ukazObrazek), QKeySequence(Qt::CTRL | Qt::Key_3), {}));
    ukaz->setCheckable(true);
    ukaz->setChecked(true);
    connect(ukaz, &QAction::toggled, m_platno, &PlatnoNavrhu::ukazPodklad);
    rada->addSeparator();
    pridej(akce("Akce_Nahled", tn(t.nahled), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { nahled(); }));
    pridej(akce("Akce_Zavrit", tn(t.zavrit), QKeySequence(), [this] { reject(); }));
    akce("Akce_Stranka", QString(), QKeySequence(Qt::Key_F6), [this] { m_platno->setFocus(Qt::ShortcutFocusReason); });

    m_varovani = new QLabel(this);
    m_varovani->setObjectName(QStringLiteral("La_Varovani"));
    m_varovani->setWordWrap(true);
    m_varovani->setTextFormat(Qt::PlainText);
    QPalette paleta = m_varovani->palette();
    paleta.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_varovani->setPalette(paleta);
    m_stav = new QLabel(this);
    m_stav->setObjectName(QStringLiteral("La_Stav"));

    auto *stred = new QHBoxLayout;
    stred->addWidget(m_plocha, 1);
    stred->addWidget(m_panel);
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(lista);
    rozlozeni->addWidget(listaZobrazeni);
    rozlozeni->addWidget(m_varovani);
    rozlozeni->addLayout(stred, 1);
    rozlozeni->addWidget(m_stav);

    connect(m_platno, &PlatnoNavrhu::vyberZmenen, m_panel, &PanelVlastnosti::ukaz);
    connect(m_platno, &PlatnoNavrhu::vyberZmenen, this, [this](int polozka) {
        if (polozka >= 0)
            m_plocha->ensureVisible(int(m_platno->naPx(m_navrh.obdelnik(polozka).center()).x()),
                                    int(m_platno->naPx(m_navrh.obdelnik(polozka).center()).y()), 60, 60);
        obnovStav();
    });
    connect(m_platno, &PlatnoNavrhu::odstranit, this, [this] { odstran(); });
    connect(m_platno, &PlatnoNavrhu::bodObrazku, this, [this](const QPointF &px, const QPointF &mm) { bodObrazku(px, mm); });
    connect(m_platno, &PlatnoNavrhu::poloha, this, [this](const QPointF &mm) {
        m_stav->setText(tn(textyNavrhare().poloha).arg(textMm(mm.x()), textMm(mm.y())));
    });
    connect(m_panel, &PanelVlastnosti::odmitnuto, this, [this] { upozorni(tn(textyNavrhare().odmitnuto)); });
    connect(&m_navrh, &NavrhPredlohy::zmenaObsahu, this, [this] { obnovStav(); });
    connect(zpet, &QUndoStack::cleanChanged, this, [this] { obnovStav(); });

    if (!m_otevreno) {
        m_varovani->setText(tn(t.nelzeOtevrit) + QStringLiteral(" \"") + QDir::toNativeSeparators(cesta) + QStringLiteral("\": ") + chyba);
    } else if (m_navrh.jenCteni()) {
        m_varovani->setText(tn(t.jenCteni) + u' ' + m_navrh.duvodJenCteni());
    }
    m_varovani->setVisible(!m_varovani->text().isEmpty());
    if (m_navrh.jenCteni() || !m_otevreno)
        for (const char *jmeno : {"Akce_Ulozit", "Akce_Pridat", "Akce_Duplikovat", "Akce_Odstranit"})
            findChild<QAction *>(QString::fromLatin1(jmeno))->setEnabled(false);

    if (m_otevreno && px42::nactiPodklad(cesta, &m_podklad) && !m_podklad.soubor.isEmpty()) {
        double mmNaPixel = 0;
        QString duvod;
        const QString soubor = celaCestaObrazku(cesta, m_podklad);
        m_obrazek = nactiSPrubehem(soubor, m_podklad.strana, &mmNaPixel, &duvod);
        if (m_obrazek.isNull()) {
            m_varovani->setText(tn(t.obrazekNelze) + QStringLiteral(" \"") + QDir::toNativeSeparators(soubor) + QStringLiteral("\": ") + duvod);
            m_varovani->setVisible(true);
        }
        zobrazPodklad();
    }
    m_panel->ukaz(-1);
    obnovStav();
    m_platno->setFocus();
    velikostNaObrazovce(this, QSize(1200, 800));
}

// The whole page in view when the designer opens, at the zoom it was drawn with where it fits.
void Navrhar::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (m_ukazano)
        return;
    m_ukazano = true;
    const QSizeF mm = m_navrh.velikostStranky();
    if (mm.isEmpty())
        return;
    // The page's room: the view less the grey border the canvas keeps around the page.
    const double naMm = m_platno->lupa() * 96 / 25.4;
    const QSizeF okraj = QSizeF(m_platno->sizeHint()) - mm * naMm;
    const QSizeF misto = QSizeF(m_plocha->maximumViewportSize()) - okraj - QSizeF(2, 2);
    const double lupa = std::min(misto.width() / mm.width(), misto.height() / mm.height()) * 25.4 / 96;
    if (lupa < m_platno->lupa())
        m_platno->nastavLupu(lupa);
}

QAction *Navrhar::akce(const char *jmeno, const QString &text, const QKeySequence &zkratka, const std::function<void()> &obsluha)
{
    auto *a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(jmeno));
    if (!zkratka.isEmpty())
        a->setShortcut(zkratka);
    a->setShortcutContext(Qt::WindowShortcut);
    if (!zkratka.isEmpty() && !text.isEmpty())
        a->setToolTip(text + QStringLiteral(" (") + zkratka.toString(QKeySequence::NativeText) + u')');
    if (obsluha)
        connect(a, &QAction::triggered, this, [obsluha] { obsluha(); });
    addAction(a);
    return a;
}

void Navrhar::obnovStav()
{
    m_ulozit->setEnabled(m_otevreno && !m_navrh.jenCteni() && m_navrh.zmeneno());
    const QString titulek = tn(textyNavrhare().titulek).arg(QFileInfo(m_navrh.cesta()).fileName());
    setWindowTitle(m_navrh.zmeneno() ? titulek + QStringLiteral(" *") : titulek);
    const int vybrana = m_platno->vybrana();
    if (vybrana >= 0) {
        const QRectF r = m_navrh.obdelnik(vybrana);
        m_stav->setText(tn(textyNavrhare().poloha).arg(textMm(r.left()), textMm(r.top())));
    }
}

void Navrhar::upozorni(const QString &text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

bool Navrhar::uloz()
{
    if (!m_otevreno || m_navrh.jenCteni())
        return false;
    QString chyba;
    bool zmenenoJinde = false;
    if (m_navrh.uloz(&chyba, &zmenenoJinde))
        return true;
    if (zmenenoJinde) {
        // Someone else saved it meanwhile: their change is not dropped without asking.
        const auto odpoved = QMessageBox::question(this, windowTitle(), tn(textyNavrhare().zmenenoJinde).arg(QDir::toNativeSeparators(m_navrh.cesta())),
                                                   QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (odpoved != QMessageBox::Yes)
            return false;
        if (m_navrh.uloz(&chyba, nullptr, true))
            return true;
    }
    upozorni(tn(textyNavrhare().nelzeUlozit) + u'\n' + QDir::toNativeSeparators(m_navrh.cesta()) + u'\n' + chyba);
    return false;
}

void Navrhar::reject()
{
    if (m_otevreno && m_navrh.zmeneno()) {
        const auto odpoved = QMessageBox::question(this, windowTitle(), tn(textyNavrhare().ulozitZmeny),
                                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (odpoved == QMessageBox::Cancel)
            return;
        if (odpoved == QMessageBox::Yes && !uloz())
            return;
    }
    QDialog::reject();
}

void Navrhar::pridejText()
{
    // Beside the selected item, or at the top left of what is in view.
    const int vybrana = m_platno->vybrana();
    QPointF kam = vybrana >= 0 ? m_navrh.obdelnik(vybrana).bottomLeft() + QPointF(0, 2)
                               : m_platno->naMm(QPointF(m_plocha->horizontalScrollBar()->value(), m_plocha->verticalScrollBar()->value()))
                                     + QPointF(10, 10);
    kam = QPointF(std::round(kam.x() * 2) / 2, std::round(kam.y() * 2) / 2);
    const int nova = m_navrh.pridejText(kam, tn(textyNavrhare().novyText));
    if (nova < 0)
        return;
    m_platno->vyber(nova);
    m_platno->setFocus();
}

void Navrhar::duplikuj()
{
    const int nova = m_navrh.duplikuj(m_platno->vybrana());
    if (nova >= 0)
        m_platno->vyber(nova);
}

void Navrhar::odstran()
{
    const int vybrana = m_platno->vybrana();
    if (vybrana >= 0 && m_navrh.odeber(vybrana)) {
        m_platno->vyber(-1);
        m_platno->vyber(std::min(vybrana, int(m_navrh.polozky().size()) - 1));
    }
}

void Navrhar::nahled()
{
    const QList<VystupniStranka> stranky{m_navrh.stranka()};
    Nahled okno(zdrojStran(stranky), windowTitle(), this);
    okno.exec();
}

void Navrhar::vyberObrazek()
{
    QFileDialog dialog(this, tn(textyNavrhare().obrazek));
    dialog.setObjectName(QStringLiteral("VyberObrazku"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tn(textyNavrhare().filtrObrazku));
    dialog.setDirectory(QFileInfo(m_navrh.cesta()).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    nactiPodklad(dialog.selectedFiles().first());
}

bool Navrhar::nactiPodklad(const QString &soubor, int strana)
{
    if (soubor.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && !umiPdf()) {
        upozorni(tn(textyNavrhare().bezPdf));
        return false;
    }
    double mmNaPixel = 0;
    QString duvod;
    const QImage obraz = nactiSPrubehem(soubor, strana, &mmNaPixel, &duvod);
    if (obraz.isNull()) {
        upozorni(tn(textyNavrhare().obrazekNelze) + u'\n' + QDir::toNativeSeparators(soubor) + u'\n' + duvod);
        return false;
    }
    m_obrazek = obraz;
    Podklad p;
    const QDir slozka = QFileInfo(m_navrh.cesta()).absoluteDir();
    const QString relativni = slozka.relativeFilePath(QFileInfo(soubor).absoluteFilePath());
    p.soubor = relativni.startsWith(QStringLiteral("..")) ? QFileInfo(soubor).absoluteFilePath() : relativni;
    p.strana = strana;
    p.kryti = m_podklad.kryti;
    // At its own size when the file says how large it is, else as wide as the page.
    p.a = mmNaPixel > 0 ? mmNaPixel : m_navrh.velikostStranky().width() / std::max(1, obraz.width());
    m_podklad = p;
    QString chyba;
    if (!ulozPodklad(m_navrh.cesta(), m_podklad, &chyba))
        upozorni(tn(textyNavrhare().podkladNelzeUlozit) + u'\n' + chyba);
    m_varovani->setVisible(m_navrh.jenCteni());
    zobrazPodklad();
    return true;
}

QImage Navrhar::nactiSPrubehem(const QString &soubor, int strana, double *mmNaPixel, QString *duvod)
{
    // A drawn PDF page can take a while: after a second its progress shows, with a cancel.
    QProgressDialog prubeh(tn(textyNavrhare().nacitaSePdf), tn(textyModulu().zrusit), 0, limity::KrokuPdf, this);
    prubeh.setObjectName(QStringLiteral("PrubehObrazku"));
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(1000);
    prubeh.setAutoClose(false);
    prubeh.setAutoReset(false);
    return nactiObrazek(soubor, strana, mmNaPixel, duvod, [&](int hotovo, int) {
        prubeh.setValue(hotovo);
        return !prubeh.wasCanceled();
    });
}

void Navrhar::zobrazPodklad()
{
    m_platno->nastavPodklad(m_obrazek, m_podklad.transformace(), m_podklad.kryti);
}

void Navrhar::umisti()
{
    if (m_obrazek.isNull()) {
        vyberObrazek();
        if (m_obrazek.isNull())
            return;
    }
    m_body.clear();
    m_platno->zacniUmistovani();
    m_platno->setFocus();
    m_stav->setText(tn(textyNavrhare().bodPrvni));
}

void Navrhar::bodObrazku(const QPointF &pixel, const QPointF &mm)
{
    const auto kde = zadejBod(this, mm);
    if (!kde) {
        m_platno->skonciUmistovani();
        m_stav->clear();
        return;
    }
    m_body.append({pixel, *kde});
    if (m_body.size() < 2) {
        m_stav->setText(tn(textyNavrhare().bodDruhy));
        return;
    }
    m_platno->skonciUmistovani();
    m_stav->clear();
    Podklad p = m_podklad;
    if (!umistiDvemaBody(m_body[0].first, m_body[0].second, m_body[1].first, m_body[1].second, &p)) {
        upozorni(tn(textyNavrhare().bodyStejne));
        return;
    }
    m_podklad = p;
    QString chyba;
    if (!ulozPodklad(m_navrh.cesta(), m_podklad, &chyba))
        upozorni(tn(textyNavrhare().podkladNelzeUlozit) + u'\n' + chyba);
    zobrazPodklad();
}

} // namespace px42
