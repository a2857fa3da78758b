#include "pomocnik.h"
#include "presets/okna/predvolbyplateb.h"
#include "text/texty.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestPredvolbyPlateb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void prazdnySeznam();
    void pridatDuplicitu();
    void editovatNaMiste();
    void editovatPrazdnyRadekPripoji();
    void odstranitSeptaSeNe();
    void okBezNazvu();
    void escPriUprave_data();
    void escPriUprave();
    void popiskyPredvoleb();
    void opusteniCastky();

private:
    TPredvolbyPlateb &dialog();
    QLineEdit *pole(int p) { return m_dialog->findChild<QLineEdit *>(QStringLiteral("Ed_") + klicPlatby(p)); }
    QPushButton *tl(const char *jmeno) { return m_dialog->findChild<QPushButton *>(QString::fromLatin1(jmeno)); }
    QListWidget *seznam() { return m_dialog->findChild<QListWidget *>(QStringLiteral("ListBox1")); }
    void vyber(int radek)
    {
        QTest::mouseClick(seznam()->viewport(), Qt::LeftButton, {}, seznam()->visualItemRect(seznam()->item(radek)).center());
    }
    QString cesta() const { return m_dir->filePath(QStringLiteral("predvolby.pvb")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TPredvolbyPlateb> m_dialog;
    std::unique_ptr<ZachytZprav> m_zpravy;
    TINI m_ini;
};

void TestPredvolbyPlateb::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_zpravy = std::make_unique<ZachytZprav>();
}

void TestPredvolbyPlateb::cleanup()
{
    m_dialog.reset();
    m_zpravy.reset();
    m_dir.reset();
}

TPredvolbyPlateb &TestPredvolbyPlateb::dialog()
{
    m_dialog = std::make_unique<TPredvolbyPlateb>(cesta(), m_ini);
    m_dialog->show();
    QApplication::setActiveWindow(m_dialog.get());
    (void)QTest::qWaitForWindowActive(m_dialog.get());
    return *m_dialog;
}

void TestPredvolbyPlateb::prazdnySeznam()
{
    dialog();
    QCOMPARE(seznam()->count(), 0);
    QVERIFY(!tl("Tl_EditovatPolozku")->isEnabled());
    QVERIFY(!tl("Tl_OdstranitPolozku")->isEnabled());
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("La_Castka"))->text(), QStringLiteral("Částka v Kč"));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Nastavení předvoleb plateb"));
    QVERIFY(m_zpravy->boxy.isEmpty());
}

void TestPredvolbyPlateb::pridatDuplicitu()
{
    zapisSoubor(cesta(), "nov\xe1k||||||||||||||\r\n");
    auto &d = dialog();
    QVERIFY(tl("Tl_EditovatPolozku")->isEnabled()); // enabled with entries, nothing selected
    klikni(d, "Tl_EditovatPolozku");
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Není vybraná žádná položka."));
    klikni(d, "Tl_PridatPolozku");
    QVERIFY(m_dialog->findChild<QFrame *>(QStringLiteral("Panel1"))->isVisible());
    QVERIFY(!tl("Tl_Ok")->isEnabled());
    pis(pole(pole::Nazev), QStringLiteral("nováK"));
    QVERIFY(tl("Tl_Ok")->isEnabled());
    pole(pole::UcelPlatby)->setFocus();
    QTest::keyClicks(pole(pole::UcelPlatby), QString(30, u'u')); // no typing limit here
    pole(pole::Castka)->setFocus();
    QTest::keyClicks(pole(pole::Castka), QStringLiteral("500"));
    QTest::keyClick(pole(pole::Castka), Qt::Key_Down); // leaving the amount writes the words
    QCOMPARE(pole(pole::CastkaDesetiny)->text(), QStringLiteral("00"));
    QCOMPARE(pole(pole::CastkaSlovy)->text(), QStringLiteral("pětset"));
    tl("Tl_Ok")->click();
    QCOMPARE(seznam()->count(), 2);
    QCOMPARE(seznam()->item(1)->text(), QStringLiteral("nováK"));
    QCOMPARE(obsahSouboru(cesta()), QByteArray("nov\xe1k||||||||||||||\r\nnov\xe1K||||||||||" + QByteArray(30, 'u') + "|500|00|p\xec" "tset||\r\n"));
    QVERIFY(!m_dialog->findChild<QFrame *>(QStringLiteral("Panel1"))->isVisible());
    QCOMPARE(pole(pole::Nazev)->text(), QString());
}

