#!/usr/bin/env bash
# The calculation sheet's PDF as a reader sees it, through poppler's tools: A4 pages,
# every font embedded, the title block on every page, every run in order with its fit,
# no text past the right margin, user text printed as typed, a row going on to the next
# page; and the failures: a sheet that cannot be written leaves the file that was there
# as it was, and no half file.
#   sheet_pdf_test.sh TUBORA_CALC VERSION
set -uo pipefail
calc=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C TZ=UTC
source "$(dirname "$0")/../support/checks.sh"

# A4 is 595.276 x 841.89 points; the right margin is 15 mm (42.52 points).
page_width=595.276
right_edge=$(awk -v w="$page_width" 'BEGIN { printf "%.2f", w - 15 * 72 / 25.4 + 0.5 }')

is_a4() { pdfinfo "$1" | grep -q 'Page size: *595.276 x 841.89 pts (A4)'; }
pages_of() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
# Every font embedded, and at least one font: the "emb" column of pdffonts says yes.
all_fonts_embedded() {
  pdffonts "$1" | awk 'NR > 2 { fonts++; if ($(NF - 4) != "yes") bad++ }
                       END { exit !(fonts > 0 && bad == 0) }'
}
# No word ends past the right margin nor starts before the left one.
within_margins() {
  pdftotext -bbox "$1" - | awk -v right="$right_edge" '
    /<word / { match($0, /xMin="[^"]*"/); x0 = substr($0, RSTART + 6, RLENGTH - 7)
               match($0, /xMax="[^"]*"/); x1 = substr($0, RSTART + 6, RLENGTH - 7)
               if (x1 + 0 > right || x0 + 0 < 70) { print "outside: " $0; bad++ } }
    END { exit bad > 0 }'
}
# Each page's text holds the CoC number and "sheet N of M".
title_on_every_page() {
  local pdf=$1 coc=$2 pages page
  pages=$(pages_of "$pdf")
  for ((page = 1; page <= pages; page++)); do
    local text
    text=$(pdftotext -f "$page" -l "$page" -layout "$pdf" -)
    grep -qF -- "$coc" <<<"$text" || { echo "page $page: no CoC number"; return 1; }
    grep -qF -- "sheet $page of $pages" <<<"$text" || { echo "page $page: no sheet number"; return 1; }
    grep -qF -- "sized by tubora $version to SANS 10142-1" <<<"$text" || return 1
  done
}
# The texts of the file given as second argument (one a line) all occur in the PDF's
# text in that order. A text may be wrapped over lines in its table cell, where the
# space at a break is gone: spaces are not compared, nor the marks of direction that
# pdftotext puts around right-to-left text (U+202A to U+202E).
texts_in_order() {
  pdftotext -raw "$1" - | sed 's/\xE2\x80[\xAA-\xAE]//g' | tr -d ' \n' >"$work/flat.txt"
  awk 'NR == FNR { text = text $0; next }
       { gsub(/ /, "") }
       { at = index(substr(text, from), $0)
         if (at == 0) { print "not found in order: " $0; exit 1 }
         from += at + length($0) - 1 }' "$work/flat.txt" from=1 "$2"
}

# --- one run --------------------------------------------------------------------------
one="$work/one.pdf"
"$calc" sheet --coc CoC-0042 --installation "Ward 3, Addington Hospital" --electrician "N. Dlamini" \
  --registration "IE-7781" --date 2026-12-15 --output "$one" conductors 2.5=4 4=2
check "a conductor run's sheet is written" test $? -eq 0 -a -s "$one"
check "one run: A4" is_a4 "$one"
check "one run: one page" test "$(pages_of "$one")" -eq 1
check "one run: fonts embedded" all_fonts_embedded "$one"
check "one run: title on the page" title_on_every_page "$one" CoC-0042
check "one run: within the margins" within_margins "$one"
printf '%s\n' "CoC-0042" "Ward 3, Addington Hospital" "N. Dlamini" "IE-7781" "2026-12-15" \
  "conductors" "conduit" "2.5=4" "4=2" "Conduit diameter in mm: 20" \
  "Conduit cross area mm square: 314.15" "size 2.5: count 4 x factor 14, running total 56" \
  "conductor total 90: a conduit of 20 mm takes totals up to 90" "Signature" >"$work/one.txt"
