#!/usr/bin/python3
"""What a shared class folder does when two PCs use it at once.

Each client is given as NAME DIR1 DIR2: the same server folder seen through two mounts ("two PCs"). With no client
given, the mounts of tests/share/smb/setup.sh that are up are used (smbnetfs, and gvfs with GVFS=1):

  python3 tests/share/share_probes.py [--rounds N] [--only P1,P2] [--json OUT] [--markdown OUT]
                                      [--churn-seconds S] [--append-modes M1,M2] [--append-locks L1,L2]
                                      [--client NAME DIR1 DIR2 ...]

A local folder given twice (--client local /tmp/x /tmp/x) is the control. Every probe works in a scratch folder of
its own inside DIR1, removed at the end. Racers are separate processes started at one barrier, alternately on each
mount, so the operations really overlap (the barrier releases them within a millisecond; each operation takes
several over SMB). Probes:

  lock candidates   O_EXCL create, mkdir, rename of a file / of a directory holding its owner file to the lock
                    name, link(), renameat2(NOREPLACE), flock: per round, how many racers "won" the lock (exactly
                    one is the only right answer), errors, and the release by the winner.
  churn             processes on both mounts take a lock over and over and count under it: the count must come
                    out right, and no two may ever believe they hold it at once.
  takeover          (part of "locks") a stale lock renamed to a name of each racer's own, or cleared by its
                    owner file's name and then taken as a free lock: only one racer may end up holding it.
  busy              replacing (rename over) or deleting a file that another process holds open, on the same or
                    the other mount; replacing it while other processes keep reading it, with retries capped at
                    3 s, and what those readers see (file missing, empty, torn).
  clock             file dates against the local clock, what another mount sees, a lock's age measured on the
                    share's own clock (against the date of a file just written in the same folder), refreshes.
  append            result lines appended by processes on both mounts in each mode (O_WRONLY|O_APPEND,
                    O_RDWR|O_APPEND, O_RDWR + seek to the end, the same falling back to O_WRONLY|O_APPEND, the
                    whole file rewritten), without and under each lock candidate: lines failed, lost, doubled, torn.
  cut-back          a failed append cut back to where it started, by descriptor and by name.
  after-error       how long a mount refuses everything after a failed call (EIO, EEXIST, ENOENT).
"""
import argparse
import ctypes
import errno
import fcntl
import json
import multiprocessing as mp
import os
import shutil
import statistics
import sys
import time

HARNESS_CLIENTS = [
    ("smbnetfs", "/tmp/smb/mnt/127.0.0.1/classe", "/tmp/smb/mnt2/127.0.0.1/classe"),
    ("gvfs", "/tmp/smb/gvfs/pc1/run/gvfs/smb-share:server=127.0.0.1,share=classe",
     "/tmp/smb/gvfs/pc2/run/gvfs/smb-share:server=127.0.0.1,share=classe"),
]
BUSY_CAP_S = 3.0        # the longest a save may keep retrying a "busy" file
RETRY_PAUSE_S = 0.02


def en(e):
    if isinstance(e, OSError):
        return errno.errorcode.get(e.errno, str(e.errno))
    return type(e).__name__


def count(d, key, n=1):
    d[key] = d.get(key, 0) + n


def quiet(fn, *a):
    try:
        fn(*a)
    except OSError:
        pass


def quiet_missing(fn, *a):
    try:
        fn(*a)
    except FileNotFoundError:
        pass


