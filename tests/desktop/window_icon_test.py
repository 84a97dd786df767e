#!/usr/bin/env python3
"""The window's icon: the real norla binary, from the build tree and installed into a temporary
prefix, on a private X server (Xvfb) with a private session bus; the icon that the window hands
to the X server (_NET_WM_ICON) is read back with xprop and looked at.

    window_icon_test.py --norla PATH --cmake PATH --build-dir DIR [unittest args]
"""

import argparse
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

ARGS = None

WINDOW_TIMEOUT = 30
POLL_INTERVAL = 0.05

# A private bus with no service folders, so that nothing is started on demand.
BUS_CONFIG = """<busconfig>
  <type>session</type>
  <listen>unix:dir={dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

# Where the icon's parts lie, on its 256-pixel drawing grid, and what each must look like: a
# transparent corner outside the rounded square, the dark slate square, the white M's left stem,
# the blue triangle.
def transparent(a, r, g, b):
    return a == 0


def dark_slate(a, r, g, b):
    return a == 255 and max(r, g, b) < 96 and b >= r


def white(a, r, g, b):
    return a == 255 and min(r, g, b) > 224


def blue(a, r, g, b):
    return a == 255 and b > 200 and b > r + 96


PROBES = [
    ("corner", 1, 1, transparent),
    ("square", 128, 236, dark_slate),
    ("M", 76, 100, white),
    ("triangle", 128, 190, blue),
]


def wait_for(what, probe, timeout=WINDOW_TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(POLL_INTERVAL)


def read_line(stream, what):
    ready, _, _ = select.select([stream], [], [], WINDOW_TIMEOUT)
    if not ready:
        raise AssertionError(f"timed out waiting for {what}")
    line = stream.readline().strip()
    if not line:
        raise AssertionError(f"no {what}")
    return line


def icon_images(xprop_output):
    """The images of a _NET_WM_ICON value: (width, height, ARGB pixels) each."""
    if "=" not in xprop_output:
        return []
    numbers = [int(word) for word in xprop_output.split("=", 1)[1].replace(",", " ").split()]
    images = []
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        pixels = numbers[2:2 + width * height]
        if width <= 0 or height <= 0 or len(pixels) != width * height:
            raise AssertionError(f"a broken _NET_WM_ICON image of {width} x {height}")
        images.append((width, height, pixels))
        numbers = numbers[2 + width * height:]
    return images


class WindowIconTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="norla-icon-")
        self.processes = []
        self.addCleanup(self.stop)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": self.folder("home"),
            "XDG_CONFIG_HOME": self.folder("config"),
            "XDG_CACHE_HOME": self.folder("cache"),
            # An empty user data folder: the icon may come only from where each case says.
            "XDG_DATA_HOME": self.folder("data"),
            "XDG_RUNTIME_DIR": self.folder("runtime"),
            "GTK_A11Y": "none",
            "NO_AT_BRIDGE": "1",
        }
        os.chmod(self.env["XDG_RUNTIME_DIR"], 0o700)
        self.start_bus()
        self.start_x()

    def folder(self, name):
        path = os.path.join(self.root, name)
        os.makedirs(path, exist_ok=True)
        return path

    def spawn(self, argv, env=None, **kwargs):
        process = subprocess.Popen(argv, env=env or self.env, **kwargs)
        self.processes.append(process)
        return process

    def start_bus(self):
        config = os.path.join(self.root, "bus.conf")
        with open(config, "w") as out:
            out.write(BUS_CONFIG.format(dir=self.env["XDG_RUNTIME_DIR"]))
        bus = self.spawn(["dbus-daemon", "--nofork", "--print-address=1",
                          "--config-file=" + config],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "the bus address")

    def start_x(self):
        reader, writer = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=[writer],
                   stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as pipe:
            self.env["DISPLAY"] = ":" + read_line(pipe, "the X display number")

    def output(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=60)
        if check and result.returncode != 0:
            raise AssertionError(f"{argv} failed: {result.stdout}{result.stderr}")
        return result.stdout

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            if process.stdout:
                process.stdout.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def window_icon(self, norla, data_dirs):
        """Starts norla, waits for its window and returns the window's icon images."""
        env = dict(self.env, XDG_DATA_DIRS=data_dirs)
        log_path = os.path.join(self.root, "norla.log")
        with open(log_path, "w") as log:
            viewer = self.spawn([norla], env=env, cwd=self.root, stdout=log, stderr=log)

        def find():
            if viewer.poll() is not None:
                with open(log_path, errors="replace") as log:
                    raise AssertionError(f"norla ended with status {viewer.returncode}: "
                                         f"{log.read()[-4000:]}")
            ids = self.output(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid)],
                              check=False).split()
            return ids[0] if ids else None

        try:
            window = wait_for("the norla window", find)
            # GTK sets the icon when it realizes the window, before the window is mapped.
            icon = self.output(["xprop", "-notype", "-id", window, "-f", "_NET_WM_ICON", "32c",
                                "_NET_WM_ICON"], check=False)
            return icon_images(icon)
        finally:
            viewer.terminate()
            viewer.wait(timeout=WINDOW_TIMEOUT)

    def test_window_shows_the_icon_from_build_tree_and_install(self):
        prefix = self.folder("prefix")
        self.output([ARGS.cmake, "--install", ARGS.build_dir, "--prefix", prefix])
        installed = os.path.join(prefix, "bin", "norla")
        system = "/usr/share"
        cases = [
            ("the build tree's binary", ARGS.norla, system, True),
            ("an installed binary with its prefix among the data folders", installed,
             os.path.join(prefix, "share") + ":" + system, True),
            # The other two cases show the icon only because of where it lies.
            ("an installed binary with its prefix not among the data folders", installed,
             system, False),
        ]
        for name, norla, data_dirs, shown in cases:
            with self.subTest(name):
                images = self.window_icon(norla, data_dirs)
                if not shown:
                    self.assertEqual(images, [], "the window has an icon")
                    continue
                sides = sorted({width for width, _, _ in images})
                self.assertIn(16, sides)
                self.assertIn(48, sides)
                for width, height, pixels in images:
                    self.assertEqual(width, height)
                    for part, x, y, looks_right in PROBES:
                        px, py = x * width // 256, y * height // 256
                        argb = pixels[py * width + px]
                        channels = [(argb >> shift) & 0xFF for shift in (24, 16, 8, 0)]
                        self.assertTrue(looks_right(*channels),
                                        f"{part} at ({px}, {py}) of the {width} x {height} "
                                        f"icon is #{argb:08X} (ARGB)")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--norla", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build-dir", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])


if __name__ == "__main__":
    main()
