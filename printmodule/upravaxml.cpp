#include "upravaxml.h"

#include "platform/cp1250.h"

#include <cmath>

namespace px42 {
namespace {

bool jeMezera(char z)
{
    return z == ' ' || z == '\t' || z == '\r' || z == '\n';
}

bool jeZnakJmena(char z)
{
    return !jeMezera(z) && z != '=' && z != '>' && z != '/' && z != '<' && z != '"' && z != '\'';
}

QString chybaNa(qsizetype pozice, const char *co)
{
    return QStringLiteral("byte %1: %2").arg(pozice).arg(QLatin1String(co));
}

} // namespace

const AtributXml *PrvekXml::atribut(QByteArrayView hledane) const
{
    for (const AtributXml &a : atributy)
        if (a.jmeno == hledane)
            return &a;
    return nullptr;
}

bool UpravaXml::nacti(const QByteArray &bajty, QString *chyba)
{
    m_bajty = bajty;
    m_kodovani = Kodovani::Utf8; // XML without a declaration is UTF-8
    if (bajty.startsWith("\xFE\xFF") || bajty.startsWith("\xFF\xFE")) {
        *chyba = QStringLiteral("UTF-16 is not supported");
        return false;
    }
    if (bajty.startsWith("<?xml")) {
        const qsizetype konec = bajty.indexOf("?>");
        const QByteArray deklarace = bajty.left(konec < 0 ? 0 : konec);
        const qsizetype e = deklarace.indexOf("encoding");
        if (e >= 0) {
            qsizetype i = deklarace.indexOf('=', e);
            while (i >= 0 && ++i < deklarace.size() && jeMezera(deklarace[i])) {
            }
            if (i > 0 && i < deklarace.size() && (deklarace[i] == '"' || deklarace[i] == '\'')) {
                const qsizetype z = deklarace.indexOf(deklarace[i], i + 1);
                const QByteArray jmeno = deklarace.mid(i + 1, z < 0 ? -1 : z - i - 1).toLower();
                if (jmeno == "utf-8" || jmeno == "utf8")
                    m_kodovani = Kodovani::Utf8;
                else if (jmeno == "windows-1250" || jmeno == "cp1250" || jmeno == "x-cp1250")
                    m_kodovani = Kodovani::Cp1250;
                else if (jmeno.startsWith("utf-16") || jmeno.startsWith("utf-32") || jmeno.startsWith("ucs")) {
                    *chyba = QStringLiteral("encoding %1 is not supported").arg(QString::fromLatin1(jmeno));
                    return false;
                } else {
                    m_kodovani = Kodovani::Ascii; // any other 8-bit code page: new text as ASCII and references
                }
            }
        }
    }
    return prectiStrukturu(chyba);
}

bool UpravaXml::prectiStrukturu(QString *chyba)
{
    m_prvky.clear();
    m_polozky.clear();
    m_stranka = -1;
    const QByteArray &b = m_bajty;
    const qsizetype n = b.size();
    QList<int> otevrene;
    qsizetype i = 0;
    auto najdi = [&](const char *co, qsizetype od) { return b.indexOf(co, od); };
    while (i < n) {
        const qsizetype lt = b.indexOf('<', i);
        if (lt < 0)
            break;
        const QByteArrayView zbytek = QByteArrayView(b).sliced(lt);
        if (zbytek.startsWith("<?")) {
            const qsizetype k = najdi("?>", lt);
            if (k < 0)
                return *chyba = chybaNa(lt, "unterminated processing instruction"), false;
            i = k + 2;
            continue;
        }
        if (zbytek.startsWith("<!--")) {
            const qsizetype k = najdi("-->", lt + 4);
            if (k < 0)
                return *chyba = chybaNa(lt, "unterminated comment"), false;
            i = k + 3;
            continue;
        }
        if (zbytek.startsWith("<![CDATA[")) {
            const qsizetype k = najdi("]]>", lt + 9);
            if (k < 0)
                return *chyba = chybaNa(lt, "unterminated CDATA section"), false;
            i = k + 3;
            continue;
        }
        if (zbytek.startsWith("<!")) { // a document type, with an internal subset in brackets
            qsizetype k = lt + 2;
            int hranate = 0;
            char uvozovka = 0;
            for (; k < n; ++k) {
                const char z = b[k];
                if (uvozovka) {
                    if (z == uvozovka)
                        uvozovka = 0;
                } else if (z == '"' || z == '\'') {
                    uvozovka = z;
                } else if (z == '[') {
                    ++hranate;
                } else if (z == ']') {
                    --hranate;
                } else if (z == '>' && hranate <= 0) {
                    break;
                }
            }
            if (k >= n)
                return *chyba = chybaNa(lt, "unterminated declaration"), false;
            i = k + 1;
            continue;
        }
        if (zbytek.startsWith("</")) {
            qsizetype k = lt + 2;
            while (k < n && jeZnakJmena(b[k]))
                ++k;
            const QByteArray jmeno = b.mid(lt + 2, k - lt - 2);
            while (k < n && jeMezera(b[k]))
                ++k;
            if (k >= n || b[k] != '>' || otevrene.isEmpty() || m_prvky[otevrene.last()].jmeno != jmeno)
                return *chyba = chybaNa(lt, "mismatched end tag"), false;
            PrvekXml &p = m_prvky[otevrene.takeLast()];
            p.obsahDo = lt;
            p.konec = k + 1;
            i = k + 1;
            continue;
        }
        // A start tag.
        PrvekXml p;
        p.od = lt;
        qsizetype k = lt + 1;
        while (k < n && jeZnakJmena(b[k]))
            ++k;
        p.jmeno = b.mid(lt + 1, k - lt - 1);
        if (p.jmeno.isEmpty())
            return *chyba = chybaNa(lt, "element without a name"), false;
        for (;;) {
            while (k < n && jeMezera(b[k]))
                ++k;
            if (k >= n)
                return *chyba = chybaNa(lt, "unterminated start tag"), false;
            if (b[k] == '>') {
                ++k;
                break;
            }
            if (b[k] == '/' && k + 1 < n && b[k + 1] == '>') {
                p.prazdny = true;
                k += 2;
                break;
            }
            AtributXml a;
            a.od = k;
            while (k < n && jeZnakJmena(b[k]))
                ++k;
            a.jmeno = b.mid(a.od, k - a.od);
            while (k < n && jeMezera(b[k]))
                ++k;
            if (a.jmeno.isEmpty() || k >= n || b[k] != '=')
                return *chyba = chybaNa(k, "malformed attribute"), false;
            ++k;
            while (k < n && jeMezera(b[k]))
                ++k;
            if (k >= n || (b[k] != '"' && b[k] != '\''))
                return *chyba = chybaNa(k, "attribute value without quotation marks"), false;
            a.uvozovka = b[k];
            const qsizetype z = b.indexOf(a.uvozovka, k + 1);
            if (z < 0)
                return *chyba = chybaNa(k, "unterminated attribute value"), false;
            a.hodnotaOd = k + 1;
            a.hodnotaDo = z;
            p.atributy.append(a);
            k = z + 1;
        }
        p.konecZnacky = k;
        p.obsahOd = p.obsahDo = k;
        p.konec = k;
        p.rodic = otevrene.isEmpty() ? -1 : otevrene.last();
        p.hloubka = int(otevrene.size());
        if (p.rodic >= 0)
            m_prvky[p.rodic].maPotomky = true;
        else if (!m_prvky.isEmpty())
            return *chyba = chybaNa(lt, "a second root element"), false;
        m_prvky.append(p);
        const int index = int(m_prvky.size() - 1);
        if (!p.prazdny)
            otevrene.append(index);
        if (p.hloubka == 1 && m_stranka < 0 && p.jmeno == "Stranka")
            m_stranka = index;
        else if (m_stranka >= 0 && p.rodic == m_stranka)
            m_polozky.append(index);
        i = k;
    }
    if (!otevrene.isEmpty())
        return *chyba = chybaNa(n, "unclosed element"), false;
    if (m_prvky.isEmpty())
        return *chyba = QStringLiteral("no root element"), false;
    return true;
}

QString UpravaXml::dekoduj(qsizetype od, qsizetype po) const
{
    const QByteArray surove = m_bajty.mid(od, po - od);
    QString text = m_kodovani == Kodovani::Cp1250 ? cp1250::naText(surove) : QString::fromUtf8(surove);
    QString vysledek;
    vysledek.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype s = text[i] == u'&' ? text.indexOf(u';', i) : -1;
        if (s < 0) {
            vysledek += text[i];
            continue;
        }
        const QStringView nazev = QStringView(text).mid(i + 1, s - i - 1);
        char32_t znak = 0;
        bool ok = true;
        if (nazev == u"lt")
            znak = '<';
        else if (nazev == u"gt")
            znak = '>';
        else if (nazev == u"amp")
            znak = '&';
        else if (nazev == u"quot")
            znak = '"';
        else if (nazev == u"apos")
            znak = '\'';
        else if (nazev.startsWith(u"#x"))
            znak = nazev.mid(2).toUInt(&ok, 16);
        else if (nazev.startsWith(u"#"))
            znak = nazev.mid(1).toUInt(&ok, 10);
        else
            ok = false;
        if (!ok || znak == 0 || znak > 0x10FFFF) {
            vysledek += text[i];
            continue;
        }
        vysledek += QString::fromUcs4(&znak, 1);
        i = s;
    }
    return vysledek;
}

