#!/usr/bin/env python3
"""Start-up of Scriboline against qtfloor, and the first use of each plugin.

Each start: the program is forked and held before exec; mapwait watches for
its first top-level window; (cold rounds) the page cache is dropped; then the
program is released and timed from exec to the moment mapwait sees the window
viewable (both on CLOCK_REALTIME). Warm rounds also read VmRSS and count the
shared libraries mapped 4 s after the start. Scriboline and qtfloor take
turns, the first of each round alternating. Run by startup.sh, which starts
the X server.
"""
import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import time

TARGET_WARM = 1.15
TARGET_COLD = 1.10
TARGET_RSS_MB = 35.0


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def can_drop_caches():
    return os.geteuid() == 0 and os.access("/proc/sys/vm/drop_caches", os.W_OK)


def drop_caches():
    os.sync()
    with open("/proc/sys/vm/drop_caches", "w") as f:
        f.write("3\n")


def wait_until_listening(pid, limit=2.0):
    """mapwait is ready once it holds its X connection and sleeps in a read."""
    deadline = time.monotonic() + limit
    time.sleep(0.02)
    while time.monotonic() < deadline:
        try:
            fds = os.listdir(f"/proc/{pid}/fd")
            has_socket = any(os.readlink(f"/proc/{pid}/fd/{fd}").startswith("socket:") for fd in fds)
            with open(f"/proc/{pid}/stat") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
        except (FileNotFoundError, ProcessLookupError):
            return False
        if has_socket and state == "S":
            time.sleep(0.02)  # past XSync and the tree walk: blocked on events
            return True
        time.sleep(0.005)
    return False


def stop(pid):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done:
            return
        time.sleep(0.01)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)


def memory_and_libraries(pid):
    rss_kb = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss_kb = int(line.split()[1])
    libraries = set()
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            path = line.split()[-1] if len(line.split()) >= 6 else ""
            if ".so" in os.path.basename(path):
                libraries.add(path)
    return rss_kb / 1024.0, len(libraries)


class MapwaitFailed(RuntimeError):
    pass


PRIORITY = 0  # nice increment of the timed programs and of mapwait (negative as root)


def raise_priority():
    if PRIORITY:
        os.nice(PRIORITY)


def start_once(program, mapwait, cwd, env, cold, measure_memory):
    read_end, write_end = os.pipe()
    pid = os.fork()
    if pid == 0:  # the program, held until the parent is ready to time it
        try:
            raise_priority()
            os.close(write_end)
            quiet = os.open(os.devnull, os.O_WRONLY)
            os.dup2(quiet, 1)
            os.dup2(quiet, 2)
            os.read(read_end, 1)
            os.chdir(cwd)
            os.execve(program, [program], env)
        finally:
            os._exit(127)
    os.close(read_end)
    watcher = subprocess.Popen([mapwait, str(pid)], stdout=subprocess.PIPE, text=True, env=env,
                               preexec_fn=raise_priority)
    if not wait_until_listening(watcher.pid, limit=5.0):
        print("warning: mapwait not seen listening; the time may be late", file=sys.stderr)
    if cold:
        drop_caches()
    started = time.clock_gettime_ns(time.CLOCK_REALTIME)
    os.write(write_end, b"x")
    os.close(write_end)
    # mapwait prints one line and ends; meanwhile the program must stay alive.
    deadline = time.monotonic() + 60
    while not select.select([watcher.stdout], [], [], 0.05)[0]:
        ended, status = os.waitpid(pid, os.WNOHANG)
        if ended or time.monotonic() > deadline:
            watcher.kill()
            watcher.wait()
            if not ended:
                stop(pid)
            raise RuntimeError(f"{program}: no window mapped" + (f" (exit status {status})" if ended else ""))
    out = watcher.stdout.read()
    watcher.wait()
    if not out.split():
        stop(pid)
        raise MapwaitFailed(f"mapwait ended without an answer (status {watcher.returncode})")
    mapped_ms = (int(out.split()[0]) - started) / 1e6
    rss_mb = libraries = None
    if measure_memory:
        time.sleep(max(0.0, started / 1e9 + 4.0 - time.clock_gettime_ns(time.CLOCK_REALTIME) / 1e9))
        rss_mb, libraries = memory_and_libraries(pid)
    stop(pid)
    return mapped_ms, rss_mb, libraries


