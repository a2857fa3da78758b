#include "platform/bezpecnyzapis.h"
#include "platform/cp1250.h"
#include "platform/seznam.h"
#include "pomocnik.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestSoubory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kodovani();
    void seznamJenSouboryBezSkrytych();
    void dokladyPodleCisla();
    void nezdarenyZapisNechaStarySoubor();
    void zapisNahradiCelySoubor();
    void vzorMnohaHvezd();
};

void TestSoubory::kodovani()
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy €");
    const QByteArray bajty = cp1250::naBajty(text);
    QCOMPARE(bajty.size(), text.size());
    QCOMPARE(bajty.left(6), QByteArray("P\xf8\xedli\x9a"));
    QCOMPARE(cp1250::naText(bajty), text);
    QVERIFY(cp1250::lzeUlozit(text));
    QVERIFY(!cp1250::lzeUlozit(QStringLiteral("漢")));
    QVERIFY(!cp1250::lzeUlozit(QStringLiteral("ñ"))); // not in the Central European code page
    QCOMPARE(cp1250::bajtZnaku(u'.'), int('.'));
}

void TestSoubory::seznamJenSouboryBezSkrytych()
{
    QTemporaryDir dir;
    for (const char *jmeno : {"b.slo", "A.SLO", "c.txt", ".skryty.slo", "C.slo"})
        QVERIFY(zapisSoubor(dir.filePath(QString::fromLatin1(jmeno)), "x"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("slozka.slo")));
    QCOMPARE(seznamSouboru(dir.path(), QStringLiteral("*.slo")),
             QStringList({QStringLiteral("A.SLO"), QStringLiteral("b.slo"), QStringLiteral("C.slo")}));
}

void TestSoubory::dokladyPodleCisla()
{
    QTemporaryDir dir;
    for (const char *jmeno : {"1000.slo", "999.slo", "001.slo", "abc.slo", "010.slo"})
        QVERIFY(zapisSoubor(dir.filePath(QString::fromLatin1(jmeno)), "x"));
    QCOMPARE(seznamDokladu(dir.path()),
             QStringList({QStringLiteral("001.slo"), QStringLiteral("010.slo"), QStringLiteral("999.slo"),
                          QStringLiteral("1000.slo"), QStringLiteral("abc.slo")}));
}

void TestSoubory::nezdarenyZapisNechaStarySoubor()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("x.pvb"));
    QVERIFY(zapisSoubor(cesta, "old contents\r\n"));
    const auto vysledek = bezpecnyZapis::uloz(cesta, [](QIODevice &zarizeni) {
        zarizeni.write("half of the new");
        return false; // the writer failed midway
    });
    QVERIFY(!vysledek.uspech);
    QCOMPARE(obsahSouboru(cesta), QByteArray("old contents\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(QStringLiteral("x.pvb")));
}

void TestSoubory::zapisNahradiCelySoubor()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("x.pvb"));
    QVERIFY(zapisSoubor(cesta, "a much longer old content\r\n"));
    QVERIFY(bezpecnyZapis::uloz(cesta, QByteArray("new")).uspech);
    QCOMPARE(obsahSouboru(cesta), QByteArray("new"));
    QVERIFY(!bezpecnyZapis::uloz(dir.path(), QByteArray("x")).uspech);
}

void TestSoubory::vzorMnohaHvezd()
{
    // The pattern's meaning, and a pattern of many stars against a long name in one pass (the
    // recursive matcher took minutes for this).
    QTemporaryDir dir;
    const QString dlouhe = QString(200, u'a') + QStringLiteral(".slo");
    for (const QString &jmeno : {QStringLiteral("KvitA.FR3"), QStringLiteral("kvit.fr3"), QStringLiteral("Kvi.fr3"), dlouhe})
        QVERIFY(QFile(dir.filePath(jmeno)).open(QIODevice::WriteOnly));
    QCOMPARE(seznamSouboru(dir.path(), QStringLiteral("Kvit*.fr3")), QStringList({QStringLiteral("kvit.fr3"), QStringLiteral("KvitA.FR3")}));
    QCOMPARE(seznamSouboru(dir.path(), QStringLiteral("K?i.fr3")), QStringList({QStringLiteral("Kvi.fr3")}));
    QCOMPARE(seznamSouboru(dir.path(), QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b")), QStringList());
    QCOMPARE(seznamSouboru(dir.path(), QStringLiteral("**********a*a*a*a*a.slo")), QStringList({dlouhe}));
}

QTEST_GUILESS_MAIN(TestSoubory)
#include "test_soubory.moc"
