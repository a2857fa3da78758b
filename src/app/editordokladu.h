#pragma once

#include "documents/doklad.h"

#include <QFrame>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The slip editor on the main window's panel: the fifteen fields with their labels, the preset
// buttons and the hidden preset list. It holds controls only; THlavni handles their events.
class EditorDokladu final : public QFrame
{
    Q_OBJECT
public:
    explicit EditorDokladu(QWidget *rodic = nullptr);

    QLineEdit *pole(int pole) const { return m_pole.at(static_cast<std::size_t>(pole)); }
    QLabel *popisek(int pole) const { return m_popisky.at(static_cast<std::size_t>(pole)); }
    QPushButton *tlMajitel() const { return m_tlMajitel; }
    QPushButton *tlUlozitDoPredvoleb() const { return m_tlUlozit; }
    QListWidget *listBox() const { return m_listBox; }
    // Under the account: its IBAN while the account is complete, or a warning when it fails the
    // banks' check. It never stops the user: a stored slip is theirs.
    QLabel *laUcet() const { return m_laUcet; }
    void aktualizujUcet();

    TPlatba platba() const;
    // Fills the fields in the order of the slip; each real change raises the change signal.
    void nastavPlatbu(const TPlatba &platba);
    void vyprazdni();

    // Applies the texts of the current language; the amount label names the currency.
    void nastavPopisky(const QString &mena);
    void nastavPopisekCastky(const QString &mena);

    // The slip as sixteen lines of "caption: value", CR LF between them, as the fields stand.
    QString textovyVypis() const;

    // Places the preset list under the recipient field and hides it.
    void umistiSeznam();

Q_SIGNALS:
    void zmena();          // any real change of any field
    void opusteniCastky(); // the focus left the amount field for another control
    void klikNaPanel();    // a click on the panel's free area

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;

private:
    std::array<QLineEdit *, PocetPoliPlatby> m_pole{};
    std::array<QLabel *, PocetPoliPlatby> m_popisky{}; // shared labels repeat
    QPushButton *m_tlMajitel = nullptr;
    QPushButton *m_tlUlozit = nullptr;
    QListWidget *m_listBox = nullptr;
    QLabel *m_laUcet = nullptr;
};
