#include "documents/okna/otevrit.h"
#include "ui/jazyk.h"
#include "pomocnik.h"
#include "text/texty.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

class TestOtevrit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {}
    void radkyASoucty();
    void klavesnice();
    void slovenskaHlavicka();
    void okBezVyberuAStorno();
    void coSeznamVynechal();
};

namespace {

QString pripravData(const QTemporaryDir &dir)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Data")));
    const QString data = dir.filePath(QStringLiteral("Data/"));
    zapisSoubor(data + QStringLiteral("001.slo"), "[Hodnoty]\r\nNazev=Nov\xe1k\r\nUcelPlatby=N\xe1jem\r\nCastka=1250\r\nCastkaDesetiny=5\r\n");
    // A Slovak account: its total is in euros whatever the settings' unit.
    zapisSoubor(data + QStringLiteral("002.slo"), "[Hodnoty]\r\nKodBanky=1100\r\nCastka=1250\r\nCastkaDesetiny=123\r\n");
    zapisSoubor(data + QStringLiteral("1000.slo"), "[Hodnoty]\r\nCastka=1250\r\n");
    zapisSoubor(data + QStringLiteral("003.slo"), "");
    return dir.path() + u'/';
}

} // namespace

void TestOtevrit::radkyASoucty()
{
    QTemporaryDir dir;
    TOtevrit dialog(pripravData(dir));
    auto *seznam = dialog.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    QCOMPARE(seznam->topLevelItemCount(), 4);
    const QStringList jmena = {QStringLiteral("001.slo"), QStringLiteral("002.slo"), QStringLiteral("003.slo"), QStringLiteral("1000.slo")};
    // Each total in its slip's currency: the account's country's, by the bank code (none: the version's).
    const QStringList soucty = {QStringLiteral("1250,50\u00A0Kč"), QStringLiteral("1250,12\u00A0€"), QStringLiteral(",00\u00A0Kč"),
                                QStringLiteral("1250,00\u00A0Kč")};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(seznam->topLevelItem(i)->text(0), jmena[i]);
        QCOMPARE(seznam->topLevelItem(i)->text(3), soucty[i]);
    }
    QCOMPARE(seznam->topLevelItem(0)->text(1), QStringLiteral("Novák"));
    QCOMPARE(seznam->topLevelItem(0)->text(2), QStringLiteral("Nájem"));
    QCOMPARE(seznam->headerItem()->text(3), QStringLiteral("Celkem"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Otevřít ..."));

    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("Tl_Ok"));
    QVERIFY(!ok->isEnabled());
    dialog.show();
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Down);
    QVERIFY(ok->isEnabled()); // the keyboard's current row can be opened
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(seznam->topLevelItem(1)).center());
    QVERIFY(ok->isEnabled());
    ok->click();
    QCOMPARE(dialog.volba(), TOtevrit::Volba::Vybrano);
    QCOMPARE(dialog.cesta(), dir.filePath(QStringLiteral("Data/002.slo")));
}

// Without a mouse: the arrows choose a row, Enter opens it.
void TestOtevrit::klavesnice()
{
    QTemporaryDir dir;
    TOtevrit dialog(pripravData(dir));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *seznam = dialog.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Home);
    QTest::keyClick(seznam, Qt::Key_Down);
    QTest::keyClick(seznam, Qt::Key_Down);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("Tl_Ok"))->isEnabled());
    QTest::keyClick(seznam, Qt::Key_Return);
    QCOMPARE(dialog.volba(), TOtevrit::Volba::Vybrano);
    QCOMPARE(dialog.cesta(), dir.filePath(QStringLiteral("Data/003.slo")));
    QVERIFY(!dialog.isVisible());
}

