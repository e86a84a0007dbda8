#!/usr/bin/env python3
"""Kills the real cradle binary at random moments while it writes preferences, and checks
after every kill that the preference file parses and holds every committed value.

The fixture scene (tests/fixtures/prefchurn) changes several preferences every frame. With
--verbose the game prints "prefs: saved FILE up to change N" once the writer has replaced
the file durably: the state after the first N traced `pref` writes is committed. After the
kill the file must parse and equal the state after some M >= N of the traced writes (a
later write may have landed just before the kill). The next iteration starts from that file,
so every kill also tests the start after a kill.

--instances 2 starts a second game on the same data folder once the first holds it, and
kills each at its own random moment: the first is checked as above, the second must say it
does not save and must never report a save, also when it outlives the first.

    tests/reliability/kill_harness.py --cradle build/bin/cradle --iterations 10000
"""

import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

SAVED = re.compile(r"prefs: saved .* up to change (\d+)")
READ_ONLY = "does not save them"
PREF_EVENT = '"ev":"pref",'
TEMPORARY = re.compile(r"^prefs\.json\.tmp-.{6}$")


class Failure(Exception):
    pass


def read_prefs(path):
    """The store's content as {key: value}, or {} when there is no file."""
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        text = f.read()
    try:
        doc = json.loads(text)
    except ValueError as e:
        raise Failure(f"{path} does not parse: {e}; content {text[:200]!r}")
    values = {}
    for section in ("i", "f", "s"):
        values.update(doc.get(section, {}))
    return values


class Run:
    """One game, its trace on standard output and its log on standard error."""

    def __init__(self, args, data_dir, seed):
        command = [args.cradle, "--headless", "--assets", args.assets, "--data-dir", data_dir,
                   "--trace", "-", "--verbose", "--seed", str(seed), "--seconds", "100000"]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.out = []
        self.err = []
        self.tracing = threading.Event()  # the first trace line came: its store is open
        self.readers = [threading.Thread(target=self._drain, args=(self.process.stdout, self.out,
                                                                   self.tracing)),
                        threading.Thread(target=self._drain, args=(self.process.stderr, self.err,
                                                                   threading.Event()))]
        for reader in self.readers:
            reader.start()

    @staticmethod
    def _drain(stream, into, seen):
        for chunk in iter(lambda: stream.read1(65536), b""):
            into.append(chunk)
            seen.set()
        seen.set()

    def kill(self):
        try:
            self.process.send_signal(signal.SIGKILL)
        except ProcessLookupError:
            pass

    def finish(self):
        self.process.wait()
        for reader in self.readers:
            reader.join()
        out = b"".join(self.out).decode("utf-8", "replace")
        err = b"".join(self.err).decode("utf-8", "replace")
        # The last line may be cut by the kill.
        writes = []
        for line in out.split("\n"):
            at = line.find(PREF_EVENT)
            if at < 0:
                continue
            try:
                event = json.loads("{" + line[at + len(PREF_EVENT):])
            except ValueError:
                continue
            writes.append((event["key"], event["value"]))
        committed = max((int(m.group(1)) for m in SAVED.finditer(err)), default=0)
        return writes, committed, err, self.process.returncode


def check_owner(before, writes, committed, after):
    if committed > len(writes):
        raise Failure(f"a save up to change {committed} reported, only {len(writes)} writes traced")
    state = dict(before)
    for n, (key, value) in enumerate(writes, start=1):
        if value is None:
            state.pop(key, None)
        else:
            state[key] = value
        if n >= committed and state == after:
            return
    if committed == 0 and after == before:
        return
    raise Failure(f"the file holds no state at or after committed change {committed} "
                  f"({len(writes)} writes traced, first {writes[:1]}, last {writes[-1:]}); "
                  f"before: {json.dumps(before)[:300]}; file: {json.dumps(after)[:300]}")


