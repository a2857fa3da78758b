#include "overview/export.h"
#include "overview/prehled.h"
#include "overview/tabulka.h"
#include "pomocnik.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void bunkaId();
    void xlsBajty();
    void csvBajty();
    void xmlBajty();
    void prazdnyFiltr();
    void pripony_data();
    void pripony();
    void nezdarenyZapisNechaSoubor();
    void prilisMnohoRadkuXls();
    void xlsCteGnumeric();

private:
    Tabulka m_tabulka;
};

namespace {

// A device that fails after a number of bytes.
class VadneZarizeni : public QIODevice
{
public:
    explicit VadneZarizeni(qint64 limit) : m_limit(limit) { open(WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 delka) override
    {
        if (m_zapsano + delka > m_limit)
            return -1;
        m_zapsano += delka;
        return delka;
    }

private:
    qint64 m_limit;
    qint64 m_zapsano = 0;
};

QByteArray bunka(int radek, int sloupec, const QByteArray &text)
{
    QByteArray b;
    auto u16 = [&b](int v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    u16(0x0204);
    u16(8 + int(text.size()));
    u16(radek);
    u16(sloupec);
    u16(0);
    u16(int(text.size()));
    return b + text;
}

// Every spreadsheet starts the same, up to the sheet's extent.
QByteArray zacatekXls()
{
    return QByteArray::fromHex("090808000005100000000000")                   // BIFF5 worksheet
           + QByteArray::fromHex("42000200E204")                             // code page 1250
           + QByteArray::fromHex("31001400C8000000FF7F900100000000EE00")     // font: 10 pt, Central European
           + QByteArray::fromHex("0541726961 6C")                            // ... Arial
           + QByteArray::fromHex("43040C00000000000000000000000000");        // cell format 0
}

} // namespace

void TestExport::init()
{
    // Two columns are enough to show every rule.
    m_tabulka.definuj({{QStringLiteral("Id"), Tabulka::Typ::Cele, 0}, {QStringLiteral("Nazev"), Tabulka::Typ::Text, 30}});
    m_tabulka.otevri();
    m_tabulka.pridejRadek();
    m_tabulka.nastav(QStringLiteral("Id"), 1);
    m_tabulka.nastav(QStringLiteral("Nazev"), QStringLiteral("Žába & syn  "));
    m_tabulka.pridejRadek();
    m_tabulka.nastav(QStringLiteral("Id"), 2);
    m_tabulka.nastav(QStringLiteral("Nazev"), QString());
    m_tabulka.nastavAktualni(1);
}

void TestExport::bunkaId()
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(ZapisBunkuXLS(b, 0, 0, "Id"));
    QCOMPARE(b.data(), QByteArray::fromHex("04020A000000000000000200") + "Id");
    QCOMPARE(b.data().size(), 14);
}

void TestExport::xlsBajty()
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QString chyba;
    QVERIFY(ExportDoXLS(m_tabulka, true, b, &chyba));
    const QByteArray ocekavano = zacatekXls() + QByteArray::fromHex("00020A0000000300000002000000") // rows 0-2, columns 0-1
                                 + bunka(0, 0, "Id") + bunka(0, 1, "Nazev")
                                 + bunka(1, 0, "1") + bunka(1, 1, "\x8e\xe1" "ba & syn") + bunka(2, 0, "2") + bunka(2, 1, "")
                                 + QByteArray::fromHex("0A000000");
    QCOMPARE(b.data(), ocekavano);
    QCOMPARE(m_tabulka.aktualni(), 1); // back on its row
}

void TestExport::csvBajty()
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(ExportDoCSV(m_tabulka, true, false, u'|', b));
    QCOMPARE(b.data(), QByteArray("Id|Nazev\r\n1|\x8e\xe1" "ba & syn  \r\n2|\r\n"));
    QBuffer s;
    s.open(QIODevice::WriteOnly);
    QVERIFY(ExportDoCSV(m_tabulka, true, true, u'|', s));
    QCOMPARE(s.data(), QByteArray("Id|Nazev|\r\n1|\x8e\xe1" "ba & syn  |\r\n2||\r\n"));
}

void TestExport::xmlBajty()
{
    const QByteArray ocekavano =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<data>\r\n"
        "  <zaznam>\r\n"
        "    <Id>1</Id>\r\n"
        "    <Nazev>\xc5\xbd\xc3\xa1" "ba &amp; syn  </Nazev>\r\n"
        "  </zaznam>\r\n"
        "  <zaznam>\r\n"
        "    <Id>2</Id>\r\n"
        "    <Nazev/>\r\n"
        "  </zaznam>\r\n"
        "</data>\r\n";
    QCOMPARE(ExportDoXML(m_tabulka, QStringLiteral("data")), ocekavano);
    QVERIFY(ExportDoXML(m_tabulka, QStringLiteral("data"), {QStringLiteral("a"), QStringLiteral("1\""), QStringLiteral("lichy")})
                .contains("<data a=\"1&quot;\">\r\n"));
    QCOMPARE(m_tabulka.aktualni(), 1);

    // Escapes next to letters outside ASCII; control characters other than tab and line ends go.
    Tabulka znaky;
    znaky.definuj({{QStringLiteral("Nazev"), Tabulka::Typ::Text, 30}});
    znaky.otevri();
    znaky.pridejRadek();
    znaky.nastav(QStringLiteral("Nazev"), QStringLiteral("a<b>\x01\tč\"&"));
    QVERIFY(ExportDoXML(znaky, QStringLiteral("data")).contains("<Nazev>a&lt;b&gt;\t\xc4\x8d&quot;&amp;</Nazev>"));
}