check "one run: inputs, result and explanation in order" texts_in_order "$one" "$work/one.txt"

cable="$work/cable.pdf"
"$calc" sheet --decimal-separator , --date 2026-01-02 --output "$cable" cables --wireway ducting 10:2 "4,5:3"
check "a cable run's sheet with the decimal comma" test $? -eq 0
printf '%s\n' "ducting" "10:2" "4,5:3" "Ducting size in mm square: 95,71" >"$work/cable.txt"
check "cable run: rows as typed, the comma in the result" texts_in_order "$cable" "$work/cable.txt"

# The cable in hand: a diameter, an entry of the user's list, and the fit check.
printf 'name,diameter,note\nSWA 4 3c,18.3,maker sheet\n' >"$work/my_cables.csv"
fitted="$work/fitted.pdf"
"$calc" sheet --cables "$work/my_cables.csv" --date 2026-01-02 --output "$fitted" \
  cables --fit 50x50 d17.02:3 "@SWA 4 3c:1"
check "a fit check's sheet" test $? -eq 0
printf '%s\n' "d17.02:3" "@SWA4 3c:1" "Inside area in mm square: 2500" "Fits: yes" \
  "row 1: outside diameter 17.02 mm, size 227.51 x number 3" >"$work/fitted.txt"
check "fit check: the rows as typed, the fit lines, the diameter explained" \
  texts_in_order "$fitted" "$work/fitted.txt"
"$calc" sheet --output "$work/nofit.pdf" cables --fit 0x5 4:2 2>"$work/err"
check "an unusable inside size: status 2 and no file" test $? -eq 2 -a ! -e "$work/nofit.pdf"

"$calc" sheet --date 2026-01-02 --output "$work/method.pdf" conductors 4=3 50=5 2>"$work/err"
check "the cable method: status 3 and its sheet" test $? -eq 3 -a -s "$work/method.pdf"

# --- 300 runs -------------------------------------------------------------------------
schedule="$work/s300.csv"
echo "id,mode,wireway,size,count,size,count" >"$schedule"
for ((i = 1; i <= 300; i++)); do
  id=$(printf 'R%03d' "$i")  # no id is the start of another
  case $((i % 5)) in
    0) echo "$id,cables,trunking,$((i % 40)).5,$((i % 4 + 1)),6,2" ;;
    1) echo "$id,conductors,,2.5,$((i % 7)),4,$((i % 3))" ;;
    2) echo "$id,cables,ducting,$((i % 25)),3" ;;
    3) echo "$id,conductors,,16,$((i % 9)),70,$((i % 5))" ;;
    4) echo "$id,cables,,10,$((i % 6))" ;;
  esac
done >>"$schedule"
big="$work/s300.pdf"
"$calc" sheet --coc "CoC 99/1234" --date 2026-12-15 --output "$big" "$schedule"
check "the 300-run sheet is written" test $? -eq 0
check "300 runs: A4" is_a4 "$big"
check "300 runs: several pages" test "$(pages_of "$big")" -gt 3
check "300 runs: fonts embedded" all_fonts_embedded "$big"
check "300 runs: CoC number and sheet number on every page" title_on_every_page "$big" "CoC 99/1234"
check "300 runs: within the margins" within_margins "$big"
# Each run's id and its answer as the text output of the schedule gives them.
"$calc" schedule --format text "$schedule" |
  awk -F': ' '{ print $1; sub(/^[^:]*: /, ""); n = split($0, parts, "; ")
               for (i = 1; i <= n; i++) print parts[i] }' >"$work/s300.txt"
