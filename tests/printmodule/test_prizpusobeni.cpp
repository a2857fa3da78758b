// Font fitting: a value made to fit its box, smaller down to 6 points, then shortened; a number
// never shortened.
#include "prizpusobeni.h"
#include "rozvrzeni.h"
#include "vykresleni.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

class TestPrizpusobeni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void prizpusobeni_data();
    void prizpusobeni();
    void nejmensiPismoVPdf();
};

namespace {

const QString Dlouhy = QStringLiteral("Vodárna Žďár nad Sázavou, provoz Nové Město na Moravě, Křižíkova 1234/56");

enum Vysledek { Beze, Mensi, Zkraceno, Presah };

} // namespace

void TestPrizpusobeni::prizpusobeni_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("box");   // millimetres
    QTest::addColumn<double>("velikost");
    QTest::addColumn<bool>("zalamovat");
    QTest::addColumn<int>("policek");
    QTest::addColumn<int>("vysledek");
    QTest::newRow("fits as it is") << "Vodárna" << QSizeF(40, 6) << 10.0 << false << 0 << int(Beze);
    QTest::newRow("smaller") << "Vodárna Žďár nad Sázavou" << QSizeF(40, 6) << 10.0 << false << 0 << int(Mensi);
    QTest::newRow("smallest, then shortened") << Dlouhy << QSizeF(30, 6) << 10.0 << false << 0 << int(Zkraceno);
    QTest::newRow("a template's small size is kept") << "Voda" << QSizeF(40, 6) << 4.0 << false << 0 << int(Beze);
    QTest::newRow("below 6 points only as asked") << Dlouhy << QSizeF(10, 3) << 4.0 << false << 0 << int(Zkraceno);
    QTest::newRow("wrapped, fits on lines") << "Vodné a stočné za první čtvrtletí" << QSizeF(30, 12) << 10.0 << true << 0 << int(Beze);
    QTest::newRow("wrapped, smaller") << Dlouhy << QSizeF(40, 12) << 10.0 << true << 0 << int(Mensi);
    QTest::newRow("wrapped, shortened after the last line") << Dlouhy + u' ' + Dlouhy + u' ' + Dlouhy << QSizeF(20, 6) << 10.0
                                                            << true << 0 << int(Zkraceno);
    QTest::newRow("a number runs past") << "12345678901234567890" << QSizeF(10, 6) << 10.0 << false << 0 << int(Presah);
    QTest::newRow("an account runs past") << "19-2000145399/0800" << QSizeF(8, 6) << 10.0 << false << 0 << int(Presah);
    QTest::newRow("box field left alone") << Dlouhy << QSizeF(10, 6) << 10.0 << false << 10 << int(Beze);
    QTest::newRow("empty") << "" << QSizeF(10, 6) << 10.0 << false << 0 << int(Beze);
}

void TestPrizpusobeni::prizpusobeni()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, box);
    QFETCH(double, velikost);
    QFETCH(bool, zalamovat);
    QFETCH(int, policek);
    QFETCH(int, vysledek);
    px42::Prvek p;
    p.mm = QRectF(QPointF(10, 10), box);
    p.velikost = velikost;
    p.zalamovat = zalamovat;
    p.policek = policek;
    p.roztec = policek ? 4 : 0;
    p.text = text;
    px42::prizpusob(p);
    switch (Vysledek(vysledek)) {
    case Beze:
        QCOMPARE(p.velikostTisku, velikost);
        QCOMPARE(p.text, text);
        QVERIFY(!p.presah);
        break;
    case Mensi:
        QVERIFY2(p.velikostTisku < velikost && p.velikostTisku > px42::NejmensiPismo, qPrintable(QString::number(p.velikostTisku)));
        QCOMPARE(std::fmod(p.velikostTisku * 2, 1.0), 0.0); // half-point steps
        QCOMPARE(p.text, text);
        break;
    case Zkraceno:
        QCOMPARE(p.velikostTisku, std::min(velikost, px42::NejmensiPismo));
        QVERIFY2(p.text.endsWith(QChar(0x2026)), qPrintable(p.text));
        QVERIFY2(text.startsWith(p.text.chopped(1).trimmed()), qPrintable(p.text));
        QVERIFY(!p.presah);
        break;
    case Presah:
        QCOMPARE(p.velikostTisku, px42::NejmensiPismo);
        QCOMPARE(p.text, text); // a shortened number is a wrong number
        QVERIFY(p.presah);
        break;
    }
}

void TestPrizpusobeni::nejmensiPismoVPdf()
{
    // The shortened value as poppler reads it from the PDF: inside its box, 6 points high, and
    // the first words as written.
    px42::Prvek p;
    p.mm = QRectF(20, 10, 30, 6);
    p.velikost = 12;
    p.text = Dlouhy;
    px42::prizpusob(p);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    QVERIFY(px42::ulozPdf(pdf, px42::zdrojStran(QList<px42::VystupniStranka>{{QSizeF(100, 30), {p}}}), QStringLiteral("T")));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    constexpr double MmNaBod = 25.4 / 72;
    QStringList slova;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const auto a = xml.attributes();
        const double x0 = a.value(QLatin1String("xMin")).toDouble() * MmNaBod, x1 = a.value(QLatin1String("xMax")).toDouble() * MmNaBod;
        const double y0 = a.value(QLatin1String("yMin")).toDouble() * MmNaBod, y1 = a.value(QLatin1String("yMax")).toDouble() * MmNaBod;
        slova << xml.readElementText();
        QVERIFY2(x0 >= 19.9 && x1 <= 50.1, qPrintable(QStringLiteral("%1: %2-%3 mm").arg(slova.last()).arg(x0).arg(x1)));
        // A line of 6 points is about 2.1 mm (12 points: 4.2 mm).
        QVERIFY2(y1 - y0 > 1.5 && y1 - y0 < 3, qPrintable(QStringLiteral("%1: %2 mm high").arg(slova.last()).arg(y1 - y0)));
    }
    QVERIFY2(slova.join(u' ').startsWith(QStringLiteral("Vodárna Žďár nad")), qPrintable(slova.join(u' ')));
    QVERIFY(slova.last().endsWith(QChar(0x2026)));
}

QTEST_MAIN(TestPrizpusobeni)
#include "test_prizpusobeni.moc"
