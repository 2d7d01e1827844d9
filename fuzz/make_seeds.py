#!/usr/bin/env python3
"""Writes the fuzzers' seed files: into fuzz/seeds small .sum files that reach the corners of
the reader (lone CR, byte 26, the largest board, a full history, a file cut short); into
fuzz/exchange-seeds the exchange texts of the bad-input cases (a pzprv3 file cut at every point
of its answer section, sizes too small, too large and far too large). The fixtures of
tests/data/model are seeds too; this reuses their byte-by-byte writer."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "fixtures", os.path.join(HERE, "..", "tests", "data", "model", "make_fixtures.py"))
fixtures = importlib.util.module_from_spec(spec)
spec.loader.exec_module(fixtures)


def main():
    out = os.path.join(HERE, "seeds")
    os.makedirs(out, exist_ok=True)
    empty5 = fixtures.sum_file(0, 2, 5, 5, 3, 0, fixtures.empty_board(5, 5), [0] * 10, [], 0)
    largest = fixtures.sum_file(1, 2, 25, 35, 1, 0, fixtures.empty_board(25, 35), [0] * 10,
                                [], 0)
    history = [(1 + i % 9, 1 + i % 9, i % 10) for i in range(300)]
    full = fixtures.sum_file(2, 2, 10, 10, 9, 300, fixtures.empty_board(10, 10), [0] * 10,
                             history, 0)
    odd = fixtures.empty_board(10, 26)
    odd[1][1] = [-35, -38, -22, 0, 0, 0, 0, 0, 0, 0]  # bytes 13, 10 and 26 among the cells
    corners = fixtures.sum_file(0, 1, 10, 26, 45, 0, odd, [0] * 10, [], 5)
    seeds = {
        "empty_5x5.sum": empty5,
        "largest_25x35.sum": largest,
        "history_300.sum": full,
        "cr_lf_26.sum": corners,
        "cut_in_cells.sum": empty5[:100],
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


# The 5 x 5 staircase of the exchange tests as the web editor writes it, with its answers.
PZPRV3_SAMPLE = ("pzprv3\nkakuro\n5\n5\n0 5 19 22 0 0 \n11 . . . 0,29 0,0 \n15 . . . . 0,8 \n"
                 "0 27,0 . . . . \n0 0,0 20,0 . . . \n0 0,0 0,0 10,0 . . \n2 4 5 . . \n"
                 "3 6 1 5 . \n. 9 7 8 3 \n. . 9 7 4 \n. . . 9 1 \n")


def exchange_seeds():
    """The bad inputs of the exchange readers, by name."""
    seeds = {}
    answers = PZPRV3_SAMPLE.index("2 4 5 . .")
    end = len(PZPRV3_SAMPLE.rstrip(" \n"))
    for cut in range(answers, end + 1):
        seeds["pzprv3-answers-cut-%03d.txt" % cut] = PZPRV3_SAMPLE[:cut]
    seeds["pzprv3-answers-history.txt"] = PZPRV3_SAMPLE + 'history:{\n "type": "pzpr"\n}\n'
    seeds["pzprv3-answers-short-history.txt"] = (PZPRV3_SAMPLE[:PZPRV3_SAMPLE.index(". 9 7")] +
                                                 "info:{}\n")
    seeds["pzprv3-answers-long-line.txt"] = PZPRV3_SAMPLE + ". . . 9 1 1 \n"
    seeds["pzprv3-size-0.txt"] = "pzprv3\nkakuro\n0\n5\n"
    seeds["pzprv3-size-huge.txt"] = "pzprv3\nkakuro\n5\n99999999\n"
    seeds["grid-size-1.txt"] = "1 5\n"
    seeds["grid-size-36.txt"] = "36 5\n"
    seeds["grid-size-huge.txt"] = "99999999 5\n- - - - -\n"
    seeds["grid-size-31x31.txt"] = "31 31\n"
    seeds["url-size-0.txt"] = "https://puzz.link/p?kakuro/0/5/k"
    seeds["url-size-10000.txt"] = "https://puzz.link/p?kakuro/10000/10000/k"
    seeds["url-size-100000.txt"] = "https://puzz.link/p?kakuro/100000/100000/k"
    seeds["url-size-30x30.txt"] = "https://puzz.link/p?kakuro/30/30/k"
    return seeds


# The answer actions fuzzer's input: width and height (5 + byte % 3), one byte per inner cell
# (black when byte % 4 is 0), one per clue (3 + byte % 43), then actions of four bytes: the
# action (byte % 12), column, row and digit.
ENTER, ERASE, TOGGLE, CLEAR, FILL, SWITCH, ACTION, UNDO_REDO, RESET, NEW = 0, 2, 3, 5, 6, 7, 8, 9, 10, 11


def answer_seeds():
    """An open 4 x 4 board with runs of 10 or of 30, and a 2 x 2 block of 3s that the analyser
    leaves open, each played through marks, entries, undo, redo and the modes."""
    def act(action, x=1, y=1, digit=1):
        return bytes([action, x - 1, y - 1, digit - 1])
    open4x4 = lambda clue: bytes([0, 0] + [1] * 16 + [clue - 3] * 8)
    # Columns 3 and 4 black, rows 3 and 4 black: the block of 3s in the corner.
    block = bytes([0, 0] + [1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0] + [0] * 4)
    play = (act(FILL) + act(TOGGLE, 2, 2, 5) + act(ENTER, 1, 1, 1) + act(ENTER, 2, 1, 2) +
            act(TOGGLE, 3, 3, 3) + act(ERASE, 2, 1) + act(UNDO_REDO, digit=2) +
            act(UNDO_REDO, digit=2) + act(UNDO_REDO, digit=1) + act(NEW) + act(UNDO_REDO, digit=2) +
            act(RESET) + act(TOGGLE, 4, 4, 9) + act(SWITCH) + act(SWITCH) + act(TOGGLE, 1, 2, 4) +
            act(ACTION) + act(ENTER, 1, 1, 1) + act(ENTER, 2, 2, 1) + act(TOGGLE, 3, 3, 2) +
            act(FILL) + act(ERASE, 1, 1) + act(SWITCH) + act(CLEAR, 4, 4))
    return {
        "open-4x4-runs-of-10": open4x4(10) + play,
        "open-4x4-runs-of-30": open4x4(30) + play,
        "block-of-3s": block + act(TOGGLE, 1, 1, 1) + act(ACTION) + act(ENTER, 1, 1, 1) +
                       act(ENTER, 2, 2, 1) + act(ENTER, 2, 1, 2) + act(ERASE, 2, 1) + act(NEW) +
                       act(RESET) + act(TOGGLE, 1, 2, 2) + act(SWITCH) + act(SWITCH),
    }


def write_answer_seeds():
    out = os.path.join(HERE, "answer-seeds")
    os.makedirs(out, exist_ok=True)
    for name, data in answer_seeds().items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


def write_exchange_seeds():
    out = os.path.join(HERE, "exchange-seeds")
    os.makedirs(out, exist_ok=True)
    for name, text in exchange_seeds().items():
        with open(os.path.join(out, name), "w", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
    write_exchange_seeds()
    write_answer_seeds()