check "300 runs: every id and result in order" texts_in_order "$big" "$work/s300.txt"
check "300 runs: the summary" texts_in_order "$big" <(echo "300 runs: ")
header_pages=$(pdftotext -layout "$big" - | grep -c '^ *id  *mode  *wireway  *rows  *result  *status')
check "300 runs: the table header on every page" test "$header_pages" -eq "$(pages_of "$big")"
last_page=$(pdftotext -f "$(pages_of "$big")" -layout "$big" -)
check "300 runs: the signature line on the last page" grep -q Signature <<<"$last_page"
check "300 runs: no signature line before it" \
  test "$(pdftotext -layout "$big" - | grep -c Signature)" -eq 1

# A schedule from standard input, explained: each run's explanation in its result cell.
"$calc" sheet --explain --date 2026-12-15 --output "$work/explained.pdf" - <"$schedule"
check "a schedule from standard input" test $? -eq 0
printf '%s\n' "R001" "size 2.5: count 1 x factor 14, running total 14" "R002" \
  "row 1: size 2 x number 3, running total 6" >"$work/explained.txt"
check "--explain: the explanation lines in the table" texts_in_order "$work/explained.pdf" \
  "$work/explained.txt"

# --- user text ------------------------------------------------------------------------
long_word=$(printf 'W%.0s' {1..150})
{
  echo "id,mode,wireway,size,count"
  echo "\"<b>DB1</b> & 'quoted' \"\"id\"\"\",cables,,4,3"
  printf '"ctl\001\033[31m\ttab\nline",conductors,,2.5,abc\n'
  echo "לוח-ראשי,cables,,4,3"  # right to left
  echo "Щит-Ø²×,cables,,4,3"
  echo "$long_word,cables,,4,3"
} >"$work/user.csv"
user="$work/user.pdf"
"$calc" sheet --coc "<i>C&amp;1</i>" --installation "مستشفى — ward \"3\"" --date 2026-12-15 \
  --output "$user" "$work/user.csv" 2>"$work/err"
check "user text: failed runs give status 1 and still a sheet" test $? -eq 1 -a -s "$user"
check "user text: the summary on standard error" grep -q '5 runs: 4 sized, 1 failed' "$work/err"
printf '%s\n' "<i>C&amp;1</i>" "مستشفى — ward \"3\"" "<b>DB1</b> & 'quoted' \"id\"" \
  'ctl\x01\x1B[31m\ttab\nline' "'abc' is not a valid integer value." "לוח-ראשי" "Щит-Ø²×" "$long_word" \
  "5 runs: 4 sized, 1 failed" >"$work/user.txt"
check "user text: printed as typed, controls shown visibly" texts_in_order "$user" "$work/user.txt"
check "user text: within the margins" within_margins "$user"
check "user text: fonts embedded" all_fonts_embedded "$user"

# --- the fit, and the cables of the list ----------------------------------------------
# Every run that gives an inside size shows its fit as schedule --fit words it, without
# being asked; one that does not fit is marked; the summary counts them; the list
# entries used close the sheet, once each.
printf 'name,diameter,note\nSWA 4 3c,18.3,maker A datasheet 2024\nNYM 3x1.5,8.6,measured on site\nUnused,5,x\n' \
  >"$work/list.csv"
{
  echo "id,mode,wireway,size,number,size,number"
  echo "F1,cables,conduit 17,90.8,1"
  echo "F2,cables,trunking 100x50,@SWA 4 3c,3,10,2"
  echo "F3,cables,ducting,@NYM 3x1.5,2"
  echo "F4,conductors,,2.5,4"
  echo "F5,cables,trunking 50x50,@SWA 4 3c,8"
} >"$work/fit.csv"
fit="$work/fit.pdf"
"$calc" --cables "$work/list.csv" sheet --date 2026-12-15 --output "$fit" "$work/fit.csv"
check "fit: the sheet is written, status 0" test $? -eq 0
"$calc" --cables "$work/list.csv" schedule --fit --format text "$work/fit.csv" 2>"$work/err" |
  awk -F': ' '{ print $1; sub(/^[^:]*: /, ""); n = split($0, parts, "; ")
               for (i = 1; i <= n; i++) print parts[i] }' >"$work/fit.txt"
