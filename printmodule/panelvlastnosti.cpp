#include "panelvlastnosti.h"

#include "hodnotynavrhu.h"
#include "navrhpredlohy.h"
#include "textynavrhare.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <vector>

namespace px42 {
namespace {

QDoubleSpinBox *delka(QWidget *rodic, const char *jmeno, double od, double po, double krok)
{
    auto *pole = new QDoubleSpinBox(rodic);
    pole->setObjectName(QString::fromLatin1(jmeno));
    pole->setRange(od, po);
    pole->setDecimals(2);
    pole->setSingleStep(krok);
    pole->setKeyboardTracking(false); // a value is taken on Enter, on leaving or by a step
    pole->setAccelerated(true);
    return pole;
}

} // namespace

PanelVlastnosti::PanelVlastnosti(NavrhPredlohy *navrh, const NabidkaHodnot &nabidka, QWidget *rodic)
    : QWidget(rodic), m_navrh(navrh)
{
    setObjectName(QStringLiteral("Vlastnosti"));
    const TextyNavrhare &t = textyNavrhare();
    auto *formular = new QFormLayout(this);
    auto radek = [&](const char16_t *popisek, QWidget *pole) {
        auto *l = new QLabel(tn(popisek), this);
        l->setBuddy(pole);
        formular->addRow(l, pole);
    };
    m_prvek = new QLabel(this);
    m_prvek->setObjectName(QStringLiteral("La_Prvek"));
    m_prvek->setWordWrap(true);
    formular->addRow(tn(t.prvek), m_prvek);

    m_x = delka(this, "Ed_X", -2000, 2000, 0.5);
    m_y = delka(this, "Ed_Y", -2000, 2000, 0.5);
    m_sirka = delka(this, "Ed_Sirka", -2000, 2000, 0.5);
    m_vyska = delka(this, "Ed_Vyska", -2000, 2000, 0.5);
    radek(t.x, m_x);
    radek(t.y, m_y);
    radek(t.sirka, m_sirka);
    radek(t.vyska, m_vyska);
    connect(m_x, &QDoubleSpinBox::valueChanged, this, [this] { zmenPolohu(); });
    connect(m_y, &QDoubleSpinBox::valueChanged, this, [this] { zmenPolohu(); });
    connect(m_sirka, &QDoubleSpinBox::valueChanged, this, [this] { zmenVelikost(); });
    connect(m_vyska, &QDoubleSpinBox::valueChanged, this, [this] { zmenVelikost(); });

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Ed_Text"));
    radek(t.text, m_text);
    connect(m_text, &QLineEdit::editingFinished, this, [this] { zmenText(); });
    m_hodnota = new QComboBox(this);
    m_hodnota->setObjectName(QStringLiteral("CB_Hodnota"));
    m_hodnota->addItem(QString());
    for (const HodnotaSablony &h : nabidka)
        m_hodnota->addItem(u'[' + h.jmeno + QStringLiteral("]  ") + h.vyznam(), h.jmeno);
    radek(t.hodnota, m_hodnota);
    connect(m_hodnota, &QComboBox::activated, this, [this](int i) { vlozHodnotu(i); });
    m_sk = new QLineEdit(this);
    m_sk->setObjectName(QStringLiteral("Ed_Sk"));
    radek(t.sk, m_sk);
    connect(m_sk, &QLineEdit::editingFinished, this, [this] { zmenAtribut("sk", m_sk->text(), QString()); });

    m_pismo = new QComboBox(this);
    m_pismo->setObjectName(QStringLiteral("CB_Pismo"));
    m_pismo->setEditable(true);
    m_pismo->addItems({QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono"),
                       QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")});
    radek(t.pismo, m_pismo);
    connect(m_pismo, &QComboBox::textActivated, this,
            [this](const QString &p) { zmenAtribut("pismo", p, QStringLiteral("Liberation Sans")); });
    m_velikost = delka(this, "Ed_Velikost", 1, 200, 0.5);
    radek(t.velikost, m_velikost);
    connect(m_velikost, &QDoubleSpinBox::valueChanged, this, [this](double v) { zmenAtribut("velikost", textMm(v), QStringLiteral("10")); });
    m_tucne = new QCheckBox(tn(t.tucne), this);
    m_tucne->setObjectName(QStringLiteral("CH_Tucne"));
    m_ramecek = new QCheckBox(tn(t.ramecek), this);
    m_ramecek->setObjectName(QStringLiteral("CH_Ramecek"));
    formular->addRow(m_tucne, m_ramecek);
    connect(m_tucne, &QCheckBox::toggled, this, [this](bool ano) { zmenAtribut("tucne", ano ? QStringLiteral("1") : QString(), QString()); });
    connect(m_ramecek, &QCheckBox::toggled, this, [this](bool ano) { zmenAtribut("ramecek", ano ? QStringLiteral("1") : QString(), QString()); });
    m_zarovnani = new QComboBox(this);
    m_zarovnani->setObjectName(QStringLiteral("CB_Zarovnani"));
    m_zarovnani->addItem(tn(t.vlevo), QStringLiteral("vlevo"));
    m_zarovnani->addItem(tn(t.stred), QStringLiteral("stred"));
    m_zarovnani->addItem(tn(t.vpravo), QStringLiteral("vpravo"));
    radek(t.zarovnani, m_zarovnani);
    connect(m_zarovnani, &QComboBox::activated, this,
            [this](int i) { zmenAtribut("zarovnani", m_zarovnani->itemData(i).toString(), QStringLiteral("vlevo")); });

    m_policek = new QSpinBox(this);
    m_policek->setObjectName(QStringLiteral("Ed_Policek"));
    m_policek->setRange(0, 200);
    m_policek->setKeyboardTracking(false);
    radek(t.policek, m_policek);
    connect(m_policek, &QSpinBox::valueChanged, this, [this](int n) {
        QList<QPair<QByteArray, QString>> a{{"policek", n > 0 ? QString::number(n) : QString()}};
        if (n > 0 && m_roztec->value() <= 0)
            a.append({"roztec", QStringLiteral("4")}); // boxes need a pitch to be boxes
        zmen(a);
    });
    m_roztec = delka(this, "Ed_Roztec", 0, 100, 0.1);
    radek(t.roztec, m_roztec);
    connect(m_roztec, &QDoubleSpinBox::valueChanged, this, [this](double v) { zmenAtribut("roztec", v > 0 ? textMm(v) : QString(), QString()); });
    m_plneni = new QComboBox(this);
    m_plneni->setObjectName(QStringLiteral("CB_Plneni"));
    m_plneni->addItem(tn(t.zprava), QStringLiteral("zprava"));
    m_plneni->addItem(tn(t.zleva), QStringLiteral("zleva"));
    radek(t.plneni, m_plneni);
    connect(m_plneni, &QComboBox::activated, this,
            [this](int i) { zmenAtribut("plneni", m_plneni->itemData(i).toString(), QStringLiteral("zprava")); });
    m_vypln = new QComboBox(this);
    m_vypln->setObjectName(QStringLiteral("CB_Vypln"));
    m_vypln->addItem(tn(t.nic), QString());
    m_vypln->addItem(tn(t.nuly), QStringLiteral("0"));
    m_vypln->addItem(tn(t.cara), QStringLiteral("cara"));
    radek(t.volna, m_vypln);
    connect(m_vypln, &QComboBox::activated, this, [this](int i) { zmenAtribut("vypln", m_vypln->itemData(i).toString(), QString()); });

    m_textova = {m_text, m_hodnota, m_sk, m_pismo, m_velikost, m_tucne, m_ramecek, m_zarovnani, m_policek, m_roztec, m_plneni, m_vypln};
    connect(m_navrh, &NavrhPredlohy::zmenaObsahu, this, [this] { obnov(); });
    obnov();
}

void PanelVlastnosti::ukaz(int polozka)
{
    m_polozka = polozka;
    obnov();
}

void PanelVlastnosti::obnov()
{
    QList<QWidget *> vsechna = m_textova;
    vsechna << m_x << m_y << m_sirka << m_vyska;
    std::vector<QSignalBlocker> blokace;
    blokace.reserve(vsechna.size());
    for (QWidget *w : vsechna)
        blokace.emplace_back(w);
    const bool platna = m_polozka >= 0 && m_polozka < m_navrh->polozky().size();
    if (!platna) {
        m_prvek->setText(tn(textyNavrhare().zadnyPrvek));
        for (QWidget *w : vsechna)
            w->setEnabled(false);
        for (QDoubleSpinBox *pole : {m_x, m_y, m_sirka, m_vyska, m_velikost, m_roztec})
            pole->clear();
        m_policek->clear();
        m_text->clear();
        m_sk->clear();
        return;
    }
    const PolozkaNavrhu &p = m_navrh->polozky()[m_polozka];
    const bool upravy = !m_navrh->jenCteni();
    const bool text = p.jmeno == QLatin1String("Text");
    m_prvek->setText(p.znamy() ? p.jmeno : tn(textyNavrhare().neznamy).arg(p.jmeno));
    for (QWidget *w : std::as_const(m_textova))
        w->setEnabled(upravy && text);
    for (QWidget *w : {static_cast<QWidget *>(m_x), static_cast<QWidget *>(m_y), static_cast<QWidget *>(m_sirka),
                       static_cast<QWidget *>(m_vyska)})
        w->setEnabled(upravy);
    m_text->setEnabled(upravy && p.znamy() && !p.cara() && p.jmeno != QLatin1String("Obdelnik"));
    const QRectF r = p.cara() ? m_navrh->sablona().prvky[p.sablony].mm : m_navrh->obdelnik(m_polozka);
    m_x->setValue(r.left());
    m_y->setValue(r.top());
    m_sirka->setValue(r.width());
    m_vyska->setValue(r.height());
    if (!p.znamy())
        return;
    const Prvek &v = m_navrh->sablona().prvky[p.sablony];
    if (!m_text->hasFocus() || m_text->text() != m_navrh->text(m_polozka))
        m_text->setText(m_navrh->text(m_polozka));
    m_sk->setText(m_navrh->atribut(m_polozka, "sk"));
    m_pismo->setCurrentText(v.pismo);
    m_velikost->setValue(v.velikost);
    m_tucne->setChecked(v.tucne);
    m_ramecek->setChecked(v.ramecek);
    m_zarovnani->setCurrentIndex(int(v.zarovnani));
    m_policek->setValue(v.policek);
    m_roztec->setValue(v.roztec);
    m_plneni->setCurrentIndex(v.zleva ? 1 : 0);
    m_vypln->setCurrentIndex(v.vyplnCarou ? 2 : v.vypln == QLatin1String("0") ? 1 : 0);
    if (!v.vypln.isEmpty() && v.vypln != QLatin1String("0"))
        m_vypln->setCurrentText(v.vypln);
    m_sirka->setEnabled(upravy && !v.jePolicka()); // a box field's width is its boxes
}

void PanelVlastnosti::zmen(const QList<QPair<QByteArray, QString>> &atributy)
{
    if (!m_navrh->nastavAtributy(m_polozka, atributy))
        Q_EMIT odmitnuto();
    obnov();
}

void PanelVlastnosti::zmenAtribut(const char *jmeno, const QString &hodnota, const QString &vychozi)
{
    // The default is not written into a template that does not name it.
    if (hodnota == vychozi && !m_navrh->xml().maAtribut(m_navrh->polozky().value(m_polozka).xml, jmeno))
        return;
    if (m_navrh->atribut(m_polozka, jmeno) == hodnota)
        return;
    zmen({{jmeno, hodnota}});
}

void PanelVlastnosti::zmenPolohu()
{
    if (m_polozka < 0)
        return;
    const PolozkaNavrhu &p = m_navrh->polozky()[m_polozka];
    const QRectF r = p.cara() ? m_navrh->sablona().prvky[p.sablony].mm : m_navrh->obdelnik(m_polozka);
    if (!m_navrh->posun(m_polozka, m_x->value() - r.left(), m_y->value() - r.top()))
        Q_EMIT odmitnuto();
    obnov();
}

void PanelVlastnosti::zmenVelikost()
{
    if (m_polozka < 0)
        return;
    const PolozkaNavrhu &p = m_navrh->polozky()[m_polozka];
    QRectF r = p.cara() ? m_navrh->sablona().prvky[p.sablony].mm : m_navrh->obdelnik(m_polozka);
    r.setWidth(m_sirka->value());
    r.setHeight(m_vyska->value());
    if (!m_navrh->nastavObdelnik(m_polozka, r))
        Q_EMIT odmitnuto();
    obnov();
}

void PanelVlastnosti::zmenText()
{
    if (m_polozka < 0 || m_text->text() == m_navrh->text(m_polozka))
        return;
    if (!m_navrh->nastavText(m_polozka, m_text->text()))
        Q_EMIT odmitnuto();
    obnov();
}

void PanelVlastnosti::vlozHodnotu(int index)
{
    const QString jmeno = m_hodnota->itemData(index).toString();
    if (jmeno.isEmpty() || m_polozka < 0)
        return;
    m_text->insert(u'[' + jmeno + u']');
    zmenText();
    QSignalBlocker b(m_hodnota);
    m_hodnota->setCurrentIndex(0);
}

} // namespace px42
