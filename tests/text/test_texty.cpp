#include "text/texty.h"

#include <QtTest>

class TestTexty : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {}
    void texty_data();
    void texty();
};

void TestTexty::texty_data()
{
    QTest::addColumn<int>("verze");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("ocekavano");
    QTest::newRow("cz title") << 0 << 10 << "Kvitanky";
    QTest::newRow("sk title") << 1 << 10 << "Kvitenky";
    QTest::newRow("cz 371") << 0 << 371 << "Není vybrána žádná položka.";
    QTest::newRow("sk 371") << 1 << 371 << "Nie je vybraná žiadna položka.";
    QTest::newRow("cz 120 with bar") << 0 << 120 << "Založte nový soubor příkazem Servis | Nastavení předvoleb plateb.";
    QTest::newRow("sk 121") << 1 << 121 << "Nie je definovaná žiadna predvoľba platobných údajov.";
    QTest::newRow("cz 89 as written") << 0 << 89 << "Nastaveni údajů plátce";
    QTest::newRow("sk 203 as written") << 1 << 203 << "Zostava rozšířená";
    QTest::newRow("cz payment-code table") << 0 << 830 << "Nová z platebního kódu…";
    QTest::newRow("sk payment-code table") << 1 << 830 << "Nová z platobného kódu…";
    QTest::newRow("cz batch table") << 0 << 930 << "Příkaz k úhradě ABO";
    QTest::newRow("cz long values") << 0 << 3102 << "Hodnoty %1 jsou v souboru delší, než program uchová (%2 znaků), a uložením se zkrátí. Přesto uložit?";
    QTest::newRow("sk long values") << 1 << 3102 << "Hodnoty %1 sú v súbore dlhšie, než program uchová (%2 znakov), a uložením sa skrátia. Napriek tomu uložiť?";
    QTest::newRow("cz no entry") << 0 << 26 << "";
    QTest::newRow("sk no entry") << 1 << 26 << "";
    QTest::newRow("other version") << 7 << 10 << "";
    QTest::newRow("negative version") << -1 << 10 << "";
}

void TestTexty::texty()
{
    QFETCH(int, verze);
    QFETCH(int, id);
    QFETCH(QString, ocekavano);
    QCOMPARE(NactiText(id, verze), ocekavano);
}

QTEST_GUILESS_MAIN(TestTexty)
#include "test_texty.moc"
