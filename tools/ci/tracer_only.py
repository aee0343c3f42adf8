#!/usr/bin/env python3
"""Whether every test of the last ctest run that failed did so only because
LeakSanitizer's tracer crashed at the process's exit, after all its cases
had passed ("Tracer caught signal 11"). Exit 0 if so (and there was at least
one), 1 otherwise. Reads the build folder's Testing/Temporary logs."""
import re
import sys
from pathlib import Path

TRACER = "Tracer caught signal 11"
LEAK_FATAL = "LeakSanitizer has encountered a fatal error"


def main(build: str) -> int:
    temp = Path(build) / "Testing" / "Temporary"
    try:
        failed = [line.split(":", 1)[1].strip()
                  for line in (temp / "LastTestsFailed.log").read_text().splitlines() if ":" in line]
        log = (temp / "LastTest.log").read_text(errors="replace")
    except OSError:
        return 1
    if not failed:
        return 1
    # A test's section runs from its "N/M Test: name" line to the next one.
    sections = {}
    marks = list(re.finditer(r"^\d+/\d+ Test: (.+)$", log, re.M))
    for i, m in enumerate(marks):
        end = marks[i + 1].start() if i + 1 < len(marks) else len(log)
        sections[m.group(1).strip()] = log[m.end():end]
    for name in failed:
        out = sections.get(name, "")
        if TRACER not in out or LEAK_FATAL not in out:
            return 1
        if "[  FAILED  ]" in out or not re.search(r"^\[  PASSED  \] \d+ tests?\.", out, re.M):
            return 1
        print(f"{name}: every case passed; LeakSanitizer's tracer crashed at its exit")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "build/test"))
