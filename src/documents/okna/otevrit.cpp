#include "otevrit.h"

#include "ui/jazyk.h"

#include "documents/doklad.h"
#include "platform/jmena.h"
#include "platform/seznam.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/mnemotechnika.h"
#include "ui/navigace.h"
#include "ui/obsluha.h"
#include "ui/velikostokna.h"
#include "ui/zpravy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TOtevrit::TOtevrit(const QString &adresarProgramu, QWidget *rodic)
    : QDialog(rodic), m_slozkaDat(adresarProgramu + QStringLiteral("Data/"))
{
    setObjectName(QStringLiteral("Otevrit"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_listView = new QTreeWidget(this);
    m_listView->setObjectName(QStringLiteral("ListView1"));
    m_listView->setRootIsDecorated(false);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setSortingEnabled(false);
    m_listView->setUniformRowHeights(true);
    m_listView->setColumnCount(4);
    m_listView->header()->setSectionsClickable(false);
    m_listView->header()->setSectionsMovable(false);
    const int sirky[] = {60, 215, 170, 95};
    for (int i = 0; i < 4; ++i)
        m_listView->setColumnWidth(i, sirky[i]);

    m_tlOk = new QPushButton(this);
    m_tlOk->setObjectName(QStringLiteral("Tl_Ok"));
    m_tlOk->setAutoDefault(false);
    enterStiskne(m_tlOk);
    m_tlStorno = new QPushButton(this);
    m_tlStorno->setObjectName(QStringLiteral("Tl_Storno"));
    m_tlStorno->setAutoDefault(false);
    enterStiskne(m_tlStorno);

    // Ok is no default button: Enter in the list opens the row, on a button presses that button.
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(velikostOkna::radaTlacitek(this, {{m_tlOk, QDialogButtonBox::ActionRole}, {m_tlStorno, QDialogButtonBox::RejectRole}}));
    tlacitka->addSpacing(118);
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(8, 8, 9, 10);
    rozlozeni->setSpacing(15);
    rozlozeni->addWidget(m_listView, 1);
    rozlozeni->addLayout(tlacitka);

    // A row made current by the mouse or the keyboard enables Ok; Enter in the list opens it.
    napoj(m_listView, &QTreeWidget::itemClicked, this, [this] { ListView1Click(); });
    napoj(m_listView, &QTreeWidget::currentItemChanged, this, [this] { ListView1Click(); });
    m_listView->installEventFilter(this);
    napoj(m_listView, &QTreeWidget::itemDoubleClicked, this, [this] { Tl_OkClick(); });
    napoj(m_tlOk, &QPushButton::clicked, this, [this] { Tl_OkClick(); });
    napoj(m_tlStorno, &QPushButton::clicked, this, [this] { Tl_StornoClick(); });

    FormCreate();
}

void TOtevrit::FormCreate()
{
    setWindowTitle(NactiText(idt::OtevritDoklad, this));
    m_tlOk->setText(NactiText(idt::OkOtevrit, this));
    m_tlStorno->setText(NactiText(idt::StornoOtevrit, this));
    mnemotechnika::tlacitkaOkna(this);
    m_listView->setHeaderLabels({NactiText(idt::SloupecOznaceni, this), NactiText(idt::SloupecPrijemce, this), NactiText(idt::SloupecUcel, this), NactiText(idt::SloupecCelkem, this)});
    m_listView->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    m_listView->setAccessibleName(NactiText(idt::OtevritDoklad, this));

    QElapsedTimer hodiny;
    hodiny.start();
    QList<QTreeWidgetItem *> radky;
    QStringList vynechane;
    for (const QString &jmeno : seznamDokladu(m_slozkaDat, &vynechane, verzeOkna(this))) {
        const RadekSeznamu radek = NactiRadekSeznamu(m_slozkaDat + jmeno, verzeOkna(this));
        // The name as shown; the name itself, bytes that are not UTF-8 included, goes with the row.
        const QString celkem = radek.mena.isEmpty() ? radek.celkem : radek.celkem + QChar(0x00A0) + radek.mena;
        // A file that gave no slip says why in place of the payee, not as a blank slip of 0,00.
        auto *polozka = radek.chyba.isEmpty()
                            ? new QTreeWidgetItem({jmena::kZobrazeni(jmeno), radek.nazev, radek.ucel, celkem})
                            : new QTreeWidgetItem({jmena::kZobrazeni(jmeno), radek.chyba});
        polozka->setData(0, Qt::UserRole, jmeno);
        polozka->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        radky.append(polozka);
        // Keep the screen painted while a large folder is read.
        if (hodiny.elapsed() > 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            hodiny.restart();
        }
    }
    // What the listing left out (a pipe, a link, a folder named like a slip): shown, greyed,
    // with the reason, never to be chosen.
    for (const QString &vynechany : std::as_const(vynechane)) {
        const qsizetype zavorka = vynechany.lastIndexOf(QStringLiteral(" ("));
        auto *polozka = new QTreeWidgetItem({vynechany.left(zavorka), vynechany.mid(zavorka + 2).chopped(1)});
        polozka->setFlags(Qt::NoItemFlags);
        radky.append(polozka);
    }
    m_listView->addTopLevelItems(radky);
    m_tlOk->setEnabled(false);
    velikostOkna::pevna(this, {586, 459});
}

void TOtevrit::ListView1Click()
{
    m_tlOk->setEnabled(vybranyRadek() != nullptr);
}

QTreeWidgetItem *TOtevrit::vybranyRadek() const
{
    const QList<QTreeWidgetItem *> vybrane = m_listView->selectedItems();
    if (!vybrane.isEmpty())
        return vybrane.first();
    // The keyboard's current row counts as chosen, also before Space has selected it; a row of
    // what the listing left out never does.
    QTreeWidgetItem *aktualni = m_listView->currentItem();
    return aktualni && aktualni->flags().testFlag(Qt::ItemIsEnabled) ? aktualni : nullptr;
}

bool TOtevrit::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == m_listView && udalost->type() == QEvent::KeyPress) {
        const auto *klavesa = static_cast<QKeyEvent *>(udalost);
        if ((klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) && m_listView->currentItem()) {
            chranene([this] { Tl_OkClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TOtevrit::Tl_OkClick()
{
    const QTreeWidgetItem *radek = vybranyRadek();
    if (!radek) {
        ZobrazZpravu(NactiText(idt::NevybranaPolozkaOtevrit, this));
        return;
    }
    const QString cesta = m_slozkaDat + radek->data(0, Qt::UserRole).toString();
    if (!jmena::jeSoubor(cesta))
        return; // deleted meanwhile: the dialog stays open
    m_cesta = cesta;
    m_volba = Volba::Vybrano;
    accept();
}

void TOtevrit::Tl_StornoClick()
{
    m_cesta.clear();
    m_volba = Volba::Storno;
    reject();
}
