#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QWidget;

// Lets a window see every key before its focused control: Up moves the focus to the previous
// control, Down (and Enter, when enabled) to the next one; the key goes no further. Enter on a
// button is left to the button (see enterStiskne), and a widget with the property
// "vlastniKlavesy" set keeps all its keys.
class NavigaceKlavesami final : public QObject
{
public:
    // posun moves the focus to the next (true) or previous (false) control of the window;
    // windows pass their own focusNextPrevChild.
    NavigaceKlavesami(QWidget *okno, bool enterPosouva, std::function<void(bool)> posun);
    ~NavigaceKlavesami() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    QWidget *m_okno;
    bool m_enterPosouva;
    std::function<void(bool)> m_posun;
};

// Enter on the focused button presses it, as on every desktop; Enter elsewhere keeps its
// meaning in the window (the default button, or moving on).
void enterStiskne(QAbstractButton *tlacitko);