void TestPredvolbyPlateb::editovatNaMiste()
{
    zapisSoubor(cesta(), "A|||||||||||||||\r\nB|x||||||||||||||\r\nC|||||||||||||||\r\n");
    auto &d = dialog();
    vyber(1);
    klikni(d, "Tl_EditovatPolozku");
    QCOMPARE(pole(pole::Nazev)->text(), QStringLiteral("B"));
    QCOMPARE(pole(pole::Ulice)->text(), QStringLiteral("x"));
    QVERIFY(!tl("Tl_Ok")->isEnabled()); // no change yet
    pole(pole::Ulice)->setText(QStringLiteral("y"));
    tl("Tl_Ok")->click();
    QCOMPARE(obsahSouboru(cesta()), QByteArray("A|||||||||||||||\r\nB|y||||||||||||||\r\nC|||||||||||||||\r\n"));
    QCOMPARE(seznam()->count(), 3);
}

void TestPredvolbyPlateb::editovatPrazdnyRadekPripoji()
{
    zapisSoubor(cesta(), "A|||||||||||||||\r\n\r\n");
    auto &d = dialog();
    QCOMPARE(seznam()->count(), 2);
    QCOMPARE(seznam()->item(1)->text(), QString());
    vyber(1);
    klikni(d, "Tl_EditovatPolozku");
    pis(pole(pole::Nazev), QStringLiteral("N"));
    tl("Tl_Ok")->click();
    QCOMPARE(obsahSouboru(cesta()), QByteArray("A|||||||||||||||\r\n\r\nN|||||||||||||||\r\n"));
}

void TestPredvolbyPlateb::odstranitSeptaSeNe()
{
    zapisSoubor(cesta(), "A|||||||||||||||\r\nB|||||||||||||||\r\n");
    auto &d = dialog();
    vyber(0);
    klikni(d, "Tl_OdstranitPolozku"); // default answer: No
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Opravdu chcete vybranou položku odstranit?"));
    QCOMPARE(m_zpravy->boxy.last().vychozi, zpravy::Ne);
    QCOMPARE(seznam()->count(), 2);
    m_zpravy->odpovedi = {zpravy::Ano};
    klikni(d, "Tl_OdstranitPolozku");
    QCOMPARE(seznam()->count(), 1);
    QCOMPARE(obsahSouboru(cesta()), QByteArray("B|||||||||||||||\r\n"));
    vyber(0);
    m_zpravy->odpovedi = {zpravy::Ano};
    klikni(d, "Tl_OdstranitPolozku");
    QVERIFY(!tl("Tl_EditovatPolozku")->isEnabled());
    QCOMPARE(obsahSouboru(cesta()), QByteArray());
}

void TestPredvolbyPlateb::okBezNazvu()
{
    auto &d = dialog();
    klikni(d, "Tl_PridatPolozku");
    pis(pole(pole::Nazev), QStringLiteral("  "));
    tl("Tl_Ok")->click();
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Není vyplněna kolonka Název majitele účtu"));
    QVERIFY(m_dialog->findChild<QFrame *>(QStringLiteral("Panel1"))->isVisible());
    QVERIFY(!QFile::exists(cesta()));
    klikni(d, "Tl_Storno2");
    QVERIFY(!m_dialog->findChild<QFrame *>(QStringLiteral("Panel1"))->isVisible());
    QCOMPARE(pole(pole::Nazev)->text(), QString());
    QVERIFY(!QFile::exists(cesta()));
}

