"""The built program under an X server of its own (Xvfb, 640 x 480, so the window shows the design
pixel for pixel), with a data folder of its own, driven as a pupil with xdotool; the screen is
read from the server's framebuffer file."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

# A pixel each screen shows and no screen before it in a series does.
TITLE = ((108, 100), (255, 214, 102))          # the title's large logo
MENU = ((250, 150), (231, 240, 250))           # the first topic's button
TOPIC_CHOSEN = ((20, 165), (214, 118, 0))      # the first topic's number, chosen
SETUP = ((147, 344), (255, 214, 102))          # the middle of the dial for the number of examples
BOARD = ((400, 120), (255, 255, 255))          # the exercise's drawing board
CONTINUE = ((532, 462), (97, 203, 130))        # the exercise's "Pokračuj", enabled
RESULTS = ((300, 173), (255, 251, 238))        # the results table's first row
BOX_TITLE_BAND = (28, 62, 104)                 # a message box's title band

# How long a test waits for what it expects: a machine busy with other builds still shows it
# within this, so only what never comes fails.
PATIENCE = 60  # seconds
# Where the program must end at once (not hang), the bound a machine busy with other builds keeps;
# a program that hangs still fails it.
AT_ONCE = 30  # seconds


def wait_until(what, done, seconds=PATIENCE):
    """Waits until done() is true; fails naming what was awaited when the time runs out first."""
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() > deadline:
            raise AssertionError(f"no {what} after {seconds} s")
        time.sleep(0.1)


def run_within(command, what, **options):
    """subprocess.run of a helper command that answers at once; fails naming what it was for
    where it does not answer within PATIENCE."""
    try:
        return subprocess.run(command, timeout=PATIENCE, **options)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"{what} did not answer within {PATIENCE} s") from None


class Screen:
    def __init__(self, width, height, pixels, line_bytes):
        self.width, self.height = width, height
        self._pixels, self._line = pixels, line_bytes

    def pixel(self, x, y):
        at = y * self._line + 4 * x
        return (self._pixels[at + 2], self._pixels[at + 1], self._pixels[at])

    def __eq__(self, other):
        return self._pixels == other._pixels

    def shows(self, mark):
        return self.pixel(*mark[0]) == mark[1]

    def shows_a_box(self):
        """A message box's title band, 100 pixels long at least, on some row."""
        for y in range(self.height):
            run = 0
            for x in range(self.width):
                run = run + 1 if self.pixel(x, y) == BOX_TITLE_BAND else 0
                if run >= 100:
                    return True
        return False

    def holds(self, picture):
        """True when the screen shows picture = (x, y, width, height, RGB bytes)."""
        left, top, width, height, rgb = picture
        for row in range(height):
            for column in range(width):
                at = 3 * (row * width + column)
                if self.pixel(left + column, top + row) != tuple(rgb[at:at + 3]):
                    return False
        return True


