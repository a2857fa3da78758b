#include "payment/okna/kodplatbyokno.h"
#include "pomocnik.h"
#include "ui/dialogy.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestKodPlatbyOkno : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void jmenoObrazku_data();
    void jmenoObrazku();
    void dvaObrazkyVedleSebe();
};

namespace {

TPlatba platba(const QString &nazev, const QString &vs)
{
    TPlatba p;
    p[pole::Nazev] = nazev;
    p[pole::CisloUctu] = QStringLiteral("2000145399");
    p[pole::PredcisliUctu] = QStringLiteral("19");
    p[pole::KodBanky] = QStringLiteral("0800");
    p[pole::VariabilniSymbol] = vs;
    p[pole::Castka] = QStringLiteral("1250");
    p[pole::CastkaDesetiny] = QStringLiteral("50");
    return p;
}

} // namespace

void TestKodPlatbyOkno::jmenoObrazku_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("vs");
    QTest::addColumn<QString>("jmeno");
    QTest::newRow("qr platba") << QStringLiteral("QR Platba") << QStringLiteral("Vodárna Praha, a.s.") << QStringLiteral("2026001")
                               << QStringLiteral("qr-platba-Vodárna-Praha-a-s-2026001.png");
    QTest::newRow("pay by square") << QStringLiteral("PAY by square") << QStringLiteral("Žilina") << QString()
                                   << QStringLiteral("pay-by-square-Žilina.png");
    QTest::newRow("nic") << QStringLiteral("QR Platba") << QStringLiteral("  /../  ") << QString() << QStringLiteral("qr-platba.png");
    QTest::newRow("cesta v nazvu") << QStringLiteral("QR Platba") << QStringLiteral("../../etc/x") << QStringLiteral("1")
                                   << QStringLiteral("qr-platba-etc-x-1.png");
}

void TestKodPlatbyOkno::jmenoObrazku()
{
    QFETCH(QString, kod);
    QFETCH(QString, nazev);
    QFETCH(QString, vs);
    QFETCH(QString, jmeno);
    QCOMPARE(::jmenoObrazku(kod, platba(nazev, vs)), jmeno);
}

// Two slips' codes saved one after the other through the window's button, each under the name
// offered: two pictures, the first one kept.
void TestKodPlatbyOkno::dvaObrazkyVedleSebe()
{
    ZachytZprav zpravy;
    QTemporaryDir slozka;
    QStringList nabidnuta;
    nastavUkladaciDialog([&](const ZadaniUlozeni &zadani) {
        nabidnuta << zadani.jmeno;
        return std::optional<VolbaSouboru>(VolbaSouboru{slozka.filePath(zadani.jmeno), 0});
    });
    for (const QString &vs : {QStringLiteral("2026001"), QStringLiteral("2026002")}) {
        TKodPlatby okno(platba(QStringLiteral("Vodárna"), vs), QStringLiteral("Kč"), 0);
        okno.show();
        klikni(okno, "Tl_UlozitPng");
    }
    nastavUkladaciDialog({});
    QCOMPARE(nabidnuta, (QStringList{QStringLiteral("qr-platba-Vodárna-2026001.png"), QStringLiteral("qr-platba-Vodárna-2026002.png")}));
    for (const QString &jmeno : std::as_const(nabidnuta))
        QVERIFY2(!QImage(slozka.filePath(jmeno)).isNull(), qPrintable(jmeno));
    QVERIFY(zpravy.boxy.isEmpty());
}

QTEST_MAIN(TestKodPlatbyOkno)
#include "test_kodplatbyokno.moc"
