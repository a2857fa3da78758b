#include "app/editordokladu.h"
#include "ui/jazyk.h"
#include "app/hlavni.h"
#include "pomocnik.h"
#include "text/texty.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

// The edit keys and the paste in the slip's fields, as a user presses them in the main window:
// real key events (with the control characters the desktop sends for Ctrl+letter) and the real
// clipboard.
class TestFiltry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void klavesyUprav_data();
    void klavesyUprav();
    void vlozeniDoSkupiny_data();
    void vlozeniDoSkupiny();
    void odmitnuteVlozeni_data();
    void odmitnuteVlozeni();
    void kontextovaNabidka();
    void vlozenaCastkaMaSlova();

private:
    QLineEdit *pole(int p) { return m_okno->editor()->pole(p); }
    // Ctrl+letter as the desktop delivers it: the key, the Ctrl modifier and the control character.
    static void ctrl(QWidget *w, Qt::Key klavesa)
    {
        const QString znak(QChar(char16_t(klavesa - Qt::Key_A + 1)));
        QTest::sendKeyEvent(QTest::Press, w, klavesa, znak, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Release, w, klavesa, znak, Qt::ControlModifier);
    }
    static QAction *akceVlozit(QMenu *menu)
    {
        for (QAction *akce : menu->actions())
            if (akce->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
                return akce;
        return nullptr;
    }
    void doSchranky(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THlavni> m_okno;
    std::unique_ptr<ZachytZprav> m_zpravy;
};

void TestFiltry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_zpravy = std::make_unique<ZachytZprav>();
    m_okno = std::make_unique<THlavni>(m_dir->path() + u'/');
    m_okno->show();
    QApplication::setActiveWindow(m_okno.get());
    QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
    spust(*m_okno, "HMenu_Novy");
}

void TestFiltry::cleanup()
{
    m_okno->editor()->hide(); // nothing to ask when the window goes
    m_okno.reset();
    m_zpravy.reset();
    m_dir.reset();
    QToolTip::hideText();
}

void TestFiltry::klavesyUprav_data()
{
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("zeSchranky"); // as copied from an e-mail
    QTest::addColumn<QString>("vlozeno");

    const auto radek = [](int p, const QString &zeSchranky, const QString &vlozeno) {
        QTest::newRow(klicPlatby(p).toLatin1().constData()) << p << zeSchranky << vlozeno;
    };
    radek(pole::PSC, QStringLiteral("110 00"), QStringLiteral("110 00"));
    radek(pole::PredcisliUctu, QStringLiteral("000019"), QStringLiteral("000019"));
    radek(pole::CisloUctu, QStringLiteral(" 2000145399\r\n"), QStringLiteral("2000145399"));
    radek(pole::KodBanky, QStringLiteral("0800 "), QStringLiteral("0800"));
    radek(pole::VariabilniSymbol, QStringLiteral("\t0123456789\n"), QStringLiteral("0123456789"));
    radek(pole::KonstantniSymbol, QStringLiteral("0308"), QStringLiteral("0308"));
    radek(pole::SpecifickySymbol, QStringLiteral("9999999999"), QStringLiteral("9999999999"));
    radek(pole::Castka, QStringLiteral("1250"), QStringLiteral("1250"));
    radek(pole::CastkaDesetiny, QStringLiteral("50"), QStringLiteral("50"));
    radek(pole::Nazev, QStringLiteral("Vodárna"), QStringLiteral("Vodárna"));
}

