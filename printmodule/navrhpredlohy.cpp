#include "navrhpredlohy.h"

#include "texty.h"

#include "platform/bezpecnyzapis.h"
#include "platform/cteni.h"
#include "platform/limity.h"
#include "textynavrhare.h"

#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace px42 {

// One change of the file's bytes, kept as the part that differs, so that a long session over a
// large template costs the memory of its changes only.
class ZmenaBajtu final : public QUndoCommand
{
public:
    ZmenaBajtu(NavrhPredlohy *navrh, const QByteArray &stare, const QByteArray &nove, const QString &popis, int slouceni)
        : QUndoCommand(popis), m_navrh(navrh), m_slouceni(slouceni)
    {
        rozdil(stare, nove);
    }

    void redo() override
    {
        QByteArray b = m_navrh->bajty();
        b.replace(m_od, m_stare.size(), m_nove);
        m_navrh->nastavBajty(b);
    }
    void undo() override
    {
        QByteArray b = m_navrh->bajty();
        b.replace(m_od, m_nove.size(), m_stare);
        m_navrh->nastavBajty(b);
    }
    int id() const override { return m_slouceni ? 1 : -1; }
    bool mergeWith(const QUndoCommand *jiny) override
    {
        const auto *z = static_cast<const ZmenaBajtu *>(jiny);
        if (z->m_slouceni != m_slouceni)
            return false;
        // The bytes before both changes, and after the second one (which has been done).
        const QByteArray po = m_navrh->bajty();
        QByteArray pred = po;
        pred.replace(z->m_od, z->m_nove.size(), z->m_stare);
        pred.replace(m_od, m_nove.size(), m_stare);
        rozdil(pred, po);
        return true;
    }

private:
    void rozdil(const QByteArray &a, const QByteArray &b)
    {
        const qsizetype nejvic = std::min(a.size(), b.size());
        qsizetype p = 0;
        while (p < nejvic && a[p] == b[p])
            ++p;
        qsizetype s = 0;
        while (s < nejvic - p && a[a.size() - 1 - s] == b[b.size() - 1 - s])
            ++s;
        m_od = p;
        m_stare = a.mid(p, a.size() - p - s);
        m_nove = b.mid(p, b.size() - p - s);
    }

    NavrhPredlohy *m_navrh;
    int m_slouceni;
    qsizetype m_od = 0;
    QByteArray m_stare, m_nove;
};

NavrhPredlohy::NavrhPredlohy(QObject *rodic) : QObject(rodic)
{
}

QString nemapovatelne(const QByteArray &obsah, const UpravaXml &xml, const Sablona &sablona)
{
    // The reader (QXmlStreamReader) resolves what the byte editor takes as written: a document
    // type with its entities, prefixes and namespaces. Any of them and the two could count the
    // elements differently, and an edit would land on another element than the one selected.
    QXmlStreamReader r(obsah);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            return QStringLiteral("<!DOCTYPE>");
        case QXmlStreamReader::EntityReference:
            return u'&' + r.name().toString() + u';';
        case QXmlStreamReader::StartElement: {
            if (!r.prefix().isEmpty() || !r.namespaceUri().isEmpty() || !r.namespaceDeclarations().isEmpty())
                return u'<' + r.qualifiedName().toString() + u'>';
            for (const QXmlStreamAttribute &a : r.attributes())
                if (!a.prefix().isEmpty() || !a.namespaceUri().isEmpty())
                    return a.qualifiedName().toString() + u'=';
            break;
        }
        default:
            break;
        }
    }
    // And the elements themselves: the editor's items of a kind the module prints are the
    // reader's elements, one for one and in order.
    QList<Prvek::Druh> editor, ctecka;
    for (int index : xml.polozky())
        if (const auto druh = druhPrvku(QString::fromLatin1(xml.prvky()[index].jmeno)))
            editor << *druh;
    for (const Prvek &p : sablona.prvky)
        ctecka << p.druh;
    if (editor != ctecka)
        return tn(textyNavrhare().jineprvky);
    return {};
}

