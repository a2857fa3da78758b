#pragma once

#include "tabulkaprotisk.h"
#include "texty.h"

// The engine's entries. The exports of PX42.so and PX42_SLOV.so (px42.cpp) are thin calls of these,
// each passing its language; the newer exports take the language, the settings and the slips from
// the caller and return a StavTisku. Nothing throws out of them.
namespace px42 {

// A slip (tabulka null) or a report; rezim 1 prints, RezimKalibrace shows the calibration page.
// nastaveni may be null: no calibration, the preview opens at the page's width.
int sestava(Jazyk jazyk, const char *sablona, const char *titulek, const char *hodnoty, const TabulkaProTisk *tabulka,
            int rezim, NastaveniTisku *nastaveni);

// Many slips in one preview, one print job or one PDF file.
int sestavaDavky(const char *sablona, const char *titulek, const DavkaProTisk *davka, NastaveniTisku *nastaveni);

// The template designer over the template file, with the open slip's values (none: sample values).
void navrhar(Jazyk jazyk, const char *sablona, const char *hodnoty, const char *nabidka);

} // namespace px42
