// Every print job within its budget, counted in work: the elements per page and per job, the
// characters a text may grow to once filled and those of a page. Every shipped template passes at
// 100 000 slips with the longest values a slip keeps; each hostile template is refused whole,
// before any page is laid out, with a message that names its budget.

#include "nahled.h"
#include "rozvrzeni.h"
#include "sablona.h"
#include "texty.h"

#include "platform/limity.h"
#include "platform/profil.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

class TestRozpocet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dodaneSablony_data();
    void dodaneSablony();
    void mimoRozpocet_data();
    void mimoRozpocet();
    void stranaSeVejdeDoMezipameti();
    void soucetMnohaMenVRozpoctu();
    void stranaSeZastavi();
    void nahledZrusiStrankovani();
};

namespace {

// radku rows, every column holding the same value (shared, so 100 000 rows cost little).
struct Tabulka {
    QStringList sloupce;
    QString hodnota;
    int radku = 0, aktualni = 0;
    px42::ZdrojTabulky zdroj()
    {
        px42::ZdrojTabulky z;
        z.sloupce = sloupce;
        z.prvni = [this] { aktualni = 0; return radku > 0; };
        z.dalsi = [this] { return ++aktualni < radku; };
        z.hodnota = [this](int) { return hodnota; };
        return z;
    }
};

// The names a template's texts use, split into the table's columns and the other values.
void jmena(const QByteArray &xml, QStringList *sloupce, QHash<QString, QString> *hodnoty, const QString &hodnota)
{
    static const QRegularExpression zastupce(QStringLiteral(R"(\[([A-Za-z_.]+)(:castka)?\])"));
    for (const auto &m : zastupce.globalMatch(QString::fromUtf8(xml))) {
        const QString jmeno = m.captured(1);
        if (jmeno.startsWith(QLatin1String("Tabulka."))) {
            if (!sloupce->contains(jmeno.mid(8)))
                *sloupce << jmeno.mid(8);
        } else {
            hodnoty->insert(jmeno, hodnota);
        }
    }
}

QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

QByteArray opakuj(const QByteArray &prvek, int kolik)
{
    return prvek.repeated(kolik);
}

} // namespace

void TestRozpocet::dodaneSablony_data()
{
    QTest::addColumn<QString>("soubor");
    for (const QString &jmeno : QDir(QStringLiteral(KVITANKY_SES)).entryList({QStringLiteral("*.fr3")}, QDir::Files))
        QTest::newRow(qPrintable(jmeno)) << jmeno;
}

void TestRozpocet::dodaneSablony()
{
    QFETCH(QString, soubor);
    QFile f(QStringLiteral(KVITANKY_SES "/") + soubor);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonu(xml, &s, &chyba), qPrintable(chyba));
    // The longest value a slip keeps in every field the template prints.
    const QString nejdelsi(Profil::NejdelsiHodnota, u'W');
    Tabulka tabulka;
    tabulka.hodnota = nejdelsi;
    tabulka.radku = 100'000;
    QHash<QString, QString> hodnoty;
    jmena(xml, &tabulka.sloupce, &hodnoty, nejdelsi);
    px42::ZdrojTabulky z = tabulka.zdroj();
    const px42::Dokument dokument(s, hodnoty, s.data.existuje ? &z : nullptr);
    QVERIFY2(dokument.mimoRozpocet().isEmpty(), qPrintable(dokument.mimoRozpocet()));
    QVERIFY(dokument.pocetStran() >= 1);
    if (s.data.existuje)
        QCOMPARE(dokument.pocetRadku(), 100'000);
}

