#include "navigace.h"

#include <QAbstractButton>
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
    if (widget->window() != m_okno || qobject_cast<QMenuBar *>(widget) || widget->property("vlastniKlavesy").toBool())
        return false;
    const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
    if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) && qobject_cast<QAbstractButton *>(widget))
        return false;
    switch (klavesa) {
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

namespace {

class EnterNaTlacitku final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::KeyPress)
            return false;
        const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
        if (klavesa != Qt::Key_Return && klavesa != Qt::Key_Enter)
            return false;
        auto *tlacitko = static_cast<QAbstractButton *>(objekt);
        if (tlacitko->isEnabled())
            tlacitko->click();
        return true;
    }
};

} // namespace

void enterStiskne(QAbstractButton *tlacitko)
{
    tlacitko->installEventFilter(new EnterNaTlacitku(tlacitko));
}
