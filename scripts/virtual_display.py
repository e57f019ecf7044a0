"""A virtual X display (Xvfb) on a display number it picks itself, for the Python scripts
that show Wine's windows: the layout check and the Windows start-up benchmark."""
import os
import subprocess
import sys


def start_display(size):
    """Starts Xvfb with one screen of size ("WIDTHxHEIGHT") and returns the process and the
    display's name; the caller ends the process."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        sys.exit(f"{os.path.basename(sys.argv[0])}: the virtual display did not start")
    return xvfb, ":" + number