def spread(values, unit, digits=1):
    if len(values) < 2:
        return f"{values[0]:.{digits}f} {unit}"
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    f = f"{{:.{digits}f}}"
    return (f"{f.format(median)} {unit} (IQR {f.format(q1)}–{f.format(q3)}, "
            f"range {f.format(min(values))}–{f.format(max(values))})")


def prepare_class_folder(work, lists):
    folder = os.path.join(work, "classe")
    os.makedirs(folder, exist_ok=True)
    for name in sorted(os.listdir(lists)):
        if name.startswith("Fichier") and name.endswith(".txt"):
            shutil.copy(os.path.join(lists, name), folder)
    for name, lines in (("CLASSES.txt", ["CE1", "CM1"]), ("ELEVESCM1.txt", ["Paul", "Zoé"]),
                        ("DEFAUT.txt", ["CM1", "Paul"])):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(b"".join(line.encode("cp1252") + b"\r\n" for line in lines))
    return folder


def start_table(args, env, folder):
    programs = {"Scriboline": args.program, "qtfloor": args.floor}
    for extra in args.also:
        name, _, path = extra.partition("=")
        programs[name] = os.path.abspath(path)
    phases = [("warm", False, args.rounds)]
    if can_drop_caches():
        phases.append(("cold", True, args.cold_rounds or args.rounds))
    else:
        print("not root: no cold rounds (the page cache can only be dropped as root)")
    results = {name: {"warm": [], "cold": [], "rss": [], "libraries": []} for name in programs}

    for name, program in programs.items():  # warm the caches, not counted
        start_once(program, args.mapwait, folder, env, False, False)
    for phase, cold, rounds in phases:
        print(f"{phase} rounds: {rounds}, load average {load_average()}", flush=True)
        for round_number in range(rounds):
            # Each program takes each place in the round in turn.
            order = list(programs.items())
            shift = round_number % len(order)
            order = order[shift:] + order[:shift]
            for name, program in order:
                for attempt in range(3):
                    try:
                        ms, rss, libraries = start_once(program, args.mapwait, folder, env, cold, not cold)
                        break
                    except MapwaitFailed as failure:
                        print(f"warning: {name}: {failure}; started again", file=sys.stderr)
                else:
                    raise RuntimeError(f"{name}: mapwait failed three times in a row")
                results[name][phase].append(ms)
                if rss is not None:
                    results[name]["rss"].append(rss)
                    results[name]["libraries"].append(libraries)

    print()
    print(f"Start-up, exec → first top-level window mapped, Xvfb without a window manager, "
          f"interleaved rounds ({', '.join(f'{rounds} {phase}' for phase, _, rounds in phases)}); "
          f"load average after: {load_average()}")
    print()
    print("| | warm | cold (page cache dropped before each start) | RSS 4 s after start | libraries mapped |")
    print("|---|---|---|---|---|")
    for name in programs:
        r = results[name]
        cold = spread(r["cold"], "ms") if r["cold"] else "not measured"
        print(f"| {name} | {spread(r['warm'], 'ms')} | {cold} | {spread(r['rss'], 'MB')} | "
              f"{statistics.median(r['libraries']):.0f} |")
    f = results["qtfloor"]
    for name in programs:
        if name not in ("Scriboline", "qtfloor"):
            r = results[name]
            line = f"{name}: warm {statistics.median(r['warm']) / statistics.median(f['warm']):.2f} × the floor"
            if r["cold"]:
                line += f", cold {statistics.median(r['cold']) / statistics.median(f['cold']):.2f} ×"
            print(line)
    s = results["Scriboline"]
    warm_ratio = statistics.median(s["warm"]) / statistics.median(f["warm"])
    verdicts = [f"warm {warm_ratio:.2f} × the floor (target ≤ {TARGET_WARM})"]
    ok = warm_ratio <= TARGET_WARM
    if s["cold"]:
        cold_ratio = statistics.median(s["cold"]) / statistics.median(f["cold"])
        verdicts.append(f"cold {cold_ratio:.2f} × (target ≤ {TARGET_COLD})")
        ok = ok and cold_ratio <= TARGET_COLD
    rss = statistics.median(s["rss"])
    verdicts.append(f"RSS {rss:.1f} MB (target ≤ {TARGET_RSS_MB:.0f} MB)")
    ok = ok and rss <= TARGET_RSS_MB
    print()
    print("Scriboline: " + "; ".join(verdicts) + (" — all targets met" if ok else " — OVER A TARGET"))
    return ok


