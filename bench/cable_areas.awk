# The cable method in awk's own floating point, for comparison with tubora-calc: for
# each run of a generated schedule (no quoted fields), the sum of size × number divided
# by the wireway's fill percentage, truncated to two decimals.
BEGIN {
  FS = ","
  fill["conduit"] = 40; fill["ducting"] = 35; fill["trunking"] = 45
  print "id,status,total,diameter,area,message"
}
NR > 1 {
  total = 0
  for (i = 4; i < NF; i += 2) total += $i * $(i + 1)
  area = int(total / fill[$3] * 100 * 100) / 100
  printf "%s,%s,%.15g,,%.15g,\n", $1, (area != 0 ? "sized" : "nothing-to-size"), total, area
}
