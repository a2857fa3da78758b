#include "presets/predvolby.h"
#include "platform/cp1250.h"
#include "pomocnik.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestPredvolby : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void radekBajtPoBajtu();
    void cteniKoncuRadku_data();
    void cteniKoncuRadku();
    void rozlozRadek();
    void nazevPredvolby();
    void existujeBezOhleduNaVelikost();
    void chybyCteniAZapisu();
    void slouceni_data();
    void slouceni();
};

void TestPredvolby::radekBajtPoBajtu()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(SouborPredvoleb);
    TPlatba p;
    p[pole::Nazev] = QStringLiteral("Vodárna");
    p[pole::Ulice] = QStringLiteral("Hlavní 1");
    p[pole::Obec] = QStringLiteral("Město");
    p[pole::PSC] = QStringLiteral("100 00");
    p[pole::CisloUctu] = QStringLiteral("123456789");
    p[pole::KodBanky] = QStringLiteral("1234");
    p[pole::VariabilniSymbol] = QStringLiteral("2024");
    p[pole::UcelPlatby] = QStringLiteral("Vodné");
    p[pole::Castka] = QStringLiteral("500");
    p[pole::CastkaDesetiny] = QStringLiteral("00");
    p[pole::CastkaSlovy] = QStringLiteral("pětset");
    const QString radek = SestavRadek(p);
    // Fifteen values, each followed by "|": no constant and no specific symbol leave two empty
    // values between the variable symbol and the purpose.
    QCOMPARE(radek, QStringLiteral("Vodárna|Hlavní 1|Město|100 00||123456789|1234|2024|||Vodné|500|00|pětset||"));
    QCOMPARE(radek.count(u'|'), 15);
    QVERIFY(UlozPredvolby(cesta, {radek}));
    QCOMPARE(obsahSouboru(cesta),
             QByteArray("Vod\xe1rna|Hlavn\xed 1|M\xec" "sto|100 00||123456789|1234|2024|||Vodn\xe9|500|00|p\xec" "tset||\r\n"));
    QCOMPARE(RozlozRadek(radek), p);
}

void TestPredvolby::cteniKoncuRadku_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QStringList>("radky");
    QTest::newRow("crlf") << QByteArray("a|\r\nb|\r\n") << QStringList({QStringLiteral("a|"), QStringLiteral("b|")});
    QTest::newRow("no final break") << QByteArray("a|\r\nb|") << QStringList({QStringLiteral("a|"), QStringLiteral("b|")});
    QTest::newRow("empty line in the middle") << QByteArray("a|\r\n\r\nb|\r\n")
                                              << QStringList({QStringLiteral("a|"), QString(), QStringLiteral("b|")});
    QTest::newRow("lone cr and lf") << QByteArray("a|\rb|\nc|") << QStringList({QStringLiteral("a|"), QStringLiteral("b|"), QStringLiteral("c|")});
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void TestPredvolby::cteniKoncuRadku()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QStringList, radky);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(SouborPredvoleb);
    QVERIFY(zapisSoubor(cesta, obsah));
    const auto precteno = NactiPredvolby(cesta);
    QVERIFY(precteno);
    QCOMPARE(*precteno, radky);
}

void TestPredvolby::rozlozRadek()
{
    TPlatba abc = RozlozRadek(QStringLiteral("A|B|C"));
    QCOMPARE(abc[pole::Nazev], QStringLiteral("A"));
    QCOMPARE(abc[pole::Ulice], QStringLiteral("B"));
    for (int i = pole::Obec; i < PocetPoliPlatby; ++i)
        QCOMPARE(abc[i], QString());
    QCOMPARE(RozlozRadek(QStringLiteral("bez oddelovace")), TPlatba{});
    // Text after the fifteenth separator is ignored.
    const TPlatba dlouhy = RozlozRadek(QString(QStringLiteral("x|")).repeated(15) + QStringLiteral("navic|"));
    QCOMPARE(dlouhy[pole::Zprava], QStringLiteral("x"));
}

void TestPredvolby::nazevPredvolby()
{
    QCOMPARE(NazevPredvolby(QStringLiteral("Novák|a|")), QStringLiteral("Novák"));
    QCOMPARE(NazevPredvolby(QStringLiteral("bez")), QString());
    QCOMPARE(NazevPredvolby(QStringLiteral("|x|")), QString());
}

void TestPredvolby::existujeBezOhleduNaVelikost()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(SouborPredvoleb);
    QVERIFY(UlozPredvolby(cesta, {QStringLiteral("NOVÁK|x|"), QStringLiteral("cely radek"), QStringLiteral("|zacina")}));
    const auto existuje = [&cesta](const QString &nazev) {
        const auto v = PredvolbaExistuje(cesta, nazev);
        return v ? int(*v) : -1; // -1: the file could not be read
    };
    QCOMPARE(existuje(QStringLiteral("novák")), 1);
    QCOMPARE(existuje(QStringLiteral("novak")), 0);
    QCOMPARE(existuje(QStringLiteral("CELY RADEK")), 1);
    QCOMPARE(existuje(QStringLiteral("|zacina")), 1);
    QVERIFY(!PredvolbaExistuje(dir.filePath(QStringLiteral("chybi.pvb")), QStringLiteral("novák")));
}

