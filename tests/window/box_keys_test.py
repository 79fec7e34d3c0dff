#!/usr/bin/env python3
"""The keyboard goes back to the box beneath when a box over it closes: the built program under
Xvfb ends a series whose storing brings a box, and the window is closed as a window manager
closes it (WM_DELETE_WINDOW), which brings the quit question over that box. Its "Ne" (Escape)
gives the box beneath back, and Enter and Escape answer it again:
- the retry question, the table's lock held by another pupil's program: Enter tries again (the
  question gives way to the notice), and the next time Escape gives up (the results table);
- the failure box, the table read-only: Enter closes it (the results table).

  box_keys_test.py PROGRAM DATA_DIR MEDIA_DIR MESSAGE_BOX_PICTURE CLOSE_REQUEST
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driven_program  # noqa: E402
from driven_program import RESULTS  # noqa: E402

QUIT = ("Ukončení aplikace", "Opravdu chcete ukončit tento program?")
RETRY = ("Ukládání výsledku", "Do tabulky výsledků právě ukládá jiný žák, a proto se váš výsledek "
         "zatím nepodařilo uložit. Chcete to zkusit znovu?")
READ_ONLY = ("Chyba", "Výsledek se nepodařilo uložit do tabulky výsledků. Soubor 01.res je jen "
             "pro čtení. Dříve uložené výsledky zůstaly zachovány. Řekněte to učiteli.")


def quit_question_and_back(run, close_request, quit_box, beneath, what):
    """Asks the window to close over the box beneath, and says "Ne" to the quit question."""
    driven_program.run_within([close_request, run.window()], "the close request", env=run.env,
                              check=True)
    run.wait_for(f"the quit question over {what}", lambda s: s.holds(quit_box))
    run.xdotool("key", "Escape")
    run.wait_for(f"{what} back after the quit question's Ne",
                 lambda s: s.holds(beneath) and not s.holds(quit_box))


def answer(run, key, answered, what):
    run.xdotool("key", key)
    run.wait_for(f"answer by {key} to {what} after the quit question", answered)


def retry_question(run, close_request, boxes):
    lock = driven_program.HeldLock(os.path.join(run.data, "01.res"))
    try:
        run.start()
        driven_program.to_exercise(run)
        driven_program.finish_series(run)
        run.xdotool("mousemove", "639", "0")  # the pointer off the boxes
        retry = boxes["retry"]
        run.wait_for("the retry question", lambda s: s.holds(retry))
        quit_question_and_back(run, close_request, boxes["quit"], retry, "the retry question")
        answer(run, "Return", lambda s: s.shows_a_box() and not s.holds(retry),
               "the retry question (the notice instead)")
        run.wait_for("the retry question again", lambda s: s.holds(retry))
        quit_question_and_back(run, close_request, boxes["quit"], retry, "the retry question")
        answer(run, "Escape", lambda s: s.shows(RESULTS), "the retry question (the results table)")
    finally:
        lock.release()


def failure_box(run, close_request, boxes):
    os.chmod(os.path.join(run.data, "01.res"), 0o444)
    run.start()
    driven_program.to_exercise(run)
    driven_program.finish_series(run)
    run.xdotool("mousemove", "639", "0")
    told = boxes["read-only"]
    run.wait_for("the failure box", lambda s: s.holds(told))
    quit_question_and_back(run, close_request, boxes["quit"], told, "the failure box")
    answer(run, "Return", lambda s: s.shows(RESULTS), "the failure box (the results table)")


def main():
    program, data, media, tool, close_request = sys.argv[1:6]
    boxes = {
        "quit": driven_program.box_picture(tool, *QUIT, question=True),
        "retry": driven_program.box_picture(tool, *RETRY, question=True),
        "read-only": driven_program.box_picture(tool, *READ_ONLY),
    }
    failed = False
    for what, play in (("the retry question", retry_question),
                       ("the failure box", failure_box)):
        run = driven_program.Run(program, data, media)
        try:
            play(run, close_request, boxes)
            outcome = "the keyboard answered it after the quit question"
        except AssertionError as e:
            outcome = str(e)
            failed = True
        finally:
            run.close()
        print(f"{what}: {outcome}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
