#include "rozvrzeni.h"
#include "sablona.h"
#include "vykresleni.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QXmlStreamReader>
#include <QTemporaryDir>
#include <QtTest>

class TestPx42 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hodnoty();
    void doplneni();
    void soucet();
    void dokladDoRamecku();
    void sestavaPresStranky();
    void poskozeneSablony_data();
    void poskozeneSablony();
    void velkaSablona();
    void poskozenySouborSablony();
    void dodaneSablony_data();
    void dodaneSablony();
    void orientaceStranky_data();
    void orientaceStranky();
    void celaSestava();
};

namespace {

const char *const SablonaDokladu = R"(<?xml version="1.0" encoding="utf-8"?>
<Sablona ReportOptions.Name="T" ReportOptions.Description.Text="D" ReportOptions.Author="A">
  <Stranka sirka="210" vyska="99">
    <Text x="10" y="20" sirka="80" vyska="6">[Pr_Nazev]</Text>
    <Text x="100" y="20" sirka="30" vyska="6" zarovnani="vpravo">[Pr_Castka],[Pr_CastkaDesetiny] [Mena]</Text>
    <Obdelnik x="5" y="5" sirka="200" vyska="89"/>
    <Neznamy a="1"><Text>ignored</Text></Neznamy>
  </Stranka>
</Sablona>)";

const char *const SablonaSestavy = R"(<Sablona>
  <Stranka sirka="210" vyska="297" okraj="10">
    <Text x="10" y="10" sirka="100" vyska="8">Report [Pl_Jmeno]</Text>
    <Hlavicka y="20" vyska="6"><Text x="10" y="0" sirka="30" vyska="6">Doklad</Text></Hlavicka>
    <Data y="30" vyska="5"><Text x="10" y="0" sirka="30" vyska="5">[Tabulka.Doklad]</Text><Text x="50" y="0" sirka="30" vyska="5">[Tabulka.Castka]</Text></Data>
    <Souhrn vyska="8"><Text x="50" y="0" sirka="30" vyska="8">[Soucet] ([Pocet])</Text></Souhrn>
    <Paticka y="287" vyska="5"><Text x="150" y="0" sirka="50" vyska="5">[Strana]/[Stran]</Text></Paticka>
  </Stranka>
</Sablona>)";

struct PametTabulka {
    QList<QStringList> radky;
    int aktualni = 0;
    px42::ZdrojTabulky zdroj()
    {
        px42::ZdrojTabulky z;
        z.sloupce = {QStringLiteral("Doklad"), QStringLiteral("Castka")};
        z.prvni = [this] { aktualni = 0; return !radky.isEmpty(); };
        z.dalsi = [this] { return ++aktualni < radky.size(); };
        z.hodnota = [this](int s) { return radky[aktualni][s]; };
        return z;
    }
};

QStringList texty(const px42::VystupniStranka &stranka)
{
    QStringList t;
    for (const auto &p : stranka.prvky)
        if (p.druh == px42::Prvek::Druh::Text)
            t << p.text;
    return t;
}

} // namespace

void TestPx42::hodnoty()
{
    const auto h = px42::rozlozHodnoty(QStringLiteral("Mena|Kč|Pl_Jmeno||Pr_Nazev|Voda|Posledni"));
    QCOMPARE(h.value(QStringLiteral("Mena")), QStringLiteral("Kč"));
    QCOMPARE(h.value(QStringLiteral("Pl_Jmeno")), QString());
    QCOMPARE(h.value(QStringLiteral("Pr_Nazev")), QStringLiteral("Voda"));
    QVERIFY(h.contains(QStringLiteral("Posledni")));
}

void TestPx42::doplneni()
{
    const QHash<QString, QString> h = {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("[A]")}};
    QCOMPARE(px42::doplnText(QStringLiteral("x[A]y[B]z[C][x"), h), QStringLiteral("x1y[A]z[C][x"));
}

void TestPx42::soucet()
{
    QCOMPARE(px42::secti({QStringLiteral("1250,50"), QStringLiteral("0,50"), QStringLiteral("12,5"), QStringLiteral("x")}), QStringLiteral("1263,50"));
    QCOMPARE(px42::secti({}), QStringLiteral("0,00"));
}