void TestPredvolbyPlateb::escPriUprave_data()
{
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<bool>("otevreno");
    QTest::addColumn<QByteArray>("soubor");
    QTest::newRow("Cancel: stays, values kept") << int(zpravy::Zrusit) << true << QByteArray("A|||||||||||||||\r\n");
    QTest::newRow("Yes: stored, closed") << int(zpravy::Ano) << false << QByteArray("A|||||||||||||||\r\nVoda|||||||||||||||\r\n");
    QTest::newRow("No: dropped, closed") << int(zpravy::Ne) << false << QByteArray("A|||||||||||||||\r\n");
}

void TestPredvolbyPlateb::escPriUprave()
{
    // Esc while a new entry is being typed asks first; Esc with nothing typed just closes.
    QFETCH(int, odpoved);
    QFETCH(bool, otevreno);
    QFETCH(QByteArray, soubor);
    zapisSoubor(cesta(), "A|||||||||||||||\r\n");
    auto &d = dialog();
    klikni(d, "Tl_PridatPolozku");
    pis(pole(pole::Nazev), QStringLiteral("Voda"));
    m_zpravy->odpovedi = {zpravy::Odpoved(odpoved)};
    QTest::keyClick(pole(pole::Nazev), Qt::Key_Escape);
    QCOMPARE(m_zpravy->boxy.size(), 1);
    QCOMPARE(m_zpravy->boxy.last().text, QStringLiteral("Chcete tyto změny uložit?"));
    QCOMPARE(m_dialog->isVisible(), otevreno);
    QCOMPARE(obsahSouboru(cesta()), soubor);
    if (otevreno) {
        QCOMPARE(pole(pole::Nazev)->text(), QStringLiteral("Voda"));
        klikni(d, "Tl_Storno2");
        QTest::keyClick(seznam(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_zpravy->boxy.size(), 1);
    }
}

void TestPredvolbyPlateb::popiskyPredvoleb()
{
    // The panel is the slip's form with the dialog's own label texts; each field is named by its
    // label for a screen reader.
    auto &d = dialog();
    klikni(d, "Tl_PridatPolozku");
    auto popisek = [this](const char *jmeno) { return m_dialog->findChild<QLabel *>(QString::fromLatin1(jmeno))->text(); };
    QCOMPARE(popisek("La_Obec"), QStringLiteral("Obec")); // the main window says "Město"
    QCOMPARE(popisek("La_CisloUctu"), QStringLiteral("Číslo účtu"));
    QCOMPARE(pole(pole::CisloUctu)->accessibleName(), QStringLiteral("Číslo účtu"));
    QCOMPARE(pole(pole::CastkaDesetiny)->accessibleName(), QStringLiteral("Částka v Kč"));
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("La_Obec"))->buddy(), pole(pole::Obec));
}

void TestPredvolbyPlateb::opusteniCastky()
{
    // A click into another field leaves the amount: the words follow. Another window taking the
    // focus does not: the words stay as they were.
    auto &d = dialog();
    klikni(d, "Tl_PridatPolozku");
    pole(pole::Castka)->setFocus();
    QTest::keyClicks(pole(pole::Castka), QStringLiteral("12"));
    QWidget jine;
    jine.show();
    QApplication::setActiveWindow(&jine);
    QTRY_VERIFY(!m_dialog->isActiveWindow());
    QCOMPARE(pole(pole::CastkaSlovy)->text(), QString());
    QCOMPARE(pole(pole::CastkaDesetiny)->text(), QString());
    QApplication::setActiveWindow(m_dialog.get());
    QTRY_VERIFY(m_dialog->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), pole(pole::Castka));
    QTest::mouseClick(pole(pole::Zprava), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), pole(pole::Zprava));
    QCOMPARE(pole(pole::CastkaSlovy)->text(), QStringLiteral("dvanáct"));
    QCOMPARE(pole(pole::CastkaDesetiny)->text(), QStringLiteral("00"));
}

QTEST_MAIN(TestPredvolbyPlateb)
#include "test_predvolbyplateb.moc"