void TestRozpocet::mimoRozpocet_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("delkaNazvu");
    QTest::addColumn<QString>("zprava");
    const px42::TextyModulu &tx = px42::textyModulu();
    const QByteArray text = R"(<Text x="1" y="0" sirka="5" vyska="1">[Tabulka.Doklad]</Text>)";
    // A page of 1000 mm, a band 1 mm high with 9 997 texts, over 1 000 rows.
    QTest::newRow("9997 texts in a 1 mm band")
        << "<Sablona><Stranka sirka=\"1000\" vyska=\"1000\"><Data y=\"0\" vyska=\"1\">" + opakuj(text, 9997) + "</Data></Stranka></Sablona>"
        << 1000 << 10 << t(tx.rozpocetStrany).arg(990 * 9997).arg(limity::PrvkuNaStranu);
    // A band of 1 000 elements on an A4 page: 287 rows a page.
    QTest::newRow("1000-element band")
        << "<Sablona><Stranka sirka=\"210\" vyska=\"297\" okraj=\"10\"><Data y=\"0\" vyska=\"1\">" + opakuj(text, 1000) + "</Data></Stranka></Sablona>"
        << 1000 << 10 << t(tx.rozpocetStrany).arg(287 * 1000).arg(limity::PrvkuNaStranu);
    // 400 texts of 1 000 × [Pr_Nazev], the name 2 047 characters long.
    const QByteArray tisic = "<Text x=\"1\" y=\"1\" sirka=\"5\" vyska=\"5\">" + QByteArray("[Pr_Nazev]").repeated(1000) + "</Text>";
    QTest::newRow("placeholders multiplied")
        << "<Sablona><Stranka>" + opakuj(tisic, 400) + "</Stranka></Sablona>" << 0 << 2047
        << t(tx.rozpocetTextu).arg(QString::fromLatin1(QByteArray("[Pr_Nazev]").repeated(6))).arg(1000 * (2047 + 10)).arg(limity::ZnakuTextu);
    // Each text within its budget, the page past its own: 200 × 4 × 2 047.
    const QByteArray ctyri = "<Text x=\"1\" y=\"1\" sirka=\"5\" vyska=\"5\">" + QByteArray("[Pr_Nazev]").repeated(4) + "</Text>";
    QTest::newRow("characters of a page")
        << "<Sablona><Stranka>" + opakuj(ctyri, 200) + "</Stranka></Sablona>" << 0 << 2047
        << t(tx.rozpocetZnakuStrany).arg(200 * 4 * (2047 + 10)).arg(limity::ZnakuNaStranu);
    // 100 elements a row, 100 000 rows: each page within its budget, the job past its own.
    QTest::newRow("elements of a job")
        << "<Sablona><Stranka sirka=\"210\" vyska=\"297\" okraj=\"10\"><Data y=\"0\" vyska=\"10\">" + opakuj(text, 100) + "</Data></Stranka></Sablona>"
        << 100'000 << 10 << t(tx.rozpocetSestavy).arg(100'000 * 100).arg(limity::PrvkuTisku);
}

void TestRozpocet::mimoRozpocet()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, radku);
    QFETCH(int, delkaNazvu);
    QFETCH(QString, zprava);
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonu(xml, &s, &chyba), qPrintable(chyba));
    Tabulka tabulka{{QStringLiteral("Doklad")}, QStringLiteral("0000000001"), radku};
    px42::ZdrojTabulky z = tabulka.zdroj();
    const QHash<QString, QString> hodnoty{{QStringLiteral("Pr_Nazev"), QString(delkaNazvu, u'N')}};
    const px42::Dokument dokument(s, hodnoty, radku > 0 ? &z : nullptr);
    QCOMPARE(dokument.mimoRozpocet(), zprava);
    // Refused whole: no page laid out, none to show or print.
    QCOMPARE(dokument.pocetStran(), 0);
    QCOMPARE(dokument.postavenoStran(), 0);
    QCOMPARE(dokument.stranka(0).prvky.size(), 0);
}

void TestRozpocet::stranaSeVejdeDoMezipameti()
{
    // The largest page the budgets let through: its bytes as the preview's cache counts them
    // leave room for several pages.
    px42::VystupniStranka stranka;
    px42::Prvek p;
    p.text = QString(int(limity::ZnakuNaStranu / limity::PrvkuNaStranu), u'x');
    p.pole = p.text;
    for (qint64 i = 0; i < limity::PrvkuNaStranu; ++i)
        stranka.prvky << p;
    const qsizetype bajtu = px42::bajtuStranky(stranka);
    QVERIFY(bajtu > 2 * limity::ZnakuNaStranu);
    QVERIFY2(4 * bajtu < limity::BajtuMezipameti, qPrintable(QString::number(bajtu)));
}

