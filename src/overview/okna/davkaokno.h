#pragma once

#include "overview/davkaprehledu.h"
#include "text/verze.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

// Before a payment batch is written: the due date, the number of payments and their total, the
// rows that cannot go with their reasons, and the rows already in an earlier batch, left out
// unless the user ticks them back. Zapsat writes the rest; Storno stops.
class TDavka final : public QDialog
{
    Q_OBJECT
public:
    TDavka(davka::Format format, const QString &mena, const QList<davkaPrehledu::Radek> &radky, QDate splatnost,
           QWidget *rodic = nullptr);

    QDate splatnost() const;
    // The rows to write: those that can go, without the earlier ones left out.
    QList<davkaPrehledu::Radek> kZapsani() const;

private:
    void aktualizujSouhrn();

    davka::Format m_format;
    QList<davkaPrehledu::Radek> m_radky;
    QList<int> m_drivejsi; // indexes into m_radky, in the list's order
    QDateEdit *m_splatnost = nullptr;
    QLabel *m_souhrn = nullptr;
    QTreeWidget *m_odmitnute = nullptr;
    QTreeWidget *m_seznamDrivejsich = nullptr;
    QPushButton *m_zapsat = nullptr;
};

// The reason shown for a row that cannot go into the format.
QString textDuvodu(davka::Duvod duvod, davka::Format format, const QString &mena, Verze verze);
