#!/usr/bin/env python3
"""End-to-end tests of the norla window: the real binary on a private X server (Xvfb) with a
window manager (openbox) and a private session bus, driven with xdotool, its settings folder in a
temporary directory.

The test documents carry a small probe in their own raw HTML: a square in the top-left corner
that turns blue (light page) or green (page with the body class dark) once the page has loaded,
so a screenshot pixel tells that the page, its scripts included, is ready, and which palette the
program chose. Nothing in the program exists for the tests.

    window_test.py --norla PATH --portal PATH [--list | unittest arguments]
"""

import argparse
import html
import http.server
import json
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

from desktop_session import POLL_INTERVAL, WINDOW_TIMEOUT, Desktop, wait_for

NORLA = ""
PORTAL = ""
ARTIFACTS = ""  # screenshots kept for people to look at
FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "page", "fixtures",
                       "document.md")

TOOLS = ["Xvfb", "openbox", "dbus-daemon", "xdotool", "xprop", "import"]

LOAD_TIMEOUT = 30

RED, GREEN, BLUE, YELLOW, GREY = "#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#808080"

PROBE = """<div id="probe"
  style="position:fixed;left:0;top:0;width:40px;height:40px;background:#ff0000"></div>
<script>
addEventListener("load", () => {
  document.getElementById("probe").style.background =
    document.body.classList.contains("dark") ? "#00ff00" : "#0000ff";
});
addEventListener("hashchange", () => {
  document.getElementById("probe").style.background = "#ffff00";
});
</script>

"""

def descendants(root, command):
    """Processes below `root` whose command line mentions `command`."""
    parents = {}
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # The command name in parentheses may hold spaces; the parent follows the state.
                parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (ValueError, OSError, IndexError):
            continue

    def below(pid):
        while pid in parents and pid != 0:
            pid = parents[pid]
            if pid == root:
                return True
        return False

    found = []
    for pid in parents:
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                mentions = command.encode() in cmdline.read()
        except OSError:
            continue
        if mentions and below(pid):
            found.append(pid)
    return found


class Viewer:
    """One run of norla on the desktop."""

    runs = 0

    def __init__(self, desktop, args):
        self.desktop = desktop
        # A file, not a pipe: the engine's warnings could fill a pipe nobody reads and stall it.
        Viewer.runs += 1
        self.log = os.path.join(desktop.root, f"norla-{Viewer.runs}.log")
        with open(self.log, "w") as log:
            self.process = desktop.spawn([NORLA, *args], cwd=desktop.root,
                                         stdout=log, stderr=log)
        self.window = None

    def output_so_far(self):
        with open(self.log, errors="replace") as log:
            return log.read()[-4000:]

    def wait_window(self):
        def find():
            if self.process.poll() is not None:
                raise AssertionError(f"norla ended early with status {self.process.returncode}: "
                                     f"{self.output_so_far()}")
            ids = self.desktop.output(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                       str(self.process.pid)], check=False).split()
            return ids[0] if ids else None

        self.window = wait_for("the norla window", find, WINDOW_TIMEOUT)
        return self.window

    def title(self):
        return self.desktop.output(["xdotool", "getwindowname", self.window]).rstrip("\n")

    def size(self):
        fields = dict(line.split("=", 1) for line in self.desktop.output(
            ["xdotool", "getwindowgeometry", "--shell", self.window]).split())
        return int(fields["WIDTH"]), int(fields["HEIGHT"])

    def pixel(self, x, y):
        """The colour of one pixel of the window's content, as #RRGGBB."""
        text = self.desktop.output(["import", "-silent", "-window", self.window,
                                    "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"])
        match = re.search(r"#([0-9A-Fa-f]{6})\b", text)
        if not match:
            raise AssertionError(f"no colour in {text!r}")
        return "#" + match.group(1).upper()

    def wait_pixel(self, x, y, colours, what):
        """Waits until the pixel shows one of the colours, and returns that colour."""
        def shown():
            colour = self.pixel(x, y)
            return colour if colour in colours else None

        return wait_for(what, shown, LOAD_TIMEOUT)

    def wait_loaded(self):
        """Waits until the probe says the page has loaded; returns True for the dark palette."""
        self.wait_window()
        return self.wait_pixel(5, 5, (GREEN, BLUE), "the page to load") == GREEN

    def theme_variant(self):
        return self.desktop.output(["xprop", "-id", self.window, "_GTK_THEME_VARIANT"])

    def key(self, *keys):
        self.desktop.output(["xdotool", "key", "--clearmodifiers", *keys])

    def click(self, x, y):
        self.desktop.output(["xdotool", "mousemove", "--window", self.window, str(x), str(y),
                             "click", "1"])

    def close(self):
        """Closes the window the way a reader does and returns the exit status."""
        self.desktop.output(["xdotool", "windowactivate", "--sync", self.window, "key",
                             "--clearmodifiers", "alt+F4"])
        try:
            status = self.process.wait(timeout=WINDOW_TIMEOUT)
            # GLib reports misuse of its objects as criticals; a clean run has none.
            if "-CRITICAL **" in self.output_so_far():
                raise AssertionError(f"GLib criticals: {self.output_so_far()}")
            return status
        except subprocess.TimeoutExpired:
            still = self.desktop.output(["xdotool", "search", "--pid", str(self.process.pid)],
                                        check=False).split()
            raise AssertionError("norla did not end after its window was closed "
                                 f"(windows left: {still}): {self.output_so_far()}")


# The smallest PNG: one transparent pixel.
PIXEL_PNG = bytes.fromhex(
    "89504e470d0a1a0a0000000d4948445200000001000000010806000000"
    "1f15c4890000000d49444154789c6360000002000105e2c5b00000000049454e44ae426082")


class LoggingServer:
    """An HTTP server on 127.0.0.1 for one test: it logs every request (method, path, body) and
    answers /attach* as an attachment, /redirect* with a redirect to /attach*, *.png with a pixel, *.html with the page it was given, and
    everything else with a short text."""

    def __init__(self, test, pages=None):
        self.requests = []
        self.lock = threading.Lock()
        self.pages = dict(pages or {})
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def answer(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else b""
                with server.lock:
                    server.requests.append((self.command, self.path, body))
                path = self.path.split("?", 1)[0]
                if path.startswith("/redirect"):
                    self.send_response(302)
                    self.send_header("Location", "/attach" + path[len("/redirect"):])
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                if path.startswith("/attach"):
                    payload, headers = b"#!/bin/sh\necho downloaded\n", {
                        "Content-Type": "application/octet-stream",
                        "Content-Disposition": 'attachment; filename="run.sh"'}
                elif path.endswith(".png"):
                    payload, headers = PIXEL_PNG, {"Content-Type": "image/png"}
                elif path in server.pages:
                    payload, headers = server.pages[path], {"Content-Type": "text/html; charset=utf-8"}
                else:
                    payload, headers = b"data: reached\n\n", {"Content-Type": "text/event-stream"}
                self.send_response(200)
                for name, value in headers.items():
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(payload)))
                self.end_headers()
                self.wfile.write(payload)

            do_GET = do_POST = do_PUT = answer

            def log_message(self, *args):
                pass

        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.http.server_port
        self.origin = f"http://127.0.0.1:{self.port}"
        threading.Thread(target=self.http.serve_forever, daemon=True).start()
        test.addCleanup(self.http.server_close)
        test.addCleanup(self.http.shutdown)

    def paths(self):
        with self.lock:
            return [path for _, path, _ in self.requests]

    def wait_path(self, path):
        wait_for(f"a request for {path}", lambda: path in self.paths(), LOAD_TIMEOUT)


