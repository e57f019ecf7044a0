#!/usr/bin/env python3
"""Checks the windows' layout in screenshots at 100 % and 200 % scale, under Wine on Xvfb.

    check-layout.py LAYOUT_SCREENSHOTS_EXE PREFIX OUTPUT_DIRECTORY

The scale is Windows' own setting, LogPixels in the user's desktop settings, set in a copy
of the Wine prefix PREFIX before each run. The screenshots stay in OUTPUT_DIRECTORY.
"""

import os
import shutil
import subprocess
import sys
import tempfile

# The helpers the project's scripts share.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..",
                                "scripts"))
from virtual_display import run_on_virtual_display  # noqa: E402

SCALES = (96, 192)


def main():
    # Large enough for the about window at twice its size.
    run_on_virtual_display("2048x1536")
    program, template, output = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3])
    os.makedirs(output, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="paytrove-layout-")
    environment = dict(os.environ, WINEPREFIX=os.path.join(scratch, "prefix"),
                       WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    failed = False
    try:
        shutil.copytree(template, environment["WINEPREFIX"], symlinks=True)
        subprocess.run(["wineserver", "--persistent"], env=environment, check=True)
        for dpi in SCALES:
            subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                            "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                           env=environment, check=True, stdout=subprocess.DEVNULL)
            folder = "Z:" + output.replace("/", "\\")
            with tempfile.TemporaryFile("w+") as answer:
                status = subprocess.run(["wine", program, str(dpi), folder], env=environment,
                                        stdout=answer, stderr=subprocess.STDOUT,
                                        timeout=60).returncode
                answer.seek(0)
                print(answer.read(), end="")
            failed = failed or status != 0
    finally:
        subprocess.run(["wineserver", "--kill"], env=environment)
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