void TestOtevrit::slovenskaHlavicka()
{
    QTemporaryDir dir;
    QWidget hlavni; // the main window, whose language the dialog speaks
    nastavVerziOkna(&hlavni, 1);
    TOtevrit dialog(pripravData(dir), &hlavni);
    // No unit in the title: the rows may be in different currencies. A slip without a bank code
    // counts as Slovak in the Slovak version.
    QCOMPARE(dialog.findChild<QTreeWidget *>()->headerItem()->text(3), QStringLiteral("Celkem"));
    QCOMPARE(dialog.findChild<QTreeWidget *>()->topLevelItem(0)->text(3), QStringLiteral("1250,50\u00A0€"));
    QCOMPARE(dialog.findChild<QTreeWidget *>()->headerItem()->text(1), QStringLiteral("Príjemca"));
}

void TestOtevrit::okBezVyberuAStorno()
{
    QTemporaryDir dir;
    ZachytZprav zachyt;
    TOtevrit dialog(dir.path() + u'/'); // no Data folder: an empty list
    QCOMPARE(dialog.findChild<QTreeWidget *>()->topLevelItemCount(), 0);
    dialog.show();
    // Nothing chosen: Ok cannot be pressed, and a click on it does nothing.
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("Tl_Ok"));
    QVERIFY(!ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(zachyt.boxy.isEmpty());
    QCOMPARE(dialog.volba(), TOtevrit::Volba::Zadna);
    // The handler's own guard behind the disabled button.
    dialog.Tl_OkClick();
    QCOMPARE(zachyt.boxy.size(), 1);
    QCOMPARE(zachyt.boxy[0].text, QStringLiteral("Není vybrána žádná položka."));
    QCOMPARE(dialog.volba(), TOtevrit::Volba::Zadna);
    klikni(dialog, "Tl_Storno");
    QCOMPARE(dialog.volba(), TOtevrit::Volba::Storno);
    QCOMPARE(dialog.cesta(), QString());
}

void TestOtevrit::coSeznamVynechal()
{
    // A file that gives no slip says why in place of the payee; what the listing leaves out (a
    // pipe, a folder) is named, greyed, and cannot be opened, by mouse or keyboard.
    QTemporaryDir dir;
    const QString data = pripravData(dir) + QStringLiteral("Data/");
    QVERIFY(zapisSoubor(data + QStringLiteral("004.slo"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)));
    QCOMPARE(::mkfifo(QFile::encodeName(data + QStringLiteral("005.slo")).constData(), 0600), 0);
    QVERIFY(QDir(data).mkdir(QStringLiteral("006.slo")));
    TOtevrit dialog(dir.path() + u'/');
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *seznam = dialog.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    QCOMPARE(seznam->topLevelItemCount(), 7);
    QTreeWidgetItem *nahodne = seznam->topLevelItem(3);
    QCOMPARE(nahodne->text(0), QStringLiteral("004.slo"));
    QCOMPARE(nahodne->text(1), QStringLiteral("není to kvitanka"));
    QCOMPARE(nahodne->text(3), QString());
    QCOMPARE(seznam->topLevelItem(2)->text(3), QStringLiteral(",00\u00A0Kč")); // an empty file: a blank slip
    QTreeWidgetItem *roura = seznam->topLevelItem(5);
    QCOMPARE(roura->text(0), QStringLiteral("005.slo"));
    QCOMPARE(roura->text(1), QStringLiteral("Je to pojmenovaná roura, ne soubor"));
    QCOMPARE(seznam->topLevelItem(6)->text(1), QStringLiteral("Je to složka, ne soubor"));
    QVERIFY(!(roura->flags() & Qt::ItemIsEnabled));
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(roura).center());
    QVERIFY(seznam->currentItem() != roura);
    QVERIFY(!seznam->selectedItems().contains(roura));
    // The keyboard stops at the last slip.
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_End);
    QCOMPARE(seznam->currentItem(), seznam->topLevelItem(4));
    QTest::keyClick(seznam, Qt::Key_Return);
    QCOMPARE(dialog.cesta(), dir.filePath(QStringLiteral("Data/1000.slo")));
}

QTEST_MAIN(TestOtevrit)
#include "test_otevrit.moc"