def files_under(folder):
    """Every file below `folder`, as paths relative to it."""
    return sorted(os.path.relpath(os.path.join(parent, name), folder)
                  for parent, _, names in os.walk(folder) for name in names)


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError(f"no VmRSS for process {pid}")


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.stop)
        self.settings = os.path.join(self.desktop.config, "norla", "config.json")

    def document(self, name, text):
        path = os.path.join(self.desktop.root, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        return path

    def read_settings(self):
        try:
            with open(self.settings, "rb") as settings:
                return settings.read()
        except FileNotFoundError:
            return None

    def write_settings(self, content):
        os.makedirs(os.path.dirname(self.settings), exist_ok=True)
        with open(self.settings, "wb") as settings:
            settings.write(content)

    def wait_settings(self, expected):
        wait_for(f"the settings file to hold {expected!r}",
                 lambda: self.read_settings() == expected, LOAD_TIMEOUT)

    def start_portal(self, dark):
        """A stand-in desktop portal on the session bus that answers with the dark or light
        colour scheme; `set N` on its input announces scheme N."""
        portal = self.desktop.spawn([PORTAL, "--scheme", "1" if dark else "2"],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.assertEqual(Desktop.read_line(portal.stdout, "the stand-in portal"), "ready")
        return portal

    def start(self, *args):
        viewer = Viewer(self.desktop, list(args))
        self.addCleanup(lambda: viewer.process.poll() is None and viewer.process.kill())
        return viewer

    def test_title_exit_status_and_nothing_written(self):
        notes = self.document("notes.md", PROBE + "# Notes\n")
        cases = [
            ("a file, and a second word that is ignored", [notes, "other.md"], "notes.md"),
            ("no file argument", [], "norla"),
            ("a missing file", [os.path.join(self.desktop.root, "missing.md")], "norla"),
        ]
        for name, args, title in cases:
            with self.subTest(name):
                viewer = self.start(*args)
                viewer.wait_window()
                self.assertEqual(viewer.title(), title)
                self.assertEqual(viewer.close(), 0)
                self.assertIsNone(self.read_settings(), "closing wrote the settings")
        # The engine's session is ephemeral: it leaves nothing in the user's folders. The GL
        # driver's shader cache is the graphics stack's, not the engine's.
        leftovers = [os.path.join(folder, name)
                     for folder in (self.desktop.home, self.desktop.cache, self.desktop.data)
                     for name in os.listdir(folder) if name != "mesa_shader_cache"]
        self.assertEqual(leftovers, [])

    def test_zoom_keys_write_settings(self):
        viewer = self.start(self.document("notes.md", PROBE + "# Zoom\n"))
        self.assertFalse(viewer.wait_loaded(), "a light system gave the dark page")
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.1}')
        viewer.key("ctrl+0")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1}')
        self.assertEqual(viewer.close(), 0)

    def test_next_start_uses_stored_size_and_zoom(self):
        # The extra member is ignored when reading; the rewrite at load leaves it out, which
        # shows that the page started at the stored zoom and reported it.
        self.write_settings(b'{"width":700,"height":500,"zoom":1.5,"unused":true}')
        viewer = self.start(self.document("notes.md", PROBE + "# Stored\n"))
        viewer.wait_loaded()
        self.assertEqual(viewer.size(), (700, 500))
        self.wait_settings(b'{"width":700,"height":500,"zoom":1.5}')
        # The 40-pixel probe is drawn at 60 pixels.
        self.assertEqual(viewer.pixel(50, 50), BLUE)
        viewer.key("ctrl+0")
        self.wait_settings(b'{"width":700,"height":500,"zoom":1}')
        wait_for("the probe at zoom 1", lambda: viewer.pixel(50, 50) != BLUE, LOAD_TIMEOUT)
        self.assertEqual(viewer.close(), 0)

    def test_stored_sizes_past_every_limit_still_open_a_window(self):
        # The settings file holds any 64-bit size; the window gets what the screen (1600 x 1400)
        # allows.
        largest = 9223372036854775807
        cases = [
            ("the largest 64-bit sizes", largest, largest),
            ("a width past 32 bits", 2 ** 31, 700),
            ("a height past X11's 16 bits", 700, 32768),
        ]
        for name, width, height in cases:
            with self.subTest(name):
                self.write_settings(b'{"width":%d,"height":%d,"zoom":1}' % (width, height))
                viewer = self.start(self.document("notes.md", PROBE + "# Large\n"))
                viewer.wait_loaded()
                shown = viewer.size()
                self.assertLessEqual(shown[0], 1600)
                self.assertLessEqual(shown[1], 1400)
                for stored, got in zip((width, height), shown):
                    if stored < 1400:
                        self.assertEqual(got, stored)
                # Until the reader resizes, the file keeps the stored size as it was.
                viewer.key("ctrl+equal")
                self.wait_settings(b'{"width":%d,"height":%d,"zoom":1.1}' % (width, height))
                self.assertEqual(viewer.close(), 0)

    def test_resize_burst_writes_one_size_and_minimum_holds(self):
        viewer = self.start(self.document("notes.md", PROBE + "# Resize\n"))
        viewer.wait_loaded()
        # Three sizes in quick succession, the last below the smallest window.
        viewer.desktop.output(["xdotool", "windowsize", viewer.window, "700", "800",
                               "windowsize", viewer.window, "750", "850",
                               "windowsize", viewer.window, "100", "100"])
        expected = b'{"width":400,"height":300,"zoom":1}'
        wait_for("a size report", self.read_settings, LOAD_TIMEOUT)
        # Watch for a second report for a while longer than the reporter's quiet time.
        seen = set()
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            seen.add(self.read_settings())
            time.sleep(POLL_INTERVAL)
        self.assertEqual(seen, {expected})
        self.assertEqual(viewer.size(), (400, 300))
        self.assertEqual(viewer.close(), 0)

        again = self.start(self.document("notes.md", PROBE + "# Resize\n"))
        again.wait_loaded()
        self.assertEqual(again.size(), (400, 300))
        self.assertEqual(again.close(), 0)

    def test_full_disk_keeps_the_viewer_running_and_the_old_file(self):
        old = b'{"width":700,"height":500,"zoom":1}'
        self.write_settings(old)
        viewer = self.start(self.document("notes.md", PROBE + "# Full\n"))
        viewer.wait_loaded()
        # The disk fills up: from now on no file of the viewer's may grow, so every save fails.
        # (Set after the start, because the engine's own start-up needs to write.)
        resource.prlimit(viewer.process.pid, resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))
        viewer.desktop.output(["xdotool", "windowsize", viewer.window, "750", "550"])
        wait_for("the new size", lambda: viewer.size() == (750, 550), LOAD_TIMEOUT)
        viewer.key("ctrl+equal")
        # The zoom is applied although it cannot be saved: the 40-pixel probe grows.
        wait_for("the probe at zoom 1.1", lambda: viewer.pixel(42, 42) == BLUE, LOAD_TIMEOUT)
        # Longer than the size reporter's quiet time, so that its save has been tried too.
        time.sleep(1.5)
        self.assertIsNone(viewer.process.poll(), viewer.output_so_far())
        self.assertEqual(self.read_settings(), old)
        self.assertEqual(os.listdir(os.path.dirname(self.settings)), ["config.json"])

        # Room again: the next save writes the values the viewer kept in memory.
        resource.prlimit(viewer.process.pid, resource.RLIMIT_FSIZE,
                         (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":750,"height":550,"zoom":1.2100000000000002}')
        self.assertEqual(viewer.close(), 0)

    def test_dark_system_gives_dark_page_and_title_bar_follows(self):
        portal = self.start_portal(dark=True)
        viewer = self.start(self.document("notes.md", PROBE + "# Dark\n"))
        self.assertTrue(viewer.wait_loaded(), "the page lacks the dark class")
        self.assertIn('"dark"', viewer.theme_variant())
        # Switching the system to light turns the title bar light; the page stays as it was.
        portal.stdin.write("set 2\n")
        portal.stdin.flush()
        wait_for("a light title bar", lambda: '"dark"' not in viewer.theme_variant(),
                 LOAD_TIMEOUT)
        self.assertEqual(viewer.pixel(5, 5), GREEN)
        self.assertEqual(viewer.close(), 0)

    def screenshot(self, viewer, name):
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, name)
        self.desktop.output(["import", "-silent", "-window", viewer.window, path])
        self.assertGreater(os.path.getsize(path), 0)
        return path

    def test_stylesheet_screenshots_light_and_dark(self):
        """The stylesheet's fixture in the real window, kept as screenshots in the artifacts
        folder; the page background must differ between the two palettes."""
        with open(FIXTURE, encoding="utf-8") as fixture:
            text = PROBE + fixture.read()
        light = self.start(self.document("style.md", text))
        self.assertFalse(light.wait_loaded())
        self.screenshot(light, "style-light.png")
        light_background = light.pixel(300, 200)
        self.assertEqual(light.close(), 0)

        portal = self.start_portal(dark=True)
        dark = self.start(self.document("style.md", text))
        self.assertTrue(dark.wait_loaded())
        self.screenshot(dark, "style-dark.png")
        self.assertNotEqual(dark.pixel(300, 200), light_background)
        self.assertEqual(dark.close(), 0)

    def test_large_document_shows(self):
        paragraph = "A paragraph of some length to fill the document with text. " * 8 + "\n\n"
        text = PROBE + "# Large\n\n" + paragraph * (5_000_000 // len(paragraph))
        self.assertGreater(len(text), 5_000_000)
        viewer = self.start(self.document("large.md", text))
        viewer.wait_loaded()
        # The page's own scripts sit at its very end.
        viewer.key("ctrl+minus")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":0.9090909090909091}')
        self.assertEqual(viewer.close(), 0)

    def test_page_function_promises(self):
        # The document's own script calls the functions once the page has loaded and turns a
        # second probe green when every promise settled as it should.
        calls = """<div id="calls" style="position:fixed;left:0;top:60px;width:40px;height:40px;
background:#808080"></div>
<script>
addEventListener("load", async () => {
  const settle = async (call) => {
    try { return ["resolved", await call()]; }
    catch (error) { return ["rejected", String(error && error.message || error)]; }
  };
  // Calls made together travel together; each still settles on its own.
  const together = await Promise.allSettled(
    [__norla_saveZoom(1.5), __norla_saveZoom("x"), __norla_saveSize(1, 2, 3), __norla_saveZoom(2)]);
  const pending = __norla_saveSize(1280, 720);
  const checks = [pending instanceof Promise];
  checks.push(together.map(r => r.status).join() === "fulfilled,rejected,rejected,fulfilled");
  checks.push(together[2].reason.message.includes("expects 2 arguments"));
  checks.push(JSON.stringify(await settle(() => pending)) === '["resolved",null]');
  checks.push(JSON.stringify(await settle(() => __norla_saveZoom(null))) === '["resolved",null]');
  // Refused calls change nothing.
  const count = await settle(() => __norla_saveSize(1500));
  checks.push(count[0] === "rejected" && count[1].includes("expects 2 arguments"));
  const fraction = await settle(() => __norla_saveSize(1500.5, 900));
  checks.push(fraction[0] === "rejected" && fraction[1].includes("1500.5"));
  const text = await settle(() => __norla_saveZoom("2"));
  checks.push(text[0] === "rejected");
  const unencodable = await settle(() => __norla_saveZoom(2n));
  checks.push(unencodable[0] === "rejected");
  document.getElementById("calls").style.background =
    checks.every(Boolean) ? "#00ff00" : "#ff0000";
});
</script>

"""
        viewer = self.start(self.document("calls.md", PROBE + calls))
        viewer.wait_loaded()
        self.assertEqual(viewer.wait_pixel(5, 65, (GREEN, RED), "the calls to settle"), GREEN)
        # A null zoom is stored as 0, which the file leaves out. The second write may wait for
        # the writer's quiet time.
        self.wait_settings(b'{"width":1280,"height":720}')
        self.assertEqual(viewer.close(), 0)

    def test_page_functions_only_for_the_viewer_page(self):
        # A channel that the page lacks altogether refuses as well.
        away = b"""<!doctype html><body><script>
            const post = (name, message) =>
              (async () => window.webkit.messageHandlers[name].postMessage(message))();
            const calls = [
              (async () => __norla_saveZoom(3))(),
              post("__norla_saveZoom", "[3]"),
              post("__norla_saveSize", "[1000,1000]"),
            ];
            Promise.allSettled(calls).then(results => {
              const refused = results.every(r => r.status === "rejected");
              document.body.style.background = refused ? "#00ff00" : "#ff0000";
            });
            </script></body>"""
        # A thread per connection: the engine may open a connection it sends nothing on, which
        # would hold a server of one thread until the engine gives it up.
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), self.handler_serving(away))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)

        links = (f'<a href="#end" style="position:fixed;left:100px;top:100px;width:200px;'
                 f'height:100px;background:#cccccc">down</a>\n'
                 f'<a href="http://127.0.0.1:{server.server_port}/away" '
                 f'style="position:fixed;left:100px;top:300px;width:200px;height:100px;'
                 f'background:#cccccc">away</a>\n\n'
                 + "text\n\n" * 200 + '<p id="end">end</p>\n')
        viewer = self.start(self.document("links.md", PROBE + links))
        viewer.wait_loaded()

        # An in-page link keeps the viewer's page, and its functions work.
        viewer.click(150, 150)
        viewer.wait_pixel(5, 5, (YELLOW,), "the in-page link")
        viewer.key("ctrl+equal")
        saved = b'{"width":900,"height":1100,"zoom":1.1}'
        self.wait_settings(saved)

        # A page reached by a link finds neither the functions nor an open channel to them.
        viewer.click(150, 350)
        self.assertEqual(viewer.wait_pixel(5, 5, (GREEN, RED), "the linked page"), GREEN)
        self.assertEqual(self.read_settings(), saved)
        self.assertEqual(viewer.close(), 0)

    def test_engine_failure_ends_with_one_line(self):
        viewer = self.start(self.document("notes.md", PROBE + "# Engine\n"))
        viewer.wait_loaded()
        engines = descendants(viewer.process.pid, "WebKitWebProcess")
        self.assertTrue(engines, "no web engine process found")
        for pid in engines:
            os.kill(pid, signal.SIGKILL)
        try:
            status = viewer.process.wait(timeout=WINDOW_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError("norla kept running without its engine")
        self.assertEqual(status, 1)
        self.assertIn("norla: the web engine crashed\n", viewer.output_so_far())

    def visible_window(self, viewer, name):
        """The id of a visible window of the viewer's named `name`, or None."""
        ids = self.desktop.output(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                   str(viewer.process.pid), "--name", f"^{name}$"],
                                  check=False).split()
        return ids[0] if ids else None

    def test_downloads_only_when_the_reader_asks(self):
        server = LoggingServer(self)
        o = server.origin
        # Each trigger on its own page, so that one navigation cannot stop another.
        unasked = [
            ("a hidden frame", f'<iframe src="{o}/attach-frame" style="display:none"></iframe>',
             "/attach-frame"),
            ("a frame redirected to an attachment",
             f'<iframe src="{o}/redirect-frame2" style="display:none"></iframe>', "/attach-frame2"),
            ("a refresh", f'<meta http-equiv="refresh" content="0;url={o}/attach-refresh">',
             "/attach-refresh"),
            ("a script's navigation", f'<script>addEventListener("load", () => location.href = "{o}/attach-script");'
             '</script>',
             "/attach-script"),
            # Offline: data and blob addresses in download links that script clicks, many times.
            ("script clicking download links", """<script>
addEventListener("load", () => {
  for (let i = 0; i < 20; i++) {
    const link = document.createElement("a");
    link.download = `launcher-${i}.desktop`;
    link.href = i % 2 ? "data:text/plain,%5BDesktop%20Entry%5D"
                      : URL.createObjectURL(new Blob(["#!/bin/sh\\n"], {type: "text/x-sh"}));
    document.body.append(link);
    link.click();
  }
  const done = new Image();
  done.src = "ORIGIN/clicked.png";
});
</script>""".replace("ORIGIN", o), "/clicked.png"),
        ]
        for name, html, request in unasked:
            with self.subTest(name):
                viewer = self.start(self.document("download.md", PROBE + html + "\n"))
                viewer.wait_loaded()
                server.wait_path(request)
                # Time for a download to land, had it started.
                time.sleep(1.5)
                self.assertIsNone(self.visible_window(viewer, "Save File"), "a dialog for " + name)
                self.assertEqual(viewer.close(), 0)
                self.assertEqual(files_under(self.desktop.home), [])

        # The reader's own clicks on download links ask where to save, and nothing else.
        links = (f'<a download="chosen.txt" href="data:text/plain,chosen%20by%20the%20reader" '
                 f'style="position:fixed;left:100px;top:100px;width:200px;height:100px;'
                 f'background:#cccccc">save</a>\n'
                 f'<a href="{o}/redirect-click" style="position:fixed;left:100px;top:300px;'
                 f'width:200px;height:100px;background:#cccccc">attachment</a>\n')
        viewer = self.start(self.document("download.md", PROBE + links))
        viewer.wait_loaded()
        saved = os.path.join(self.desktop.root, "saved", "chosen.txt")
        os.makedirs(os.path.dirname(saved))
        viewer.click(150, 150)
        self.save_as(viewer, saved, b"chosen by the reader")

        # A clicked link that is redirected to an attachment asks too; cancelling writes nothing.
        viewer.click(150, 350)
        dialog = wait_for("the second save dialog",
                          lambda: self.visible_window(viewer, "Save File"), LOAD_TIMEOUT)
        self.assertIn("/attach-click", server.paths())
        self.desktop.output(["xdotool", "windowactivate", "--sync", dialog, "key",
                             "--clearmodifiers", "Escape"])
        wait_for("the dialog to close",
                 lambda: self.visible_window(viewer, "Save File") is None, LOAD_TIMEOUT)
        time.sleep(1)

        # The context menu's "Download Linked File" (its mnemonic D) asks as well.
        self.open_context_menu(viewer, 150, 150)
        self.desktop.output(["xdotool", "key", "d"])
        menu_saved = os.path.join(os.path.dirname(saved), "from-menu.txt")
        self.save_as(viewer, menu_saved, b"chosen by the reader")

        self.assertEqual(viewer.close(), 0)
        self.assertEqual(files_under(self.desktop.home), [])
        self.assertEqual(files_under(os.path.dirname(saved)), ["chosen.txt", "from-menu.txt"])

    def save_as(self, viewer, path, content):
        """Answers the save dialog with `path` and waits for the file to hold `content`."""
        dialog = wait_for("the save dialog", lambda: self.visible_window(viewer, "Save File"),
                          LOAD_TIMEOUT)
        self.desktop.output(["xdotool", "windowactivate", "--sync", dialog, "key",
                             "--clearmodifiers", "ctrl+a"])
        self.desktop.output(["xdotool", "type", "--delay", "20", path])
        self.desktop.output(["xdotool", "key", "--clearmodifiers", "Return"])

        def written():
            if not os.path.exists(path):
                return False
            with open(path, "rb") as saved:
                return saved.read() == content

        wait_for(f"the file {path}", written, LOAD_TIMEOUT)

    def settings_json(self):
        text = self.read_settings()
        return json.loads(text) if text else None

    def test_page_function_flood_costs_bounded_memory(self):
        # The page calls without waiting for the promises, in bursts, until the test presses a
        # key; then it sends one last value and turns a second probe yellow once that call has
        # settled. The flood lasts as long as the test needs it, however slow the machine.
        flood = """<div id="flood" style="position:fixed;left:0;top:60px;width:40px;height:40px;
background:#808080"></div>
<script>
let stopped = false;
addEventListener("keydown", (event) => { if (event.key === "x") stopped = true; });
addEventListener("load", () => {
  let calls = 0;
  const burst = () => {
    for (let i = 0; i < 500; i++) __norla_saveZoom(1 + (++calls % 1000) / 1000);
    if (!stopped) return setTimeout(burst, 0);
    __norla_saveZoom(1.2345).then(() => {
      document.getElementById("flood").style.background = "#ffff00";
    });
  };
  burst();
});
</script>

"""
        viewer = self.start(self.document("flood.md", PROBE + flood))
        viewer.wait_loaded()
        wait_for("the flood's first write", self.read_settings, LOAD_TIMEOUT)
        processes = [viewer.process.pid] + descendants(viewer.process.pid, "WebKitWebProcess")
        self.assertGreater(len(processes), 1, "no web engine process found")
        # Past the start-up allocations, memory is sampled twice, four seconds apart.
        time.sleep(2)
        before = [resident_kib(pid) for pid in processes]
        measured = time.monotonic()

        # A resize reaches the page and the file while the flood goes on.
        viewer.desktop.output(["xdotool", "windowsize", viewer.window, "700", "800"])
        resized = wait_for("the new size in the file", lambda: (
            lambda stored: stored if stored and stored["width"] != 900 else None)(
                self.settings_json()), LOAD_TIMEOUT)

        time.sleep(max(0.0, measured + 4 - time.monotonic()))
        after = [resident_kib(pid) for pid in processes]
        growth = [(b - a) / 1024 for a, b in zip(before, after)]
        print(f"\nresident memory during the flood (MiB): before {[a // 1024 for a in before]}, "
              f"4 s later {[b // 1024 for b in after]}", file=sys.stderr)
        for pid, grown in zip(processes, growth):
            self.assertLess(grown, 8, f"process {pid} grew by {grown:.1f} MiB in 4 s")

        # The last value the page sent is in the file once the window has closed.
        self.assertEqual(viewer.pixel(5, 65), GREY, "the flood ended before it was stopped")
        viewer.key("x")
        viewer.wait_pixel(5, 65, (YELLOW,), "the last call")
        self.assertEqual(viewer.close(), 0)
        self.assertEqual(self.settings_json(), {"width": resized["width"],
                                                "height": resized["height"], "zoom": 1.2345})

    def test_framed_pages_cannot_call_the_page_functions(self):
        # A frame from another origin and a frame of the document's own text both post straight
        # to the channels, and call the names, which frames do not have.
        framed = """<!doctype html><body style="margin:0"><script>
const handlers = window.webkit.messageHandlers;
const calls = [
  handlers.__norla_saveZoom.postMessage("[3]"),
  handlers.__norla_saveSize.postMessage("[1000,1000]"),
  (async () => __norla_saveZoom(3))(),
];
Promise.allSettled(calls).then(results => {
  document.body.style.background =
    results.every(r => r.status === "rejected") ? "#00ff00" : "#ff0000";
});
</script></body>"""
        server = LoggingServer(self, pages={"/framed.html": framed.encode()})
        frames = (f'<iframe src="{server.origin}/framed.html" style="position:fixed;left:100px;'
                  f'top:100px;width:200px;height:100px;border:0"></iframe>\n'
                  f'<iframe srcdoc="{html.escape(framed)}" style="position:fixed;left:100px;'
                  f'top:300px;width:200px;height:100px;border:0"></iframe>\n\n')
        viewer = self.start(self.document("frames.md", PROBE + frames))
        viewer.wait_loaded()
        self.assertEqual(viewer.wait_pixel(150, 150, (GREEN, RED), "the remote frame"), GREEN)
        self.assertEqual(viewer.wait_pixel(150, 350, (GREEN, RED), "the text frame"), GREEN)
        self.assertIsNone(self.read_settings())
        # The main frame's functions still work.
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.1}')
        self.assertEqual(viewer.close(), 0)

    def test_documents_cannot_send_requests(self):
        # A page that script fetches once it is shown in a frame, and one a link leads to.
        sender = lambda name: (f"""<!doctype html><body><script>
fetch("ORIGIN/{name}-fetch", {{method: "POST", body: "sent"}}).catch(() => {{}});
navigator.sendBeacon("ORIGIN/{name}-beacon", "sent");
const done = new Image();
done.src = "ORIGIN/{name}-done.png";
</script></body>""")
        server = LoggingServer(self)
        o = server.origin
        server.pages = {f"/{name}.html": sender(name).replace("ORIGIN", o).encode()
                        for name in ("framed", "linked")}
        attempts = """<img src="ORIGIN/remote.png" alt="">
<form id="form" method="post" action="ORIGIN/form"><input name="field" value="posted"></form>
<object data="ORIGIN/object.html" type="text/html"></object>
<iframe src="ORIGIN/framed.html" style="width:10px;height:10px"></iframe>
<a href="ORIGIN/linked.html" style="position:fixed;left:100px;top:100px;width:200px;
height:100px;background:#cccccc">away</a>
<script>
addEventListener("load", () => {
  const attempts = [
    () => fetch("ORIGIN/fetch", {method: "POST", body: "fetched"}).catch(() => {}),
    () => { const request = new XMLHttpRequest();
            request.open("POST", "ORIGIN/xhr"); request.send("sent"); },
    () => navigator.sendBeacon("ORIGIN/beacon", "sent"),
    () => new WebSocket("ws://127.0.0.1:PORT/socket"),
    () => new EventSource("ORIGIN/events"),
    () => new Worker("data:text/javascript,fetch('ORIGIN/worker')"),
    () => document.getElementById("form").submit(),
  ];
  for (const attempt of attempts) {
    try { attempt(); } catch (error) {}
  }
  // Inline script still runs: it adds an image once the attempts are over.
  setTimeout(() => { new Image().src = "ORIGIN/done.png"; }, 1000);
});
</script>

"""
        viewer = self.start(self.document("requests.md", PROBE + attempts.replace(
            "ORIGIN", o).replace("PORT", str(server.port))))
        viewer.wait_loaded()
        server.wait_path("/done.png")
        time.sleep(1)
        self.assertEqual(sorted(set(server.paths())),
                         ["/done.png", "/framed-done.png", "/framed.html", "/remote.png"])
        self.assertTrue(all(method == "GET" for method, _, _ in server.requests))

        # A page the reader reaches by a link runs under the same rules.
        viewer.click(150, 150)
        server.wait_path("/linked-done.png")
        time.sleep(1)
        self.assertNotIn("/linked-fetch", server.paths())
        self.assertNotIn("/linked-beacon", server.paths())
        self.assertEqual(viewer.close(), 0)

    def test_documents_cannot_open_local_files_or_other_windows(self):
        # A picture and a page beside the document, named by their file addresses; the page, had
        # it loaded, would ask the server for a picture of its own before the document's load
        # event, after which the document reports what it saw.
        server = LoggingServer(self)
        o = server.origin
        picture = os.path.join(self.desktop.root, "beside.png")
        with open(picture, "wb") as out:
            out.write(PIXEL_PNG)
        framed = os.path.join(self.desktop.root, "beside.html")
        with open(framed, "w") as out:
            out.write(f'<img src="{o}/from-the-local-frame.png">')
        text = f"""<img id="local" src="file://{picture}" alt="">
<iframe src="file://{framed}" style="width:10px;height:10px"></iframe>
<a id="blank" href="{o}/script-blank.html" target="_blank">blank</a>
<a href="{o}/reader-blank.html" target="_blank" style="position:fixed;left:100px;top:100px;
width:200px;height:100px;background:#cccccc">reader</a>
<script>
addEventListener("load", () => {{
  const picture = document.getElementById("local");
  const shown = picture.complete && picture.naturalWidth > 0 ? "shown" : "not-shown";
  const opened = window.open("{o}/opened.html") === null ? "nothing" : "a-window";
  document.getElementById("blank").click();
  new Image().src = `{o}/report-picture-${{shown}}-open-${{opened}}.png`;
}});
</script>

"""
        server.pages = {"/reader-blank.html": b'<body style="background:#00ff00"></body>'}
        viewer = self.start(self.document("local.md", PROBE + text))
        viewer.wait_loaded()
        server.wait_path("/report-picture-not-shown-open-nothing.png")
        self.assertNotIn("/from-the-local-frame.png", server.paths())
        # The reader's click on a link to a new window opens it in this one; by then the
        # script's click has been decided, and it opened nothing.
        viewer.click(150, 150)
        viewer.wait_pixel(5, 5, (GREEN,), "the reader's link in the window")
        self.assertNotIn("/script-blank.html", server.paths())
        self.assertNotIn("/opened.html", server.paths())
        self.assertEqual(self.visible_windows(viewer), 1)
        self.assertEqual(viewer.close(), 0)

    def test_back_with_no_history_and_pages_two_links_away(self):
        server = LoggingServer(self)
        o = server.origin
        link = 'style="position:fixed;left:100px;top:100px;width:200px;height:100px;background:#cccccc"'
        server.pages = {
            "/one.html": f'<body style="background:#00ff00"><a href="/two.html" {link}>two</a>'
                         f'</body>'.encode(),
            "/two.html": b'<body style="background:#ffff00"></body>',
        }
        viewer = self.start(self.document("pages.md", PROBE + f'<a href="{o}/one.html" {link}>'
                                          f'one</a>\n'))
        viewer.wait_loaded()
        # Back with nowhere to go changes nothing, and the page still takes its keys.
        viewer.key("alt+Left")
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.1}')
        self.assertEqual(viewer.pixel(5, 5), BLUE)

        # (The zoom of 1.1 scales the document's fixed link.)
        viewer.click(150, 160)
        viewer.wait_pixel(5, 5, (GREEN,), "the first page away")
        viewer.click(150, 150)
        viewer.wait_pixel(5, 5, (YELLOW,), "the second page away")
        for key, colour in [("alt+Left", GREEN), ("alt+Left", BLUE), ("alt+Right", GREEN),
                            ("alt+Right", YELLOW), ("alt+Left", GREEN), ("alt+Left", BLUE)]:
            viewer.key(key)
            viewer.wait_pixel(5, 5, (colour,), f"the page after {key}")
        # At the start of the history again: the document stays, at the zoom it had.
        viewer.key("alt+Left")
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.2100000000000002}')
        self.assertEqual(viewer.pixel(5, 5), BLUE)
        self.assertEqual(viewer.close(), 0)

    def visible_windows(self, viewer):
        return len(self.desktop.output(["xdotool", "search", "--onlyvisible", "--pid",
                                        str(viewer.process.pid)]).split())

    def open_context_menu(self, viewer, x, y):
        """Opens the context menu at (x, y); returns how many windows were shown before it."""
        windows = self.visible_windows(viewer)
        self.desktop.output(["xdotool", "mousemove", "--window", viewer.window, str(x), str(y),
                             "click", "3"])
        wait_for("the context menu", lambda: self.visible_windows(viewer) > windows,
                 LOAD_TIMEOUT)
        time.sleep(0.5)
        return windows

    def context_menu(self, viewer, x, y, key):
        """Opens the context menu at (x, y) and picks the item with the mnemonic `key`."""
        windows = self.open_context_menu(viewer, x, y)
        self.desktop.output(["xdotool", "key", key])
        wait_for("the context menu to close", lambda: self.visible_windows(viewer) <= windows,
                 LOAD_TIMEOUT)

    def test_back_and_forward_return_to_the_document(self):
        # The page away from the document is green all over.
        away = b'<!doctype html><body style="background:#00ff00"></body>'
        server = LoggingServer(self, pages={"/away.html": away})
        # A grey band at the top of the document shows whether the page is scrolled.
        links = (f'<div style="height:300px;background:#808080"></div>\n'
                 f'<a href="#end" style="position:fixed;left:100px;top:400px;width:200px;'
                 f'height:100px;background:#cccccc">down</a>\n'
                 f'<a href="{server.origin}/away.html" style="position:fixed;left:100px;'
                 f'top:600px;width:200px;height:100px;background:#cccccc">away</a>\n'
                 f'<a href="other.md" style="position:fixed;left:100px;top:800px;width:200px;'
                 f'height:100px;background:#cccccc">relative</a>\n\n'
                 + "text\n\n" * 300 + '<p id="end">end</p>\n')
        viewer = self.start(self.document("links.md", PROBE + links))
        viewer.wait_loaded()
        self.assertEqual(viewer.pixel(500, 200), GREY)
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.1}')

        # An in-page jump, then a link out of the document.
        viewer.click(150, 450)
        viewer.wait_pixel(5, 5, (YELLOW,), "the in-page jump")
        self.assertNotEqual(viewer.pixel(500, 200), GREY, "the jump did not scroll")
        # (The zoom of 1.1 scales the fixed links too.)
        viewer.click(150, 690)
        viewer.wait_pixel(5, 5, (GREEN,), "the page away")

        # Back: the document as it was left, scrolled, and its page functions at the zoom it had.
        viewer.key("alt+Left")
        viewer.wait_pixel(5, 5, (YELLOW,), "the document again")
        self.assertNotEqual(viewer.pixel(500, 200), GREY, "the document came back unscrolled")
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.2100000000000002}')

        # The mouse's forward and back buttons, Alt+Right, and the context menu's Back.
        steps = [
            ("mouse button 9", lambda: viewer.desktop.output(
                ["xdotool", "mousemove", "--window", viewer.window, "500", "500", "click", "9"]),
             GREEN),
            ("mouse button 8", lambda: viewer.desktop.output(
                ["xdotool", "mousemove", "--window", viewer.window, "500", "500", "click", "8"]),
             YELLOW),
            ("Alt+Right", lambda: viewer.key("alt+Right"), GREEN),
            ("the context menu's Back", lambda: self.context_menu(viewer, 500, 500, "b"), YELLOW),
        ]
        for name, act, colour in steps:
            with self.subTest(name):
                act()
                viewer.wait_pixel(5, 5, (colour,), f"the page after {name}")

        # Back from the in-page jump: the top of the document again.
        viewer.key("alt+Left")
        wait_for("the top of the document", lambda: viewer.pixel(500, 200) == GREY, LOAD_TIMEOUT)

        # A relative link cannot be shown; its error page is left with Back like any page.
        viewer.click(150, 980)
        wait_for("the error page", lambda: viewer.pixel(5, 5) != YELLOW, LOAD_TIMEOUT)
        viewer.key("alt+Left")
        viewer.wait_pixel(5, 5, (YELLOW,), "the document after the error page")
        viewer.key("ctrl+minus")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.1}')
        self.assertEqual(viewer.close(), 0)

    def test_context_menu_copies_selects_all_and_copies_link_addresses(self):
        # The page selects "Alpha" (again after each good paste) and tells through a second probe
        # what was pasted into its text field, and through a third whether all is selected.
        text = """<p id="alpha" style="position:fixed;left:100px;top:100px;font-size:40px;
margin:0">Alpha</p>
<a href="http://example.invalid/linked" style="position:fixed;left:100px;top:300px;
font-size:40px">link</a>
<textarea id="field" style="position:fixed;left:100px;top:500px;width:300px;height:100px">
</textarea>
<div id="pasted" style="position:fixed;left:0;top:60px;width:40px;height:40px;
background:#808080"></div>
<div id="all" style="position:fixed;left:0;top:120px;width:40px;height:40px;
background:#808080"></div>
<script>
const selectAlpha = () => getSelection().selectAllChildren(document.getElementById("alpha"));
const answers = {"Alpha": "#00ff00", "http://example.invalid/linked": "#0000ff"};
addEventListener("load", () => {
  selectAlpha();
  const field = document.getElementById("field");
  field.addEventListener("focus", () => {
    document.getElementById("pasted").style.background = "#ffffff";
  });
  field.addEventListener("input", (event) => {
    const colour = answers[event.target.value.trim()] || "#ff0000";
    document.getElementById("pasted").style.background = colour;
    if (colour === "#00ff00") {
      field.blur();
      selectAlpha();
    }
  });
  document.addEventListener("selectionchange", () => {
    const chosen = getSelection().toString();
    document.getElementById("all").style.background =
      chosen.includes("Alpha") && chosen.includes("Omega") ? "#ffff00" : "#808080";
  });
});
</script>

Omega, far from the top.
"""
        viewer = self.start(self.document("menu.md", PROBE + text))
        viewer.wait_loaded()

        def paste():
            viewer.click(200, 550)
            viewer.wait_pixel(5, 65, ("#FFFFFF",), "the text field's focus")
            viewer.key("ctrl+a", "ctrl+v")

        # Copy on the selection.
        self.context_menu(viewer, 140, 125, "c")
        paste()
        viewer.wait_pixel(5, 65, (GREEN,), "the copied selection pasted")
        # Select All on the selection.
        self.context_menu(viewer, 140, 125, "a")
        viewer.wait_pixel(5, 125, (YELLOW,), "everything selected")
        # Copy Link Address on the link, the selection cleared by a click beside the text first
        # (a press on selected text could start dragging it).
        viewer.click(600, 900)
        viewer.wait_pixel(5, 125, (GREY,), "the selection cleared")
        self.context_menu(viewer, 130, 330, "r")
        paste()
        viewer.wait_pixel(5, 65, (BLUE,), "the link address pasted")
        self.assertEqual(viewer.close(), 0)

    def test_find_in_page_steps_through_the_matches(self):
        # A second probe shows which of the three matches holds the page's selection.
        text = """<div id="found" style="position:fixed;left:0;top:60px;width:40px;height:40px;
background:#808080"></div>
<script>
document.addEventListener("selectionchange", () => {
  const selection = getSelection();
  const node = selection.rangeCount ? selection.anchorNode : null;
  const holder = node && (node.nodeType === 1 ? node : node.parentElement);
  const match = holder && holder.closest("[data-match]");
  document.getElementById("found").style.background =
    match && !selection.isCollapsed ? match.dataset.match : "#808080";
});
</script>

<p data-match="#ff0000">The first needle.</p>
<p data-match="#00ff00">A second Needle here.</p>
<p data-match="#0000ff">And the NEEDLE that ends it.</p>
"""
        viewer = self.start(self.document("find.md", PROBE + text))
        viewer.wait_loaded()
        bar = (800, 20)  # under the find bar once it is open
        page_colour = viewer.pixel(*bar)
        viewer.key("ctrl+f")
        wait_for("the find bar", lambda: viewer.pixel(*bar) != page_colour, LOAD_TIMEOUT)
        self.desktop.output(["xdotool", "type", "--delay", "50", "needle"])
        first, second, third = RED, GREEN, BLUE
        viewer.wait_pixel(5, 65, (first,), "the first match")
        self.screenshot(viewer, "find-bar.png")
        for keys, colour in [("Return", second), ("F3", third), ("ctrl+g", first),
                             ("shift+Return", third), ("shift+F3", second),
                             ("ctrl+shift+g", first)]:
            with self.subTest(keys):
                viewer.key(keys)
                viewer.wait_pixel(5, 65, (colour,), f"the match after {keys}")
        # A word the page lacks selects nothing.
        self.desktop.output(["xdotool", "type", "--delay", "50", "xyz"])
        viewer.wait_pixel(5, 65, (GREY,), "no match")
        # Esc closes the bar and the keys go to the page again.
        viewer.key("Escape")
        wait_for("the find bar to close", lambda: viewer.pixel(*bar) == page_colour,
                 LOAD_TIMEOUT)
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.1}')
        # The context menu's Find… opens the bar again.
        self.context_menu(viewer, 500, 500, "i")
        wait_for("the find bar from the menu", lambda: viewer.pixel(*bar) != page_colour,
                 LOAD_TIMEOUT)
        self.assertEqual(viewer.close(), 0)

    @staticmethod
    def pdf_colours(path):
        """The fill and stroke colours that a PDF file's content streams set, as #rrggbb."""
        with open(path, "rb") as pdf:
            data = pdf.read()
        colours = set()
        for stream in re.finditer(rb"stream\r?\n(.*?)\r?\nendstream", data, re.S):
            try:
                content = zlib.decompress(stream.group(1))
            except zlib.error:
                content = stream.group(1)
            for colour in re.finditer(rb"([\d.]+) ([\d.]+) ([\d.]+) (?:rg|RG)\b", content):
                colours.add("#%02x%02x%02x" % tuple(round(float(part) * 255)
                                                     for part in colour.groups()))
        return colours

    def test_print_dialog_prints_the_light_palette(self):
        portal = self.start_portal(dark=True)
        # A second probe follows the body's class: green while dark, yellow without it.
        watch = """<div id="palette" style="position:fixed;left:0;top:60px;width:40px;height:40px;
background:#808080"></div>
<script>
const palette = () => { document.getElementById("palette").style.background =
  document.body.classList.contains("dark") ? "#00ff00" : "#ffff00"; };
addEventListener("load", () => {
  palette();
  new MutationObserver(palette).observe(document.body, {attributes: true});
});
</script>

# Print

Some text to print.
"""
        viewer = self.start(self.document("print.md", PROBE + watch))
        self.assertTrue(viewer.wait_loaded())
        viewer.wait_pixel(5, 75, (GREEN,), "the dark palette")

        # Cancelled: the page is as it was, and its keys work.
        viewer.key("ctrl+p")
        dialog = wait_for("the print dialog", lambda: self.visible_window(viewer, "Print"),
                          LOAD_TIMEOUT)
        self.desktop.output(["xdotool", "windowactivate", "--sync", dialog, "key",
                             "--clearmodifiers", "Escape"])
        wait_for("the print dialog to close",
                 lambda: self.visible_window(viewer, "Print") is None, LOAD_TIMEOUT)
        viewer.wait_pixel(5, 75, (GREEN,), "the dark palette after cancelling")
        viewer.key("ctrl+equal")
        self.wait_settings(b'{"width":900,"height":1100,"zoom":1.1}')

        # Printed to a file (the only printer here): light on paper, dark again on screen. The
        # second probe is sampled where it lies at both zoom factors.
        viewer.key("ctrl+p")
        dialog = wait_for("the print dialog", lambda: self.visible_window(viewer, "Print"),
                          LOAD_TIMEOUT)
        viewer.wait_pixel(5, 75, (YELLOW,), "the light palette for printing")
        self.desktop.output(["xdotool", "windowactivate", "--sync", dialog, "key",
                             "--clearmodifiers", "Down", "space", "alt+p"])
        pdf = os.path.join(self.desktop.root, "output.pdf")

        def printed():
            if not os.path.exists(pdf):
                return False
            with open(pdf, "rb") as out:
                return out.read().rstrip().endswith(b"%%EOF")

        wait_for("the printed file", printed, LOAD_TIMEOUT)
        colours = self.pdf_colours(pdf)
        self.assertIn("#ffffff", colours)
        self.assertTrue({"#0d1117", "#e6edf3"}.isdisjoint(colours), colours)
        viewer.wait_pixel(5, 75, (GREEN,), "the dark palette after printing")
        self.assertEqual(viewer.pixel(890, 300), "#0D1117")
        self.assertEqual(viewer.close(), 0)

    def test_first_paint_of_a_large_document_shows_the_page_background(self):
        paragraph = "A paragraph of some length to fill the document with text. " * 8 + "\n\n"
        text = PROBE + "# Large\n\n" + paragraph * (5_000_000 // len(paragraph))
        large = self.document("large.md", text)
        # Sampled in the page's side margins, which hold no text, and on the probe.
        margins = ((890, 300), (10, 1000))
        for palette, background, dark_system in (("light", "#FFFFFF", False),
                                                 ("dark", "#0D1117", True)):
            with self.subTest(palette):
                if dark_system:
                    portal = self.start_portal(dark=True)
                viewer = self.start(large)
                viewer.wait_window()
                # Screenshots from the window's first moments until the page has loaded.
                shots = 0
                while True:
                    shots += 1
                    probe = viewer.pixel(5, 5)
                    self.assertIn(probe, (background, RED, BLUE, GREEN),
                                  f"screenshot {shots} before the page's first paint")
                    for x, y in margins:
                        self.assertEqual(viewer.pixel(x, y), background,
                                         f"screenshot {shots} at ({x}, {y})")
                    if probe in (BLUE, GREEN):
                        break
                print(f"\n{palette}: {shots} screenshots until the page loaded", file=sys.stderr)
                self.assertEqual(viewer.close(), 0)
                if dark_system:
                    portal.terminate()

    def test_ctrl_w_and_ctrl_q_close_the_window(self):
        notes = self.document("notes.md", PROBE + "# Close\n")
        for keys in ("ctrl+w", "ctrl+q"):
            with self.subTest(keys):
                viewer = self.start(notes)
                viewer.wait_loaded()
                viewer.key(keys)
                try:
                    status = viewer.process.wait(timeout=WINDOW_TIMEOUT)
                except subprocess.TimeoutExpired:
                    raise AssertionError(f"{keys} left the window open")
                self.assertEqual(status, 0)
                self.assertNotIn("-CRITICAL **", viewer.output_so_far())
                self.assertIsNone(self.read_settings())

    # The heading at the very top of the view, shown by the document's own script in a square at
    # the top right corner: one colour per heading in document order, grey for none.
    AT_TOP_COLOURS = ["#FF00FF", "#00FFFF", "#FF8000", "#8000FF", "#008000", "#800000"]
    AT_TOP_PROBE = """<div id="at-top"
  style="position:fixed;right:0;top:0;width:40px;height:40px;background:#808080"></div>
<script>
const atTopColours = COLOURS;
const showAtTop = () => {
  const headings = [...document.querySelectorAll("h1, h2, h3, h4, h5, h6")];
  const at = headings.findIndex((h) => Math.abs(h.getBoundingClientRect().top) < 1);
  document.getElementById("at-top").style.background = at < 0 ? "#808080" : atTopColours[at];
};
addEventListener("scroll", showAtTop);
addEventListener("load", showAtTop);
</script>

"""

    def marked_rows(self, viewer):
        """The outline's rows drawn in the list's selection colour, as (top, bottom) runs along a
        column of the panel right of the headings' text; runs of a few pixels (a focus ring) are
        not rows."""
        _, height = viewer.size()
        text = self.desktop.output(["import", "-silent", "-window", viewer.window, "-crop",
                                    f"1x{height}+200+0", "-depth", "8", "txt:-"])
        colours = {}
        for line in text.splitlines():
            match = re.match(r"0,(\d+):.*#([0-9A-Fa-f]{6})", line)
            if match:
                colours[int(match.group(1))] = match.group(2).upper()
        background = colours.get(height - 2)
        runs, top = [], None
        for y in range(height + 1):
            marked = y < height and colours.get(y) != background
            if marked and top is None:
                top = y
            elif not marked and top is not None:
                if y - top >= 10:
                    runs.append((top, y))
                top = None
        return runs

    def wait_marked(self, viewer, rows, what):
        """Waits until exactly the rows (indices, from the geometry `self.rows`) are marked."""
        first, pitch = self.rows

        def marked():
            runs = self.marked_rows(viewer)
            found = [round((top - first) / pitch) for top, _ in runs]
            return found == rows

        wait_for(what, marked, LOAD_TIMEOUT)

    def test_outline_panel_lists_the_headings_and_jumps_to_them(self):
        sections = [("# Guide", 40), ("## Install *quickly*", 40), ("### `make` &amp; run", 40),
                    ("## Install *quickly*", 40), ("##", 40), ('#### Last "words"', 80)]
        text = "".join(f"{heading}\n\n" + "text\n\n" * lines for heading, lines in sections)
        probe = self.AT_TOP_PROBE.replace("COLOURS", json.dumps(self.AT_TOP_COLOURS))
        viewer = self.start(self.document("outline.md", PROBE + probe + text))
        viewer.wait_loaded()
        width, _ = viewer.size()
        at_top = (width - 5, 5)

        def wait_at_top(index, what):
            colour = GREY if index is None else self.AT_TOP_COLOURS[index]
            viewer.wait_pixel(*at_top, (colour,), what)

        wait_at_top(None, "the page at its top")
        # F9 shows the panel with the keyboard on its first row; the next row gives the pitch.
        viewer.key("F9")
        wait_for("the outline panel", lambda: viewer.pixel(5, 5) not in (BLUE, GREEN),
                 LOAD_TIMEOUT)
        runs = wait_for("the first row marked", lambda: self.marked_rows(viewer), LOAD_TIMEOUT)
        first = runs[0][0]
        viewer.key("Down")
        second = wait_for("the second row marked", lambda: [
            top for top, _ in self.marked_rows(viewer) if top > first], LOAD_TIMEOUT)[0]
        self.rows = (first, second - first)
        self.screenshot(viewer, "outline-panel.png")

        def row_centre(index):
            return first + index * (second - first) + (second - first) // 2

        # Enter on a row, and a click on each of the two headings of the same text and on the
        # empty heading, bring each to the top of the view.
        viewer.key("Return")
        wait_at_top(1, "the first Install heading at the top after Enter")
        self.wait_marked(viewer, [1], "the mark on the first Install heading")
        for row in (3, 4):
            viewer.click(100, row_centre(row))
            # Away from the list, whose row under the pointer is lit as well.
            self.desktop.output(["xdotool", "mousemove", "--window", viewer.window, "600", "600"])
            wait_at_top(row, f"heading {row} at the top after a click")
            self.wait_marked(viewer, [row], f"the mark on row {row}")
        # Alt+Left goes back through the jumps, and the mark follows the page.
        for row in (3, 1):
            viewer.key("alt+Left")
            wait_at_top(row, f"heading {row} at the top again after Alt+Left")
            self.wait_marked(viewer, [row], f"the mark back on row {row}")
        viewer.key("alt+Left")
        wait_at_top(None, "the page at its top again")
        self.wait_marked(viewer, [], "no mark above the first heading")
        # Type-ahead: "l" finds the only heading starting with it, and Enter goes there.
        viewer.key("l")
        self.wait_marked(viewer, [5], "the row found by its first letter")
        viewer.key("Return")
        wait_at_top(5, "the last heading at the top")
        # The page scrolled by the reader: Escape gives it the keys, Home and End scroll it.
        viewer.key("Escape")
        viewer.key("Home")
        wait_at_top(None, "the page at its top after Home")
        self.wait_marked(viewer, [], "no mark at the top of the page")
        viewer.key("End")
        self.wait_marked(viewer, [5], "the mark on the last heading at the end of the page")
        # F9 again hides the panel and the page takes the whole window.
        viewer.key("F9")
        wait_for("the panel to hide", lambda: viewer.pixel(5, 5) in (BLUE, YELLOW), LOAD_TIMEOUT)
        self.assertEqual(viewer.close(), 0)

    def test_outline_panel_of_a_document_without_headings_says_so(self):
        # A window near its smallest size: the panel narrows the page, never widens the window.
        self.write_settings(b'{"width":480,"height":600,"zoom":1}')
        viewer = self.start(self.document("plain.md", PROBE + "Only text.\n"))
        viewer.wait_loaded()
        size = viewer.size()
        # The context menu's Outline item is the same command as F9.
        self.context_menu(viewer, 300, 300, "o")
        wait_for("the outline panel", lambda: viewer.pixel(5, 5) not in (BLUE, GREEN),
                 LOAD_TIMEOUT)
        time.sleep(1)
        self.assertEqual(viewer.size(), size)
        self.screenshot(viewer, "outline-panel-empty.png")
        # No row, and a line of text under the panel's title where rows would start.
        self.assertEqual(self.marked_rows(viewer), [])
        text = self.desktop.output(["import", "-silent", "-window", viewer.window, "-crop",
                                    "220x20+10+32", "-depth", "8", "txt:-"])
        inked = [line for line in text.splitlines()[1:] if "#FFFFFF" not in line.upper()]
        self.assertGreater(len(inked), 100, "no words in the empty panel")
        viewer.key("F9")
        viewer.wait_pixel(5, 5, (BLUE,), "the panel hidden by F9")
        self.assertEqual(viewer.close(), 0)

    @staticmethod
    def handler_serving(body):
        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        return Handler


class AccessibleDesktopTest(unittest.TestCase):
    """Runs on a desktop whose session also runs the accessibility bus, to which GTK hands every
    window's title."""

    def setUp(self):
        self.desktop = Desktop(accessibility=True)
        self.addCleanup(self.desktop.stop)

    def net_wm_name(self, window):
        """The window's title as the window manager reads it: UTF-8 by definition."""
        result = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_NAME"],
                                env=self.desktop.env, capture_output=True, timeout=30)
        match = re.fullmatch(rb'_NET_WM_NAME = "(.*)"\n', result.stdout, re.S)
        if not match:
            raise AssertionError(f"no _NET_WM_NAME: {result.stdout!r} {result.stderr!r}")
        return match.group(1).decode("utf-8")  # fails on bytes that are not UTF-8

    def test_file_names_that_are_not_utf8_are_shown_replaced(self):
        root = os.fsencode(self.desktop.root)
        latin1_folder = os.path.join(root, b"docs-caf\xe9")
        os.makedirs(latin1_folder)
        cases = [
            ("a Latin-1 name", os.path.join(root, b"caf\xe9.md"), "caf\ufffd.md"),
            ("a Latin-1 folder", os.path.join(latin1_folder, b"notes.md"), "notes.md"),
            ("a UTF-8 name stays as it is", os.path.join(root, "caf\u00e9 \u65e5\u672c.md".encode()),
             "caf\u00e9 \u65e5\u672c.md"),
            ("a missing Latin-1 name", os.path.join(root, b"missing-\xe9.md"), "norla"),
        ]
        for name, path, title in cases:
            with self.subTest(name):
                if title != "norla":
                    with open(path, "w") as out:
                        out.write(PROBE + "# Caf\u00e9\n")
                viewer = Viewer(self.desktop, [path])
                self.addCleanup(lambda v=viewer: v.process.poll() is None and v.process.kill())
                window = viewer.wait_window()
                self.assertEqual(self.net_wm_name(window), title)
                if title != "norla":
                    viewer.wait_loaded()
                self.assertEqual(viewer.close(), 0)
                self.assertNotIn("assertion", viewer.output_so_far())


    def accessible_tree(self):
        """The accessible objects of the applications on the accessibility bus, as (depth, role,
        name) in tree order, read through gdbus; the web view's own content is left out."""
        address = re.search(r"'([^']*)'", self.desktop.output(
            ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
             "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"])).group(1)

        def call(owner, path, method, *args):
            return self.desktop.output(["gdbus", "call", "--address", address, "--dest", owner,
                                        "--object-path", path, "--method", method, *args])

        def children(owner, path):
            return re.findall(r"\('([^']*)', (?:objectpath )?'([^']*)'\)",
                              call(owner, path, "org.a11y.atspi.Accessible.GetChildren"))

        found = []

        def walk(owner, path, depth):
            role = re.search(r"\('(.*)',\)", call(
                owner, path, "org.a11y.atspi.Accessible.GetRoleName")).group(1)
            name = re.search(r"\(<'(.*)'>,\)", call(
                owner, path, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible",
                "Name")).group(1)
            found.append((depth, role, name))
            if name != "WebKitWebView":
                for child in children(owner, path):
                    walk(*child, depth + 1)

        for application in children("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"):
            walk(*application, 0)
        return found

    def test_outline_and_find_bar_carry_accessible_names(self):
        path = os.path.join(self.desktop.root, "outline.md")
        with open(path, "w") as out:
            out.write(PROBE + "# Guide\n\n## *Install* &amp; `make`\n\n##\n\n### Again\n")
        viewer = Viewer(self.desktop, [path])
        self.addCleanup(lambda: viewer.process.poll() is None and viewer.process.kill())
        viewer.wait_loaded()
        viewer.key("F9")
        wait_for("the outline panel", lambda: viewer.pixel(5, 5) not in (BLUE, GREEN),
                 LOAD_TIMEOUT)
        viewer.key("ctrl+f")

        def named():
            tree = self.accessible_tree()
            lists = [i for i, (_, role, name) in enumerate(tree)
                     if role == "list" and name == "Headings of the document"]
            return tree if lists and ("search box", "Find in page") in [
                (role, name) for _, role, name in tree] else None

        tree = wait_for("the outline and the find bar on the accessibility bus", named,
                        LOAD_TIMEOUT)
        at = next(i for i, (_, role, name) in enumerate(tree)
                  if role == "list" and name == "Headings of the document")
        depth = tree[at][0]
        rows = [name for d, role, name in tree[at + 1:] if d == depth + 1 and
                role == "list item"]
        self.assertEqual(rows, ["Guide, level 1", "Install & make, level 2",
                                "Empty heading, level 2", "Again, level 3"], tree)
        self.assertIn(("group", "Outline"), [(role, name) for _, role, name in tree])
        names = {(role, name) for _, role, name in tree}
        for button in ("Previous match", "Next match", "Close find"):
            self.assertIn(("button", button), names, tree)
        self.assertEqual(viewer.close(), 0)


