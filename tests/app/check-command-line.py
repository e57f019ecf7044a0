#!/usr/bin/env python3
"""Runs the real program over a table of command lines, with no display, and checks its
standard output, standard error and exit status exactly; then checks that Qt's own options
still reach Qt when the window opens. Each row of a table is a subtest of its own.

    check-command-line.py PAYTROVE LOCALE VERSION [EMULATOR | --text-only [RUNNER...]]
                                                    (LOCALE: en_US.UTF-8 or de_DE.UTF-8)

With EMULATOR, PAYTROVE is the Windows console program, run through EMULATOR under Wine,
which takes the Windows locale from LOCALE: the table runs without the cases that only a
Linux program can meet (arguments that are not text, command lines beyond Windows' 32767
characters), the checks of the terminal's character set and of the window are left out,
and a console is checked to get Unicode. Each start of Wine costs a good part of a second,
so outside en_US.UTF-8 only the cases whose answer depends on the locale run there.

With --text-only, PAYTROVE is the program of a build without the window toolkit, such as one
for another processor, run through RUNNER (qemu-user) when given: the whole table runs, as
the answers must be those of the program with its window byte for byte, and where that
program would open its window this one refuses.
"""
import os
import resource
import subprocess
import sys
import unittest

paytrove, locale, version = sys.argv[1:4]
text_only = sys.argv[4:5] == ["--text-only"]
emulator = sys.argv[5:] if text_only else sys.argv[4:5]
windows = bool(emulator) and not text_only

USAGE = """\
Usage: paytrove [OPTION]...
Opens the pay calculator window; with a period option, prints what it would show.

  --hourly AMOUNT   work out every period from an hourly amount
  --daily AMOUNT    work out every period from a daily amount
  --weekly AMOUNT   work out every period from a weekly amount
  --monthly AMOUNT  work out every period from a monthly amount
  --yearly AMOUNT   work out every period from a yearly amount
  --tax BRACKET     net amounts for a tax bracket in percent (15 for 15%)
  --help            print this help and exit
  --version         print the version and exit

Amounts take a full stop as the decimal point and are printed in the locale's
currency format.{window_options}

Example: paytrove --yearly 52000 --tax 15
""".format(window_options="" if windows else
           " Qt's own options (-platform, -style, ...) go to the window.")
HINT = 'Try "paytrove --help" for more information.\n'
# The longest single argument Linux passes to a program (MAX_ARG_STRLEN less the NUL); on
# Windows the whole command line holds at most 32767 characters.
LONGEST = 30000 if windows else 128 * 1024 - 1
WINDOWS_COMMAND_LINE = 32767


def amounts(en_us, de_de, windows_en_us=None):
    """The five amount lines and what follows them, written for each locale; Windows' own
    en-US format puts a negative amount in parentheses where glibc's writes a minus."""
    return {"en_US.UTF-8": en_us, "de_DE.UTF-8": de_de,
            "Windows en_US.UTF-8": windows_en_us or en_us, "Windows de_DE.UTF-8": de_de}


def periods(*texts):
    captions = ("Hourly:", "Daily:", "Weekly:", "Monthly:", "Yearly:")
    return "".join(f"{caption} {text}\n" for caption, text in zip(captions, texts))


HOURLY_10 = amounts(
    periods("$10.00", "$80.00", "$400.00", "$1,733.33", "$20,800.00"),
    periods("10,00 €", "80,00 €", "400,00 €", "1.733,33 €", "20.800,00 €"))