bool NavrhPredlohy::otevri(const QString &cesta, QString *chyba)
{
    m_cesta = cesta;
    // Refused past the reader's own limit: a file cut there would be saved back short.
    const auto obsah = prectiSoubor(cesta, limity::SouborPredlohy);
    if (!obsah) {
        *chyba = obsah.duvod().slovy(px42::verzeVolani());
        return false;
    }
    m_naDisku = *obsah;
    m_jenCteni = false;
    m_duvod.clear();
    Sablona kontrola;
    QString duvod;
    if (!nactiSablonu(*obsah, &kontrola, &duvod)) {
        m_jenCteni = true;
        m_duvod = duvod;
    }
    if (!m_xml.nacti(*obsah, &duvod) && !m_jenCteni) {
        m_jenCteni = true;
        m_duvod = duvod;
    }
    if (!m_jenCteni) {
        if (const QString konstrukce = nemapovatelne(*obsah, m_xml, kontrola); !konstrukce.isEmpty()) {
            m_jenCteni = true;
            m_duvod = tn(textyNavrhare().nelzeMapovat).arg(konstrukce);
        }
    }
    // As the safe writer sees it: a file the user may not write, or one marked read-only.
    const QFileInfo info(cesta);
    if (!m_jenCteni && (!info.isWritable() || !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))) {
        m_jenCteni = true;
        m_duvod = tn(textyNavrhare().souborJenKeCteni);
    }
    m_zpet.clear();
    obnov();
    return true;
}

void NavrhPredlohy::nastavHodnoty(const QHash<QString, QString> &hodnoty)
{
    m_hodnoty = hodnoty;
    obnov();
}

void NavrhPredlohy::nastavBajty(const QByteArray &bajty)
{
    QString chyba;
    m_xml.nacti(bajty, &chyba);
    obnov();
}

void NavrhPredlohy::obnov()
{
    m_polozky.clear();
    QString chyba;
    if (!nactiSablonu(m_xml.bajty(), &m_sablona, &chyba))
        m_sablona = Sablona();
    m_texty.clear();
    for (const Prvek &p : std::as_const(m_sablona.prvky))
        m_texty << p.text;
    if (jazykModulu() == Jazyk::Slovensky)
        pouzijSlovenstinu(&m_sablona);
    int znamych = 0;
    for (int index : m_xml.polozky()) {
        const QString jmeno = QString::fromLatin1(m_xml.prvky()[index].jmeno);
        const bool znamy = druhPrvku(jmeno).has_value();
        const bool pas = jmeno == QLatin1String("Hlavicka") || jmeno == QLatin1String("Data") || jmeno == QLatin1String("Souhrn")
                         || jmeno == QLatin1String("Paticka");
        if (pas)
            continue; // the bands of a report are no part of a slip's page
        PolozkaNavrhu p;
        p.xml = index;
        p.jmeno = jmeno;
        if (znamy && znamych < m_sablona.prvky.size())
            p.sablony = znamych++;
        m_polozky.append(p);
    }
    m_stranka = Dokument(m_sablona, m_hodnoty, nullptr).stranka(0);
    Q_EMIT zmenaObsahu();
}

QRectF NavrhPredlohy::obdelnik(int polozka) const
{
    if (polozka < 0 || polozka >= m_polozky.size())
        return {};
    const PolozkaNavrhu &p = m_polozky[polozka];
    if (p.znamy() && p.sablony < m_stranka.prvky.size()) {
        const Prvek &v = m_stranka.prvky[p.sablony];
        if (v.druh == Prvek::Druh::Cara)
            return v.mm.normalized();
        return v.mm;
    }
    auto cislo = [&](const char *jmeno, double vychozi) {
        bool ok = false;
        const double d = atribut(polozka, jmeno).toDouble(&ok);
        return ok && std::isfinite(d) ? std::clamp(d, -2000.0, 2000.0) : vychozi;
    };
    return QRectF(cislo("x", 0), cislo("y", 0), cislo("sirka", 10), cislo("vyska", 5));
}

QString NavrhPredlohy::atribut(int polozka, QByteArrayView jmeno) const
{
    return polozka >= 0 && polozka < m_polozky.size() ? m_xml.atribut(m_polozky[polozka].xml, jmeno) : QString();
}

QString NavrhPredlohy::text(int polozka) const
{
    if (polozka < 0 || polozka >= m_polozky.size() || !m_polozky[polozka].znamy())
        return {};
    return m_texty.value(m_polozky[polozka].sablony);
}

