#include "platform/bezpecnyzapis.h"
#include "platform/cp1250.h"
#include "platform/seznam.h"
#include "pomocnik.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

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
    void souborJenKeCteniSeNenahradi();
    void uklidPoPreruseniZapisu();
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

    // What the listing leaves out of the pattern's entries is named with the reason; what the
    // pattern does not take, or a hidden entry, is not.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("roura.slo"))).constData(), 0600), 0);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.slo")), dir.filePath(QStringLiteral("odkaz.slo"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("c.txt")), dir.filePath(QStringLiteral("odkaz.txt"))));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".skryta.slo")));
    QStringList vynechane;
    QCOMPARE(seznamDokladu(dir.path(), &vynechane, Verze::ceska()),
             QStringList({QStringLiteral("A.SLO"), QStringLiteral("b.slo"), QStringLiteral("C.slo")}));
    QCOMPARE(vynechane, QStringList({QStringLiteral("odkaz.slo (Je to symbolický odkaz, ne soubor)"),
                                     QStringLiteral("roura.slo (Je to pojmenovaná roura, ne soubor)"),
                                     QStringLiteral("slozka.slo (Je to složka, ne soubor)")}));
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

void TestSoubory::souborJenKeCteniSeNenahradi()
{
    // The folder may be written, the file not: it is reported and stays as it was.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("001.slo"));
    QVERIFY(zapisSoubor(cesta, "puvodni"));
    QVERIFY(QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const auto v = bezpecnyZapis::uloz(cesta, QByteArray("nove"));
    QVERIFY(!v.uspech);
    QCOMPARE(v.duvod.slovy(Verze::ceska()), QStringLiteral("Přístup odepřen"));
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("puvodni"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSoubory::uklidPoPreruseniZapisu()
{
    // What a save killed between its link and its rename leaves: removed when old enough that no
    // save can still be writing it; a fresh one, other files and links stay.
    QTemporaryDir dir;
    const auto cesta = [&](const char *jmeno) { return dir.filePath(QString::fromLatin1(jmeno)); };
    QVERIFY(zapisSoubor(cesta(".kvitanky-stary"), "x"));
    QVERIFY(zapisSoubor(cesta(".kvitanky-cerstvy"), "x"));
    QVERIFY(zapisSoubor(cesta("001.slo"), "x"));
    QVERIFY(zapisSoubor(cesta(".kvitanky"), "x"));
    QVERIFY(QFile::link(cesta("001.slo"), cesta(".kvitanky-odkaz")));
    QFile stary(cesta(".kvitanky-stary"));
    QVERIFY(stary.open(QIODevice::ReadWrite));
    QVERIFY(stary.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    stary.close();
    QCOMPARE(bezpecnyZapis::uklid(dir.path()), 1);
    QStringList zbyva = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    zbyva.sort();
    QCOMPARE(zbyva, (QStringList{QStringLiteral(".kvitanky"), QStringLiteral(".kvitanky-cerstvy"), QStringLiteral(".kvitanky-odkaz"),
                                QStringLiteral("001.slo")}));
}

QTEST_GUILESS_MAIN(TestSoubory)
#include "test_soubory.moc"
