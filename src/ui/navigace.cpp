#include "navigace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// QWidget::focusNextPrevChild is protected; this reaches it for any window.
class PristupKFokusu : public QWidget
{
public:
    static bool posun(QWidget *okno, bool dopredu)
    {
        return static_cast<PristupKFokusu *>(okno)->focusNextPrevChild(dopredu);
    }
};

} // namespace

NavigaceKlavesami::NavigaceKlavesami(QWidget *okno, bool enterPosouva)
    : QObject(okno), m_okno(okno), m_enterPosouva(enterPosouva)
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
    if (widget->window() != m_okno)
        return false;
    switch (static_cast<QKeyEvent *>(udalost)->key()) {
    case Qt::Key_Up:
        PristupKFokusu::posun(m_okno, false);
        return true;
    case Qt::Key_Down:
        PristupKFokusu::posun(m_okno, true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_enterPosouva)
            return false;
        PristupKFokusu::posun(m_okno, true);
        return true;
    default:
        return false;
    }
}
