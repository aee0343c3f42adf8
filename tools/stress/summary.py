#!/usr/bin/env python3
"""Sums the reports of a long round of the stress player (one JSON line a
seed, tests/e2e/StressPlayer.cpp's appendReport) into the figure that
docs/STRESS.md keeps: simulated player-hours, failures and failures per hour,
the hours in each room beside the share of its cells the player stood on and
the time he was hidden there, the exits found, seen drawn and taken, the
known faults met, what the bot did, and the frames' CPU (percentiles of the
frames of play, frames above a whole frame outside a scene switch).

A seed without a report (its process ended early) counts as a failure; so
does a part of the temple the bot leaves unplayed: a room no seed reached,
a room of whose cells it stood on less than COVERED, an exit it never took
or never saw drawn as a threshold."""

import argparse
import glob
import json
import os
import sys

FRAME_RATE = 65.0
FRAME_MS = 1000.0 / FRAME_RATE
# The least share of a room's cells the round's seeds stand on between them.
COVERED = 0.6


def percentile(counts, bucket_ms, top, share):
    total = sum(counts)
    if total == 0:
        return 0.0
    want = max(1, int(-(-share * total // 1)))
    seen = 0
    for i, n in enumerate(counts):
        seen += n
        if seen >= want:
            return top if i == len(counts) - 1 else (i + 1) * bucket_ms
    return top


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--reports", required=True)
    p.add_argument("--seeds", type=int, required=True)
    p.add_argument("--first", type=int, required=True)
    p.add_argument("--minutes", required=True)
    p.add_argument("--jobs", required=True)
    p.add_argument("--cores", required=True)
    p.add_argument("--load", required=True)
    p.add_argument("--wall", type=int, required=True)
    p.add_argument("--revision", required=True)
    p.add_argument("--command", required=True)
    a = p.parse_args()

    reports = {}
    for path in glob.glob(os.path.join(a.reports, "*.json")):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line:
                    r = json.loads(line)
                    reports[r["seed"]] = r
    expected = range(a.first, a.first + a.seeds)
    missing = [s for s in expected if s not in reports]

    frames = sum(r["frames"] for r in reports.values())
    hours = frames / FRAME_RATE / 3600
    failures = [(s, r["failure"], r["failureFrame"]) for s, r in sorted(reports.items()) if r["failure"]]
    failures += [(s, "the process ended without a report", -1) for s in missing]
    rooms, counts = {}, {}
    for r in reports.values():
        for k, v in r["framesIn"].items():
            rooms[k] = rooms.get(k, 0) + v
        for k, v in r["counts"].items():
            counts[k] = counts.get(k, 0) + v
    reachable, visited, hidden = {}, {}, {}
    exits_known, exits_drawn, exits_taken, maps = set(), set(), set(), set()
    known, known_first = {}, {}
    for r in reports.values():
        for k, c in r.get("cells", {}).items():
            reachable.setdefault(k, set()).update(c["reachable"])
            visited.setdefault(k, set()).update(c["visited"])
        for k, v in r.get("hiddenFrames", {}).items():
            hidden[k] = hidden.get(k, 0) + v
        maps.update(r.get("maps", []))
        exits_known.update(r.get("exitsKnown", []))
        exits_drawn.update(r.get("exitsDrawn", []))
        exits_taken.update(r.get("exitsTaken", []))
        for k, v in r.get("known", {}).items():
            known[k] = known.get(k, 0) + v
        for k, v in r.get("knownFirst", {}).items():
            known_first.setdefault(k, v)
    # The rooms: the game's maps, those played and those an exit leads to.
    all_rooms = maps | set(rooms) | {e.split(" > ", 1)[1] for e in exits_known if " > " in e}
    played = []
    for room in sorted(all_rooms):
        if rooms.get(room, 0) == 0:
            played.append((None, "the bot never reached %s" % room))
            continue
        cells = reachable.get(room, set())
        share = len(visited.get(room, set()) & cells) / len(cells) if cells else 1.0
        if share < COVERED:
            played.append((None, "the bot stood on only %d of the %d cells of %s (%.0f%%)"
                           % (len(visited.get(room, set()) & cells), len(cells), room, share * 100)))
    for e in sorted(exits_known - exits_taken):
        played.append((None, "the bot never took the exit %s" % e))
    for e in sorted(exits_taken - exits_drawn):
        played.append((None, "the exit %s taken but never seen drawn as a threshold" % e))

    cpu, bucket, top = None, 0.05, 0.0
    for r in reports.values():
        bucket = r["cpuBucketMs"]
        top = max(top, r["cpuMax"])
        cpu = list(r["cpu"]) if cpu is None else [x + y for x, y in zip(cpu, r["cpu"])]
    cpu = cpu or [0]
    play_frames = sum(cpu)
    over = sum(r["overAWhole"] for r in reports.values())
    switch = sum(r["switchFrames"] for r in reports.values())

    def ms(share):
        return percentile(cpu, bucket, top, share)

    out = []
    out.append("| figure | value |")
    out.append("|---|---|")
    out.append("| revision | `%s` |" % a.revision)
    out.append("| command | `%s` |" % a.command)
    out.append("| seeds | %d to %d, %s minutes of game time each, %s processes at once |"
               % (a.first, a.first + a.seeds - 1, a.minutes, a.jobs))
    out.append("| cores, load | %s of %d cores; load (1, 5, 15 min) before / after: %s |"
               % (a.cores, os.cpu_count() or 0, a.load))
    out.append("| wall time | %d min %d s |" % (a.wall // 60, a.wall % 60))
    out.append("| simulated player-hours | %.1f (%d frames at 65 a second) |" % (hours, frames))
    out.append("| failures | %d (%.2f an hour); failures of the bot to play the temple: %d |"
               % (len(failures), len(failures) / hours if hours else 0, len(played)))
    def room_line(k):
        cells = reachable.get(k, set())
        stood = len(visited.get(k, set()) & cells)
        line = "%s %.1f h" % (k, rooms.get(k, 0) / FRAME_RATE / 3600)
        if cells:
            line += ", %d of %d cells (%.0f%%)" % (stood, len(cells), stood * 100.0 / len(cells))
        if rooms.get(k, 0):
            line += ", hidden %.0f s (%.2f%%)" % (hidden.get(k, 0) / FRAME_RATE, hidden.get(k, 0) * 100.0 / rooms[k])
        return line

    out.append("| each room: hours, cells stood on, time hidden | %s |" % "; ".join(
        room_line(k) for k in sorted(all_rooms)))
    out.append("| exits | %d found, %d seen drawn, %d taken |" % (len(exits_known), len(exits_drawn & exits_known),
                                                                 len(exits_taken)))
    out.append("| known faults met | %s |" % (", ".join("%s %d" % (k, v) for k, v in sorted(known.items())) or "none"))
    out.append("| what the bot did | %s |" % ", ".join("%s %d" % (k, v) for k, v in sorted(counts.items())))
    out.append("| frame CPU of play (%d frames) | p50 %.2f ms, p90 %.2f ms, p99 %.2f ms (%.3f of a frame), "
               "p99.9 %.2f ms, max %.2f ms |"
               % (play_frames, ms(0.5), ms(0.9), ms(0.99), ms(0.99) / FRAME_MS, ms(0.999), top))
    out.append("| frames above a whole frame (%.1f ms) outside a scene switch | %d (%d frames of scene switches "
               "left out) |" % (FRAME_MS, over, switch))
    for s, what, frame in failures:
        where = " at frame %d" % frame if frame >= 0 else ""
        out.append("| failure, seed %d | %s%s |" % (s, what.splitlines()[0] if what else what, where))
    for _, what in played:
        out.append("| failure of the bot | %s |" % what)
    for k, v in sorted(known_first.items()):
        out.append("| known fault, %s, first | %s |" % (k, v.splitlines()[0]))
    print("\n".join(out))
    return 1 if failures or played else 0


if __name__ == "__main__":
    sys.exit(main())
