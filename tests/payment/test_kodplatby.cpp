#include "payment/banky.h"
#include "payment/kodplatby.h"
#include "payment/okna/kodplatbyokno.h"
#include "printing/hodnoty.h"
#include "payment/symbolqr.h"
#include "payment/ucet.h"
#include "rozbalpaybysquare.h"
#include "text/texty.h"
#include "vzorovydoklad.h"

#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>


class TestKodPlatby : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {}
    void iban_data();
    void iban();
    void kontrola_data();
    void kontrola();
    void qrPlatba();
    void payBySquareZverejneny();
    void payBySquareRozbaleny();
    void bezKodu_data();
    void bezKodu();
    void symboly_data();
    void symboly();
    void zemeUctu_data();
    void zemeUctu();
    void kazdyKodBanky_data();
    void kazdyKodBanky();
    void kodVObouSeznamech_data();
    void kodVObouSeznamech();
    void menaKodu_data();
    void menaKodu();
    void neproslyUcetBezIban();
    void oknoSeVejde();
    void symbolCteZbar_data();
    void symbolCteZbar();
};

namespace {

// The sample slip with one hundredths digit (5 means 50) and a message holding the codes' own
// separator.
TPlatba slip()
{
    return vzorovaPlatba({{pole::CastkaDesetiny, u"5"}, {pole::Zprava, u"Vodné *1. čtvrtletí*"}});
}

// The test's own reading of a central bank's list (code;BIC;name), apart from the program's.
QMap<QString, QString> bicZeSeznamu(const char *soubor)
{
    QFile f(QStringLiteral(KVITANKY_DATA "/") + QLatin1String(soubor));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> kody;
    for (const QByteArray &radek : f.readAll().split('\n')) {
        if (radek.trimmed().isEmpty() || radek.startsWith('#'))
            continue;
        const QList<QByteArray> casti = radek.split(';');
        kody.insert(QString::fromUtf8(casti.value(0).trimmed()), QString::fromUtf8(casti.value(1).trimmed()));
    }
    return kody;
}

// The values list as name -> value.
QString hodnota(const QString &hodnoty, const QString &jmeno)
{
    const QStringList casti = hodnoty.split(u'|');
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2)
        if (casti[i] == jmeno)
            return casti[i + 1];
    return QStringLiteral("<none>");
}

} // namespace

void TestKodPlatby::iban_data()
{
    QTest::addColumn<QString>("zeme");
    QTest::addColumn<QString>("predcisli");
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("iban");
    QTest::newRow("with prefix") << "CZ" << "19" << "2000145399" << "0800" << "CZ6508000000192000145399";
    QTest::newRow("six-digit prefix") << "CZ" << "178124" << "4159" << "0710" << "CZ6907101781240000004159";
    QTest::newRow("no prefix") << "CZ" << "" << "2970297" << "0100" << "CZ3301000000000002970297";
    QTest::newRow("Slovak") << "SK" << "19" << "8742637541" << "1200" << "SK3112000000198742637541";
    QTest::newRow("no bank code") << "CZ" << "19" << "2000145399" << "" << "";
    QTest::newRow("short bank code") << "CZ" << "19" << "2000145399" << "800" << "";
    QTest::newRow("no number") << "CZ" << "19" << "" << "0800" << "";
    QTest::newRow("number too long") << "CZ" << "" << "12345678901" << "0800" << "";
    QTest::newRow("not digits") << "CZ" << "" << "12 45" << "0800" << "";
}

void TestKodPlatby::iban()
{
    QFETCH(QString, zeme);
    QFETCH(QString, predcisli);
    QFETCH(QString, cislo);
    QFETCH(QString, kod);
    QFETCH(QString, iban);
    QCOMPARE(ucet::iban(zeme, predcisli, cislo, kod), iban);
    if (!iban.isEmpty())
        QCOMPARE(ucet::poCtyrech(iban).remove(u' '), iban);
}

