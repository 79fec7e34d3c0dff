#!/usr/bin/env python3
"""Footprint of the program on a virtual X screen (Xvfb), as a pupil starts it.

  bench/footprint.py [--build DIR] [--size 1024x768] [--screenshot OUT.png] [--starts N]

Starts the program from the build folder with the shipped data and media, and reports: start to
the title picture on the screen, CPU on the title screen over its ten seconds, and on the menu
afterwards: idle CPU, CPU per pointer move that changes a button's face (xdotool), threads and
resident memory (now and peak). Extra environment (for example
SDL_FRAMEBUFFER_ACCELERATION=1) is passed on to the program. With --starts N it only starts the
program N times and reports the fastest, the median and the slowest start to the title picture.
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


def read_screen(path):
    """Width, height, bytes per line and pixels of Xvfb's screen file (XWD, 32-bit pixels)."""
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    line_bytes, ncolors = header[12], header[19]
    offset = header_size + ncolors * 12
    return width, height, line_bytes, data[offset:offset + line_bytes * height]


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


def start_program(build, env, screen_file):
    """Starts the program; returns it and the seconds until its first picture was on the screen."""
    start = time.monotonic()
    program = subprocess.Popen([os.path.join(build, "app", "rysenka")], env=env)
    while read_screen(screen_file)[3].strip(b"\0") == b"":
        if time.monotonic() - start > 10 or program.poll() is not None:
            sys.exit("no picture within 10 s")
        time.sleep(0.002)
    return program, time.monotonic() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--screenshot", help="the menu screen as a PNG")
    parser.add_argument("--starts", type=int, help="only time this many starts")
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

        if args.starts:
            times = []
            for _ in range(args.starts):
                program, shown = start_program(build, env, screen_file)
                times.append(shown * 1000)
                program.kill()
                program.wait()
                program = None
                while read_screen(screen_file)[3].strip(b"\0") != b"":
                    time.sleep(0.01)  # the window has gone
            times.sort()
            print(f"start to title picture over {len(times)} starts: fastest {times[0]:.0f} ms, "
                  f"median {times[len(times) // 2]:.0f} ms, slowest {times[-1]:.0f} ms")
            return

        program, shown = start_program(build, env, screen_file)
        print(f"start to title picture: {shown * 1000:.0f} ms")
        print(f"threads on the title: {status(program.pid, 'Threads')}")

        # The title ends 10 s after it was loaded; measure whole seconds well inside that.
        time.sleep(max(0.0, 1 - shown))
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
        if args.screenshot:
            save_png(screen_file, args.screenshot)
    finally:
        for p in (program, xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