def iteration(args, data_dir, rng, stats):
    prefs = os.path.join(data_dir, "prefs.json")
    before = read_prefs(prefs)
    first = Run(args, data_dir, rng.randrange(1 << 30))
    runs = [first]
    if args.instances == 1:
        # Most kills land while frames run and saves happen; some during the start.
        if rng.random() >= 0.125:
            first.tracing.wait()
        time.sleep(rng.uniform(0, args.window))
        first.kill()
    else:
        # The second game starts once the first holds the folder, and the kills wait until
        # the second has opened its store too, so it must have found the folder taken; then
        # each dies at its own moment, in either order.
        first.tracing.wait()
        time.sleep(rng.uniform(0, args.window / 4))
        runs.append(Run(args, data_dir, rng.randrange(1 << 30)))
        runs[1].tracing.wait()
        start = time.monotonic()
        deaths = sorted((start + rng.uniform(0, args.window), i) for i in range(2))
        for death, i in deaths:
            time.sleep(max(0.0, death - time.monotonic()))
            runs[i].kill()
    results = [run.finish() for run in runs]
    leftovers = [name for name in os.listdir(data_dir) if TEMPORARY.match(name)]
    if len(leftovers) > args.instances:
        raise Failure(f"temporaries pile up: {leftovers}")
    stats["mid_save"] += bool(leftovers)
    after = read_prefs(prefs)
    owners = 0
    if sum(bool(r[0]) and READ_ONLY not in r[2] for r in results) > 1:
        raise Failure("two games wrote the same data folder: " +
                      " / ".join(f"{len(r[0])} writes, committed {r[1]}, log {r[2][:300]!r}"
                                 for r in results))
    for writes, committed, err, status in results:
        if status not in (-signal.SIGKILL, 0):
            raise Failure(f"the game exited with {status} before the kill: {err[-2000:]}")
        if "corrupt" in err or "cannot use" in err:
            raise Failure(f"the game found a bad preference file: {err[-2000:]}")
        if READ_ONLY in err:
            if committed or results.index((writes, committed, err, status)) == 0:
                raise Failure("a game that does not own the folder reported a save")
            stats["read_only"] += 1
            continue
        if not writes:
            continue  # killed before its first frame
        owners += 1
        if owners == 1:
            check_owner(before, writes, committed, after)
        stats["committed"] += committed > 0
    if owners > 1:
        raise Failure(f"{owners} games wrote the same data folder: " +
                      " / ".join(f"{len(r[0])} writes, log {r[2][:300]!r}" for r in results))
    if after == before and any(r[1] for r in results):
        raise Failure("a save was reported but the file did not change")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cradle", required=True, help="the cradle binary")
    parser.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..",
                                                         "fixtures", "prefchurn"))
    parser.add_argument("--iterations", type=int, default=300)
    parser.add_argument("--instances", type=int, choices=(1, 2), default=1)
    parser.add_argument("--window", type=float, default=0.15,
                        help="kills land uniformly in this many seconds once frames run")
    parser.add_argument("--jobs", type=int, default=1,
                        help="independent data folders killed side by side")
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    stats = {"committed": 0, "mid_save": 0, "read_only": 0, "done": 0}
    failures = []
    lock = threading.Lock()

    def worker(job):
        rng = random.Random(seed * 1000 + job)
        stats_of_job = dict.fromkeys(stats, 0)
        with tempfile.TemporaryDirectory(prefix="cradle-kill-") as data_dir:
            for n in range(job, args.iterations, args.jobs):
                if failures:
                    return
                try:
                    iteration(args, data_dir, rng, stats_of_job)
                except Failure as failure:
                    failures.append(f"iteration {n + 1} failed: {failure}")
                    return
                with lock:
                    stats["done"] += 1
                    if stats["done"] % 1000 == 0:
                        print(f"kill harness: {stats['done']} kills so far", file=sys.stderr,
                              flush=True)
        with lock:
            for key in ("committed", "mid_save", "read_only"):
                stats[key] += stats_of_job[key]

    workers = [threading.Thread(target=worker, args=(job,)) for job in range(args.jobs)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    if failures:
        print(f"kill harness (seed {seed}): {failures[0]}", file=sys.stderr)
        return 1
    print(f"kill harness (seed {seed}, {args.instances} game(s) per folder, {args.jobs} "
          f"folder(s)): {args.iterations} kills, {stats['committed']} after a committed save, "
          f"{stats['mid_save']} mid-save, {stats['read_only']} second games read-only; ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