void TestKodPlatby::kontrola_data()
{
    QTest::addColumn<QString>("predcisli");
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<bool>("prosla");
    QTest::newRow("19-2000145399") << "19" << "2000145399" << true;
    QTest::newRow("178124-4159") << "178124" << "4159" << true;
    QTest::newRow("2970297") << "" << "2970297" << true;
    QTest::newRow("19-8742637541") << "19" << "8742637541" << true;
    QTest::newRow("one digit wrong") << "19" << "2000145398" << false;
    QTest::newRow("two digits swapped") << "19" << "2000145939" << false;
    QTest::newRow("prefix wrong") << "18" << "2000145399" << false;
    QTest::newRow("leading zeros") << "000019" << "0002970297" << true;
    QTest::newRow("no number") << "19" << "" << false;
    QTest::newRow("letters") << "" << "29702a7" << false;
}

void TestKodPlatby::kontrola()
{
    QFETCH(QString, predcisli);
    QFETCH(QString, cislo);
    QFETCH(bool, prosla);
    QCOMPARE(ucet::kontrola(predcisli, cislo), prosla);
}

void TestKodPlatby::qrPlatba()
{
    TPlatba p = slip();
    p[pole::Zprava] = QStringLiteral("Vodné *1. čtvrtletí* ") + QString(60, u'x');
    QCOMPARE(kodplatby::qrPlatba(p, QStringLiteral("CZ6508000000192000145399"), QStringLiteral("Kč")),
             QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:1250.50*CC:CZK*X-VS:2024001*X-KS:0308"
                            "*MSG:Vodné %2A1. čtvrtletí%2A ") + QString(39, u'x') + QStringLiteral("*RN:Vodárna Žďár s.r.o."));
    const auto k = kodplatby::kod(slip(), QStringLiteral("CZK"), 0);
    QCOMPARE(k.nazev, QStringLiteral("QR Platba"));
    QVERIFY(k.duvod.isEmpty());
    // The BIC of Česká spořitelna from the central bank's list rides with the IBAN.
    QVERIFY(k.obsah.startsWith(QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399+GIBACZPX*AM:1250.50*CC:CZK*")));
}

void TestKodPlatby::payBySquareZverejneny()
{
    // The example of the bysquare library (github.com/xseman/bysquare, src/generate.test.ts):
    // invoice "random-id", 100 EUR to SK9611000000002918599669, VS 123, and its published code.
    const QString text = QStringLiteral("random-id\t1\t1\t100\tEUR\t\t123\t\t\t\t\t1\tSK9611000000002918599669\t\t0\t0\t\t\t");
    // That example names version 1.0.0 (0) in its header: it carries no beneficiary name or address.
    QCOMPARE(kodplatby::zabalPayBySquare(text, 0),
             QStringLiteral("0004A00090IFU27IV0J6HGGLIOTIBVHNQQJQ6LAVGNBT363HR13JC6C75G19O246KTT5G8LTLM67HOIATP4OOG8F8FDLJ6T26KFCB1690NEVPQVSG0"));
}

void TestKodPlatby::payBySquareRozbaleny()
{
    TPlatba p = slip();
    p[pole::PredcisliUctu] = QStringLiteral("19");
    p[pole::CisloUctu] = QStringLiteral("8742637541");
    p[pole::KodBanky] = QStringLiteral("1200");
    p[pole::SpecifickySymbol] = QStringLiteral("77");
    const auto k = kodplatby::kod(p, QStringLiteral("€"), 1);
    QCOMPARE(k.nazev, QStringLiteral("PAY by square"));
    QVERIFY(k.duvod.isEmpty());
    // Version 1.1.0 in the header, which brought the beneficiary's name and address.
    QVERIFY2(k.obsah.startsWith(QStringLiteral("04")), qPrintable(k.obsah.left(8)));
    QString chyba;
    const QString text = rozbalPayBySquare(k.obsah, &chyba);
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    const QStringList pole = text.split(u'\t');
    const QStringList ocekavane = {QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1250.5"), QStringLiteral("EUR"),
                                   QString(), QStringLiteral("2024001"), QStringLiteral("0308"), QStringLiteral("77"), QString(),
                                   QStringLiteral("Vodné *1. čtvrtletí*"), QStringLiteral("1"), QStringLiteral("SK3112000000198742637541"),
                                   QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Vodárna Žďár s.r.o."),
                                   QStringLiteral("Hlavní 1"), QStringLiteral("591 01 Žďár nad Sázavou")};
    QCOMPARE(pole, ocekavane);
}

void TestKodPlatby::bezKodu_data()
{
    QTest::addColumn<int>("verze");
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<QString>("kodBanky");
    QTest::addColumn<QString>("castka");
    QTest::addColumn<QString>("mena");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("failed check") << 0 << "2000145398" << "0800" << "10" << "Kč" << "Kód pro platbu mobilem se nevytvoří: číslo účtu neprošlo kontrolou.";
    QTest::newRow("unknown currency") << 0 << "2000145399" << "0800" << "10" << "USD" << "Kód pro platbu mobilem se nevytvoří: měna „USD“ není Kč (CZK) ani € (EUR).";
    QTest::newRow("zero amount") << 0 << "2000145399" << "0800" << "0" << "Kč" << "Kód pro platbu mobilem se nevytvoří: částka je nulová.";
    QTest::newRow("no amount") << 0 << "2000145399" << "0800" << "" << "Kč" << "Kód pro platbu mobilem se nevytvoří: částka je nulová.";
    QTest::newRow("no bank code") << 0 << "2000145399" << "" << "10" << "Kč" << "Kód pro platbu mobilem se nevytvoří: chybí číslo účtu nebo čtyřmístný kód banky.";
    QTest::newRow("Slovak, failed check") << 1 << "2000145398" << "0800" << "10" << "€" << "Kód pre platbu mobilom sa nevytvorí: číslo účtu neprešlo kontrolou.";
    QTest::newRow("amount with a full stop") << 0 << "2000145399" << "0800" << "1.5" << "Kč" << "Kód pro platbu mobilem se nevytvoří: v poli „Částka“ není částka (jen číslice).";
    QTest::newRow("amount with a letter, Slovak") << 1 << "2000145399" << "0800" << "12a" << "Kč" << "Kód pre platbu mobilom sa nevytvorí: v poli „Suma“ nie je suma (len číslice).";
    QTest::newRow("more than QR Platba carries") << 0 << "2000145399" << "0800" << "10000000" << "Kč" << "Kód pro platbu mobilem se nevytvoří: QR Platba nese částku nejvýše 9 999 999,99.";
    QTest::newRow("Slovak account in the Czech version") << 0 << "2918599669" << "1100" << "10" << "Kč" << "Kód pro platbu mobilem se nevytvoří: QR Platba slouží jen účtům českých bank a kód banky 1100 je slovenský.";
}

void TestKodPlatby::bezKodu()
{
    QFETCH(int, verze);
    QFETCH(QString, cislo);
    QFETCH(QString, kodBanky);
    QFETCH(QString, castka);
    QFETCH(QString, mena);
    QFETCH(QString, duvod);
    TPlatba p = slip();
    p[pole::CisloUctu] = cislo;
    p[pole::KodBanky] = kodBanky;
    p[pole::Castka] = castka;
    p[pole::CastkaDesetiny] = QStringLiteral("00");
    const auto k = kodplatby::kod(p, mena, verze);
    QVERIFY(k.obsah.isEmpty());
    QCOMPARE(k.duvod, duvod);
}

void TestKodPlatby::symboly_data()
{
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<QString>("duvod"); // empty: a code is made
    QTest::newRow("VS of ten digits") << int(pole::VariabilniSymbol) << "1234567890" << "";
    QTest::newRow("VS with a full stop") << int(pole::VariabilniSymbol) << "12.5" << "Kód pro platbu mobilem se nevytvoří: pole „Variabilní symbol“ smí obsahovat jen číslice, nejvýše 10.";
    QTest::newRow("VS of eleven digits") << int(pole::VariabilniSymbol) << "12345678901" << "Kód pro platbu mobilem se nevytvoří: pole „Variabilní symbol“ smí obsahovat jen číslice, nejvýše 10.";
    QTest::newRow("KS of five digits") << int(pole::KonstantniSymbol) << "03081" << "Kód pro platbu mobilem se nevytvoří: pole „Konstantní symbol“ smí obsahovat jen číslice, nejvýše 4.";
    QTest::newRow("SS with a letter") << int(pole::SpecifickySymbol) << "7x" << "Kód pro platbu mobilem se nevytvoří: pole „Specifický symbol“ smí obsahovat jen číslice, nejvýše 10.";
}

void TestKodPlatby::symboly()
{
    QFETCH(int, pole);
    QFETCH(QString, hodnota);
    QFETCH(QString, duvod);
    TPlatba p = slip();
    p[pole] = hodnota;
    const auto k = kodplatby::kod(p, QStringLiteral("Kč"), 0);
    QCOMPARE(k.duvod, duvod);
    QCOMPARE(k.obsah.isEmpty(), !duvod.isEmpty());
    if (duvod.isEmpty())
        QVERIFY(k.obsah.contains(QStringLiteral("*X-VS:") + hodnota + u'*'));
}

void TestKodPlatby::zemeUctu_data()
{
    QTest::addColumn<int>("verze");
    QTest::addColumn<QString>("predcisli");
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<QString>("kodBanky");
    QTest::addColumn<QString>("iban");
    QTest::addColumn<QString>("bic");
    // The country comes from the bank code, whatever the language version.
    QTest::newRow("Czech account, Slovak version") << 1 << "19" << "2000145399" << "0800" << "CZ6508000000192000145399" << "GIBACZPX";
    QTest::newRow("Slovak account, Slovak version") << 1 << "" << "2918599669" << "1100" << "SK9611000000002918599669" << "TATRSKBX";
    QTest::newRow("Czech account, Czech version") << 0 << "19" << "2000145399" << "0800" << "CZ6508000000192000145399" << "GIBACZPX";
}

void TestKodPlatby::zemeUctu()
{
    QFETCH(int, verze);
    QFETCH(QString, predcisli);
    QFETCH(QString, cislo);
    QFETCH(QString, kodBanky);
    QFETCH(QString, iban);
    QFETCH(QString, bic);
    TPlatba p = slip();
    p[pole::PredcisliUctu] = predcisli;
    p[pole::CisloUctu] = cislo;
    p[pole::KodBanky] = kodBanky;
    // The slip is written in the account country's currency, whatever the version.
    const auto k = kodplatby::kod(p, iban.startsWith(u"SK") ? QStringLiteral("€") : QStringLiteral("Kč"), verze);
    QCOMPARE(k.iban, iban);
    QCOMPARE(k.bic, bic);
    QVERIFY(k.zemeJista);
    QVERIFY2(k.duvod.isEmpty(), qPrintable(k.duvod));
    if (verze == 0) {
        QVERIFY(k.obsah.contains(QStringLiteral("ACC:") + iban + u'+' + bic + u'*'));
        return;
    }
    QString chyba;
    const QStringList pole = rozbalPayBySquare(k.obsah, &chyba).split(u'\t');
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    QCOMPARE(pole.value(12), iban);
    QCOMPARE(pole.value(13), bic);
}

void TestKodPlatby::kazdyKodBanky_data()
{
    // Every code of both central banks' lists, in both versions. A code in one list belongs to
    // that country; a code in both (the Slovak list carries Czech institutions under their Czech
    // codes) to the country in letters 5-6 of the BIC both give.
    QTest::addColumn<int>("verze");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("zeme");
    const QMap<QString, QString> cz = bicZeSeznamu("banky_cz.csv");
    const QMap<QString, QString> sk = bicZeSeznamu("banky_sk.csv");
    QVERIFY(cz.size() > 40 && sk.size() > 25);
    QSet<QString> kody;
    for (const QString &k : cz.keys() + sk.keys())
        kody.insert(k);
    int vObou = 0;
    for (int verze : {0, 1})
        for (const QString &kod : kody) {
            QString zeme = cz.contains(kod) ? QStringLiteral("CZ") : QStringLiteral("SK");
            if (cz.contains(kod) && sk.contains(kod)) {
                QCOMPARE(cz[kod].mid(4, 2), sk[kod].mid(4, 2));
                zeme = cz[kod].mid(4, 2);
                vObou += verze == 0;
            }
            QTest::addRow("%s %s", verze == 1 ? "SK" : "CZ", qPrintable(kod)) << verze << kod << zeme;
        }
    QVERIFY(vObou >= 4); // 2010, 2070, 4000, 5800 at least
}

void TestKodPlatby::kazdyKodBanky()
{
    QFETCH(int, verze);
    QFETCH(QString, kod);
    QFETCH(QString, zeme);
    TPlatba p = slip();
    p[pole::KodBanky] = kod;
    const QString iban = ucet::iban(zeme, u"19", u"2000145399", kod);
    const QString mena = zeme == u"CZ" ? QStringLiteral("Kč") : QStringLiteral("€");
    // The code.
    const auto k = kodplatby::kod(p, mena, verze);
    QCOMPARE(k.iban, iban);
    QVERIFY(k.zemeJista);
    if (verze == 0 && zeme == u"SK") {
        QVERIFY(k.obsah.isEmpty()); // QR Platba is for Czech accounts only
    } else if (verze == 0) {
        QVERIFY2(k.obsah.contains(QStringLiteral("*ACC:") + iban), qPrintable(k.obsah + k.duvod));
        QVERIFY(k.obsah.contains(QStringLiteral("*CC:CZK*")));
    } else {
        QString chyba;
        const QStringList f = rozbalPayBySquare(k.obsah, &chyba).split(u'\t');
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba + k.duvod));
        QCOMPARE(f.value(12), iban);
        QCOMPARE(f.value(4), zeme == u"CZ" ? QStringLiteral("CZK") : QStringLiteral("EUR"));
    }
    // The pages.
    const QString hodnoty = hodnotyDokladu(mena, TPlatce(), p, verze);
    QCOMPARE(hodnota(hodnoty, QStringLiteral("Pr_IBAN")), ucet::poCtyrech(iban));
    // The payment window.
    TKodPlatby okno(p, mena, verze);
    QVERIFY(okno.findChild<QLabel *>(QStringLiteral("La_Souhrn"))->text().contains(ucet::poCtyrech(iban)));
}