class Run:
    """One run of the program, with its own X server and its own copy of the data folder."""

    def __init__(self, program, data, media):
        self.program = program
        self.work = tempfile.mkdtemp(prefix="rysenka-driven-")
        self.data = os.path.join(self.work, "data")
        shutil.copytree(data, self.data)
        with open(os.path.join(self.work, "Vortana.ini"), "w") as f:
            f.write(f"[RYSK1]\r\nCD={media}/\r\nHD={self.data}/\r\n")
        self.xvfb = None
        self.process = None
        self._errors = []

    def start(self, preexec=None, other_screen=False):
        """Starts the server and the program; preexec runs in the program's process first. With
        other_screen the server has a second screen, beside the program's, that the pointer can
        leave the program's window for."""
        read_fd, write_fd = os.pipe()
        screens = ["-screen", "0", "640x480x24"]
        if other_screen:
            screens += ["-screen", "1", "320x240x24"]
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), *screens, "-fbdir", self.work, "-nolisten",
             "tcp", "-noreset"], pass_fds=[write_fd], stderr=subprocess.DEVNULL)
        os.close(write_fd)
        display = b""
        while not display.endswith(b"\n"):  # the whole line, or the server fails writing it
            piece = os.read(read_fd, 16)
            if not piece:
                raise AssertionError("Xvfb did not start")
            display += piece
        os.close(read_fd)
        wait_until("screen file of Xvfb",
                   lambda: os.path.exists(os.path.join(self.work, "Xvfb_screen0")))
        self.env = dict(os.environ, DISPLAY=":" + display.decode().strip(), WINDIR=self.work,
                        SDL_AUDIODRIVER="dummy")
        self.env.pop("SDL_VIDEODRIVER", None)
        # The program gets the signal actions a shell would give it (subprocess restores those
        # Python changed), so it has to make its own.
        self.process = subprocess.Popen([self.program], env=self.env, stderr=subprocess.PIPE,
                                        preexec_fn=preexec, restore_signals=True)
        reader = threading.Thread(target=lambda: self._errors.append(self.process.stderr.read()),
                                  daemon=True)
        reader.start()
        self._reader = reader

    def errors(self):
        """What the program wrote on the standard error, once it has ended."""
        self._reader.join(timeout=PATIENCE)
        return b"".join(self._errors).decode(errors="replace")

    def screen(self):
        with open(os.path.join(self.work, "Xvfb_screen0"), "rb") as f:
            header = struct.unpack(">25I", f.read(100))
            width, height, line_bytes = header[4], header[5], header[12]
            f.seek(header[0] + header[19] * 12)
            return Screen(width, height, f.read(line_bytes * height), line_bytes)

    def wait_for(self, what, shown, seconds=PATIENCE):
        """Waits until shown(screen) is true; fails with what was awaited when the program ended
        or the time ran out."""
        def seen():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended (status {self.process.returncode}) "
                                     f"while waiting for {what} {self.errors()}".strip())
            return shown(self.screen())

        wait_until(what, seen, seconds)

    def ends_within(self, seconds):
        """Whether the program has ended, or ends within seconds."""
        try:
            self.process.wait(timeout=seconds)
            return True
        except subprocess.TimeoutExpired:
            return False

    def xdotool(self, *arguments):
        run_within(["xdotool", *arguments], "xdotool " + " ".join(arguments), env=self.env,
                   stderr=subprocess.DEVNULL)

    def window(self):
        """The id of the program's window."""
        found = run_within(["xdotool", "search", "--name", "^Vortana Rysenka 1$"],
                           "xdotool's search for the program's window", env=self.env,
                           capture_output=True, text=True)
        if not found.stdout.split():
            raise AssertionError("the program's window was not found")
        return found.stdout.split()[0]

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def click_and_see(self, x, y, what):
        """Clicks and waits for what the click shows: a screen that differs from the one before."""
        before = self.screen()
        self.click(x, y)
        self.wait_for(what, lambda s: s != before)

    def drag(self, x1, y1, x2, y2):
        self.xdotool("mousemove", str(x1), str(y1), "mousedown", "1")
        for x, y in (((x1 + x2) // 2, (y1 + y2) // 2), (x2, y2)):
            time.sleep(0.2)
            self.xdotool("mousemove", str(x), str(y))
        time.sleep(0.2)
        self.xdotool("mouseup", "1")

    def end_server(self):
        self.xvfb.kill()
        self.xvfb.wait()

    def close(self):
        for p in (self.process, self.xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(self.work, ignore_errors=True)


# A pupil's way through type 1 ("podle věty SSS"), screen by screen.
def to_menu(run):
    run.wait_for("title", lambda s: s.shows(TITLE))
    run.click(320, 300)
    run.wait_for("menu", lambda s: s.shows(MENU))


def to_setup(run):
    to_menu(run)
    run.click(150, 165)
    run.wait_for("chosen topic", lambda s: s.shows(TOPIC_CHOSEN))
    run.click(480, 165)
    run.wait_for("setup screen", lambda s: s.shows(SETUP))


def to_exercise(run, name="Jan Novak"):
    """A series of one example."""
    to_setup(run)
    run.click(145, 267)
    run.xdotool("type", name)
    run.click(572, 468)
    run.wait_for("exercise screen", lambda s: s.shows(BOARD))


def to_segment_tool(run):
    """The exercise with the given sides drawn on the sample figure and the segment tool chosen
    for its first segment, AB: a drag on the board draws it."""
    to_exercise(run)
    for x, y in ((496, 327), (548, 270), (440, 270)):
        run.click_and_see(x, y, "given side drawn on the sample figure")
    run.click_and_see(62, 296, "segment tool chosen")  # "Úsečka"
    run.click_and_see(112, 303, "its first segment, AB, chosen")


def to_quit_question(run):
    to_menu(run)
    run.click(591, 42)  # "Konec"
    run.wait_for("quit question", lambda s: s.shows_a_box())


def finish_series(run):
    """Checks the one example and goes on: the series ends and its result is stored."""
    run.click(318, 42)
    run.wait_for("Pokračuj after Kontrola", lambda s: s.shows(CONTINUE))
    run.click(572, 468)


def box_picture(tool, title, text, question=False):
    """(x, y, width, height, RGB bytes) of the box the program shows with title and text: an
    error box, or with question its Yes/No question; drawn by the tool message_box_picture."""
    with tempfile.NamedTemporaryFile(suffix=".ppm") as f:
        place = run_within([tool, title, text, f.name] + (["question"] if question else []),
                           "message_box_picture", capture_output=True, text=True, check=True,
                           env=dict(os.environ, SDL_VIDEODRIVER="dummy"))
        x, y, width, height = map(int, place.stdout.split())
        rgb = f.read()[-3 * width * height:]
    return x, y, width, height, rgb


# Another pupil's program holding a file's lock: a process of its own, since the program reads the
# file, and closing any of its descriptors of the file would release a lock it held itself.
HOLD_LOCK = """
import fcntl, sys
held = open(sys.argv[1], "r+b")
fcntl.lockf(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
print("held", flush=True)
sys.stdin.read()
"""


class HeldLock:
    """The lock of the file at path, held by another process until release."""

    def __init__(self, path):
        self._holder = subprocess.Popen([sys.executable, "-c", HOLD_LOCK, path],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        if self._holder.stdout.readline() != b"held\n":
            raise AssertionError(f"the lock of {path} could not be taken")

    def release(self):
        self._holder.stdin.close()
        self._holder.wait()


def data_files(run):
    """Every file of the data folder with its bytes."""
    files = {}
    for name in sorted(os.listdir(run.data)):
        with open(os.path.join(run.data, name), "rb") as f:
            files[name] = f.read()
    return files