def run_first_use(program, module, env):
    """One run of bench_first_use; None when it hangs (its stacks go to stderr)."""
    process = subprocess.Popen([program, module], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True, preexec_fn=raise_priority)
    try:
        out, err = process.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        if shutil.which("gdb"):
            stacks = subprocess.run(["gdb", "-p", str(process.pid), "-batch", "-ex", "thread apply all bt 15"],
                                    capture_output=True, text=True, timeout=60)
            print(f"bench_first_use {module} hung; its threads:\n{stacks.stdout}", file=sys.stderr)
        process.kill()
        process.communicate()
        return None
    if process.returncode != 0:
        raise RuntimeError(f"bench_first_use {module} failed: {err}")
    fields = out.split()
    return float(fields[1]), float(fields[2])


def first_use_table(args, env):
    print()
    print(f"First use of each plugin inside the program, {args.first_use_runs} runs each "
          f"(one process per run, page cache warm); load average {load_average()}")
    print()
    print("| plugin | click → object ready | of which the plugin's load |")
    print("|---|---|---|")
    ok = True
    for module in ("sound", "printing", "chart", "passwordhash"):
        run_first_use(args.first_use, module, env)  # warm-up
        ready, load, hung = [], [], 0
        for _ in range(args.first_use_runs):
            result = run_first_use(args.first_use, module, env)
            if result is None:
                hung += 1
                continue
            ready.append(result[0])
            load.append(result[1])
        ok = ok and hung == 0 and statistics.median(ready) < 50
        note = f" ({hung} runs hung)" if hung else ""
        print(f"| {module} | {spread(ready, 'ms', 2)}{note} | {spread(load, 'ms', 2)} |")
    print()
    print("first use: " + ("every median under 50 ms" if ok else "OVER 50 ms OR HUNG"))
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--cold-rounds", type=int, default=0, help="cold rounds, when not as many as --rounds")
    parser.add_argument("--first-use-runs", type=int, default=21)
    parser.add_argument("--program", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--mapwait", required=True)
    parser.add_argument("--first-use", required=True)
    parser.add_argument("--lists", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--skip-start", action="store_true", help="only the first use of the plugins")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PROGRAM",
                        help="another program in the same rounds (an older build, say)")
    parser.add_argument("--nice", type=int, default=-10 if os.geteuid() == 0 else 0,
                        help="nice increment of the timed programs (default -10 as root, so that other "
                             "work on the machine disturbs the figures less)")
    args = parser.parse_args()
    global PRIORITY
    PRIORITY = args.nice
    for tool in ("program", "floor", "mapwait", "first_use"):
        setattr(args, tool, os.path.abspath(getattr(args, tool)))

    home = os.path.join(args.work, "home")
    os.makedirs(home, mode=0o700, exist_ok=True)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "DISPLAY": os.environ["DISPLAY"],
        "HOME": home,
        "LANG": "C.UTF-8",
        "XDG_RUNTIME_DIR": home,
    }
    print(f"{os.cpu_count()} CPUs, load average {load_average()}, kernel {os.uname().release}, "
          f"timed programs at nice {PRIORITY:+d}")
    ok = True
    if not args.skip_start:
        ok = start_table(args, env, prepare_class_folder(args.work, args.lists))
    ok = first_use_table(args, env) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
