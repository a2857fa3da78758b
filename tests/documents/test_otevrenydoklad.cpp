#include "documents/otevrenydoklad.h"
#include "text/texty.h"
#include "vzorovydoklad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Otazka = OtevrenyDoklad::Otazka;
using Odpoved = OtevrenyDoklad::Odpoved;
using Krok = OtevrenyDoklad::Krok;
using Rozhodnuti = OtevrenyDoklad::Rozhodnuti;

namespace {

QByteArray obsah(const QString &cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    return soubor.readAll();
}

void zapisCizi(const QString &cesta, const QByteArray &bajty)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(soubor.write(bajty), bajty.size());
}

TPlatba platba(const QString &nazev)
{
    return vzorovaPlatba({{pole::Nazev, nazev}});
}

const QByteArray Cizi = "[Hodnoty]\r\nNazev=Jina kopie programu\r\n";

} // namespace

Q_DECLARE_METATYPE(Otazka)
Q_DECLARE_METATYPE(Odpoved)
Q_DECLARE_METATYPE(Krok)

class TestOtevrenyDoklad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void novyDoklad();
    void ulozenyDoklad();
    void zmenaAOtazky();
    void ulozeni_data();
    void ulozeni();
    void nepodarenyZapisNicNemeni();
    void necitelnySouborSeNeotevre();
    void kUlozeni_data();
    void kUlozeni();
    void dlouhaHodnotaSeNezkratiPotichu();
};

void TestOtevrenyDoklad::novyDoklad()
{
    QTemporaryDir dir;
    const QString slozka = dir.path() + u'/';
    zapisCizi(slozka + QStringLiteral("001.slo"), Cizi);
    zapisCizi(slozka + QStringLiteral("003.slo"), Cizi);
    OtevrenyDoklad doklad(slozka);
    QVERIFY(!doklad.otevreny());
    doklad.zalozNovy();
    QVERIFY(doklad.otevreny());
    QCOMPARE(doklad.cesta(), slozka + QStringLiteral("004.slo"));
    QVERIFY(doklad.novy());
    QVERIFY(!doklad.zmeneno());
    // Nothing is written until the user saves; closing an untouched new slip writes nothing.
    QVERIFY(!QFile::exists(doklad.cesta()));
    QCOMPARE(doklad.zavreni(), Rozhodnuti{});
    // The save command writes even an untouched new slip: its file does not exist yet.
    QCOMPARE(doklad.ulozeni().krok, Krok::Ulozit);
    const Rozhodnuti r = doklad.zapisovani();
    QCOMPARE(r, (Rozhodnuti{Otazka::Zadna, Krok::Zalozit, slozka + QStringLiteral("004.slo")}));
    const auto z = doklad.zapis(r, platba(QStringLiteral("Vodárna")));
    QVERIFY(z);
    QCOMPARE(z->puvodni, doklad.cesta());
    QVERIFY(!doklad.novy());
    QCOMPARE((*nactiDoklad(doklad.cesta()))[pole::Nazev], QStringLiteral("Vodárna"));
    QCOMPARE(doklad.otisk(), obsah(doklad.cesta()));
    // Stored and unchanged: the save command has nothing to do.
    QCOMPARE(doklad.ulozeni(), Rozhodnuti{});
    doklad.zavri();
    QVERIFY(!doklad.otevreny());
    QCOMPARE(doklad.cesta(), QString());
    QCOMPARE(doklad.ulozeni(), Rozhodnuti{});
}

void TestOtevrenyDoklad::ulozenyDoklad()
{
    QTemporaryDir dir;
    const QString slozka = dir.path() + u'/';
    const QString cesta = slozka + QStringLiteral("007.slo");
    QString chyba;
    QVERIFY(zapisDoklad(cesta, platba(QStringLiteral("Plynárna"))));
    OtevrenyDoklad doklad(slozka);
    const auto nactena = doklad.otevri(cesta);
    QVERIFY(nactena);
    QCOMPARE(nactena->at(pole::Nazev), QStringLiteral("Plynárna"));
    QCOMPARE(doklad.cesta(), cesta);
    QVERIFY(!doklad.novy());
    QVERIFY(!doklad.zmeneno());
    QCOMPARE(doklad.otisk(), obsah(cesta));
    QCOMPARE(doklad.zapisovani(), (Rozhodnuti{Otazka::Zadna, Krok::Zapsat, cesta}));
}

