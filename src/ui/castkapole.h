#pragma once

class QLineEdit;

// Leaving the amount field, in the main window and in the presets dialog alike: empty
// hundredths become "00" and the words follow the amount in the language version's words
// (other versions leave the words as they are).
void Ed_CastkaExit(QLineEdit *castka, QLineEdit *desetiny, QLineEdit *slovy, int verze);
