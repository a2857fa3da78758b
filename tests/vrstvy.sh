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

# Nor does it include a window of a subject folder: the headers of the window library's files,
# named from src/ or from the including file's own folder.
okna=$(sed -n '/add_library(kvitanky_gui/,/)/p' src/CMakeLists.txt | grep '\.cpp' | sed 's/^ *//')
hlavickyOken=""
for f in $okna; do
  [ -f "src/${f%.cpp}.h" ] && hlavickyOken="$hlavickyOken src/${f%.cpp}.h"
done
souboryJadra=""
for f in $jadro; do
  for soubor in "src/$f" "src/${f%.cpp}.h"; do
    [ -f "$soubor" ] && souboryJadra="$souboryJadra $soubor"
  done
done
# shellcheck disable=SC2086
awk -v okna="$hlavickyOken" '
  function cesta(p,    c, n, i, k, st, vysledek) {
    n = split(p, c, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (c[i] == "" || c[i] == ".") continue
      if (c[i] == ".." && k > 0) { k--; continue }
      st[++k] = c[i]
    }
    vysledek = st[1]
    for (i = 2; i <= k; i++) vysledek = vysledek "/" st[i]
    return vysledek
  }
  BEGIN { n = split(okna, o, " "); for (i = 1; i <= n; i++) jeOkno[o[i]] = 1 }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    vlozeny = $0; sub(/^[^"]*"/, "", vlozeny); sub(/".*$/, "", vlozeny)
    slozka = FILENAME; sub(/\/[^\/]*$/, "", slozka)
    if ((cesta("src/" vlozeny) in jeOkno) || (cesta(slozka "/" vlozeny) in jeOkno)) {
      print FILENAME ":" FNR ": the logic library includes a window: " vlozeny
      nalezeno = 1
    }
  }
  END { exit nalezeno }
' $souboryJadra || selhani "a file of kvitanky_core (src/CMakeLists.txt) includes a window's header"

# The tree shows the layers: windows live in src/ui, src/app or a subject's okna/ folder, and
# nothing else does. A window file in a core folder, or a core file in a window folder, fails.
jeOkenniCesta() { case "$1" in ui/*|app/*|*/okna/*) return 0 ;; *) return 1 ;; esac; }
for f in $okna; do
  case "$f" in *.qrc|*'${'*) continue ;; esac
  jeOkenniCesta "$f" || selhani "src/$f: a window in a core folder; it belongs in its subject's okna/ folder"
done
for f in $jadro; do
  jeOkenniCesta "$f" && selhani "src/$f: a core file in a window folder"
done
# Every file of a core folder, headers alone included, stays clear of the windows.
for soubor in $(find src -name '*.h' -o -name '*.cpp' | sort); do
  jeOkenniCesta "${soubor#src/}" && continue
  grep -HnE '#include "([a-z]+/okna/|okna/|ui/|app/)|#include <Q(Widget|Dialog|Label|Application|MessageBox|PushButton)|#include <Qt(Widgets|Gui)' "$soubor" \
    && selhani "$soubor: a file of a core folder includes a window"
done

# The main window's folder is the top: only it and the program's entry include it.
grep -rHn '#include "app/' src | grep -v '^src/app/' && selhani "a file outside src/app includes the main window's folder"

# Printing is handed what it needs; it never reaches into the overview.
grep -rHn '#include "overview/' src/printing && selhani "src/printing includes the overview"

# The print module links the logic library only.
grep -rHnE '#include "(ui|app|overview|documents|presets|settings|printing)/' printmodule && selhani "printmodule includes the program's windows or its print path"

# The amount type is shared with the print module: it stands on QtCore alone, never on the slip.
grep -HnE '#include "' src/payment/suma.h src/payment/suma.cpp | grep -v '"suma.h"' && selhani "src/payment/suma: the amount type includes the program's headers"

# The windows' texts come from the text table or, for those Czech in both versions, from
# text/ceskezpravy.h; a window spells out none of its own.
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