check "fit: schedule --fit counts the runs that do not fit" \
  grep -qxF "5 runs: 2 do not fit the wireway given." "$work/err"
check "fit: every verdict of schedule --fit in order" texts_in_order "$fit" "$work/fit.txt"
printf '%s\n' "F1" "conduit 17" "Fits: no, short by 0.02 mm square of inside area" \
  "✗ does not fit" "F2" "trunking 100x50" "Fits: yes" "F5" "trunking 50x50" "✗ does not fit" \
  "5 runs: 5 sized (2 do not fit the wireway given)" "Cables of the cable list" \
  "SWA 4 3c" "18.3" "maker A datasheet 2024" "NYM 3x1.5" "8.6" "measured on site" \
  "Signature" >"$work/fit_marks.txt"
check "fit: inside sizes, marks, summary and the list entries in order" \
  texts_in_order "$fit" "$work/fit_marks.txt"
check "fit: the mark on the runs that do not fit only" \
  test "$(pdftotext -raw "$fit" - | tr -d ' \n' | grep -o '✗doesnotfit' | wc -l)" -eq 2
check "fit: each list entry once, an unused one not" \
  test "$(pdftotext "$fit" - | grep -c 'maker A datasheet')" -eq 1 -a \
  "$(pdftotext "$fit" - | grep -c 'Unused')" -eq 0
"$calc" --cables "$work/list.csv" sheet --date 2026-12-15 --output "$work/single.pdf" \
  cables --fit 17 "@NYM 3x1.5:2" "@NYM 3x1.5:1" d8:1
printf '%s\n' "@NYM 3x1.5:2" "Fits: no, short by 334.27 mm square of inside area" \
  "✗ does not fit" "Cables of the cable list" "NYM 3x1.5" "8.6" "measured on site" \
  "Signature" >"$work/single.txt"
check "one run: marked as not fitting, the list entries of its rows" \
  texts_in_order "$work/single.pdf" "$work/single.txt"
check "one run: each list entry once" \
  test "$(pdftotext "$work/single.pdf" - | grep -c 'measured on site')" -eq 1

# --- cross-sections -------------------------------------------------------------------
# The page drawn in grey at 72 pixels an inch, a pixel a point: no ink in the margins
# (but the bar that marks a run that does not fit, just left of the text), and ink
# between two heights given in points from the top (the drawing between two texts).
page_ink() {  # pdf page [from to]
  pdftoppm -gray -r 72 -f "$2" -l "$2" -singlefile "$1" "$work/ink"
  python3 - "$work/ink.pgm" "${3:-0}" "${4:-0}" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
magic, width, height, depth, pixels = data.split(maxsplit=4)
width, height = int(width), int(height)
mm = 72 / 25.4
left, right, top, bottom = 15 * mm, width - 15 * mm, 12 * mm, height - 15 * mm
outside = inside = 0
for y in range(height):
    row = pixels[y * width:(y + 1) * width]
    for x in range(width):
        if row[x] < 200:
            if x < left or x > right or y < top or y > bottom:
                outside += 1
            elif float(sys.argv[2]) < y < float(sys.argv[3]):
                inside += 1
if outside:
    print(f"{outside} pixels of ink in the margins")
if float(sys.argv[3]) > 0 and inside < 100:
    print(f"only {inside} pixels of ink between the texts")
sys.exit(1 if outside or (float(sys.argv[3]) > 0 and inside < 100) else 0)
PY
}
# The top (yMin) or bottom (yMax) in points of the first word on page 1 of the PDF.
word_edge() {  # pdf word yMin|yMax
  pdftotext -f 1 -l 1 -bbox "$1" - | awk -v word="$2" -v edge="$3" '
    index($0, ">" word "<") { match($0, edge "=\"[^\"]*\""); print substr($0, RSTART + 6, RLENGTH - 7); exit }'
}

