#include "pomocnik.h"
#include "ui/obsluha.h"
#include "ui/preklady.h"
#include "ui/zpravy.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <QtTest>

class TestZpravy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { zpravy::nastavTitulAplikace(QStringLiteral("Kvitanky")); }
    void dotaz_data();
    void dotaz();
    void dotazBezBoxu();
    void titulek();
    void tecka_data();
    void tecka();
    void obsluhaZachytiChybu();
    void skutecnyBoxEsc_data();
    void skutecnyBoxEsc();
    void skutecnyBoxVJazyku_data();
    void skutecnyBoxVJazyku();
};

namespace {

// Opens the real message box of Dotaz or ZobrazZpravu and hands it to akce once it is shown.
int sBoxem(const std::function<int()> &zobraz, const std::function<void(QMessageBox *)> &akce)
{
    QObject kontext;
    azBudeOtevreno(&kontext, QStringLiteral("Zprava"), [&](QWidget *okno) { akce(static_cast<QMessageBox *>(okno)); });
    return zobraz();
}

} // namespace

void TestZpravy::skutecnyBoxEsc_data()
{
    QTest::addColumn<int>("styl");
    QTest::addColumn<bool>("escZavre");
    QTest::addColumn<int>("odpoved");
    // Without Cancel, Esc and the close button do nothing: the click on No answers.
    QTest::newRow("yes/no") << 1 << false << int(zpravy::Ne);
    QTest::newRow("yes/no warning") << 2 << false << int(zpravy::Ne);
    QTest::newRow("yes/no/cancel") << 3 << true << int(zpravy::Zrusit);
    QTest::newRow("ok") << 0 << true << int(zpravy::Ok);
}

