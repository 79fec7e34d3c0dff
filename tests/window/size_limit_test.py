#!/usr/bin/env python3
"""A file-size limit never ends the program: the built program, started as a school's account
starts it (a file-size limit of 2000 bytes, the signal actions a shell gives), plays a series of
type 1 under Xvfb whose storing would make a file pass the limit, in one run the results table,
in another the results log. The program keeps running, tells the pupil that the write would pass
the account's limit, leaves that file as it was with no temporary beside it, and stores the
other file.

  size_limit_test.py PROGRAM DATA_DIR MEDIA_DIR MESSAGE_BOX_PICTURE
"""
import os
import resource
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driven_program  # noqa: E402

LIMIT = 2000
TABLE_NOT_STORED = ("Výsledek se nepodařilo uložit do tabulky výsledků.",
                    " Dříve uložené výsledky zůstaly zachovány. Řekněte to učiteli.")
RECORD_NOT_STORED = ("Výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat).",
                     " Dříve zapsané výsledky zůstaly zachovány. Řekněte to učiteli.")
OVER_LIMIT = " Zápis by překročil limit nastavený pro tento účet."
DISK_FULL = " Disk je plný."


def limit_file_size():
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))


def play(args, over, fill):
    """Plays the series with the file `over` filled past the limit; returns what went wrong."""
    program, data, media, tool = args
    run = driven_program.Run(program, data, media)
    try:
        for name, size in fill.items():
            with open(os.path.join(run.data, name), "wb") as f:
                f.write(size)
        before = driven_program.data_files(run)
        message = TABLE_NOT_STORED if over == "01.res" else RECORD_NOT_STORED
        told = driven_program.box_picture(tool, "Chyba", message[0] + OVER_LIMIT + message[1])
        misleading = driven_program.box_picture(tool, "Chyba", message[0] + DISK_FULL + message[1])
        run.start(preexec=limit_file_size)
        driven_program.to_exercise(run)
        driven_program.finish_series(run)
        run.xdotool("mousemove", "639", "0")  # the pointer off the box
        run.wait_for("box that says why", lambda s: s.holds(told) or s.holds(misleading))
        problems = []
        if run.screen().holds(misleading):
            problems.append("the box says that the disk is full, not that the write would pass "
                            "the account's limit")
        run.xdotool("key", "Return")
        run.wait_for("results table", lambda s: s.shows(driven_program.RESULTS))
        if run.process.poll() is not None:
            problems.append(f"the program ended with status {run.process.returncode}")
        after = driven_program.data_files(run)
        if after.get(over) != before[over]:
            problems.append(f"{over} changed")
        leftovers = [name for name in after if ".~" in name]
        if leftovers:
            problems.append(f"temporaries left: {leftovers}")
        other = "Vysledky.dat" if over == "01.res" else "01.res"
        stored = b"Jan Novak" in after[other][len(before[other]):]
        if not after[other].startswith(before[other]) or not stored:
            problems.append(f"{other} did not get the result")
        return problems
    except AssertionError as e:
        return [str(e)]
    finally:
        run.close()


def main():
    args = sys.argv[1:5]
    old_rows = b"".join(b"Pupil %03d|10|0|1\r\n" % i for i in range(200))  # 3600 bytes
    old_records = b"=" * 75 + b"\r\n"
    cases = [
        ("the results table past the limit", "01.res", {"01.res": old_rows}),
        ("the results log past the limit", "Vysledky.dat",
         {"Vysledky.dat": old_records * (LIMIT // len(old_records) + 5)}),
    ]
    failed = False
    for what, over, fill in cases:
        problems = play(args, over, fill)
        print(f"{what}: {'; '.join(problems) if problems else 'kept running, told, file kept'}")
        failed |= bool(problems)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