void TestOtevrenyDoklad::zmenaAOtazky()
{
    QTemporaryDir dir;
    const QString slozka = dir.path() + u'/';
    OtevrenyDoklad doklad(slozka);
    // Emptying the fields of a closed window is no change.
    doklad.oznacZmenu();
    QVERIFY(!doklad.zmeneno());
    doklad.zalozNovy();
    doklad.oznacZmenu();
    QVERIFY(doklad.zmeneno());
    // Close and quit ask; No drops the changes, Yes (and anything but No) saves.
    QCOMPARE(doklad.zavreni(), (Rozhodnuti{Otazka::UlozitZmeny, Krok::Nic, {}}));
    QCOMPARE(doklad.ulozeniSOtazkou(), (Rozhodnuti{Otazka::UlozitZmeny, Krok::Nic, {}}));
    QCOMPARE(doklad.odpoved(Otazka::UlozitZmeny, Odpoved::Ne), Rozhodnuti{});
    QCOMPARE(doklad.odpoved(Otazka::UlozitZmeny, Odpoved::Ano).krok, Krok::Ulozit);
    QCOMPARE(doklad.odpoved(Otazka::UlozitZmeny, Odpoved::Zrusit).krok, Krok::Ulozit);
    // The save command never asks whether to save.
    QCOMPARE(doklad.ulozeni(), (Rozhodnuti{Otazka::Zadna, Krok::Ulozit, {}}));
    QVERIFY(doklad.zapis(doklad.zapisovani(), platba(QStringLiteral("A"))));
    QVERIFY(!doklad.zmeneno());
    QCOMPARE(doklad.zavreni(), Rozhodnuti{});
    // Without changes, a save that would ask goes straight to writing.
    QCOMPARE(doklad.ulozeniSOtazkou(), (Rozhodnuti{Otazka::Zadna, Krok::Ulozit, {}}));
    // A decision with a question still open writes nothing.
    QVERIFY(!doklad.zapis({Otazka::ZmenenJinde, Krok::Zapsat, doklad.cesta()}, platba(QStringLiteral("B"))));
    QCOMPARE((*nactiDoklad(doklad.cesta()))[pole::Nazev], QStringLiteral("A"));
}

void TestOtevrenyDoklad::ulozeni_data()
{
    QTest::addColumn<bool>("novy");
    QTest::addColumn<QString>("zasah"); // what someone else does to the folder meanwhile
    QTest::addColumn<Otazka>("otazka");
    QTest::addColumn<Odpoved>("odpoved");
    QTest::addColumn<Krok>("krok");
    QTest::addColumn<QString>("cil"); // the file the decision names
    QTest::addColumn<QString>("ulozeno"); // where the slip is afterwards; empty: not written
    QTest::addColumn<bool>("ciziZustal"); // 001.slo still holds the other writer's bytes

    QTest::newRow("stored, untouched") << false << "" << Otazka::Zadna << Odpoved::Ano << Krok::Zapsat << "001.slo"
                                       << "001.slo" << false;
    QTest::newRow("stored, changed on disk, write over")
        << false << "zmenen" << Otazka::ZmenenJinde << Odpoved::Ano << Krok::Zapsat << "001.slo"
        << "001.slo" << false;
    QTest::newRow("stored, changed on disk, new name")
        << false << "zmenen" << Otazka::ZmenenJinde << Odpoved::Ne << Krok::Zalozit << "002.slo"
        << "002.slo" << true;
    QTest::newRow("stored, changed on disk, cancel")
        << false << "zmenen" << Otazka::ZmenenJinde << Odpoved::Zrusit << Krok::Zrusit << ""
        << "" << true;
    QTest::newRow("stored, deleted on disk") << false << "smazan" << Otazka::Zadna << Odpoved::Ano << Krok::Zalozit << "001.slo"
                                             << "001.slo" << false;
    QTest::newRow("new") << true << "" << Otazka::Zadna << Odpoved::Ano << Krok::Zalozit << "001.slo"
                         << "001.slo" << false;
    // Another copy of the program saved a new slip under the same name first.
    QTest::newRow("new, name taken") << true << "obsazen" << Otazka::Zadna << Odpoved::Ano << Krok::Zalozit << "001.slo"
                                     << "002.slo" << true;
}