drawn="$work/drawn.pdf"
"$calc" sheet --date 2026-01-02 --output "$drawn" cables --wireway trunking --fit 50x50 d17.02:3 d8:2
check "a drawn run's sheet is written" test $? -eq 0
printf '%s\n' "Fits: yes" "inside 50 × 50 mm, drawn at 2:1" "How the result came about" \
  "row 1: outside diameter 17.02 mm" >"$work/drawn.txt"
check "drawn run: the drawing's scale between the result and how it came about" \
  texts_in_order "$drawn" "$work/drawn.txt"
row_labels() {  # each row's number once a cable of it, between the result and the caption
  pdftotext -f 1 -l 1 -bbox "$drawn" - | awk -v from="$1" -v to="$2" '
    /<word / { match($0, /yMin="[^"]*"/); y = substr($0, RSTART + 6, RLENGTH - 7) + 0
               if (y > from && y < to && />[12]</) { match($0, />[12]</); n[substr($0, RSTART + 1, 1)]++ } }
    END { if (n[1] != 3 || n[2] != 2) { print "labels: 1 x " n[1] ", 2 x " n[2]; exit 1 } }'
}
result_bottom=$(word_edge "$drawn" "Fits:" yMax)
caption_top=$(word_edge "$drawn" "drawn" yMin)
check "drawn run: each cable marked with its row number" row_labels "$result_bottom" "$caption_top"
check "drawn run: the drawing between the result and its caption, nothing in the margins" \
  page_ink "$drawn" 1 "$result_bottom" "$caption_top"
check "drawn run: 100 mm drawn as 100 mm" \
  awk -v a="$result_bottom" -v b="$caption_top" 'BEGIN { exit !(b - a > 100 * 72 / 25.4) }'
check "drawn run: within the margins" within_margins "$drawn"

"$calc" sheet --date 2026-01-02 --output "$work/narrow.pdf" cables --fit 100x10 d12:1 d4:2 2>/dev/null
printf '%s\n' "inside 100 × 10 mm, drawn at 1:1" \
  "1 cable could not be placed in the drawing; the fill rule decides whether it fits" \
  >"$work/narrow.txt"
check "a cable without a place: said under the drawing" texts_in_order "$work/narrow.pdf" "$work/narrow.txt"

# A schedule's drawings after its table, two abreast and several to a page, each titled
# with its run's id and verdict; the conductor runs said not to be drawn; the table's
# head only on the pages of the table.
{
  echo "id,mode,wireway,size,number,size,number"
  for ((i = 1; i <= 14; i++)); do
    echo "D$i,cables,trunking $((20 + 5 * i))x40,d8.6,$i,d17.02,1"
    echo "L$i,conductors,,2.5,$i"
  done
} >"$work/drawings.csv"
drawings="$work/drawings.pdf"
"$calc" sheet --coc "CoC 7/7" --date 2026-12-15 --output "$drawings" "$work/drawings.csv"
check "a schedule with drawings: the sheet is written" test $? -eq 0
{
  echo "28 runs:"
  echo "Cross-sections"
  echo "Conductor runs are not drawn: the program knows no conductor diameters."
  "$calc" schedule --fit --format text "$work/drawings.csv" | awk -F'; ' '/^D/ {
    sub(/: .*Fits:/, ": Fits:"); print $1 }' | while read -r title; do
    echo "$title"
  done
  echo "Signature"
} >"$work/drawings.txt"
check "schedule drawings: titled by id and verdict, in order, after the summary" \
  texts_in_order "$drawings" "$work/drawings.txt"
check "schedule drawings: every caption" \
  test "$(pdftotext "$drawings" - | grep -o 'drawn at' | wc -l)" -eq 14
