#include "pomocnik.h"
#include "ui/dialogy.h"
#include "settings/okna/konfig.h"
#include "settings/okna/nastaveniplatce.h"
#include "text/idtextu.h"
#include "text/texty.h"
#include "ui/obsluha.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

class TestDialogy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {}
    void platceOk();
    void platcePsc();
    void platceNezdarenyZapis();
    void ucetPlatce();
    void konfigVerze_data();
    void konfigVerze();
    void enterNaTlacitku();
    void ulozeniDoNeexistujiciSlozky();
};

void TestDialogy::platceOk()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kvitanky.ini"));
    TPlatce platce;
    platce[platce::Jmeno] = QStringLiteral("Jan");
    TNastaveniPlatce dialog(platce, ini);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OK"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("Ed_Jmeno"))->text(), QStringLiteral("Jan"));
    QVERIFY(!ok->isEnabled());
    dialog.findChild<QLineEdit *>(QStringLiteral("Ed_Obec"))->setText(QStringLiteral(" Brno "));
    QVERIFY(ok->isEnabled());
    ok->click();
    QCOMPARE(platce[platce::Obec], QStringLiteral(" Brno "));
    QCOMPARE(obsahSouboru(ini), QByteArray("[Udaje]\r\nJmeno=Jan\r\nPrijmeni=\r\nUlice=\r\nCislo=\r\nPSC=\r\nObec= Brno \r\nPosta=\r\nRezerva=\r\n"));
}

void TestDialogy::platcePsc()
{
    QTemporaryDir dir;
    ZachytZprav zachyt;
    TPlatce platce;
    TNastaveniPlatce dialog(platce, dir.filePath(QStringLiteral("Kvitanky.ini")));
    dialog.show();
    auto *psc = dialog.findChild<QLineEdit *>(QStringLiteral("Ed_PSC"));
    QTest::keyClicks(psc, QStringLiteral("1-1.0 a"));
    QCOMPARE(psc->text(), QStringLiteral("11.0 "));
    QCOMPARE(zachyt.pipnuti, 2);
}

void TestDialogy::platceNezdarenyZapis()
{
    QTemporaryDir dir;
    ZachytZprav zachyt;
    const QString ini = dir.filePath(QStringLiteral("Kvitanky.ini"));
    QVERIFY(QDir().mkdir(ini));
    TPlatce platce;
    TNastaveniPlatce dialog(platce, ini);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("Ed_Jmeno"))->setText(QStringLiteral("Eva"));
    dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    QCOMPARE(zachyt.boxy.size(), 1);
    QCOMPARE(zachyt.boxy[0].text, QStringLiteral("Unable to write to %1. Je to složka, ne soubor.").arg(ini));
    QVERIFY(dialog.isVisible()); // the dialog stays open
    QCOMPARE(platce[platce::Jmeno], QStringLiteral("Eva")); // memory already holds the values
}

void TestDialogy::ucetPlatce()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kvitanky.ini"));
    QVERIFY(zapisSoubor(ini, "[Udaje]\r\nJmeno=Jan\r\nVlastni=ponechat\r\n[Konfig]\r\nVerze=0\r\n"));
    Nastaveni n = nactiNastaveni(ini);
    QVERIFY(n.ucet.prazdny());
    TNastaveniPlatce dialog(n.platce, ini, nullptr, &n.ucet);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *predcisli = dialog.findChild<QLineEdit *>(QStringLiteral("Ed_PredcisliUctu"));
    auto *cislo = dialog.findChild<QLineEdit *>(QStringLiteral("Ed_CisloUctu"));
    auto *kod = dialog.findChild<QLineEdit *>(QStringLiteral("Ed_KodBanky"));
    auto *popis = dialog.findChild<QLabel *>(QStringLiteral("La_PopisUctu"));
    QVERIFY(predcisli && cislo && kod && popis);
    // Typed as a user types: digits only, Enter moves on through the three fields.
    predcisli->setFocus();
    QTest::keyClicks(predcisli, QStringLiteral("19x"));
    QTest::keyClick(predcisli, Qt::Key_Return);
    QVERIFY(cislo->hasFocus());
    QTest::keyClicks(cislo, QStringLiteral("2000145398"));
    QTest::keyClick(cislo, Qt::Key_Return);
    QTest::keyClicks(kod, QStringLiteral("0800"));
    QCOMPARE(predcisli->text(), QStringLiteral("19"));
    // A wrong number is a warning under the fields, never a block.
    QCOMPARE(popis->text(), NactiText(idt::UcetNeprosel, Verze::ceska()));
    cislo->setText(QStringLiteral("2000145399"));
    QVERIFY2(popis->text().contains(QStringLiteral("CZ65 0800 0000 1920 0014 5399")) && popis->text().contains(QStringLiteral("Česká spořitelna")),
             qPrintable(popis->text()));
    dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    QCOMPARE(n.ucet.cislo, QStringLiteral("2000145399"));
    // After the eight keys, the key nobody knows kept; the other section untouched.
    QCOMPARE(obsahSouboru(ini), QByteArray("[Udaje]\r\nJmeno=Jan\r\nVlastni=ponechat\r\nPrijmeni=\r\nUlice=\r\nCislo=\r\nPSC=\r\nObec=\r\n"
                                           "Posta=\r\nRezerva=\r\nPredcisliUctu=19\r\nCisloUctu=2000145399\r\nKodBanky=0800\r\n"
                                           "[Konfig]\r\nVerze=0\r\n"));
    const Nastaveni znovu = nactiNastaveni(ini);
    QCOMPARE(znovu.ucet, (UcetPlatce{QStringLiteral("19"), QStringLiteral("2000145399"), QStringLiteral("0800")}));
    // The configuration dialog keeps them.
    TINI konfig = znovu.ini;
    konfig.Verze = 1;
    QVERIFY(zapisKonfig(ini, konfig));
    QCOMPARE(nactiNastaveni(ini).ucet, znovu.ucet);
}

