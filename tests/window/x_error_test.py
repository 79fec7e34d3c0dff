#!/usr/bin/env python3
"""An X error ends the program at once: the built program under Xvfb, another client frees the
program's GC, its cursors, or its GC, cursors and pixmaps in turn (free_resources) while the
program shows the title, an exercise mid-drag (the mouse button held on the board) and the quit
question, and the pupil goes on there. Each time the program must be gone at once (it takes a
few milliseconds; the bound is what a busy machine keeps, a hang still fails it) with status 1
and one line on the standard error that names the error and the request, be gone also once its X
server is then ended, and leave the data files as they were.

  x_error_test.py PROGRAM DATA_DIR MEDIA_DIR FREE_RESOURCES
"""
import os
import re
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driven_program  # noqa: E402
from driven_program import AT_ONCE, TITLE  # noqa: E402

# The server's names of the request and of the error, as in
# "… request X_ShmPutImage (MIT-SHM): BadGC (invalid GC parameter)".
TOLD = re.compile(r"Rýsenka: the X server refused the request X_\w+( \([\w-]+\))?: "
                  r"(Bad\w+) \(.+\)")


def title(run):
    run.wait_for("title", lambda s: s.shows(TITLE))


def on_to_the_menu(run):
    run.click(320, 300)


def mid_drag(run):
    driven_program.to_segment_tool(run)
    before = run.screen()
    run.xdotool("mousemove", "250", "400", "mousedown", "1")
    time.sleep(0.2)
    run.xdotool("mousemove", "290", "400")
    run.wait_for("the segment drawn so far",
                 lambda s: s.pixel(270, 400) != before.pixel(270, 400))


def drag_on(run):
    """Draws on, lets go and moves to "Kontrola"."""
    run.xdotool("mousemove", "320", "400")
    time.sleep(0.2)
    run.xdotool("mouseup", "1")
    time.sleep(0.2)
    run.xdotool("mousemove", "318", "42")


def answer_no(run):
    run.xdotool("mousemove", "368", "283")  # "Ne"
    time.sleep(0.2)
    run.click(368, 283)


# Each screen with what the pupil does next there: it redraws the window and changes the pointer.
SCREENS = [
    ("the title", title, on_to_the_menu),
    ("an exercise mid-drag", mid_drag, drag_on),
    ("the quit question", driven_program.to_quit_question, answer_no),
]

# What is freed, and the errors the program may then meet first.
FREED = [
    ("its GC", ["gc"], {"BadGC"}),
    ("its cursors", ["cursor"], {"BadCursor"}),
    ("its GC, cursors and pixmaps in turn", ["gc", "cursor", "pixmap"], {"BadGC", "BadCursor"}),
]


def free_on(args, free_resources, reach, go_on, kinds, errors):
    """How many of each kind were freed, what the program said, and what went wrong when they were
    freed on the screen reach leads to and the pupil went on there."""
    run = driven_program.Run(*args)
    freed, said = "", []
    try:
        run.start()
        reach(run)
        shown = driven_program.data_files(run)
        freed = driven_program.run_within([free_resources, run.window(), *kinds], "free_resources",
                                          env=run.env, check=True, capture_output=True,
                                          text=True).stdout
        go_on(run)
        problems = []
        if not run.ends_within(AT_ONCE):
            problems.append(f"still running {AT_ONCE} s after the pupil went on")
        run.end_server()
        if not run.ends_within(AT_ONCE):
            problems.append(f"still running {AT_ONCE} s after its X server ended")
            run.process.kill()
        status = run.process.wait()
        said = run.errors().strip().splitlines()
        told = TOLD.fullmatch(said[0]) if len(said) == 1 else None
        if status != 1 or not told or told.group(2) not in errors:
            problems.append(f"ended with status {status} and said {said}")
        kept = driven_program.data_files(run)
        if kept != shown:
            problems.append("data files changed: " + ", ".join(
                n for n in kept.keys() | shown.keys() if kept.get(n) != shown.get(n)))
        return " ".join(freed.split()), said, problems
    except AssertionError as e:
        return " ".join(freed.split()), said, [str(e)]
    finally:
        run.close()


def main():
    args, free_resources = sys.argv[1:4], sys.argv[4]
    failed = False
    for screen, reach, go_on in SCREENS:
        for what, kinds, errors in FREED:
            freed, said, problems = free_on(args, free_resources, reach, go_on, kinds, errors)
            print(f"{what} freed on {screen} ({freed}): " +
                  ("; ".join(problems) if problems else f"ended at once, files kept: {said[0]}"))
            failed |= bool(problems)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
