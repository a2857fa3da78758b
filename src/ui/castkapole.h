#pragma once

#include "text/verze.h"

#include <QObject>

class QLineEdit;

// Leaving the amount field, in the main window and in the presets dialog alike: empty
// hundredths become "00" and the words follow the amount in the language version's words
// (other versions leave the words as they are).
void Ed_CastkaExit(QLineEdit *castka, QLineEdit *desetiny, QLineEdit *slovy, Verze verze);

// The one watch on the amount field: says when the focus left it for another control of the
// window. A message box or another window taking the focus does not count, so the words are not
// rewritten behind a question the user is answering.
class HlidacCastky final : public QObject
{
    Q_OBJECT
public:
    explicit HlidacCastky(QLineEdit *castka);

Q_SIGNALS:
    void opusteno();

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
};
