#include "platform/profil.h"
#include "text/texty.h"
#include "pomocnik.h"

#include <QDir>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>

class TestProfil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cteni_data();
    void cteni();
    void nejdelsiHodnota();
    void cislo_data();
    void cislo();
    void zapis_data();
    void zapis();
    void neuspesnyZapisNechaSouborBeze();
    void chybejiciSouborSeVytvori();
    void nezapsanoSDuvodem_data();
    void nezapsanoSDuvodem();
};

void TestProfil::cteni_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("sekce");
    QTest::addColumn<QString>("klic");
    QTest::addColumn<QString>("ocekavano");

    const QString D = QStringLiteral("<default>");
    QTest::newRow("plain") << QByteArray("[Hodnoty]\r\nNazev=Nov\xe1k\r\n") << "Hodnoty" << "Nazev" << "Novák";
    QTest::newRow("case-insensitive names") << QByteArray("[hodnoty]\r\nNAZEV=x\r\n") << "Hodnoty" << "Nazev" << "x";
    QTest::newRow("czech letters in names") << QByteArray("[\xc8\xc1ST]\r\nkl\xed\xe8=1\r\n") << "část" << "KLÍČ" << "1";
    QTest::newRow("trimmed") << QByteArray("[ A ]\r\n  k \t=  v w \t\r\n") << "A" << "k" << "v w";
    QTest::newRow("double quotes") << QByteArray("[A]\nk=\" v \"\n") << "A" << "k" << " v ";
    QTest::newRow("single quotes") << QByteArray("[A]\nk='v'\n") << "A" << "k" << "v";
    QTest::newRow("inner quote kept") << QByteArray("[A]\nk=\"a\"b\"\n") << "A" << "k" << "a\"b";
    QTest::newRow("mixed quotes kept") << QByteArray("[A]\nk=\"a'\n") << "A" << "k" << "\"a'";
    QTest::newRow("one quote kept") << QByteArray("[A]\nk=\"\n") << "A" << "k" << "\"";
    QTest::newRow("empty value is not the default") << QByteArray("[A]\nk=\n") << "A" << "k" << "";
    QTest::newRow("missing key") << QByteArray("[A]\nj=1\n") << "A" << "k" << D;
    QTest::newRow("missing section") << QByteArray("[B]\nk=1\n") << "A" << "k" << D;
    QTest::newRow("line without = is no key") << QByteArray("[A]\nk\n") << "A" << "k" << D;
    QTest::newRow("first section wins") << QByteArray("[A]\nj=1\n[A]\nk=2\n") << "A" << "k" << D;
    QTest::newRow("first key wins") << QByteArray("[A]\nk=1\nK=2\n") << "A" << "k" << "1";
    QTest::newRow("no inline comments") << QByteArray("[A]\nk=v ;c\n") << "A" << "k" << "v ;c";
    QTest::newRow("comment line") << QByteArray("[A]\n;k=1\nk=2\n") << "A" << "k" << "2";
    QTest::newRow("text after bracket ignored") << QByteArray("[A] x\nk=1\n") << "A" << "k" << "1";
    QTest::newRow("last bracket ends name") << QByteArray("[A]]\nk=1\n") << "A]" << "k" << "1";
    QTest::newRow("bracket without end is a line") << QByteArray("[A]\n[B\nk=1\n") << "A" << "k" << "1";
    QTest::newRow("first equals splits") << QByteArray("[A]\nk=a=b\n") << "A" << "k" << "a=b";
    QTest::newRow("lone CR ends lines") << QByteArray("[A]\rk=1\r") << "A" << "k" << "1";
    QTest::newRow("bom is data") << QByteArray("\xef\xbb\xbf[A]\nk=1\n") << "A" << "k" << D;
    QTest::newRow("windows-1250 value") << QByteArray("[A]\nk=\x9e" "lu\x9d" "ou\xe8" "k\xfd" "\n") << "A" << "k" << "žluťoučký";
}

