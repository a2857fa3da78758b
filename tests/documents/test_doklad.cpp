#include "documents/doklad.h"
#include "pomocnik.h"
#include "text/texty.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

class TestDoklad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zapisOdZacatku();
    void prepisZachovaCiziRadky();
    void cteniSVychozimi();
    void cteniPoradiVelikostUvozovky();
    void cislovani_data();
    void cislovani();
    void radekSeznamu_data();
    void radekSeznamu();
    void novyDokladNikdyNeprepise();
    void dvaProcesyUkladajiNoveDoklady();
    void textyVJazyceVolajiciho_data();
    void textyVJazyceVolajiciho();
};

void TestDoklad::zapisOdZacatku()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("001.slo"));
    TPlatba p;
    p[pole::Nazev] = QStringLiteral("Vodárna Žďár");
    p[pole::Ulice] = QStringLiteral("Hlavní 1");
    p[pole::PSC] = QStringLiteral("100 00");
    p[pole::CisloUctu] = QStringLiteral("123456789");
    p[pole::Castka] = QStringLiteral("500");
    p[pole::CastkaDesetiny] = QStringLiteral("00");
    p[pole::CastkaSlovy] = QStringLiteral("pětset");
    QString chyba;
    QVERIFY(zapisDoklad(cesta, p));
    const QByteArray ocekavano =
        "[Hodnoty]\r\n"
        "Nazev=Vod\xe1rna \x8e\xef\xe1r\r\n"
        "Ulice=Hlavn\xed 1\r\n"
        "Obec=\r\n"
        "PSC=100 00\r\n"
        "PredcisliUctu=\r\n"
        "CisloUctu=123456789\r\n"
        "KodBanky=\r\n"
        "VariabilniSymbol=\r\n"
        "KonstantniSymbol=\r\n"
        "SpecifickySymbol=\r\n"
        "UcelPlatby=\r\n"
        "Castka=500\r\n"
        "CastkaDesetiny=00\r\n"
        "CastkaSlovy=p\xec" "tset\r\n"
        "Zprava=\r\n";
    QCOMPARE(obsahSouboru(cesta), ocekavano);
    QCOMPARE(*nactiDoklad(cesta), p);
}

void TestDoklad::prepisZachovaCiziRadky()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("002.slo"));
    QVERIFY(zapisSoubor(cesta, "; my note\r\n[Jine]\r\na=1\r\n[hodnoty]\r\nNAZEV=old\r\nPoznamka=keep\r\n"));
    TPlatba p;
    p[pole::Nazev] = QStringLiteral("new");
    QString chyba;
    QVERIFY(zapisDoklad(cesta, p));
    const QByteArray obsah = obsahSouboru(cesta);
    QVERIFY(obsah.startsWith("; my note\r\n[Jine]\r\na=1\r\n[hodnoty]\r\nNAZEV=new\r\nPoznamka=keep\r\nUlice=\r\n"));
    QVERIFY(obsah.endsWith("Zprava=\r\n"));
}

void TestDoklad::cteniSVychozimi()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("003.slo"));
    QVERIFY(zapisSoubor(cesta, "[Hodnoty]\r\nNazev=x\r\n"));
    TPlatba p = *nactiDoklad(cesta);
    QCOMPARE(p[pole::PredcisliUctu], QStringLiteral("000000"));
    QCOMPARE(p[pole::Castka], QStringLiteral("0"));
    QCOMPARE(p[pole::CastkaDesetiny], QStringLiteral("00"));
    QCOMPARE(p[pole::Ulice], QString());
    // Present but empty is not the default.
    QVERIFY(zapisSoubor(cesta, "[Hodnoty]\r\nPredcisliUctu=\r\n"));
    QCOMPARE((*nactiDoklad(cesta))[pole::PredcisliUctu], QString());
    // A file that vanished: every default.
    p = *nactiDoklad(dir.filePath(QStringLiteral("missing.slo")));
    QCOMPARE(p[pole::PredcisliUctu], QStringLiteral("000000"));
}

