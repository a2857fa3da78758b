#pragma once

#include "documents/doklad.h"

#include <QSet>
#include <QValidator>

class QLineEdit;

// Key filters of the edit fields (FiltrKlaves, with the slip's fields). They see typed
// characters only: text that the program puts into a field, and text pasted through the context
// menu, pass unfiltered.

// Every field holds one line: a line break from any source (typing, paste, drop, a preset, a
// file) becomes a blank and other control characters are dropped. What the user types, pastes
// or drops must be text that Windows-1250 can store and hold no "|" (the separator of the
// presets file), and stops at the typing limit. A longer text that the program put into the
// field stays whole; editing can only shorten it until it is within the limit.
class ValidatorPole final : public QValidator
{
    Q_OBJECT
public:
    ValidatorPole(QLineEdit *pole, int limit);
    State validate(QString &vstup, int &pozice) const override;

private:
    void upozorniNaDelku() const;

    QLineEdit *m_pole;
    int m_limit;
    mutable QString m_predchozi;
    // Every text accepted since the program last set the field: undo and redo return to them.
    mutable QSet<QString> m_prijate;
};

// Prepares one edit field: the validator above and the key filter. A field with limit 0 takes as
// much as the files keep (2047 characters) and says so when the text reaches it.
void pripravPole(QLineEdit *pole, int limit, FiltrKlaves filtr);

// True when the key filter lets the typed character through.
bool filtrPropusti(FiltrKlaves filtr, QChar znak);
