#include "overview/prehled.h"
#include "overview/tabulka.h"
#include "pomocnik.h"
#include "text/texty.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestPrehled : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nactiData_data();
    void nactiData();
    void nazevSouboruZkracen();
    void nactiPrehled();
    void zadnySoubor();
    void mnohoSouboruVPoradi();
    void filtrAPozice();
    void radkyNajednou();
    void typovaneRadky();
    void titulkySloupcu();
};

void TestPrehled::nactiData_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("sloupec");
    QTest::addColumn<QString>("hodnota");
    QTest::newRow("150 and 5") << QByteArray("[Hodnoty]\r\nCastka=150\r\nCastkaDesetiny=5\r\n") << int(D_Castka) << "150,50";
    QTest::newRow("123") << QByteArray("[Hodnoty]\r\nCastka=150\r\nCastkaDesetiny=123\r\n") << int(D_Castka) << "150,12";
    QTest::newRow("absent") << QByteArray("[Hodnoty]\r\n") << int(D_Castka) << "0,00";
    QTest::newRow("empty hundredths") << QByteArray("[Hodnoty]\r\nCastkaDesetiny=\r\n") << int(D_Castka) << "0,00";
    QTest::newRow("nine nines") << QByteArray("[Hodnoty]\r\nCastka=999999999\r\nCastkaDesetiny=99\r\n") << int(D_Castka) << "999999999,99";
    QTest::newRow("longer than the column, an amount")
        << QByteArray("[Hodnoty]\r\nCastka=00000000000001250\r\nCastkaDesetiny=5\r\n") << int(D_Castka) << "1250,50";
    QTest::newRow("longer than the column, no amount")
        << QByteArray("[Hodnoty]\r\nCastka=123456789012345678\r\n") << int(D_Castka) << QStringLiteral("123456789012345\u2026");
    QTest::newRow("prefix") << QByteArray("[Hodnoty]\r\nPredcisliUctu=12\r\nCisloUctu=345678\r\n") << int(D_CisloUctu) << "12-345678";
    QTest::newRow("no prefix") << QByteArray("[Hodnoty]\r\nPredcisliUctu=\r\nCisloUctu=345678\r\n") << int(D_CisloUctu) << "345678";
    QTest::newRow("prefix alone") << QByteArray("[Hodnoty]\r\nPredcisliUctu=12\r\n") << int(D_CisloUctu) << "12-";
    QTest::newRow("blanks trimmed by the file rules") << QByteArray("[Hodnoty]\r\nNazev=  Nov\xe1k\r\n") << int(D_Nazev) << "Novák";
    QTest::newRow("quoted blanks kept") << QByteArray("[Hodnoty]\r\nNazev=\"  Nov\xe1k\"\r\n") << int(D_Nazev) << "  Novák";
    // The currency the slip is written in: its account country's, by the bank code.
    QTest::newRow("Czech bank") << QByteArray("[Hodnoty]\r\nKodBanky=0800\r\n") << int(D_Mena) << "Kč";
    QTest::newRow("Slovak bank") << QByteArray("[Hodnoty]\r\nKodBanky=1100\r\n") << int(D_Mena) << "€";
    QTest::newRow("Czech bank in both lists") << QByteArray("[Hodnoty]\r\nKodBanky=2010\r\n") << int(D_Mena) << "Kč";
    QTest::newRow("no bank code, Czech version") << QByteArray("[Hodnoty]\r\n") << int(D_Mena) << "Kč";
}

void TestPrehled::nactiData()
{
    QFETCH(QByteArray, obsah);
    QFETCH(int, sloupec);
    QFETCH(QString, hodnota);
    QTemporaryDir dir;
    QVERIFY(zapisSoubor(dir.filePath(QStringLiteral("001.slo")), obsah));
    const TData d = NactiData(dir.path() + u'/', QStringLiteral("001.slo"));
    QCOMPARE(d[sloupec], hodnota);
    QCOMPARE(d[D_Doklad], QStringLiteral("001.slo"));
}

