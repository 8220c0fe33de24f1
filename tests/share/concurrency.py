#!/usr/bin/python3
"""Many classroom PCs saving into one class folder at the same moment.

  python3 tests/share/concurrency.py DIR1 [DIR2] [--copies 8] [--rounds N] [--spread S] [--tool PATH]
                                     [--only S1,S2] [--killed-rounds N] [--json OUT]

DIR1 and DIR2 are the same folder seen through two mounts (two PCs); DIR2 defaults to DIR1 (a local folder). In
each round, COPIES copies of scriboline-stress, alternately on DIR1 and DIR2, are set up, then all released at
once (or, with --spread, at random moments within S seconds), and each makes one save with the program's own
classes:

  add-pupil      each adds a pupil of its own to the CM1 list that holds three names already;
  set-default    each sets a default class and pupil of its own;
  append-result  each appends a result line of its own to one pupil's file (which exists in half the rounds).
  killed-holder  a copy on DIR1 takes the CM1 list's lock and is killed (a PC switched off while saving); a copy
                 on DIR2 then adds a pupil, again and again until it can: it must within about STALE_S seconds.

Then the folder is checked through both mounts: every name and result line there exactly once, nothing torn,
DEFAUT.txt exactly one of the values written, and nothing left behind (no lock, no temporary file). A copy that
fails (its message is shown) has lost its save too. Works in a scratch folder of its own inside DIR1.

Exit 0 when every round of every scenario kept everything, 1 otherwise, 77 (skipped) when a folder is missing.
"""
import argparse
import json
import os
import random
import re
import select
import shutil
import subprocess
import sys
import time

SKIP = 77
CLASS = "CM1"
LIST = "ELEVES%s.txt" % CLASS
INITIAL_PUPILS = ["Anne", "Léo", "Zoé"]
PUPIL = "Léa"
RESULTS = PUPIL + ".txt"
DEFAULT = "DEFAUT.txt"
OWN_FILES = {LIST, DEFAULT, RESULTS}
RESULT_LINE = re.compile(r"^   (\d{1,2}) {8,9}(\d{1,3}) {9}\d{2}/\d{2}/\d{4}$")
SETTLE_S = 10   # the longest we wait for both mounts to agree on the folder
STALE_S = 10    # the program's lock goes stale after this long on the folder's clock
KILLED_LIMIT_S = STALE_S + 4  # what a PC may wait after a stopped one: stale time, its lock wait, dates to 1 s


def cp1252(text):
    return text.encode("cp1252")


def write_lines(path, lines):
    with open(path, "wb") as f:
        f.write(b"".join(cp1252(x) + b"\r\n" for x in lines))