// Select all, copy, cut, paste, undo: each does in every field what it does in a text field, and
// none of them beeps.
void TestFiltry::klavesyUprav()
{
    QFETCH(int, pole);
    QFETCH(QString, zeSchranky);
    QFETCH(QString, vlozeno);
    QLineEdit *p = this->pole(pole);
    p->setFocus();
    QTest::keyClicks(p, QStringLiteral("12"));
    QCOMPARE(p->text(), QStringLiteral("12"));
    ctrl(p, Qt::Key_A);
    QCOMPARE(p->selectedText(), QStringLiteral("12"));
    doSchranky(QString());
    ctrl(p, Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QCOMPARE(p->text(), QStringLiteral("12"));
    doSchranky(QString());
    ctrl(p, Qt::Key_X);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QCOMPARE(p->text(), QString());
    ctrl(p, Qt::Key_V);
    QCOMPARE(p->text(), QStringLiteral("12"));
    ctrl(p, Qt::Key_A);
    doSchranky(zeSchranky);
    ctrl(p, Qt::Key_V);
    QCOMPARE(p->text(), vlozeno);
    ctrl(p, Qt::Key_Z);
    QCOMPARE(p->text(), QStringLiteral("12"));
    // Shift+Insert pastes too, at the cursor.
    p->end(false);
    QTest::keyClick(p, Qt::Key_Backspace);
    doSchranky(QStringLiteral("3"));
    QTest::keyClick(p, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(p->text(), QStringLiteral("13"));
    QCOMPARE(m_zpravy->pipnuti, 0);
    // Typing still goes through the filter: a letter in a digit field beeps once.
    QTest::keyClicks(p, QStringLiteral("x"));
    QCOMPARE(m_zpravy->pipnuti, popisPole(pole).filtr == FiltrKlaves::Zadny ? 0 : 1);
}

void TestFiltry::vlozeniDoSkupiny_data()
{
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("skupina");
    QTest::addColumn<QStringList>("hodnoty");

    const QList<int> ucet = {pole::PredcisliUctu, pole::CisloUctu, pole::KodBanky};
    const QStringList ucet19 = {QStringLiteral("19"), QStringLiteral("2000145399"), QStringLiteral("0800")};
    for (const int p : ucet) {
        const QByteArray k = klicPlatby(p).toLatin1();
        QTest::addRow("%s ucet", k.constData()) << p << QStringLiteral("19-2000145399/0800") << ucet << ucet19;
        QTest::addRow("%s iban cz", k.constData()) << p << QStringLiteral("CZ65 0800 0000 1920 0014 5399") << ucet << ucet19;
        QTest::addRow("%s iban sk", k.constData()) << p << QStringLiteral("SK3112000000198742637541") << ucet
                                      << QStringList{QStringLiteral("19"), QStringLiteral("8742637541"), QStringLiteral("1200")};
    }
    QTest::newRow("bez predcisli") << int(pole::CisloUctu) << QStringLiteral("2400012368/2010") << ucet
                                   << QStringList{QString(), QStringLiteral("2400012368"), QStringLiteral("2010")};
    const QList<int> castka = {pole::Castka, pole::CastkaDesetiny};
    for (const int p : castka) {
        const QByteArray k = klicPlatby(p).toLatin1();
        QTest::addRow("%s 1 250,50", k.constData()) << p << QStringLiteral("1 250,50") << castka
                                       << QStringList{QStringLiteral("1250"), QStringLiteral("50")};
        QTest::addRow("%s 1250.5", k.constData()) << p << QStringLiteral("1250.5") << castka
                                     << QStringList{QStringLiteral("1250"), QStringLiteral("50")};
    }
}

// A pasted account or amount fills its group whole, whichever field of it has the focus; undo
// in a field takes back that field's part.
void TestFiltry::vlozeniDoSkupiny()
{
    QFETCH(int, pole);
    QFETCH(QString, text);
    QFETCH(QList<int>, skupina);
    QFETCH(QStringList, hodnoty);
    for (const int p : skupina) {
        this->pole(p)->setFocus();
        QTest::keyClicks(this->pole(p), QStringLiteral("7"));
    }
    QLineEdit *cil = this->pole(pole);
    cil->setFocus();
    const QString predtim = cil->text();
    doSchranky(text);
    ctrl(cil, Qt::Key_V);
    for (qsizetype i = 0; i < skupina.size(); ++i)
        QCOMPARE(this->pole(skupina[i])->text(), hodnoty[i]);
    QCOMPARE(m_zpravy->pipnuti, 0);
    QCOMPARE(QApplication::focusWidget(), cil);
    ctrl(cil, Qt::Key_Z);
    QCOMPARE(cil->text(), predtim);
}

void TestFiltry::odmitnuteVlozeni_data()
{
    QTest::addColumn<int>("verze");
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip"); // a part of the tip that says why

    QTest::newRow("castka do vs") << 0 << int(pole::VariabilniSymbol) << QStringLiteral("1 250,50")
                                  << QStringLiteral("jen číslice; vkládaný text obsahuje mezeru");
    QTest::newRow("vs s pismeny") << 0 << int(pole::VariabilniSymbol) << QStringLiteral("VS 2026001")
                                  << QStringLiteral("obsahuje „V“");
    QTest::newRow("vs dlouhy") << 0 << int(pole::VariabilniSymbol) << QStringLiteral("12345678901")
                               << QStringLiteral("nejvýše 10 znaků, s vloženým textem by jich bylo 14");
    QTest::newRow("ks slovensky") << 1 << int(pole::KonstantniSymbol) << QStringLiteral("03-08")
                                  << QStringLiteral("len číslice; vkladaný text obsahuje „-“");
    QTest::newRow("kod banky s lomitkem") << 0 << int(pole::KodBanky) << QStringLiteral("/0800")
                                          << QStringLiteral("obsahuje „/“");
    QTest::newRow("spatny iban") << 0 << int(pole::CisloUctu) << QStringLiteral("CZ66 0800 0000 1920 0014 5399")
                                 << QStringLiteral("IBAN CZ66 0800 0000 1920 0014 5399 nemá správné kontrolní číslice");
    QTest::newRow("psc s pismenem") << 0 << int(pole::PSC) << QStringLiteral("SK-81101") << QStringLiteral("PSČ");
    QTest::newRow("castka s menou") << 0 << int(pole::Castka) << QStringLiteral("1 250,50 Kč")
                                    << QStringLiteral("obsahuje mezeru");
    QTest::newRow("nazev se svislitkem") << 0 << int(pole::Nazev) << QStringLiteral("Novák | syn")
                                         << QStringLiteral("Znak „|“ nelze");
    QTest::newRow("zprava dlouha, slovensky") << 1 << int(pole::Zprava) << QString(30, u'z')
                                              << QStringLiteral("najviac 24 znakov");
}

// Any other paste that would lose or refuse a character goes in not at all: the field keeps
// what it had, one beep, and a tip says why. Never "1 250,50" as 125050.
void TestFiltry::odmitnuteVlozeni()
{
    QFETCH(int, verze);
    QFETCH(int, pole);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    nastavVerziOkna(m_okno.get(), verze);
    QLineEdit *p = this->pole(pole);
    p->setFocus();
    QTest::keyClicks(p, QStringLiteral("123"));
    doSchranky(text);
    ctrl(p, Qt::Key_V);
    QCOMPARE(p->text(), QStringLiteral("123"));
    QCOMPARE(m_zpravy->pipnuti, 1);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(tip), qPrintable(QToolTip::text()));
}

// The field's context menu pastes by the same rule as the keys.
void TestFiltry::kontextovaNabidka()
{
    const auto vlozZNabidky = [](QLineEdit *pole) {
        pole->setFocus();
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, QPoint(5, 5), pole->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(pole, &udalost);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QAction *vlozit = akceVlozit(menu);
        QVERIFY(vlozit);
        vlozit->trigger();
        menu->close();
    };
    QLineEdit *vs = pole(pole::VariabilniSymbol);
    doSchranky(QStringLiteral("1 250,50"));
    vlozZNabidky(vs);
    QCOMPARE(vs->text(), QString()); // refused, not "125050"
    QCOMPARE(m_zpravy->pipnuti, 1);
    doSchranky(QStringLiteral(" 2026001 "));
    vlozZNabidky(vs);
    QCOMPARE(vs->text(), QStringLiteral("2026001"));
    QLineEdit *kod = pole(pole::KodBanky);
    doSchranky(QStringLiteral("19-2000145399/0800"));
    vlozZNabidky(kod);
    QCOMPARE(pole(pole::PredcisliUctu)->text(), QStringLiteral("19"));
    QCOMPARE(pole(pole::CisloUctu)->text(), QStringLiteral("2000145399"));
    QCOMPARE(kod->text(), QStringLiteral("0800"));
}

// The amount pasted into the hundredths writes the words, as leaving the amount's field does,
// and the slip saved has the amount as pasted.
void TestFiltry::vlozenaCastkaMaSlova()
{
    QLineEdit *desetiny = pole(pole::CastkaDesetiny);
    desetiny->setFocus();
    doSchranky(QStringLiteral("1 250,5"));
    QTest::keyClick(desetiny, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pole(pole::Castka)->text(), QStringLiteral("1250"));
    QCOMPARE(desetiny->text(), QStringLiteral("50"));
    QCOMPARE(pole(pole::CastkaSlovy)->text(), QStringLiteral("jedentisícdvěstěpadesát"));
    m_zpravy->odpovedi = {zpravy::Ano};
    spust(*m_okno, "HMenu_Zavrit");
    const TPlatba ulozena = *nactiDoklad(m_dir->path() + QStringLiteral("/Data/001.slo"));
    QCOMPARE(ulozena[pole::Castka], QStringLiteral("1250"));
    QCOMPARE(ulozena[pole::CastkaDesetiny], QStringLiteral("50"));
}

QTEST_MAIN(TestFiltry)
#include "test_filtry.moc"
