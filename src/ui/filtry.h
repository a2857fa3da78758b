#pragma once

#include "documents/pravidlopole.h"

#include <QSet>
#include <QValidator>

#include <functional>

class QLineEdit;

// The edit fields' input, by the field's rule (PravidloPole, documents/pravidlopole.h).
//
// Typing: a character the field's key filter refuses is dropped with a beep. The edit keys
// (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+Z, Shift+Insert, ...) work in every field, the digit
// fields included.
//
// Pasting (the keys and the context menu alike): a text that fills several fields at once (an
// account, an amount) goes to them whole; any other text goes in whole or, when the field would
// lose or refuse a character or it is too long, not at all, with a beep and a tip that says why.
// Blanks and line breaks around a pasted number are no part of it.
//
// Every field holds one line: a line break from any source (typing, paste, drop, a preset, a
// file) becomes a blank and other control characters are dropped. What the user types, pastes
// or drops must be characters the field may hold, and stops at the typing limit. A longer text
// that the program put into the field stays whole; editing can only shorten it until it is
// within the limit.
class ValidatorPole final : public QValidator
{
    Q_OBJECT
public:
    ValidatorPole(QLineEdit *pole, PravidloPole pravidlo);
    State validate(QString &vstup, int &pozice) const override;

private:
    void upozorniNaDelku() const;

    QLineEdit *m_pole;
    PravidloPole m_pravidlo;
    mutable QString m_predchozi;
    // Every text accepted since the program last set the field: undo and redo return to them.
    mutable QSet<QString> m_prijate;
};

// Takes a pasted text that fills several fields at once and returns true; false leaves it to
// the ordinary paste into the one field.
using Rozdelovac = std::function<bool(const QString &text)>;

// Prepares one edit field: the validator, the key filter and the paste. A field with limit 0
// takes as much as the files keep (2047 characters) and says so when the text reaches it.
void pripravPole(QLineEdit *pole, int limit, FiltrKlaves filtr, Rozdelovac rozdel = {});
// The same for a field whose rule the core gives (a slip's field: PravidloPole::platby), the
// rule every importer of outside values asks too.
void pripravPole(QLineEdit *pole, const PravidloPole &pravidlo, Rozdelovac rozdel = {});

// Why a paste was refused: a tip at the field and a beep.
void odmitniVlozeni(QLineEdit *pole, const QString &duvod);

// Writes the value into the field as one step the user can undo, keeping the undo history
// (where setText would clear it).
void prepisPole(QLineEdit *pole, const QString &hodnota);
