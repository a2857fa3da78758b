// The round trip through paper: the program's own codes, printed on the A4 template's PDF, found
// in the PDF and in its page turned by 10°, read back into a slip with the same values.
#include "documents/doklad.h"
#include "payment/ctenikodu.h"
#include "payment/okna/hledanikodu.h"
#include "payment/kodplatby.h"
#include "payment/okna/kodplatbyokno.h"
#include "payment/symbolqr.h"
#include "payment/zkodu.h"
#include "printing/hodnoty.h"
#include "rozvrzeni.h"
#include "sablona.h"
#include "text/texty.h"
#include "vykresleni.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <poppler-qt6.h>

class TestHledaniKodu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {}
    void papirem_data();
    void papirem();
    void pdfSHeslem();
    void formatyObrazku_data();
    void formatyObrazku();
};

namespace {

QStringList sl(const char *polozky)
{
    return QString::fromUtf8(polozky).split(u';');
}

// The page turned as a crooked scan has it, on white.
QImage otocena(const QImage &stranka, qreal stupnu)
{
    const QImage otoceny = stranka.convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(stupnu), Qt::SmoothTransformation);
    QImage vysledek(otoceny.size(), QImage::Format_RGB32);
    vysledek.fill(Qt::white);
    QPainter malir(&vysledek);
    malir.drawImage(0, 0, otoceny);
    return vysledek;
}

} // namespace

void TestHledaniKodu::papirem_data()
{
    // The slips of the payment tests' table (test_jednaplatba) that carry a code, each in the
    // language versions that write one: name, prefix, number, bank, VS, KS, SS, amount, hundredths.
    QTest::addColumn<int>("verze");
    QTest::addColumn<QStringList>("pole");
    QTest::newRow("leading zeros, one-digit hundredths, QR Platba") << 0 << sl("Vodárna;000019;2000145399;0800;2024001;0308;;0001250;5");
    QTest::newRow("leading zeros, one-digit hundredths, PAY by square") << 1 << sl("Vodárna;000019;2000145399;0800;2024001;0308;;0001250;5");
    QTest::newRow("a bar in the name, QR Platba") << 0 << sl("Voda|Plyn;19;2000145399;0800;77;;;450;00");
    QTest::newRow("a bar in the name, PAY by square") << 1 << sl("Voda|Plyn;19;2000145399;0800;77;;;450;00");
    QTest::newRow("Czech account, Slovak version") << 1 << sl("Vodáreň;19;2000145399;0800;2024001;;77;1250;50");
    QTest::newRow("Czech account, Slovak version, QR Platba") << 0 << sl("Vodáreň;19;2000145399;0800;2024001;;77;1250;50");
    QTest::newRow("Slovak account, Slovak version") << 1 << sl("Tatra;;2918599669;1100;123;;;0000100;5");
    QTest::newRow("999 999 999,99 in PAY by square") << 1 << sl("Stavba;;2000145399;0800;1;;;999999999;99");
}

