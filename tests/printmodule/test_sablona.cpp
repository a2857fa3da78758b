// Invisible controls in what prints: a bidirectional or zero-width format character in any text of
// a template, its Slovak text, its name or description is refused with the reason, the character
// written out so the user can see it; the designer opens such a template read-only saying why.

#include "navrhpredlohy.h"
#include "sablona.h"
#include "texty.h"
#include "textynavrhare.h"

#include <QtTest>

class TestSablona : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void neviditelneZnaky_data();
    void neviditelneZnaky();
    void navrharJenProPrvkyCtecky_data();
    void navrharJenProPrvkyCtecky();
    void navrharHlidaZmenyNaDisku();
    void predlohaJenKeCteni();
    void mezPrvkuPocitaJenPrvky();
    void duvodyVJazyceUzivatele_data();
    void duvodyVJazyceUzivatele();
};

namespace {

QString predloha(const QTemporaryDir &dir, const QByteArray &obsah)
{
    const QString cesta = dir.filePath(QStringLiteral("KvitX.fr3"));
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        return {};
    return cesta;
}

} // namespace

void TestSablona::neviditelneZnaky_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("text"); // as the message shows it; empty: the template is read
    QTest::newRow("plain Czech") << QByteArray("<Sablona ReportOptions.Name=\"Kvitance – příliš\"><Stranka><Text>Účet: [Pr_CisloUctu]</Text></Stranka></Sablona>") << QString();
    QTest::newRow("right-to-left override in a text")
        << QByteArray("<Sablona><Stranka><Text>Ucet: &#x202E;[Pr_CisloUctu]/[Pr_KodBanky]</Text></Stranka></Sablona>")
        << QStringLiteral("Ucet: <U+202E>[Pr_CisloUctu]/[Pr_KodBanky]|U+202E");
    QTest::newRow("zero-width space in the Slovak text")
        << QByteArray("<Sablona><Stranka><Text sk=\"\xE2\x80\x8BSuma\">Castka</Text></Stranka></Sablona>")
        << QStringLiteral("<U+200B>Suma|U+200B");
    QTest::newRow("isolate in the name")
        << QByteArray("<Sablona ReportOptions.Name=\"Kvit&#x2066;A\"><Stranka/></Sablona>") << QStringLiteral("Kvit<U+2066>A|U+2066");
    QTest::newRow("byte order mark in the description")
        << QByteArray("<Sablona ReportOptions.Description.Text=\"a&#xFEFF;\"><Stranka/></Sablona>") << QStringLiteral("a<U+FEFF>|U+FEFF");
    QTest::newRow("left-to-right mark in a report band")
        << QByteArray("<Sablona><Stranka><Data y=\"0\" vyska=\"5\"><Text>&#x200E;[Tabulka.Doklad]</Text></Data></Stranka></Sablona>")
        << QStringLiteral("<U+200E>[Tabulka.Doklad]|U+200E");
    QTest::newRow("joiner in a QR code's caption")
        << QByteArray("<Sablona><Stranka><QR popisek=\"QR&#x200D;Platba\">[Pr_Kod]</QR></Stranka></Sablona>")
        << QStringLiteral("QR<U+200D>Platba|U+200D");
}

void TestSablona::neviditelneZnaky()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, text);
    px42::Sablona s;
    QString chyba;
    const bool precteno = px42::nactiSablonu(obsah, &s, &chyba);
    QCOMPARE(precteno, text.isEmpty());
    const QString ocekavano = text.isEmpty() ? QString()
                                             : px42::tm(px42::textyModulu().neviditelnyZnak).arg(text.section(u'|', 0, 0), text.section(u'|', 1));
    if (!precteno)
        QCOMPARE(chyba, ocekavano);

    // The designer: read-only, with the same reason.
    QTemporaryDir dir;
    const QString cesta = predloha(dir, obsah);
    px42::NavrhPredlohy navrh;
    QVERIFY(navrh.otevri(cesta, &chyba));
    QCOMPARE(navrh.jenCteni(), !precteno);
    if (!precteno)
        QCOMPARE(navrh.duvodJenCteni(), ocekavano);
}

void TestSablona::navrharJenProPrvkyCtecky_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("konstrukce"); // empty: editable
    QTest::newRow("plain") << QByteArray(R"(<Sablona><Stranka><Text x="10" y="10">PRVNI</Text><Text x="120" y="60">DRUHY</Text></Stranka></Sablona>)")
                           << QString();
    QTest::newRow("namespaced element")
        << QByteArray(R"(<Sablona xmlns:k="urn:k"><Stranka><k:Text x="10" y="10">PRVNI</k:Text><Text x="120" y="60">DRUHY</Text></Stranka></Sablona>)")
        << QStringLiteral("<Sablona>");
    QTest::newRow("default namespace")
        << QByteArray(R"(<Sablona xmlns="urn:k"><Stranka><Text x="10" y="10">PRVNI</Text></Stranka></Sablona>)") << QStringLiteral("<Sablona>");
    QTest::newRow("prefixed attribute")
        << QByteArray(R"(<Sablona><Stranka><Text xmlns:k="urn:k" k:x="5" x="10" y="10">PRVNI</Text></Stranka></Sablona>)")
        << QStringLiteral("<Text>");
    QTest::newRow("entity holding an element")
        << QByteArray(R"(<!DOCTYPE Sablona [<!ENTITY t "<Text x='1' y='1'>SKRYTY</Text>">]><Sablona><Stranka>&t;<Text x="120" y="60">DRUHY</Text></Stranka></Sablona>)")
        << QStringLiteral("<!DOCTYPE>");
    QTest::newRow("document type alone")
        << QByteArray(R"(<!DOCTYPE Sablona><Sablona><Stranka><Text x="1" y="1">A</Text></Stranka></Sablona>)") << QStringLiteral("<!DOCTYPE>");
}

