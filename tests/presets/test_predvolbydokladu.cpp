// What the slip editor's preset buttons decide, without a window: the names dropped down, the
// preset a name fills the slip from, and the refusals and the file of a new preset.
#include "presets/predvolby.h"
#include "presets/predvolbydokladu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using DuvodPredvoleb = predvolbyDokladu::Duvod;

Q_DECLARE_METATYPE(DuvodPredvoleb)

class TestPredvolbyDokladu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void nazvy();
    void nazvyNelze();
    void predvolba();
    void predvolbaNelze();
    void pridejOdmitnuto_data();
    void pridejOdmitnuto();
    void pridejZalozi();
    void pridejPripoji();

private:
    void zapis(const QByteArray &obsah);
    QByteArray obsah() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cesta;
};

void TestPredvolbyDokladu::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_cesta = m_dir->filePath(SouborPredvoleb);
}

void TestPredvolbyDokladu::zapis(const QByteArray &obsah)
{
    QFile soubor(m_cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    QCOMPARE(soubor.write(obsah), obsah.size());
}

QByteArray TestPredvolbyDokladu::obsah() const
{
    QFile soubor(m_cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("(none)");
}

void TestPredvolbyDokladu::nazvy()
{
    zapis("Voda|Ulice 1|||||||||||||\r\nPlyn|||||||||||||||\r\nVoda||||||||||||||Druha|\r\n");
    const auto nazvy = predvolbyDokladu::nazvy(m_cesta, Verze::ceska());
    QVERIFY(nazvy);
    QCOMPARE(*nazvy, QStringList({QStringLiteral("Voda"), QStringLiteral("Plyn"), QStringLiteral("Voda")})); // file order, duplicates kept
}

void TestPredvolbyDokladu::nazvyNelze()
{
    auto nazvy = predvolbyDokladu::nazvy(m_cesta, Verze::ceska());
    QVERIFY(!nazvy);
    QCOMPARE(nazvy.duvod(), DuvodPredvoleb::ChybiSoubor);

    zapis("");
    nazvy = predvolbyDokladu::nazvy(m_cesta, Verze::ceska());
    QVERIFY(!nazvy);
    QCOMPARE(nazvy.duvod(), DuvodPredvoleb::ZadnaPredvolba);

    // A folder where the file should be: there, but not readable as presets.
    QVERIFY(QFile::remove(m_cesta));
    QVERIFY(QDir().mkdir(m_cesta));
    nazvy = predvolbyDokladu::nazvy(m_cesta, Verze::ceska());
    QVERIFY(!nazvy);
    QCOMPARE(nazvy.duvod(), DuvodPredvoleb::Soubor);
    QVERIFY2(nazvy.argumenty().value(0).startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(m_cesta)),
             qPrintable(nazvy.argumenty().value(0)));
}

void TestPredvolbyDokladu::predvolba()
{
    zapis("Voda|Prvni|||||||||||||\r\nvoda|Mala|||||||||||||\r\nVoda|Druha|||||||||||||\r\n");
    // Two presets of one name: the first fills; letter case counts.
    auto p = predvolbyDokladu::predvolba(m_cesta, QStringLiteral("Voda"), Verze::ceska());
    QVERIFY(p);
    QVERIFY(p->has_value());
    QCOMPARE((**p)[pole::Ulice], QStringLiteral("Prvni"));
    p = predvolbyDokladu::predvolba(m_cesta, QStringLiteral("voda"), Verze::ceska());
    QVERIFY(p && p->has_value());
    QCOMPARE((**p)[pole::Ulice], QStringLiteral("Mala"));
    // No line of that name: nothing to fill, and no failure.
    p = predvolbyDokladu::predvolba(m_cesta, QStringLiteral("VODA"), Verze::ceska());
    QVERIFY(p);
    QVERIFY(!p->has_value());
}

void TestPredvolbyDokladu::predvolbaNelze()
{
    // The file vanished after the names were dropped down: a read failure, not "no preset".
    auto p = predvolbyDokladu::predvolba(m_cesta, QStringLiteral("Voda"), Verze::ceska());
    QVERIFY(!p);
    QCOMPARE(p.duvod(), DuvodPredvoleb::Soubor);
    QVERIFY(p.argumenty().value(0).startsWith(QStringLiteral("Cannot open file")));
    // Emptied meanwhile.
    zapis("");
    p = predvolbyDokladu::predvolba(m_cesta, QStringLiteral("Voda"), Verze::ceska());
    QVERIFY(!p);
    QCOMPARE(p.duvod(), DuvodPredvoleb::ZadnaPredvolba);
}

void TestPredvolbyDokladu::pridejOdmitnuto_data()
{
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<DuvodPredvoleb>("duvod");
    QTest::addColumn<QStringList>("argumenty");
    QTest::newRow("blank name") << int(pole::Nazev) << QStringLiteral(" \t ") << DuvodPredvoleb::PrazdnyNazev << QStringList();
    QTest::newRow("same name, other case, blanks around") << int(pole::Nazev) << QStringLiteral("  abc ") << DuvodPredvoleb::Existuje << QStringList();
    QTest::newRow("separator in the street") << int(pole::Ulice) << QStringLiteral("A|B") << DuvodPredvoleb::ZnakOddelovace
                                             << QStringList{QString::number(pole::Ulice)};
}

void TestPredvolbyDokladu::pridejOdmitnuto()
{
    QFETCH(int, pole);
    QFETCH(QString, hodnota);
    QFETCH(DuvodPredvoleb, duvod);
    QFETCH(QStringList, argumenty);
    const QByteArray puvodni = "ABC|||||||||||||||\r\n";
    zapis(puvodni);
    TPlatba platba;
    platba[pole::Nazev] = QStringLiteral("Novy");
    platba[pole] = hodnota;
    const auto ulozeno = predvolbyDokladu::pridej(m_cesta, platba, Verze::ceska());
    QVERIFY(!ulozeno);
    QCOMPARE(ulozeno.duvod(), duvod);
    QCOMPARE(ulozeno.argumenty(), argumenty);
    QCOMPARE(obsah(), puvodni); // nothing written
}

void TestPredvolbyDokladu::pridejZalozi()
{
    TPlatba platba;
    platba[pole::Nazev] = QStringLiteral(" Voda ");
    platba[pole::Castka] = QStringLiteral("500");
    QVERIFY(predvolbyDokladu::pridej(m_cesta, platba, Verze::ceska()));
    // The name as typed, blanks and all.
    QCOMPARE(obsah(), QByteArray(" Voda |||||||||||500||||\r\n"));
}

void TestPredvolbyDokladu::pridejPripoji()
{
    zapis("Plyn|||||||||||||||\r\n");
    TPlatba platba;
    platba[pole::Nazev] = QStringLiteral("Voda");
    QVERIFY(predvolbyDokladu::pridej(m_cesta, platba, Verze::ceska()));
    QCOMPARE(obsah(), QByteArray("Plyn|||||||||||||||\r\nVoda|||||||||||||||\r\n"));

    // A file that cannot be written: the system's message, nothing else changes.
    const auto ulozeno = predvolbyDokladu::pridej(m_dir->filePath(QStringLiteral("chybi/predvolby.pvb")), platba, Verze::ceska());
    QVERIFY(!ulozeno);
    QCOMPARE(ulozeno.duvod(), DuvodPredvoleb::Soubor);
    QVERIFY2(ulozeno.argumenty().value(0).startsWith(QStringLiteral("Cannot create file")), qPrintable(ulozeno.argumenty().value(0)));
}

QTEST_GUILESS_MAIN(TestPredvolbyDokladu)
#include "test_predvolbydokladu.moc"
