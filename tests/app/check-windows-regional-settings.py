#!/usr/bin/env python3
"""Runs the Windows console program under Wine in several Windows locales and with the
user's own changes to the regional format written where Windows keeps them
(HKCU\\Control Panel\\International), and checks the amounts it prints. Restores the
user's settings afterwards.

    check-windows-regional-settings.py PAYTROVE_COM WINE_RUN
"""
import os
import subprocess
import sys
import tempfile

paytrove, wine_run = sys.argv[1], sys.argv[2]
KEY = r"HKCU\Control Panel\International"


def environment(locale):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "DISPLAY")}
    env["LC_ALL"] = locale
    # The words stay English, as gettext reads LANGUAGE on Windows too: this is about the
    # amounts' format.
    env["LANGUAGE"] = "en"
    return env


def wine(arguments, locale="en_US.UTF-8"):
    return subprocess.run([wine_run, *arguments], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=environment(locale), timeout=60)


def first_line(amount, locale="en_US.UTF-8"):
    """The hourly line for an hourly amount, without its caption."""
    result = wine([paytrove, "--hourly", amount], locale)
    return result.stdout.decode("utf-8", "replace").split("\n")[0].removeprefix("Hourly: ")


def write_settings(values, locale="en_US.UTF-8"):
    """The user's own values, written as the regional settings' dialog writes them."""
    lines = ["Windows Registry Editor Version 5.00", "",
             "[HKEY_CURRENT_USER\\Control Panel\\International]"]
    lines += [f'"{name}"="{value}"' for name, value in values.items()]
    with tempfile.NamedTemporaryFile("w", suffix=".reg", encoding="utf-16", delete=False) as f:
        f.write("\r\n".join(lines) + "\r\n")
    try:
        result = wine(["reg", "import", f.name], locale)
        assert result.returncode == 0, result.stderr
    finally:
        os.unlink(f.name)


# What Wine 8 defines for each locale (its data follow the Unicode CLDR, not always Windows'
# own): 1733.33 and -1733.33 as the monthly amount of 10 an hour. The command-line tables
# check en-US and de-DE.
LOCALES = [
    ("fr_FR.UTF-8", "1\u00a0733,33 €", "(1\u00a0733,33 €)"),
    ("ja_JP.UTF-8", "￥1,733", "(￥1,733)"),
    ("de_CH.UTF-8", "1\u2019733.33 CHF", "-1\u2019733.33 CHF"),
]

# The user's own values, written into the registry and read by the program at its start (the
# test program windows_settings_tests walks every layout and fallback in one process): a
# layout of each table, values out of range, and the longest symbol Wine hands over, 79
# characters; a longer one Wine ignores, and the locale's own symbol stands.
PLAIN = {"sCurrency": "$", "iCurrDigits": "2", "sThousand": ",", "sDecimal": "."}
REGISTRY = [
    ({"iCurrency": "2", "iNegCurr": "9"}, "1234.5", "$ 1,234.50", "-$ 1,234.50"),
    ({"iCurrency": "7", "iNegCurr": "257", "iCurrDigits": "two", "sThousand": "",
      "sDecimal": ".."}, "1234.5", "1,235 $", "-$1,235"),
    ({"iCurrency": "1", "iNegCurr": "-251", "iCurrDigits": "-1", "sCurrency": "€" * 79},
     "0.5", "0.500000000000000000" + "€" * 79, "-0.500000000000000000" + "€" * 79),
    ({"iCurrency": "0", "iNegCurr": "0", "sCurrency": "€" * 300}, "5", "$5.00", "($5.00)"),
]


def check(what, got, expected):
    if got != expected:
        print(f"FAIL: {what}: {got!r:.300}\n  expected: {expected!r:.300}")
        return 1
    return 0


def main():
    failures = checks = 0
    for locale, positive, negative in LOCALES:
        for amount, expected in (("10", positive), ("-10", negative)):
            result = wine([paytrove, "--hourly", amount], locale)
            monthly = result.stdout.decode("utf-8", "replace").split("\n")[3]
            failures += check(f"{locale} --hourly {amount}", monthly, "Monthly: " + expected)
            checks += 1
    for values, amount, positive, negative in REGISTRY:
        write_settings({**PLAIN, **values})
        failures += check(f"{values} {amount}", first_line(amount), positive)
        failures += check(f"{values} -{amount}", first_line("-" + amount), negative)
        checks += 2
    print(f"{checks - failures} passed, {failures} failed")
    return failures


saved = tempfile.NamedTemporaryFile(suffix=".reg", delete=False).name
os.unlink(saved)
assert wine(["reg", "export", KEY, saved]).returncode == 0
try:
    failed = main()
finally:
    wine(["reg", "import", saved])
    os.unlink(saved)
sys.exit(1 if failed else 0)
