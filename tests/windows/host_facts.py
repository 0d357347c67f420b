#!/usr/bin/env python3
"""What zelvaro.exe says of itself and how it starts and fails, read from the
built file and run under Wine:
- the manifest: asInvoker without UI access, PerMonitorV2, Windows 10 and 11;
- the version block (language 0409, code page 04E4) and icon group 101 with
  ten images;
- "--version" prints the version and exits 0;
- a missing or a damaged data\\app.so ends with a clear message and 1;
- with the user's apps in dark mode (AppsUseLightTheme = 0) it starts, shows
  the login screen and ends with 0 when its window is closed.

    host_facts.py ZELVARO_EXE VERSION

Needs a display for the last check (run it under xvfb-run)."""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

import pefile

sys.path.insert(0, str(Path(__file__).resolve().parent))
from e2e_wine import WINE_RUN, Failure, Lines  # noqa: E402
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def resources(exe):
    pe = pefile.PE(str(exe))
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for entry in kind.directory.entries:
            for lang in entry.directory.entries:
                data = pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
                found[(kind.id, entry.id)] = (lang.id, data)
    return pe, found


def manifest_facts(found):
    manifest = found.get((pefile.RESOURCE_TYPE["RT_MANIFEST"], 1))
    check(manifest is not None, "a manifest resource with id 1")
    if manifest is None:
        return
    root = ET.fromstring(manifest[1])
    ns = {"v3": "urn:schemas-microsoft-com:asm.v3",
          "ws16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
          "c": "urn:schemas-microsoft-com:compatibility.v1"}
    level = root.find(".//v3:requestedExecutionLevel", ns)
    check(level is not None and level.get("level") == "asInvoker"
          and level.get("uiAccess") == "false", "runs as the invoker, without UI access")
    dpi = root.find(".//ws16:dpiAwareness", ns)
    check(dpi is not None and dpi.text.strip() == "PerMonitorV2", "per-monitor DPI awareness v2")
    oses = [e.get("Id") for e in root.findall(".//c:supportedOS", ns)]
    check("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" in oses, "Windows 10 and 11 supported")


def version_facts(pe, version):
    strings = {}
    translations = []
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings[table.LangID.decode().lower()] = {
                    k.decode(): v.decode() for k, v in table.entries.items()}
            for var in getattr(entry, "Var", []):
                translations.append(var.entry.get(b"Translation"))
    table = strings.get("040904e4", {})
    check(bool(table), "a version block for language 0409, code page 04E4")
    expected = {"FileVersion": f"{version}+1", "ProductVersion": f"{version}+1",
                "FileDescription": "zelvaro", "InternalName": "zelvaro",
                "ProductName": "zelvaro", "OriginalFilename": "zelvaro.exe"}
    for key, value in expected.items():
        check(table.get(key) == value, f"{key} is {value!r} (found {table.get(key)!r})")
    pairs = [[int(part, 16) for part in t.split()] for t in translations if t]
    check([0x409, 0x4E4] in pairs, f"its translation entry names 0409 and 04E4 (found {translations})")


def icon_facts(found):
    group = found.get((pefile.RESOURCE_TYPE["RT_GROUP_ICON"], 101))
    check(group is not None, "icon group 101")
    if group is not None:
        count = int.from_bytes(group[1][4:6], "little")
        check(count == 10, f"icon group 101 holds ten images (found {count})")


def wine(args, prefix=None, env=None, timeout=180):
    command = [str(WINE_RUN)] + (["--prefix", str(prefix)] if prefix else []) + args
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout,
                          env=dict(os.environ, **(env or {})))


def version_option(exe, version):
    run = wine([str(exe), "--version"])
    check(run.returncode == 0, f"--version exits 0 (got {run.returncode})")
    check(version in run.stdout, f"--version prints {version} (printed {run.stdout.strip()!r})")


def broken_library(exe):
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "zelvaro.exe"
        shutil.copy(exe, copy)
        run = wine([str(copy)], env={"ZELVARO_SERVER_ORIGIN": "http://127.0.0.1:9"})
        check(run.returncode == 1, f"without data\\app.so it exits 1 (got {run.returncode})")
        check("app.so" in run.stderr, "without data\\app.so it says which file is missing")
        (Path(folder) / "data").mkdir()
        (Path(folder) / "data" / "app.so").write_bytes(b"MZ not a library" * 64)
        run = wine([str(copy)], env={"ZELVARO_SERVER_ORIGIN": "http://127.0.0.1:9"})
        check(run.returncode == 1, f"with a damaged data\\app.so it exits 1 (got {run.returncode})")
        check("app.so" in run.stderr, "with a damaged data\\app.so it names the file")


def dark_mode_start(exe):
    prefix = Path(tempfile.mkdtemp(prefix="zelvaro-dark-"))
    try:
        key = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
        run = wine(["reg", "add", key, "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d", "0",
                    "/f"], prefix=prefix)
        check(run.returncode == 0, "the dark-mode value is written")
        env = dict(os.environ, ZELVARO_TRACE_ROUTES="1", ZELVARO_SERVER_ORIGIN="http://127.0.0.1:9")
        app = subprocess.Popen([str(WINE_RUN), "--prefix", str(prefix), str(exe)], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            Lines(app.stderr, "").wait_for(r"^zelvaro route: /login$", 120)
            shown = True
        except Failure:
            shown = False
        check(shown, "in dark mode it starts and shows the login screen")
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^zelvaro$"],
                                capture_output=True, text=True).stdout.split()
        if window:
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], timeout=20)
            subprocess.run(["xdotool", "key", "alt+F4"], timeout=20)
        try:
            code = app.wait(timeout=60)
        except subprocess.TimeoutExpired:
            app.kill()
            code = None
        check(code == 0, f"closing its window ends it with 0 (got {code})")
    finally:
        subprocess.run(["env", f"WINEPREFIX={prefix}", "wineserver", "-k"], capture_output=True)
        shutil.rmtree(prefix, ignore_errors=True)


def main():
    exe, version = Path(sys.argv[1]), sys.argv[2]
    pe, found = resources(exe)
    manifest_facts(found)
    version_facts(pe, version)
    icon_facts(found)
    version_option(exe, version)
    broken_library(exe)
    dark_mode_start(exe)
    print(f"{len(failures)} failed" if failures else "all host facts hold")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
