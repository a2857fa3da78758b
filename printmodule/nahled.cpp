#include "nahled.h"

#include "texty.h"
#include "vykresleni.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace px42 {

Nahled::Nahled(const ZdrojStran &stranky, const QString &titulek, QWidget *rodic)
    : QDialog(rodic), m_stranky(stranky), m_titulek(titulek)
{
    setObjectName(QStringLiteral("Nahled"));
    setWindowTitle(titulek);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(900, 800);
    const auto &t = textyModulu();
    auto *lista = new QHBoxLayout;
    auto tlacitko = [&](const char *jmeno, const char16_t *text, const QKeySequence &zkratka, auto obsluha) {
        auto *b = new QPushButton(tm(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setAutoDefault(false);
        if (!zkratka.isEmpty())
            b->setShortcut(zkratka);
        connect(b, &QPushButton::clicked, this, obsluha);
        lista->addWidget(b);
        return b;
    };
    tlacitko("predchozi", t.predchozi, QKeySequence(Qt::Key_PageUp), [this] { jdiNa(m_strana - 1); });
    tlacitko("dalsi", t.dalsi, QKeySequence(Qt::Key_PageDown), [this] { jdiNa(m_strana + 1); });
    tlacitko("zmensit", t.zmensit, QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { nastavLupu(m_lupa / 1.25); });
    tlacitko("zvetsit", t.zvetsit, QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { nastavLupu(m_lupa * 1.25); });
    tlacitko("tisk", t.tisk, QKeySequence(Qt::CTRL | Qt::Key_P), [this] { tiskni(); });
    tlacitko("pdf", t.pdf, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { ulozPdf(); });
    m_stav = new QLabel(this);
    m_stav->setObjectName(QStringLiteral("stav"));
    lista->addWidget(m_stav, 1);
    tlacitko("zavrit", t.zavrit, QKeySequence(), [this] { accept(); });

    m_obraz = new QLabel;
    m_obraz->setAlignment(Qt::AlignCenter);
    m_plocha = new QScrollArea(this);
    m_plocha->setWidget(m_obraz);
    m_plocha->setWidgetResizable(true);
    m_plocha->setBackgroundRole(QPalette::Dark);
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addLayout(lista);
    rozlozeni->addWidget(m_plocha, 1);
    prekresli();
}

void Nahled::jdiNa(int strana)
{
    m_strana = std::clamp(strana, 0, std::max(0, m_stranky.pocet - 1));
    prekresli();
}

void Nahled::nastavLupu(double lupa)
{
    m_lupa = std::clamp(lupa, 0.25, 4.0);
    prekresli();
}

void Nahled::prekresli()
{
    m_stav->setText(tm(textyModulu().strana).arg(m_stranky.pocet == 0 ? 0 : m_strana + 1).arg(m_stranky.pocet));
    if (m_stranky.pocet == 0) {
        m_obraz->clear();
        return;
    }
    m_obraz->setPixmap(QPixmap::fromImage(obrazStranky(m_stranky.stranka(m_strana), 96 * m_lupa)));
}

bool Nahled::sPrubehem(const std::function<bool(const Prubeh &)> &prace, bool *zruseno)
{
    *zruseno = false;
    if (m_stranky.pocet < 20)
        return prace({});
    QProgressDialog okno(this);
    okno.setObjectName(QStringLiteral("prubeh"));
    okno.setWindowTitle(m_titulek);
    okno.setWindowModality(Qt::WindowModal);
    okno.setRange(0, m_stranky.pocet);
    okno.setMinimumDuration(300);
    okno.setAutoClose(false);
    okno.setLabelText(tm(textyModulu().tiskStran).arg(0).arg(m_stranky.pocet));
    const bool hotovo = prace([&](int strana) {
        okno.setLabelText(tm(textyModulu().tiskStran).arg(strana).arg(m_stranky.pocet));
        okno.setValue(strana);
        *zruseno = okno.wasCanceled();
        return !*zruseno;
    });
    return hotovo;
}

void Nahled::tiskni()
{
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(m_titulek);
    tiskarna.setFromTo(1, m_stranky.pocet);
    QPrintDialog dialog(&tiskarna, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int od = 0;
    int pocet = m_stranky.pocet;
    if (tiskarna.printRange() == QPrinter::PageRange && tiskarna.fromPage() > 0) {
        od = std::min(tiskarna.fromPage() - 1, pocet);
        pocet = std::clamp(tiskarna.toPage() - od, 0, m_stranky.pocet - od);
    } else if (tiskarna.printRange() == QPrinter::CurrentPage) {
        od = m_strana;
        pocet = 1;
    }
    const ZdrojStran vyber{pocet, [this, od](int i) { return m_stranky.stranka(od + i); }};
    bool zruseno = false;
    if (!sPrubehem([&](const Prubeh &prubeh) { return px42::tiskni(tiskarna, vyber, prubeh); }, &zruseno) && !zruseno)
        QMessageBox::warning(this, m_titulek, tm(textyModulu().chybaTisku));
}

void Nahled::ulozPdf()
{
    QFileDialog dialog(this, tm(textyModulu().pdf));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tm(textyModulu().souborPdf));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString cesta = dialog.selectedFiles().first();
    bool zruseno = false;
    QString chyba;
    if (!sPrubehem([&](const Prubeh &prubeh) { return px42::ulozPdf(cesta, m_stranky, m_titulek, prubeh, &chyba); }, &zruseno)
        && !zruseno)
        QMessageBox::warning(this, m_titulek, tm(textyModulu().chybaPdf) + u'\n' + QDir::toNativeSeparators(cesta)
                                                  + (chyba.isEmpty() ? QString() : u'\n' + chyba));
}

} // namespace px42
