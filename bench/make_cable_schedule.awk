# Writes a cable schedule of `runs` cable runs (default a million) to standard output:
# one to five rows of cable size (mm², two decimals) and number of cables per run, on
# conduit, ducting or trunking. The same seed gives the same file.
#   awk -v runs=1000000 -f make_cable_schedule.awk > schedule.csv
BEGIN {
  if (runs == "") runs = 1000000
  srand(7101)
  split("conduit ducting trunking", wireways, " ")
  print "id,mode,wireway,size,number,size,number,size,number,size,number,size,number"
  for (run = 1; run <= runs; ++run) {
    line = sprintf("R%07d,cables,%s", run, wireways[1 + int(rand() * 3)])
    rows = 1 + int(rand() * 5)
    for (row = 1; row <= rows; ++row) {
      line = line sprintf(",%d.%02d,%d", 1 + int(rand() * 300), int(rand() * 100), 1 + int(rand() * 20))
    }
    print line
  }
}