void TestPx42::dokladDoRamecku()
{
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonu(SablonaDokladu, &s, &chyba), qPrintable(chyba));
    QCOMPARE(s.nazev, QStringLiteral("T"));
    QCOMPARE(s.vyska, 99.0);
    const auto stranky = px42::rozvrhni(s, px42::rozlozHodnoty(QStringLiteral("Mena|Kč|Pr_Nazev|Vodárna|Pr_Castka|500|Pr_CastkaDesetiny|00")), nullptr);
    QCOMPARE(stranky.size(), 1);
    QCOMPARE(stranky[0].prvky.size(), 3);
    QCOMPARE(stranky[0].prvky[0].text, QStringLiteral("Vodárna"));
    QCOMPARE(stranky[0].prvky[0].mm, QRectF(10, 20, 80, 6));
    QCOMPARE(stranky[0].prvky[1].text, QStringLiteral("500,00 Kč"));
    QCOMPARE(stranky[0].prvky[1].zarovnani, px42::Zarovnani::Vpravo);
    // The same input always gives the same pixels.
    QCOMPARE(px42::obrazStranky(stranky[0], 100), px42::obrazStranky(stranky[0], 100));
}

void TestPx42::sestavaPresStranky()
{
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonu(SablonaSestavy, &s, &chyba), qPrintable(chyba));
    PametTabulka t;
    for (int i = 1; i <= 100; ++i)
        t.radky << QStringList{QStringLiteral("%1.slo").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("10,25")};
    auto zdroj = t.zdroj();
    const auto stranky = px42::rozvrhni(s, px42::rozlozHodnoty(QStringLiteral("Pl_Jmeno|Jan")), &zdroj);
    // 30 mm to 277 mm (297 less the footer from 287 and the margin of 10) holds 49 rows of 5 mm.
    QCOMPARE(stranky.size(), 3);
    for (const auto &stranka : stranky) {
        const QStringList t0 = texty(stranka);
        QCOMPARE(t0.first(), QStringLiteral("Report Jan"));
        QVERIFY(t0.contains(QStringLiteral("Doklad"))); // the header on every page
    }
    QVERIFY(texty(stranky[0]).contains(QStringLiteral("001.slo")));
    QVERIFY(texty(stranky[0]).contains(QStringLiteral("1/3")));
    QVERIFY(texty(stranky[2]).contains(QStringLiteral("100.slo")));
    QVERIFY(texty(stranky[2]).contains(QStringLiteral("1\u00a0025,00 (100)")));
    QVERIFY(texty(stranky[2]).contains(QStringLiteral("3/3")));
    int radku = 0;
    for (const auto &stranka : stranky)
        for (const QString &text : texty(stranka))
            radku += text.endsWith(QStringLiteral(".slo")) ? 1 : 0;
    QCOMPARE(radku, 100);
    // A filtered table: only the rows it lets through are printed.
    t.radky = {{QStringLiteral("007.slo"), QStringLiteral("1,00")}};
    auto filtrovana = t.zdroj();
    const auto jedna = px42::rozvrhni(s, {}, &filtrovana);
    QCOMPARE(jedna.size(), 1);
    QVERIFY(texty(jedna[0]).contains(QStringLiteral("1,00 (1)")));
}

void TestPx42::poskozeneSablony_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::newRow("broken xml") << QByteArray("<Sablona><Stranka><Text>x</Stranka>");
    QTest::newRow("not xml") << QByteArray("\x00\x01\x02 garbage", 12);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no page") << QByteArray("<Sablona/>");
    QTest::newRow("huge") << QByteArray("<Sablona>") + QByteArray(5 * 1024 * 1024, ' ') + "</Sablona>";
    QTest::newRow("entity bomb") << QByteArray("<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                                               "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                                               "<Sablona><Stranka><Text>&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;</Text></Stranka></Sablona>");
}

void TestPx42::poskozeneSablony()
{
    QFETCH(QByteArray, obsah);
    px42::Sablona s;
    QString chyba;
    QVERIFY(!px42::nactiSablonu(obsah, &s, &chyba));
    QVERIFY(!chyba.isEmpty());
}