void TestKodPlatby::kodVObouSeznamech_data()
{
    // Where both lists hold a code, their BICs decide; lists that contradict each other or give no
    // BIC tell nobody where the money goes.
    QTest::addColumn<QString>("bicCz");
    QTest::addColumn<QString>("bicSk");
    QTest::addColumn<int>("verze");
    QTest::addColumn<QString>("zeme"); // empty: no country, no IBAN
    QTest::newRow("Czech BIC in both, Slovak version") << "FIOBCZPP" << "FIOBCZPP" << 1 << "CZ";
    QTest::newRow("Slovak BIC in both, Czech version") << "TATRSKBX" << "TATRSKBX" << 0 << "SK";
    QTest::newRow("eleven characters") << "FIOBCZPPXXX" << "FIOBCZPP" << 1 << "CZ";
    QTest::newRow("lists disagree") << "FIOBCZPP" << "FIOBSKBA" << 0 << "";
    QTest::newRow("Czech list gives none") << "" << "FIOBCZPP" << 1 << "";
    QTest::newRow("neither gives one") << "" << "" << 0 << "";
    QTest::newRow("a third country") << "BKAUATWW" << "BKAUATWW" << 1 << "";
}

void TestKodPlatby::kodVObouSeznamech()
{
    QFETCH(QString, bicCz);
    QFETCH(QString, bicSk);
    QFETCH(int, verze);
    QFETCH(QString, zeme);
    const banky::Urceni u = banky::urci(banky::Banka{QStringLiteral("2010"), bicCz, QStringLiteral("A")},
                                        banky::Banka{QStringLiteral("2010"), bicSk, QStringLiteral("B")}, verze);
    QVERIFY(u.vObou);
    QCOMPARE(u.zeme, zeme);
    QCOMPARE(u.jiste, !zeme.isEmpty());
    QCOMPARE(u.banka.has_value(), !zeme.isEmpty());
    if (u.banka)
        QCOMPARE(u.banka->nazev, zeme == u"CZ" ? QStringLiteral("A") : QStringLiteral("B"));
    QCOMPARE(ucet::iban(u.zeme, u"19", u"2000145399", u"2010").isEmpty(), zeme.isEmpty());
}