void TestDoklad::cteniPoradiVelikostUvozovky()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("004.slo"));
    QVERIFY(zapisSoubor(cesta, "x=y\r\n[HODNOTY]\r\nzprava='ahoj'\r\nCASTKA = 12 \r\nnazev=\" Nov\xe1k \"\r\n"));
    const TPlatba p = *nactiDoklad(cesta);
    QCOMPARE(p[pole::Zprava], QStringLiteral("ahoj"));
    QCOMPARE(p[pole::Castka], QStringLiteral("12"));
    QCOMPARE(p[pole::Nazev], QStringLiteral(" Novák "));
}

void TestDoklad::cislovani_data()
{
    QTest::addColumn<QStringList>("soubory");
    QTest::addColumn<QString>("dalsi");
    auto jmena = [](int od, int po) {
        QStringList seznam;
        for (int i = od; i <= po; ++i)
            seznam << QString::number(i).rightJustified(3, u'0') + QStringLiteral(".slo");
        return seznam;
    };
    QTest::newRow("empty") << QStringList() << "001.slo";
    QTest::newRow("1 to 7") << jmena(1, 7) << "008.slo";
    QTest::newRow("gap") << QStringList({QStringLiteral("001.slo"), QStringLiteral("003.slo")}) << "004.slo";
    QTest::newRow("099") << jmena(98, 99) << "100.slo";
    QTest::newRow("999") << jmena(998, 999) << "1000.slo";
    QTest::newRow("past 1000") << QStringList({QStringLiteral("999.slo"), QStringLiteral("1000.slo")}) << "1001.slo";
    QTest::newRow("foreign name") << QStringList({QStringLiteral("001.slo"), QStringLiteral("zaloha.slo")}) << "002.slo";
    QTest::newRow("only foreign") << QStringList({QStringLiteral("001x.slo")}) << "001.slo";
    QTest::newRow("hidden candidate skipped") << QStringList({QStringLiteral("001.slo")}) << "002.slo";
}

void TestDoklad::cislovani()
{
    QFETCH(QStringList, soubory);
    QFETCH(QString, dalsi);
    QTemporaryDir dir;
    for (const QString &jmeno : soubory)
        QVERIFY(zapisSoubor(dir.filePath(jmeno), "[Hodnoty]\r\n"));
    QCOMPARE(DalsiJmenoSouboru(dir.path()), dalsi);
}

void TestDoklad::radekSeznamu_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("celkem");
    QTest::newRow("one digit") << QByteArray("[Hodnoty]\r\nCastka=1250\r\nCastkaDesetiny=5\r\n") << "1250,50";
    QTest::newRow("three digits") << QByteArray("[Hodnoty]\r\nCastka=1250\r\nCastkaDesetiny=123\r\n") << "1250,12";
    QTest::newRow("missing") << QByteArray("[Hodnoty]\r\nCastka=1250\r\n") << "1250,00";
    QTest::newRow("empty") << QByteArray("[Hodnoty]\r\nCastka=1250\r\nCastkaDesetiny=\r\n") << "1250,00";
    QTest::newRow("no amount") << QByteArray("[Hodnoty]\r\n") << ",00";
}

void TestDoklad::radekSeznamu()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, celkem);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("001.slo"));
    QVERIFY(zapisSoubor(cesta, obsah));
    QCOMPARE(NactiRadekSeznamu(cesta).celkem, celkem);
}