void TestPx42::velkaSablona()
{
    // A million elements is refused quickly; absurd coordinates are clamped, not drawn for ever.
    QByteArray milion = "<Sablona><Stranka>";
    milion += QByteArray("<Cara/>").repeated(1000000);
    milion += "</Stranka></Sablona>";
    px42::Sablona s;
    QString chyba;
    QElapsedTimer hodiny;
    hodiny.start();
    QVERIFY(!px42::nactiSablonu(milion, &s, &chyba));
    QByteArray mnoho = "<Sablona><Stranka>" + QByteArray("<Cara/>").repeated(100000) + "</Stranka></Sablona>";
    QVERIFY(!px42::nactiSablonu(mnoho, &s, &chyba));
    QVERIFY(chyba.contains(QStringLiteral("elements")));

    QVERIFY(px42::nactiSablonu("<Sablona><Stranka sirka=\"1e308\" vyska=\"-5\"><Text x=\"nan\" y=\"1e300\" sirka=\"1e300\" vyska=\"1e300\" velikost=\"99999\">x</Text></Stranka></Sablona>", &s, &chyba));
    QCOMPARE(s.sirka, 2000.0);
    QCOMPARE(s.vyska, 10.0);
    QVERIFY(s.prvky[0].mm.width() <= 2000);
    QCOMPARE(s.prvky[0].velikost, 200.0);
    const auto stranky = px42::rozvrhni(s, {}, nullptr);
    QVERIFY(!px42::obrazStranky(stranky[0], 10).isNull());
    // A data band of zero height cannot make endless pages.
    QVERIFY(px42::nactiSablonu("<Sablona><Stranka><Data y=\"0\" vyska=\"0\"/></Stranka></Sablona>", &s, &chyba));
    QCOMPARE(s.data.vyska, 1.0);
}

void TestPx42::poskozenySouborSablony()
{
    // What the module finds in place of a template file: each is refused with a message.
    QTemporaryDir dir;
    const QString slozka = dir.filePath(QStringLiteral("slozka.fr3"));
    QVERIFY(QDir().mkdir(slozka));
    const QString obri = dir.filePath(QStringLiteral("obri.fr3"));
    QFile soubor(obri);
    QVERIFY(soubor.open(QIODevice::WriteOnly) && soubor.resize(50 * 1024 * 1024));
    soubor.close();
    const QString nula = dir.filePath(QStringLiteral("nula.fr3"));
    QFile s2(nula);
    QVERIFY(s2.open(QIODevice::WriteOnly) && s2.write("<Sablona>\0<Stranka/></Sablona>", 31) == 31);
    s2.close();
    for (const QString &cesta : {slozka, obri, nula, dir.filePath(QStringLiteral("chybi.fr3"))}) {
        px42::Sablona s;
        QString chyba;
        QVERIFY2(!px42::nactiSablonuZeSouboru(cesta, &s, &chyba), qPrintable(cesta));
        QVERIFY2(!chyba.isEmpty(), qPrintable(cesta));
    }
}

void TestPx42::dodaneSablony_data()
{
    QTest::addColumn<QString>("soubor");
    for (const QString &jmeno : QDir(QStringLiteral(KVITANKY_SES)).entryList({QStringLiteral("*.fr3")}, QDir::Files))
        QTest::newRow(qPrintable(jmeno)) << jmeno;
}