void TestKodPlatby::menaKodu_data()
{
    // Every pairing of the settings' currency unit and the account's country, in both versions: a
    // code pays the account country's currency or is not made, and says why.
    QTest::addColumn<int>("verze");
    QTest::addColumn<QString>("kodBanky");
    QTest::addColumn<QString>("mena");
    QTest::addColumn<QString>("cc");    // the currency in the code; empty: no code
    QTest::addColumn<QString>("duvod"); // with no code
    const QString cz = QStringLiteral("0800"), sk = QStringLiteral("1100");
    const QString nikde = QStringLiteral("9999"); // in neither list: the version's country
    for (int verze : {0, 1}) {
        const bool s = verze == 1;
        const QString v = s ? QStringLiteral("SK ") : QStringLiteral("CZ ");
        const QString nevytvori = s ? QStringLiteral("Kód pre platbu mobilom sa nevytvorí: ") : QStringLiteral("Kód pro platbu mobilem se nevytvoří: ");
        const QString naCesky = s ? QStringLiteral("na účet českej banky sa platí v Kč (CZK)") : QStringLiteral("na účet české banky se platí v Kč (CZK)");
        const QString naSlovensky = s ? QStringLiteral("na účet slovenskej banky sa platí v € (EUR)") : QStringLiteral("na účet slovenské banky se platí v € (EUR)");
        const QString ale = s ? QStringLiteral(", ale jednotka meny v konfigurácii je „%1“.") : QStringLiteral(", ale jednotka měny v konfiguraci je „%1“.");
        const QString chybi = s ? QStringLiteral("v konfigurácii chýba jednotka meny (%1).") : QStringLiteral("v konfiguraci chybí jednotka měny (%1).");
        const QString neznama = s ? QStringLiteral("mena „%1“ nie je € (EUR) ani Kč (CZK).") : QStringLiteral("měna „%1“ není Kč (CZK) ani € (EUR).");
        for (const QString &m : {QStringLiteral("Kč"), QStringLiteral("CZK"), QStringLiteral("czk")})
            QTest::addRow("%sCzech account, %s", qPrintable(v), qPrintable(m)) << verze << cz << m << "CZK" << "";
        for (const QString &m : {QStringLiteral("€"), QStringLiteral("EUR")}) {
            QTest::addRow("%sCzech account, %s", qPrintable(v), qPrintable(m)) << verze << cz << m << "" << nevytvori + naCesky + ale.arg(m);
            QTest::addRow("%sSlovak account, %s", qPrintable(v), qPrintable(m)) << verze << sk << m << (s ? "EUR" : "")
                                                                                << (s ? QString() : QStringLiteral("QR Platba"));
        }
        QTest::addRow("%sSlovak account, Kč", qPrintable(v)) << verze << sk << "Kč" << ""
                                                               << (s ? nevytvori + naSlovensky + ale.arg(QStringLiteral("Kč")) : QStringLiteral("QR Platba"));
        for (const QString &m : {QStringLiteral("Sk"), QStringLiteral("USD")}) {
            QTest::addRow("%sCzech account, %s", qPrintable(v), qPrintable(m)) << verze << cz << m << "" << nevytvori + neznama.arg(m);
            QTest::addRow("%sSlovak account, %s", qPrintable(v), qPrintable(m)) << verze << sk << m << ""
                                                                                << (s ? nevytvori + neznama.arg(m) : QStringLiteral("QR Platba"));
        }
        QTest::addRow("%sCzech account, empty", qPrintable(v)) << verze << cz << " " << "" << nevytvori + chybi.arg(naCesky);
        QTest::addRow("%sSlovak account, empty", qPrintable(v)) << verze << sk << "" << ""
                                                                  << (s ? nevytvori + chybi.arg(naSlovensky) : QStringLiteral("QR Platba"));
        // A code in neither list: the version's country and its currency.
        QTest::addRow("%sunknown code, Kč", qPrintable(v)) << verze << nikde << "Kč" << (s ? "" : "CZK")
                                                             << (s ? nevytvori + naSlovensky + ale.arg(QStringLiteral("Kč")) : QString());
        QTest::addRow("%sunknown code, €", qPrintable(v)) << verze << nikde << "€" << (s ? "EUR" : "")
                                                            << (s ? QString() : nevytvori + naCesky + ale.arg(QStringLiteral("€")));
    }
}

