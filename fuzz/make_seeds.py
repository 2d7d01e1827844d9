#!/usr/bin/env python3
"""Writes the fuzzer's seed files into fuzz/seeds: small .sum files that reach the corners of
the reader (lone CR, byte 26, the largest board, a full history, a file cut short). The
fixtures of tests/data/model are seeds too; this reuses their byte-by-byte writer."""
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


if __name__ == "__main__":
    main()
