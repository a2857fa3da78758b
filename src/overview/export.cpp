#include "export.h"

#include "overview/tabulka.h"
#include "platform/bezpecnyzapis.h"
#include "platform/cp1250.h"
#include "platform/retezce.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>

namespace {

// Remembers the current row and suspends the displays for the length of one walk.
class Pruchod
{
public:
    explicit Pruchod(Tabulka &tabulka) : m_tabulka(tabulka), m_zalozka(tabulka.zalozka())
    {
        m_tabulka.pozastavZobrazeni();
        m_hodiny.start();
    }
    ~Pruchod()
    {
        m_tabulka.vratSeNa(m_zalozka);
        m_tabulka.obnovZobrazeni();
    }
    Pruchod(const Pruchod &) = delete;
    Pruchod &operator=(const Pruchod &) = delete;

    // Lets the screen repaint during a long walk, without taking user input.
    void prekresli()
    {
        if (m_hodiny.elapsed() >= 100) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            m_hodiny.restart();
        }
    }

private:
    Tabulka &m_tabulka;
    int m_zalozka;
    QElapsedTimer m_hodiny;
};

bool zapis16(QIODevice &soubor, std::initializer_list<quint16> cisla)
{
    QByteArray bajty;
    for (const quint16 cislo : cisla) {
        const quint16 le = qToLittleEndian(cislo);
        bajty.append(reinterpret_cast<const char *>(&le), 2);
    }
    return soubor.write(bajty) == bajty.size();
}

constexpr int NejviceRadkuXLS = 65536;
constexpr int NejdelsiTextXLS = 65527;

QString xml(const QString &text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (const QChar znak : text) {
        switch (znak.unicode()) {
        case u'&': vysledek += QLatin1String("&amp;"); break;
        case u'<': vysledek += QLatin1String("&lt;"); break;
        case u'>': vysledek += QLatin1String("&gt;"); break;
        case u'"': vysledek += QLatin1String("&quot;"); break;
        default:
            // XML 1.0 has no place for control characters other than tab and line ends.
            if (znak.unicode() >= 0x20 || znak == u'\t' || znak == u'\n' || znak == u'\r')
                vysledek += znak;
        }
    }
    return vysledek;
}

} // namespace

const TTyp &typExportu(TypExportu typ)
{
    static const TTyp typy[] = {
        {QStringLiteral("Tabulka MS Excel"), QStringLiteral(".xls")},
        {QStringLiteral("Dokument XML"), QStringLiteral(".xml")},
        {QStringLiteral("Database CSV"), QStringLiteral(".csv")},
    };
    return typy[int(typ) - 1];
}

QStringList filtryExportu()
{
    QStringList filtry;
    for (const TypExportu typ : {TypExportu::XLS, TypExportu::XML, TypExportu::CSV})
        filtry << typExportu(typ).popis + QStringLiteral(" (*") + typExportu(typ).pripona + u')';
    return filtry;
}

QString upravPriponu(const QString &jmeno, const QString &pripona)
{
    const qsizetype lomitko = jmeno.lastIndexOf(u'/');
    const qsizetype tecka = jmeno.lastIndexOf(u'.');
    if (tecka <= lomitko)
        return jmeno + pripona;
    const QString stavajici = jmeno.mid(tecka);
    QString mala = stavajici;
    for (QChar &znak : mala)
        if (znak >= u'A' && znak <= u'Z')
            znak = QChar(znak.unicode() + 32);
    return mala == pripona ? jmeno : jmeno.left(tecka) + pripona;
}

bool ZapisBunkuXLS(QIODevice &soubor, int sloupec, int radek, const QByteArray &text)
{
    const QByteArray bunka = text.left(NejdelsiTextXLS);
    const auto n = quint16(bunka.size());
    return zapis16(soubor, {0x0204, quint16(8 + n), quint16(radek), quint16(sloupec), 0, n})
           && soubor.write(bunka) == bunka.size();
}

