"""The Debian packages install, start and leave nothing behind: cpack makes
them from this build tree; they are installed with dpkg into a root of their
own (an isolated prefix with its own package database, so the machine is not
touched); every dependency they declare must be installed on this machine;
the installed zelvaro, against the installed demo server, reaches the login
screen; removing both packages leaves no file of theirs in that root.

Needs: ZELVARO_BUILD_DIR (the configured tree), dpkg, cpack and the two
validators (desktop-file-validate, appstreamcli)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from zelvaro_atspi import App, HarnessError, log, run

build = os.environ["ZELVARO_BUILD_DIR"]
PACKAGES = ("zelvaro", "zelvaro-demo-server")


def sh(*args, **kw):
    return subprocess.run(args, check=True, text=True, capture_output=True, **kw).stdout


def make_packages(out):
    # gzip: the packages are made and dropped at once; xz would only cost time.
    sh("cpack", "-G", "DEB", "-B", out, "-D", "CPACK_DEBIAN_COMPRESSION_TYPE=gzip", cwd=build)
    debs = {}
    for name in os.listdir(out):
        if name.endswith(".deb"):
            debs[sh("dpkg-deb", "-f", os.path.join(out, name), "Package").strip()] = os.path.join(out, name)
    if set(debs) != set(PACKAGES):
        raise HarnessError(f"cpack made {sorted(debs)}")
    return debs


def installed_version(name):
    try:
        status = sh("dpkg-query", "-W", "-f=${Status} ${Version}", name)
    except subprocess.CalledProcessError:
        return None
    state, _, version = status.rpartition(" ")
    return version if state == "install ok installed" else None


def satisfied(alternative):
    match = re.fullmatch(r"\s*([^\s(]+)\s*(?:\((\S+)\s+([^)\s]+)\))?\s*", alternative)
    name, relation, wanted = match.groups()
    version = installed_version(name.split(":")[0])
    if version is None:
        return False
    return not relation or subprocess.run(
        ["dpkg", "--compare-versions", version, relation, wanted]).returncode == 0


def check_depends(deb):
    depends = sh("dpkg-deb", "-f", deb, "Depends").strip()
    log("Depends:", depends)
    missing = [clause for clause in depends.split(",")
               if clause.strip() and not any(satisfied(a) for a in clause.split("|"))]
    if missing:
        raise HarnessError(f"{os.path.basename(deb)} depends on what is not installed: {missing}")


def new_root(path):
    for folder in ("var/lib/dpkg/info", "var/lib/dpkg/updates", "var/lib/dpkg/triggers"):
        os.makedirs(os.path.join(path, folder))
    open(os.path.join(path, "var/lib/dpkg/status"), "w").close()


def dpkg(root, *args):
    # Dependencies live on the machine, not in the new root: checked above.
    return sh("dpkg", f"--root={root}", "--force-not-root", "--force-depends",
              "--force-script-chrootless", "--log=/dev/null", *args)


def files_of(root):
    found = set()
    for folder, _, names in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.startswith("var/lib/dpkg") or rel == "var/lib":
            continue
        found.update(os.path.join(rel, n) for n in names)
    return found


def test():
    work = tempfile.mkdtemp(prefix="zelvaro-package-")
    try:
        debs = make_packages(os.path.join(work, "out"))
        for deb in debs.values():
            check_depends(deb)
        root = os.path.join(work, "root")
        new_root(root)
        dpkg(root, "--install", *debs.values())
        log("installed:", ", ".join(sorted(files_of(root))))

        share = os.path.join(root, "usr/share")
        log(sh("desktop-file-validate", os.path.join(share, "applications/zelvaro.desktop")))
        log(sh("appstreamcli", "validate", "--no-net",
               os.path.join(share, "metainfo/uz.zelvaro.Zelvaro.metainfo.xml")))

        program = os.path.join(root, "usr/bin/zelvaro")
        version = sh(program, "--version").strip()
        if not re.fullmatch(r"zelvaro \d+\.\d+\.\d+", version):
            raise HarnessError(f"--version printed {version!r}")
        os.environ["ZELVARO_HOST"] = program
        os.environ["ZELVARO_DEMO_SERVER"] = os.path.join(root, "usr/bin/zelvaro-demo-server")
        with App() as app:
            app.wait_route("/login", 15)
            app.find("push button", "Kirish", 10)

        dpkg(root, "--purge", *PACKAGES)
        left = files_of(root)
        dirs_left = [d for d, _, _ in os.walk(root)
                     if not os.path.relpath(d, root).startswith(("var", "."))]
        if left or dirs_left:
            raise HarnessError(f"left after removal: {sorted(left)} {sorted(dirs_left)}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if any(shutil.which(tool) is None
       for tool in ("dpkg", "cpack", "desktop-file-validate", "appstreamcli")):
    print("no dpkg, cpack or validators here")
    sys.exit(77)
run(test)
