#include "navigace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

NavigaceKlavesami::NavigaceKlavesami(QWidget *okno, bool enterPosouva, std::function<void(bool)> posun)
    : QObject(okno), m_okno(okno), m_enterPosouva(enterPosouva), m_posun(std::move(posun))
{
    qApp->installEventFilter(this);
}

NavigaceKlavesami::~NavigaceKlavesami()
{
    qApp->removeEventFilter(this);
}

bool NavigaceKlavesami::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (udalost->type() != QEvent::KeyPress || !objekt->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(objekt);
    // The menu bar keeps its own arrow keys.
    if (widget->window() != m_okno || qobject_cast<QMenuBar *>(widget))
        return false;
    switch (static_cast<QKeyEvent *>(udalost)->key()) {
    case Qt::Key_Up:
        m_posun(false);
        return true;
    case Qt::Key_Down:
        m_posun(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_enterPosouva)
            return false;
        m_posun(true);
        return true;
    default:
        return false;
    }
}