void TestZpravy::skutecnyBoxEsc()
{
    QFETCH(int, styl);
    QFETCH(bool, escZavre);
    QFETCH(int, odpoved);
    bool zavrenPoEsc = false;
    bool zavrenPoKrizku = false;
    QString text;
    const int vysledek = sBoxem(
        [&] {
            if (styl == 0) {
                ZobrazZpravu(QStringLiteral("<b>C:/x</b>"));
                return int(zpravy::Ok);
            }
            return Dotaz(QString(), QStringLiteral("<b>C:/x</b>"), styl);
        },
        [&](QMessageBox *box) {
            text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            if (box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->textFormat() != Qt::PlainText)
                text.clear();
            box->close(); // the title bar's close button
            zavrenPoKrizku = !box->isVisible();
            if (box->isVisible()) {
                QTest::keyClick(box, Qt::Key_Escape);
                zavrenPoEsc = !box->isVisible();
            }
            if (box->isVisible())
                box->button(QMessageBox::No)->click();
        });
    QCOMPARE(zavrenPoKrizku, escZavre);
    QVERIFY(!zavrenPoEsc);
    QCOMPARE(vysledek, odpoved);
    QCOMPARE(text, QStringLiteral("<b>C:/x</b>")); // shown as it is, not as markup
    if (escZavre && styl) {
        const int poEsc = sBoxem([&] { return Dotaz(QString(), QStringLiteral("?"), styl); },
                                 [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(poEsc, int(zpravy::Zrusit));
    }
}

void TestZpravy::skutecnyBoxVJazyku_data()
{
    QTest::addColumn<QString>("jazyk");
    QTest::addColumn<QStringList>("tlacitka");
    QTest::newRow("cs") << "cs_CZ" << QStringList{QStringLiteral("Ano"), QStringLiteral("Ne"), QStringLiteral("Zrušit")};
    QTest::newRow("sk") << "sk_SK" << QStringList{QStringLiteral("Áno"), QStringLiteral("Nie"), QStringLiteral("Zrušiť")};
}

void TestZpravy::skutecnyBoxVJazyku()
{
    QFETCH(QString, jazyk);
    QFETCH(QStringList, tlacitka);
    QVERIFY(nactiPrekladyQt(QLocale(jazyk)));
    QStringList videno;
    QString titulOkna;
    sBoxem([&] { return Dotaz(QStringLiteral("Upozornění"), QStringLiteral("?"), 3); },
           [&](QMessageBox *box) {
               for (const auto druh : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                   videno << box->button(druh)->text().remove(u'&');
               titulOkna = box->windowHandle()->title();
               box->button(QMessageBox::Cancel)->click();
           });
    nactiPrekladyQt(QLocale(QLocale::English));
    QCOMPARE(videno, tlacitka);
    // The title the window system gets is the caption, with nothing appended.
    QCOMPARE(titulOkna, QStringLiteral("Upozornění"));
}

void TestZpravy::dotaz_data()
{
    QTest::addColumn<int>("styl");
    QTest::addColumn<int>("ikona");
    QTest::addColumn<QList<zpravy::Odpoved>>("tlacitka");
    using zpravy::Ano, zpravy::Ne, zpravy::Zrusit;
    QTest::newRow("1") << 1 << int(zpravy::Ikona::Otaznik) << QList<zpravy::Odpoved>{Ano, Ne};
    QTest::newRow("2") << 2 << int(zpravy::Ikona::Varovani) << QList<zpravy::Odpoved>{Ano, Ne};
    QTest::newRow("3") << 3 << int(zpravy::Ikona::Otaznik) << QList<zpravy::Odpoved>{Ano, Ne, Zrusit};
    QTest::newRow("4") << 4 << int(zpravy::Ikona::Varovani) << QList<zpravy::Odpoved>{Ano, Ne, Zrusit};
}

void TestZpravy::dotaz()
{
    QFETCH(int, styl);
    QFETCH(int, ikona);
    QFETCH(QList<zpravy::Odpoved>, tlacitka);
    ZachytZprav zachyt;
    // Enter answers the default button, which is No in every style.
    QCOMPARE(Dotaz(QString(), QStringLiteral("?"), styl), int(zpravy::Ne));
    QCOMPARE(zachyt.boxy.size(), 1);
    QCOMPARE(int(zachyt.boxy[0].ikona), ikona);
    QCOMPARE(zachyt.boxy[0].tlacitka, tlacitka);
    QCOMPARE(zachyt.boxy[0].vychozi, zpravy::Ne);
    zachyt.odpovedi = {zpravy::Ano};
    QCOMPARE(Dotaz(QStringLiteral("Upozornění"), QStringLiteral("?"), styl), int(zpravy::Ano));
    QCOMPARE(zachyt.boxy[1].titulek, QStringLiteral("Upozornění"));
}

void TestZpravy::dotazBezBoxu()
{
    ZachytZprav zachyt;
    QCOMPARE(Dotaz(QString(), QStringLiteral("?"), 0), int(zpravy::Zadna));
    QCOMPARE(Dotaz(QString(), QStringLiteral("?"), 5), int(zpravy::Zadna));
    QVERIFY(zachyt.boxy.isEmpty());
}

void TestZpravy::titulek()
{
    ZachytZprav zachyt;
    ZobrazZpravu(QStringLiteral("a"));
    zpravy::nastavTitulAplikace(QStringLiteral("Kvitenky"));
    ZobrazInformaci(QString(), QStringLiteral("b"));
    ZobrazVarovani(QStringLiteral("Vlastní"), QStringLiteral("c"));
    QCOMPARE(zachyt.boxy[0].titulek, QStringLiteral("Kvitanky"));
    QCOMPARE(zachyt.boxy[0].ikona, zpravy::Ikona::Informace);
    QCOMPARE(zachyt.boxy[1].titulek, QStringLiteral("Kvitenky"));
    QCOMPARE(zachyt.boxy[2].titulek, QStringLiteral("Vlastní"));
    QCOMPARE(zachyt.boxy[2].ikona, zpravy::Ikona::Varovani);
    QCOMPARE(zachyt.boxy[2].tlacitka, QList<zpravy::Odpoved>{zpravy::Ok});
}

void TestZpravy::tecka_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zobrazeno");
    QTest::newRow("letter") << "Unable to write to /x/a.ini" << "Unable to write to /x/a.ini.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("exclamation") << "Nelze načíst DLL!" << "Nelze načíst DLL!";
    QTest::newRow("parenthesis") << "x (y)" << "x (y)";
    QTest::newRow("comma comes before the stop") << "a," << "a,";
    QTest::newRow("slash comes after") << "a/" << "a/.";
    QTest::newRow("czech letter") << "soubor č" << "soubor č.";
    QTest::newRow("empty") << "" << "";
}

void TestZpravy::tecka()
{
    QFETCH(QString, text);
    QFETCH(QString, zobrazeno);
    ZachytZprav zachyt;
    ZobrazChybu(text);
    QCOMPARE(zachyt.boxy[0].text, zobrazeno);
    QCOMPARE(zachyt.boxy[0].ikona, zpravy::Ikona::Stop);
    QCOMPARE(zachyt.boxy[0].tlacitka, QList<zpravy::Odpoved>{zpravy::Ok});
    QCOMPARE(zachyt.boxy[0].titulek, QStringLiteral("Kvitanky"));
}

void TestZpravy::obsluhaZachytiChybu()
{
    ZachytZprav zachyt;
    bool dobehlo = false;
    QVERIFY(!chranene([&] {
        throw Chyba(QStringLiteral("Unable to write to /a"));
        dobehlo = true;
    }));
    QVERIFY(!dobehlo);
    QCOMPARE(zachyt.boxy.size(), 1);
    QCOMPARE(zachyt.boxy[0].text, QStringLiteral("Unable to write to /a."));
    QVERIFY(chranene([] {}));
}

QTEST_MAIN(TestZpravy)
#include "test_zpravy.moc"