void TestProfil::cteni()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, sekce);
    QFETCH(QString, klic);
    QFETCH(QString, ocekavano);
    QCOMPARE(Profil(obsah).cti(sekce, klic, QStringLiteral("<default>")), ocekavano);
}

void TestProfil::nejdelsiHodnota()
{
    const QByteArray dlouha(3000, 'x');
    QCOMPARE(Profil("[A]\r\nk=" + dlouha + "\r\n").cti(u"A", u"k", QString()), QString(2047, u'x'));
}

void TestProfil::cislo_data()
{
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<int>("ocekavano");
    QTest::newRow("decimal") << "1" << 1;
    QTest::newRow("blanks") << " 1 " << 1;
    QTest::newRow("hex") << "0x1" << 1;
    QTest::newRow("HEX") << "0X1F" << 31;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("plus") << "+4" << 4;
    QTest::newRow("stops at other") << "12ab" << 12;
    QTest::newRow("0x alone") << "0x" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("seven") << "7" << 7;
}

void TestProfil::cislo()
{
    QFETCH(QString, hodnota);
    QFETCH(int, ocekavano);
    QCOMPARE(Profil::naCislo(hodnota), ocekavano);
    // An absent key gives the default.
    QCOMPARE(Profil("[Konfig]\r\n").ctiCislo(u"Konfig", u"Verze", 9), 9);
}

void TestProfil::zapis_data()
{
    QTest::addColumn<QByteArray>("pred");
    QTest::addColumn<QString>("sekce");
    QTest::addColumn<QString>("klic");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<QByteArray>("po");

    QTest::newRow("empty file") << QByteArray() << "Udaje" << "Jmeno" << "Jan"
                                << QByteArray("[Udaje]\r\nJmeno=Jan\r\n");
    QTest::newRow("in place, spelling kept") << QByteArray("; c\r\n[udaje]\r\n  JMENO = x \r\nB=2\r\n")
                                             << "Udaje" << "Jmeno" << "Jan"
                                             << QByteArray("; c\r\n[udaje]\r\nJMENO=Jan\r\nB=2\r\n");
    QTest::newRow("missing key after last key, before blanks")
        << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n") << "A" << "k" << "v"
        << QByteArray("[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\ny=2\r\n");
    QTest::newRow("missing section appended")
        << QByteArray("[A]\nx=1\n") << "B" << "k" << "v" << QByteArray("[A]\nx=1\n[B]\r\nk=v\r\n");
    QTest::newRow("unterminated last line ended first")
        << QByteArray("[A]\r\nx=1") << "A" << "k" << "v" << QByteArray("[A]\r\nx=1\r\nk=v\r\n");
    QTest::newRow("other lines byte for byte")
        << QByteArray("odd line\n[A]\r\n;x=1\rk=old\n  \t\n") << "A" << "k" << "new"
        << QByteArray("odd line\n[A]\r\n;x=1\rk=new\n  \t\n");
    QTest::newRow("empty value") << QByteArray("[A]\r\nk=1\r\n") << "A" << "k" << ""
                                 << QByteArray("[A]\r\nk=\r\n");
    QTest::newRow("windows-1250 bytes") << QByteArray() << "A" << "k" << "Příliš"
                                        << QByteArray("[A]\r\nk=P\xf8\xedli\x9a\r\n");
}

void TestProfil::zapis()
{
    QFETCH(QByteArray, pred);
    QFETCH(QString, sekce);
    QFETCH(QString, klic);
    QFETCH(QString, hodnota);
    QFETCH(QByteArray, po);
    Profil profil(pred);
    profil.zapis(sekce, klic, hodnota);
    QCOMPARE(profil.obsah(), po);
    QCOMPARE(profil.cti(sekce, klic, QStringLiteral("?")), hodnota);
}