bool ExportDoXLS(Tabulka &tabulka, bool sHlavickou, QIODevice &soubor, QString *chyba)
{
    const auto radku = tabulka.viditelneRadky().size() + (sHlavickou ? 1 : 0);
    if (radku > std::size_t(NejviceRadkuXLS)) {
        if (chyba)
            *chyba = QStringLiteral("Tabulka MS Excel pojme nejvýše %1 řádků; přehled jich má %2. Zvolte jiný typ souboru nebo zapněte filtr.")
                         .arg(NejviceRadkuXLS).arg(radku);
        return false;
    }
    Pruchod pruchod(tabulka);
    bool ok = zapis16(soubor, {0x0809, 8, 0, 0x0010, 0, 0});
    int r = 0;
    if (sHlavickou) {
        for (int s = 0; ok && s < tabulka.pocetSloupcu(); ++s)
            ok = ZapisBunkuXLS(soubor, s, r, cp1250::naBajty(tabulka.sloupec(s).nazev));
        r = 1;
    }
    for (tabulka.prvni(); ok && !tabulka.konec(); tabulka.dalsi(), ++r) {
        for (int s = 0; ok && s < tabulka.pocetSloupcu(); ++s)
            ok = ZapisBunkuXLS(soubor, s, r, cp1250::naBajty(orez(tabulka.hodnota(s))));
        pruchod.prekresli();
    }
    ok = ok && zapis16(soubor, {0x000A, 0});
    if (!ok && chyba)
        *chyba = soubor.errorString();
    return ok;
}

bool ExportDoCSV(Tabulka &tabulka, bool sHlavickou, bool oddelovacNaKonci, QChar oddelovac, QIODevice &soubor)
{
    Pruchod pruchod(tabulka);
    auto radek = [&](auto &&hodnota) {
        QString text;
        for (int s = 0; s < tabulka.pocetSloupcu(); ++s) {
            if (s > 0)
                text += oddelovac;
            text += hodnota(s);
        }
        if (oddelovacNaKonci)
            text += oddelovac;
        const QByteArray bajty = cp1250::naBajty(text) + "\r\n";
        return soubor.write(bajty) == bajty.size();
    };
    bool ok = !sHlavickou || radek([&](int s) { return tabulka.sloupec(s).nazev; });
    for (tabulka.prvni(); ok && !tabulka.konec(); tabulka.dalsi()) {
        ok = radek([&](int s) { return tabulka.hodnota(s); });
        pruchod.prekresli();
    }
    return ok;
}

QByteArray ExportDoXML(Tabulka &tabulka, const QString &koren, const QStringList &atributy)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<") + koren;
    for (qsizetype i = 0; i + 1 < atributy.size(); i += 2) {
        // A later attribute of the same name replaces the earlier one.
        bool pozdeji = false;
        for (qsizetype j = i + 2; j + 1 < atributy.size(); j += 2)
            pozdeji = pozdeji || atributy[j] == atributy[i];
        if (!pozdeji)
            text += u' ' + atributy[i] + QStringLiteral("=\"") + xml(atributy[i + 1]) + u'"';
    }
    {
        Pruchod pruchod(tabulka);
        tabulka.prvni();
        if (tabulka.konec()) {
            text += QStringLiteral("/>\r\n");
            return text.toUtf8();
        }
        text += QStringLiteral(">\r\n");
        for (; !tabulka.konec(); tabulka.dalsi()) {
            text += QStringLiteral("  <zaznam>\r\n");
            for (int s = 0; s < tabulka.pocetSloupcu(); ++s) {
                const QString &nazev = tabulka.sloupec(s).nazev;
                const QString hodnota = tabulka.hodnota(s);
                if (hodnota.isEmpty())
                    text += QStringLiteral("    <") + nazev + QStringLiteral("/>\r\n");
                else
                    text += QStringLiteral("    <") + nazev + u'>' + xml(hodnota) + QStringLiteral("</") + nazev + QStringLiteral(">\r\n");
            }
            text += QStringLiteral("  </zaznam>\r\n");
        }
    }
    text += QStringLiteral("</") + koren + QStringLiteral(">\r\n");
    return text.toUtf8();
}

QString exportuj(TypExportu typ, Tabulka &tabulka, const QString &cesta)
{
    QString chyba;
    bezpecnyZapis::Vysledek vysledek;
    switch (typ) {
    case TypExportu::XLS:
        vysledek = bezpecnyZapis::uloz(cesta, [&](QIODevice &soubor) { return ExportDoXLS(tabulka, true, soubor, &chyba); });
        if (!chyba.isEmpty())
            return chyba;
        break;
    case TypExportu::CSV:
        vysledek = bezpecnyZapis::uloz(cesta, [&](QIODevice &soubor) { return ExportDoCSV(tabulka, true, false, u'|', soubor); });
        break;
    case TypExportu::XML: {
        const QByteArray dokument = ExportDoXML(tabulka, QStringLiteral("data"));
        vysledek = bezpecnyZapis::uloz(cesta, dokument);
        if (!vysledek.uspech)
            return QStringLiteral("XML dokument se nepodařilo vytvořit: \r\n") + vysledek.popis;
        return {};
    }
    }
    if (!vysledek.uspech)
        return QStringLiteral("Cannot create file \"%1\". %2").arg(cesta, vysledek.popis);
    return {};
}