# (arguments, standard output, standard error, exit status); arguments are bytes or text.
CASES = [
    # Each period option: the amount stays as typed in its own field.
    (["--hourly", "10"], {k: v + "Gross Income\n" for k, v in HOURLY_10.items()}, "", 0),
    (["--daily", "80"], amounts(
        periods("$10.00", "$80.00", "$400.00", "$1,920.00", "$20,800.00") + "Gross Income\n",
        periods("10,00 €", "80,00 €", "400,00 €", "1.920,00 €", "20.800,00 €") +
        "Gross Income\n"), "", 0),
    (["--weekly", "400"], {k: v + "Gross Income\n" for k, v in HOURLY_10.items()}, "", 0),
    (["--monthly", "-1234.5"], amounts(
        periods("-$7.12", "-$51.44", "-$284.88", "-$1,234.50", "-$14,814.00") +
        "Gross Income\n",
        periods("-7,12 €", "-51,44 €", "-284,88 €", "-1.234,50 €", "-14.814,00 €") +
        "Gross Income\n",
        periods("($7.12)", "($51.44)", "($284.88)", "($1,234.50)", "($14,814.00)") +
        "Gross Income\n"), "", 0),
    (["--yearly", "52000"], amounts(
        periods("$25.00", "$200.00", "$1,000.00", "$4,333.33", "$52,000.00") + "Gross Income\n",
        periods("25,00 €", "200,00 €", "1.000,00 €", "4.333,33 €", "52.000,00 €") +
        "Gross Income\n"), "", 0),
    # A bracket: net amounts; a comment line only where the status line has one.
    (["--yearly", "52000", "--tax", "15"], amounts(
        periods("$21.25", "$170.00", "$850.00", "$3,683.33", "$44,200.00") + "Net Income\n",
        periods("21,25 €", "170,00 €", "850,00 €", "3.683,33 €", "44.200,00 €") +
        "Net Income\n"), "", 0),
    (["--tax", "4.9", "--hourly", "10"], amounts(
        periods("$9.51", "$76.08", "$380.40", "$1,648.40", "$19,780.80") +
        "Net Income\nSo you bank on the Grand Cayman Islands, ay?\n",
        periods("9,51 €", "76,08 €", "380,40 €", "1.648,40 €", "19.780,80 €") +
        "Net Income\nSo you bank on the Grand Cayman Islands, ay?\n"), "", 0),
    (["--weekly=500", "--tax=50"], amounts(
        periods("$6.25", "$50.00", "$250.00", "$1,083.33", "$13,000.00") +
        "Net Income\nWhere do you live, Sweden?\n",
        periods("6,25 €", "50,00 €", "250,00 €", "1.083,33 €", "13.000,00 €") +
        "Net Income\nWhere do you live, Sweden?\n"), "", 0),
    (["--hourly", "10", "--tax", "120"], amounts(
        periods("-$2.00", "-$16.00", "-$80.00", "-$346.67", "-$4,160.00") +
        "Net Income\nGet real, it's never THAT bad!\n",
        periods("-2,00 €", "-16,00 €", "-80,00 €", "-346,67 €", "-4.160,00 €") +
        "Net Income\nGet real, it's never THAT bad!\n",
        periods("($2.00)", "($16.00)", "($80.00)", "($346.67)", "($4,160.00)") +
        "Net Income\nGet real, it's never THAT bad!\n"), "", 0),
    # An empty bracket field means gross amounts, as in the window.
    (["--hourly", "10", "--tax", ""], {k: v + "Gross Income\n" for k, v in HOURLY_10.items()},
     "", 0),
    # Qt's own options are left for the window and do not stop the print mode; the Windows
    # window program takes no options, so there they are unknown.
    (["-platform", "offscreen", "-style=Fusion", "--reverse", "--hourly", "10"],
     *(("", 'paytrove: unknown option "-platform"\n' + HINT, 2) if windows else
       ({k: v + "Gross Income\n" for k, v in HOURLY_10.items()}, "", 0))),

    # Help and version come first wherever they stand, but only once reached.
    (["--help"], USAGE, "", 0),
    (["--version"], f"Paytrove {version}\n", "", 0),
    (["--hourly", "10", "--help"], USAGE, "", 0),
    (["--bogus", "--help"], "", 'paytrove: unknown option "--bogus"\n' + HINT, 2),

    # Entries the window rejects.
    (["--hourly", "12x"], "", 'paytrove: amount "12x" rejected at character 3\n', 2),
    (["--daily", ""], "", 'paytrove: amount "" rejected at character 1\n', 2),
    (["--weekly", "1e"], "", 'paytrove: amount "1e" rejected at character 3\n', 2),
    (["--hourly", "10", "--tax", "15%"], "", "paytrove: 15% is not a valid entry.\n", 2),
    (["--hourly", "10", "--tax", "-5"], "", "paytrove: -5 is not a valid entry.\n", 2),
    (["--hourly", "1e35"], "", "paytrove: Floating point overflow.\n", 2),
    (["--hourly", "10", "--tax", "1e39"], "", "paytrove: Floating point overflow.\n", 2),
    # The value a rejected text has built up overflows first, as in the window.
    (["--hourly", "10", "--tax", "9" * 39 + "%"], "", "paytrove: Floating point overflow.\n",
     2),

    # Command lines that ask for nothing the program can do.
    (["--tax", "15"], "",
     "paytrove: --tax needs one of --hourly, --daily, --weekly, --monthly or --yearly\n" +
     HINT, 2),
    (["--hourly", "1", "--yearly", "2"], "",
     "paytrove: give only one of --hourly, --daily, --weekly, --monthly or --yearly\n" +
     HINT, 2),
    (["--hourly", "1", "--tax", "2", "--tax", "3"], "", "paytrove: give --tax only once\n" +
     HINT, 2),
    (["--monthly"], "", "paytrove: --monthly needs an amount\n" + HINT, 2),
    (["--hourly", "1", "--tax"], "", "paytrove: --tax needs a bracket\n" + HINT, 2),
    (["-x"], "", 'paytrove: unknown option "-x"\n' + HINT, 2),
    (["1000"], "", 'paytrove: unexpected argument "1000"\n' + HINT, 2),

    # "--" ends the options; an option's value may still be "--".
    (["--hourly", "10", "--"], {k: v + "Gross Income\n" for k, v in HOURLY_10.items()}, "", 0),
    (["--", "--hourly", "10"], "", 'paytrove: unexpected argument "--hourly"\n' + HINT, 2),
    (["--hourly", "10", "--", "--help"], "", 'paytrove: unexpected argument "--help"\n' + HINT,
     2),
    (["--hourly", "--"], "", 'paytrove: amount "--" rejected at character 2\n', 2),

    # A field reads 255 characters: a longer amount is refused whole rather than cut unseen.
    (["--hourly", "0" * 253 + "12"], amounts(
        periods("$12.00", "$96.00", "$480.00", "$2,080.00", "$24,960.00") + "Gross Income\n",
        periods("12,00 €", "96,00 €", "480,00 €", "2.080,00 €", "24.960,00 €") +
        "Gross Income\n"), "", 0),
    (["--hourly", "0" * 254 + "12"], "",
     f'paytrove: amount "{"0" * 40}"... (256 bytes) is longer than 255 characters\n', 2),
    (["--hourly", "1" * 255], "", "paytrove: Floating point overflow.\n", 2),
    (["--hourly", " " * 255], "",
     f'paytrove: amount "{" " * 40}"... (255 bytes) rejected at character 256\n', 2),
    # Characters count, not bytes.
    (["--hourly", "€" * 255], "",
     f'paytrove: amount "{"€" * 40}"... (765 bytes) rejected at character 1\n', 2),
    (["--hourly", "€" * 256], "",
     f'paytrove: amount "{"€" * 40}"... (768 bytes) is longer than 255 characters\n', 2),

    # Texts of any length, script or encoding get an answer, shown safely.
    (["--hourly", "x" * LONGEST], "",
     f'paytrove: amount "{"x" * 40}"... ({LONGEST} bytes) is longer than 255 characters\n', 2),
    (["--hourly", "1", "--tax", "x" * LONGEST], "",
     "paytrove: Format result longer than 4096 characters.\n", 2),
    # Eight of the longest arguments make a command line of a megabyte.
    (["-qwindowtitle", "t" * LONGEST] * 4 + ["--" + "o" * (LONGEST - 2)] * 4, "",
     f'paytrove: unknown option "--{"o" * 38}"... ({LONGEST} bytes)\n' + HINT, 2),
    ([b"--hourly", b"\xff\xfe12"], "", 'paytrove: amount "\\xFF\\xFE12" rejected at character 1\n',
     2),
    ([b"--hourly", b"1", b"--tax", b"1\xc3\x28\xed\xa0\x80"], "",
     "paytrove: 1\\xC3(\\xED\\xA0\\x80 is not a valid entry.\n", 2),
    ([b"--t\xe9l\xe9"], "", 'paytrove: unknown option "--t\\xE9l\\xE9"\n' + HINT, 2),
    (["--hourly", "1\x1b[2J\n\t\"\\\x7f\u0085"], "",
     'paytrove: amount "1\\x1B[2J\\n\\t\\"\\\\\\x7F\\u0085" rejected at character 2\n', 2),
    (["--hourly", "1", "--tax", "\u202e51\r"], "",
     "paytrove: \\u202E51\\r is not a valid entry.\n", 2),
    (["--hourly", "١٢"], "", 'paytrove: amount "١٢" rejected at character 1\n', 2),
    (["--hourly", "1", "--tax", "十五"], "", "paytrove: 十五 is not a valid entry.\n", 2),
    (["--yearly", "52000€"], "", 'paytrove: amount "52000€" rejected at character 6\n', 2),
]


