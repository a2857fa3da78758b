#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The open dialog: every slip of the Data folder with its recipient, purpose and total.
class TOtevrit final : public QDialog
{
    Q_OBJECT
public:
    enum class Volba { Zadna, Vybrano, Storno };

    // Each row shows its total in its own slip's currency, never the settings' unit.
    explicit TOtevrit(const QString &adresarProgramu, QWidget *rodic = nullptr);

    // Vybrano: cesta() is the chosen, existing slip; Storno: the open slip's path is to be
    // emptied; Zadna: the window was closed and the path stays as it was.
    Volba volba() const { return m_volba; }
    QString cesta() const { return m_cesta; }

    void ListView1Click();
    void Tl_OkClick();
    void Tl_StornoClick();

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void FormCreate();
    QTreeWidgetItem *vybranyRadek() const;

    QString m_slozkaDat;
    QString m_cesta;
    Volba m_volba = Volba::Zadna;
    QTreeWidget *m_listView = nullptr;
    QPushButton *m_tlOk = nullptr;
    QPushButton *m_tlStorno = nullptr;
};
