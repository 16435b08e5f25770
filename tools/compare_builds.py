#!/usr/bin/env python3
"""Runs the same headless shows on the native program and on the WebAssembly one under
node, and compares what they wrote: status, standard output and error, the trace line by
line, the page dumps and screenshots pixel by pixel (palette indices and colours).

The shows: every run of tests/scripts/show_matrix.sh, and the three scene kinds with each
lawn colour at every level 0 to 8 (the other two at their default); --quick takes a few
of each. Then a few host command lines that end in a host error or before the show.
Prints one line a case, then the figures; exits 1 when anything differs.

  tools/compare_builds.py [--quick] [--jobs N] NATIVE_PROGRAM WEB_PROGRAM.js
"""

import argparse
import concurrent.futures
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
MATRIX = ROOT / "tests" / "scripts" / "show_matrix.sh"
SHOTS_PER_SHOW = 8


class Show:
    def __init__(self, name, clock, keys, tail):
        self.name = name
        self.args = ["--headless", f"--clock={clock}"]
        if keys != "-":
            self.args.append(f"--keys={keys}")
        self.tail = tail.split()


def matrix_shows():
    """The runs of the show matrix, read from its table."""
    text = MATRIX.read_text()
    table = re.search(r"<<'TABLE'\n(.*?)\nTABLE\n", text, re.S).group(1)
    shows = []
    for line in table.splitlines():
        name, clock, keys, _latest, tail = line.split("|")
        shows.append(Show(name, clock, keys, tail))
    return shows


def lawn_shows():
    """Each scene kind with one lawn colour at each level, from 0 to 8."""
    return [
        Show(f"lawn-s{kind}-{colour.lower()}{level}", "12:00:00", "-", f"/X/S{kind}/{colour}{level}/D1")
        for kind in (1, 2, 3)
        for colour in "RVB"
        for level in range(9)
    ]


def quick(shows, lawn):
    """About a fifth of the matrix, and the lowest and highest levels of each colour."""
    kept = [show for i, show in enumerate(shows) if i % 5 == 0]
    kept += [show for show in lawn if show.name[-1] in "08"]
    return kept


