#include "vyberplatby.h"

#include "ui/jazyk.h"

#include "text/idtextu.h"
#include "text/texty.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TVyberPlatby::TVyberPlatby(const QStringList &platby, QWidget *rodic) : QDialog(rodic)
{
    setObjectName(QStringLiteral("VyberPlatby"));
    setWindowTitle(NactiText(idt::KodVyberTitul, this));
    auto *rozvrzeni = new QVBoxLayout(this);
    auto *navod = new QLabel(NactiText(idt::KodVyberNavod, this).arg(platby.size()), this);
    rozvrzeni->addWidget(navod);
    m_seznam = new QListWidget(this);
    m_seznam->setObjectName(QStringLiteral("SeznamPlateb"));
    m_seznam->addItems(platby);
    m_seznam->setCurrentRow(0);
    navod->setBuddy(m_seznam);
    rozvrzeni->addWidget(m_seznam);
    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    rozvrzeni->addWidget(tlacitka);
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] {
        m_volba = m_seznam->currentRow();
        accept();
    });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_seznam, &QListWidget::itemActivated, this, [this] {
        m_volba = m_seznam->currentRow();
        accept();
    });
}