QString UpravaXml::atribut(int prvek, QByteArrayView jmeno) const
{
    const AtributXml *a = m_prvky.value(prvek).atribut(jmeno);
    return a ? dekoduj(a->hodnotaOd, a->hodnotaDo) : QString();
}

bool UpravaXml::maAtribut(int prvek, QByteArrayView jmeno) const
{
    return prvek >= 0 && prvek < m_prvky.size() && m_prvky[prvek].atribut(jmeno);
}

QByteArray UpravaXml::zakoduj(const QString &text, bool doAtributu) const
{
    QByteArray vysledek;
    const auto ucs = text.toUcs4();
    for (const char32_t z : ucs) {
        if (z == '&')
            vysledek += "&amp;";
        else if (z == '<')
            vysledek += "&lt;";
        else if (z == '>' && !doAtributu)
            vysledek += "&gt;";
        else if (doAtributu && z == '"')
            vysledek += "&quot;";
        else if (doAtributu && z == '\'')
            vysledek += "&apos;";
        else if (z < 0x20 && (doAtributu || (z != '\n' && z != '\t')))
            vysledek += "&#" + QByteArray::number(uint(z)) + ';'; // kept through attribute normalisation
        else if (z < 0x80)
            vysledek += char(z);
        else if (m_kodovani == Kodovani::Utf8)
            vysledek += QString::fromUcs4(&z, 1).toUtf8();
        else if (m_kodovani == Kodovani::Cp1250 && z <= 0xFFFF && cp1250::bajtZnaku(QChar(char16_t(z))) >= 0)
            vysledek += char(cp1250::bajtZnaku(QChar(char16_t(z))));
        else
            vysledek += "&#" + QByteArray::number(uint(z)) + ';';
    }
    return vysledek;
}

