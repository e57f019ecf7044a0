#!/usr/bin/env python3
"""Installs Paytrove with its Windows installer into a fresh Wine prefix and removes it again.

    check-installer.py INSTALLER PREFIX VERSION PUBLISHER

PREFIX is a Wine prefix that stays untouched: the test works on a copy of it. The installer
runs silently twice, once as Wine's user runs programs (an administrator, so for everyone)
and once with /CurrentUser; each installation must bring its programs, its Start menu
shortcut and its uninstall entry, and its console program must answer --version.

While Paytrove runs from the installation for everyone, installing over it, installing into
another folder and both ways of uninstalling it must change nothing, and the installer and
the quiet uninstall command must say so with their exit status. Installed again into another
folder, the installation must move there whole, and stay there when installed once more.

Both installations are then removed silently with the command their uninstall entry names,
Windows is restarted (what an uninstaller could not delete of itself goes then), and every
file of the drive and every registry key and value must be as before.
"""

import contextlib
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

# Keys Wine writes afresh each time it starts, whatever runs: the display adapters' and
# monitors' device classes, one key per network card, the regional settings, code pages
# and time zone it takes from the Linux locale and time zone (which other tests change in
# the prefix this test copies), and the font resolution and keyboard layout it takes from
# the X display it finds.
KEYS_WINE_REWRITES = (
    r"System\\CurrentControlSet\\Control\\Class\\",
    r"Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards",
    r"Control Panel\\International",
    r"System\\CurrentControlSet\\Control\\Nls\\",
    r"System\\CurrentControlSet\\Control\\TimeZoneInformation",
    r"System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts",
    r"Software\\Wine\\Fonts",
    r"Keyboard Layout\\Preload",
)
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Paytrove"
START_MENU = r"Microsoft\Windows\Start Menu\Programs"
# The exit status of the installer and the uninstaller that find Paytrove running.
ERROR_SHARING_VIOLATION = 32

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


