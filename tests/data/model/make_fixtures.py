#!/usr/bin/env python3
"""Writes the .sum fixtures of this folder byte by byte, as the older releases of the program
wrote them: header, cells, combination mask, 300 history triples, status, four line feeds, with
every line feed stored as CR LF. Independent of the program's own writer on purpose.

Run from anywhere: python3 tests/data/model/make_fixtures.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BLACK = 50


def empty_board(width, height):
    """Column-major cells of 10 stored bytes; border column 0 and row 0 black."""
    cells = [[[0] * 10 for _ in range(36)] for _ in range(26)]
    for x in range(26):
        for y in range(36):
            if not (1 <= x < width and 1 <= y < height):
                cells[x][y][0] = BLACK
    return cells


def sum_file(mode, paint_stage, width, height, selected, history_count, cells, combo, history,
             status):
    out = bytearray([mode, paint_stage, width, height, selected + 48,
                     history_count // 100 + 48, history_count % 100 + 48])
    for x in range(width):
        for y in range(height):
            out += bytes((b + 48) & 0xFF for b in cells[x][y])
    out += bytes((b + 48) & 0xFF for b in combo)
    triples = list(history) + [(0, 0, 0)] * (300 - len(history))
    for column, row, value in triples:
        out += bytes([(column + 48) & 0xFF, (row + 48) & 0xFF, (value + 48) & 0xFF])
    out += bytes([status]) + b"\n\n\n\n"
    return bytes(out).replace(b"\n", b"\r\n")


def answering_10x10():
    """A puzzle being solved by hand: clues, three entries, one of them erased again."""
    cells = empty_board(10, 10)
    # A black cell inside the board with both clues, and clues on the border.
    cells[4][4] = [BLACK, 17, 24, 0, 0, 0, 0, 0, 0, 0]
    cells[0][1][1] = 45
    cells[1][0][2] = 16
    cells[0][4][1] = 7
    cells[4][0][2] = 10
    cells[3][1][0] = 20 + 6
    cells[1][1][0] = 20 + 9
    # A combination mask left by an earlier analysis: "9" then "0"/"1" characters.
    combo = [ord(c) for c in "9001101111"]
    history = [(3, 1, 0), (1, 1, 0), (2, 1, 0), (2, 1, 4), (7, 7, 0)]  # last one beyond the count
    return sum_file(2, 2, 10, 10, 9, 4, cells, combo, history, 0)


def solved_12x8():
    """After the analyser: digits with all nine candidate flags, run records, status 7."""
    cells = empty_board(12, 8)
    cells[0][1] = [BLACK, 3, 0, 0, 0, 0, 0, 0, 0, 0]
    for x in range(3, 11):
        cells[x][1][0] = BLACK
    cells[1][0] = [BLACK, 0, 4, 0, 0, 0, 0, 0, 0, 0]
    cells[2][0] = [BLACK, 0, 6, 0, 0, 0, 0, 0, 0, 0]
    cells[1][1] = [21] + [1] * 9
    cells[2][1] = [22] + [1] * 9
    cells[1][2] = [23] + [1] * 9
    cells[2][2] = [0, 1, 0, 1, 1, 1, 1, 1, 1, 1]  # an open cell with candidates 2 and 4 left
    cells[0][2] = [BLACK, 9, 0, 5, 1, 1, 0, 0, 0, 0]
    combo = [ord(c) for c in "9111111101"]
    return sum_file(3, 2, 12, 8, 1, 0, cells, combo, [], 7)


def tall_10x26():
    """Height 26 is stored as the byte 26; width 10 as CR LF."""
    cells = empty_board(10, 26)
    cells[0][25][1] = 12
    return sum_file(0, 2, 10, 26, 12, 0, cells, [0] * 10, [], 0)


def main():
    fixtures = {
        "answering_10x10.sum": answering_10x10(),
        "solved_12x8.sum": solved_12x8(),
        "tall_10x26.sum": tall_10x26(),
    }
    for name, data in fixtures.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