void TestPredvolby::chybyCteniAZapisu()
{
    QTemporaryDir dir;
    const QString chybi = dir.filePath(QStringLiteral("chybi.pvb"));
    const auto radky = NactiPredvolby(chybi);
    QVERIFY(!radky);
    QString chyba = slovy(radky, Verze::ceska());
    QVERIFY2(chyba.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(chybi)), qPrintable(chyba));
    QVERIFY(chyba.size() > QStringLiteral("Cannot open file \"%1\". ").arg(chybi).size());

    const QString slozka = dir.filePath(QStringLiteral("predvolby.pvb"));
    QVERIFY(QDir().mkdir(slozka));
    const auto ulozeno = UlozPredvolby(slozka, {QStringLiteral("a|")});
    QVERIFY(!ulozeno);
    chyba = slovy(ulozeno, Verze::ceska());
    QVERIFY2(chyba.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(slozka)), qPrintable(chyba));
}

void TestPredvolby::slouceni_data()
{
    // Lines are written short here: "name|value|"; the file gets CR LF after each.
    QTest::addColumn<QStringList>("puvodni");  // as this window read the file
    QTest::addColumn<QStringList>("nove");     // as this window wants it
    QTest::addColumn<QStringList>("vSouboru"); // the file now, after another copy saved
    QTest::addColumn<QStringList>("vysledek");
    const auto r = [](std::initializer_list<const char16_t *> radky) {
        QStringList l;
        for (const char16_t *radek : radky)
            l << QString::fromUtf16(radek);
        return l;
    };
    const QStringList ab = r({u"A|1|", u"B|1|"});
    QTest::newRow("nobody else") << ab << r({u"A|1|", u"B|1|", u"C|1|"}) << ab << r({u"A|1|", u"B|1|", u"C|1|"});
    QTest::newRow("both added") << ab << r({u"A|1|", u"B|1|", u"C|1|"}) << r({u"A|1|", u"B|1|", u"D|1|"})
                                << r({u"A|1|", u"B|1|", u"C|1|", u"D|1|"});
    QTest::newRow("we removed, they added") << ab << r({u"B|1|"}) << r({u"A|1|", u"B|1|", u"D|1|"}) << r({u"B|1|", u"D|1|"});
    QTest::newRow("they changed what we kept") << ab << r({u"A|1|", u"B|1|", u"C|1|"}) << r({u"A|2|", u"B|1|"})
                                               << r({u"A|2|", u"B|1|", u"C|1|"});
    QTest::newRow("both changed: ours") << ab << r({u"A|3|", u"B|1|"}) << r({u"A|2|", u"B|1|"}) << r({u"A|3|", u"B|1|"});
    QTest::newRow("they removed what we kept") << ab << r({u"A|1|", u"B|1|", u"C|1|"}) << r({u"B|1|"})
                                               << r({u"B|1|", u"C|1|"});
    QTest::newRow("renamed keeps its place") << ab << r({u"X|1|", u"B|1|"}) << r({u"A|1|", u"B|1|", u"D|1|"})
                                             << r({u"X|1|", u"B|1|", u"D|1|"});
    QTest::newRow("two of one name stay two") << r({u"A|1|"}) << r({u"A|1|", u"A|2|"}) << r({u"A|1|"})
                                              << r({u"A|1|", u"A|2|"});
    QTest::newRow("names differ in case") << QStringList() << r({u"novák|1|"}) << r({u"Novák|1|"})
                                          << r({u"novák|1|", u"Novák|1|"});
    QTest::newRow("no file yet") << QStringList() << r({u"A|1|"}) << QStringList() << r({u"A|1|"});
}

void TestPredvolby::slouceni()
{
    QFETCH(QStringList, puvodni);
    QFETCH(QStringList, nove);
    QFETCH(QStringList, vSouboru);
    QFETCH(QStringList, vysledek);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(SouborPredvoleb);
    if (!vSouboru.isEmpty())
        QVERIFY(UlozPredvolby(cesta, vSouboru));
    const auto zapsano = UlozPredvolbySloucene(cesta, puvodni, nove);
    QVERIFY(zapsano);
    QCOMPARE(*zapsano, vysledek);
    QByteArray bajty;
    for (const QString &radek : vysledek)
        bajty += cp1250::naBajty(radek) + "\r\n";
    QCOMPARE(obsahSouboru(cesta), bajty);
}

QTEST_GUILESS_MAIN(TestPredvolby)
#include "test_predvolby.moc"
