#include "documents/okna/otevrit.h"
#include "pomocnik.h"
#include "text/texty.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class TestOtevrit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { texty::nastavVerzi(0); }
    void radkyASoucty();
    void klavesnice();
    void slovenskaHlavicka();
    void okBezVyberuAStorno();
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
    texty::nastavVerzi(0);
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
    texty::nastavVerzi(1);
    TOtevrit dialog(pripravData(dir));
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

QTEST_MAIN(TestOtevrit)
#include "test_otevrit.moc"
