#!/bin/sh
# Prints the include graph between the source folders, one edge a line with its count:
#   overview -> printing (3)
# Window folders (ui, app, <subject>/okna) are marked; run from anywhere in the checkout.
cd "$(dirname "$0")/.." || exit 2
for soubor in $(find src printmodule -name '*.h' -o -name '*.cpp' | sort); do
  odkud=$(dirname "$soubor"); odkud=${odkud#src/}
  grep -hoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$soubor" | sed 's/.*"\(.*\)"/\1/' |
  while read -r vlozeny; do
    case "$vlozeny" in
      */*) kam=$(dirname "$vlozeny") ;;
      *) [ -f "$(dirname "$soubor")/$vlozeny" ] || continue; kam=$odkud ;;
    esac
    [ "$kam" = "$odkud" ] || echo "$odkud -> $kam"
  done
done | sort | uniq -c | awk '{ printf "%s %s %s (%d)\n", $2, $3, $4, $1 }'
