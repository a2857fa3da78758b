#pragma once

#include "settings/nastaveni.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The payer settings dialog: edits the payer in memory and writes section Udaje.
class TNastaveniPlatce final : public QDialog
{
    Q_OBJECT
public:
    TNastaveniPlatce(TPlatce &platce, const QString &cestaNastaveni, QWidget *rodic = nullptr);

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    // The handlers, called by the widgets through the error handler.
    void OKClick();
    void StornoClick();

    void FormCreate();

    TPlatce &m_platce;
    QString m_cestaNastaveni;
    std::array<QLineEdit *, PocetPoliPlatce> m_pole{};
    std::array<QLabel *, PocetPoliPlatce> m_popiskyPoli{};
    QList<std::pair<QLabel *, int>> m_popisky;
    QPushButton *m_ok = nullptr;
    QPushButton *m_storno = nullptr;
};
