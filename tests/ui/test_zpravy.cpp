#include "pomocnik.h"
#include "ui/obsluha.h"
#include "ui/zpravy.h"

#include <QtTest>

class TestZpravy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { zpravy::nastavTitulAplikace(QStringLiteral("Kvitanky")); }
    void dotaz_data();
    void dotaz();
    void dotazBezBoxu();
    void titulek();
    void tecka_data();
    void tecka();
    void obsluhaZachytiChybu();
};

void TestZpravy::dotaz_data()
{
    QTest::addColumn<int>("styl");
    QTest::addColumn<int>("ikona");
    QTest::addColumn<QList<zpravy::Odpoved>>("tlacitka");
    using zpravy::Ano, zpravy::Ne, zpravy::Zrusit;
    QTest::newRow("1") << 1 << int(zpravy::Ikona::Otaznik) << QList<zpravy::Odpoved>{Ano, Ne};
    QTest::newRow("2") << 2 << int(zpravy::Ikona::Varovani) << QList<zpravy::Odpoved>{Ano, Ne};
    QTest::newRow("3") << 3 << int(zpravy::Ikona::Otaznik) << QList<zpravy::Odpoved>{Ano, Ne, Zrusit};
    QTest::newRow("4") << 4 << int(zpravy::Ikona::Varovani) << QList<zpravy::Odpoved>{Ano, Ne, Zrusit};
}

void TestZpravy::dotaz()
{
    QFETCH(int, styl);
    QFETCH(int, ikona);
    QFETCH(QList<zpravy::Odpoved>, tlacitka);
    ZachytZprav zachyt;
    // Enter answers the default button, which is No in every style.
    QCOMPARE(Dotaz(QString(), QStringLiteral("?"), styl), int(zpravy::Ne));
    QCOMPARE(zachyt.boxy.size(), 1);
    QCOMPARE(int(zachyt.boxy[0].ikona), ikona);
    QCOMPARE(zachyt.boxy[0].tlacitka, tlacitka);
    QCOMPARE(zachyt.boxy[0].vychozi, zpravy::Ne);
    zachyt.odpovedi = {zpravy::Ano};
    QCOMPARE(Dotaz(QStringLiteral("Upozornění"), QStringLiteral("?"), styl), int(zpravy::Ano));
    QCOMPARE(zachyt.boxy[1].titulek, QStringLiteral("Upozornění"));
}

void TestZpravy::dotazBezBoxu()
{
    ZachytZprav zachyt;
    QCOMPARE(Dotaz(QString(), QStringLiteral("?"), 0), int(zpravy::Zadna));
    QCOMPARE(Dotaz(QString(), QStringLiteral("?"), 5), int(zpravy::Zadna));
    QVERIFY(zachyt.boxy.isEmpty());
}

void TestZpravy::titulek()
{
    ZachytZprav zachyt;
    ZobrazZpravu(QStringLiteral("a"));
    zpravy::nastavTitulAplikace(QStringLiteral("Kvitenky"));
    ZobrazInformaci(QString(), QStringLiteral("b"));
    ZobrazVarovani(QStringLiteral("Vlastní"), QStringLiteral("c"));
    QCOMPARE(zachyt.boxy[0].titulek, QStringLiteral("Kvitanky"));
    QCOMPARE(zachyt.boxy[0].ikona, zpravy::Ikona::Informace);
    QCOMPARE(zachyt.boxy[1].titulek, QStringLiteral("Kvitenky"));
    QCOMPARE(zachyt.boxy[2].titulek, QStringLiteral("Vlastní"));
    QCOMPARE(zachyt.boxy[2].ikona, zpravy::Ikona::Varovani);
    QCOMPARE(zachyt.boxy[2].tlacitka, QList<zpravy::Odpoved>{zpravy::Ok});
}

void TestZpravy::tecka_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zobrazeno");
    QTest::newRow("letter") << "Unable to write to /x/a.ini" << "Unable to write to /x/a.ini.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("exclamation") << "Nelze načíst DLL!" << "Nelze načíst DLL!";
    QTest::newRow("parenthesis") << "x (y)" << "x (y)";
    QTest::newRow("comma comes before the stop") << "a," << "a,";
    QTest::newRow("slash comes after") << "a/" << "a/.";
    QTest::newRow("czech letter") << "soubor č" << "soubor č.";
    QTest::newRow("empty") << "" << "";
}

void TestZpravy::tecka()
{
    QFETCH(QString, text);
    QFETCH(QString, zobrazeno);
    ZachytZprav zachyt;
    ZobrazChybu(text);
    QCOMPARE(zachyt.boxy[0].text, zobrazeno);
    QCOMPARE(zachyt.boxy[0].ikona, zpravy::Ikona::Stop);
    QCOMPARE(zachyt.boxy[0].tlacitka, QList<zpravy::Odpoved>{zpravy::Ok});
    QCOMPARE(zachyt.boxy[0].titulek, QStringLiteral("Kvitanky"));
}

void TestZpravy::obsluhaZachytiChybu()
{
    ZachytZprav zachyt;
    bool dobehlo = false;
    QVERIFY(!chranene([&] {
        throw Chyba(QStringLiteral("Unable to write to /a"));
        dobehlo = true;
    }));
    QVERIFY(!dobehlo);
    QCOMPARE(zachyt.boxy.size(), 1);
    QCOMPARE(zachyt.boxy[0].text, QStringLiteral("Unable to write to /a."));
    QVERIFY(chranene([] {}));
}

QTEST_MAIN(TestZpravy)
#include "test_zpravy.moc"
