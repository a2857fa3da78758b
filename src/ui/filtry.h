#pragma once

#include <QValidator>

class QLineEdit;

// Key filters of the edit fields. They see typed characters only: text that the program puts
// into a field, and text pasted through the context menu, pass unfiltered.
enum class FiltrKlaves { Zadny, Cislice, PSC };

// Accepts only text that Windows-1250 can store and that holds no "|" (the separator of the
// presets file). The typing limit stops new characters past limit, but a longer text that the
// program put into the field stays whole and can still be shortened.
class ValidatorPole final : public QValidator
{
    Q_OBJECT
public:
    ValidatorPole(QLineEdit *pole, int limit);
    State validate(QString &vstup, int &pozice) const override;

private:
    int m_limit;
    mutable QString m_predchozi;
};

// Prepares one edit field: the validator above (limit 0 = none) and the key filter.
void pripravPole(QLineEdit *pole, int limit, FiltrKlaves filtr);

// True when the key filter lets the typed character through.
bool filtrPropusti(FiltrKlaves filtr, QChar znak);