void TestKodPlatby::menaKodu()
{
    QFETCH(int, verze);
    QFETCH(QString, kodBanky);
    QFETCH(QString, mena);
    QFETCH(QString, cc);
    QFETCH(QString, duvod);
    TPlatba p = slip();
    p[pole::KodBanky] = kodBanky;
    const auto k = kodplatby::kod(p, mena, verze);
    if (cc.isEmpty()) {
        QVERIFY(k.obsah.isEmpty());
        QVERIFY2(k.duvod.contains(duvod), qPrintable(k.duvod));
    } else if (verze == 0) {
        QVERIFY2(k.obsah.contains(QStringLiteral("*CC:") + cc + u'*'), qPrintable(k.obsah + k.duvod));
    } else {
        QString chyba;
        QCOMPARE(rozbalPayBySquare(k.obsah, &chyba).split(u'\t').value(4), cc);
    }
    // The page's code is the same.
    const QString hodnoty = hodnotyDokladu(mena, TPlatce(), p, verze);
    QCOMPARE(hodnota(hodnoty, QStringLiteral("Pr_KodPlatby")), k.obsah);
    QCOMPARE(hodnota(hodnoty, QStringLiteral("Pr_KodPlatbyDuvod")), k.duvod);
}

void TestKodPlatby::neproslyUcetBezIban()
{
    // An account that fails the banks' check: no IBAN, BIC or bank name in the window or on a page.
    TPlatba p = slip();
    p[pole::CisloUctu] = QStringLiteral("2000145398");
    const QString hodnoty = hodnotyDokladu(QStringLiteral("Kč"), TPlatce(), p, 0);
    QCOMPARE(hodnota(hodnoty, QStringLiteral("Pr_IBAN")), QString());
    QCOMPARE(hodnota(hodnoty, QStringLiteral("Pr_BIC")), QString());
    QCOMPARE(hodnota(hodnoty, QStringLiteral("Pr_Banka")), QString());
    QCOMPARE(hodnota(hodnoty, QStringLiteral("Pr_KodPlatbyDuvod")), QStringLiteral("Kód pro platbu mobilem se nevytvoří: číslo účtu neprošlo kontrolou."));
    TKodPlatby okno(p, QStringLiteral("Kč"), 0);
    const QString souhrn = okno.findChild<QLabel *>(QStringLiteral("La_Souhrn"))->text();
    QVERIFY2(!souhrn.contains(QStringLiteral("IBAN")) && !souhrn.contains(QStringLiteral("CZ")), qPrintable(souhrn));
    QVERIFY2(!souhrn.contains(QStringLiteral("Česká spořitelna")), qPrintable(souhrn));
}