bool NavrhPredlohy::uprav(const std::function<bool(UpravaXml &)> &uprava, const QString &popis, int slouceni)
{
    if (m_jenCteni)
        return false;
    UpravaXml kopie = m_xml;
    if (!uprava(kopie))
        return false;
    if (kopie.bajty() == m_xml.bajty())
        return true;
    Sablona kontrola;
    QString chyba;
    if (!nactiSablonu(kopie.bajty(), &kontrola, &chyba) || !nemapovatelne(kopie.bajty(), kopie, kontrola).isEmpty())
        return false; // never a template the module would refuse, nor one the two would read apart
    m_zpet.push(new ZmenaBajtu(this, m_xml.bajty(), kopie.bajty(), popis, slouceni));
    return true;
}

bool NavrhPredlohy::posun(int polozka, double vpravo, double dolu, int slouceni)
{
    if (polozka < 0 || polozka >= m_polozky.size())
        return false;
    const PolozkaNavrhu p = m_polozky[polozka];
    if (p.cara()) {
        const QRectF c = m_sablona.prvky[p.sablony].mm; // the ends as written, not normalised
        return uprav(
            [&](UpravaXml &x) {
                return x.nastavAtribut(p.xml, "x1", textMm(c.left() + vpravo)) && x.nastavAtribut(p.xml, "y1", textMm(c.top() + dolu))
                       && x.nastavAtribut(p.xml, "x2", textMm(c.right() + vpravo))
                       && x.nastavAtribut(p.xml, "y2", textMm(c.bottom() + dolu));
            },
            QStringLiteral("posun"), slouceni);
    }
    const QPointF roh = p.znamy() ? m_sablona.prvky[p.sablony].mm.topLeft() : obdelnik(polozka).topLeft();
    return uprav(
        [&](UpravaXml &x) {
            return x.nastavAtribut(p.xml, "x", textMm(roh.x() + vpravo)) && x.nastavAtribut(p.xml, "y", textMm(roh.y() + dolu));
        },
        QStringLiteral("posun"), slouceni);
}

bool NavrhPredlohy::nastavObdelnik(int polozka, const QRectF &mm, int slouceni)
{
    if (polozka < 0 || polozka >= m_polozky.size())
        return false;
    const PolozkaNavrhu p = m_polozky[polozka];
    const QRectF r = mm.normalized();
    return uprav(
        [&](UpravaXml &x) {
            if (p.cara())
                return x.nastavAtribut(p.xml, "x1", textMm(mm.left())) && x.nastavAtribut(p.xml, "y1", textMm(mm.top()))
                       && x.nastavAtribut(p.xml, "x2", textMm(mm.right())) && x.nastavAtribut(p.xml, "y2", textMm(mm.bottom()));
            bool ok = x.nastavAtribut(p.xml, "x", textMm(r.left())) && x.nastavAtribut(p.xml, "y", textMm(r.top()));
            if (p.jmeno == QLatin1String("QR"))
                return ok && x.nastavAtribut(p.xml, "sirka", textMm(std::max(10.0, std::max(r.width(), r.height()))));
            const Prvek *v = p.znamy() ? &m_sablona.prvky[p.sablony] : nullptr;
            if (v && v->jePolicka()) // a box field: its width is the boxes' pitch
                ok = ok && x.nastavAtribut(p.xml, "roztec", textMm(std::max(0.5, r.width() / v->policek)));
            else
                ok = ok && x.nastavAtribut(p.xml, "sirka", textMm(std::max(0.5, r.width())));
            return ok && x.nastavAtribut(p.xml, "vyska", textMm(std::max(0.5, r.height())));
        },
        QStringLiteral("velikost"), slouceni);
}

bool NavrhPredlohy::nastavAtributy(int polozka, const QList<QPair<QByteArray, QString>> &atributy)
{
    if (polozka < 0 || polozka >= m_polozky.size())
        return false;
    const int xml = m_polozky[polozka].xml;
    return uprav(
        [&](UpravaXml &x) {
            for (const auto &[jmeno, hodnota] : atributy) {
                const bool ok = hodnota.isEmpty() ? x.odeberAtribut(xml, jmeno) : x.nastavAtribut(xml, jmeno, hodnota);
                if (!ok)
                    return false;
            }
            return true;
        },
        QStringLiteral("vlastnosti"));
}

