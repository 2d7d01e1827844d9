#!/usr/bin/env python3
"""Writes the .sum fixtures of the print tests: an empty 10 x 10 board and a solved 12 x 12 board.

The solved board is given below as rows: '#' a black cell, a digit a placed digit. The clues are
the sums of the runs. Each byte of the file is the value + 48, except the raw header bytes and
the status byte; every byte 10 is written as 13, 10 (text mode).
"""
import os

SOLVED_12 = [
    "############",
    "#831#82346##",
    "#497#91785##",
    "#34##24#3429",
    "##6814#12763",
    "###49#679814",
    "#786#638#395",
    "#851237#21##",
    "#14382#5624#",
    "#6179#48##85",
    "###56934#438",
    "###91786#376",
]


def cells_of(rows):
    height, width = len(rows), len(rows[0])
    grid = {}
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            grid[x, y] = [50, 0, 0, 0, 0, 0, 0, 0, 0, 0] if ch == "#" else [20 + int(ch)] + [1] * 9
    for (x, y), cell in grid.items():
        if cell[0] != 50:
            continue
        for direction, (dx, dy) in ((1, (1, 0)), (2, (0, 1))):
            total, cx, cy = 0, x + dx, y + dy
            while cx < width and cy < height and grid[cx, cy][0] != 50:
                total += grid[cx, cy][0] - 20
                cx, cy = cx + dx, cy + dy
            cell[direction] = total
    return width, height, grid


def sum_file(width, height, grid, mode, status):
    out = bytearray([mode, 2, width, height, 48 + 3, 48, 48])
    for x in range(width):
        for y in range(height):
            out += bytes(48 + b for b in grid[x, y])
    out += b"0" * 10 + b"0" * 900
    out += bytes([status]) + b"\n" * 4
    return bytes(out).replace(b"\n", b"\r\n")


def empty(width, height):
    grid = {}
    for x in range(width):
        for y in range(height):
            grid[x, y] = [0 if x >= 1 and y >= 1 else 50] + [0] * 9
    return grid


def check_solved(rows):
    width, height, grid = cells_of(rows)
    assert all(len(row) == width for row in rows)
    for (x, y), cell in grid.items():
        if cell[0] == 50:
            continue
        for dx, dy in ((1, 0), (0, 1)):
            cx, cy = x, y
            while grid[cx - dx, cy - dy][0] != 50:
                cx, cy = cx - dx, cy - dy
            run = []
            while (cx, cy) in grid and grid[cx, cy][0] != 50:
                run.append(grid[cx, cy][0])
                cx, cy = cx + dx, cy + dy
            assert len(run) >= 2 and len(set(run)) == len(run), (x, y, run)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    check_solved(SOLVED_12)
    width, height, grid = cells_of(SOLVED_12)
    with open(os.path.join(here, "solved-12x12.sum"), "wb") as f:
        f.write(sum_file(width, height, grid, mode=3, status=7))
    with open(os.path.join(here, "empty-10x10.sum"), "wb") as f:
        f.write(sum_file(10, 10, empty(10, 10), mode=0, status=0))
