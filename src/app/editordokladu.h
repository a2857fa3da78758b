#pragma once

#include "ui/formularplatby.h"

class QLabel;
class QListWidget;
class QPushButton;

// The slip editor on the main window's panel: the slip's form, the preset buttons and the
// hidden preset list. It holds controls only; THlavni handles their events.
class EditorDokladu final : public FormularPlatby
{
    Q_OBJECT
public:
    explicit EditorDokladu(QWidget *rodic = nullptr);

    QPushButton *tlMajitel() const { return m_tlMajitel; }
    QPushButton *tlUlozitDoPredvoleb() const { return m_tlUlozit; }
    QListWidget *listBox() const { return m_listBox; }
    // Beside the account: its IBAN while the account is complete, or a warning when it fails the
    // banks' check. It never stops the user: a stored slip is theirs.
    QLabel *laUcet() const { return m_laUcet; }
    void aktualizujUcet();

    // Applies the texts of the current language; the amount label names the currency.
    void nastavPopisky(const QString &mena);

    // The slip as sixteen lines of "caption: value", CR LF between them, as the fields stand.
    QString textovyVypis() const;

    // Places the preset list under the recipient field and hides it.
    void umistiSeznam();

Q_SIGNALS:
    void klikNaPanel(); // a click on the panel's free area

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;

private:
    void umistiSeznamPodNazev();

    QPushButton *m_tlMajitel = nullptr;
    QPushButton *m_tlUlozit = nullptr;
    QListWidget *m_listBox = nullptr;
    QLabel *m_laUcet = nullptr;
};
