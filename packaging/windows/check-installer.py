#!/usr/bin/env python3
"""Installs Paytrove with its Windows installer into fresh Wine prefixes and removes it again.

    check-installer.py INSTALLER PREFIX VERSION PUBLISHER LINE_RUNNER [CASE...]

PREFIX is a Wine prefix that stays untouched: each case works on a copy of its own, and the
cases run side by side, one for each processor. Each case checks every file of the drive,
every shortcut and both uninstall entries after each step, and ends by removing what is
installed with the command its uninstall entry names; after a restart of Windows (what an
uninstaller could not delete of itself goes then) every file of the drive and every
registry key and value must be as before. Named CASEs run alone. LINE_RUNNER is
run_command_line.exe, which runs a command line as Windows runs it.

The everyday case installs silently for everyone (Wine's user is an administrator) and with
/CurrentUser, each with its programs, its shortcut and its uninstall entry and a console
program that answers --version; while Paytrove runs, installing over it or elsewhere and
uninstalling it must change nothing and say so with their exit status; installed into
another folder, the installation moves there whole, and stays there when installed again.

The other cases are the ways an installation could be lost, doubled or orphaned: the same
folder by other names, read-only programs, two installers at once, installations for
everyone and for one user one after the other, folders the programs could not run from or
that are no folders, the folders an installation made or found, and a quiet uninstall
command that must not return before it is done.
"""

import concurrent.futures
import contextlib
import ntpath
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
EVERYONES_FOLDER = r"C:\Program Files\Paytrove"
# Exit statuses: Paytrove is running; Windows refuses to write a file (and a user who is no
# administrator may not touch an installation for everyone); another installer is running;
# a folder that is none; a folder too long to run the programs from.
ERROR_SHARING_VIOLATION = 32
ERROR_ACCESS_DENIED = 5
ERROR_INSTALL_ALREADY_RUNNING = 1618
ERROR_BAD_PATHNAME = 161
ERROR_FILENAME_EXCED_RANGE = 206
# MAX_PATH less the final NUL, a backslash and "uninstall.exe", the longest name inside.
LONGEST_FOLDER = 245
PROGRAMS = ["paytrove.com", "paytrove.exe", "uninstall.exe"]
# Command Prompt runs a copy of the uninstaller from the temporary folder and waits for it.
QUIET_UNINSTALL = (r'"C:\windows\system32\cmd.exe" /d /c copy /y "{folder}\uninstall.exe" '
                   r'"%TEMP%\Paytrove uninstall.exe" >nul && '
                   r'start "" /wait "%TEMP%\Paytrove uninstall.exe" /S _?={folder}')

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