def read_lines(path):
    """The file's lines, or None when it is missing."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None
    text = data.decode("cp1252", errors="replace")
    if not text:
        return []
    lines = text.split("\r\n")
    if lines[-1] == "":
        lines.pop()
    else:
        lines[-1] += "<no line end>"
    return lines


def poll(pred, timeout=SETTLE_S):
    t0 = time.monotonic()
    while True:
        try:
            if pred():
                return True
        except OSError:
            pass
        if time.monotonic() - t0 > timeout:
            return False
        time.sleep(0.05)


def clear(folder):
    """Empties the scratch folder, retrying what the share calls busy."""
    def empty():
        for name in os.listdir(folder):
            p = os.path.join(folder, name)
            if os.path.isdir(p):
                shutil.rmtree(p)
            else:
                os.unlink(p)
        return not os.listdir(folder)
    if not poll(empty):
        raise SystemExit("cannot empty %s: %s" % (folder, os.listdir(folder)))


def copies_of(scenario, copies):
    """(arguments after the folder, what the copy writes) for each copy."""
    out = []
    for i in range(copies):
        if scenario == "add-pupil":
            name = "Élève %02d" % i
            out.append(([CLASS, name], name))
        elif scenario == "set-default":
            value = ("CE%d" % (i % 2 + 1), "Pupille %02d" % i)
            out.append((list(value), value))
        else:
            level, points = i % 10 + 1, (i * 5) % 105
            out.append(([PUPIL, str(level), str(points)], (level, points)))
    return out


def run_copies(tool, scenario, dirs, plans, spread, seed):
    """Starts every copy, waits until all are ready, then releases them all at once (spread 0) or each at its own
    moment within `spread` seconds, as teachers pressing OK within a second; [(exit code, stderr)]."""
    procs = []
    for i, (args, _) in enumerate(plans):
        procs.append(subprocess.Popen([tool, "--wait", scenario, dirs[i % len(dirs)]] + args,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE))
    deadline = time.monotonic() + 30
    for p in procs:
        ready, _, _ = select.select([p.stdout], [], [], max(0.0, deadline - time.monotonic()))
        if not ready or p.stdout.readline().strip() != b"ready":
            for q in procs:
                q.kill()
            raise SystemExit("a copy of %s did not start" % tool)
    draw = random.Random(seed)
    moments = sorted(draw.uniform(0, spread) for _ in procs) if spread > 0 else [0.0] * len(procs)
    start = time.monotonic()
    for p, moment in zip(procs, moments):
        while time.monotonic() - start < moment:
            time.sleep(max(0.0, min(0.005, moment - (time.monotonic() - start))))
        p.stdin.write(b"go\n")
        p.stdin.flush()
    out = []
    for p in procs:
        try:
            _, err = p.communicate(timeout=120)
        except subprocess.TimeoutExpired:
            # A copy stuck in the share client (a hung mount) cannot even be
            # killed: say so rather than wait for it for good.
            p.kill()
            try:
                _, err = p.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                raise SystemExit("a copy of %s is stuck in the share client: the mount no longer answers" % tool)
            err = b"(no answer after 120 s) " + err
        out.append((p.returncode, err.decode("utf-8", errors="replace").strip()))
    return out


def prepare(scenario, folder, round_no):
    if scenario == "add-pupil":
        write_lines(os.path.join(folder, LIST), INITIAL_PUPILS)
        return {LIST: INITIAL_PUPILS}
    if scenario == "set-default":
        write_lines(os.path.join(folder, DEFAULT), ["CE1", "Départ"])
        return {DEFAULT: ["CE1", "Départ"]}
    if round_no % 2:
        write_lines(os.path.join(folder, RESULTS), ["   1        50         01/09/2026"])
        return {RESULTS: ["   1        50         01/09/2026"]}
    return {RESULTS: None}


def count_left_behind(folders, stats):
    """Counts what is left beside the program's own files, as both mounts see it: locks, temporary files."""
    left = []

    def clean():
        left[:] = sorted((set(os.listdir(folders[0])) | set(os.listdir(folders[1]))) - OWN_FILES)
        return not left
    if not poll(clean):
        stats["rounds with files left behind"] += 1
        for x in left:
            stats["left behind"][x] = stats["left behind"].get(x, 0) + 1


def tally(found, plans, ok, stats):
    """Counts each copy's value in what the folder holds against what the copy was told."""
    for (_, value), saved in zip(plans, ok):
        n = found.count(value)
        if n == 0:
            stats["lost (told)" if not saved else "lost (silently)"] += 1
        elif n > 1:
            stats["doubled"] += 1
        elif not saved:
            stats["saved although told it failed"] += 1


