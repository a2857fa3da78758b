#include "pomocnik.h"
#include "ui/oprogramu.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestOProgramu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void geometrie();
    void verze();
    void okno();
};

void TestOProgramu::geometrie()
{
    const GeometrieOProgramu s = spocitejGeometrii(QSize(48, 44), true);
    QCOMPARE(s.vlevo, 80);
    QCOMPARE(s.vpravo, 240);
    QCOMPARE(s.radky, QList<int>({16, 40, 64, 88, 112, 136, 160}));
    QCOMPARE(s.tlacitko, 188);
    QCOMPARE(s.vyska, 253);
    const GeometrieOProgramu bez = spocitejGeometrii(QSize(48, 44), false);
    QCOMPARE(bez.vpravo, 216);
    QCOMPARE(bez.radky.last(), 136);
    QCOMPARE(bez.tlacitko, 164);
    QCOMPARE(bez.vyska, 229);
    QCOMPARE(spocitejGeometrii(QSize(), true).vlevo, 56);
    QCOMPARE(spocitejGeometrii(QSize(), true).radky.first(), 24);
    QCOMPARE(spocitejGeometrii(QSize(60, 60), true).radky.first(), 80);
}

void TestOProgramu::verze()
{
    QCOMPARE(VerzeProgramu(), QStringLiteral(KVITANKY_VERZE).section(u'.', 0, 1));
    QVERIFY(AktualniRok() >= 2026);
}

void TestOProgramu::okno()
{
    zpravy::nastavTitulAplikace(QStringLiteral("Kvitenky"));
    // The font the box was drawn for.
    const QFont puvodni = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    QPixmap logo(48, 44);
    logo.fill(Qt::red);
    QString titulek;
    QString modul;
    int vyska = 0;
    azBudeOtevreno(this, QStringLiteral("OProgramu"), [&](QWidget *o) {
        titulek = o->windowTitle();
        modul = o->findChild<QLabel *>(QStringLiteral("La_CisloVerzeFR"))->text();
        vyska = o->height();
        QTest::keyClick(o, Qt::Key_Escape); // Esc closes it
    });
    ZobrazOProgramu(logo, true, QColor(125, 125, 125), QStringLiteral("1.0"), QStringLiteral("2026-12-16"), QStringLiteral("PX42  PX42 1.0.0"));
    QCOMPARE(titulek, QStringLiteral("O programu Kvitenky"));
    QCOMPARE(modul, QStringLiteral("PX42  PX42 1.0.0"));
    QApplication::setFont(puvodni);
    QCOMPARE(vyska, 253); // as drawn, at the font it was drawn for
    zpravy::nastavTitulAplikace(QStringLiteral("Kvitanky"));
}

QTEST_MAIN(TestOProgramu)
#include "test_oprogramu.moc"