void TestKodPlatby::oknoSeVejde()
{
    // A recipient's name of 300 letters wraps: the window stays within the screen.
    TPlatba p = slip();
    p[pole::Nazev] = QString(30, u'x').repeated(10).replace(QStringLiteral("xxxxxxxxxx"), QStringLiteral("Vodárna x "));
    p[pole::Zprava] = QString(200, u'z');
    TKodPlatby okno(p, QStringLiteral("Kč"), 0);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QRect obrazovka = okno.screen()->availableGeometry();
    QVERIFY2(okno.frameGeometry().width() <= obrazovka.width(), qPrintable(QString::number(okno.frameGeometry().width())));
    QVERIFY(okno.findChild<QLabel *>(QStringLiteral("La_Souhrn"))->text().contains(p[pole::Nazev].trimmed()));
}

void TestKodPlatby::symbolCteZbar_data()
{
    QTest::addColumn<int>("verze");
    QTest::newRow("QR Platba") << 0;
    QTest::newRow("PAY by square") << 1;
}

void TestKodPlatby::symbolCteZbar()
{
    // The symbol drawn as an image with its quiet zone, read by zbar: the same text comes back.
    QFETCH(int, verze);
    // A Czech account: crowns in either code.
    const QString text = kodplatby::kod(slip(), QStringLiteral("Kč"), verze).obsah;
    QVERIFY(!text.isEmpty());
    const SymbolQr symbol = zakodujQr(text);
    QVERIFY(symbol.platny());
    // The program's own picture of the symbol, as the window saves and copies it.
    const QImage obraz = obrazSymbolu(text, 6);
    QCOMPARE(obraz.width(), (symbol.strana + 2 * SymbolQr::TichaZona) * 6);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("kod.png"));
    QVERIFY(obraz.save(png));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), png});
    QVERIFY(zbar.waitForFinished(60000));
    QString precteno = QString::fromUtf8(zbar.readAllStandardOutput());
    if (precteno.endsWith(u'\n'))
        precteno.chop(1);
    QCOMPARE(precteno, text);
}

QTEST_MAIN(TestKodPlatby)
#include "test_kodplatby.moc"