void TestOtevrenyDoklad::ulozeni()
{
    QFETCH(bool, novy);
    QFETCH(QString, zasah);
    QFETCH(Otazka, otazka);
    QFETCH(Odpoved, odpoved);
    QFETCH(Krok, krok);
    QFETCH(QString, cil);
    QFETCH(QString, ulozeno);
    QFETCH(bool, ciziZustal);

    QTemporaryDir dir;
    const QString slozka = dir.path() + u'/';
    const QString prvni = slozka + QStringLiteral("001.slo");
    OtevrenyDoklad doklad(slozka);
    QString chyba;
    if (novy) {
        doklad.zalozNovy();
        QCOMPARE(doklad.cesta(), prvni);
    } else {
        QVERIFY(zapisDoklad(prvni, platba(QStringLiteral("Puvodni"))));
        QVERIFY(doklad.otevri(prvni));
    }
    doklad.oznacZmenu();
    if (zasah == u"zmenen" || zasah == u"obsazen")
        zapisCizi(prvni, Cizi);
    else if (zasah == u"smazan")
        QVERIFY(QFile::remove(prvni));

    Rozhodnuti r = doklad.zapisovani();
    QCOMPARE(r.otazka, otazka);
    if (otazka != Otazka::Zadna) {
        QCOMPARE(r.cil, prvni); // the question names the file
        r = doklad.odpoved(r.otazka, odpoved);
        QCOMPARE(r.otazka, Otazka::Zadna);
    }
    QCOMPARE(r.krok, krok);
    QCOMPARE(r.cil, cil.isEmpty() ? QString() : slozka + cil);

    const TPlatba nase = platba(QStringLiteral("Nase"));
    const auto z = doklad.zapis(r, nase);
    QCOMPARE(z.uspech(), !ulozeno.isEmpty());
    if (z)
        QCOMPARE(z->puvodni, prvni);
    if (ulozeno.isEmpty()) {
        // Nothing written: still the same slip, still changed, so closing asks again.
        QCOMPARE(doklad.cesta(), prvni);
        QVERIFY(doklad.zmeneno());
    } else {
        QCOMPARE(doklad.cesta(), slozka + ulozeno);
        QVERIFY(!doklad.zmeneno());
        QVERIFY(!doklad.novy());
        QCOMPARE(*nactiDoklad(doklad.cesta()), nase);
        QCOMPARE(doklad.otisk(), obsah(doklad.cesta()));
        // From now on the file is ours again: the next save writes over it without a question.
        QCOMPARE(doklad.zapisovani(), (Rozhodnuti{Otazka::Zadna, Krok::Zapsat, doklad.cesta()}));
    }
    QCOMPARE(obsah(prvni) == Cizi, ciziZustal);
}

void TestOtevrenyDoklad::nepodarenyZapisNicNemeni()
{
    QTemporaryDir dir;
    // A folder that is not there: the new slip cannot be created.
    const QString slozka = dir.path() + QStringLiteral("/chybi/");
    OtevrenyDoklad doklad(slozka);
    doklad.zalozNovy();
    doklad.oznacZmenu();
    const QString cesta = doklad.cesta();
    const auto z = doklad.zapis(doklad.zapisovani(), platba(QStringLiteral("X")));
    QVERIFY(!z);
    QVERIFY2(slovy(z, Verze::ceska()).startsWith(QStringLiteral("Unable to write to ")), qPrintable(slovy(z, Verze::ceska())));
    QCOMPARE(doklad.cesta(), cesta);
    QVERIFY(doklad.novy());
    QVERIFY(doklad.zmeneno());
    QVERIFY(!QDir(slozka).exists());
}

