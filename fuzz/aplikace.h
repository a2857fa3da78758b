#pragma once

#include <QGuiApplication>

#include <cstdlib>

// The layout measures fonts and the renderer paints: both need a GUI application object, made
// once, offscreen.
inline void zajistiAplikaci()
{
    static int argc = 1;
    static char jmeno[] = "fuzz";
    static char *argv[] = {jmeno, nullptr};
    if (!QGuiApplication::instance()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static QGuiApplication aplikace(argc, argv);
    }
}