void TestProfil::neuspesnyZapisNechaSouborBeze()
{
    QTemporaryDir dir;
    // A folder where the file should be.
    const QString slozka = dir.filePath(QStringLiteral("Kvitanky.ini"));
    QVERIFY(QDir().mkpath(slozka));
    auto zapsano = zapisDoProfilu(slozka, QStringLiteral("A"), {{QStringLiteral("k"), QStringLiteral("v")}});
    QVERIFY(!zapsano);
    // The fixed text, then the reason in the user's language.
    QCOMPARE(slovy(zapsano, Verze::ceska()), QStringLiteral("Unable to write to ") + slozka + QStringLiteral(". Je to složka, ne soubor"));

    // A read-only folder: the old file stays byte for byte.
    const QString ro = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(ro));
    const QString soubor = ro + QStringLiteral("/x.ini");
    const QByteArray puvodni("[A]\r\nk=old\r\n;keep\r\n");
    QVERIFY(zapisSoubor(soubor, puvodni));
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(ro).isWritable() && QFile(soubor).open(QIODevice::Append))
        QSKIP("running with rights that ignore folder permissions");
    zapsano = zapisDoProfilu(soubor, QStringLiteral("A"), {{QStringLiteral("k"), QStringLiteral("new")}});
    QVERIFY(!zapsano);
    QCOMPARE(slovy(zapsano, Verze::ceska()), QStringLiteral("Unable to write to ") + soubor + QStringLiteral(". Přístup odepřen"));
    QCOMPARE(obsahSouboru(soubor), puvodni);
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestProfil::chybejiciSouborSeVytvori()
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("a.ini"));
    QVERIFY(zapisDoProfilu(soubor, QStringLiteral("A"), {{QStringLiteral("k"), QStringLiteral("1")}, {QStringLiteral("j"), QString()}}));
    QCOMPARE(obsahSouboru(soubor), QByteArray("[A]\r\nk=1\r\nj=\r\n"));
}

void TestProfil::nezapsanoSDuvodem_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<int>("verze");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("file without write rights") << "jenKeCteni" << 0 << QStringLiteral("Přístup odepřen");
    QTest::newRow("file without write rights, Slovak") << "jenKeCteni" << 1 << QStringLiteral("Prístup odmietnutý");
    QTest::newRow("missing folder") << "bezSlozky" << 0 << QStringLiteral("Soubor nebo složka neexistuje");
    QTest::newRow("named pipe in its place") << "roura" << 0 << QStringLiteral("Je to pojmenovaná roura, ne soubor");
}

void TestProfil::nezapsanoSDuvodem()
{
    // "Unable to write to <path>" stays as the platform says it; the reason follows in the
    // user's language, and the file stays as it was.
    QFETCH(QString, pripad);
    QFETCH(int, verze);
    QFETCH(QString, duvod);
    // The reason follows the language asked for, not the program's: that one is set to the other.
    QTemporaryDir dir;
    QString soubor = dir.filePath(QStringLiteral("Kvitanky.ini"));
    const QByteArray puvodni("[A]\r\nk=old\r\n");
    if (pripad == QLatin1String("jenKeCteni")) {
        QVERIFY(zapisSoubor(soubor, puvodni));
        QVERIFY(QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else if (pripad == QLatin1String("bezSlozky")) {
        soubor = dir.filePath(QStringLiteral("chybi/Kvitanky.ini"));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(soubor).constData(), 0600), 0);
    }
    const auto zapsano = zapisDoProfilu(soubor, QStringLiteral("A"), {{QStringLiteral("k"), QStringLiteral("new")}});
    QVERIFY(!zapsano);
    QCOMPARE(slovy(zapsano, verze), QStringLiteral("Unable to write to %1. %2").arg(soubor, duvod));
    if (pripad == QLatin1String("jenKeCteni"))
        QCOMPARE(obsahSouboru(soubor), puvodni);
}

QTEST_GUILESS_MAIN(TestProfil)
#include "test_profil.moc"
