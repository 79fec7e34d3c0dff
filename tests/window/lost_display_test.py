#!/usr/bin/env python3
"""A lost display ends the program promptly: the built program under Xvfb, the X server ended
while the program is on each of its kinds of screen, and its window destroyed by another client
(xdotool windowclose) on the screens that differ in what they do with the window then, and as the
program draws it anew, so that the first request to meet the destroyed window is a drawing. Each
time the program must be gone at once (within what a busy machine keeps) with status 1 and its one
line on the standard error that tells which of the two happened, leave no shared memory segment
behind, and leave the data files as they were (a result stored before stays; one waiting for a
lock is left as a kill would leave it: not stored, no temporary).

  lost_display_test.py PROGRAM DATA_DIR MEDIA_DIR
"""
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driven_program  # noqa: E402
from driven_program import AT_ONCE, TITLE  # noqa: E402

LOST = "Rýsenka: the connection to the display was lost"
DESTROYED = "Rýsenka: the window was destroyed by another program"


def exercise_with_a_segment(run):
    driven_program.to_segment_tool(run)
    before = run.screen()
    run.drag(250, 400, 320, 400)
    run.wait_for("segment on the board", lambda s: s.pixel(280, 400) != before.pixel(280, 400))


def results_table(run):
    driven_program.to_exercise(run)
    driven_program.finish_series(run)
    run.wait_for("results table", lambda s: s.shows(driven_program.RESULTS))

    def stored():
        files = driven_program.data_files(run)
        return all(b"Jan Novak" in files[name] for name in ("01.res", "Vysledky.dat"))

    driven_program.wait_until("row in the table and record in the log", stored)


def result_waiting(run):
    """The table held by another pupil's program while the series ends."""
    driven_program.to_exercise(run)
    run.held = driven_program.HeldLock(os.path.join(run.data, "01.res"))
    driven_program.finish_series(run)
    run.wait_for("storing notice", lambda s: s.shows_a_box())


SCREENS = [
    ("the title", lambda run: run.wait_for("title", lambda s: s.shows(TITLE))),
    ("the menu", driven_program.to_menu),
    ("the setup screen", driven_program.to_setup),
    ("an exercise with a segment on the board", exercise_with_a_segment),
    ("the quit question", driven_program.to_quit_question),
    ("the results table after a series", results_table),
    ("a result waiting for the table's lock", result_waiting),
]


def end_the_server(run):
    run.end_server()


def destroy_the_window(run):
    run.xdotool("windowclose", run.window())


def destroy_as_it_is_redrawn(run):
    """Destroys the window as the program draws it anew. Losing a window that holds the pointer or
    the input focus has the program answer with other requests on it first (a cursor, a grab), so
    the pointer goes to the server's other screen and the focus to that screen's root before; the
    window is then unmapped, mapped again, which has it drawn anew, and destroyed. Should that
    drawing come before the window is gone, the title's end draws the menu on it."""
    run.xdotool("mousemove", "--screen", "1", "10", "10")
    roots = driven_program.run_within(
        ["xdotool", "search", "--screen", "1", "--maxdepth", "0", ""],
        "xdotool's search for the other screen's root", env=run.env, capture_output=True,
        text=True).stdout.split()
    if not roots:
        raise AssertionError("the other screen's root window was not found")
    run.xdotool("windowfocus", roots[0])
    time.sleep(0.5)  # the program lets go of the pointer and the focus while the window is there
    window = run.window()
    run.xdotool("windowunmap", window, "windowmap", window, "windowclose", window)


# How the display is lost, the line that tells it, on which screens, and whether the server has a
# second screen for the pointer to leave the program's window for. The window destroyed: as it
# comes up, while it is drawn on, under a box waiting for an answer, while timers try a lock, and
# as the program draws it.
WAYS = [
    ("the X server ended", end_the_server, LOST, SCREENS, False),
    ("the window destroyed", destroy_the_window, DESTROYED,
     [SCREENS[0], SCREENS[3], SCREENS[4], SCREENS[6]], False),
    ("the window destroyed as it is drawn anew", destroy_as_it_is_redrawn, DESTROYED, [SCREENS[0]],
     True),
]


def shared_memory_of(pid):
    with open("/proc/sysvipc/shm") as f:
        rows = [line.split() for line in f.readlines()[1:]]
    return [row[1] for row in rows if row[4] == str(pid)]  # the shmid of each one pid made


def lose_display_on(args, reach, lose, told, other_screen):
    """What went wrong when lose took the display away on the screen reach leads to; told is
    how the program's line begins."""
    run = driven_program.Run(*args)
    run.held = None
    try:
        shipped = driven_program.data_files(run)
        run.start(other_screen=other_screen)
        reach(run)
        shown = driven_program.data_files(run)
        lose(run)
        if not run.ends_within(AT_ONCE):
            return [f"still running {AT_ONCE} s after the display was lost"]
        status = run.process.returncode
        problems = []
        errors = run.errors().strip().splitlines()
        if status != 1 or len(errors) != 1 or not errors[0].startswith(told):
            problems.append(f"ended with status {status} and said {errors}")
        kept = driven_program.data_files(run)
        if kept != shown:
            problems.append("data files changed after the display was lost: " +
                            ", ".join(n for n in kept.keys() | shown.keys()
                                      if kept.get(n) != shown.get(n)))
        if run.held and kept["01.res"] != shipped["01.res"]:
            problems.append("the waiting row was stored in the held table")
        if reach is results_table and b"Jan Novak" not in kept["01.res"]:
            problems.append("the stored row is not in the table")
        # The X server lets go of the program's segments once it has seen the connection close.
        try:
            driven_program.wait_until("removal of the program's shared memory segments",
                                      lambda: not shared_memory_of(run.process.pid))
        except AssertionError as e:
            problems.append(str(e))
        return problems
    except AssertionError as e:
        return [str(e)]
    finally:
        if run.held:
            run.held.release()
        run.close()


def main():
    args = sys.argv[1:4]
    failed = False
    for way, lose, told, screens, other_screen in WAYS:
        for what, reach in screens:
            problems = lose_display_on(args, reach, lose, told, other_screen)
            print(f"{way} on {what}: "
                  f"{'; '.join(problems) if problems else 'ended at once, files kept'}")
            failed |= bool(problems)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