class Prefix:
    def __init__(self, path):
        self.path = path
        self.environment = dict(os.environ, WINEPREFIX=path, WINEDEBUG="-all",
                                # No desktop entries in the Linux user's menus.
                                WINEDLLOVERRIDES="winemenubuilder.exe=d")
        self.environment.pop("DISPLAY", None)

    def run(self, *arguments):
        # Into files, not pipes: the services a program starts keep its standard handles
        # open after it ends, and a pipe would wait for them.
        with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
            status = subprocess.run(["wine", *arguments], env=self.environment, stdout=out,
                                    stderr=err, timeout=120).returncode
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(arguments, status, out.read(), err.read())

    def keep_running(self):
        """Keeps Wine's server and services up between programs, which saves seconds each."""
        subprocess.run(["wineserver", "--persistent"], env=self.environment, check=True)

    def stop(self):
        subprocess.run(["wineserver", "--kill"], env=self.environment, timeout=120)

    def settle(self):
        """Waits until every Wine process of the prefix has ended and the registry is saved."""
        subprocess.run(["wineserver", "--wait"], env=self.environment, check=True, timeout=120)

    @contextlib.contextmanager
    def running(self, program):
        """Runs a window program until the block ends, when it is ended as by the Task Manager.

        Without a display its windows never show, but Windows holds its file as it would."""
        process = subprocess.Popen(["wine", program], env=self.environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        image = self.unix_path(program).lower()

        def started():
            if process.poll() is not None:
                raise RuntimeError(f"{program} ended at once, with {process.returncode}")
            with open(f"/proc/{process.pid}/maps") as maps:
                return image in maps.read().lower()

        try:
            self.wait_for(started, f"{program} to start")
            yield
        finally:
            process.kill()
            process.wait()

    def processes(self):
        """The command lines of the prefix's Windows processes and of Wine's own."""
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if f"WINEPREFIX={self.path}".encode() not in environ.read().split(b"\0"):
                        continue
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    found.append(cmdline.read().decode(errors="replace"))
            except OSError:  # ended meanwhile
                pass
        return found

    @staticmethod
    def wait_for(condition, what, timeout=60):
        deadline = time.monotonic() + timeout
        while True:
            try:
                if condition():
                    return
            except OSError:
                pass
            if time.monotonic() > deadline:
                raise TimeoutError(f"waited {timeout} s for {what}")
            time.sleep(0.05)

    def unix_path(self, windows_path):
        drive, rest = windows_path.split(":", 1)
        assert drive.upper() == "C"
        return os.path.join(self.path, "drive_c", *rest.strip("\\").split("\\"))

    def files(self):
        root = os.path.join(self.path, "drive_c")
        found = set()
        for directory, subdirectories, names in os.walk(root):
            for name in subdirectories + names:
                found.add(os.path.relpath(os.path.join(directory, name), root))
        return found

    def registry(self):
        """Every key and value of the registry files, with Wine's time stamps left out."""
        entries = {}
        for hive in ("system.reg", "user.reg", "userdef.reg"):
            key = None
            with open(os.path.join(self.path, hive), encoding="utf-8",
                      errors="surrogateescape") as lines:
                for line in lines:
                    line = line.rstrip("\n")
                    header = re.fullmatch(r"\[(.*)\](?: \d+)?", line)
                    if header:
                        key = (hive, header.group(1))
                        entries[key] = []
                    elif key and line and not line.startswith("#time="):
                        entries[key].append(line)
        return {key: values for key, values in entries.items()
                if not key[1].startswith(KEYS_WINE_REWRITES)}

    def values(self, root, key):
        """The string and number values of one key, asked of the running registry."""
        answer = self.run("reg", "query", f"{root}\\{key}")
        found = {}
        for line in answer.stdout.splitlines():
            value = re.fullmatch(r"    (\S+)    (REG_SZ|REG_DWORD)    (.*)", line)
            if value:
                name, kind, text = value.groups()
                found[name] = int(text, 16) if kind == "REG_DWORD" else text
        return found


def installed_state(prefix):
    """Every file of the drive but the temporary folders' with its size and time, and both
    uninstall entries: what installing or uninstalling changes."""
    files = {}
    for item in prefix.files():
        if not re.match(r"(users/[^/]+/Temp|windows/temp)(/|$)", item, re.IGNORECASE):
            status = os.lstat(os.path.join(prefix.path, "drive_c", item))
            files[item] = (status.st_size, status.st_mtime_ns)
    return files, prefix.values("HKLM", UNINSTALL_KEY), prefix.values("HKCU", UNINSTALL_KEY)


def run_command(prefix, command):
    """Runs a command line as Windows would, from an uninstall entry say; Wine quotes each
    argument with a space, so it gets its arguments split at every space and joins them
    again as they were."""
    program, arguments = re.fullmatch(r'"([^"]+)" (.*)', command).groups()
    return prefix.run(program, *arguments.split(" "))


def differences(before, after):
    return sorted(str(item) for item in set(after) ^ set(before))


def check_installation(prefix, name, root, folder, shortcut, version, publisher):
    programs = ["paytrove.com", "paytrove.exe", "uninstall.exe"]
    installed = prefix.unix_path(folder)
    check(os.path.isdir(installed) and sorted(os.listdir(installed)) == programs,
          f"{name}: {folder} holds {sorted(os.listdir(installed)) if os.path.isdir(installed) else 'nothing'}")

    link = prefix.unix_path(shortcut)
    if check(os.path.isfile(link), f"{name}: no Start menu shortcut {shortcut}"):
        with open(link, "rb") as file:
            content = file.read()
        target = folder + "\\paytrove.exe"
        # A shortcut keeps its target and its icon's file as text, ANSI or UTF-16.
        check(target.encode("utf-16-le") in content or target.encode() in content,
              f"{name}: the shortcut does not lead to {target}")

    entry = prefix.values(root, UNINSTALL_KEY)
    expected = {
        "DisplayName": "Paytrove",
        "DisplayVersion": version,
        "Publisher": publisher,
        "DisplayIcon": folder + "\\paytrove.exe,0",
        "InstallLocation": folder,
        "QuietUninstallString": f'"{folder}\\uninstall.exe" /S _?={folder}',
    }
    for value, text in expected.items():
        check(entry.get(value) == text,
              f"{name}: uninstall entry {value} is {entry.get(value)!r}, expected {text!r}")
    if os.path.isdir(installed):
        kib = sum(os.path.getsize(os.path.join(installed, program)) for program in programs) // 1024
        check(entry.get("EstimatedSize") in (kib, kib + 1),
              f"{name}: uninstall entry EstimatedSize is {entry.get('EstimatedSize')}, the files take {kib} KiB")

    answer = prefix.run(folder + "\\paytrove.com", "--version")
    check(answer.returncode == 0 and answer.stdout.splitlines() == [f"Paytrove {version}"],
          f"{name}: the installed paytrove.com --version gave {answer.stdout!r} "
          f"(status {answer.returncode})")
    return entry.get("QuietUninstallString", "")


def check_while_running(prefix, folder, quiet_uninstall):
    """While Paytrove runs from FOLDER, nothing may touch the installation there."""
    attempts = [
        ("installing over it", r'"C:\setup.exe" /S', True),
        ("installing into another folder", r'"C:\setup.exe" /S /D=C:\Elsewhere', True),
        ("its quiet uninstall command", quiet_uninstall, True),
        # This hands over to a copy of itself in the temporary folder and returns at once,
        # successfully, before that copy finds Paytrove running.
        ("uninstall.exe /S", f'"{folder}\\uninstall.exe" /S', False),
    ]
    with prefix.running(folder + r"\paytrove.exe"):
        before = installed_state(prefix)
        for name, command, fails in attempts:
            result = run_command(prefix, command)
            # The uninstaller's copy runs from a folder of its own, ~nsu*.tmp.
            prefix.wait_for(lambda: not any("~nsu" in line for line in prefix.processes()),
                            "the uninstaller's copy to end")
            check(not fails or result.returncode == ERROR_SHARING_VIOLATION,
                  f"{name} while Paytrove runs exited with {result.returncode}, "
                  f"not {ERROR_SHARING_VIOLATION}")
            after = installed_state(prefix)
            for item in differences(before[0].items(), after[0].items()):
                failures.append(f"{name} while Paytrove runs changed the file {item}")
            for root, entry_before, entry_after in zip(("HKLM", "HKCU"), before[1:], after[1:]):
                check(entry_before == entry_after,
                      f"{name} while Paytrove runs changed the uninstall entry in {root}: "
                      f"{differences(entry_before.items(), entry_after.items())}")
            before = after


def check_moving(prefix, root, folder, new_folder, shortcut, version, publisher):
    """Installed again into NEW_FOLDER, the installation in FOLDER moves there whole; installed
    once more without a folder, it stays. Returns its quiet uninstall command."""
    result = prefix.run(r"C:\setup.exe", "/S", "/D=" + new_folder)
    check(result.returncode == 0, f"installing into {new_folder} exited with {result.returncode}")
    check(not os.path.exists(prefix.unix_path(folder)),
          f"installed into {new_folder}, the installation left {folder} behind")
    command = check_installation(prefix, f"moved to {new_folder}", root, new_folder, shortcut,
                                 version, publisher)

    result = prefix.run(r"C:\setup.exe", "/S")
    check(result.returncode == 0, f"installing once more exited with {result.returncode}")
    location = prefix.values(root, UNINSTALL_KEY).get("InstallLocation")
    check(location == new_folder and not os.path.exists(prefix.unix_path(folder)),
          f"installed once more, the installation went from {new_folder} to {location}")
    return command


def main():
    installer, template, version, publisher = sys.argv[1:5]
    with tempfile.TemporaryDirectory(prefix="paytrove-installer-") as scratch:
        prefix = Prefix(os.path.join(scratch, "prefix"))
        shutil.copytree(template, prefix.path, symlinks=True)
        try:
            install_and_remove(prefix, installer, version, publisher)
        finally:
            prefix.stop()

    for failure in failures:
        print("FAIL:", failure)
    print(f"{'FAILED' if failures else 'passed'}: {len(failures)} failures")
    return 1 if failures else 0


def install_and_remove(prefix, installer, version, publisher):
    user = pwd.getpwuid(os.getuid()).pw_name
    # Wine rewrites part of the registry from the machine at each start (the fonts the
    # system has, the locale): start it once before looking, as it starts after removal.
    prefix.run("wineboot", "--restart")
    prefix.settle()
    files_before, registry_before = prefix.files(), prefix.registry()
    shutil.copy(installer, os.path.join(prefix.path, "drive_c", "setup.exe"))

    installations = [
        ("for everyone", [], "HKLM", r"C:\Program Files\Paytrove",
         rf"C:\ProgramData\{START_MENU}\Paytrove.lnk"),
        ("for the user", ["/CurrentUser"], "HKCU",
         rf"C:\users\{user}\AppData\Local\Programs\Paytrove",
         rf"C:\users\{user}\AppData\Roaming\{START_MENU}\Paytrove.lnk"),
    ]
    prefix.keep_running()
    for name, options, _, _, _ in installations:
        result = prefix.run(r"C:\setup.exe", "/S", *options)
        check(result.returncode == 0, f"{name}: the installer exited with {result.returncode}")
    # Each installation's folder and quiet uninstall command.
    installed = [(folder, check_installation(prefix, name, root, folder, shortcut, version,
                                             publisher))
                 for name, _, root, folder, shortcut in installations]

    _, _, root, folder, shortcut = installations[0]
    check_while_running(prefix, folder, installed[0][1])
    moved = r"C:\Paytrove"
    installed[0] = moved, check_moving(prefix, root, folder, moved, shortcut, version, publisher)
    prefix.stop()

    for _, command in installed:
        result = run_command(prefix, command)
        check(result.returncode == 0,
              f"the quiet uninstall command {command!r} exited with {result.returncode}")
    prefix.settle()
    # Only the uninstallers' copies of themselves in the temporary folder wait for a restart.
    for folder, _ in installed:
        check(not os.path.exists(prefix.unix_path(folder)),
              f"uninstalled, {folder} stays until the next restart")
    os.remove(os.path.join(prefix.path, "drive_c", "setup.exe"))
    prefix.run("wineboot", "--restart")
    prefix.settle()

    files_after, registry_after = prefix.files(), prefix.registry()
    for item in differences(files_before, files_after):
        failures.append(f"left behind or lost: file {item}")
    for key in differences(registry_before, registry_after):
        failures.append(f"left behind or lost: registry key {key}")
    for key in set(registry_before) & set(registry_after):
        if registry_before[key] != registry_after[key]:
            failures.append(f"changed: registry key {key}: "
                            f"{differences(registry_before[key], registry_after[key])}")
    print(f"{len(files_before)} files and {len(registry_before)} registry keys before, "
          f"{len(files_after)} and {len(registry_after)} after")


if __name__ == "__main__":
    sys.exit(main())
