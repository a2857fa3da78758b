#!/bin/sh
# Checks the layering that docs/architecture.md describes. Run by CTest with the source root.
koren=${1:-.}
cd "$koren" || exit 2
chyby=0
selhani() { echo "$1"; chyby=1; }

# The logic library links QtCore only: no window, no event pumping.
jadro=$(sed -n '/add_library(kvitanky_core/,/)/p' src/CMakeLists.txt | grep '\.cpp' | sed 's/^ *//')
for f in $jadro; do
  for soubor in "src/$f" "src/${f%.cpp}.h"; do
    [ -f "$soubor" ] || continue
    grep -HnE '#include "(ui|app)/|#include <Q(Widget|Dialog|Label|Application|MessageBox|PushButton)|#include <Qt(Widgets|Gui)' "$soubor" \
      && selhani "$soubor: the logic library includes a window header"
    grep -Hn 'processEvents' "$soubor" && selhani "$soubor: the logic library pumps the event loop"
  done
done

# Printing is handed what it needs; it never reaches into the overview.
grep -rHn '#include "overview/' src/printing && selhani "src/printing includes the overview"

# The print module links the logic library only.
grep -rHnE '#include "(ui|app|overview|documents|presets|settings)/' printmodule && selhani "printmodule includes the program's windows"

# The amount type is shared with the print module: it stands on QtCore alone, never on the slip.
grep -HnE '#include "' src/payment/suma.h src/payment/suma.cpp | grep -v '"suma.h"' && selhani "src/payment/suma: the amount type includes the program's headers"

# The windows' texts come from the text table or, for those Czech in both versions, from
# text/ceskezpravy.h; a window spells out none of its own.
okna=$(sed -n '/add_library(kvitanky_gui/,/)/p' src/CMakeLists.txt | grep '\.cpp' | sed 's/^ *//')
for f in $okna; do
  for soubor in "src/$f" "src/${f%.cpp}.h"; do
    [ -f "$soubor" ] || continue
    LC_ALL=C.UTF-8 grep -HnP '^(?!\s*//).*(QStringLiteral\(|QLatin1String\(|tr\(|u)"[^"]*[ÁČĎÉĚÍĹĽŇÓÔŘŔŠŤÚŮÝŽáäčďéěíĺľňóôřŕšťúůýž]' "$soubor" \
      && selhani "$soubor: a window spells out a text; it belongs in src/text"
  done
done

# Small files.
for soubor in $(find src -name '*.cpp' -o -name '*.h'); do
  radku=$(wc -l < "$soubor")
  [ "$radku" -le 500 ] || selhani "$soubor: $radku lines (at most 500)"
done

exit $chyby