void TestRozpocet::soucetMnohaMenVRozpoctu()
{
    // [Soucet] grows by one total per currency: a report whose rows name 400 currencies of 60
    // characters sums to a text past the budget of a text, and is refused whole for it (counted
    // as the sum stands, not as a number of a few digits).
    const QByteArray xml = R"(<Sablona><Stranka sirka="210" vyska="297" okraj="10">)"
                           R"(<Data y="0" vyska="5"><Text x="1" y="0" sirka="50" vyska="5">[Tabulka.Castka]</Text></Data>)"
                           R"(<Souhrn vyska="10"><Text x="1" y="0" sirka="150" vyska="10">[Soucet]</Text></Souhrn>)"
                           R"(</Stranka></Sablona>)";
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonu(xml, &s, &chyba), qPrintable(chyba));
    QVERIFY(s.souhrn.existuje);
    constexpr int Men = 400;
    int aktualni = 0;
    const auto mena = [](int i) { return QStringLiteral("M%1").arg(i, 59, 10, QLatin1Char('0')); };
    px42::ZdrojTabulky z;
    z.sloupce = {QStringLiteral("Castka"), QStringLiteral("Mena")};
    z.sloupecSouctu = QStringLiteral("Castka");
    z.sloupecMeny = QStringLiteral("Mena");
    z.prvni = [&] { aktualni = 0; return true; };
    z.dalsi = [&] { return ++aktualni < Men; };
    z.hodnota = [&](int sloupec) { return sloupec == 0 ? QStringLiteral("1") : mena(aktualni); };
    QStringList soucty;
    for (int i = 0; i < Men; ++i)
        soucty << QStringLiteral("1,00\u00A0") + mena(i);
    const qsizetype delka = soucty.join(QStringLiteral("; ")).size();
    QVERIFY(delka > limity::ZnakuTextu);
    const px42::Dokument dokument(s, {}, &z);
    QCOMPARE(dokument.mimoRozpocet(),
             t(px42::textyModulu().rozpocetTextu).arg(QStringLiteral("[Soucet]")).arg(delka + 8).arg(limity::ZnakuTextu));
    QCOMPARE(dokument.pocetStran(), 0);

    // The same sum within the budget is laid out as it stands (cut to its box where it is wider).
    px42::ZdrojTabulky malo = z;
    malo.dalsi = [&] { return ++aktualni < 3; };
    const px42::Dokument maly(s, {}, &malo);
    QVERIFY2(maly.mimoRozpocet().isEmpty(), qPrintable(maly.mimoRozpocet()));
    QVERIFY(maly.pocetStran() >= 1);
    QStringList texty;
    for (const px42::Prvek &p : maly.stranka(maly.pocetStran() - 1).prvky)
        texty << p.text;
    const QString zacatek = soucty[0] + QStringLiteral("; ") + soucty[1].left(10);
    QVERIFY2(std::any_of(texty.cbegin(), texty.cend(), [&](const QString &text) { return text.startsWith(zacatek); }),
             qPrintable(texty.join(u'\n')));
}

namespace {

// A report of 100 texts a row, 28 rows a page: 2 800 elements a page, 3 pages.
QByteArray sestavaStoPrvku()
{
    return "<Sablona><Stranka sirka=\"210\" vyska=\"297\" okraj=\"10\"><Data y=\"0\" vyska=\"10\">"
           + QByteArray(R"(<Text x="1" y="0" sirka="5" vyska="5">[Tabulka.Doklad]</Text>)").repeated(100)
           + "</Data></Stranka></Sablona>";
}

} // namespace

