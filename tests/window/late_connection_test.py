#!/usr/bin/env python3
"""Quitting never ends in an X error, whatever order the X server reads the program's requests in.

The program talks to Xvfb through a relay that passes everything at once on the program's first
connection and holds back what the program sends on any later one for half a second. A message
the program sends on a later connection, to its own window just before quitting, then reaches
the server after the window is gone: the server answers with an error and Xlib ends the program
with status 1. The pupil's quit ("Konec", then Enter for "Ano") must end with status 0 and
without an X error every time.

A run that has not ended after 60 s is shown with where the program waits and run once more:
this test is about how quitting ends; StartAndQuitUnderXvfb holds quitting to its time.

  late_connection_test.py PROGRAM DATA_DIR MEDIA_DIR [CYCLES]
"""
import os
import queue
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

HOLD_BACK = 0.5  # seconds


def pump(source, target, delay):
    """Copies source to target, each piece delay seconds after it arrived, in order."""
    pieces = queue.Queue()

    def send():
        while True:
            due, data = pieces.get()
            if data is None:
                break
            time.sleep(max(0.0, due - time.monotonic()))
            try:
                target.sendall(data)
            except OSError:
                break
        target.close()

    sender = threading.Thread(target=send, daemon=True)
    sender.start()
    while True:
        try:
            data = source.recv(65536)
        except OSError:
            data = b""
        if not data:
            break
        pieces.put((time.monotonic() + delay, data))
    pieces.put((0, None))


def claim_display():
    """A display number no server uses, held by its lock file while the relay runs."""
    for number in range(300, 400):
        try:
            fd = os.open(f"/tmp/.X{number}-lock", os.O_CREAT | os.O_EXCL | os.O_WRONLY, 0o444)
        except FileExistsError:
            continue
        os.write(fd, f"{os.getpid():10d}\n".encode())
        os.close(fd)
        return number
    raise RuntimeError("no free display number")


def relay(listener, server_path, run):
    """run["connections"] counts the connections of the program's present run."""
    while True:
        try:
            client, _ = listener.accept()
        except OSError:
            return
        server = socket.socket(socket.AF_UNIX)
        server.connect(server_path)
        delay = 0.0 if run["connections"] == 0 else HOLD_BACK
        run["connections"] += 1
        threading.Thread(target=pump, args=(client, server, delay), daemon=True).start()
        threading.Thread(target=pump, args=(server, client, 0.0), daemon=True).start()


def stacks_of(pid):
    """The program's threads as gdb sees them, to tell a hang from a slow start."""
    if not shutil.which("gdb"):
        return "(no gdb to show where it waits)"
    try:
        shown = subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt"],
                               capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        return "(gdb did not answer)"
    frames = [line for line in shown.stdout.splitlines() if line.startswith(("#", "Thread"))]
    return "\n".join(frames) or "(gdb could not attach)\n" + shown.stderr


def quit_as_a_pupil(program, env, xdotool_env):
    """(stalled, what went wrong): what went wrong is None when the program quit cleanly."""
    started = subprocess.Popen([program], env=env, stderr=subprocess.PIPE)
    errors = []  # read as it comes, so a talkative program never waits on a full pipe
    reader = threading.Thread(target=lambda: errors.append(started.stderr.read()), daemon=True)
    reader.start()
    deadline = time.monotonic() + 60
    while started.poll() is None and time.monotonic() < deadline:
        try:
            subprocess.run(["xdotool", "mousemove", "591", "42", "click", "1", "key", "Return"],
                           env=xdotool_env, stderr=subprocess.DEVNULL, timeout=10)
        except subprocess.TimeoutExpired:
            pass
        time.sleep(0.2)
    if started.poll() is None:
        stacks = stacks_of(started.pid)
        started.kill()
        started.wait()
        return True, "still running after 60 s\n" + stacks
    reader.join()
    text = b"".join(errors).decode(errors="replace")
    if started.returncode != 0 or "X Error" in text:
        return False, f"exit status {started.returncode}\n{text}"
    return False, None


def main():
    program, data, media = sys.argv[1:4]
    cycles = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    work = tempfile.mkdtemp(prefix="rysenka-late-connection-")
    shutil.copytree(data, os.path.join(work, "data"))
    with open(os.path.join(work, "Vortana.ini"), "w") as f:
        f.write(f"[RYSK1]\r\nCD={media}/\r\nHD={work}/data/\r\n")

    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "640x480x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write_fd],
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    server_display = os.read(read_fd, 16).decode().strip()
    relayed = claim_display()
    relay_path = f"/tmp/.X11-unix/X{relayed}"
    if os.path.exists(relay_path):  # left by a run that was killed; the lock is ours now
        os.remove(relay_path)
    listener = socket.socket(socket.AF_UNIX)
    failures = []
    try:
        listener.bind(relay_path)
        listener.listen()
        run = {"connections": 0}
        threading.Thread(target=relay, args=(listener, f"/tmp/.X11-unix/X{server_display}", run),
                         daemon=True).start()
        env = dict(os.environ, DISPLAY=f":{relayed}", WINDIR=work, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("XAUTHORITY", None)
        xdotool_env = dict(env, DISPLAY=f":{server_display}")
        for cycle in range(1, cycles + 1):
            for attempt in range(2):
                run["connections"] = 0
                stalled, failure = quit_as_a_pupil(program, env, xdotool_env)
                if not stalled or attempt == 1:
                    break
                print(f"cycle {cycle}: {failure}\nrunning it once more")
            if failure:
                print(f"cycle {cycle}: {failure}")
                failures.append(cycle)
    finally:
        listener.close()
        for path in (relay_path, f"/tmp/.X{relayed}-lock"):
            if os.path.exists(path):
                os.remove(path)
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{cycles - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
