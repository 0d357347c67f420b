#!/usr/bin/env python3
"""The Windows installer, made with CPack and tried under Wine in a fresh
prefix: a silent per-user install puts the program, its library, runtime,
plugins and QML modules into %LOCALAPPDATA%\\Programs\\Zelvaro with a
Start-menu entry and an uninstall entry under HKCU; the installed program,
with nothing of the SDK on its paths, prints its version and exits 0, then
starts, signs in against the demo server and closes with 0; without one of
its QML modules it says so and ends with 1; a silent
uninstall removes its files, the shortcut and the uninstall entry. Prints
the installer's and the installed folder's sizes; fails above the budget.

    installer_test.py BUILD_DIR DEMO_SERVER VERSION [--max-mb 30]

Run it in a virtual display (xvfb-run)."""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from e2e_wine import Failure, Run, WINE_RUN  # noqa: E402

UNINSTALL_KEY = r"[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelvaro]"


def megabytes(path):
    if path.is_file():
        return path.stat().st_size / 2**20
    return sum(f.stat().st_size for f in path.rglob("*") if f.is_file()) / 2**20


def make_installer(build_dir, out_dir):
    subprocess.run(["cpack", "--config", str(build_dir / "CPackConfig.cmake"), "-G", "NSIS",
                    "-B", str(out_dir)], check=True, capture_output=True, text=True, timeout=900)
    found = sorted(out_dir.glob("zelvaro-*-win64-setup.exe"))
    if not found:
        raise Failure("CPack made no installer")
    return found[0]


def wine(prefix, args, **env):
    return subprocess.run([str(WINE_RUN), "--prefix", str(prefix), *args], capture_output=True,
                          text=True, timeout=600,
                          env={**os.environ, "ZELVARO_WINE_BARE": "1", **env})


def user_registry(prefix):
    return (prefix / "user.reg").read_text("utf-8", "replace")


def damaged_installation(prefix, folder):
    """Without a QML module the program's interface cannot be built: it says
    so and ends with 1 instead of staying without a window."""
    module = folder / "qml/QtQuick/Controls"
    aside = folder / "controls-aside"
    module.rename(aside)
    try:
        run = wine(prefix, [str(folder / "zelvaro.exe")], ZELVARO_SERVER_ORIGIN="http://127.0.0.1:9",
                   ZELVARO_WINE_TIMEOUT="120")
    finally:
        aside.rename(module)
    if run.returncode != 1 or "interface could not be loaded" not in run.stderr:
        raise Failure(f"without its QML controls the program ended with {run.returncode}: "
                      f"{run.stderr[-500:]!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("server")
    parser.add_argument("version")
    parser.add_argument("--max-mb", type=float, default=30)
    args = parser.parse_args()
    build_dir = Path(args.build_dir)
    work = Path(tempfile.mkdtemp(prefix="zelvaro-installer-"))
    prefix = work / "prefix"
    try:
        installer = make_installer(build_dir, work / "package")
        size = megabytes(installer)
        print(f"installer: {installer.name}, {size:.1f} MB")
        if size > args.max_mb:
            raise Failure(f"the installer is {size:.1f} MB, over {args.max_mb} MB")

        run = wine(prefix, [str(installer), "/S"], ZELVARO_WINE_WAIT="1")
        if run.returncode != 0:
            raise Failure(f"the silent install ended with {run.returncode}: {run.stderr}")
        folders = glob.glob(str(prefix / "drive_c/users/*/AppData/Local/Programs/Zelvaro"))
        if len(folders) != 1:
            raise Failure("nothing was installed under %LOCALAPPDATA%\\Programs\\Zelvaro")
        folder = Path(folders[0])
        print(f"installed folder: {megabytes(folder):.1f} MB, "
              f"{sum(1 for f in folder.rglob('*') if f.is_file())} files")
        for needed in ["zelvaro.exe", "data/app.so", "qt.conf", "Qt6Core.dll", "Qt6Quick.dll",
                       "libqt6keychain.dll", "libstdc++-6.dll", "libwinpthread-1.dll",
                       "plugins/platforms/qwindows.dll", "plugins/tls/qschannelbackend.dll",
                       "plugins/imageformats/qsvg.dll", "qml/QtQuick/Controls/Basic",
                       "translations/qtbase_ru.qm", "Uninstall.exe"]:
            if not (folder / needed).exists():
                raise Failure(f"the installed folder lacks {needed}")
        if UNINSTALL_KEY not in user_registry(prefix):
            raise Failure("no uninstall entry under HKCU")
        shortcuts = glob.glob(str(prefix / "drive_c/users/*/AppData/Roaming/Microsoft/Windows/"
                                           "Start Menu/Programs/Zelvaro.lnk"))
        if not shortcuts:
            raise Failure("no Start-menu entry")

        exe = folder / "zelvaro.exe"
        run = wine(prefix, [str(exe), "--version"])
        if run.returncode != 0 or args.version not in run.stdout:
            raise Failure(f"--version gave {run.returncode} and {run.stdout!r}")

        signed_in = Run(str(exe), args.server, build_dir / "e2e-shots", prefix=prefix, bare=True)
        try:
            signed_in.start_server()
            signed_in.sign_in()
        finally:
            signed_in.stop()

        damaged_installation(prefix, folder)

        run = wine(prefix, [str(folder / "Uninstall.exe"), "/S"], ZELVARO_WINE_WAIT="1")
        if run.returncode != 0:
            raise Failure(f"the silent uninstall ended with {run.returncode}: {run.stderr}")
        if folder.exists():
            left = [str(f.relative_to(folder)) for f in folder.rglob("*")]
            raise Failure(f"the uninstall left {left[:10]}")
        if UNINSTALL_KEY in user_registry(prefix):
            raise Failure("the uninstall entry is still there")
        if any(Path(s).exists() for s in shortcuts):
            raise Failure("the Start-menu entry is still there")
    except (Failure, subprocess.CalledProcessError) as failure:
        detail = getattr(failure, "stderr", "") or ""
        print(f"FAIL: {failure} {detail}", file=sys.stderr)
        return 1
    finally:
        subprocess.run(["env", f"WINEPREFIX={prefix}", "wineserver", "-k"], capture_output=True)
        shutil.rmtree(work, ignore_errors=True)
    print("installed, started, signed in and uninstalled under Wine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