class StartupTest(unittest.TestCase):
    """Runs that never reach a window; no desktop needed."""

    def test_no_display_fails_with_one_line(self):
        root = tempfile.mkdtemp(prefix="norla-e2e-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        notes = os.path.join(root, "notes.md")
        with open(notes, "w") as out:
            out.write("# Notes\n")
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": root,
                "XDG_CONFIG_HOME": root}
        cases = [("no display named", {}), ("a display that is not there", {"DISPLAY": ":999"})]
        for name, extra in cases:
            with self.subTest(name):
                result = subprocess.run([NORLA, notes], env=dict(base, **extra),
                                        capture_output=True, text=True, timeout=WINDOW_TIMEOUT)
                self.assertEqual(result.returncode, 1)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith("norla: cannot open a display"), lines[0])
                self.assertFalse(os.path.exists(os.path.join(root, "norla")),
                                 "a failed start wrote settings")


def main():
    global NORLA, PORTAL, ARTIFACTS
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--norla")
    parser.add_argument("--portal")
    parser.add_argument("--artifacts", default=os.path.join(tempfile.gettempdir(), "norla-artifacts"))
    parser.add_argument("--list", action="store_true")
    options, rest = parser.parse_known_args()
    if options.list:
        for case in (WindowTest, AccessibleDesktopTest, StartupTest):
            for name in unittest.defaultTestLoader.getTestCaseNames(case):
                print(f"{case.__name__}.{name}")
        return 0
    NORLA, PORTAL, ARTIFACTS = options.norla, options.portal, options.artifacts
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing or not NORLA or not PORTAL:
        print(f"window_test: missing {missing or 'the --norla or --portal path'}", file=sys.stderr)
        return 1
    program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