# Under a locale of another character set the arguments are read in that set and the
# answers written in it: (locale, arguments, standard output, standard error, exit status),
# all in bytes.
OTHER_CHARACTER_SETS = [
    ("de_DE@euro", [b"--hourly", b"10"],
     b"Hourly: 10,00 \xa4\nDaily: 80,00 \xa4\nWeekly: 400,00 \xa4\nMonthly: 1.733,33 \xa4\n"
     b"Yearly: 20.800,00 \xa4\nGross Income\n", b"", 0),
    ("de_DE@euro", [b"--hourly", b"1", b"--tax", b"15 \xa4"], b"",
     b"paytrove: 15 \xa4 is not a valid entry.\n", 2),
    # 茅 is C3 A9 in GB18030, which read as UTF-8 would be é.
    ("zh_CN.gb18030", [b"--hourly", b"10", b"--tax", "茅".encode("gb18030")], b"",
     "paytrove: 茅 is not a valid entry.\n".encode("gb18030"), 2),
    ("ja_JP.eucjp", [b"--hourly", "あ".encode("euc-jp")], b"",
     'paytrove: amount "あ" rejected at character 1\n'.encode("euc-jp"), 2),
    # A byte the set does not read is shown as the byte it is.
    ("ja_JP.eucjp", [b"--hourly", b"1", b"--tax", b"\xff5"], b"",
     b"paytrove: \\xFF5 is not a valid entry.\n", 2),
]


