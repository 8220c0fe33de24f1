#!/usr/bin/env python3
"""Times exec -> first paint and reads VmRSS 4 s later, alternating two programs."""
import statistics
import subprocess
import sys
import time


def run_once(program):
    start = time.monotonic()
    proc = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline()
    painted = time.monotonic() - start
    if line.strip() != "first-paint":
        proc.kill()
        raise RuntimeError(f"{program} did not report its first paint")
    time.sleep(4)
    rss_kb = 0
    with open(f"/proc/{proc.pid}/status") as status:
        for entry in status:
            if entry.startswith("VmRSS:"):
                rss_kb = int(entry.split()[1])
    proc.terminate()
    proc.wait(timeout=10)
    return painted * 1000.0, rss_kb / 1024.0


def main():
    runs = int(sys.argv[1])
    empty, program = sys.argv[2], sys.argv[3]
    run_once(empty)  # warm the caches
    run_once(program)
    times = {empty: [], program: []}
    rss = {empty: [], program: []}
    for _ in range(runs):
        for exe in (empty, program):
            t, m = run_once(exe)
            times[exe].append(t)
            rss[exe].append(m)
    for label, exe in (("empty window", empty), ("scriboline", program)):
        print(f"{label:13s} first paint: median {statistics.median(times[exe]):7.1f} ms "
              f"(min {min(times[exe]):.1f}, max {max(times[exe]):.1f});  "
              f"RSS after 4 s: median {statistics.median(rss[exe]):.1f} MB")
    ratio = statistics.median(times[program]) / statistics.median(times[empty])
    print(f"ratio scriboline / empty window (median first paint): {ratio:.2f}")
    print(f"budget: ratio <= 1.30 and RSS <= 40 MB -> "
          f"{'OK' if ratio <= 1.30 and statistics.median(rss[program]) <= 40 else 'OVER BUDGET'}")


if __name__ == "__main__":
    main()
