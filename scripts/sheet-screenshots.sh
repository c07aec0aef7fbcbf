#!/usr/bin/env bash
# The pictures of the calculation sheet in the README: the first page of a single run's
# sheet, of a checked cable run's sheet with its drawing, and of a schedule's sheet,
# drawn from the PDF by poppler's pdftoppm.
#   bash scripts/sheet-screenshots.sh [TUBORA_CALC]   (default build/calc/tubora-calc)
set -euo pipefail
cd "$(dirname "$0")/.."
calc=${1:-build/calc/tubora-calc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

title=(--coc "CoC 2026/04417" --installation "Unit 7, Riverside Office Park, Durban"
  --electrician "N. Dlamini" --registration "IE 30281" --date 2026-12-15)

"$calc" sheet "${title[@]}" --output "$work/run.pdf" conductors 2.5=4 4=2 || true
"$calc" sheet "${title[@]}" --output "$work/drawn.pdf" cables --wireway trunking --fit 60x40 \
  d17.02:2 d8.6:6 d6.5:4 || true

cat >"$work/schedule.csv" <<'CSV'
id,mode,wireway,size,count,size,count,size,count
DB1-L1 lights ground floor,conductors,,1.5,6,2.5,2
DB1-L2 lights first floor,conductors,,1.5,4
DB1-P1 plugs,conductors,,2.5,6,4,3
DB1-P2 plugs kitchen,cables,ducting,10,2,4.5,3
DB1-S1 stove,conductors,,6,3
DB1-G1 geyser,conductors,,4,3,2.5,1
DB2 sub-board feeder,cables,trunking 50x25,35,4,16,2
DB2-L1 workshop lights,conductors,,1.5,9
DB2-P1 workshop plugs,conductors,,4,3,50,5
DB2-P2 compressor,cables,conduit,"16,5",3
Riser (levels 1–4),cables,trunking 40x25,70,4,25,4,16,6
Gate motor,conductors,,2.5,3
Borehole pump,cables,,6,2,4,2
CSV
"$calc" sheet "${title[@]}" --output "$work/schedule.pdf" "$work/schedule.csv" 2>/dev/null || true

pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/run.pdf" docs/screenshots/sheet-run
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/drawn.pdf" docs/screenshots/sheet-run-drawing
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/schedule.pdf" docs/screenshots/sheet-schedule
