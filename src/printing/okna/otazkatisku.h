#pragma once

#include "printing/pripravenost.h"

#include <QString>

// The words for tisk::Pripravenost, and the box that says them: every way to paper shows the
// same refusal and asks the same question.

// The text of a refusal or a question in the language version's words; empty for Zadny.
QString textPripravenosti(const tisk::Pripravenost &pripravenost, Verze verze);

// Shows a refusal (warning, OK) and returns false; asks a question (Yes, No, No the default) and
// returns the answer; returns true at once when nothing stands in the way.
bool potvrdTisk(const tisk::Pripravenost &pripravenost, Verze verze);