void TestPx42::dodaneSablony()
{
    QFETCH(QString, soubor);
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonuZeSouboru(QStringLiteral(KVITANKY_SES "/") + soubor, &s, &chyba), qPrintable(chyba));
    QVERIFY(!s.nazev.isEmpty());
    QVERIFY(!s.autor.isEmpty());
    const auto hodnoty = px42::rozlozHodnoty(QStringLiteral(
        "Mena|Kč|Pl_Jmeno|Jana|Pl_Prijmeni|Nováková|Pl_Ulice|Dlouhá|Pl_Cislo|12|Pl_PSC|110 00|Pl_Obec|Praha 1|Pl_Posta|Praha 1|"
        "Pl_Rezerva||Pr_Nazev|Vodárna Žďár s.r.o.|Pr_Ulice|Hlavní 1|Pr_PSC|591 01|Pr_Obec|Žďár nad Sázavou|Pr_PredcisliUctu|19|"
        "Pr_CisloUctu|123456789|Pr_KodBanky|0800|Pr_VariabilniSymbol|2024001|Pr_KonstantniSymbol|0308|Pr_SpecifickySymbol||"
        "Pr_UcelPlatby|Vodné a stočné|Pr_Castka|1250|Pr_CastkaDesetiny|50|Pr_CastkaSlovy|jedentisícdvěstěpadesát|Pr_Zprava|Za 1. čtvrtletí|"
        "Pl_Mena|Kč"));
    PametTabulka t;
    for (int i = 1; i <= 60; ++i)
        t.radky << QStringList{QString::number(i), QStringLiteral("%1.slo").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Vodárna Žďár s.r.o."),
                               QStringLiteral("Hlavní 1"), QStringLiteral("Žďár nad Sázavou"), QStringLiteral("591 01"), QStringLiteral("19-123456789"),
                               QStringLiteral("0800"), QString::number(2024000 + i), QStringLiteral("0308"), QString(),
                               QStringLiteral("Vodné a stočné"), QStringLiteral("%1,50").arg(i * 10), QStringLiteral("Za 1. čtvrtletí")};
    auto zdroj = t.zdroj();
    zdroj.sloupce = QStringLiteral("Id Doklad Nazev Ulice Obec PSC CisloUctu KodBanky VariabilniSymbol KonstantniSymbol "
                                   "SpecifickySymbol UcelPlatby Castka Zprava").split(u' ');
    const auto stranky = px42::rozvrhni(s, hodnoty, &zdroj);
    QVERIFY(!stranky.isEmpty());
    for (const auto &stranka : stranky)
        for (const QString &text : texty(stranka))
            QVERIFY2(!text.contains(QStringLiteral("[Pr_")) && !text.contains(QStringLiteral("[Pl_")), qPrintable(text));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vystup.pdf"));
    QVERIFY(px42::ulozPdf(pdf, px42::zdrojStran(stranky), soubor));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");
    const QImage obraz = px42::obrazStranky(stranky.first(), 100);
    QCOMPARE(obraz, px42::obrazStranky(stranky.first(), 100));
    const QByteArray vystup = qgetenv("KVITANKY_NAHLEDY"); // a folder to look at the pages in
    if (!vystup.isEmpty()) {
        obraz.save(QString::fromLocal8Bit(vystup) + u'/' + soubor + QStringLiteral(".png"));
        QFile::copy(pdf, QString::fromLocal8Bit(vystup) + u'/' + soubor + QStringLiteral(".pdf"));
    }
}

namespace {

// What poppler reads back from a PDF: each page's size in millimetres and its words with their
// boxes (millimetres from the top left corner).
struct PrectenePdf {
    QList<QSizeF> stranky;
    QList<std::pair<QString, QRectF>> slova;
};

PrectenePdf prectiPdf(const QString &pdf)
{
    PrectenePdf vysledek;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000))
        return vysledek;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    constexpr double MmNaBod = 25.4 / 72;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            vysledek.stranky << QSizeF(a.value(QLatin1String("width")).toDouble() * MmNaBod,
                                       a.value(QLatin1String("height")).toDouble() * MmNaBod);
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble()) * MmNaBod,
                             QPointF(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()) * MmNaBod);
            vysledek.slova.append({xml.readElementText(), box});
        }
    }
    return vysledek;
}

} // namespace

void TestPx42::orientaceStranky_data()
{
    QTest::addColumn<double>("sirka");
    QTest::addColumn<double>("vyska");
    QTest::addColumn<bool>("tiskarna");
    for (const bool tiskarna : {false, true}) {
        const char *cesta = tiskarna ? "print" : "save PDF";
        QTest::addRow("landscape slip, %s", cesta) << 210.0 << 106.0 << tiskarna;
        QTest::addRow("portrait A4, %s", cesta) << 210.0 << 297.0 << tiskarna;
        QTest::addRow("landscape A4, %s", cesta) << 297.0 << 210.0 << tiskarna;
    }
}

