#!/usr/bin/env python3
"""Writes the committed seed inputs of the fuzz targets into fuzz/corpus/<target>/.

The inputs follow the layouts described at the top of each target's source. Running it
again writes the same files."""

from fractions import Fraction
from pathlib import Path
import struct

CORPUS = Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


RUN_UNIT = 16


def run(length, character):
    """length characters in the entry target's compact encoding: runs of up to 255 x 16
    characters, then the rest written out."""
    data = b""
    while length >= RUN_UNIT:
        count = min(length // RUN_UNIT, 255)
        data += bytes([0xFF, count, ord(character)])
        length -= count * RUN_UNIT
    return data + character.encode() * length


def extended(value, negative=False):
    """The ten bytes of the extended value nearest to a Fraction, ties to even."""
    value = Fraction(value)
    if value < 0:
        value, negative = -value, True
    if value == 0:
        significand, biased = 0, 0
    else:
        power = value.numerator.bit_length() - value.denominator.bit_length()
        while Fraction(2) ** power > value:
            power -= 1
        while Fraction(2) ** (power + 1) <= value:
            power += 1
        power = max(power, -16382)
        scaled = value * Fraction(2) ** (63 - power)
        significand = round(scaled)  # Python rounds halves to even
        if significand == 1 << 64:
            significand, power = 1 << 63, power + 1
        biased = power + 16383 if significand >> 63 else 0
    return raw_extended(significand, biased, negative)


def raw_extended(significand, biased, negative=False):
    return struct.pack("<QH", significand, biased | (0x8000 if negative else 0))


def figure_value(value):
    """The value of the Figure nearest to a Fraction: 40 bits, ties away from zero."""
    value = Fraction(value)
    magnitude = abs(value)
    power = 0
    while Fraction(2) ** power > magnitude:
        power -= 1
    while Fraction(2) ** (power + 1) <= magnitude:
        power += 1
    units = magnitude * Fraction(2) ** (39 - power)
    kept = int(units + Fraction(1, 2))
    rounded = Fraction(kept) * Fraction(2) ** (power - 39)
    return rounded if value > 0 else -rounded


def entry_seeds():
    texts = {
        # Accepted and rejected texts of every shape the rules name.
        "five": "5", "decimals": "12.50", "point-first": ".5", "plus": "+3", "minus": "-3",
        "blanks": "  7", "leading-zeros": "007", "point-exponent": "1.e5",
        "signed-exponent": "1.5E+3", "negative-exponent": "25e-2", "exponent-only": "E5",
        "empty": "", "only-blanks": "   ", "trailing-point": "12.", "lone-point": ".",
        "lone-sign": "-", "trailing-blank": "7 ", "thousands": "1,000", "comma": "1,5",
        "symbol": "$5", "percent": "15%", "open-exponent": "1e", "open-exponent-sign": "1e+",
        "letter": "12.5x", "two-points": "1.5.5", "blank-after-sign": "- 5",
        "two-signs": "--5", "tab": "\t5", "point-e": ".e3", "sign-e": "-e2",
        # Range edges of Figures and of extended values.
        "figure-overflow": "1.8e38", "figure-largest": "1.7e38", "figure-underflow": "1e-39",
        "figure-smallest": "3e-39", "extended-overflow": "1e6000", "extended-underflow": "1e-6000",
        "zero-huge-exponent": "0e6000", "rejected-overflow": "9" * 39 + "x",
        "rounded-digits": "8997940142047901364725", "scaled-up": "29725e52",
        "scaled-down": "453790e-28", "negative-subnormal": "-3e-4940",
    }
    for name, text in texts.items():
        write("entry", name, text.encode())
    seeds = {
        "million-nines": run(1_000_000, "9"),
        "million-blanks-then-digit": run(1_000_000, " ") + b"5",
        "million-fraction-digits": b"0." + run(1_000_000, "0") + b"1e1000000",
        "million-digit-fraction-rejected": b"." + run(1_000_000, "3") + b"x",
        "thousand-digit-exponent": b"1e" + run(1000, "9"),
        "thousand-digit-negative-exponent": b"1e-" + run(1000, "9"),
        "exponent-with-leading-zeros": b"1e" + run(1000, "0") + b"5",
        "infinite-mantissa-scaled-down": b"1" + run(5000, "0") + b"e-5000",
        "long-mantissa-back-in-range": b"1" + run(4900, "0") + b"e-5000",
        "long-fraction-exact-scaling": b"0." + run(9000, "0") + b"7e8000",
    }
    for name, data in seeds.items():
        write("entry", name, data)


def figure_seeds():
    figures = {
        "one": "81 00 00 00 00 00", "five": "83 00 00 00 00 20", "minus-five": "83 00 00 00 00 A0",
        "half": "80 00 00 00 00 00", "tenth": "7D CD CC CC CC 4C",
        "largest": "FF FF FF FF FF 7F", "smallest": "01 00 00 00 00 00",
        "zero-with-garbage": "00 12 34 56 78 9A",
    }
    two = Fraction(2)
    values = {
        "overflow-tie": (2 - two ** -40) * two ** 126,
        "below-overflow-tie": (2 - two ** -40) * two ** 126 - two ** 63,
        "underflow-tie": (2 - two ** -40) * two ** -129,
        "below-underflow-tie": (2 - two ** -40) * two ** -129 - two ** -192,
        "smallest-figure": two ** -128,
        "rounding-tie": 1 + two ** -40,
        "above-rounding-tie": 1 + two ** -40 + two ** -63,
        "carry-into-next-power": 2 - two ** -41,
    }
    specials = {
        "infinity": raw_extended(1 << 63, 0x7FFF),
        "minus-infinity": raw_extended(1 << 63, 0x7FFF, True),
        "nan": raw_extended(3 << 62, 0x7FFF),
        "pseudo-infinity": raw_extended(0, 0x7FFF),
        "unnormal": raw_extended(1 << 62, 0x3FFF),
        "pseudo-denormal": raw_extended(1 << 63, 0),
        "subnormal": raw_extended(1, 0),
        "minus-zero": raw_extended(0, 0, True),
        "largest-extended": raw_extended((1 << 64) - 1, 0x7FFE),
    }
    names = list(figures)
    for i, (name, value) in enumerate(values.items()):
        figure = bytes.fromhex(figures[names[i % len(names)]])
        write("figure", name, figure + extended(value))
    for i, (name, data) in enumerate(specials.items()):
        figure = bytes.fromhex(figures[names[(i + 3) % len(names)]])
        write("figure", name, figure + data)


def currency(value, decimals=2, symbol=b"$", positive=0, negative=0, group=b",", point=b"."):
    data = value if isinstance(value, bytes) else extended(value)
    return (data + bytes([positive, negative, decimals, len(group)]) + group +
            bytes([len(point)]) + point + symbol)


def currency_seeds():
    stored = figure_value
    seeds = {
        "thirds": currency(stored(Fraction("1733.333333"))),
        "negative-thirds": currency(stored(Fraction("-1733.333333"))),
        "zero": currency(0), "zero-no-decimals": currency(0, 0),
        "half-cent": currency(Fraction("0.125")), "negative-half-cent": currency(Fraction("-0.125")),
        "half-unit": currency(Fraction("2.5"), 0), "negative-half-unit": currency(Fraction("-0.5"), 0),
        "carry-into-group": currency(stored(Fraction("999.995"))),
        "just-below-half": currency(stored(Fraction("2.675"))),
        "largest-below-exponent-form": currency(999999999999737856),
        "exponent-form": currency(1000000000000786432),
        "exact-exponent-form": currency(10 ** 18),
        "negative-exponent-form": currency(stored(-3 * 10 ** 20)),
        "tie-at-eighteen-digits": currency(Fraction("999999999999999999.5")),
        "below-tie-at-eighteen-digits": currency(Fraction("999999999999999998.5")),
        "many-decimals": currency(stored(Fraction("1733.333333")), 20),
        "most-decimals": currency(stored(Fraction("0.05")), 255),
        "tiny-with-decimals": currency(Fraction(1, 10 ** 30), 18),
        "largest-extended": currency(raw_extended((1 << 64) - 1, 0x7FFE)),
        "smallest-normal": currency(raw_extended(1 << 63, 1), 255),
        "subnormal": currency(raw_extended(12345, 0, True), 255),
        "kroner": currency(stored(Fraction("1234567.891")), 2, b" kr", 3, 8, b".", b","),
        "negative-kroner": currency(-5, 2, b"kr", 3, 8, b".", b","),
        "defaults": currency(stored(Fraction("1733.333333")), 0, b"", 7, 200),
        "symbol-of-layout-letters": currency(-5, 2, b"SN (-)", 1, 14),
        "wide-separators": currency(1234567, 3, b"\xe2\x82\xac", 2, 12, b"\xc2\xa0", b"\xd9\xab"),
        "empty-separators": currency(-1234567, 1, b"", 0, 9, b"", b""),
        "infinity": currency(raw_extended(1 << 63, 0x7FFF)),
        "unnormal": currency(raw_extended(1 << 62, 0x4010)),
    }
    for name, data in seeds.items():
        write("currency", name, data)


def arithmetic_seeds():
    """Pairs at the hard places of each operation: a tie, a carry, cancellation, a subnormal
    result, the overflow edge, and the NaNs and refused patterns."""
    lead, ones = 1 << 63, (1 << 64) - 1
    pairs = {
        "tie": (raw_extended(lead, 16383), raw_extended(lead | 1, 16383 - 64)),
        "carry": (raw_extended(ones, 16383), raw_extended(lead, 16383 - 63)),
        "cancellation": (raw_extended(lead | 1, 16383), raw_extended(lead, 16383, True)),
        "subnormal-product": (raw_extended(ones, 1), raw_extended(lead | 3, 16383 - 40)),
        "subnormal-sum": (raw_extended(3, 0), raw_extended(lead >> 1, 0)),
        "overflow": (raw_extended(ones, 0x7FFE), raw_extended(lead | 1, 16384)),
        "division-by-zero": (extended(1), extended(0)),
        "nans": (raw_extended(lead | 1, 0x7FFF), raw_extended(lead | 1 << 62, 0x7FFF, True)),
        "unnormal": (raw_extended(lead >> 1, 16383), extended(Fraction(1, 10))),
        "figures": (extended(Fraction(52000)), extended(Fraction(1, 2080))),
    }
    for name, (a, b) in pairs.items():
        write("arithmetic", name, a + b)


entry_seeds()
figure_seeds()
currency_seeds()
arithmetic_seeds()
