#!/usr/bin/env python3
"""Runs the real program's command line under a table of environments and checks which
language it answers in, and in which format it writes the amounts: standard output, standard
error and exit status, exactly. The translated words are taken from the compiled catalogue
the program reads, so that the table checks the choice of language and the sentences' making,
not the translators' wording.

    check-languages.py PAYTROVE LOCALE_FOLDER [EMULATOR]

With EMULATOR, PAYTROVE is the Windows console program, run under Wine, whose catalogues
travel inside it; LOCALE_FOLDER still gives the compiled catalogues to read the words from.
"""
import gettext
import os
import subprocess
import sys
import unittest

paytrove, locale_folder = sys.argv[1:3]
emulator = sys.argv[3:4]
windows = bool(emulator)


class English:
    """The program's own words."""

    def gettext(self, text):
        return text

    def pgettext(self, context, text):
        return text

    def ngettext(self, singular, plural, count):
        return singular if count == 1 else plural


def catalogue(language):
    return gettext.translation("paytrove", locale_folder, languages=[language])


def environment(settings):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in
           ("LANG", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(settings)
    return env


def printed(words, amounts, label):
    """What --yearly 52000 --tax 15 prints: five lines and the gross/net label."""
    captions = ("Hourly:", "Daily:", "Weekly:", "Monthly:", "Yearly:")
    line = words.pgettext("printed amount", "%s %s")
    return "".join(line.replace("%s", words.gettext(c), 1).replace("%s", a, 1) + "\n"
                   for c, a in zip(captions, amounts)) + words.gettext(label) + "\n"


def rejected(words, amount, place):
    text = words.ngettext("amount %s rejected at character %s",
                          "amount %s rejected at character %s", place)
    quoted = (words.pgettext("opening quotation mark", '"') + amount +
              words.pgettext("closing quotation mark", '"'))
    return "paytrove: " + text.replace("%s", quoted, 1).replace("%s", str(place), 1) + "\n"


# What the C library writes for the characters Latin-1 lacks.
LATIN_1_STAND_INS = {"€": "EUR", "„": ",,", "“": '"'}


def in_latin_1(text):
    for character, stand_in in LATIN_1_STAND_INS.items():
        text = text.replace(character, stand_in)
    return text


DOLLARS = ("$21.25", "$170.00", "$850.00", "$3,683.33", "$44,200.00")
EUROS = ("21,25 €", "170,00 €", "850,00 €", "3.683,33 €", "44.200,00 €")
# The C locale writes no currency, and no decimals.
PLAIN = ("21", "170", "850", "3,683", "44,200")

# (what the environment sets, the language the words are in, the amounts, the character set)
LINUX = [
    ({"LANGUAGE": "de", "LC_ALL": "en_US.UTF-8"}, "de", DOLLARS, "utf-8"),
    ({"LC_ALL": "de_DE.UTF-8"}, "de", EUROS, "utf-8"),
    ({"LANG": "de_DE.UTF-8"}, "de", EUROS, "utf-8"),
    ({"LANG": "en_US.UTF-8", "LC_MESSAGES": "de_DE.UTF-8"}, "de", DOLLARS, "utf-8"),
    # glibc reads no LANGUAGE under the C locale.
    ({"LANG": "C", "LANGUAGE": "de"}, None, PLAIN, "utf-8"),
    # English comes before German in the list, and has a catalogue.
    ({"LANGUAGE": "en_GB:de", "LC_ALL": "de_DE.UTF-8"}, None, EUROS, "utf-8"),
    ({"LC_ALL": "en_US.UTF-8"}, None, DOLLARS, "utf-8"),
    ({"LC_ALL": "C"}, None, PLAIN, "utf-8"),
    # A locale that is not installed leaves the program in the C locale.
    ({"LC_ALL": "xx_YY.UTF-8"}, None, PLAIN, "utf-8"),
    ({"LANGUAGE": "de", "LC_ALL": "xx_YY.UTF-8"}, None, PLAIN, "utf-8"),
    # German in Latin-1, with the locale's own currency symbol.
    ({"LC_ALL": "de_DE.ISO-8859-1"}, "de", tuple(in_latin_1(a) for a in EUROS), "latin-1"),
]

# Wine takes the Windows user's language and regional format from LC_ALL.
WINDOWS = [
    ({"LC_ALL": "de_DE.UTF-8"}, "de", EUROS, "utf-8"),
    ({"LC_ALL": "ja_JP.UTF-8"}, "ja", ("￥21", "￥170", "￥850", "￥3,683", "￥44,200"), "utf-8"),
    ({"LC_ALL": "en_US.UTF-8"}, None, DOLLARS, "utf-8"),
    # LANGUAGE, which gettext reads on Windows too, comes before the user's own languages.
    ({"LC_ALL": "de_DE.UTF-8", "LANGUAGE": "en"}, None, EUROS, "utf-8"),
    ({"LC_ALL": "en_US.UTF-8", "LANGUAGE": "pt_PT:de"}, "de", DOLLARS, "utf-8"),
]


def run(arguments, settings):
    return subprocess.run([*emulator, paytrove, *arguments], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=environment(settings), timeout=60)


class Languages(unittest.TestCase):
    maxDiff = 2000

    def test_environments(self):
        for settings, language, amounts, character_set in WINDOWS if windows else LINUX:
            shown = " ".join(f"{k}={v}" for k, v in settings.items())
            if language and not os.path.exists(
                    os.path.join(locale_folder, language, "LC_MESSAGES", "paytrove.mo")):
                print(f"skipped {shown}: no {language} catalogue yet", file=sys.stderr)
                continue
            words = catalogue(language) if language else English()
            with self.subTest(shown):
                result = run(["--yearly", "52000", "--tax", "15"], settings)
                self.assertEqual(
                    (result.stdout.decode(character_set), result.stderr, result.returncode),
                    (printed(words, amounts, "Net Income"), b"", 0))
                result = run(["--hourly", "1x"], settings)
                refusal = rejected(words, "1x", 2)
                if character_set == "latin-1":
                    refusal = in_latin_1(refusal)
                self.assertEqual(
                    (result.stdout, result.stderr.decode(character_set), result.returncode),
                    (b"", refusal, 2))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
