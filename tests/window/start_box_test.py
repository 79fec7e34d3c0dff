#!/usr/bin/env python3
"""Every box of a failed start ("Chyba": no Vortana.ini, no data files, no pictures) is drawn at
the screen's scale: under Xvfb, started on a 640 x 480 screen and on a 1366 x 768 one, the box's
title band is 1.6 times as wide on the larger screen. Its OK (Enter) ends the program with a
non-zero status, as a failed start must for whoever started it.

  start_box_test.py PROGRAM DATA_DIR MEDIA_DIR
"""
import os
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driven_program import AT_ONCE, run_within, wait_until  # noqa: E402

TITLE_BAND = (28, 62, 104)  # the message box's title band


def widest_band(work):
    """The widest run of the title band's colour in a row of the screen now."""
    with open(os.path.join(work, "Xvfb_screen0"), "rb") as f:
        header = struct.unpack(">25I", f.read(100))
        width, height, line_bytes = header[4], header[5], header[12]
        f.seek(header[0] + header[19] * 12)
        pixels = f.read(line_bytes * height)
    widest = 0
    for y in range(height):
        row = pixels[y * line_bytes:y * line_bytes + width * 4]
        run = sum(1 for x in range(width)
                  if (row[4 * x + 2], row[4 * x + 1], row[4 * x]) == TITLE_BAND)
        widest = max(widest, run)
    return widest


def title_band_width(program, size, ini):
    """(the widest title band seen, the exit status after Enter)"""
    work = tempfile.mkdtemp(prefix="rysenka-start-box-")
    if ini is not None:
        with open(os.path.join(work, "Vortana.ini"), "w") as f:
            f.write(ini)
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24",
                             "-fbdir", work, "-nolisten", "tcp"], pass_fds=[write_fd],
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    started = None
    try:
        display = os.read(read_fd, 16).decode().strip()
        env = dict(os.environ, DISPLAY=":" + display, WINDIR=work, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        started = subprocess.Popen([program], env=env)
        widest = 0

        def band_shown():
            nonlocal widest
            widest = widest_band(work)
            return widest > 0

        wait_until(f"start box on {size}", band_shown)
        status = None

        def ended_after_enter():
            nonlocal status
            run_within(["xdotool", "key", "Return"], "xdotool", env=env,
                       stderr=subprocess.DEVNULL)
            try:
                status = started.wait(timeout=1)
            except subprocess.TimeoutExpired:
                pass
            return status is not None

        wait_until(f"end after Enter on the start box on {size}", ended_after_enter, AT_ONCE)
        return widest, status
    finally:
        for p in (started, xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()


def main():
    program, data, media = sys.argv[1:4]
    empty = tempfile.mkdtemp(prefix="rysenka-empty-")
    starts = [
        ("no Vortana.ini", None),
        ("no data files", f"[RYSK1]\r\nCD={media}/\r\nHD={empty}/\r\n"),
        ("no pictures", f"[RYSK1]\r\nCD={empty}/\r\nHD={data}/\r\n"),
    ]
    failed = False
    for what, ini in starts:
        design, design_status = title_band_width(program, "640x480", ini)
        shown, shown_status = title_band_width(program, "1366x768", ini)
        print(f"{what}: title band {design} pixels on 640 x 480, {shown} on 1366 x 768; "
              f"status after OK {design_status} and {shown_status}")
        if design == 0 or abs(shown - 1.6 * design) > 2:
            print(f"{what}: the start's box is not drawn at the screen's scale")
            failed = True
        if design_status in (None, 0) or shown_status in (None, 0):
            print(f"{what}: the failed start did not end with a non-zero status")
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
