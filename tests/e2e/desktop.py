"""A real classroom desktop for one end-to-end test.

Each test gets an X server of its own (Xvfb picks a free display), the
Openbox window manager of the LXDE desktops, and the real Scriboline program
(QT_QPA_PLATFORM=xcb) in a temporary class folder holding the shipped word
lists. The test drives the program only from the keyboard, through xdotool,
as a pupil without a mouse would; it watches windows and the keyboard focus
with xdotool and xprop, and, where the program shows something no window
property tells (the answer box of an exercise), reads the screen that Xvfb
keeps in a file. Every wait polls with a bounded timeout.

The program under test and the shipped lists are named by the environment:
SCRIBOLINE_PROGRAM and SCRIBOLINE_DATA (set by CTest).
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

# Generous: the build machine may be busy with other builds, and a first
# start reads fonts and themes from a cold disk.
TIMEOUT = 30.0
START_TIMEOUT = 90.0
POLL = 0.05


class DesktopError(AssertionError):
    pass


def wait_until(condition, what, timeout=TIMEOUT, desktop=None):
    """Polls condition() until it returns something true, and returns that."""
    started = time.monotonic()
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() - started > timeout:
            seen = " (%s)" % desktop.describe() if desktop else ""
            raise DesktopError("timed out after %.0f s waiting for %s%s" % (timeout, what, seen))
        time.sleep(POLL)


class Desktop:
    def __init__(self, width=1024, height=768):
        self.width = width
        self.height = height
        self.program = os.environ["SCRIBOLINE_PROGRAM"]
        self.data = os.environ["SCRIBOLINE_DATA"]
        self.root = tempfile.mkdtemp(prefix="scriboline-e2e-")
        self.folder = os.path.join(self.root, "classe")
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.folder)
        os.makedirs(self.home)
        os.makedirs(os.path.join(self.root, "runtime"), mode=0o700)
        for name in os.listdir(self.data):
            if re.fullmatch(r"Fichier\d+\.txt", name):
                shutil.copy(os.path.join(self.data, name), self.folder)
        self.display = None
        self.xvfb = None
        self.openbox = None
        self.app = None
        self.app_log = os.path.join(self.root, "scriboline.log")
        self._framebuffer = None

    # --- Starting and stopping ---------------------------------------------

    def start_x(self):
        fbdir = os.path.join(self.root, "fb")
        os.makedirs(fbdir)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (self.width, self.height), "-nolisten", "tcp", "-noreset", "-fbdir", fbdir],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise DesktopError("Xvfb did not start")
        self.display = ":" + number
        self._framebuffer = os.path.join(fbdir, "Xvfb_screen0")
        # Xvfb may name its display before it serves it.
        wait_until(self.x_answers, "Xvfb to serve %s" % self.display, timeout=START_TIMEOUT)
        # Openbox with its own home: its settings and caches, not the user's.
        env = self.x_env()
        env.update(self.home_env())
        with open(os.path.join(self.root, "openbox.log"), "wb") as log:
            self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log, stderr=subprocess.STDOUT)

        def managed():
            if self.openbox.poll() is not None:
                raise DesktopError("Openbox stopped: " + self.read_log("openbox.log"))
            return "window id" in self.xprop_root("_NET_SUPPORTING_WM_CHECK")

        wait_until(managed, "Openbox to manage the screen", timeout=START_TIMEOUT)

    def launch(self, *arguments):
        """Starts Scriboline with the class folder as its argument."""
        env = self.x_env()
        env.update(self.home_env())
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            # The program must speak French in a session that does not.
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            # No printer, whatever the machine has: printing offers a PDF file.
            "CUPS_SERVER": os.path.join(self.root, "no-cups"),
        })
        env.pop("SESSION_MANAGER", None)
        with open(self.app_log, "wb") as log:
            self.app = subprocess.Popen(
                [self.program, *arguments, self.folder], env=env, cwd=self.root,
                stdout=log, stderr=subprocess.STDOUT)
        def shown():
            if self.app.poll() is not None:
                raise DesktopError("Scriboline stopped with %d: %s" % (self.app.returncode, self.log()))
            return self.window("SCRIBOLINE    Février 2007")

        return wait_until(shown, "the start page", timeout=START_TIMEOUT, desktop=self)

    def stop(self):
        for process in (self.app, self.openbox, self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    def log(self):
        return self.read_log(self.app_log)

    def read_log(self, name):
        try:
            with open(os.path.join(self.root, name), encoding="utf-8", errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def home_env(self):
        return {
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
        }

    def x_env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("XAUTHORITY", None)
        return env

    def x_answers(self):
        return subprocess.run(["xprop", "-root", "RESOURCE_MANAGER"], env=self.x_env(),
                              capture_output=True, timeout=TIMEOUT).returncode == 0

    def x(self, *command):
        result = subprocess.run(command, env=self.x_env(), capture_output=True, text=True, timeout=TIMEOUT)
        return result.stdout if result.returncode == 0 else ""

    # --- Windows ------------------------------------------------------------

    def xprop_root(self, prop):
        return self.x("xprop", "-root", prop)

    def client_windows(self):
        """The windows that Openbox manages, in mapping order."""
        text = self.xprop_root("_NET_CLIENT_LIST")
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", text)]

    def name(self, window):
        text = self.x("xprop", "-id", str(window), "_NET_WM_NAME")
        match = re.search(r'= "(.*)"$', text.strip())
        return match.group(1).replace('\\"', '"') if match else None

    def window(self, name):
        """The managed window of that title, or None."""
        for window in self.client_windows():
            if self.name(window) == name:
                return window
        return None

    def wait_window(self, name):
        return wait_until(lambda: self.window(name), "the window « %s »" % name, desktop=self)

    def wait_gone(self, name):
        wait_until(lambda: self.window(name) is None, "the window « %s » to close" % name, desktop=self)

    def focus(self):
        """The title of the window that has the keyboard."""
        text = self.x("xdotool", "getwindowfocus").strip()
        return self.name(int(text)) if text.isdigit() else None

    def wait_focus(self, name):
        wait_until(lambda: self.focus() == name, "the keyboard in « %s »" % name, desktop=self)

    def wait_focus_in(self, names):
        """Waits for the keyboard in one of the windows named, and says which."""
        return wait_until(lambda: self.focus() if self.focus() in names else None,
                          "the keyboard in one of %s" % sorted(names), desktop=self)

    def properties(self, window):
        text = self.x("xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR", "_NET_WM_STATE")
        types = re.search(r"_NET_WM_WINDOW_TYPE\(ATOM\) = (.*)", text)
        transient = re.search(r"WM_TRANSIENT_FOR\(WINDOW\): window id # (0x[0-9a-f]+)", text)
        states = re.search(r"_NET_WM_STATE\(ATOM\) = (.*)", text)
        return {
            "types": [t.strip() for t in types.group(1).split(",")] if types else [],
            "transient_for": int(transient.group(1), 16) if transient else None,
            "states": [s.strip() for s in states.group(1).split(",")] if states and states.group(1) else [],
        }

    def origin(self, window):
        """Where the window's client area lies on the screen."""
        text = self.x("xwininfo", "-id", str(window))
        x = re.search(r"Absolute upper-left X:\s+(-?\d+)", text)
        y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", text)
        if not x or not y:
            raise DesktopError("no geometry for window %d" % window)
        return int(x.group(1)), int(y.group(1))

    # --- Keyboard -----------------------------------------------------------

    def key(self, *keys):
        self.x("xdotool", "key", "--clearmodifiers", "--delay", "40", *keys)

    def type(self, text):
        self.x("xdotool", "type", "--clearmodifiers", "--delay", "40", text)

    # --- Screen -------------------------------------------------------------

    def screenshot(self, path):
        """Writes the whole screen as a PNG file."""
        with open(self._framebuffer, "rb") as fb:
            fields = struct.unpack(">25I", fb.read(100))
            header_size, ncolors, bytes_per_line, byte_order = fields[0], fields[19], fields[12], fields[7]
            fb.seek(header_size + ncolors * 12)
            data = fb.read(bytes_per_line * self.height)
        rows = bytearray()
        for y in range(self.height):
            row = data[y * bytes_per_line:y * bytes_per_line + self.width * 4]
            rows.append(0)
            if byte_order == 0:  # B G R x
                rgb = bytearray(self.width * 3)
                rgb[0::3] = row[2::4]
                rgb[1::3] = row[1::4]
                rgb[2::3] = row[0::4]
            else:  # x R G B
                rgb = bytearray(self.width * 3)
                rgb[0::3] = row[1::4]
                rgb[1::3] = row[2::4]
                rgb[2::3] = row[3::4]
            rows += rgb

        def chunk(kind, payload):
            return (struct.pack(">I", len(payload)) + kind + payload
                    + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))

        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n")
            png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            png.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
            png.write(chunk(b"IEND", b""))

    def describe(self):
        """The windows and the keyboard, for a failure message."""
        names = [self.name(w) for w in self.client_windows()]
        return "windows %s, keyboard in « %s »" % (names, self.focus())

    def pixel(self, x, y):
        """The colour at a point of the screen, as (red, green, blue)."""
        with open(self._framebuffer, "rb") as fb:
            header = fb.read(100)
            fields = struct.unpack(">25I", header)
            header_size, ncolors = fields[0], fields[19]
            bits_per_pixel, bytes_per_line, byte_order = fields[11], fields[12], fields[7]
            if bits_per_pixel != 32:
                raise DesktopError("unexpected framebuffer depth %d" % bits_per_pixel)
            fb.seek(header_size + ncolors * 12 + y * bytes_per_line + x * 4)
            raw = fb.read(4)
        value = struct.unpack("<I" if byte_order == 0 else ">I", raw)[0]
        return (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF


def twips(value):
    """Twips of the design to pixels at 96 dots per inch."""
    return round(value / 15)


class DesktopTest(unittest.TestCase):
    """Starts a desktop and the program for each test and cleans up after."""

    def setUp(self):
        self.desk = Desktop()
        self.addCleanup(self.desk.stop)
        self.desk.start_x()

    def prepare(self, name, content):
        """A file of the class folder, before the program starts (Windows-1252, CR LF)."""
        with open(os.path.join(self.desk.folder, name), "wb") as f:
            f.write("".join(line + "\r\n" for line in content).encode("cp1252"))

    def read(self, name):
        path = os.path.join(self.desk.folder, name)
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read().decode("cp1252").split("\r\n")[:-1]

    def start(self):
        self.start_page = self.desk.launch()
        self.desk.wait_focus(START_PAGE)
        return self.start_page

    def assertDialogOf(self, name, opener):
        """The window is a dialog of its opener, out of the task bar."""
        props = self.desk.properties(self.desk.wait_window(name))
        self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", props["types"], name)
        self.assertEqual(props["transient_for"], opener, name)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", props["states"], name)

    def tearDown(self):
        # What the screen showed at the end, and whatever the program said
        # on its way, for the test's log.
        shots = os.environ.get("SCRIBOLINE_E2E_SHOTS")
        if shots and self.desk.display:
            os.makedirs(shots, exist_ok=True)
            path = os.path.join(shots, self.id().split(".")[-1] + ".png")
            try:
                self.desk.screenshot(path)
                print("screen at the end: " + path, file=sys.stderr)
            except (OSError, struct.error) as error:
                print("no screenshot: %s" % error, file=sys.stderr)
            print(self.desk.describe(), file=sys.stderr)
        log = self.desk.log().strip()
        if log:
            print("--- program output ---\n" + log, file=sys.stderr)


START_PAGE = "SCRIBOLINE    Février 2007"
