#include "words/slova.h"
// The slip's fields beside the words: a field and the function share the name CastkaSlovy.
#include "documents/doklad.h"

#include <QtTest>

class TestSlova : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textNaCislo_data();
    void textNaCislo();
    void cesky_data();
    void cesky();
    void slovensky_data();
    void slovensky();
    void jinaVerzeNechavaSlova();
    void slovaDoPoleDokladu();
};

void TestSlova::textNaCislo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cislo");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-12" << -12;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("dots dropped 1.250") << "1.250" << 1250;
    QTest::newRow("dots dropped 12.50") << "12.50" << 1250;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("letters dropped") << "1 2a3" << 123;
    QTest::newRow("only letters") << "abc" << 0;
    QTest::newRow("max") << "2147483647" << 2147483647;
    QTest::newRow("min") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("too big") << "2147483648" << 0;
    QTest::newRow("far too big") << "99999999999999999999" << 0;
    QTest::newRow("sign inside") << "1-2" << 0;
    QTest::newRow("two signs") << "--1" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("100000") << "100000" << 100000;
}

void TestSlova::textNaCislo()
{
    QFETCH(QString, text);
    QFETCH(int, cislo);
    QCOMPARE(TextNaCislo(text), cislo);
}

void TestSlova::cesky_data()
{
    QTest::addColumn<int>("castka");
    QTest::addColumn<QString>("slova");
    const std::pair<int, const char *> tabulka[] = {
        {1, "jedna"}, {2, "dvě"}, {7, "sedm"}, {12, "dvanáct"}, {21, "dvacetjedna"}, {40, "čtyřicet"},
        {100, "jednosto"}, {101, "jednostojedna"}, {121, "jednostodvacetjedna"}, {215, "dvěstěpatnáct"},
        {1000, "jedentisíc"}, {1250, "jedentisícdvěstěpadesát"}, {2001, "dvatisícejedna"},
        {2500, "dvatisícepětset"}, {4444, "čtyřitisícečtyřistačtyřicetčtyři"},
        {5342, "pěttisíctřistačtyřicetdvě"}, {10500, "desettisícpětset"}, {12000, "dvanácttisíc"},
        {20000, "dvacettisíc"}, {21000, "dvacetjedentisíc"}, {22000, "dvacetdvatisíce"},
        {30040, "třicettisícčtyřicet"}, {45678, "čtyřicetpěttisícšestsetsedmdesátosm"},
        {99999, "devadesátdevěttisícdevětsetdevadesátdevět"}, {100000, ""}, {0, ""}, {-12, ""},
    };
    for (const auto &[castka, slova] : tabulka)
        QTest::addRow("%d", castka) << castka << QString::fromUtf8(slova);
}

void TestSlova::cesky()
{
    QFETCH(int, castka);
    QFETCH(QString, slova);
    QCOMPARE(CastkaSlovyCZ(castka), slova);
    QCOMPARE(*CastkaSlovy(0, castka), slova);
}

void TestSlova::slovensky_data()
{
    QTest::addColumn<int>("castka");
    QTest::addColumn<QString>("slova");
    const std::pair<int, const char *> tabulka[] = {
        {1, "jedna"}, {2, "dve"}, {4, "štyri"}, {7, "sedem"}, {12, "dvanásť"}, {21, "dvadsaťjedna"},
        {60, "šesťdesiat"}, {101, "jednostojedna"}, {121, "jednostodvadsaťjedna"}, {215, "dvestopätnásť"},
        {500, "päťset"}, {600, "šestset"}, {1000, "jedentisíc"}, {1250, "jedentisícdvestopäťdesiat"},
        {2001, "dvetisícjedna"}, {2500, "dvetisícpäťset"}, {3003, "tritisíckytri"},
        {4444, "štyritisíckyštyristoštyridsaťštyri"}, {5342, "päťtisíctristoštyridsaťdve"},
        {10500, "desettisícpäťset"}, {12000, "dvanásťtisíc"}, {20000, "dvadsaťtisíc"},
        {21000, "dvadsaťjedentisíc"}, {22000, "dvadsaťdvetisíc"},
        {23456, "dvadsaťtritisíckyštyristopäťdesiatšest"}, {45678, "štyridsaťpäťtisícšestsetsedemdesiatosem"},
        {99999, "deväťdesiatdeväťtisícdeväťsetdeväťdesiatdeväť"}, {100000, ""}, {0, ""}, {-5, ""},
    };
    for (const auto &[castka, slova] : tabulka)
        QTest::addRow("%d", castka) << castka << QString::fromUtf8(slova);
}

void TestSlova::slovensky()
{
    QFETCH(int, castka);
    QFETCH(QString, slova);
    QCOMPARE(CastkaSlovySK(castka), slova);
    QCOMPARE(*CastkaSlovy(1, castka), slova);
}

void TestSlova::jinaVerzeNechavaSlova()
{
    QVERIFY(!CastkaSlovy(2, 5).has_value());
    QVERIFY(!CastkaSlovy(-1, 5).has_value());
}

void TestSlova::slovaDoPoleDokladu()
{
    TPlatba platba;
    platba[pole::CastkaSlovy] = CastkaSlovy(0, 5).value();
    QCOMPARE(platba[pole::CastkaSlovy], CastkaSlovyCZ(5));
    QCOMPARE(QStringView(popisPole(pole::CastkaSlovy).klic), u"CastkaSlovy");
}

QTEST_GUILESS_MAIN(TestSlova)
#include "test_slova.moc"
