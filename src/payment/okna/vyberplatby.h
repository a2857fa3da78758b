#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// The payments found in one file or one code, each as "recipient, account, amount": the user
// takes one for the new slip.
class TVyberPlatby final : public QDialog
{
    Q_OBJECT
public:
    explicit TVyberPlatby(const QStringList &platby, QWidget *rodic = nullptr);
    // The chosen row; -1 when cancelled.
    int volba() const { return m_volba; }

private:
    QListWidget *m_seznam = nullptr;
    int m_volba = -1;
};
