#pragma once

#include <QObject>

class QWidget;

// Lets a window see every key before its focused control: Up moves the focus to the previous
// control, Down (and Enter, when enabled) to the next one; the key goes no further.
class NavigaceKlavesami final : public QObject
{
public:
    NavigaceKlavesami(QWidget *okno, bool enterPosouva);
    ~NavigaceKlavesami() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    QWidget *m_okno;
    bool m_enterPosouva;
};