void TestPx42::orientaceStranky()
{
    QFETCH(double, sirka);
    QFETCH(double, vyska);
    QFETCH(bool, tiskarna);
    // Words at the four corners of the page, 5 mm in from the edges.
    const QString sablonaText = QStringLiteral(R"(<Sablona><Stranka sirka="%1" vyska="%2">
        <Text x="5" y="5" sirka="30" vyska="6">VLEVONAHORE</Text>
        <Text x="%3" y="5" sirka="30" vyska="6" zarovnani="vpravo">VPRAVONAHORE</Text>
        <Text x="5" y="%4" sirka="30" vyska="6">VLEVODOLE</Text>
        <Text x="%3" y="%4" sirka="30" vyska="6" zarovnani="vpravo">VPRAVODOLE</Text>
        </Stranka></Sablona>)").arg(sirka).arg(vyska).arg(sirka - 35).arg(vyska - 11);
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonu(sablonaText.toUtf8(), &s, &chyba), qPrintable(chyba));
    const auto stranky = px42::rozvrhni(s, {}, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("stranka.pdf"));
    if (tiskarna) {
        // The print path: a printer as the print dialog hands it over, writing PDF.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(px42::tiskni(printer, px42::zdrojStran(stranky)));
    } else {
        QVERIFY(px42::ulozPdf(pdf, px42::zdrojStran(stranky), QStringLiteral("T")));
    }
    const PrectenePdf precteno = prectiPdf(pdf);
    QCOMPARE(precteno.stranky.size(), 1);
    QVERIFY2(qAbs(precteno.stranky[0].width() - sirka) < 0.5 && qAbs(precteno.stranky[0].height() - vyska) < 0.5,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(precteno.stranky[0].width()).arg(precteno.stranky[0].height())));
    QHash<QString, QRectF> slova;
    for (const auto &[slovo, box] : precteno.slova)
        slova.insert(slovo, box);
    QCOMPARE(slova.size(), 4);
    const QRectF stranka(0, 0, sirka, vyska);
    for (const QString &slovo : {QStringLiteral("VLEVONAHORE"), QStringLiteral("VPRAVONAHORE"), QStringLiteral("VLEVODOLE"), QStringLiteral("VPRAVODOLE")}) {
        QVERIFY2(slova.contains(slovo), qPrintable(slovo));
        QVERIFY2(stranka.contains(slova[slovo]), qPrintable(slovo));
    }
    // Each where it was placed: right words end near the right edge, bottom ones near the bottom.
    QVERIFY(qAbs(slova[QStringLiteral("VPRAVODOLE")].right() - (sirka - 5)) < 3);
    QVERIFY(qAbs(slova[QStringLiteral("VPRAVODOLE")].bottom() - (vyska - 5)) < 4);
    QVERIFY(qAbs(slova[QStringLiteral("VLEVONAHORE")].left() - 5) < 3);
}

void TestPx42::celaSestava()
{
    // More rows than any page limit could hold: every row is laid out and counted.
    px42::Sablona s;
    QString chyba;
    QVERIFY(px42::nactiSablonu(SablonaSestavy, &s, &chyba));
    PametTabulka t;
    constexpr int Radku = 60000;
    for (int i = 0; i < Radku; ++i)
        t.radky << QStringList{QString::number(i), QStringLiteral("1,50")};
    auto zdroj = t.zdroj();
    const auto stranky = px42::rozvrhni(s, {}, &zdroj);
    // 49 rows of 5 mm fit between the data band's start at 30 mm and 277 mm (the footer's 10 mm
    // zone and the margin of 10 mm below it).
    const int naStranu = 49;
    QCOMPARE(int(stranky.size()), (Radku + naStranu - 1) / naStranu);
    const QStringList posledni = texty(stranky.last());
    QVERIFY2(posledni.contains(QStringLiteral("90\u00a0000,00 (60000)")), qPrintable(posledni.join(u'|')));
    QVERIFY(posledni.contains(QStringLiteral("%1/%1").arg(stranky.size())));
}

QTEST_MAIN(TestPx42)
#include "test_px42.moc"
