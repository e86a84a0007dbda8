#!/usr/bin/env python3
"""Reruns every generator into a temporary folder and compares its output with the committed
files; exits 1 naming each file that differs, is missing, or has no generator.

Run from anywhere: python3 tools/check-generated.py
"""

import filecmp
import pathlib
import subprocess
import sys
import tempfile

TOOLS = pathlib.Path(__file__).resolve().parent
ASSETS = TOOLS.parent / "assets"
# Each generator with the folder it writes, relative to the asset folder.
GENERATORS = [("make-house.py", "scenes"), ("make-frontend.py", "scenes"),
              ("make-sounds.py", "sounds")]


def main():
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp)
        for script, folder in GENERATORS:
            subprocess.run([sys.executable, str(TOOLS / script), str(out / folder)], check=True,
                           stdout=subprocess.DEVNULL)
        written = {p.relative_to(out) for p in out.rglob("*") if p.is_file()}
        for rel in sorted(written):
            committed = ASSETS / rel
            if not committed.exists():
                problems.append(f"{rel}: generated but not committed")
            elif not filecmp.cmp(out / rel, committed, shallow=False):
                problems.append(f"{rel}: differs from its generator's output")
        for folder in sorted({folder for _, folder in GENERATORS}):
            for committed in sorted((ASSETS / folder).iterdir()):
                if committed.relative_to(ASSETS) not in written:
                    problems.append(f"{committed.relative_to(ASSETS)}: no generator writes it")
    for p in problems:
        print(f"assets/{p}")
    if problems:
        print("rerun the generators under tools/ and commit their output")
        return 1
    print(f"{len(written)} generated files match the committed ones")
    return 0


if __name__ == "__main__":
    sys.exit(main())
