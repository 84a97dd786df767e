"""A private desktop for tests of the real norla window: a virtual X server (Xvfb), a window
manager (openbox) unless left out, a private session bus and, where asked for, the accessibility
bus, in a temporary folder that also holds the viewer's home, configuration, cache and data
folders. Used by the window tests and the icon test."""

import os
import select
import shutil
import subprocess
import tempfile
import time

# Every wait polls with a deadline, so a hang fails the test instead of blocking the suite.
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


def wait_for(what, probe, timeout):
    """Polls probe() until it returns something truthy, and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(POLL_INTERVAL)


class Desktop:
    """A private X server with a window manager and a private session bus, in a temporary folder
    that also holds the viewer's home, configuration and cache folders. Without the window manager
    nothing decorates a window or gives it an icon of its own. With `accessibility` the session
    also runs the accessibility bus, as every desktop session does, and GTK and the engine speak to
    it."""

    def __init__(self, window_manager=True, accessibility=False):
        self.root = tempfile.mkdtemp(prefix="norla-e2e-")
        self.processes = []
        self.home = self.folder("home")
        self.config = self.folder("config")
        self.cache = self.folder("cache")
        self.data = self.folder("data")
        self.runtime = self.folder("runtime")
        os.chmod(self.runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_CACHE_HOME": self.cache,
            "XDG_DATA_HOME": self.data,
            "XDG_RUNTIME_DIR": self.runtime,
            # No accessibility bus runs here; without these GTK and the engine warn about it.
            "GTK_A11Y": "none",
            "NO_AT_BRIDGE": "1",
        }
        try:
            self.start_bus()
            if accessibility:
                self.start_accessibility_bus()
            self.start_x()
            if window_manager:
                self.start_window_manager()
        except BaseException:
            self.stop()
            raise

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
            out.write(BUS_CONFIG.format(dir=self.runtime))
        bus = self.spawn(["dbus-daemon", "--nofork", "--print-address=1",
                          "--config-file=" + config],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.read_line(bus.stdout, "the bus address")

    def start_accessibility_bus(self):
        del self.env["GTK_A11Y"], self.env["NO_AT_BRIDGE"]
        log = open(os.path.join(self.root, "at-spi.log"), "w")
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stdout=log, stderr=log)
        log.close()

        # The launcher owns its well-known name once the accessibility bus runs.
        def owned():
            return "true" in self.output(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus"], check=False)

        wait_for("the accessibility bus", owned, WINDOW_TIMEOUT)

    def start_x(self):
        # Xvfb picks a free display number and writes it to the pipe. Without -noreset it resets
        # when its last client leaves (the readiness probe below) and turns the next one away.
        reader, writer = os.pipe()
        with open(os.path.join(self.root, "xvfb.log"), "w") as log:
            self.spawn(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1600x1400x24",
                        "-nolisten", "tcp", "-noreset"], pass_fds=[writer], stderr=log)
        os.close(writer)
        with os.fdopen(reader) as pipe:
            self.env["DISPLAY"] = ":" + self.read_line(pipe, "the X display number")
        wait_for("the X server to take clients", lambda: subprocess.run(
            ["xprop", "-root", "-len", "0", "WM_NAME"], env=self.env, capture_output=True,
            timeout=30).returncode == 0, WINDOW_TIMEOUT)

    def start_window_manager(self):
        # The window manager keeps its own files apart from the viewer's folders.
        wm_env = dict(self.env, HOME=self.folder("wm"), XDG_CACHE_HOME=self.folder("wm/cache"))
        wm_log = open(os.path.join(self.root, "openbox.log"), "w")
        wm = self.spawn(["openbox"], env=wm_env, stdout=wm_log, stderr=wm_log)
        wm_log.close()

        # The window manager is ready once it has announced itself on the root window.
        def announced():
            if wm.poll() is not None:
                with open(os.path.join(self.root, "openbox.log")) as log, \
                        open(os.path.join(self.root, "xvfb.log")) as xlog:
                    raise AssertionError(f"openbox ended with status {wm.returncode}: "
                                         f"{log.read()}\nXvfb: {xlog.read()}")
            return "window id" in self.output(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                              check=False)

        wait_for("the window manager", announced, WINDOW_TIMEOUT)

    @staticmethod
    def read_line(stream, what):
        ready, _, _ = select.select([stream], [], [], WINDOW_TIMEOUT)
        if not ready:
            raise AssertionError(f"timed out waiting for {what}")
        line = stream.readline().strip()
        if not line:
            raise AssertionError(f"no {what}")
        return line

    def output(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise AssertionError(f"{argv} failed: {result.stderr.strip()}")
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
            for stream in (process.stdin, process.stdout, process.stderr):
                if stream:
                    stream.close()
        shutil.rmtree(self.root, ignore_errors=True)