def environment(locale_name=locale):
    """The locale under test and no display of any kind."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in
           ("LANG", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LC_ALL"] = locale_name
    # The words stay English, whatever the locale: this table is about the formats, and
    # check-languages.py about the words.
    env["LANGUAGE"] = "en"
    return env


def no_core_files():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def shown(arguments):
    text = " ".join(a if isinstance(a, str) else repr(a) for a in arguments)
    return text if len(text) < 120 else text[:117] + "..."


# Now and then, on a loaded machine, Wine's own process trips glibc's check as it ends, after
# the program has answered: status 127 and this line on standard error. That is Wine's fault
# and no answer of the program's, so such a run is made once more.
WINE_EXIT_FAULT = b"Inconsistency detected by ld.so: dl-fini.c"


def run(arguments, stdout=subprocess.PIPE, locale_name=locale):
    def once():
        return subprocess.run([*emulator, paytrove, *arguments], stdout=stdout,
                              stderr=subprocess.PIPE, env=environment(locale_name), timeout=60,
                              preexec_fn=no_core_files)
    result = once()
    if (windows and stdout == subprocess.PIPE and result.returncode == 127
            and WINE_EXIT_FAULT in result.stderr):
        result = once()
    return result


def runs_on_windows(case):
    """Windows passes text alone, and at most 32767 characters of it with the program's name."""
    arguments, expected_out = case[0], case[1]
    return (all(isinstance(a, str) for a in arguments) and
            sum(len(a) + 3 for a in arguments) + len(paytrove) < WINDOWS_COMMAND_LINE and
            (locale == "en_US.UTF-8" or isinstance(expected_out, dict)))