def check(scenario, folders, plans, outcomes, initial, stats):
    """Compares the folder, as each mount sees it once they agree, with what the copies were told."""
    problems = []
    name = next(iter(initial))
    views = [None, None]

    def agree():
        views[0] = read_lines(os.path.join(folders[0], name))
        views[1] = read_lines(os.path.join(folders[1], name))
        return views[0] == views[1]
    if not poll(agree):
        problems.append("the two mounts disagree on %s: %r / %r" % (name, views[0], views[1]))
    lines = views[0]
    ok = [rc == 0 for rc, _ in outcomes]
    if scenario == "add-pupil":
        lines = lines or []
        tally(lines, plans, ok, stats)
        for pupil in INITIAL_PUPILS:
            if lines.count(pupil) != 1:
                stats["earlier names lost or doubled"] += 1
        known = set(INITIAL_PUPILS) | {p for _, p in plans}
        stats["torn"] += sum(1 for x in lines if x not in known)
    elif scenario == "set-default":
        written = [tuple(v) for (_, v), saved in zip(plans, ok) if saved]
        if lines is None or len(lines) != 2:
            stats["default file broken"] += 1
            problems.append("%s holds %r" % (DEFAULT, lines))
        elif tuple(lines) not in written and not (not written and lines == initial[DEFAULT]):
            stats["default file broken"] += 1
            problems.append("%s holds %r, which no copy wrote" % (DEFAULT, lines))
        stats["lost (told)"] += ok.count(False)
    else:
        before = initial[RESULTS]
        if lines is None:
            lines = []
            if before is not None:
                stats["earlier lines lost"] += 1
        elif not lines and before is None:
            stats["empty file left"] += 1
        silent_before = stats["lost (silently)"] + stats["torn"]
        seen = []
        for x in lines:
            m = RESULT_LINE.match(x)
            if m:
                seen.append((int(m.group(1)), int(m.group(2))))
            else:
                stats["torn"] += 1
        if before is not None and lines[:1] != before:
            stats["earlier lines lost"] += 1
        tally(seen, plans, ok, stats)
        if stats["lost (silently)"] + stats["torn"] > silent_before:
            problems.append("%s holds %r; the copies wrote %r" % (
                RESULTS, lines, [v for (_, v), saved in zip(plans, ok) if saved]))
    count_left_behind(folders, stats)
    return problems