QByteArray UpravaXml::konecRadku() const
{
    return m_bajty.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

bool UpravaXml::nastavAtribut(int prvek, QByteArrayView jmeno, const QString &hodnota)
{
    if (prvek < 0 || prvek >= m_prvky.size())
        return false;
    const PrvekXml &p = m_prvky[prvek];
    const QByteArray kod = zakoduj(hodnota, true);
    QString chyba;
    if (const AtributXml *a = p.atribut(jmeno)) {
        if (m_bajty.mid(a->hodnotaOd, a->hodnotaDo - a->hodnotaOd) == kod)
            return true;
        m_bajty.replace(a->hodnotaOd, a->hodnotaDo - a->hodnotaOd, kod);
    } else {
        // After the last attribute (or the name), so that the spacing before "/>" stays.
        const qsizetype kam = p.atributy.isEmpty() ? p.od + 1 + p.jmeno.size() : p.atributy.last().hodnotaDo + 1;
        m_bajty.insert(kam, ' ' + jmeno.toByteArray() + "=\"" + kod + '"');
    }
    return prectiStrukturu(&chyba);
}

bool UpravaXml::odeberAtribut(int prvek, QByteArrayView jmeno)
{
    if (prvek < 0 || prvek >= m_prvky.size())
        return false;
    const AtributXml *a = m_prvky[prvek].atribut(jmeno);
    if (!a)
        return true;
    qsizetype od = a->od;
    while (od > 0 && jeMezera(m_bajty[od - 1]))
        --od;
    m_bajty.remove(od, a->hodnotaDo + 1 - od);
    QString chyba;
    return prectiStrukturu(&chyba);
}

bool UpravaXml::nastavText(int prvek, const QString &text)
{
    if (prvek < 0 || prvek >= m_prvky.size() || m_prvky[prvek].maPotomky)
        return false; // an element that holds elements keeps them
    const PrvekXml &p = m_prvky[prvek];
    const QByteArray kod = zakoduj(text, false);
    if (p.prazdny) {
        if (kod.isEmpty())
            return true;
        m_bajty.replace(p.konecZnacky - 2, 2, '>' + kod + "</" + p.jmeno + '>');
    } else {
        if (m_bajty.mid(p.obsahOd, p.obsahDo - p.obsahOd) == kod)
            return true;
        m_bajty.replace(p.obsahOd, p.obsahDo - p.obsahOd, kod);
    }
    QString chyba;
    return prectiStrukturu(&chyba);
}

QByteArray UpravaXml::xmlPrvku(int prvek) const
{
    if (prvek < 0 || prvek >= m_prvky.size())
        return {};
    return m_bajty.mid(m_prvky[prvek].od, m_prvky[prvek].konec - m_prvky[prvek].od);
}

int UpravaXml::vlozPrvek(const QByteArray &xml, int za)
{
    if (m_stranka < 0)
        return -1;
    const QByteArray radek = konecRadku();
    auto odsazeni = [this](qsizetype od) {
        qsizetype z = od;
        while (z > 0 && (m_bajty[z - 1] == ' ' || m_bajty[z - 1] == '\t'))
            --z;
        return z == 0 || m_bajty[z - 1] == '\n' ? m_bajty.mid(z, od - z) : QByteArray();
    };
    qsizetype kam = 0;
    QByteArray vlozit;
    if (za >= 0 && za < m_prvky.size()) {
        kam = m_prvky[za].konec;
        vlozit = radek + odsazeni(m_prvky[za].od) + xml;
    } else if (!m_polozky.isEmpty()) {
        const PrvekXml &posledni = m_prvky[m_polozky.last()];
        kam = posledni.konec;
        vlozit = radek + odsazeni(posledni.od) + xml;
    } else {
        const PrvekXml &s = m_prvky[m_stranka];
        const QByteArray odsazeniStranky = odsazeni(s.od);
        if (s.prazdny) {
            kam = s.konecZnacky - 2;
            m_bajty.remove(kam, 2);
            vlozit = ">" + radek + odsazeniStranky + "  " + xml + radek + odsazeniStranky + "</" + s.jmeno + '>';
        } else {
            kam = s.obsahOd;
            vlozit = radek + odsazeniStranky + "  " + xml;
        }
    }
    m_bajty.insert(kam, vlozit);
    QString chyba;
    if (!prectiStrukturu(&chyba))
        return -1;
    const qsizetype zacatek = kam + vlozit.indexOf('<');
    for (int i = 0; i < m_prvky.size(); ++i)
        if (m_prvky[i].od == zacatek)
            return i;
    return -1;
}

bool UpravaXml::odeberPrvek(int prvek)
{
    if (prvek < 0 || prvek >= m_prvky.size() || prvek == m_stranka || m_prvky[prvek].rodic < 0)
        return false;
    qsizetype od = m_prvky[prvek].od;
    qsizetype po = m_prvky[prvek].konec;
    // The whole line when the element stands on a line of its own.
    qsizetype z = od;
    while (z > 0 && (m_bajty[z - 1] == ' ' || m_bajty[z - 1] == '\t'))
        --z;
    qsizetype k = po;
    while (k < m_bajty.size() && (m_bajty[k] == ' ' || m_bajty[k] == '\t'))
        ++k;
    const bool odZacatku = z == 0 || m_bajty[z - 1] == '\n';
    const bool doKonce = k < m_bajty.size() && (m_bajty[k] == '\n' || m_bajty[k] == '\r');
    if (odZacatku && doKonce && z > 0) {
        // The line break before it goes with it, so that the next line keeps its own.
        od = z - 1;
        if (od > 0 && m_bajty[od - 1] == '\r')
            --od;
        po = k;
    }
    m_bajty.remove(od, po - od);
    QString chyba;
    return prectiStrukturu(&chyba);
}

QString textMm(double mm)
{
    if (!std::isfinite(mm))
        mm = 0;
    QString t = QString::number(std::round(mm * 100) / 100, 'f', 2);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t;
}

} // namespace px42