void TestSablona::navrharJenProPrvkyCtecky()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, konstrukce);
    QTemporaryDir dir;
    const QString cesta = predloha(dir, obsah);
    QFile f(cesta);
    px42::NavrhPredlohy navrh;
    QString chyba;
    QVERIFY(navrh.otevri(cesta, &chyba));
    QCOMPARE(navrh.jenCteni(), !konstrukce.isEmpty());
    if (!konstrukce.isEmpty()) {
        QCOMPARE(navrh.duvodJenCteni(), px42::tn(px42::textyNavrhare().nelzeMapovat).arg(konstrukce));
        // Nothing is written: the file stays as it was.
        QVERIFY(!navrh.posun(0, 1, 0));
        QVERIFY(!navrh.uloz(&chyba));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), obsah);
    }
}

void TestSablona::navrharHlidaZmenyNaDisku()
{
    // Two designers on one template: the later save does not drop the earlier one's change
    // without asking.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("KvitX.fr3"));
    const QByteArray puvodni = R"(<Sablona><Stranka><Text x="10" y="10">A</Text></Stranka></Sablona>)";
    auto zapis = [&](const QByteArray &obsah) {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    auto obsah = [&] {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    zapis(puvodni);
    px42::NavrhPredlohy prvni, druhy;
    QString chyba;
    QVERIFY(prvni.otevri(cesta, &chyba));
    QVERIFY(druhy.otevri(cesta, &chyba));
    QVERIFY(prvni.posun(0, 5, 0));
    bool jinde = true;
    QVERIFY(prvni.uloz(&chyba, &jinde));
    QVERIFY(!jinde);
    const QByteArray poPrvnim = obsah();
    QVERIFY(poPrvnim.contains("x=\"15\""));
    // The second one's save is held back, and the first one's change stays on disk.
    QVERIFY(druhy.posun(0, 0, 7));
    QVERIFY(!druhy.uloz(&chyba, &jinde));
    QVERIFY(jinde);
    QCOMPARE(obsah(), poPrvnim);
    // Told to write over it, it does; after its own save the next one goes through unasked.
    QVERIFY(druhy.uloz(&chyba, &jinde, true));
    QVERIFY(obsah().contains("y=\"17\""));
    QVERIFY(druhy.posun(0, 1, 0));
    QVERIFY(druhy.uloz(&chyba, &jinde));
    QVERIFY(!jinde);
}

void TestSablona::predlohaJenKeCteni()
{
    // A template file marked read-only opens read-only, and is never replaced.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("KvitX.fr3"));
    {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"(<Sablona><Stranka><Text x="10" y="10">A</Text></Stranka></Sablona>)");
    }
    QVERIFY(QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    px42::NavrhPredlohy navrh;
    QString chyba;
    QVERIFY(navrh.otevri(cesta, &chyba));
    QVERIFY(navrh.jenCteni());
    QCOMPARE(navrh.duvodJenCteni(), px42::tn(px42::textyNavrhare().souborJenKeCteni));
}

void TestSablona::mezPrvkuPocitaJenPrvky()
{
    // The limit counts the elements, not the page and its bands: exactly the limit is read.
    const auto sablona = [](int naStrance, int vPasu) {
        return "<Sablona><Stranka>" + QByteArray("<Cara/>").repeated(naStrance) + "<Hlavicka y=\"0\" vyska=\"5\"/><Data y=\"10\" vyska=\"5\">"
               + QByteArray("<Text>a</Text>").repeated(vPasu) + "</Data></Stranka></Sablona>";
    };
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonu(sablona(px42::NejvicePrvku / 2, px42::NejvicePrvku / 2), &s, &chyba), qPrintable(chyba));
    QCOMPARE(s.prvky.size() + s.data.prvky.size(), px42::NejvicePrvku);
    QVERIFY(!px42::nactiSablonu(sablona(px42::NejvicePrvku / 2, px42::NejvicePrvku / 2 + 1), &s, &chyba));
    QCOMPARE(chyba, px42::tm(px42::textyModulu().mezPrvku).arg(px42::NejvicePrvku));
}

void TestSablona::duvodyVJazyceUzivatele_data()
{
    // The reader's reasons in the user's language, numbers written as the user writes them.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("page past its limit")
        << QByteArray(R"(<Sablona><Stranka sirka="1000.001" vyska="297"/></Sablona>)")
        << QStringLiteral("Stránka předlohy smí mít nejvýše 1000 mm na každou stranu, tato má 1000,001 × 297 mm.");
    QTest::newRow("cut short") << QByteArray("<Sablona>\n<Stranka>") << QStringLiteral("řádek 2: soubor předčasně končí");
    QTest::newRow("tags that do not match")
        << QByteArray("<Sablona><Stranka></Sablona>") << QStringLiteral("řádek 1: soubor není správně utvořené XML");
    QTest::newRow("no page") << QByteArray("<Sablona/>") << QStringLiteral("chybí prvek <Stranka>");
    QTest::newRow("past the template's size")
        << QByteArray(px42::NejvetsiSoubor + 1, ' ')
        << QStringLiteral("Soubor je větší, než program u tohoto druhu souboru přečte (nejvýše 4\u00A0194\u00A0304 bajtů)");
}

void TestSablona::duvodyVJazyceUzivatele()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, duvod);
    px42::Sablona sablona;
    QString chyba;
    QVERIFY(!px42::nactiSablonu(xml, &sablona, &chyba));
    QCOMPARE(chyba, duvod);
}

QTEST_MAIN(TestSablona)
#include "test_sablona.moc"