void TestPrehled::nazevSouboruZkracen()
{
    QTemporaryDir dir;
    QVERIFY(zapisSoubor(dir.filePath(QStringLiteral("1234567890.slo")),
                        "[Hodnoty]\r\nNazev=" + QByteArray(40, 'n') + "\r\nPredcisliUctu=123456\r\nCisloUctu=1234567890\r\n"
                        "Castka=0001234567890\r\nCastkaDesetiny=50\r\n"));
    Tabulka tabulka;
    QVERIFY(NactiPrehled(dir.path() + u'/', tabulka));
    QCOMPARE(tabulka.hodnota(0, 1), QStringLiteral("1234567890"));
    QCOMPARE(tabulka.hodnota(0, 2), QString(30, u'n'));
    QCOMPARE(tabulka.hodnota(0, 6), QStringLiteral("123456-1234567890")); // 17 characters, the full width
    QCOMPARE(tabulka.hodnota(0, 12), QStringLiteral("0001234567890,50")); // every digit of the amount
}

void TestPrehled::nactiPrehled()
{
    QTemporaryDir dir;
    for (const char *jmeno : {"002.slo", "001.slo", "003.slo", ".004.slo"})
        QVERIFY(zapisSoubor(dir.filePath(QString::fromLatin1(jmeno)), "[Hodnoty]\r\nNazev=x\r\n"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.slo")));
    Tabulka tabulka;
    QVERIFY(NactiPrehled(dir.path() + u'/', tabulka));
    QVERIFY(tabulka.jeOtevrena());
    QCOMPARE(tabulka.pocetRadku(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tabulka.hodnota(i, 0), QString::number(i + 1));
        QCOMPARE(tabulka.hodnota(i, 1), QStringLiteral("00%1.slo").arg(i + 1));
    }
    QCOMPARE(tabulka.pozice(), 3);
    QCOMPARE(tabulka.sloupec(0).typ, Tabulka::Typ::Cele);
    QCOMPARE(tabulka.sloupec(13).nazev, QStringLiteral("Zprava"));
    // The currency for the window and the reports' totals; the exports keep their fourteen fields.
    QCOMPARE(tabulka.pocetSloupcu(), 15);
    QCOMPARE(tabulka.sloupec(14).nazev, QStringLiteral("Mena"));
    QCOMPARE(tabulka.pocetSloupcuExportu(), 14);
    // A bank code in neither list counts as the version's country.
    Tabulka slovensky;
    QVERIFY(NactiPrehled(dir.path() + u'/', slovensky, {}, 1));
    QCOMPARE(slovensky.hodnota(0, 14), QStringLiteral("€"));
    QCOMPARE(tabulka.hodnota(0, 14), QStringLiteral("Kč"));
}

void TestPrehled::mnohoSouboruVPoradi()
{
    // Enough files for the reading to spread over the cores: the rows keep the listing's order,
    // each with its own file's values, and the progress ends at the whole.
    QTemporaryDir dir;
    constexpr int Pocet = 1500;
    for (int i = 1; i <= Pocet; ++i)
        QVERIFY(zapisSoubor(dir.filePath(QStringLiteral("%1.slo").arg(i, 4, 10, QLatin1Char('0'))),
                            "[Hodnoty]\r\nNazev=n" + QByteArray::number(i) + "\r\nCastka=" + QByteArray::number(i) + "\r\n"));
    Tabulka tabulka;
    int posledni = 0;
    QVERIFY(NactiPrehled(dir.path() + u'/', tabulka, [&](int hotovo, int celkem) {
        QVERIFY(hotovo >= posledni && hotovo <= celkem);
        posledni = hotovo;
    }));
    QCOMPARE(posledni, Pocet);
    QCOMPARE(tabulka.pocetRadku(), Pocet);
    for (int i = 0; i < Pocet; ++i) {
        QCOMPARE(tabulka.hodnota(i, 0), QString::number(i + 1));
        QCOMPARE(tabulka.hodnota(i, 1), QStringLiteral("%1.slo").arg(i + 1, 4, 10, QLatin1Char('0')));
        QCOMPARE(tabulka.hodnota(i, 2), QStringLiteral("n%1").arg(i + 1));
        QCOMPARE(tabulka.hodnota(i, 12), QStringLiteral("%1,00").arg(i + 1));
    }
    QCOMPARE(tabulka.aktualni(), Pocet - 1);
}

void TestPrehled::zadnySoubor()
{
    QTemporaryDir dir;
    Tabulka tabulka;
    QVERIFY(!NactiPrehled(dir.path() + u'/', tabulka));
    QVERIFY(!tabulka.jeOtevrena());
    QVERIFY(!NactiPrehled(dir.path() + QStringLiteral("/chybi/"), tabulka));
}

void TestPrehled::filtrAPozice()
{
    Tabulka tabulka;
    pripravTabulkuPrehledu(tabulka);
    for (int i = 1; i <= 10; ++i) {
        tabulka.pridejRadek();
        tabulka.nastav(QStringLiteral("Id"), i);
    }
    QCOMPARE(tabulka.pozice(), 10);
    tabulka.nastavFiltr([&](int r) { return tabulka.hodnota(r, 0).toInt() >= 3 && tabulka.hodnota(r, 0).toInt() % 3 == 0; });
    QCOMPARE(tabulka.pozice(), 3);
    QCOMPARE(tabulka.pocetRadku(), 10);
    QStringList prosle;
    for (tabulka.prvni(); !tabulka.konec(); tabulka.dalsi())
        prosle << tabulka.hodnota(0);
    QCOMPARE(prosle, QStringList({QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("9")}));
    tabulka.nastavFiltr([](int) { return false; });
    QCOMPARE(tabulka.pozice(), -1);
    QVERIFY(tabulka.konec());
    tabulka.zrusFiltr();
    QCOMPARE(tabulka.pozice(), 1);
    const int zalozka = tabulka.zalozka();
    tabulka.dalsi();
    tabulka.vratSeNa(zalozka);
    QCOMPARE(tabulka.pozice(), 1);
    // Updates are announced once after a suspended walk.
    int oznameni = 0;
    connect(&tabulka, &Tabulka::zmenaPozice, this, [&] { ++oznameni; });
    tabulka.pozastavZobrazeni();
    for (tabulka.prvni(); !tabulka.konec(); tabulka.dalsi()) {}
    QCOMPARE(oznameni, 0);
    tabulka.obnovZobrazeni();
    QCOMPARE(oznameni, 1);
}

void TestPrehled::radkyNajednou()
{
    // Rows added whole behave as rows added one by one: cut to their columns, shown under a set
    // filter, the last one current, one announcement for all.
    Tabulka tabulka;
    pripravTabulkuPrehledu(tabulka);
    tabulka.pridejRadek();
    tabulka.nastav(QStringLiteral("Id"), 1);
    tabulka.nastavFiltr([](int) { return false; });
    QSignalSpy zmeny(&tabulka, &Tabulka::zmenaDat);
    tabulka.pridejRadky({{QStringLiteral("2"), QStringLiteral("a.slo"), QString(40, u'n')}, {QStringLiteral("3")}});
    QCOMPARE(zmeny.count(), 1);
    QCOMPARE(tabulka.pocetRadku(), 3);
    QCOMPARE(tabulka.viditelneRadky(), std::vector<int>({1, 2}));
    QCOMPARE(tabulka.hodnota(1, 2), QString(30, u'n'));
    QCOMPARE(tabulka.hodnota(2, 13), QString());
    QCOMPARE(tabulka.pozice(), 3);
}

void TestPrehled::typovaneRadky()
{
    // The display joins the account and cuts the name, a long amount loses its cut: the row still
    // knows its file and the account and amount as typed.
    QTemporaryDir dir;
    QVERIFY(zapisSoubor(dir.filePath(QStringLiteral("001.slo")),
                        "[Hodnoty]\r\nNazev=" + QByteArray(40, 'n') + "\r\nPredcisliUctu=000019\r\nCisloUctu=2000145399\r\n"
                        "KodBanky=0800\r\nCastka=123456789012345678\r\nCastkaDesetiny=5\r\n"));
    QVERIFY(zapisSoubor(dir.filePath(QStringLiteral("002.slo")), "[Hodnoty]\r\nCisloUctu=123456788\r\n"));
    Tabulka tabulka;
    QVERIFY(NactiPrehled(dir.path() + u'/', tabulka));
    QCOMPARE(tabulka.hodnota(0, 6), QStringLiteral("000019-2000145399"));
    const PuvodRadku &prvni = tabulka.puvod(0);
    QCOMPARE(prvni.soubor, QStringLiteral("001.slo"));
    QCOMPARE(prvni.predcisli, QStringLiteral("000019"));
    QCOMPARE(prvni.cislo, QStringLiteral("2000145399"));
    QCOMPARE(prvni.kodBanky, QStringLiteral("0800"));
    QCOMPARE(prvni.castka, QStringLiteral("123456789012345678"));
    QCOMPARE(prvni.desetiny, QStringLiteral("5"));
    QCOMPARE(tabulka.puvod(1).soubor, QStringLiteral("002.slo"));
    QCOMPARE(tabulka.puvod(1).predcisli, QString());
    QVERIFY(!tabulka.zmenenVMrizce(0) && !tabulka.zmenenVMrizce(1));

    // A value typed into the grid marks its row; the same value again does not. A deleted row
    // takes its origin along; a row typed in has none.
    tabulka.nastav(1, D_Castka + 1, tabulka.hodnota(1, D_Castka + 1));
    QVERIFY(!tabulka.zmenenVMrizce(1));
    tabulka.nastav(1, D_Castka + 1, QStringLiteral("5,00"));
    QVERIFY(tabulka.zmenenVMrizce(1));
    tabulka.smazRadek(0);
    QCOMPARE(tabulka.puvod(0).soubor, QStringLiteral("002.slo"));
    QVERIFY(tabulka.zmenenVMrizce(0));
    tabulka.pridejRadek();
    QCOMPARE(tabulka.puvod(1).soubor, QString());
}

using namespace Qt::StringLiterals;

// The columns' titles are the editor's labels in the user's language, the amount's with the
// currency unit, one for each column of the table.
void TestPrehled::titulkySloupcu()
{
    Tabulka tabulka;
    pripravTabulkuPrehledu(tabulka);
    const QStringList cesky = {u"Id"_s, u"Doklad"_s, u"Název majitele účtu"_s, u"Ulice"_s, u"Město"_s, u"PSČ"_s,
                               u"Číslo účtu"_s, u"Kód banky"_s, u"Variabilní symbol"_s, u"Konstantní symbol"_s,
                               u"Specifický symbol"_s, u"Účel platby"_s, u"Částka v Kč"_s, u"Zpráva pro příjemce"_s, u"Měna"_s};
    QCOMPARE(titulkyPrehledu(QStringLiteral("Kč"), Verze::ceska()), cesky);
    QCOMPARE(tabulka.pocetSloupcu(), cesky.size());
    const QStringList slovensky = {u"Id"_s, u"Doklad"_s, u"Názov majiteľa účtu"_s, u"Ulice"_s, u"Mesto"_s, u"PSČ"_s,
                                   u"Číslo účtu"_s, u"Kód banky"_s, u"Variabilný symbol"_s, u"Konštantný symbol"_s,
                                   u"Špecifický symbol"_s, u"Účel platby"_s, u"Suma v €"_s, u"Správa pre príjemcu"_s, u"Mena"_s};
    QCOMPARE(titulkyPrehledu(QStringLiteral("€"), Verze::slovenska()), slovensky);
    // The names and widths the exports and reports know the columns by.
    QCOMPARE(tabulka.sloupec(D_CisloUctu + 1).nazev, QStringLiteral("CisloUctu"));
    QCOMPARE(tabulka.sloupec(D_CisloUctu + 1).sirka, 17);
    QCOMPARE(tabulka.sloupec(D_Castka + 1).nazev, QStringLiteral("Castka"));
    QCOMPARE(tabulka.sloupec(D_Castka + 1).sirka, 16);
    QCOMPARE(tabulka.sloupec(D_Zprava + 1).sirka, 24);
    QCOMPARE(tabulka.sloupec(D_Mena + 1).nazev, QStringLiteral("Mena"));
}

QTEST_GUILESS_MAIN(TestPrehled)
#include "test_prehled.moc"
