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


def write_exchange_seeds():
    out = os.path.join(HERE, "exchange-seeds")
    os.makedirs(out, exist_ok=True)
    for name, text in exchange_seeds().items():
        with open(os.path.join(out, name), "w", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
    write_exchange_seeds()
