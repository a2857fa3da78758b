#include "settings/nastaveni.h"
#include "pomocnik.h"

#include <QTemporaryDir>
#include <QtTest>

class TestNastaveni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void vychoziBezSouboru();
    void cteni();
    void prvniZapisPlatce();
    void kazdyDialogJenSvouSekci();
};

void TestNastaveni::vychoziBezSouboru()
{
    QTemporaryDir dir;
    const Nastaveni n = nactiNastaveni(dir.filePath(SouborNastaveni));
    QCOMPARE(n.ini.Verze, 0);
    QCOMPARE(n.ini.Mena, QStringLiteral("Kč"));
    QCOMPARE(n.platce, TPlatce{});
    QVERIFY(!QFile::exists(dir.filePath(SouborNastaveni)));
}

void TestNastaveni::cteni()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(SouborNastaveni);
    QVERIFY(zapisSoubor(cesta, "[Udaje]\r\nJmeno= Jan \r\nObec=Brno\r\n[Konfig]\r\nVerze=0x1\r\nMena=EUR\r\n"));
    const Nastaveni n = nactiNastaveni(cesta);
    QCOMPARE(n.platce[platce::Jmeno], QStringLiteral("Jan"));
    QCOMPARE(n.platce[platce::Obec], QStringLiteral("Brno"));
    QCOMPARE(n.ini.Verze, 1);
    QCOMPARE(n.ini.Mena, QStringLiteral("EUR"));
}

void TestNastaveni::prvniZapisPlatce()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(SouborNastaveni);
    TPlatce platce;
    platce[platce::Jmeno] = QStringLiteral("Jiří");
    platce[platce::Prijmeni] = QStringLiteral(" Novák ");
    QVERIFY(zapisPlatce(cesta, platce));
    QCOMPARE(obsahSouboru(cesta), QByteArray("[Udaje]\r\nJmeno=Ji\xf8\xed\r\nPrijmeni= Nov\xe1k \r\nUlice=\r\nCislo=\r\n"
                                             "PSC=\r\nObec=\r\nPosta=\r\nRezerva=\r\n"));
}

void TestNastaveni::kazdyDialogJenSvouSekci()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(SouborNastaveni);
    QVERIFY(zapisSoubor(cesta, "; hand made\r\n[Jine]\r\nx=1\r\n[Konfig]\r\nVerze=5\r\nNavic=a\r\n"));
    TINI ini;
    ini.Verze = 1;
    ini.Mena = QString();
    QVERIFY(zapisKonfig(cesta, ini));
    QCOMPARE(obsahSouboru(cesta), QByteArray("; hand made\r\n[Jine]\r\nx=1\r\n[Konfig]\r\nVerze=1\r\nNavic=a\r\nMena=\r\n"));
    ini.Verze = -1;
    QVERIFY(zapisKonfig(cesta, ini));
    QVERIFY(obsahSouboru(cesta).contains("Verze=-1\r\n"));
    QVERIFY(zapisPlatce(cesta, TPlatce{}));
    QVERIFY(obsahSouboru(cesta).startsWith("; hand made\r\n[Jine]\r\nx=1\r\n[Konfig]\r\nVerze=-1\r\nNavic=a\r\nMena=\r\n[Udaje]\r\nJmeno=\r\n"));
}

QTEST_GUILESS_MAIN(TestNastaveni)
#include "test_nastaveni.moc"