void TestRozpocet::stranaSeZastavi()
{
    // A page laid out with progress is told every 64 elements how far it is, of how many; a
    // false stops it at once, and no page comes back.
    px42::Sablona s;
    QString chyba;
    QVERIFY2(px42::nactiSablonu(sestavaStoPrvku(), &s, &chyba), qPrintable(chyba));
    Tabulka tabulka{{QStringLiteral("Doklad")}, QStringLiteral("0000000001"), 28 * 3};
    px42::ZdrojTabulky z = tabulka.zdroj();
    const px42::Dokument dokument(s, {}, &z);
    QCOMPARE(dokument.pocetStran(), 3);
    QCOMPARE(dokument.prvkuStrany(1), 2800);
    QList<std::pair<qint64, qint64>> hlaseni;
    const auto zastavena = dokument.stranka(1, [&](qint64 hotovo, qint64 celkem) {
        hlaseni.append({hotovo, celkem});
        return hlaseni.size() < 3;
    });
    QVERIFY(!zastavena);
    QCOMPARE(hlaseni, (QList<std::pair<qint64, qint64>>{{0, 2800}, {64, 2800}, {128, 2800}}));

    // Not stopped: the same page as without progress, its end reported.
    hlaseni.clear();
    const auto cela = dokument.stranka(1, [&](qint64 hotovo, qint64 celkem) {
        hlaseni.append({hotovo, celkem});
        return true;
    });
    QVERIFY(cela);
    QCOMPARE(cela->prvky.size(), 2800);
    QCOMPARE(cela->prvky.size(), dokument.stranka(1).prvky.size());
    QCOMPARE(hlaseni.size(), 2800 / 64 + 2);
    QCOMPARE(hlaseni.last(), (std::pair<qint64, qint64>{2800, 2800}));
}

void TestRozpocet::nahledZrusiStrankovani()
{
    // Paging the real preview onto a page of many elements shows the progress at once; its
    // Cancel keeps the page shown, and the next try lays the page out.
    px42::Sablona s;
    QString chyba;
    const QByteArray xml = "<Sablona><Stranka sirka=\"210\" vyska=\"297\" okraj=\"10\"><Data y=\"0\" vyska=\"10\">"
                           + QByteArray(R"(<Text x="1" y="0" sirka="5" vyska="5">[Tabulka.Doklad]</Text>)").repeated(300)
                           + "</Data></Stranka></Sablona>";
    QVERIFY2(px42::nactiSablonu(xml, &s, &chyba), qPrintable(chyba));
    Tabulka tabulka{{QStringLiteral("Doklad")}, QStringLiteral("0000000001"), 28 * 2};
    px42::ZdrojTabulky z = tabulka.zdroj();
    const px42::Dokument dokument(s, {}, &z);
    QCOMPARE(dokument.pocetStran(), 2);
    QVERIFY(dokument.prvkuStrany(1) >= 5000);
    px42::Nahled nahled(px42::zdrojStran(dokument), QStringLiteral("Sestava"));
    nahled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nahled));
    const int postaveno = dokument.postavenoStran();
    int videno = 0;
    QTimer hlidac;
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        auto *okno = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!okno || okno->objectName() != QLatin1String("prubehStrany") || !okno->isVisible())
            return;
        ++videno;
        QCOMPARE(okno->labelText(), QStringLiteral("Připravuje se strana 2 ..."));
        auto *zrusit = okno->findChild<QPushButton *>();
        QVERIFY(zrusit);
        QCOMPARE(zrusit->text(), QStringLiteral("Zrušit"));
        QTest::mouseClick(zrusit, Qt::LeftButton);
        hlidac.stop();
    });
    hlidac.start(0);
    QTest::keyClick(&nahled, Qt::Key_PageDown);
    hlidac.stop();
    QCOMPARE(videno, 1);
    QCOMPARE(nahled.strana(), 0);
    QCOMPARE(dokument.postavenoStran(), postaveno + 1); // begun, not kept
    QTest::keyClick(&nahled, Qt::Key_PageDown);
    QCOMPARE(nahled.strana(), 1);
    QCOMPARE(dokument.postavenoStran(), postaveno + 2);
    nahled.close();
}

QTEST_MAIN(TestRozpocet)
#include "test_rozpocet.moc"