class Prefix:
    def __init__(self, path, line_runner):
        self.path, self.line_runner = path, line_runner
        self.environment = dict(os.environ, WINEPREFIX=path, WINEDEBUG="-all",
                                # No desktop entries in the Linux user's menus.
                                WINEDLLOVERRIDES="winemenubuilder.exe=d")
        self.environment.pop("DISPLAY", None)

    # Root writes whatever file it likes, read-only or not, and Wine with it: without that
    # right, Wine's programs meet read-only files as Windows' programs do.
    AS_WINDOWS_WRITES = (["setpriv", "--bounding-set=-dac_override,-dac_read_search"]
                         if os.geteuid() == 0 else [])

    def run(self, *arguments):
        # Into files, not pipes: the services a program starts keep its standard handles
        # open after it ends, and a pipe would wait for them.
        with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
            status = subprocess.run([*self.AS_WINDOWS_WRITES, "wine", *arguments],
                                    env=self.environment, stdout=out, stderr=err,
                                    timeout=120).returncode
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(arguments, status, out.read(), err.read())

    def run_line(self, line):
        """Runs a command line as it is, as Windows runs an uninstall entry's and as Command
        Prompt runs a program typed into it, quotes and all."""
        return self.run(self.line_runner, line)

    def start(self, *arguments):
        return subprocess.Popen([*self.AS_WINDOWS_WRITES, "wine", *arguments],
                                env=self.environment, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def keep_running(self):
        """Keeps Wine's server and services up between programs, which saves seconds each."""
        subprocess.run([*self.AS_WINDOWS_WRITES, "wineserver", "--persistent"],
                       env=self.environment, check=True)

    def stop(self):
        subprocess.run(["wineserver", "--kill"], env=self.environment, timeout=120)

    def settle(self):
        """Waits until every Wine process of the prefix has ended and the registry is saved."""
        subprocess.run(["wineserver", "--wait"], env=self.environment, check=True, timeout=120)

    @contextlib.contextmanager
    def running(self, program):
        """Runs a window program until the block ends, when it is ended as by the Task Manager.

        Without a display its windows never show, but Windows holds its file as it would."""
        process = self.start(program)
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

    def wait_for_uninstallers(self):
        """Waits until no uninstaller runs, nor a copy of one in the temporary folder."""
        self.wait_for(lambda: not any("uninstall" in line.lower() or "~nsu" in line
                                      for line in self.processes()), "the uninstallers to end")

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
        root = ("drive_c" if drive.upper() == "C"
                else os.path.join("dosdevices", drive.lower() + ":"))
        return os.path.join(self.path, root, *filter(None, rest.split("\\")))

    def item(self, windows_path):
        """The path of a file or folder of the drive as files() lists it."""
        return os.path.relpath(self.unix_path(windows_path), os.path.join(self.path, "drive_c"))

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
        # reg answers with the key's name before its values, or says that there is no such
        # key (on standard output, when that is a file). Now and then on a loaded machine its
        # answer goes missing: that is asked again, and never read as a key without values.
        for _ in range(5):
            answer = self.run("reg", "query", f"{root}\\{key}")
            if (answer.returncode == 0 and "\\" in answer.stdout) or (
                    answer.returncode == 1 and (answer.stdout + answer.stderr).strip()):
                break
            time.sleep(0.2)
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

    # Twice in some twenty runs on a loaded machine, reg found no entry where the installer
    # had just written one, with its files and shortcut in place: it is asked again before
    # that counts.
    entry = prefix.values(root, UNINSTALL_KEY) or prefix.values(root, UNINSTALL_KEY)
    expected = {
        "DisplayName": "Paytrove",
        "DisplayVersion": version,
        "Publisher": publisher,
        "DisplayIcon": folder + "\\paytrove.exe,0",
        "InstallLocation": folder,
        "QuietUninstallString": QUIET_UNINSTALL.format(folder=folder),
    }
    for value, text in expected.items():
        check(entry.get(value) == text,
              f"{name}: uninstall entry {value} is {entry.get(value)!r}, expected {text!r}")
    if os.path.isdir(installed):
        kib = sum(os.path.getsize(os.path.join(installed, program)) for program in programs
                  if os.path.exists(os.path.join(installed, program))) // 1024
        check(entry.get("EstimatedSize") in (kib, kib + 1),
              f"{name}: uninstall entry EstimatedSize is {entry.get('EstimatedSize')}, the files take {kib} KiB")

    answer = prefix.run(folder + "\\paytrove.com", "--version")
    check(answer.returncode == 0 and answer.stdout.splitlines() == [f"Paytrove {version}"],
          f"{name}: the installed paytrove.com --version gave {answer.stdout!r} "
          f"(status {answer.returncode})")
    return entry.get("QuietUninstallString", "")


def check_unchanged(prefix, step, before):
    """STEP changed no file and no uninstall entry: BEFORE is installed_state. Returns the
    state after."""
    after = installed_state(prefix)
    for item in differences(before[0].items(), after[0].items()):
        failures.append(f"{step} changed the file {item}")
    for root, entry_before, entry_after in zip(("HKLM", "HKCU"), before[1:], after[1:]):
        check(entry_before == entry_after, f"{step} changed the uninstall entry in {root}: "
              f"{differences(entry_before.items(), entry_after.items())}")
    return after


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
            result = prefix.run_line(command)
            # The uninstaller's copy runs from a folder of its own, ~nsu*.tmp.
            prefix.wait_for(lambda: not any("~nsu" in line for line in prefix.processes()),
                            "the uninstaller's copy to end")
            check(not fails or result.returncode == ERROR_SHARING_VIOLATION,
                  f"{name} while Paytrove runs exited with {result.returncode}, "
                  f"not {ERROR_SHARING_VIOLATION}")
            before = check_unchanged(prefix, f"{name} while Paytrove runs", before)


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


class Setting:
    """One case's fresh prefix with the installer in it, and what its drive held before."""

    def __init__(self, prefix, version, publisher):
        self.prefix, self.version, self.publisher = prefix, version, publisher
        user = pwd.getpwuid(os.getuid()).pw_name
        self.profile = rf"C:\users\{user}"
        self.users_folder = rf"{self.profile}\AppData\Local\Programs\Paytrove"
        self.shortcuts = {"HKLM": rf"C:\ProgramData\{START_MENU}\Paytrove.lnk",
                          "HKCU": rf"{self.profile}\AppData\Roaming\{START_MENU}\Paytrove.lnk"}
        self.files_before = self.registry_before = None

    def setup(self, arguments=""):
        """Runs the installer with ARGUMENTS as typed after its name."""
        return self.prefix.run_line(rf"C:\setup.exe {arguments}".strip())

    def files(self, items=None):
        """The files of the drive, or of ITEMS, outside the temporary folders."""
        return {item for item in (self.prefix.files() if items is None else items)
                if not re.match(r"(users/[^/]+/Temp|windows/temp)(/|$)", item, re.IGNORECASE)}

    def expect(self, step, installations, before=None):
        """After STEP, each of INSTALLATIONS ({root: folder}) is there whole, the other root
        has no entry and no shortcut, and the drive holds nothing else that it did not hold
        BEFORE (the drive before the case, less what the case itself took away)."""
        before = self.files(self.files_before if before is None else before) | {"setup.exe"}
        for root in ("HKLM", "HKCU"):
            if root in installations:
                check_installation(self.prefix, step, root, installations[root],
                                   self.shortcuts[root], self.version, self.publisher)
            else:
                check(not self.prefix.values(root, UNINSTALL_KEY),
                      f"{step}: there is an uninstall entry in {root}")
        expected = set(before)
        for root, folder in installations.items():
            for path in [folder + "\\" + name for name in PROGRAMS] + [self.shortcuts[root]]:
                item = self.prefix.item(path)
                while item and item not in before:
                    expected.add(item)
                    item = os.path.dirname(item)
        found = self.files()
        for item in sorted(found - expected):
            failures.append(f"{step}: the drive holds {item}")
        for item in sorted(expected - found):
            failures.append(f"{step}: the drive lacks {item}")

    def expect_unchanged(self, step, status, expected_status, before):
        """STEP was refused with EXPECTED_STATUS and changed nothing since BEFORE."""
        check(status == expected_status, f"{step} exited with {status}, not {expected_status}")
        check_unchanged(self.prefix, step, before)

    def uninstall(self, root):
        command = self.prefix.values(root, UNINSTALL_KEY).get("QuietUninstallString", "")
        result = self.prefix.run_line(command) if command else None
        check(result and result.returncode == 0,
              f"the quiet uninstall command {command!r} in {root} exited with "
              f"{result.returncode if result else 'nothing to run'}")
        return command

    def remove_all(self):
        """Removes every installation with its entry's quiet command; then everything must be
        as before the case."""
        folders = [self.prefix.values(root, UNINSTALL_KEY).get("InstallLocation")
                   for root in ("HKLM", "HKCU")]
        for root in ("HKLM", "HKCU"):
            if self.prefix.values(root, UNINSTALL_KEY):
                self.uninstall(root)
        self.prefix.settle()
        # Only the uninstallers' copies of themselves in the temporary folder wait for a restart.
        for folder in filter(None, folders):
            check(not os.path.exists(self.prefix.unix_path(folder)),
                  f"uninstalled, {folder} stays until the next restart")
        os.remove(self.prefix.unix_path(r"C:\setup.exe"))
        self.prefix.run("wineboot", "--restart")
        self.prefix.settle()
        files_after, registry_after = self.prefix.files(), self.prefix.registry()
        for item in differences(self.files_before, files_after):
            failures.append(f"left behind or lost: file {item}")
        for key in differences(self.registry_before, registry_after):
            failures.append(f"left behind or lost: registry key {key}")
        for key in set(self.registry_before) & set(registry_after):
            if self.registry_before[key] != registry_after[key]:
                failures.append(f"changed: registry key {key}: "
                                f"{differences(self.registry_before[key], registry_after[key])}")


def everyday(setting):
    prefix = setting.prefix
    # For the user alone first: the installation for everyone then takes it in (see scopes).
    for name, options, root, folder in (
            ("for the user", "/CurrentUser", "HKCU", setting.users_folder),
            ("for everyone", "", "HKLM", EVERYONES_FOLDER)):
        result = setting.setup("/S " + options)
        check(result.returncode == 0, f"{name}: the installer exited with {result.returncode}")
        quiet = check_installation(prefix, name, root, folder, setting.shortcuts[root],
                                   setting.version, setting.publisher)
    check_while_running(prefix, EVERYONES_FOLDER, quiet)
    check_moving(prefix, "HKLM", EVERYONES_FOLDER, r"C:\Paytrove", setting.shortcuts["HKLM"],
                 setting.version, setting.publisher)


def other_spellings(setting):
    """Installed again into its folder by another name, an installation stays whole."""
    prefix = setting.prefix
    setting.setup("/S")
    # Wine has neither junctions nor short names of its own making: a symbolic link on the
    # Unix side is a folder by a second path, a link in dosdevices is a substituted drive,
    # and Wine names its short names after a hash.
    os.symlink("Program Files", prefix.unix_path(r"C:\Junction"))
    os.symlink("../drive_c/Program Files", os.path.join(prefix.path, "dosdevices", "p:"))
    short = prefix.run_line(r'cmd /c for %I in ("C:\Program Files") do @echo %~sI').stdout.strip()
    spellings = [r"C:\Program Files\.\Paytrove", r"C:\Program Files\Paytrove\..\Paytrove",
                 r"c:\PROGRAM FILES\paytrove", "C:\\Program Files\\Paytrove\\",
                 "C:/Program Files/Paytrove", short + r"\Paytrove", r"C:\Junction\Paytrove",
                 r"P:\Paytrove"]
    before = setting.files_before | {"Junction"}
    for spelling in spellings:
        result = setting.setup("/S /D=" + spelling)
        check(result.returncode == 0, f"/D={spelling} exited with {result.returncode}")
        setting.expect(f"/D={spelling}", {"HKLM": EVERYONES_FOLDER}, before)
    os.remove(prefix.unix_path(r"C:\Junction"))
    os.remove(os.path.join(prefix.path, "dosdevices", "p:"))


def read_only(setting):
    """A read-only program is replaced and removed as any other; a file that cannot be
    written at all stops both, with Windows' reason as the exit status and nothing changed."""
    prefix = setting.prefix
    setting.setup("/S")
    prefix.run("attrib", "+R", EVERYONES_FOLDER + r"\paytrove.exe")
    result = setting.setup("/S")
    check(result.returncode == 0,
          f"installing over a read-only paytrove.exe exited with {result.returncode}")
    setting.expect("installed over a read-only paytrove.exe", {"HKLM": EVERYONES_FOLDER})
    if os.geteuid() == 0:
        # An immutable file, which even root cannot write, is a file system that refuses it.
        unix = prefix.unix_path(EVERYONES_FOLDER + r"\paytrove.com")
        subprocess.run(["chattr", "+i", unix], check=True)
        try:
            quiet = prefix.values("HKLM", UNINSTALL_KEY)["QuietUninstallString"]
            for step, command in (("installing over it", r'"C:\setup.exe" /S'),
                                  ("its quiet uninstall command", quiet)):
                before = installed_state(prefix)
                result = prefix.run_line(command)
                setting.expect_unchanged(f"an unwritable paytrove.com: {step}",
                                         result.returncode, ERROR_ACCESS_DENIED, before)
        finally:
            subprocess.run(["chattr", "-i", unix], check=True)
    # Read-only again, paytrove.exe goes with the quiet uninstall command at the end.
    prefix.run("attrib", "+R", EVERYONES_FOLDER + r"\paytrove.exe")


def two_at_once(setting):
    """Two installers started together leave one installation: the second waits its turn or
    refuses."""
    prefix = setting.prefix
    setting.setup("/S")
    folders = [r"C:\B", r"C:\C"]
    processes = [prefix.start(r"C:\setup.exe", "/S", "/D=" + folder) for folder in folders]
    statuses = [process.wait(timeout=120) for process in processes]
    # Wine hands Linux the exit status's low byte only.
    check(all(status in (0, ERROR_INSTALL_ALREADY_RUNNING % 256) for status in statuses)
          and 0 in statuses, f"two installers at once exited with {statuses}")
    location = prefix.values("HKLM", UNINSTALL_KEY).get("InstallLocation")
    if check(location in folders, f"two installers at once: the entry names {location}"):
        setting.expect("two installers at once", {"HKLM": location})


def scopes(setting):
    """For everyone and for the user alone, one after the other, make one installation: for
    everyone, which takes in the administrator's own and which each later installer updates.
    An uninstaller removes no entry or shortcut that does not name its folder."""
    steps = [
        ("/S /CurrentUser", {"HKCU": setting.users_folder}),
        ("/S", {"HKLM": EVERYONES_FOLDER}),
        ("/S /CurrentUser", {"HKLM": EVERYONES_FOLDER}),
        (rf"/S /CurrentUser /D={EVERYONES_FOLDER}", {"HKLM": EVERYONES_FOLDER}),
        (rf"/S /CurrentUser /D={setting.users_folder}", {"HKLM": setting.users_folder}),
    ]
    for arguments, installations in steps:
        result = setting.setup(arguments)
        check(result.returncode == 0, f"setup {arguments} exited with {result.returncode}")
        setting.expect(f"setup {arguments}", installations)
    # An uninstaller in a folder that no entry names removes its folder's files alone.
    orphan = r"C:\Orphan"
    shutil.copytree(setting.prefix.unix_path(setting.users_folder),
                    setting.prefix.unix_path(orphan))
    result = setting.prefix.run_line(rf'"{orphan}\uninstall.exe" /S _?={orphan}')
    setting.prefix.wait_for_uninstallers()
    check(result.returncode == 0, f"the uninstaller in {orphan} exited with {result.returncode}")
    setting.expect(f"the uninstaller in {orphan} run", {"HKLM": setting.users_folder})


def refused_folders(setting):
    """A /D= that is no folder's full path, or too long to run the programs from, is refused
    with nothing changed; the longest that is not runs."""
    prefix = setting.prefix
    setting.setup("/S")
    longest = "C:\\" + "\\".join(["x" * 60] * 3)
    longest += "y" * (LONGEST_FOLDER - len(longest))
    refused = [('"C:\\Apps\\Pay Trove"', ERROR_BAD_PATHNAME),
               (r"Apps\Paytrove", ERROR_BAD_PATHNAME), ("", ERROR_BAD_PATHNAME),
               ("C:", ERROR_BAD_PATHNAME), ("C:\\", ERROR_BAD_PATHNAME),
               ("C:Paytrove", ERROR_BAD_PATHNAME), (r"C:\Apps\Pay*Trove", ERROR_BAD_PATHNAME),
               (r"C:\setup.exe", ERROR_BAD_PATHNAME),
               (longest + "y", ERROR_FILENAME_EXCED_RANGE),
               ("C:\\" + "z" * 287, ERROR_FILENAME_EXCED_RANGE)]
    for folder, status in refused:
        before = installed_state(prefix)
        result = setting.setup("/S /D=" + folder)
        setting.expect_unchanged(f"/D={folder[:40]}... ({len(folder)} characters)",
                                 result.returncode, status, before)
    result = setting.setup("/S /D=" + longest)
    check(result.returncode == 0,
          f"/D= of {len(longest)} characters exited with {result.returncode}")
    setting.expect(f"/D= of {len(longest)} characters", {"HKLM": longest})


def made_folders(setting):
    """An installation takes away the empty folders it made, and no folder that was there."""
    prefix = setting.prefix
    apps = r"C:\Apps\Pay Trove"
    for arguments, installations in ((f"/S /D={apps}", {"HKLM": apps}),
                                     (f"/S /D={EVERYONES_FOLDER}", {"HKLM": EVERYONES_FOLDER})):
        result = setting.setup(arguments)
        check(result.returncode == 0, f"setup {arguments} exited with {result.returncode}")
        setting.expect(f"moved with {arguments}", installations)
    setting.uninstall("HKLM")
    # Folders that were there before: the user's folder of programs, and C:\Apps.
    existing = [ntpath.dirname(setting.users_folder), r"C:\Apps"]
    for folder in existing:
        os.makedirs(prefix.unix_path(folder), exist_ok=True)
    before = setting.files()
    for arguments, root in (("/S /CurrentUser", "HKCU"), (r"/S /D=C:\Apps\Paytrove", "HKLM")):
        setting.setup(arguments)
        setting.uninstall(root)
        setting.expect(f"installed with {arguments} and uninstalled", {}, before)
    for folder in filter(os.path.isdir, map(prefix.unix_path, existing)):
        os.rmdir(folder)


def quiet_uninstall_waits(setting, rounds=3):
    """The quiet uninstall command returns when the installation is gone, uninstall.exe too."""
    stayed = 0
    for _ in range(rounds):
        setting.setup("/S")
        setting.uninstall("HKLM")
        stayed += os.path.exists(setting.prefix.unix_path(EVERYONES_FOLDER))
        setting.prefix.wait_for_uninstallers()
    check(stayed == 0, f"in {stayed} of {rounds} runs the quiet uninstall command returned "
          f"with {EVERYONES_FOLDER} still there")


CASES = [everyday, other_spellings, read_only, two_at_once, scopes, refused_folders,
         made_folders, quiet_uninstall_waits]


def run_case(case, installer, template, version, publisher, line_runner):
    """Runs CASE in a fresh copy of TEMPLATE; returns its failures and its time."""
    started = time.monotonic()
    failures.clear()
    with tempfile.TemporaryDirectory(prefix="paytrove-installer-") as scratch:
        prefix = Prefix(os.path.join(scratch, "prefix"), line_runner)
        shutil.copytree(template, prefix.path, symlinks=True)
        setting = Setting(prefix, version, publisher)
        try:
            # Wine rewrites part of the registry from the machine at each start (the fonts
            # the system has, the locale): start it once before looking, as it starts after
            # removal.
            prefix.run("wineboot", "--restart")
            prefix.settle()
            setting.files_before, setting.registry_before = prefix.files(), prefix.registry()
            shutil.copy(installer, prefix.unix_path(r"C:\setup.exe"))
            prefix.keep_running()
            case(setting)
            prefix.stop()
            setting.remove_all()
        except Exception as error:  # a case that cannot go on fails, and the others go on
            failures.append(f"stopped by {error!r} at line {error.__traceback__.tb_next.tb_lineno}")
        finally:
            prefix.stop()
    return list(failures), time.monotonic() - started


def main():
    installer, template, version, publisher, line_runner = sys.argv[1:6]
    chosen = [case for case in CASES if not sys.argv[6:] or case.__name__ in sys.argv[6:]]
    started = time.monotonic()
    with concurrent.futures.ProcessPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        runs = [pool.submit(run_case, case, installer, template, version, publisher, line_runner)
                for case in chosen]
        results = [(case.__name__, *run.result()) for case, run in zip(chosen, runs)]
    failed = 0
    for name, case_failures, seconds in results:
        for failure in case_failures:
            print(f"FAIL: {name}: {failure}")
        print(f"{name}: {'FAILED' if case_failures else 'passed'}, "
              f"{len(case_failures)} failures, {seconds:.1f} s")
        failed += bool(case_failures)
    print(f"{'FAILED' if failed else 'passed'}: {failed} of {len(results)} cases failed, "
          f"{time.monotonic() - started:.1f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