void TestHledaniKodu::papirem()
{
    QFETCH(int, verze);
    QFETCH(QStringList, pole);
    TPlatba p;
    const int poradi[] = {pole::Nazev, pole::PredcisliUctu, pole::CisloUctu, pole::KodBanky, pole::VariabilniSymbol, pole::KonstantniSymbol, pole::SpecifickySymbol, pole::Castka,
                          pole::CastkaDesetiny};
    for (int i = 0; i < 9; ++i)
        p[poradi[i]] = pole[i];
    p[pole::Ulice] = QStringLiteral("Hlavní 1");
    p[pole::PSC] = QStringLiteral("110 00");
    p[pole::Obec] = QStringLiteral("Praha");
    p[pole::Zprava] = QStringLiteral("Záloha *leden* 100 %");
    // The slip's currency is its account's.
    const QString mena = kodplatby::ucetPlatby(p, verze).zeme == u"SK" ? QStringLiteral("€") : QStringLiteral("Kč");
    const kodplatby::Kod kod = kodplatby::kod(p, mena, verze);
    QVERIFY2(!kod.obsah.isEmpty(), qPrintable(kod.duvod));

    // The A4 copy as the print path saves it.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("a4.pdf"));
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonuZeSouboru(QStringLiteral(KVITANKY_SES "/KvitA4.fr3"), &s, &chyba), qPrintable(chyba));
    if (verze == 1)
        px42::pouzijSlovenstinu(&s);
    TPlatce platce;
    platce[platce::Jmeno] = QStringLiteral("Jana");
    const px42::Dokument dokument(s, px42::rozlozHodnoty(hodnotyDokladu(mena, platce, p, verze)), nullptr);
    QVERIFY2(dokument.chyby().isEmpty(), qPrintable(dokument.chyby().join(u'\n')));
    QVERIFY(px42::ulozPdf(pdf, px42::zdrojStran(dokument), QStringLiteral("T")));

    // The program's own search of the PDF finds the code (printed twice, listed once).
    const hledanikodu::Nalez nalez = hledanikodu::vSouboru(pdf, Verze::ceska());
    QVERIFY2(nalez.chyba.isEmpty(), qPrintable(nalez.chyba));
    QCOMPARE(nalez.kody, QStringList{kod.obsah});

    // The page at the search's resolution gives at least 3 pixels per module to a code of the
    // template's 30 mm, quiet zone included; turned by 10° the code is still found.
    const std::unique_ptr<Poppler::Document> dokumentPdf = Poppler::Document::load(pdf);
    QVERIFY(dokumentPdf);
    const QImage stranka = dokumentPdf->page(0)->renderToImage(hledanikodu::RozliseniPdf, hledanikodu::RozliseniPdf);
    const int moduly = zakodujQr(kod.obsah).strana + 2 * SymbolQr::TichaZona;
    QVERIFY2(30.0 / 25.4 * hledanikodu::RozliseniPdf / moduly >= 3.0, qPrintable(QString::number(moduly)));
    QVERIFY(hledanikodu::vObrazku(otocena(stranka, 10)).contains(kod.obsah));

    // Read back into a slip: every field the code carries is the slip's.
    const ctenikodu::Vysledek v = ctenikodu::precti(nalez.kody.value(0), verze);
    QVERIFY2(v.chyba.isEmpty(), qPrintable(v.chyba));
    const zkodu::NovyDoklad d = zkodu::doklad(v.platby.value(0), verze);
    QVERIFY2(d.chyba.isEmpty(), qPrintable(d.chyba));
    QCOMPARE(d.platba[pole::PredcisliUctu], QString(p[pole::PredcisliUctu]).remove(QRegularExpression(QStringLiteral("^0+"))));
    for (const int f : {pole::CisloUctu, pole::KodBanky, pole::VariabilniSymbol, pole::KonstantniSymbol, pole::SpecifickySymbol, pole::Zprava})
        QCOMPARE(d.platba[f], p[f]);
    QCOMPARE(kodplatby::suma(d.platba), kodplatby::suma(p));
    // The amount in the form's two boxes: whole crowns and two digits of hundredths.
    QCOMPARE(d.platba[pole::Castka], kodplatby::suma(p)->koruny());
    QCOMPARE(d.platba[pole::CastkaDesetiny], kodplatby::suma(p)->halere());
    // QR Platba's RN keeps 35 characters; PAY by square keeps the name and carries the address.
    // Both carry a name's "|", which the name field cannot hold: it is dropped, and the user told.
    if (verze == 0) {
        QCOMPARE(d.platba[pole::Nazev], QString(p[pole::Nazev]).left(35).remove(u'|'));
    } else {
        // The name field holds no "|": it is dropped, and the user is told.
        QCOMPARE(d.platba[pole::Nazev], QString(p[pole::Nazev]).remove(u'|'));
        QCOMPARE(d.upozorneni.isEmpty(), !p[pole::Nazev].contains(u'|'));
        for (const int f : {pole::Ulice, pole::PSC, pole::Obec})
            QCOMPARE(d.platba[f], p[f]);
    }
}

void TestHledaniKodu::pdfSHeslem()
{
    // A PDF locked with a user password (data/heslo.pdf, encrypted once by qpdf, AES-256): said
    // so, by name, and nothing is searched.
    const QString cesta = QStringLiteral(KVITANKY_TESTDATA "/heslo.pdf");
    const hledanikodu::Nalez nalez = hledanikodu::vSouboru(cesta, Verze::ceska());
    QCOMPARE(nalez.chyba, QStringLiteral("PDF %1 je chráněné heslem; program ho nepřečte.").arg(cesta));
    QVERIFY(nalez.kody.isEmpty());
}

void TestHledaniKodu::formatyObrazku_data()
{
    QTest::addColumn<QString>("pripona");
    for (const char *p : {"png", "jpg", "bmp", "tif", "webp"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TestHledaniKodu::formatyObrazku()
{
    // The same code saved in each format the file dialog offers, the name's extension of no
    // account (a PNG named .jpg is still read).
    QFETCH(QString, pripona);
    TPlatba p;
    p[pole::CisloUctu] = QStringLiteral("2918599669");
    p[pole::KodBanky] = QStringLiteral("1100");
    p[pole::Castka] = QStringLiteral("45");
    const QString kod = kodplatby::kod(p, QStringLiteral("€"), 1).obsah;
    QVERIFY(!kod.isEmpty());
    QImage stranka(800, 600, QImage::Format_RGB32);
    stranka.fill(Qt::white);
    QPainter(&stranka).drawImage(300, 150, obrazSymbolu(kod, 5));
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("kod.") + pripona);
    QVERIFY2(stranka.save(cesta), qPrintable(pripona));
    QCOMPARE(hledanikodu::vSouboru(cesta, Verze::ceska()).kody, QStringList{kod});
    const QString jinak = dir.filePath(QStringLiteral("jinak.jpg"));
    QVERIFY(QFile::copy(cesta, jinak));
    QCOMPARE(hledanikodu::vSouboru(jinak, Verze::ceska()).kody, QStringList{kod});
}

QTEST_MAIN(TestHledaniKodu)
#include "test_hledanikodu.moc"