def killed_holder(tool, folders, rounds, stats):
    """A PC stopped while it held a list's lock: another PC's saves must go through again once the lock is stale,
    without losing a name or leaving the lock behind. Returns the problems seen."""
    problems = []
    waits = []
    for r in range(rounds):
        clear(folders[0])
        if not poll(lambda: not os.listdir(folders[1])):
            raise SystemExit("%s still shows %s" % (folders[1], os.listdir(folders[1])))
        write_lines(os.path.join(folders[0], LIST), INITIAL_PUPILS)
        holder = subprocess.Popen([tool, "hold-lock", folders[0], LIST], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE)
        ready, _, _ = select.select([holder.stdout], [], [], 30)
        if not ready or holder.stdout.readline().strip() != b"held":
            holder.kill()
            raise SystemExit("the copy holding the lock did not start: %s" % holder.communicate()[1])
        holder.kill()
        holder.wait()
        t0 = time.monotonic()
        newcomer = "Tardif %02d" % r
        attempts = 0
        while True:
            attempts += 1
            done = subprocess.run([tool, "add-pupil", folders[1], CLASS, newcomer], capture_output=True)
            waited = time.monotonic() - t0
            if done.returncode == 0:
                break
            if waited > 3 * KILLED_LIMIT_S:
                problems.append("round %d: still refused after %.1f s: %s" % (
                    r + 1, waited, done.stderr.decode("utf-8", errors="replace").strip()))
                break
        waits.append(round(waited, 1))
        if waited > KILLED_LIMIT_S:
            stats["saves blocked too long"] += 1
        lines = []
        poll(lambda: lines.__setitem__(slice(None), read_lines(os.path.join(folders[0], LIST)) or []) or
             sorted(lines) == sorted(INITIAL_PUPILS + [newcomer]))
        if sorted(lines) != sorted(INITIAL_PUPILS + [newcomer]):
            stats["lost (told)"] += 1
            problems.append("round %d: %s holds %r" % (r + 1, LIST, lines))
        count_left_behind(folders, stats)
    stats["seconds until a save went through"] = waits
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("dir1")
    ap.add_argument("dir2", nargs="?")
    ap.add_argument("--copies", type=int, default=8)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--spread", type=float, default=0.0,
                    help="release the copies at random moments within this many seconds (default 0: all at once)")
    ap.add_argument("--tool", default=os.environ.get("SCRIBOLINE_STRESS", "scriboline-stress"))
    ap.add_argument("--only", default="add-pupil,set-default,append-result,killed-holder")
    ap.add_argument("--killed-rounds", type=int, default=2,
                    help="rounds of killed-holder, which waits for a stale lock each time (default 2)")
    ap.add_argument("--json")
    args = ap.parse_args()
    dirs = [args.dir1, args.dir2 or args.dir1]
    for d in dirs:
        if not os.path.isdir(d):
            print("skipped: %s is not a folder (is the share of tests/share/smb mounted?)" % d)
            return SKIP
    tool = shutil.which(args.tool) or args.tool
    if not os.access(tool, os.X_OK):
        print("no scriboline-stress at %s (--tool)" % args.tool)
        return 2

    name = "concurrency-%d" % os.getpid()
    os.mkdir(os.path.join(dirs[0], name))
    folders = [os.path.join(d, name) for d in dirs]
    if not poll(lambda: os.path.isdir(folders[1])):
        print("%s never appears through %s: are both the same folder?" % (name, dirs[1]))
        return 2
    report = {"dirs": dirs, "copies": args.copies, "rounds": args.rounds, "scenarios": {}}
    failed = False
    try:
        for scenario in [s for s in args.only.split(",") if s]:
            stats = {"rounds": args.rounds, "copies": args.copies, "copies failed": 0, "lost (told)": 0,
                     "lost (silently)": 0, "doubled": 0, "torn": 0, "saved although told it failed": 0,
                     "earlier names lost or doubled": 0, "earlier lines lost": 0, "empty file left": 0,
                     "default file broken": 0, "rounds with files left behind": 0, "left behind": {},
                     "messages": {}, "rounds with a loss": 0, "seconds": 0.0, "saves blocked too long": 0}
            if scenario == "killed-holder":
                t0 = time.monotonic()
                stats["rounds"] = args.killed_rounds
                for p in killed_holder(tool, folders, args.killed_rounds, stats):
                    print("  " + p)
                stats["seconds"] = time.monotonic() - t0
            for r in range(0 if scenario == "killed-holder" else args.rounds):
                clear(folders[0])
                if not poll(lambda: not os.listdir(folders[1])):
                    raise SystemExit("%s still shows %s" % (folders[1], os.listdir(folders[1])))
                initial = prepare(scenario, folders[0], r)
                first = next(iter(initial))
                poll(lambda: read_lines(os.path.join(folders[1], first)) == initial[first])
                plans = copies_of(scenario, args.copies)
                t0 = time.monotonic()
                outcomes = run_copies(tool, scenario, folders, plans, args.spread, r)
                stats["seconds"] += time.monotonic() - t0
                lost_before = stats["lost (told)"] + stats["lost (silently)"]
                for rc, err in outcomes:
                    if rc != 0:
                        stats["copies failed"] += 1
                        key = " / ".join(x.strip() for x in err.splitlines() if x.strip())[:300]
                        stats["messages"][key] = stats["messages"].get(key, 0) + 1
                for p in check(scenario, folders, plans, outcomes, initial, stats):
                    print("  round %d: %s" % (r + 1, p))
                if stats["lost (told)"] + stats["lost (silently)"] > lost_before:
                    stats["rounds with a loss"] += 1
            stats["seconds"] = round(stats["seconds"], 1)
            report["scenarios"][scenario] = stats
            bad = {k: v for k, v in stats.items()
                   if k not in ("rounds", "copies", "seconds", "messages", "left behind",
                                "seconds until a save went through") and v}
            failed = failed or bool(bad)
            how = ("a lock left by a killed copy" if scenario == "killed-holder" else
                   "%d copies%s" % (args.copies, " within %g s" % args.spread if args.spread else " at once"))
            print("%s: %d rounds x %s over %s: %s" % (
                scenario, stats["rounds"], how,
                " + ".join(dirs) if dirs[0] != dirs[1] else dirs[0],
                ", ".join("%s %s" % kv for kv in bad.items()) or "nothing lost, doubled or left behind"))
            if "seconds until a save went through" in stats:
                print("    a save went through after (s): %s" % stats["seconds until a save went through"])
            for msg, n in stats["messages"].items():
                print("    %dx %s" % (n, msg))
            for f, n in stats["left behind"].items():
                print("    left behind in %d round(s): %s" % (n, f))
            sys.stdout.flush()
    finally:
        clear(folders[0])
        poll(lambda: os.rmdir(folders[0]) or True)
        if args.json:
            with open(args.json, "w") as f:
                json.dump(report, f, indent=1, ensure_ascii=False)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
