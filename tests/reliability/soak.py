#!/usr/bin/env python3
"""Soak run: the autopilot plays levels of "GamePlay 3" while random input (an axis, a key, a
touch or a button, one every 0.1 s) goes on top, for a total of --minutes of simulated time
split over --levels. Each level's run must end normally with no sanitizer report and no
uncaught error. With --memory, resident memory is sampled while the run goes on, and over
the second half it must stay within 5 % of the level reached a quarter in (for a Release
build; sanitizer builds keep freed memory in quarantine).

    tests/reliability/soak.py --cradle build-asan/bin/cradle --minutes 30
    tests/reliability/soak.py --cradle build/bin/cradle --minutes 60 --levels 0 --memory
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

KEYS = ["W", "A", "S", "D", "Space", "Escape", "LeftArrow", "RightArrow", "Return"]
AXES = ["Horizontal", "Vertical", "Mouse X", "Mouse Y"]
BUTTONS = ["Jump", "Fire1", "Submit", "Cancel"]
FAULTS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "unexpected error")


def random_input(seconds, rng):
    """JSON Lines of one random command every 0.1 s of real time."""
    lines = []
    held = set()
    for n in range(int(seconds * 10)):
        at = round(0.1 * n + 0.05, 3)
        kind = rng.choice(["axis", "key", "touch", "button"])
        if kind == "axis":
            command = {"do": "axis", "name": rng.choice(AXES), "value": rng.uniform(-1, 1)}
        elif kind == "key":
            key = rng.choice(KEYS)
            state = "up" if key in held else "down"
            held.symmetric_difference_update({key})
            command = {"do": "key", "key": key, "state": state}
        elif kind == "touch":
            command = {"do": "touch", "id": 0, "phase": rng.choice(["began", "moved", "ended"]),
                       "x": rng.uniform(0, 1280), "y": rng.uniform(0, 720)}
        else:
            command = {"do": "button", "name": rng.choice(BUTTONS)}
        lines.append(json.dumps({"at": at, **command}))
    return "\n".join(lines) + "\n"


def resident_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def soak_level(args, level, seconds, rng, work):
    """Runs the level until `seconds` of simulated time are played: random input may quit
    the game early, and then the next run goes on in the same data folder."""
    left = seconds
    runs = 0
    ok = True
    while ok and left >= 1 and runs < 100:
        ok, played = soak_run(args, level, left, rng, work, runs)
        left -= played
        runs += 1
    return ok


def soak_run(args, level, seconds, rng, work, run):
    script = os.path.join(work, f"input-{level}-{run}.jsonl")
    with open(script, "w") as f:
        f.write(random_input(seconds, rng))
    data = os.path.join(work, f"data-{level}")
    command = [args.cradle, "--headless", "--scene", "GamePlay 3", "--pref", f"Level={level}",
               "--autopilot", "--seconds", str(seconds), "--seed", str(rng.randrange(1 << 30)),
               "--data-dir", data, "--input", script, "--stats"]
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    samples = []
    if args.memory:
        def sample():
            while process.poll() is None:
                rss = resident_kib(process.pid)
                if rss:
                    samples.append(rss)
                time.sleep(0.05)
        sampler = threading.Thread(target=sample)
        sampler.start()
    out, err = process.communicate()
    if args.memory:
        sampler.join()
    out = out.decode("utf-8", "replace")
    err = err.decode("utf-8", "replace")
    wall = time.monotonic() - started
    problems = []
    if process.returncode != 0:
        problems.append(f"exit status {process.returncode}")
    problems += [f"'{fault}' on standard error" for fault in FAULTS if fault in err]
    if args.memory and len(samples) >= 8:
        settled = samples[len(samples) // 4]
        late = max(samples[len(samples) // 2:])
        if late > settled * 1.05:
            problems.append(f"resident memory grew from {settled} KiB to {late} KiB")
        memory = f", resident {settled}..{late} KiB over {len(samples)} samples"
    else:
        memory = ""
    frames = next((int(line.split()[1]) for line in out.splitlines()
                   if line.startswith("frames: ")), 0)
    played = frames / 60  # the default frame time
    print(f"level {level}: {played:.0f} of {seconds:.0f} simulated s in {wall:.1f} s{memory}"
          + ("" if not problems else ": " + "; ".join(problems)))
    if problems:
        print(err[-4000:], file=sys.stderr)
    return not problems, max(played, 1.0)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cradle", required=True)
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--levels", default="0,1,2,5,10",
                        help="comma-separated levels sharing the simulated time")
    parser.add_argument("--memory", action="store_true", help="check resident memory")
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    levels = [int(level) for level in args.levels.split(",")]
    seconds = args.minutes * 60 / len(levels)
    print(f"soak (seed {seed}): {args.minutes} simulated minutes over levels {levels}")
    with tempfile.TemporaryDirectory(prefix="cradle-soak-") as work:
        ok = all([soak_level(args, level, seconds, rng, work) for level in levels])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