def decode_png(data):
    """(width, height, palette bytes, pixel bytes) of an 8-bit indexed PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    at, idat, palette, width, height = 8, b"", b"", 0, 0
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack(">I", data[at + 8 + length : at + 12 + length])[0]:
            raise ValueError(f"bad CRC in {kind!r}")
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if (depth, colour_type) != (8, 3):
                raise ValueError("not 8-bit indexed")
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    pixels, previous = bytearray(), bytearray(width)
    for y in range(height):
        row_at = y * (width + 1)
        kind, row = raw[row_at], bytearray(raw[row_at + 1 : row_at + 1 + width])
        for x in range(width if kind != 0 else 0):
            left = row[x - 1] if x > 0 else 0
            up = previous[x]
            up_left = previous[x - 1] if x > 0 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                row[x] = (row[x] + nearest) & 0xFF
        pixels += row
        previous = row
    return width, height, palette, bytes(pixels)


class Figures:
    def __init__(self):
        self.shows = self.runs = 0
        self.trace_lines = self.trace_lines_differing = 0
        self.pictures = self.pixels = self.pixels_differing = 0
        self.other_differences = 0  # statuses, outputs, files present on one side only

    def add(self, other):
        for key, value in vars(other).items():
            setattr(self, key, getattr(self, key) + value)


def run(program, args, folder):
    """Status, stdout and stderr of one run in its own folder."""
    folder.mkdir(parents=True)
    command = [program, *args] if not program.endswith(".js") else ["node", program, *args]
    done = subprocess.run(command, cwd=folder, capture_output=True, timeout=600)
    return done.returncode, done.stdout, done.stderr


def compare_files(native_dir, web_dir, figures, notes):
    names = sorted({p.relative_to(d) for d in (native_dir, web_dir) for p in d.rglob("*") if p.is_file()})
    for name in names:
        a, b = native_dir / name, web_dir / name
        if not (a.exists() and b.exists()):
            figures.other_differences += 1
            notes.append(f"{name} written by one build only")
        elif name.suffix == ".png":
            wa, ha, pa, xa = decode_png(a.read_bytes())
            wb, hb, pb, xb = decode_png(b.read_bytes())
            figures.pictures += 1
            figures.pixels += wa * ha
            if (wa, ha) != (wb, hb):
                figures.pixels_differing += wa * ha
                notes.append(f"{name}: {wa}x{ha} against {wb}x{hb}")
                continue
            # A pixel differs when its index or the colour its index shows differs.
            def differs(i):
                return xa[i] != xb[i] or pa[3 * xa[i] : 3 * xa[i] + 3] != pb[3 * xb[i] : 3 * xb[i] + 3]

            differing = [] if (xa, pa) == (xb, pb) else [i for i in range(len(xa)) if differs(i)]
            if differing:
                figures.pixels_differing += len(differing)
                first = differing[0]
                notes.append(f"{name}: {len(differing)} pixels differ, first at ({first % wa}, {first // wa})")
        else:
            lines_a, lines_b = a.read_bytes().splitlines(), b.read_bytes().splitlines()
            figures.trace_lines += max(len(lines_a), len(lines_b))
            differing = sum(1 for x, y in zip(lines_a, lines_b) if x != y) + abs(len(lines_a) - len(lines_b))
            if differing:
                figures.trace_lines_differing += differing
                first = next(
                    (i for i, (x, y) in enumerate(zip(lines_a, lines_b)) if x != y), min(len(lines_a), len(lines_b))
                )
                notes.append(f"{name}: {differing} lines differ, first line {first + 1}")


def compare_runs(name, passes, native, web, work):
    """The figures and what differed of each pass (its name and host options) run on
    both builds, each run in a folder of its own."""
    figures, notes = Figures(), []
    folder = work / name
    for kind, args in passes:
        results = []
        for build, program in (("native", native), ("web", web)):
            results.append(run(program, args, folder / kind / build))
            figures.runs += 1
        for what, a, b in zip(("status", "stdout", "stderr"), *results):
            if a != b:
                figures.other_differences += 1
                notes.append(f"{kind}: {what} {a!r:.80} against {b!r:.80}")
        compare_files(folder / kind / "native", folder / kind / "web", figures, notes)
    shutil.rmtree(folder)
    return figures, notes


def compare_show(show, native, web, work):
    """Three runs on each build: the trace alone, the page dump with the trace on stdout,
    and screenshots spread over the show."""
    run(native, [*show.args, "--trace=t.txt", *show.tail], work / show.name / "length")
    trace = work / show.name / "length" / "t.txt"
    ticks = int(trace.read_text().splitlines()[-1].split()[0]) if trace.exists() else 0
    shots = [f"--screenshot={ticks * k // SHOTS_PER_SHOW}:shot{k}.png" for k in range(1, SHOTS_PER_SHOW + 1)]
    passes = [
        ("trace", ["--trace=t.txt"]),
        ("dump", ["--dump-pages=pages", "--trace=/dev/stdout"]),
        ("shots", shots),
    ]
    figures, notes = compare_runs(show.name, [(kind, [*show.args, *extra, *show.tail]) for kind, extra in passes],
                                  native, web, work)
    figures.shows = 1
    return figures, notes


# Command lines that end before the show or with a host error: the same status and words.
HOST_COMMAND_LINES = [
    ("version", ["--version"]),
    ("bad-keys", ["--headless", "--keys=abc", "/X"]),
    ("bad-clock", ["--headless", "--clock=25:00", "/X"]),
    ("unknown-option", ["--headless", "--frobnicate", "/X"]),
    ("screenshot-after-the-end", ["--headless", "--clock=12:00:00", "--screenshot=99999:s.png", "/X/D1"]),
    ("trace-into-a-missing-folder", ["--headless", "--clock=12:00:00", "--trace=missing/t.txt", "/X/D1"]),
    ("never-ending-animation", ["--headless", "--clock=12:00:00", "--trace=t.txt", "/X"]),
    ("bad-pace", ["--headless", "--pace=0", "/X"]),
    # Not a host error: the drawing at the period pace, its clock moved by the charges.
    ("period-pace", ["--headless", "--clock=12:00:00", "--pace=period", "--trace=t.txt", "/X/S2/D1"]),
]


def compare_command_line(name, args, native, web, work):
    return compare_runs(f"command-{name}", [("run", args)], native, web, work)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quick", action="store_true", help="a few shows of each kind")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("native")
    parser.add_argument("web")
    options = parser.parse_args()
    native, web = str(pathlib.Path(options.native).resolve()), str(pathlib.Path(options.web).resolve())

    shows, lawn = matrix_shows(), lawn_shows()
    chosen = quick(shows, lawn) if options.quick else shows + lawn
    total = Figures()
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        work = pathlib.Path(work)
        futures = [(f"command {name}", pool.submit(compare_command_line, name, args, native, web, work))
                   for name, args in HOST_COMMAND_LINES]
        futures += [(show.name, pool.submit(compare_show, show, native, web, work)) for show in chosen]
        for name, future in futures:
            figures, notes = future.result()
            total.add(figures)
            print(f"{'ok  ' if not notes else 'DIFF'} {name}" + "".join(f"\n       {n}" for n in notes))
    print(
        f"{total.shows} shows and {len(HOST_COMMAND_LINES)} host command lines, {total.runs} runs: "
        f"{total.trace_lines_differing} of {total.trace_lines} trace lines differ, "
        f"{total.pixels_differing} of {total.pixels} pixels differ in {total.pictures} pictures, "
        f"{total.other_differences} other differences"
    )
    differing = total.trace_lines_differing + total.pixels_differing + total.other_differences
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
