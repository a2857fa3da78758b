#pragma once

#include "ui/zpravy.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Answers the program's message boxes without a screen and records what they showed.
class ZachytZprav
{
public:
    ZachytZprav()
    {
        zpravy::nastavZobrazovac([this](const zpravy::Box &box) {
            boxy.append(box);
            return odpovedi.isEmpty() ? box.vychozi : odpovedi.takeFirst();
        });
        zpravy::nastavPipani([this] { ++pipnuti; });
    }
    ~ZachytZprav()
    {
        zpravy::nastavZobrazovac({});
        zpravy::nastavPipani({});
    }
    ZachytZprav(const ZachytZprav &) = delete;
    ZachytZprav &operator=(const ZachytZprav &) = delete;

    QList<zpravy::Box> boxy;
    QList<zpravy::Odpoved> odpovedi; // answered in turn; the default button when empty
    int pipnuti = 0;
};

inline QByteArray obsahSouboru(const QString &cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    return soubor.readAll();
}

inline bool zapisSoubor(const QString &cesta, const QByteArray &obsah)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::WriteOnly) && soubor.write(obsah) == obsah.size();
}

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Types a text into a widget key by key, Czech letters included (QTest knows only ASCII keys).
inline void pis(QWidget *widget, const QString &text)
{
    for (const QChar znak : text) {
        const int klavesa = znak.unicode() < 128 ? QChar(znak).toUpper().unicode() : 0;
        QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(widget, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, klavesa, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(widget, &uvolneni);
    }
}

#include <QPointer>
#include <QTimer>

#include <functional>

// Runs akce on the modal window of that object name once it is open (a window may still be
// setting itself up when a timer fires). Gives up after five seconds.
inline void azBudeOtevreno(QObject *kontext, const QString &jmeno, std::function<void(QWidget *)> akce, int pokusu = 500)
{
    QTimer::singleShot(10, kontext, [kontext, jmeno, akce, pokusu] {
        QWidget *okno = QApplication::activeModalWidget();
        if (okno && okno->objectName() == jmeno && okno->isVisible())
            akce(okno);
        else if (pokusu > 0)
            azBudeOtevreno(kontext, jmeno, akce, pokusu - 1);
    });
}

#include <QAbstractButton>
#include <QAction>
#include <QtTest>

// Runs a command as the user does, through its action (the menu item, the toolbar button or
// the shortcut all trigger it), so that the window's error handler and enabled state apply.
inline void spust(QWidget &okno, const char *akce)
{
    auto *a = okno.findChild<QAction *>(QString::fromLatin1(akce));
    QVERIFY2(a, akce);
    QVERIFY2(a->isEnabled(), akce);
    a->trigger();
}

// Clicks a button of the window with the mouse; it must be there to be seen and enabled.
inline void klikni(QWidget &okno, const char *tlacitko)
{
    auto *t = okno.findChild<QAbstractButton *>(QString::fromLatin1(tlacitko));
    QVERIFY2(t, tlacitko);
    QVERIFY2(t->isVisible() && t->isEnabled(), tlacitko);
    QTest::mouseClick(t, Qt::LeftButton);
}