void TestDoklad::novyDokladNikdyNeprepise()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("001.slo"));
    QVERIFY(zapisSoubor(cesta, "[Hodnoty]\r\nNazev=Prvn\xed\r\n"));
    TPlatba p;
    p[pole::Nazev] = QStringLiteral("Druhý");
    QString chyba;
    // The name is taken: the slip goes to the next free one, the other stays as it was.
    QCOMPARE(*zapisNovyDoklad(cesta, p), dir.filePath(QStringLiteral("002.slo")));
    QCOMPARE(obsahSouboru(cesta), QByteArray("[Hodnoty]\r\nNazev=Prvn\xed\r\n"));
    // The same bytes as any other slip written from scratch.
    QVERIFY(zapisDoklad(dir.filePath(QStringLiteral("srovnani.slo")), p));
    QCOMPARE(obsahSouboru(dir.filePath(QStringLiteral("002.slo"))), obsahSouboru(dir.filePath(QStringLiteral("srovnani.slo"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3); // nothing left behind
    // A folder that is not there: an error, nothing written.
    const auto novy = zapisNovyDoklad(dir.filePath(QStringLiteral("chybi/001.slo")), p);
    QVERIFY(!novy);
    QCOMPARE(slovy(novy, Verze::ceska()), QStringLiteral("Unable to write to %1. Soubor nebo složka neexistuje").arg(dir.filePath(QStringLiteral("chybi/001.slo"))));
}

void TestDoklad::dvaProcesyUkladajiNoveDoklady()
{
    // Three copies of the program save new slips into one folder at the same moment.
    QTemporaryDir dir;
    constexpr int Kazdy = 40;
    const QStringList jmena = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    std::vector<std::unique_ptr<QProcess>> procesy;
    for (const QString &jmeno : jmena) {
        procesy.push_back(std::make_unique<QProcess>());
        procesy.back()->start(QStringLiteral(NOVEDOKLADY), {dir.path(), jmeno, QString::number(Kazdy)});
    }
    for (auto &proces : procesy) {
        QVERIFY(proces->waitForFinished(60000));
        QCOMPARE(proces->exitCode(), 0);
    }
    const QStringList soubory = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(soubory.size(), Kazdy * int(jmena.size()));
    QSet<QString> nazvy;
    for (const QString &soubor : soubory)
        nazvy.insert((*nactiDoklad(dir.filePath(soubor)))[pole::Nazev]);
    for (const QString &jmeno : jmena)
        for (int i = 0; i < Kazdy; ++i)
            QVERIFY2(nazvy.contains(jmeno + u'-' + QString::number(i)), qPrintable(jmeno + u'-' + QString::number(i)));
}

void TestDoklad::textyVJazyceVolajiciho_data()
{
    QTest::addColumn<int>("verze");
    QTest::addColumn<QString>("popisekCastky");
    QTest::addColumn<QString>("popisekNazvu");
    QTest::addColumn<QString>("cizi");
    QTest::newRow("Czech") << 0 << QStringLiteral("Částka v Kč") << QStringLiteral("Název majitele účtu") << QStringLiteral("není to kvitanka");
    QTest::newRow("Slovak") << 1 << QStringLiteral("Suma v Kč") << QStringLiteral("Názov majiteľa účtu") << QStringLiteral("nie je to kvitenka");
}

void TestDoklad::textyVJazyceVolajiciho()
{
    // The labels and the reason a file is no slip come in the language asked for, whatever
    // language the program shows: the process-wide one is set to the other.
    QFETCH(int, verze);
    QFETCH(QString, popisekCastky);
    QFETCH(QString, popisekNazvu);
    QFETCH(QString, cizi);
    QCOMPARE(popisekVEditoru(pole::Castka, QStringLiteral("Kč"), verze), popisekCastky);
    QCOMPARE(popisekVEditoru(pole::Nazev, QStringLiteral("Kč"), verze), popisekNazvu);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("001.slo"));
    QVERIFY(zapisSoubor(cesta, "[Jine]\r\nx=1\r\n"));
    QCOMPARE(NactiRadekSeznamu(cesta, verze).chyba, cizi);
    // A file that cannot be read: the platform's frame, then the reason.
    const QString slozka = dir.filePath(QStringLiteral("002.slo"));
    QVERIFY(QDir().mkpath(slozka));
    const auto doklad = nactiDoklad(slozka);
    QVERIFY(!doklad);
    QVERIFY2(slovy(doklad, verze).startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(slozka)), qPrintable(slovy(doklad, verze)));
}

QTEST_GUILESS_MAIN(TestDoklad)
#include "test_doklad.moc"