class CommandLine(unittest.TestCase):
    maxDiff = 2000

    def test_table(self):
        cases = [c for c in CASES if not windows or runs_on_windows(c)]
        for arguments, expected_out, expected_err, expected_status in cases:
            if isinstance(expected_out, dict):
                expected_out = expected_out[("Windows " if windows else "") + locale]
            with self.subTest(shown(arguments)):
                result = run(arguments)
                self.assertEqual((result.stdout.decode("utf-8", "replace"),
                                  result.stderr.decode("utf-8", "replace"), result.returncode),
                                 (expected_out, expected_err, expected_status))

    @unittest.skipIf(windows, "a Windows program writes Unicode or UTF-8")
    def test_other_character_sets(self):
        for locale_name, arguments, expected_out, expected_err, expected_status in \
                OTHER_CHARACTER_SETS:
            with self.subTest(f"{shown(arguments)} under {locale_name}"):
                result = run(arguments, locale_name=locale_name)
                self.assertEqual((result.stdout, result.stderr, result.returncode),
                                 (expected_out, expected_err, expected_status))

    @unittest.skipIf(windows, "Wine has no /dev/full")
    def test_unwritable_output_is_reported(self):
        with open("/dev/full", "wb") as full:
            result = run(["--version"], stdout=full)
        self.assertEqual((result.stderr, result.returncode),
                         (b"paytrove: standard output cannot be written\n", 1))


    @unittest.skipUnless(windows, "only Windows has a console of its own")
    def test_console_gets_unicode(self):
        """A console gets the text as Unicode (WriteConsoleW): Wine's console on a terminal
        shows it in the terminal's character set, with its own line ends and cursor
        sequences. UTF-8 bytes written as to a file would come out in the console's code
        page ("Ôé¼" for "€")."""
        import pty
        import re
        controller, terminal = pty.openpty()
        process = subprocess.Popen([*emulator, paytrove, "--hourly", "10"], stdout=terminal,
                                   stderr=subprocess.PIPE, env=environment(),
                                   preexec_fn=no_core_files)
        os.close(terminal)
        shown_bytes = b""
        while True:
            try:
                chunk = os.read(controller, 4096)
            except OSError:
                break
            if not chunk:
                break
            shown_bytes += chunk
        process.wait(timeout=60)
        os.close(controller)
        shown_text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|\r", "",
                            shown_bytes.decode("utf-8", "replace"))
        self.assertEqual((shown_text, process.returncode),
                         (HOURLY_10[locale] + "Gross Income\n", 0))


@unittest.skipUnless(text_only, "only a build without the window toolkit has no window")
class NoWindow(unittest.TestCase):
    def test_command_line_for_the_window_is_refused(self):
        for arguments in ([], ["-platform", "offscreen"], ["--"]):
            with self.subTest(shown(arguments)):
                result = run(arguments)
                self.assertEqual((result.stdout, result.stderr, result.returncode),
                                 (b"", b"paytrove: this build has no window: give a period "
                                  b"option, --help or --version\n", 2))


@unittest.skipIf(windows or text_only, "the console twin and a build without Qt open no window")
class WindowOptions(unittest.TestCase):
    """With no display, only Qt's -platform option lets the window open; an unknown
    platform shows that Qt got the option."""

    def test_window_opens_with_qt_options(self):
        for arguments in (["-platform", "offscreen", "-style", "Fusion", "-reverse"],
                          ["--platform", "offscreen", "-qwindowtitle", "Pay"]):
            with self.subTest(shown(arguments)):
                process = subprocess.Popen([paytrove, *arguments], stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE, env=environment(),
                                           preexec_fn=no_core_files)
                try:
                    _, err = process.communicate(timeout=3)
                    self.fail(f"the window closed by itself with {process.returncode}: {err!r}")
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.communicate()

    def test_platform_option_reaches_qt(self):
        result = run(["-platform", "nosuchplatform"])
        self.assertIn(b'Could not find the Qt platform plugin "nosuchplatform"', result.stderr)

    def test_no_window_system_ends_with_a_message(self):
        """Where no window can be shown, the program says so after what Qt says, and ends
        with status 1 rather than through an abort."""
        for arguments in ([], ["-platform", "nosuchplatform"]):
            with self.subTest(shown(arguments)):
                result = run(arguments)
                self.assertEqual((result.stderr.decode("utf-8").split("\n")[-3:],
                                  result.returncode),
                                 (["paytrove: cannot show the window: no display can be reached",
                                   'Try "paytrove --help" for more information.', ""], 1))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
