#!/usr/bin/env python3
"""The window's icon: the real norla binary, from the build tree and installed into a temporary
prefix, on the window tests' private desktop (Xvfb and a private session bus); the icon that the
window hands to the X server (_NET_WM_ICON) is read back with xprop and looked at.

    window_icon_test.py --norla PATH --cmake PATH --build-dir DIR [unittest args]
"""

import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop_session import WINDOW_TIMEOUT, Desktop, wait_for  # noqa: E402

ARGS = None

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
        # The user data folder stays empty: the icon may come only from where each case says. No
        # window manager, which would hand an icon-less window a stand-in icon.
        self.desktop = Desktop(window_manager=False)
        self.addCleanup(self.desktop.stop)

    def window_icon(self, norla, data_dirs):
        """Starts norla, waits for its window and returns the window's icon images."""
        desktop = self.desktop
        env = dict(desktop.env, XDG_DATA_DIRS=data_dirs)
        log_path = os.path.join(desktop.root, "norla.log")
        with open(log_path, "w") as log:
            viewer = desktop.spawn([norla], env=env, cwd=desktop.root, stdout=log, stderr=log)

        def find():
            if viewer.poll() is not None:
                with open(log_path, errors="replace") as log:
                    raise AssertionError(f"norla ended with status {viewer.returncode}: "
                                         f"{log.read()[-4000:]}")
            ids = desktop.output(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid)],
                              check=False).split()
            return ids[0] if ids else None

        try:
            window = wait_for("the norla window", find, WINDOW_TIMEOUT)
            # GTK sets the icon when it realizes the window, before the window is mapped.
            icon = desktop.output(["xprop", "-notype", "-id", window, "-f", "_NET_WM_ICON", "32c",
                                "_NET_WM_ICON"], check=False)
            return icon_images(icon)
        finally:
            viewer.terminate()
            viewer.wait(timeout=WINDOW_TIMEOUT)

    def test_window_shows_the_icon_from_build_tree_and_install(self):
        prefix = self.desktop.folder("prefix")
        self.desktop.output([ARGS.cmake, "--install", ARGS.build_dir, "--prefix", prefix])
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
