// The calibration's keys in Kvitanky.ini: any template name makes a key of its own, and the keys
// the last version wrote with the name as it stood are still read.

#include "printing/kalibrace.h"

#include "platform/cp1250.h"
#include "platform/profil.h"

#include <QtTest>

class TestKalibrace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kazdeJmenoMaSvujKlic_data();
    void kazdeJmenoMaSvujKlic();
    void staryKlicSeCte();
};

namespace {
const QString Postovni = QStringLiteral("KvitPostovniPoukazkaA.fr3");
}

void TestKalibrace::kazdeJmenoMaSvujKlic_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::newRow("plain") << QStringLiteral("KvitA.fr3");
    QTest::newRow("line break and another template's name") << QStringLiteral("Kvitx\nKvitPostovniPoukazkaA.fr3");
    QTest::newRow("outside Windows-1250") << QStringLiteral("KvitΩmega.fr3");
    QTest::newRow("equals sign") << QStringLiteral("Kvit=Eq.fr3");
    QTest::newRow("Czech letters and a blank") << QStringLiteral("Kvit Příliš.fr3");
    QTest::newRow("semicolon, brackets, percent") << QStringLiteral(";Kvit[1]%41.fr3");
    QTest::newRow("slash of a printer key") << QStringLiteral("Kvit.fr3/tiskarna");
}

void TestKalibrace::kazdeJmenoMaSvujKlic()
{
    QFETCH(QString, jmeno);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kvitanky.ini"));
    const auto sablony = ulozKalibraci(ini, jmeno, Kalibrace{7, -3});
    QVERIFY2(sablony, qPrintable(slovy(sablony, Verze::ceska())));
    const auto tiskarny = ulozKalibraci(ini, jmeno, Kalibrace{1.5, 2}, QStringLiteral("HP"));
    QVERIFY2(tiskarny, qPrintable(slovy(tiskarny, Verze::ceska())));
    const Kalibrace k = nactiKalibraci(ini, jmeno);
    QCOMPARE(k.vpravo, 7.0);
    QCOMPARE(k.dolu, -3.0);
    const Kalibrace hp = nactiKalibraci(ini, jmeno, QStringLiteral("HP"));
    QVERIFY(hp.vlastni);
    QCOMPARE(hp.vpravo, 1.5);
    // No other template is moved by it.
    for (const QString &jiny : {Postovni, QStringLiteral("Kvit.fr3"), QStringLiteral("KvitA.fr3"), QStringLiteral("Kvit")}) {
        if (jiny == jmeno)
            continue;
        QVERIFY2(nactiKalibraci(ini, jiny).nulova(), qPrintable(jiny));
        QVERIFY2(nactiKalibraci(ini, jiny, QStringLiteral("HP")).nulova(), qPrintable(jiny));
    }
}

void TestKalibrace::staryKlicSeCte()
{
    // Written by the last version: the name as it stood, in Windows-1250.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kvitanky.ini"));
    const QString jmeno = QStringLiteral("Kvit Příliš.fr3");
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cp1250::naBajty(QStringLiteral("[Kalibrace]\r\n%1.Vpravo=2.5\r\n%1.Dolu=-1.0\r\n%1/HP.Vpravo=4.0\r\n").arg(jmeno)));
    }
    QCOMPARE(nactiKalibraci(ini, jmeno).vpravo, 2.5);
    QCOMPARE(nactiKalibraci(ini, jmeno).dolu, -1.0);
    QCOMPARE(nactiKalibraci(ini, jmeno, QStringLiteral("HP")).vpravo, 4.0);
    // Saved anew under the encoded key; cleared, the old one does not come back.
    QString chyba;
    QVERIFY(ulozKalibraci(ini, jmeno, Kalibrace{5, 5}));
    QCOMPARE(nactiKalibraci(ini, jmeno).vpravo, 5.0);
    QVERIFY(ulozKalibrace(ini, jmeno, {{QString(), Kalibrace{}, true}, {QStringLiteral("HP"), Kalibrace{}, true}}));
    QVERIFY(nactiKalibraci(ini, jmeno).nulova());
    QVERIFY(nactiKalibraci(ini, jmeno, QStringLiteral("HP")).nulova());
}

QTEST_GUILESS_MAIN(TestKalibrace)
#include "test_kalibrace.moc"