def put(p, data):
    fd = os.open(p, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    try:
        os.write(fd, data)
    finally:
        os.close(fd)


def get(p):
    with open(p, "rb") as f:
        return f.read()


def exists(p):
    try:
        os.lstat(p)
        return True
    except FileNotFoundError:
        return False


def wait_until(pred, timeout):
    """Polls pred every 10 ms up to timeout; returns the seconds it took, or None."""
    t0 = time.monotonic()
    while True:
        try:
            if pred():
                return time.monotonic() - t0
        except OSError:
            pass
        if time.monotonic() - t0 > timeout:
            return None
        time.sleep(0.01)


def remove_tree(p, timeout=BUSY_CAP_S * 3):
    """Removes a file or folder, retrying what the share calls busy."""
    t0 = time.monotonic()
    while True:
        try:
            if os.path.isdir(p) and not os.path.islink(p):
                shutil.rmtree(p)
            else:
                os.unlink(p)
            return True
        except FileNotFoundError:
            return True
        except OSError:
            if time.monotonic() - t0 > timeout:
                return False
            time.sleep(0.1)


def percentile(xs, q):
    if not xs:
        return None
    xs = sorted(xs)
    return xs[min(len(xs) - 1, int(round(q * (len(xs) - 1))))]


_libc = ctypes.CDLL(None, use_errno=True)
AT_FDCWD = -100
RENAME_NOREPLACE = 1


def rename_noreplace(src, dst):
    if _libc.renameat2(AT_FDCWD, os.fsencode(src), AT_FDCWD, os.fsencode(dst), RENAME_NOREPLACE) != 0:
        e = ctypes.get_errno()
        raise OSError(e, os.strerror(e), dst)


# ============================================================ lock candidates
# Each candidate: prepare(d, me) before the barrier (in the racer, through its own mount), acquire(d, me) at the
# barrier (returns normally = won, OSError = lost or failed), release(d, me, token) by a winner, and
# leftovers(d, me) that a racer removes after the round. EEXIST-like errors are the normal way to lose.
LOCK = "L.lock"


def owner_name(me):
    """The owner file inside a lock folder: a name no other holder ever uses."""
    return "owner-%d-%d" % (me, os.getpid())


def _owner(me):
    return b"host-%d pid %d time %.3f\r\n" % (me, os.getpid(), time.time())


class Excl:
    name = "O_EXCL create"
    lose = {"EEXIST"}

    def prepare(self, d, me):
        pass

    def acquire(self, d, me):
        fd = os.open(os.path.join(d, LOCK), os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
        try:
            os.write(fd, _owner(me))
        finally:
            os.close(fd)

    def release(self, d, me, token):
        os.unlink(os.path.join(d, LOCK))

    def leftovers(self, d, me):
        pass


class Mkdir:
    name = "mkdir"
    lose = {"EEXIST"}

    def prepare(self, d, me):
        pass

    def acquire(self, d, me):
        os.mkdir(os.path.join(d, LOCK))

    def release(self, d, me, token):
        os.rmdir(os.path.join(d, LOCK))

    def leftovers(self, d, me):
        pass


class RenameFile:
    """Owner file written under a name of one's own, then renamed to the lock name."""
    name = "rename file to lock name"
    lose = {"EEXIST", "ENOTEMPTY", "EACCES", "EBUSY"}

    def tmp(self, d, me):
        return os.path.join(d, "%s.tmp%d" % (LOCK, me))

    def prepare(self, d, me):
        put(self.tmp(d, me), _owner(me))

    def acquire(self, d, me):
        os.rename(self.tmp(d, me), os.path.join(d, LOCK))

    def release(self, d, me, token):
        os.unlink(os.path.join(d, LOCK))

    def leftovers(self, d, me):
        quiet(os.unlink, self.tmp(d, me))


class RenameDir(RenameFile):
    """A folder holding the owner file, made under a name of one's own, then renamed to the lock name."""
    name = "rename dir to lock name"

    def prepare(self, d, me):
        t = self.tmp(d, me)
        self.leftovers(d, me)   # what a failed attempt could not remove
        os.mkdir(t)
        put(os.path.join(t, owner_name(me)), _owner(me))

    def release(self, d, me, token):
        # Once our owner file is gone the lock is free: a folder that is no longer there, or that already holds
        # the next owner's file (Linux lets a rename replace an empty folder), is not ours to remove.
        lock = os.path.join(d, LOCK)
        quiet_missing(os.unlink, os.path.join(lock, owner_name(me)))
        try:
            os.rmdir(lock)
        except OSError as e:
            if e.errno not in (errno.ENOENT, errno.ENOTEMPTY):
                raise

    def leftovers(self, d, me):
        remove_tree(self.tmp(d, me))


class Link(RenameFile):
    name = "link()"
    lose = {"EEXIST"}

    def acquire(self, d, me):
        os.link(self.tmp(d, me), os.path.join(d, LOCK))


class NoReplace(RenameFile):
    name = "renameat2 NOREPLACE"
    lose = {"EEXIST"}

    def acquire(self, d, me):
        rename_noreplace(self.tmp(d, me), os.path.join(d, LOCK))


class Flock:
    name = "flock"
    lose = {"EAGAIN", "EWOULDBLOCK"}
    keeps_file = True       # the lock file stays; only the lock on it comes and goes

    def prepare(self, d, me):
        pass

    def acquire(self, d, me):
        fd = os.open(os.path.join(d, LOCK), os.O_RDWR | os.O_CREAT, 0o644)
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            os.close(fd)
            raise
        return fd

    def release(self, d, me, token):
        os.close(token)

    def leftovers(self, d, me):
        pass


class TakeoverFile:
    """A stale lock (made before the round, visible from both mounts) renamed to a name of each racer's own."""
    name = "takeover: rename lock file away"
    lose = {"ENOENT"}
    stale_dir = False

    def mine(self, d, me):
        return os.path.join(d, "%s.stale%d" % (LOCK, me))

    def prepare(self, d, me):
        pass

    def acquire(self, d, me):
        os.rename(os.path.join(d, LOCK), self.mine(d, me))

    def release(self, d, me, token):
        os.lstat(self.mine(d, me))      # ENOENT: another racer's rename carried it off after ours
        if not remove_tree(self.mine(d, me)):
            raise OSError(errno.EBUSY, "busy", self.mine(d, me))

    def leftovers(self, d, me):
        pass


class TakeoverDir(TakeoverFile):
    name = "takeover: rename lock dir away"
    stale_dir = True


class TakeoverPublish(RenameDir):
    """Clear the stale lock folder by its owner file's own name, then race as for a free lock: a live lock
    always holds an owner file of another name, so it can never be cleared."""
    name = "takeover: clear stale dir, then rename dir"
    lose = {"EEXIST", "ENOTEMPTY", "EACCES", "EBUSY"}
    stale_dir = True

    def acquire(self, d, me):
        lock = os.path.join(d, LOCK)
        for step in (lambda: os.unlink(os.path.join(lock, STALE_OWNER)), lambda: os.rmdir(lock)):
            try:
                step()
            except FileNotFoundError:
                pass
        RenameDir.acquire(self, d, me)


STALE_OWNER = "owner-crashed"

CANDIDATES = {
    "excl": Excl(), "mkdir": Mkdir(), "rename-file": RenameFile(), "rename-dir": RenameDir(), "link": Link(),
    "noreplace": NoReplace(), "flock": Flock(), "takeover-file": TakeoverFile(), "takeover-dir": TakeoverDir(),
    "takeover-clear": TakeoverPublish(),
}


def _racer(key, d, me, rounds, bar, conn):
    cand = CANDIDATES[key]
    for _ in range(rounds):
        prep = None
        try:
            cand.prepare(d, me)
        except OSError as e:
            prep = en(e)
        bar.wait()
        t0 = time.perf_counter()
        token = None
        try:
            token = cand.acquire(d, me) if prep is None else None
            res = "won" if prep is None else "prepare " + prep
        except OSError as e:
            res = en(e)
        dt = time.perf_counter() - t0
        bar.wait()      # every racer has tried: now the winners let go
        rel = None
        if res == "won":
            try:
                cand.release(d, me, token)
                rel = "ok"
            except OSError as e:
                rel = en(e)
        try:
            cand.leftovers(d, me)
        except OSError:
            pass
        conn.send((res, dt, rel))
        bar.wait()
    conn.close()


def lock_race(key, dirs, racers, rounds):
    cand = CANDIDATES[key]
    bar = mp.Barrier(racers + 1)
    pipes, procs = [], []
    for i in range(racers):
        a, b = mp.Pipe(False)
        p = mp.Process(target=_racer, args=(key, dirs[i % 2], i, rounds, bar, b))
        p.start()
        pipes.append(a)
        procs.append(p)
    stats = {"candidate": cand.name, "key": key, "racers": racers, "rounds": rounds, "one": 0, "several": 0,
             "none": 0, "lost with": {}, "errors": {}, "release_errors": {}, "left_behind": 0, "not_visible": 0,
             "acquire_ms": []}
    lock0, lock1 = os.path.join(dirs[0], LOCK), os.path.join(dirs[1], LOCK)
    for _ in range(rounds):
        if isinstance(cand, (TakeoverFile, TakeoverPublish)):
            # the stale lock: old enough that every PC sees it
            if cand.stale_dir:
                os.mkdir(lock0)
                put(os.path.join(lock0, STALE_OWNER), b"gone\r\n")
            else:
                put(lock0, b"gone\r\n")
            if wait_until(lambda: exists(lock1), 5) is None:
                stats["not_visible"] += 1
        bar.wait()
        bar.wait()
        bar.wait()
        res = [c.recv() for c in pipes]
        won = sum(1 for r in res if r[0] == "won")
        stats["one" if won == 1 else "several" if won > 1 else "none"] += 1
        for r, dt, rel in res:
            stats["acquire_ms"].append(dt * 1000)
            if r != "won":
                count(stats["lost with"] if r in cand.lose else stats["errors"], r)
            if rel not in (None, "ok"):
                count(stats["release_errors"], rel)
        # the lock must be gone, as seen from both PCs, before the next round
        if getattr(cand, "keeps_file", False):
            continue
        if wait_until(lambda: not exists(lock0) and not exists(lock1), 5) is None:
            stats["left_behind"] += 1
            remove_tree(lock0)
            wait_until(lambda: not exists(lock0) and not exists(lock1), 5)
    for p in procs:
        p.join(30)
    for name in os.listdir(dirs[0]):
        remove_tree(os.path.join(dirs[0], name))
    ms = stats.pop("acquire_ms")
    stats["acquire_ms_median"] = round(statistics.median(ms), 2) if ms else None
    stats["acquire_ms_p99"] = round(percentile(ms, 0.99), 2) if ms else None
    return stats


# ============================================================ a lock in use
CHURN_CANDIDATES = ("excl", "mkdir", "rename-dir")
# What a lock attempt may get while another PC holds the lock or is just letting it go. Through smbnetfs a
# rename onto a lock folder that is being removed also answers EINVAL or ENOTDIR.
BUSY_ERRORS = {"EEXIST", "ENOTEMPTY", "EACCES", "EBUSY", "EIO", "ENOENT", "EINVAL", "ENOTDIR"}
LOCK_CAP_S = 10.0


def take(key, d, me, st):
    """Takes lock candidate `key`, retrying every busy answer (EIO included) for up to LOCK_CAP_S; False if not."""
    cand = CANDIDATES[key]
    t0 = time.monotonic()
    while True:
        try:
            cand.prepare(d, me)
            cand.acquire(d, me)
            st.setdefault("waits", []).append(time.monotonic() - t0)
            return True
        except OSError as e:
            quiet(cand.leftovers, d, me)
            busy = en(e) in BUSY_ERRORS
            count(st.setdefault("busy" if busy else "errors", {}), en(e))
            if not busy or time.monotonic() - t0 > LOCK_CAP_S:
                return False
            time.sleep(0.005)


def let_go(key, d, me, st):
    cand = CANDIDATES[key]
    _, took, _ = _retry(lambda: cand.release(d, me, None), BUSY_CAP_S)
    if took is None:
        count(st.setdefault("errors", {}), "release failed")
    quiet(cand.leftovers, d, me)


def _churner(key, d, me, seconds, inside, bar, conn):
    """Takes the lock, adds one to a counter file under it, lets go; again and again for `seconds`."""
    counter = os.path.join(d, "counter.txt")
    st = {"held": 0, "overlaps": 0, "gave up": 0, "busy": {}, "errors": {}, "waits": [], "counter errors": {}}
    bar.wait()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not take(key, d, me, st):
            st["gave up"] += 1
            continue
        if inside.value:
            st["overlaps"] += 1     # another process believes it holds the lock too
        inside.value = me + 1
        st["held"] += 1
        try:
            try:
                n = int(get(counter) or b"0")
            except FileNotFoundError:
                n = 0
            put(counter, b"%08d\r\n" % (n + 1))
        except (OSError, ValueError) as e:
            count(st["counter errors"], en(e))
        if inside.value == me + 1:
            inside.value = 0
        let_go(key, d, me, st)
        time.sleep(0.002 * (me % 3))
    conn.send(st)


def lock_churn(key, dirs, procs, seconds):
    """Processes on both mounts keep taking one lock and counting under it: the count must come out right."""
    inside = mp.Value("i", 0, lock=False)
    bar = mp.Barrier(procs)
    pipes, ps = [], []
    for i in range(procs):
        a, b = mp.Pipe(False)
        p = mp.Process(target=_churner, args=(key, dirs[i % 2], i, seconds, inside, bar, b))
        p.start()
        pipes.append(a)
        ps.append(p)
    per = [c.recv() for c in pipes]
    for p in ps:
        p.join(60)
    time.sleep(1.5)
    try:
        final = int(get(os.path.join(dirs[0], "counter.txt")) or b"0")
    except (OSError, ValueError) as e:
        final = en(e)
    waits = [w for st in per for w in st["waits"]]
    res = {"candidate": CANDIDATES[key].name, "processes": procs, "seconds": seconds,
           "held": sum(st["held"] for st in per), "counter": final,
           "overlaps": sum(st["overlaps"] for st in per), "gave up": sum(st["gave up"] for st in per),
           "busy": {}, "errors": {}, "counter errors": {},
           "wait ms median": round(statistics.median(waits) * 1000, 1) if waits else None,
           "wait ms p99": round(percentile(waits, 0.99) * 1000, 1) if waits else None,
           "wait ms max": round(max(waits) * 1000, 1) if waits else None,
           "lock left": exists(os.path.join(dirs[0], LOCK))}
    for st in per:
        for k in ("busy", "errors", "counter errors"):
            for e, n in st[k].items():
                count(res[k], e, n)
    return res


# ============================================================ busy: a file someone holds open
def _holder(p, ready, done, conn):
    try:
        f = open(p, "rb")
        f.read()
        conn.send("open")
    except OSError as e:
        conn.send(en(e))
        f = None
    ready.set()
    done.wait(30)
    if f:
        f.close()


def _retry(fn, cap):
    """fn() until it succeeds or cap seconds pass: (first error or None, seconds to success or None, tries)."""
    t0 = time.monotonic()
    first, tries = None, 0
    while True:
        tries += 1
        try:
            fn()
            return first, time.monotonic() - t0, tries
        except OSError as e:
            first = first or en(e)
            if time.monotonic() - t0 > cap:
                return first, None, tries
            time.sleep(RETRY_PAUSE_S)


def busy_held(dirs, rounds):
    """Replace (rename over) or delete a file while another process holds it open: same mount, other mount."""
    out = {}
    for what in ("rename over", "unlink"):
        for where, hd in (("same mount", dirs[0]), ("other mount", dirs[1])):
            st = {"rounds": rounds, "ok at once": 0, "errors": {}, "ok after holder closed": 0,
                  "after close ms": [], "old file intact": 0}
            for r in range(rounds):
                t = os.path.join(dirs[0], "held.txt")
                put(t, b"OLD\r\n")
                wait_until(lambda: exists(os.path.join(hd, "held.txt")), 5)
                ready, done = mp.Event(), mp.Event()
                a, b = mp.Pipe(False)
                h = mp.Process(target=_holder, args=(os.path.join(hd, "held.txt"), ready, done, b))
                h.start()
                ready.wait(10)
                a.recv()
                new = t + ".new"
                if what == "rename over":
                    put(new, b"NEW\r\n")
                    op = lambda: os.rename(new, t)
                else:
                    op = lambda: os.unlink(t)
                try:
                    op()
                    st["ok at once"] += 1
                    err = None
                except OSError as e:
                    err = en(e)
                    count(st["errors"], err)
                    try:
                        if get(t) == b"OLD\r\n":
                            st["old file intact"] += 1
                    except OSError:
                        pass
                done.set()
                h.join(10)
                if err:
                    _, took, _ = _retry(op, BUSY_CAP_S)
                    if took is not None:
                        st["ok after holder closed"] += 1
                        st["after close ms"].append(took * 1000)
                remove_tree(t)
                remove_tree(new)
            ms = st.pop("after close ms")
            st["after close ms median"] = round(statistics.median(ms), 1) if ms else None
            out["%s, holder on %s" % (what, where)] = st
    return out


def _reader(paths, stop, conn, expect_prefix=b"V"):
    seen = {"reads": 0, "ok": 0, "missing": 0, "empty": 0, "torn": 0, "errors": {}}
    i = 0
    while not stop.is_set():
        p = paths[i % len(paths)]
        i += 1
        try:
            with open(p, "rb") as f:
                b = f.read()
            seen["reads"] += 1
            if not b:
                seen["empty"] += 1
            elif b.startswith(expect_prefix) and b.endswith(b"END\r\n"):
                seen["ok"] += 1
            else:
                seen["torn"] += 1
        except FileNotFoundError:
            seen["reads"] += 1
            seen["missing"] += 1
        except OSError as e:
            seen["reads"] += 1
            count(seen["errors"], en(e))
    conn.send(seen)


def replace_while_reading(dirs, replacements, reader_dirs):
    """The writer on mount 1 replaces the file (temporary file, then rename over it, retried up to the cap)
    while readers open, read and close it at once in a loop on the given mounts."""
    t = os.path.join(dirs[0], "list.txt")
    body = lambda i: b"V%d " % i + b"Zo\xe9 " * 100 + b"END\r\n"
    put(t, body(0))
    for d in reader_dirs:
        wait_until(lambda: exists(os.path.join(d, "list.txt")), 5)
    stop = mp.Event()
    pipes, procs = [], []
    for d in reader_dirs:
        a, b = mp.Pipe(False)
        p = mp.Process(target=_reader, args=([os.path.join(d, "list.txt")], stop, b))
        p.start()
        pipes.append(a)
        procs.append(p)
    time.sleep(0.3)
    st = {"replacements": replacements, "first try ok": 0, "ok within cap": 0, "failed": 0, "errors": {},
          "old file lost": 0, "tries": []}
    waits = []
    for i in range(1, replacements + 1):
        tmp = t + ".~tmp%d" % i
        put(tmp, body(i))
        first, took, tries = _retry(lambda: os.rename(tmp, t), BUSY_CAP_S)
        if first is None:
            st["first try ok"] += 1
        else:
            count(st["errors"], first)
        if took is None:
            st["failed"] += 1
            remove_tree(tmp)
        else:
            if first is not None:
                st["ok within cap"] += 1
            waits.append(took * 1000)
        st["tries"].append(tries)
        if not exists(t):
            st["old file lost"] += 1
            put(t, body(i))
    stop.set()
    seen = [c.recv() for c in pipes]
    for p in procs:
        p.join(10)
    st["readers"] = dict(zip(["mount %d" % (dirs.index(d) + 1) for d in reader_dirs], seen))
    tries = st.pop("tries")
    st["max tries"] = max(tries)
    st["ms to success median"] = round(statistics.median(waits), 1) if waits else None
    st["ms to success max"] = round(max(waits), 1) if waits else None
    st["temporary files left"] = sum(1 for x in os.listdir(dirs[0]) if ".~tmp" in x)
    for x in os.listdir(dirs[0]):
        remove_tree(os.path.join(dirs[0], x))
    return st


# ============================================================ clock
def clock(dirs, samples=10):
    """File dates against the client's clock, as seen from both mounts; a lock's age on the share's clock."""
    out = {}
    d1, d2 = dirs
    offs_same, offs_other, grain = [], [], set()
    for i in range(samples):
        p = os.path.join(d1, "date%d.txt" % i)
        t0 = time.time_ns()
        put(p, b"x")
        t1 = time.time_ns()
        m = os.stat(p).st_mtime_ns
        offs_same.append((m - (t0 + t1) // 2) / 1e9)
        grain.add(m % 1_000_000_000 == 0)
        if wait_until(lambda: exists(os.path.join(d2, "date%d.txt" % i)), 5) is not None:
            offs_other.append((os.stat(os.path.join(d2, "date%d.txt" % i)).st_mtime_ns - m) / 1e9)
        os.unlink(p)
    out["new file date - client clock, s (min/median/max)"] = [round(min(offs_same), 3),
                                                               round(statistics.median(offs_same), 3),
                                                               round(max(offs_same), 3)]
    out["same file's date seen from the other mount - from this one, s"] = sorted(set(round(x, 3) for x in offs_other))
    out["dates in whole seconds only"] = all(grain)

    # A lock made on mount 1; its age measured on mount 2 against a file mount 2 writes just then.
    lock = os.path.join(d1, "age.lock")
    put(lock, b"x")
    ages = []
    for wait in (0.0, 1.0, 2.5):
        time.sleep(wait)
        probe = os.path.join(d2, "age.probe")
        put(probe, b"x")
        age = (os.stat(probe).st_mtime_ns - os.stat(os.path.join(d2, "age.lock")).st_mtime_ns) / 1e9
        ages.append(age)
        os.unlink(probe)
    out["lock age on the share's clock after 0 / 1 / 3.5 s, s"] = [round(a, 3) for a in ages]

    # A holder refreshing its lock: touch (utime now) or a one-byte write; when does the other mount see it?
    for how in ("utime(now)", "rewrite"):
        before_local = time.time_ns()
        m_before = os.stat(lock).st_mtime_ns
        time.sleep(1.1)
        if how == "utime(now)":
            os.utime(lock, None)
        else:
            put(lock, b"y")
        m_after = os.stat(lock).st_mtime_ns
        seen = wait_until(lambda: os.stat(os.path.join(d2, "age.lock")).st_mtime_ns == m_after, 10)
        out["refresh by %s: date moves by, s" % how] = round((m_after - m_before) / 1e9, 3)
        out["refresh by %s: new date - client clock, s" % how] = round((m_after - before_local) / 1e9 - 1.1, 3)
        out["refresh by %s: other mount sees it after, s" % how] = None if seen is None else round(seen, 2)
    os.unlink(lock)

    # A file that mount 2 keeps looking at while mount 1 rewrites it: how stale can mount 2's size be?
    p = os.path.join(d1, "size.txt")
    put(p, b"a" * 10)
    wait_until(lambda: exists(os.path.join(d2, "size.txt")), 5)
    os.stat(os.path.join(d2, "size.txt"))
    put(p, b"a" * 20)
    out["other mount sees a new size after, s"] = wait_until(
        lambda: os.stat(os.path.join(d2, "size.txt")).st_size == 20, 10)
    if out["other mount sees a new size after, s"] is not None:
        out["other mount sees a new size after, s"] = round(out["other mount sees a new size after, s"], 2)
    os.unlink(p)
    return out


# ============================================================ append
APPEND_MODES = {     # key: (what the tables call it, open flags, seek to the end first)
    "wronly-append": ("O_WRONLY|O_APPEND", os.O_WRONLY | os.O_APPEND, False),
    "rdwr-append": ("O_RDWR|O_APPEND", os.O_RDWR | os.O_APPEND, False),
    "rdwr-seek": ("O_RDWR, seek to end", os.O_RDWR, True),
    # O_RDWR and a seek where the client allows it, else O_WRONLY|O_APPEND (gvfs refuses O_RDWR: ENOTSUP)
    "seek-else-append": ("O_RDWR + seek, else O_WRONLY|O_APPEND", os.O_RDWR, True),
    # read it, write it with the line to a temporary file, rename that over it
    "rewrite": ("whole file rewritten", None, False),
}


def rewrite_with(p, line):
    try:
        data = get(p)
    except FileNotFoundError:
        data = b""
    tmp = p + ".~tmp%d" % os.getpid()
    put(tmp, data + line)
    first, took, _ = _retry(lambda: os.rename(tmp, p), BUSY_CAP_S)
    if took is None:
        quiet(os.unlink, tmp)
        raise OSError(errno.EBUSY, "rename kept failing: " + first, p)


def _open_for_append(p, mode):
    _, flags, seek = APPEND_MODES[mode]
    try:
        fd = os.open(p, flags | os.O_CREAT, 0o644)
    except OSError as e:
        if mode != "seek-else-append" or e.errno != errno.ENOTSUP:
            raise
        return os.open(p, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
    if seek:
        os.lseek(fd, 0, os.SEEK_END)
    return fd


def _appender(d, mode, lock, idx, lines, bar, conn):
    p = os.path.join(d, "Léa.txt")
    st = {"errors": {}}
    written = []        # the lines this process was told were appended
    bar.wait()
    for j in range(lines):
        line = b"   %d        %3d         P%dL%03d\r\n" % (idx + 1, j % 100, idx, j)
        if lock and not take(lock, d, idx, st):
            count(st["errors"], "lock not had")
            continue
        try:
            if mode == "rewrite":
                rewrite_with(p, line)
                written.append(j)
            else:
                fd = _open_for_append(p, mode)
                try:
                    if os.write(fd, line) != len(line):
                        count(st["errors"], "short write")
                    else:
                        written.append(j)
                finally:
                    os.close(fd)
        except OSError as e:
            count(st["errors"], en(e))
        if lock:
            let_go(lock, d, idx, st)
        if sum(st["errors"].values()) >= 6:
            break
    conn.send((st["errors"], written))


def append(dirs, mode, lock, procs=4, lines=30, rounds=3):
    st = {"mode": APPEND_MODES[mode][0] + (" under lock: %s" % CANDIDATES[lock].name if lock else ""),
          "processes": procs,
          "lines each": lines,
          "rounds": rounds, "errors": {}, "told": 0, "lost": 0, "doubled": 0, "torn": 0, "seconds": 0.0}
    for _ in range(rounds):
        p = os.path.join(dirs[0], "Léa.txt")
        remove_tree(p)
        wait_until(lambda: not exists(os.path.join(dirs[1], "Léa.txt")), 5)
        bar = mp.Barrier(procs)
        pipes, ps = [], []
        t0 = time.monotonic()
        for i in range(procs):
            a, b = mp.Pipe(False)
            pr = mp.Process(target=_appender, args=(dirs[i % 2], mode, lock, i, lines, bar, b))
            pr.start()
            pipes.append(a)
            ps.append(pr)
        want = set()
        for i, c in enumerate(pipes):
            errs, written = c.recv()
            for k, v in errs.items():
                count(st["errors"], k, v)
            want |= {b"   %d        %3d         P%dL%03d" % (i + 1, j % 100, i, j) for j in written}
            st["told"] += lines - len(written)      # failed, or never tried after too many failures
        for pr in ps:
            pr.join(60)
        st["seconds"] += time.monotonic() - t0
        time.sleep(1.5)         # let the clients' caches settle before reading the result back
        try:
            got = get(p).split(b"\r\n")
        except OSError as e:
            count(st["errors"], "read back " + en(e))
            got = [b""]
        tail = got.pop()
        every = {b"   %d        %3d         P%dL%03d" % (i + 1, j % 100, i, j) for i in range(procs)
                 for j in range(lines)}
        good = [x for x in got if x in every]
        st["lost"] += len(want - set(good))         # appended, said the system, and yet not there
        st["doubled"] += len(good) - len(set(good))
        st["torn"] += len(got) - len(good) + (1 if tail else 0)
        remove_tree(p)
        remove_tree(os.path.join(dirs[0], LOCK))
    st["seconds"] = round(st["seconds"], 1)
    time.sleep(3.5)             # smbnetfs's refusal after a failed call must not reach the next probe
    return st


# ============================================================ cutting a failed append back
def cut_back(dirs):
    """A result append that fails halfway is cut back to where it started: does the client allow it, on the
    descriptor the append used or by the file's name, and does the other mount see the old length?"""
    out = {}
    p = os.path.join(dirs[0], "cut.txt")
    for mode in ("rdwr-seek", "wronly-append"):
        for how in ("ftruncate(fd)", "truncate(path)"):
            put(p, b"old line\r\n")
            try:
                fd = _open_for_append(p, mode)
                try:
                    start = os.lseek(fd, 0, os.SEEK_END) if mode == "rdwr-seek" else os.fstat(fd).st_size
                    os.write(fd, b"half a li")
                    if how == "ftruncate(fd)":
                        os.ftruncate(fd, start)
                finally:
                    os.close(fd)
                if how == "truncate(path)":
                    os.truncate(p, start)
                seen = wait_until(lambda: get(os.path.join(dirs[1], "cut.txt")) == b"old line\r\n", 5)
                res = "ok" if get(p) == b"old line\r\n" else "file now %r" % get(p)
                res += ", other mount sees the old length" + (" after %.2f s" % seen if seen else ": NO")
            except OSError as e:
                res = en(e)
            out["%s, %s" % (APPEND_MODES[mode][0], how)] = res
            remove_tree(p)
            time.sleep(3.5 if "EIO" in res else 0)
    return out


# ============================================================ after an error
def after_error(dirs):
    """After a failed call on mount 1: for how long do other calls fail there, and on mount 2?"""
    out = {}
    d1, d2 = dirs
    ok = os.path.join(d1, "ok.txt")
    put(ok, b"ok\r\n")
    wait_until(lambda: exists(os.path.join(d2, "ok.txt")), 5)
    time.sleep(4)

    def cause_eio():
        fd = os.open(os.path.join(d1, "append.txt"), os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
        try:
            os.write(fd, b"x\r\n")
        finally:
            os.close(fd)

    def cause_busy():
        put(os.path.join(d1, "busy.new"), b"x")
        put(os.path.join(d1, "busy.txt"), b"x")
        ready, done = mp.Event(), mp.Event()
        a, b = mp.Pipe(False)
        h = mp.Process(target=_holder, args=(os.path.join(d2, "busy.txt"), ready, done, b))
        h.start()
        ready.wait(10)
        a.recv()
        try:
            os.rename(os.path.join(d1, "busy.new"), os.path.join(d1, "busy.txt"))
        finally:
            done.set()
            h.join(10)

    def cause_enoent():
        os.stat(os.path.join(d1, "missing.txt"))

    for label, cause in (("O_WRONLY|O_APPEND write", cause_eio), ("rename over a file open elsewhere", cause_busy),
                         ("stat of a missing file", cause_enoent)):
        try:
            cause()
            out[label] = "no error"
            continue
        except OSError as e:
            err = en(e)
        t0 = time.monotonic()
        res = {}
        for where, p in (("same mount", ok), ("other mount", os.path.join(d2, "ok.txt"))):
            fails, errs = 0, {}
            while True:
                try:
                    get(p)
                    break
                except OSError as e:
                    fails += 1
                    count(errs, en(e))
                    if time.monotonic() - t0 > 15:
                        break
                    time.sleep(0.02)
            res[where] = ("reads fail for %.2f s %s" % (time.monotonic() - t0, errs)) if fails else "reads at once"
            t0 = time.monotonic()
        out["after %s (%s)" % (label, err)] = res
        time.sleep(4)
    for x in ("ok.txt", "append.txt", "busy.txt", "busy.new"):
        remove_tree(os.path.join(d1, x))
    return out


# ============================================================ driver
def scratch(dirs):
    """A scratch folder of this run, made on mount 1 and awaited on mount 2."""
    name = "probe-%d-%d" % (os.getpid(), int(time.time()))
    first, took, _ = _retry(lambda: os.mkdir(os.path.join(dirs[0], name)), 10)   # smbnetfs may still refuse
    if took is None:
        raise SystemExit("cannot make %s in %s: %s" % (name, dirs[0], first))
    if wait_until(lambda: os.path.isdir(os.path.join(dirs[1], name)), 10) is None:
        raise SystemExit("the second mount never shows %s: are DIR1 and DIR2 the same folder?" % name)
    return [os.path.join(d, name) for d in dirs]


def run_client(name, dirs, args, only, res, save):
    res.update({"client": name, "dirs": dirs})
    s = scratch(dirs)

    def want(p):
        return not only or p in only

    def step(label, fn):
        t0 = time.monotonic()
        print("  %-14s %s ..." % (name, label), end="", flush=True, file=sys.stderr)
        try:
            r = fn()
        except Exception as e:      # a probe that breaks is a finding too
            r = {"probe failed": repr(e)}
        for x in os.listdir(s[0]):
            remove_tree(os.path.join(s[0], x))
        print(" %.0f s" % (time.monotonic() - t0), file=sys.stderr)
        save()
        return r

    if want("locks"):
        res["locks"] = []
        for key in CANDIDATES:
            for racers in (2, 8):
                rounds = args.rounds if racers == 2 else max(10, args.rounds // 4)
                res["locks"].append(step("%s x%d" % (key, racers), lambda: lock_race(key, s, racers, rounds)))
    if want("churn"):
        res["churn"] = []
        for key in CHURN_CANDIDATES:
            res["churn"].append(step("churn " + key, lambda: lock_churn(key, s, 4, args.churn_seconds)))
    if want("busy"):
        res["busy"] = step("busy", lambda: busy_held(s, max(5, args.rounds // 10)))
        res["replace while reading"] = {}
        for label, readers in (("reader on the other mount", [s[1]]), ("readers on both mounts", s)):
            res["replace while reading"][label] = step(
                "replace/" + label, lambda: replace_while_reading(s, max(20, args.rounds // 2), readers))
    if want("clock"):
        res["clock"] = step("clock", lambda: clock(s))
    if want("append"):
        res["append"] = []
        for mode in args.append_modes.split(","):
            for lock in [None if x == "none" else x for x in args.append_locks.split(",")]:
                res["append"].append(step("append %s %s" % (mode, lock or ""),
                                          lambda: append(s, mode, lock, rounds=args.append_rounds)))
    if want("cut-back"):
        res["cut back"] = step("cut-back", lambda: cut_back(s))
    if want("after-error"):
        res["after error"] = step("after-error", lambda: after_error(s))
    remove_tree(s[0], 30)


def fmt_errs(d):
    return ", ".join("%s %d" % kv for kv in sorted(d.items())) or "–"


def markdown(results, command):
    """The tables of PROBES.md; a section no client has figures for is left out."""
    out = ["Command: `%s`" % command]

    def section(title, header, rows):
        if rows:
            out.extend(["", "### " + title, ""] + header + rows)

    rows = []
    for r in results:
        for s in r.get("locks", []):
            if "probe failed" in s:
                rows.append("| ? | %s | | | | | | | %s | | | |" % (r["client"], s["probe failed"]))
                continue
            rows.append("| %s | %s | %d | %d | %d | **%d** | %d | %s | %s | %s | %d | %s / %s |" % (
                s["candidate"], r["client"], s["racers"], s["rounds"], s["one"], s["several"], s["none"],
                fmt_errs(s["lost with"]), fmt_errs(s["errors"]), fmt_errs(s["release_errors"]), s["left_behind"],
                s["acquire_ms_median"], s["acquire_ms_p99"]))
    section("Lock candidates (racers alternate between the two mounts)",
            ["| Candidate | Client | Racers | Rounds | Exactly one won | Several won | None won | Losers saw | Errors "
             "| Release errors | Left behind | Acquire ms median / p99 |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|"], rows)
    rows = []
    for r in results:
        for s in r.get("churn", []):
            if "candidate" not in s:
                rows.append("| ? | %s | %s |" % (r["client"], s))
                continue
            rows.append("| %s | %s | %d × %g | %d | %s | **%d** | %d | %s | %s | %s / %s / %s | %s |" % (
                s["candidate"], r["client"], s["processes"], s["seconds"], s["held"], s["counter"], s["overlaps"],
                s["gave up"], fmt_errs(s["busy"]), fmt_errs(dict(s["errors"], **s["counter errors"])),
                s["wait ms median"], s["wait ms p99"], s["wait ms max"], "yes" if s["lock left"] else "no"))
    section("A lock in use: processes on both mounts take it over and over and count under it",
            ["| Candidate | Client | Processes × s | Held | Counter | Overlaps | Gave up (%g s) | Busy answers | "
             "Errors | Wait ms median / p99 / max | Lock left |" % LOCK_CAP_S,
             "|---|---|---|---|---|---|---|---|---|---|---|"], rows)
    rows = []
    for r in results:
        for k, s in r.get("busy", {}).items():
            if not isinstance(s, dict) or "rounds" not in s:
                rows.append("| %s | %s | %s |" % (k, r["client"], s))
                continue
            rows.append("| %s | %s | %d | %d | %s | %d | %d (%s) |" % (
                k, r["client"], s["rounds"], s["ok at once"], fmt_errs(s["errors"]), s["old file intact"],
                s["ok after holder closed"], s["after close ms median"]))
    section("A file someone holds open",
            ["| Operation | Client | Rounds | OK at once | Errors | Old file intact after the error | "
             "OK once the holder closed (median ms) |", "|---|---|---|---|---|---|---|"], rows)
    rows = []
    for r in results:
        for k, s in r.get("replace while reading", {}).items():
            if "replacements" not in s:
                rows.append("| %s | %s | %s |" % (k, r["client"], s))
                continue
            seen = "; ".join("%s: %d reads, %d missing, %d empty, %d torn, errors %s" % (
                m, v["reads"], v["missing"], v["empty"], v["torn"], fmt_errs(v["errors"]))
                for m, v in s["readers"].items())
            rows.append("| %s | %s | %d | %d | %d | %d | %s | %s / %s | %s |" % (
                k, r["client"], s["replacements"], s["first try ok"], s["ok within cap"], s["failed"],
                fmt_errs(s["errors"]), s["ms to success median"], s["ms to success max"], seen))
    section("Replacing a list while others read it (open, read, close at once)",
            ["| Readers | Client | Replacements | First try OK | OK within %g s | Failed | First errors | "
             "ms to success median / max | What readers saw |" % BUSY_CAP_S, "|---|---|---|---|---|---|---|---|---|"],
            rows)
    rows = []
    for r in results:
        for s in r.get("append", []):
            if "mode" not in s:
                rows.append("| ? | %s | %s |" % (r["client"], s))
                continue
            rows.append("| %s | %s | %d × %d × %d | %s | %s | **%d** | %d | %d | %s |" % (
                s["mode"], r["client"], s["processes"], s["lines each"], s["rounds"], fmt_errs(s["errors"]),
                s.get("told", "?"), s["lost"], s["doubled"], s["torn"], s["seconds"]))
    section("Appending result lines from both mounts",
            ["| Mode | Client | Processes × lines × rounds | Errors | Failed (told) | Lost silently | Doubled | Torn "
             "| Seconds |", "|---|---|---|---|---|---|---|---|---|"], rows)
    for key, title in (("clock", "Clock"), ("cut back", "Cutting a failed append back to where it started"),
                       ("after error", "After a failed call")):
        section(title, [], ["- **%s**: %s" % (r["client"], "; ".join("%s: %s" % kv for kv in r[key].items()))
                            for r in results if key in r])
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--client", nargs=3, action="append", default=[], metavar=("NAME", "DIR1", "DIR2"))
    ap.add_argument("--churn-seconds", type=float, default=8.0)
    ap.add_argument("--append-modes", default=",".join(APPEND_MODES), help="of " + ",".join(APPEND_MODES))
    ap.add_argument("--append-locks", default="none," + ",".join(CHURN_CANDIDATES),
                    help="none (no lock) or lock candidates")
    ap.add_argument("--append-rounds", type=int, default=3)
    ap.add_argument("--rounds", type=int, default=100, help="rounds of each two-racer lock race (default 100)")
    ap.add_argument("--only", default="", help="locks,churn,busy,clock,append,cut-back,after-error")
    ap.add_argument("--json")
    ap.add_argument("--markdown")
    args = ap.parse_args()
    clients = [(name, [a, b]) for name, a, b in args.client]
    if not clients:
        clients = [(n, [a, b]) for n, a, b in HARNESS_CLIENTS if os.path.isdir(a) and os.path.isdir(b)]
    if not clients:
        ap.error("no client given and no mount of tests/share/smb is up")
    only = set(x for x in args.only.split(",") if x)
    mp.set_start_method("fork")
    results = []
    command = "python3 tests/share/share_probes.py " + " ".join(sys.argv[1:])

    def save():     # after every probe, so that a long run that breaks still tells what it saw
        if args.json:
            with open(args.json, "w") as f:
                json.dump({"command": command, "results": results}, f, indent=1, ensure_ascii=False)

    for name, dirs in clients:
        print("%s: %s" % (name, " + ".join(dirs)), file=sys.stderr)
        results.append({})
        run_client(name, dirs, args, only, results[-1], save)
    save()
    md = markdown(results, command)
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write(md)
    print(md)


if __name__ == "__main__":
    main()