drawing_pages() {  # every drawing once, six or more on a page, no ink in the margins
  local pages page count most=0 total=0 text
  pages=$(pages_of "$drawings")
  for ((page = 1; page <= pages; page++)); do
    text=$(pdftotext -f "$page" -l "$page" -layout "$drawings" -)
    count=$(grep -o 'drawn at' <<<"$text" | wc -l)
    page_ink "$drawings" "$page" || { echo "page $page: ink in the margins"; return 1; }
    if grep -q 'd8.6:' <<<"$text"; then
      grep -q '^ *id  *mode  *wireway' <<<"$text" || { echo "page $page: no table head"; return 1; }
    elif grep -q '^ *id  *mode  *wireway' <<<"$text"; then
      echo "page $page: a table head without the table"
      return 1
    fi
    total=$((total + count))
    most=$((count > most ? count : most))
  done
  [ "$total" -eq 14 ] && [ "$most" -ge 6 ] || { echo "$total drawings, at most $most a page"; return 1; }
}
check "schedule drawings: several to a page, the table head only over the table" drawing_pages
check "schedule drawings: the title block on every page" title_on_every_page "$drawings" "CoC 7/7"
check "schedule drawings: within the margins" within_margins "$drawings"

# --- rows that go on to the next page, words broken in a cell -------------------------
# A run's row taller than a page goes on to the next: there its id stands again, marked
# as continued; and not on the page where the row begins.
{
  echo "id,mode,wireway,size,number"
  printf 'DB1-C10,cables,trunking 50x50'
  for ((i = 1; i <= 150; i++)); do printf ',4,%d' "$i"; done
  echo
} >"$work/tall.csv"
tall="$work/tall.pdf"
"$calc" sheet --explain --date 2026-12-15 --output "$tall" "$work/tall.csv"
check "a tall row: the sheet is written" test $? -eq 0
check "a tall row: more than two pages" test "$(pages_of "$tall")" -gt 2
continued_pages() {
  local pdf=$1 pages page
  pages=$(pages_of "$pdf")
  pdftotext -f 1 -l 1 -raw "$pdf" - | grep -q continued && { echo "page 1: continued"; return 1; }
  for ((page = 2; page <= pages; page++)); do
    local text
    text=$(pdftotext -f "$page" -l "$page" -raw "$pdf" - | tr -d ' \n')
    # Each page the row goes on to: it holds explanation lines of the row.
    if grep -q 'row[0-9]*:size4' <<<"$text"; then
      grep -qF 'DB1-C10(continued)' <<<"$text" || { echo "page $page: no id"; return 1; }
    fi
  done
}
check "a tall row: its id on each page it goes on to, marked as continued" continued_pages "$tall"

# A word broken at the edge of its cell gets no hyphen: each piece of it is as wide as
# its letters, measured against the same letters unbroken.
{
  echo "id,mode,wireway,size,number"
  echo "QQQQQQQQ,cables,,4,3"
  echo "DB1-C10-$(printf 'Q%.0s' {1..63}),cables,,4,3"
} >"$work/broken.csv"
"$calc" sheet --date 2026-12-15 --output "$work/broken.pdf" "$work/broken.csv"
unhyphenated() {
  pdftotext -bbox "$1" - | awk '
    /<word / && />Q+</ {
      match($0, /xMin="[^"]*"/); x0 = substr($0, RSTART + 6, RLENGTH - 7)
      match($0, /xMax="[^"]*"/); x1 = substr($0, RSTART + 6, RLENGTH - 7)
      match($0, />Q+</); n = RLENGTH - 2
      if (n == 8 && reference == "") { reference = (x1 - x0) / n; next }
      if (n >= 5) { pieces++; each[pieces] = (x1 - x0) / n }
    }
    END {
      if (reference == "" || pieces < 5) { print "too few pieces: " pieces; exit 1 }
      for (i = 1; i <= pieces; i++) {
        d = each[i] - reference
        if (d > 0.05 || d < -0.05) { print "piece " i ": " each[i] " per letter, not " reference; bad++ }
      }
      exit bad > 0
    }'
}
check "a broken word: no hyphen added" unhyphenated "$work/broken.pdf"
check "a broken word: read as typed" texts_in_order "$work/broken.pdf" \
  <(echo "DB1-C10-$(printf 'Q%.0s' {1..63})")