void TestOtevrenyDoklad::necitelnySouborSeNeotevre()
{
    QTemporaryDir dir;
    const QString slozka = dir.path() + u'/';
    // A folder under a slip's name cannot be read as one.
    const QString cesta = slozka + QStringLiteral("005.slo");
    QVERIFY(QDir().mkpath(cesta));
    OtevrenyDoklad doklad(slozka);
    doklad.zalozNovy();
    const auto otevreny = doklad.otevri(cesta);
    QVERIFY(!otevreny);
    const QString chyba = slovy(otevreny, Verze::ceska());
    QVERIFY2(chyba.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(cesta)), qPrintable(chyba));
    QVERIFY(!doklad.otevreny());
    QVERIFY(!doklad.novy());
}

void TestOtevrenyDoklad::kUlozeni_data()
{
    QTest::addColumn<QString>("castka");
    QTest::addColumn<QString>("desetiny");
    QTest::addColumn<QString>("ulozenaCastka");
    QTest::addColumn<QString>("ulozeneDesetiny");
    QTest::newRow("empty") << ""
                           << ""
                           << "0"
                           << "00";
    QTest::newRow("blanks") << "  "
                            << " "
                            << "0"
                            << "00";
    QTest::newRow("kept") << "125"
                          << "5"
                          << "125"
                          << "5";
    QTest::newRow("zero kept") << "0"
                               << "0"
                               << "0"
                               << "0";
}

void TestOtevrenyDoklad::kUlozeni()
{
    QFETCH(QString, castka);
    QFETCH(QString, desetiny);
    QFETCH(QString, ulozenaCastka);
    QFETCH(QString, ulozeneDesetiny);
    TPlatba p = platba(QStringLiteral("Y"));
    p[pole::Castka] = castka;
    p[pole::CastkaDesetiny] = desetiny;
    const TPlatba u = OtevrenyDoklad::kUlozeni(p);
    QCOMPARE(u[pole::Castka], ulozenaCastka);
    QCOMPARE(u[pole::CastkaDesetiny], ulozeneDesetiny);
    QCOMPARE(u[pole::Nazev], p[pole::Nazev]);
}

void TestOtevrenyDoklad::dlouhaHodnotaSeNezkratiPotichu()
{
    // A value longer than the program keeps: named when the slip opens, asked before the save
    // that would cut it; only Yes writes.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("001.slo"));
    const QByteArray puvodni = "[Hodnoty]\r\nNazev=" + QByteArray(3000, 'N') + "\r\nUlice=Dlouha\r\nObec=\"" + QByteArray(2048, 'O')
                               + "\"\r\n[Jine]\r\nUcelPlatby=" + QByteArray(5000, 'x') + "\r\n";
    zapisCizi(cesta, puvodni);
    OtevrenyDoklad doklad(dir.path() + u'/');
    const auto otevreny = doklad.otevri(cesta);
    QVERIFY(otevreny);
    const TPlatba p = *otevreny;
    QCOMPARE(p[pole::Nazev].size(), 2047);
    // Named in the language asked for, whatever the program's.
    QCOMPARE(doklad.dlouhaPole(Verze::ceska()), (QStringList{QStringLiteral("„Název majitele účtu“"), QStringLiteral("„Město“")}));
    QCOMPARE(doklad.dlouhaPole(Verze::slovenska()), (QStringList{QStringLiteral("„Názov majiteľa účtu“"), QStringLiteral("„Mesto“")}));
    doklad.oznacZmenu();
    const Rozhodnuti otazka = doklad.zapisovani();
    QCOMPARE(otazka.otazka, Otazka::ZkratitHodnoty);
    QCOMPARE(doklad.odpoved(Otazka::ZkratitHodnoty, Odpoved::Ne).krok, Krok::Zrusit);
    QCOMPARE(doklad.odpoved(Otazka::ZkratitHodnoty, Odpoved::Zrusit).krok, Krok::Zrusit);
    QCOMPARE(obsah(cesta), puvodni);
    const Rozhodnuti ano = doklad.odpoved(Otazka::ZkratitHodnoty, Odpoved::Ano);
    QCOMPARE(ano.krok, Krok::Zapsat);
    QVERIFY(doklad.zapis(ano, p));
    QVERIFY(doklad.dlouhaPole(Verze::ceska()).isEmpty());
    QCOMPARE(doklad.zapisovani().krok, Krok::Zapsat);
}

QTEST_GUILESS_MAIN(TestOtevrenyDoklad)
#include "test_otevrenydoklad.moc"