void TestExport::prazdnyFiltr()
{
    m_tabulka.nastavFiltr([](int) { return false; });
    QBuffer x;
    x.open(QIODevice::WriteOnly);
    QVERIFY(ExportDoXLS(m_tabulka, true, x, nullptr));
    QCOMPARE(x.data(), zacatekXls() + QByteArray::fromHex("00020A0000000100000002000000") // one row: the header
                           + bunka(0, 0, "Id") + bunka(0, 1, "Nazev") + QByteArray::fromHex("0A000000"));
    QBuffer c;
    c.open(QIODevice::WriteOnly);
    QVERIFY(ExportDoCSV(m_tabulka, true, false, u'|', c));
    QCOMPARE(c.data(), QByteArray("Id|Nazev\r\n"));
    QCOMPARE(ExportDoXML(m_tabulka, QStringLiteral("data")), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<data/>\r\n"));
}

void TestExport::pripony_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("TXT as csv") << "/a/seznam.TXT" << 3 << "/a/seznam.csv";
    QTest::newRow("XLS stays") << "/a/seznam.XLS" << 1 << "/a/seznam.XLS";
    QTest::newRow("xml as xls") << "/a/seznam.xml" << 1 << "/a/seznam.xls";
    QTest::newRow("none") << "/a/seznam" << 1 << "/a/seznam.xls";
    QTest::newRow("my.report") << "/a/my.report" << 2 << "/a/my.xml";
    QTest::newRow("dot in folder") << "/a.b/seznam" << 2 << "/a.b/seznam.xml";
    QTest::newRow("proposed") << "/a/PrehledPlateb" << 2 << "/a/PrehledPlateb.xml";
}

void TestExport::pripony()
{
    QFETCH(QString, jmeno);
    QFETCH(int, typ);
    QFETCH(QString, vysledek);
    QCOMPARE(upravPriponu(jmeno, typExportu(TypExportu(typ)).pripona), vysledek);
}

void TestExport::nezdarenyZapisNechaSoubor()
{
    VadneZarizeni vadne(30);
    QString chyba;
    QVERIFY(!ExportDoXLS(m_tabulka, true, vadne, &chyba));
    QCOMPARE(m_tabulka.aktualni(), 1);
    VadneZarizeni vadne2(5);
    QVERIFY(!ExportDoCSV(m_tabulka, true, false, u'|', vadne2));

    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("x.csv"));
    QVERIFY(zapisSoubor(cesta, "old"));
    QVERIFY(exportuj(TypExportu::CSV, m_tabulka, cesta, Verze::ceska()).isEmpty());
    QCOMPARE(obsahSouboru(cesta), QByteArray("Id|Nazev\r\n1|\x8e\xe1" "ba & syn  \r\n2|\r\n"));
    const QString chybaSlozky = exportuj(TypExportu::XLS, m_tabulka, dir.path(), Verze::ceska());
    QVERIFY(chybaSlozky.startsWith(QStringLiteral("Cannot create file")));
    QVERIFY(exportuj(TypExportu::XML, m_tabulka, dir.path(), Verze::ceska()).startsWith(QStringLiteral("XML dokument se nepodařilo vytvořit: \r\n")));
}

void TestExport::prilisMnohoRadkuXls()
{
    Tabulka velka;
    velka.definuj({{QStringLiteral("Id"), Tabulka::Typ::Cele, 0}});
    velka.otevri();
    for (int i = 0; i < 65536; ++i)
        velka.pridejRadek();
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("velka.xls"));
    QVERIFY(exportuj(TypExportu::XLS, velka, cesta, Verze::ceska()).contains(QStringLiteral("65536")));
    QVERIFY(!QFile::exists(cesta));
    velka.smazRadek(0);
    QVERIFY(exportuj(TypExportu::XLS, velka, cesta, Verze::ceska()).isEmpty());
}

// Another spreadsheet program, in a locale that is not Czech, must get every letter back.
void TestExport::xlsCteGnumeric()
{
    const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
    if (ssconvert.isEmpty())
        QSKIP("Gnumeric's ssconvert is not installed");
    const QStringList hodnoty = {QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"),
                                 QStringLiteral("ĚŠČŘŽÝÁÍÉÚŮ ĎŤŇ"), QStringLiteral("Ľudovít Štúr, Ĺ ľ ĺ ŕ ä ô")};
    Tabulka tabulka;
    tabulka.definuj({{QStringLiteral("Příjemce"), Tabulka::Typ::Text, 60}});
    tabulka.otevri();
    for (const QString &h : hodnoty) {
        tabulka.pridejRadek();
        tabulka.nastav(QStringLiteral("Příjemce"), h);
    }
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("seznam.xls"));
    QVERIFY(exportuj(TypExportu::XLS, tabulka, xls, Verze::ceska()).isEmpty());

    QProcess gnumeric;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    prostredi.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    gnumeric.setProcessEnvironment(prostredi);
    const QString csv = dir.filePath(QStringLiteral("seznam.csv"));
    gnumeric.start(ssconvert, {QStringLiteral("--export-type=Gnumeric_stf:stf_csv"), xls, csv});
    QVERIFY(gnumeric.waitForFinished(120000));
    QCOMPARE(gnumeric.exitCode(), 0);
    const QStringList radky = QString::fromUtf8(obsahSouboru(csv)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(radky.size(), 4);
    QCOMPARE(radky.at(0), QStringLiteral("Příjemce"));
    for (int i = 0; i < hodnoty.size(); ++i)
        QVERIFY2(radky.at(i + 1).contains(hodnoty.at(i)), qPrintable(radky.at(i + 1)));
}

QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
