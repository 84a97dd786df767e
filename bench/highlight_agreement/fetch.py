#!/usr/bin/env python3
"""Downloads and unpacks the packages that the manifest's files come from into
the git-ignored cache: Debian packages with apt-get download and dpkg-deb -x
(nothing is installed), npm packages with npm pack. Packages already there are
skipped; then every listed file is checked."""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

import corpus


def fetch_deb(package, folder):
    with tempfile.TemporaryDirectory() as work:
        # apt-get warns on standard error that it downloads as root; its
        # messages are shown only when the download fails.
        done = subprocess.run(["apt-get", "download", "-q", package], cwd=work,
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise ValueError("apt-get download failed: " + done.stderr.strip())
        (archive,) = glob.glob(os.path.join(work, "*.deb"))
        subprocess.run(["dpkg-deb", "-x", archive, folder], check=True)


def fetch_npm(package, folder):
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["npm", "pack", "--silent", "--pack-destination", work, package],
                       check=True, stdout=subprocess.DEVNULL)
        (archive,) = glob.glob(os.path.join(work, "*.tgz"))
        with tarfile.open(archive) as tar:
            members = []
            for member in tar.getmembers():
                # Every tarball has one top folder (usually package/); drop it.
                parts = member.name.split("/", 1)
                if len(parts) < 2 or not parts[1] or not (member.isfile() or member.isdir()):
                    continue
                member.name = parts[1]
                members.append(member)
            tar.extractall(folder, members=members)


def fetch(kind, package, cache):
    folder = corpus.package_folder(kind, package, cache)
    if corpus.is_fetched(kind, package, cache):
        return
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    print("fetch: %s %s" % (kind, package), file=sys.stderr)
    (fetch_deb if kind == "deb" else fetch_npm)(package, folder)
    open(os.path.join(folder, corpus.COMPLETE_MARK), "w").close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", default=corpus.MANIFEST)
    parser.add_argument("--cache", default=corpus.CACHE)
    args = parser.parse_args()

    entries = corpus.read_manifest(args.manifest)
    failed = []
    for kind, package in dict.fromkeys((e.kind, e.package) for e in entries):
        try:
            fetch(kind, package, args.cache)
        except (subprocess.CalledProcessError, ValueError, OSError) as error:
            failed.append("%s %s: %s" % (kind, package, error))
    for entry in entries:
        if not corpus.is_fetched(entry.kind, entry.package, args.cache):
            continue
        try:
            corpus.read_bytes(entry, args.cache)
        except (OSError, KeyError) as error:
            failed.append("%s %s %s: %s" % (entry.language, entry.package, entry.path, error))
    for problem in failed:
        print("fetch: failed: " + problem, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
