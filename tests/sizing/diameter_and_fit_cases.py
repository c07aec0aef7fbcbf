#!/usr/bin/env python3
"""Works out the expected values of the diameter and fit tables in exact rational
arithmetic, rounding to 64 significand bits (a Real) or 53 (a double), to nearest
with ties to even, at exactly the steps the rules name. Run it by hand and compare
with tests/sizing/diameter_and_fit_test.cpp; it is not part of the test run."""
from fractions import Fraction as F
import math


def round_bits(x, bits):
    if x == 0:
        return F(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = math.floor(math.log2(x.numerator) - math.log2(x.denominator))
    while F(2) ** e > x:
        e -= 1
    while F(2) ** (e + 1) <= x:
        e += 1
    scale = F(2) ** (bits - 1 - e)
    m = x * scale
    q, r = divmod(m.numerator, m.denominator)
    frac = F(r, m.denominator)
    if frac > F(1, 2) or (frac == F(1, 2) and q % 2 == 1):
        q += 1
    return sign * F(q) / scale


def real(x):
    return round_bits(x, 64)


def double(x):
    return round_bits(x, 53)


def trunc(x):
    return F(math.trunc(x))


def nearest_even(x):
    t = trunc(x)
    f = abs(x - t)
    if f > F(1, 2) or (f == F(1, 2) and t % 2 != 0):
        t += 1 if x > 0 else -1
    return t


PI = F(0xC90FDAA22168C235, 2 ** 62)


def text_to_real(text):
    return real(F(text.replace(",", ".")))


def circle(d):
    x = real(d * d)
    x = real(x / 4)
    return real(x * PI)


def cut(x):
    x = real(x * 100)
    return real(trunc(x) / 100)


def diameter_area(text):
    return cut(circle(text_to_real(text)))


def shown(x, digits=15):
    """RealToText for the plain range: 15 significant digits, ties away from zero on 18."""
    if x == 0:
        return "0"
    s = "-" if x < 0 else ""
    x = abs(x)
    n = 0
    while F(10) ** n <= x:
        n += 1
    while F(10) ** (n - 1) > x:
        n -= 1
    d18 = nearest_even(x * F(10) ** (18 - n))
    d15 = d18 // 1000
    if d18 % 1000 >= 500:
        d15 += 1
    digits_text = str(d15)
    if len(digits_text) > 15:
        n += 1
        digits_text = digits_text[:15]
    digits_text = digits_text.rstrip("0")
    if n <= 0:
        return s + "0." + "0" * (-n) + digits_text
    if len(digits_text) <= n:
        return s + digits_text + "0" * (n - len(digits_text))
    return s + digits_text[:n] + "." + digits_text[n:]


def wireway_area(total, p):
    x = real(total / p)
    x = real(x * 100)
    y = double(x)
    x = real(y * 100)
    x = real(trunc(x) / 100)
    return double(x)


def fit(inside, total, minimum, p):
    if "x" in inside:
        w, h = inside.split("x")  # "," is read as the decimal separator
        wa = real(text_to_real(w) * text_to_real(h))
    else:
        wa = circle(text_to_real(inside))
    wh = nearest_even(real(wa * 100))
    ah = nearest_even(real(minimum * 100))
    x = real(total / wa)
    x = real(x * 100)
    x = real(x * 100)
    fill = real(trunc(x) / 100)
    fits = wh >= ah
    if fits:
        x = real(wh - ah)
        x = real(x * p)
        x = real(x / 100)
        room = real(trunc(x) / 100)
    else:
        room = -real((ah - wh) / 100)
    return shown(real(wh / 100)), shown(fill), "yes" if fits else "no", shown(room)


if __name__ == "__main__":
    print("diameters")
    for d in ["17.02", "20", "2.5", "0.5", "1", "13.5", "18.5", "7.98", "0.01", "100"]:
        print(f"  d{d}: {shown(diameter_area(d))}  (x100 before cut: {float(real(circle(text_to_real(d)) * 100))!r})")
    print("inside areas")
    for t in ["17", "20", "50x50", "37.5x25.4", "16.5"]:
        if "x" in t:
            w, h = t.split("x")
            print(f"  {t}: {shown(real(text_to_real(w) * text_to_real(h)))}")
        else:
            print(f"  {t}: {shown(circle(text_to_real(t)))}")
    print("fits")
    cases = [
        # inside, cable total text, fill percentage
        ("50x50", "33.5", 35),
        ("17", "90.8", 40),
        ("17", "90.79", 40),
        ("17", "90.83", 40),
        ("20", "682.53", 40),
        ("50x50", "1000", 40),
        ("37.5x25.4", "120", 45),
        ("25", "-7.5", 40),
        ("16.5", "85.5", 40),
        ("17", "90.792", 40),
        ("17", "90.796", 40),
        ("49.9998x50", "1000", 40),
        ("50x50", "1000.004", 40),
        ("17", "90.78", 40),
        ("50,5x20", "100", 45),
    ]
    for inside, total_text, p in cases:
        total = double(text_to_real(total_text))
        a = wireway_area(total, p)
        print(f"  {inside} total {total_text} p {p}: minimum {shown(a)} -> inside,fill,fits,room = {fit(inside, total, a, p)}")