# --- dates ----------------------------------------------------------------------------
before=$(date +%F)
"$calc" sheet --output "$work/today.pdf" cables 4:3
after=$(date +%F)
today=$(pdftotext "$work/today.pdf" - | grep -oE '[0-9]{4}-[0-9]{2}-[0-9]{2}')
check "without --date: today's date" test "$today" = "$before" -o "$today" = "$after"
for date in 2026-02-29 2026-12-1 15.12.2026 tomorrow ""; do
  "$calc" sheet --date "$date" --output "$work/date.pdf" cables 4:3 2>"$work/err"
  check "bad date $date: status 2" test $? -eq 2
  check "bad date $date: told" grep -qF "The date '$date' is not a date written YYYY-MM-DD" "$work/err"
  check "bad date $date: no file" test ! -e "$work/date.pdf"
done

# --- failures -------------------------------------------------------------------------
# A folder that is not there, a "folder" that is a file, a folder as the target, and a
# pipe as the target: status 5 with the reason, and nothing left behind.
mkdir "$work/fail"
touch "$work/fail/plain"
mkdir "$work/fail/folder"
mkfifo "$work/fail/pipe"
for target in "$work/fail/missing/s.pdf" "$work/fail/plain/s.pdf" "$work/fail/folder" \
  "$work/fail/pipe"; do
  "$calc" sheet --output "$target" cables 4:3 2>"$work/err"
  check "unwritable $target: status 5" test $? -eq 5
  check "unwritable $target: told" grep -qF "Cannot write the sheet '$target': " "$work/err"
done
check "unwritable: nothing left behind" test "$(ls -A "$work/fail" | wc -l)" -eq 3
check "unwritable: the pipe is still a pipe" test -p "$work/fail/pipe"

# A disk that fills up while the sheet is written (a file size limit of 16 blocks, its
# signal ignored, so that the write fails with EFBIG): the sheet that was there stays.
mkdir "$work/full"
echo "the good sheet" >"$work/full/s.pdf"
(
  trap '' XFSZ
  ulimit -f 16
  exec "$calc" sheet --output "$work/full/s.pdf" "$schedule"
) 2>"$work/err"
check "full disk: status 5" test $? -eq 5
check "full disk: the reason" grep -qF "Cannot write the sheet '$work/full/s.pdf': File too large." "$work/err"
check "full disk: the old sheet kept" test "$(cat "$work/full/s.pdf")" = "the good sheet"
check "full disk: no half file" test "$(ls -A "$work/full")" = "s.pdf"

# A schedule that cannot be read gives no sheet: one to sign must hold every run.
echo "the good sheet" >"$work/kept.pdf"
"$calc" sheet --output "$work/kept.pdf" "$work/fail/folder" 2>"$work/err"
check "unreadable schedule: status 4" test $? -eq 4
check "unreadable schedule: the old sheet kept" test "$(cat "$work/kept.pdf")" = "the good sheet"
"$calc" sheet --output "$work/none.pdf" "$work/no-such.csv" 2>"$work/err"
check "missing schedule: status 4 and no file" test $? -eq 4 -a ! -e "$work/none.pdf"

# The command line: no run at all, or both a schedule and a run; --format.
"$calc" sheet --output "$work/x.pdf" 2>"$work/err"
check "no run: status 2" test $? -eq 2
"$calc" sheet --output "$work/x.pdf" "$schedule" cables 4:3 2>"$work/err"
check "a schedule and a run: status 2" test $? -eq 2
"$calc" --format json sheet --output "$work/x.pdf" cables 4:3 2>"$work/err"
check "--format: status 2" test $? -eq 2
check "wrong command lines: no file" test ! -e "$work/x.pdf"

echo "sheet PDF checks: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
