"""Every cell of a screen shown through ozek's renderer, read back by a
terminal emulator (pyte) on a pseudo-terminal of the size given, against
what the in-memory screen holds: the glyph of each PC character, its text
and background colours, blink, and the cursor's place.

    terminal_cells.py RENDER-PROBE MODE ROWS

On 24 rows the bottom row (key help) is shown in place of row 24 when that
row holds only frame lines; otherwise the view starts at row 2.
"""
import fcntl
import os
import pty
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time

import pyte
import pyte.graphics

COLUMNS, SCREEN_ROWS = 80, 25

# The glyphs of the control codes and of 127; code 0 is shown as a blank.
CONTROL_GLYPHS = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def glyph(character):
    if character < 0x20:
        return CONTROL_GLYPHS[character]
    if character == 0x7F:
        return "⌂"
    return bytes([character]).decode("cp437")


# The PC palette's first eight colours as the terminal names them (brown
# is the terminal's yellow, light grey its white).
COLOUR_NAMES = ["black", "blue", "green", "cyan", "red", "magenta", "brown", "white"]
# The same eight in the terminal's (ANSI) order: red is 1, blue 4.
ANSI_NUMBER = [0, 4, 2, 6, 1, 5, 3, 7]
LIGHT_GREY_ON_BLACK = 0x07


def expected_style(attribute):
    """(fg, bg, bold, blink): light grey on black is the terminal's own
    colours; the bright text colours are colours 8 to 15 of the terminal;
    nothing is bold."""
    text, background = attribute & 0x0F, (attribute >> 4) & 0x07
    blink = bool(attribute & 0x80)
    if attribute & 0x7F == LIGHT_GREY_ON_BLACK:
        return ("default", "default", False, blink)
    fg = COLOUR_NAMES[text] if text < 8 else pyte.graphics.FG_BG_256[8 + ANSI_NUMBER[text & 7]]
    return (fg, COLOUR_NAMES[background], False, blink)


class BlinkingScreen(pyte.Screen):
    """pyte keeps no blink attribute; this screen keeps it in the place of
    strike-through (SGR 9 and 29), which the renderer never sends. pyte
    also takes a bright colour (SGR 90-97, 100-107) for its dark one with
    bold; here it is the same colour as SGR 38;5 and 48;5 give, its own."""

    def select_graphic_rendition(self, *attrs, **kwargs):
        mapped, colour_follows = [], 0
        for attr in attrs:
            if colour_follows:
                colour_follows -= 1
            elif attr in (38, 48):
                colour_follows = 4  # 5;n or 2;r;g;b
            elif 90 <= attr <= 97:
                mapped += [38, 5, attr - 90 + 8]
                continue
            elif 100 <= attr <= 107:
                mapped += [48, 5, attr - 100 + 8]
                continue
            else:
                attr = {5: 9, 25: 29}.get(attr, attr)
            mapped.append(attr)
        super().select_graphic_rendition(*mapped, **kwargs)


def frame_only(cells, row):
    return all(c == 0x20 or c == 0 or 0xB0 <= c <= 0xDF for c, _ in cells[row])


def row_map(cells, rows):
    """The console row (1..25) each terminal row (1..rows) shows."""
    if rows >= SCREEN_ROWS:
        return list(range(1, SCREEN_ROWS + 1))
    bottom_text = any(c not in (0x20, 0) for c, _ in cells[SCREEN_ROWS])
    if bottom_text and frame_only(cells, SCREEN_ROWS - 1):
        return list(range(1, rows)) + [SCREEN_ROWS]
    first = 2 if bottom_text else 1
    return list(range(first, first + rows))


def run_probe(probe, mode, rows, cells_path):
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, COLUMNS, 0, 0))
    env = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin", "HOME": "/"}
    process = subprocess.Popen([probe, mode, cells_path], stdin=slave, stdout=slave, stderr=slave,
                               env=env, start_new_session=True)
    os.close(slave)
    screen = BlinkingScreen(COLUMNS, rows)
    stream = pyte.ByteStream(screen)
    deadline = time.monotonic() + 20
    while screen.title != "ozek-rendered":
        left = deadline - time.monotonic()
        if left <= 0 or process.poll() is not None:
            sys.exit(f"{mode}, {rows} rows: the screen was not shown (status {process.poll()})")
        ready, _, _ = select.select([master], [], [], left)
        if ready:
            stream.feed(os.read(master, 65536))
    os.write(master, b"q")
    status = process.wait(timeout=20)
    os.close(master)
    if status != 0:
        sys.exit(f"{mode}, {rows} rows: the probe ended with status {status}")
    return screen


def main():
    probe, mode, rows = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with tempfile.TemporaryDirectory() as folder:
        cells_path = os.path.join(folder, "cells")
        screen = run_probe(probe, mode, rows, cells_path)
        with open(cells_path, "rb") as f:
            data = f.read()
    if len(data) != 2 * COLUMNS * SCREEN_ROWS:
        sys.exit(f"the probe wrote {len(data)} bytes of cells")
    cells = {row: [(data[2 * ((row - 1) * COLUMNS + c)], data[2 * ((row - 1) * COLUMNS + c) + 1])
                   for c in range(COLUMNS)] for row in range(1, SCREEN_ROWS + 1)}
    faults = []
    shown_rows = row_map(cells, rows)
    for terminal_row, console_row in enumerate(shown_rows):
        for column in range(COLUMNS):
            character, attribute = cells[console_row][column]
            cell = screen.buffer[terminal_row][column]
            want = (glyph(character),) + expected_style(attribute)
            got = (cell.data, cell.fg, cell.bg, cell.bold, cell.strikethrough)
            if cell.reverse:
                got += ("reverse",)
            if got != want:
                faults.append(f"column {column + 1}, row {console_row} (terminal row {terminal_row + 1}):"
                              f" character {character:#04x}, attribute {attribute:#04x}: {got} instead of {want}")
    cursor_row, cursor_column = (25, 7) if mode == "framed" else (10, 33)
    want_cursor = (cursor_column - 1, shown_rows.index(cursor_row))
    if (screen.cursor.x, screen.cursor.y) != want_cursor or screen.cursor.hidden:
        faults.append(f"the cursor at {(screen.cursor.x, screen.cursor.y)} (hidden {screen.cursor.hidden})"
                      f" instead of {want_cursor}")
    if faults:
        print(f"{mode}, {rows} rows: {len(faults)} cells differ", *faults[:20], sep="\n", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