void TestDialogy::konfigVerze_data()
{
    QTest::addColumn<int>("verze");
    QTest::addColumn<int>("vybrano");
    QTest::addColumn<QByteArray>("zapsano");
    QTest::newRow("czech") << 0 << 0 << QByteArray("Verze=0\r\n");
    QTest::newRow("five shows slovak") << 5 << 1 << QByteArray("Verze=1\r\n");
    QTest::newRow("negative selects none") << -3 << -1 << QByteArray("Verze=-1\r\n");
}

void TestDialogy::konfigVerze()
{
    QFETCH(int, verze);
    QFETCH(int, vybrano);
    QFETCH(QByteArray, zapsano);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kvitanky.ini"));
    QVERIFY(zapisSoubor(ini, "[Udaje]\r\nJmeno=Jan\r\n"));
    TINI nastaveni;
    nastaveni.Verze = verze;
    bool popisek = false;
    TKonfig dialog(nastaveni, ini, [&] { popisek = true; });
    QCOMPARE(dialog.findChild<QButtonGroup *>()->checkedId(), vybrano);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("Tl_Ok"));
    QVERIFY(!ok->isEnabled());
    dialog.findChild<QLineEdit *>(QStringLiteral("Ed_Mena"))->setText(QStringLiteral("EUR"));
    ok->click();
    QVERIFY(popisek);
    QCOMPARE(nastaveni.Mena, QStringLiteral("EUR"));
    QCOMPARE(obsahSouboru(ini), QByteArray("[Udaje]\r\nJmeno=Jan\r\n[Konfig]\r\n") + zapsano + "Mena=EUR\r\n");
}

void TestDialogy::enterNaTlacitku()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kvitanky.ini"));
    QVERIFY(zapisSoubor(ini, "[Konfig]\r\nVerze=0\r\n"));
    // Configuration: the user changes the currency, then presses Enter on the focused Storno.
    TINI nastaveni;
    {
        TKonfig dialog(nastaveni, ini, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *mena = dialog.findChild<QLineEdit *>(QStringLiteral("Ed_Mena"));
        mena->setFocus();
        QTest::keyClicks(mena, QStringLiteral("EUR"));
        auto *storno = dialog.findChild<QPushButton *>(QStringLiteral("Tl_Storno"));
        storno->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(obsahSouboru(ini), QByteArray("[Konfig]\r\nVerze=0\r\n"));
    QCOMPARE(nastaveni.Mena, QStringLiteral("Kč"));
    // Enter in the field presses the default button, Ok.
    {
        TKonfig dialog(nastaveni, ini, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *mena = dialog.findChild<QLineEdit *>(QStringLiteral("Ed_Mena"));
        mena->setFocus();
        mena->selectAll();
        QTest::keyClicks(mena, QStringLiteral("EUR"));
        QTest::keyClick(mena, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(nastaveni.Mena, QStringLiteral("EUR"));
    // Payer: Enter on the focused OK saves; Enter on the focused Storno does not.
    TPlatce platce;
    for (const char *tlacitko : {"Storno", "OK"}) {
        TNastaveniPlatce dialog(platce, ini);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.findChild<QLineEdit *>(QStringLiteral("Ed_Jmeno"))->setText(QString::fromLatin1(tlacitko));
        dialog.findChild<QPushButton *>(QString::fromLatin1(tlacitko))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY(!dialog.isVisible());
    }
    QVERIFY(obsahSouboru(ini).contains("Jmeno=OK\r\n"));
    QCOMPARE(platce[platce::Jmeno], QStringLiteral("OK"));
}

void TestDialogy::ulozeniDoNeexistujiciSlozky()
{
    // The real save dialog: a name in a folder that does not exist is refused with a message,
    // the dialog stays open, and a name in an existing folder is then taken.
    QTemporaryDir dir;
    ZachytZprav zpravy;
    ZadaniUlozeni zadani;
    zadani.titulek = QStringLiteral("Export");
    zadani.slozka = dir.path();
    zadani.jmeno = QStringLiteral("prehled.xls");
    zadani.filtry = {QStringLiteral("Tabulka (*.xls)")};
    bool zustalOtevreny = false;
    azBudeOtevreno(this, QStringLiteral("DialogUlozeni"), [&](QWidget *okno) {
        auto *jmeno = okno->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        jmeno->setText(dir.filePath(QStringLiteral("neni/prehled.xls")));
        QTest::keyClick(jmeno, Qt::Key_Return);
        zustalOtevreny = okno->isVisible();
        jmeno->setText(dir.filePath(QStringLiteral("prehled.xls")));
        QTest::keyClick(jmeno, Qt::Key_Return);
    });
    const auto volba = vyberSouborKUlozeni(nullptr, zadani);
    QVERIFY(zustalOtevreny);
    QCOMPARE(zpravy.boxy.size(), 1);
    QCOMPARE(zpravy.boxy.first().text, QStringLiteral("Složka %1 neexistuje. Zvolte existující složku.").arg(dir.filePath(QStringLiteral("neni"))));
    QVERIFY(volba);
    QCOMPARE(volba->cesta, dir.filePath(QStringLiteral("prehled.xls")));
}

QTEST_MAIN(TestDialogy)
#include "test_dialogy.moc"
