#!/usr/bin/env python3
"""Footprint of the program on a virtual X screen (Xvfb), as a pupil starts it.

  bench/footprint.py [--build DIR] [--size 1024x768] [--screenshot OUT.png]
                     [--starts N [--against DIR]]

Starts the program from the build folder with the shipped data and media, and reports: start to
the title picture on the screen, CPU on the title screen over its ten seconds, and on the menu
afterwards: idle CPU, CPU per pointer move that changes a button's face (xdotool), threads and
resident memory (now and peak). Extra environment (for example
SDL_FRAMEBUFFER_ACCELERATION=1) is passed on to the program. With --starts N it only starts the
program N times and reports the fastest, the median and the slowest start to the title picture.
--against DIR measures a second build in the same run, on the same screen and data (with
--starts, started in turn with the first), to compare the two side by side.
Needs Xvfb.
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TICKS = os.sysconf("SC_CLK_TCK")


def screen_layout(path):
    """Width, height, bytes per line and where the pixels start in Xvfb's screen file (XWD,
    32-bit pixels)."""
    with open(path, "rb") as f:
        header = struct.unpack(">25I", f.read(100))
    header_size, width, height = header[0], header[4], header[5]
    line_bytes, ncolors = header[12], header[19]
    return width, height, line_bytes, header_size + ncolors * 12


def read_screen(path):
    """Width, height, bytes per line and pixels of Xvfb's screen file."""
    width, height, line_bytes, offset = screen_layout(path)
    with open(path, "rb") as f:
        f.seek(offset)
        return width, height, line_bytes, f.read(line_bytes * height)


def save_png(screen_file, out):
    width, height, line_bytes, pixels = read_screen(screen_file)
    rows = bytearray()
    for y in range(height):
        row = pixels[y * line_bytes:y * line_bytes + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b"\0" + rgb

    def chunk(kind, body):
        crc = zlib.crc32(kind + body) & 0xFFFFFFFF
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)

    with open(out, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
        f.write(chunk(b"IEND", b""))


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return line.split()[1]
    return "?"


def screen_point(x, y, size):
    """Where the frame pixel (x, y) lies on a full screen of this size (the program's placement)."""
    width, height = (int(v) for v in size.split("x"))
    fit = min(width / 640, height / 480)
    scale = int(fit) if int(fit) >= 1 and int(fit) >= 0.85 * fit else fit
    w, h = round(640 * scale), round(480 * scale)
    return (width - w) // 2 + int((x + 0.5) * scale), (height - h) // 2 + int((y + 0.5) * scale)


def picture_shown(screen_file):
    """A check, cheap enough to make every millisecond, whether a picture is on the screen: three
    rows across it are looked at (the window is black until its first picture)."""
    width, height, line_bytes, offset = screen_layout(screen_file)
    rows = [offset + height * k // 4 * line_bytes for k in (1, 2, 3)]

    def shown():
        with open(screen_file, "rb") as f:
            for at in rows:
                f.seek(at)
                if f.read(width * 4).strip(b"\0"):
                    return True
        return False
    return shown


def start_program(build, env, shown):
    """Starts the program; returns it and the seconds until its first picture was on the screen."""
    start = time.monotonic()
    program = subprocess.Popen([os.path.join(build, "app", "rysenka")], env=env)
    while not shown():
        if time.monotonic() - start > 10 or program.poll() is not None:
            sys.exit("no picture within 10 s")
        time.sleep(0.001)
    return program, time.monotonic() - start


def measure(build, env, shown, args):
    """Starts a build and reports its figures on the title and the menu; returns the program,
    still on the menu."""
    program, seconds = start_program(build, env, shown)
    print(f"start to title picture: {seconds * 1000:.0f} ms")
    print(f"threads on the title: {status(program.pid, 'Threads')}")

    # The title ends 10 s after it was loaded; measure whole seconds well inside that.
    time.sleep(max(0.0, 1 - seconds))
    cpu0 = cpu_seconds(program.pid)
    time.sleep(8)
    print(f"CPU on the title screen: {(cpu_seconds(program.pid) - cpu0) / 8 * 100:.1f} % of a core")

    time.sleep(2)  # the menu is up
    cpu0 = cpu_seconds(program.pid)
    time.sleep(5)
    print(f"CPU idle on the menu: {(cpu_seconds(program.pid) - cpu0) / 5 * 100:.1f} % of a core")
    # The pointer goes to and fro between two topic buttons: each move lights one.
    moves = 100
    points = [screen_point(150, 166, args.size), screen_point(150, 227, args.size)]
    cpu0 = cpu_seconds(program.pid)
    for i in range(moves):
        subprocess.run(["xdotool", "mousemove", *map(str, points[i % 2])], env=env, check=True)
        time.sleep(0.03)
    time.sleep(0.2)
    per_move = (cpu_seconds(program.pid) - cpu0) / moves
    print(f"CPU per move between two menu buttons: {per_move * 1000:.1f} ms")
    print(f"threads on the menu: {status(program.pid, 'Threads')}")
    print(f"resident memory on the menu: {int(status(program.pid, 'VmRSS')) / 1024:.1f} MB, "
          f"peak {int(status(program.pid, 'VmHWM')) / 1024:.1f} MB")
    return program


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--screenshot", help="the menu screen as a PNG")
    parser.add_argument("--starts", type=int, help="only time this many starts")
    parser.add_argument("--against", help="another build folder, measured in the same run on the "
                        "same screen and data")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    work = tempfile.mkdtemp(prefix="rysenka-footprint-")
    xvfb = program = None
    try:
        shutil.copytree(os.path.join(build, "data"), os.path.join(work, "data"))
        with open(os.path.join(work, "Vortana.ini"), "w", newline="") as f:
            f.write(f"[RYSK1]\r\nCD={build}/media/\r\nHD={work}/data/\r\n")
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", args.size + "x24",
             "-fbdir", work, "-nolisten", "tcp"], pass_fds=[write_fd],
            stderr=subprocess.DEVNULL)
        os.close(write_fd)
        display = os.read(read_fd, 16).decode().strip()
        screen_file = os.path.join(work, "Xvfb_screen0")
        env = dict(os.environ, DISPLAY=":" + display, WINDIR=work)
        shown = picture_shown(screen_file)

        if args.starts:
            builds = [build] + ([os.path.abspath(args.against)] if args.against else [])
            times = {b: [] for b in builds}
            for _ in range(args.starts):
                for b in builds:
                    program, seconds = start_program(b, env, shown)
                    times[b].append(seconds * 1000)
                    program.kill()
                    program.wait()
                    program = None
                    while read_screen(screen_file)[3].strip(b"\0") != b"":
                        time.sleep(0.01)  # the window has gone
            for b, t in times.items():
                t.sort()
                print(f"{b}: start to title picture over {len(t)} starts: fastest {t[0]:.0f} ms, "
                      f"median {t[len(t) // 2]:.0f} ms, slowest {t[-1]:.0f} ms")
            return

        for b in [build] + ([os.path.abspath(args.against)] if args.against else []):
            if args.against:
                print(f"{b}:")
            program = measure(b, env, shown, args)
            if args.screenshot and b == build:
                save_png(screen_file, args.screenshot)
            program.kill()
            program.wait()
            program = None
            while read_screen(screen_file)[3].strip(b"\0") != b"":
                time.sleep(0.01)  # the window has gone
    finally:
        for p in (program, xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