bool NavrhPredlohy::nastavText(int polozka, const QString &text)
{
    if (polozka < 0 || polozka >= m_polozky.size() || !m_polozky[polozka].znamy() || m_polozky[polozka].cara())
        return false;
    const int xml = m_polozky[polozka].xml;
    return uprav([&](UpravaXml &x) { return x.nastavText(xml, text); }, QStringLiteral("text"));
}

int NavrhPredlohy::pridejText(const QPointF &mm, const QString &text)
{
    const int za = m_polozky.isEmpty() ? -1 : m_polozky.last().xml;
    int novy = -1;
    const bool ok = uprav(
        [&](UpravaXml &x) {
            const QByteArray prvek = "<Text x=\"" + x.zakoduj(textMm(mm.x()), true) + "\" y=\"" + x.zakoduj(textMm(mm.y()), true)
                                     + "\" sirka=\"40\" vyska=\"5\">" + x.zakoduj(text, false) + "</Text>";
            novy = x.vlozPrvek(prvek, za);
            return novy >= 0;
        },
        QStringLiteral("pridat"));
    if (!ok)
        return -1;
    return polozkaZXml(novy);
}

int NavrhPredlohy::polozkaZXml(int xml) const
{
    for (int i = 0; i < m_polozky.size(); ++i)
        if (m_polozky[i].xml == xml)
            return i;
    return -1;
}

int NavrhPredlohy::duplikuj(int polozka)
{
    if (polozka < 0 || polozka >= m_polozky.size())
        return -1;
    const PolozkaNavrhu p = m_polozky[polozka];
    const QRectF c = p.znamy() ? m_sablona.prvky[p.sablony].mm : obdelnik(polozka);
    constexpr double Odsazeni = 2; // the copy beside the original, where it can be seen and taken
    int novy = -1;
    const bool ok = uprav(
        [&](UpravaXml &x) {
            novy = x.vlozPrvek(x.xmlPrvku(p.xml), p.xml);
            if (novy < 0)
                return false;
            if (p.cara())
                return x.nastavAtribut(novy, "x1", textMm(c.left() + Odsazeni)) && x.nastavAtribut(novy, "y1", textMm(c.top() + Odsazeni))
                       && x.nastavAtribut(novy, "x2", textMm(c.right() + Odsazeni))
                       && x.nastavAtribut(novy, "y2", textMm(c.bottom() + Odsazeni));
            return x.nastavAtribut(novy, "x", textMm(c.left() + Odsazeni)) && x.nastavAtribut(novy, "y", textMm(c.top() + Odsazeni));
        },
        QStringLiteral("duplikovat"));
    if (!ok)
        return -1;
    return polozkaZXml(novy);
}

bool NavrhPredlohy::odeber(int polozka)
{
    if (polozka < 0 || polozka >= m_polozky.size())
        return false;
    const int xml = m_polozky[polozka].xml;
    return uprav([&](UpravaXml &x) { return x.odeberPrvek(xml); }, QStringLiteral("odebrat"));
}

bool NavrhPredlohy::uloz(QString *chyba, bool *zmenenoJinde, bool prepsat)
{
    if (zmenenoJinde)
        *zmenenoJinde = false;
    if (m_jenCteni)
        return false;
    if (!prepsat) {
        const auto naDisku = prectiSoubor(m_cesta, limity::SouborPredlohy);
        const bool chybi = !naDisku && naDisku.duvod().chybi();
        if (!chybi && (naDisku ? *naDisku : QByteArray()) != m_naDisku) {
            if (zmenenoJinde)
                *zmenenoJinde = true;
            return false;
        }
    }
    const QByteArray bajty = m_xml.bajty();
    const bezpecnyZapis::Vysledek v = bezpecnyZapis::uloz(m_cesta, bajty);
    if (!v.uspech) {
        *chyba = v.duvod.slovy(px42::verzeVolani());
        return false;
    }
    m_naDisku = bajty;
    m_zpet.setClean();
    return true;
}

} // namespace px42
