# SPDX-License-Identifier: MIT
"""The Windows build under Wine beside Xvfb, judged by its pixels and files.

    python3 tests/wine/wine_test.py FOLDER PREFIX [SHOT]

FOLDER holds velmorin.exe as the zip unpacks it; PREFIX is the Wine prefix,
made on the first run; SHOT, when given, receives a PNG of the window.
Every Wine run has a time limit: a Qt fatal error under Wine opens a modal
box and would wait for ever.
"""
import csv
import os
import subprocess
import sys
import time

FOLDER, PREFIX = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
SHOT = sys.argv[3] if len(sys.argv) > 3 else None
EXE = os.path.join(FOLDER, "velmorin.exe")

# Places in the window's client area, as the Linux tests of the real window use them.
VIEW = (8, 64)
SCOPE = (137, 449)
SCOPE_BACK = (0xFF, 0xFF, 0xC0)
RED, GREEN, BLUE = (0xFF, 0, 0), (0, 0xFF, 0), (0, 0, 0xFF)
# After "5" (Trifase): the three coils' sides in the rotor view, and an empty scope below its axis.
TRIFASE = [((8, 180), BLUE), ((49, 180), RED), ((90, 180), GREEN)]

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": " + detail), flush=True)
    return ok


class Screen:
    """Xvfb, kept alive by the test alone, on a display number it picks."""

    def __init__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait(10)


def grab(env):
    """The whole screen as rows of (r, g, b)."""
    ppm = subprocess.run(["import", "-display", env["DISPLAY"], "-window", "root", "-depth", "8", "ppm:-"],
                         capture_output=True, timeout=30, check=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    data = ppm[pos + 1:]
    return width, height, data


def pixel(shot, x, y):
    width, _, data = shot
    i = 3 * (y * width + x)
    return tuple(data[i:i + 3])


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=30).stdout


def find_window(env, proc, timeout):
    """The program's largest visible window: (x, y, width, height), or None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and proc.poll() is None:
        best = None
        for wid in xdotool(env, "search", "--onlyvisible", "--class", "velmorin").split():
            geo = dict(line.split("=", 1) for line in xdotool(env, "getwindowgeometry", "--shell", wid).split())
            g = (int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"]))
            if g[2] >= 900 and g[3] >= 600 and (best is None or g[2] * g[3] > best[2] * best[3]):
                best = g
        if best:
            return best
        time.sleep(0.5)
    return None


def number(text):
    try:
        float(text.replace(",", "."))
        return True
    except ValueError:
        return False


def wait_for(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return False


def main():
    screen = Screen()
    # Wine links the prefix's Documents and Desktop to $HOME: a home of the
    # test's own, beside the prefix, keeps the user's untouched.
    home = PREFIX + "-home"
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ, DISPLAY=screen.display, WINEPREFIX=PREFIX, WINEDEBUG="-all",
               # No Mono or Gecko (their installers would ask) and no menu entries.
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", HOME=home, LANG="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    try:
        # A wineserver left by an earlier run would mix its display with ours.
        subprocess.run(["timeout", "30", "wineserver", "-k"], env=env, capture_output=True)
        if not os.path.isdir(os.path.join(PREFIX, "drive_c")):
            start = time.monotonic()
            subprocess.run(["timeout", "300", "wineboot", "-i"], env=env, capture_output=True)
            subprocess.run(["timeout", "60", "wineserver", "-w"], env=env)
            print(f"Wine prefix made in {time.monotonic() - start:.0f} s", flush=True)

        # The command line's answers, in English, reach a redirected stdout.
        run = subprocess.run(["timeout", "120", "wine", EXE, "--language", "en", "--help"], env=env,
                             capture_output=True, cwd=FOLDER)
        out = run.stdout.decode("utf-8", "replace")
        check("--language en --help prints English and exits 0",
              run.returncode == 0 and "Usage:" in out and "--language" in out,
              f"exit {run.returncode}, output {out[:200]!r}")
        run = subprocess.run(["timeout", "120", "wine", EXE, "--language", "xx"], env=env, capture_output=True,
                             cwd=FOLDER)
        check("a wrong --language is refused on stderr with exit 2",
              run.returncode == 2 and b"--language" in run.stderr,
              f"exit {run.returncode}, stderr {run.stderr.decode('utf-8', 'replace')[-300:]!r}")

        marker = time.time()
        proc = subprocess.Popen(["timeout", "300", "wine", EXE], env=env, cwd=FOLDER,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        started = time.monotonic()
        geo = find_window(env, proc, 120)
        if not check("the window appears", geo is not None, "no window of class velmorin"):
            subprocess.run(["timeout", "30", "wineserver", "-k"], env=env, capture_output=True)
            try:
                print(proc.communicate(timeout=20)[0].decode("utf-8", "replace")[-600:])
            except subprocess.TimeoutExpired:
                proc.kill()
            return
        print(f"window at {geo}, {time.monotonic() - started:.1f} s after start", flush=True)
        ox, oy = geo[0], geo[1]

        def at(shot, x, y):
            return pixel(shot, ox + x, oy + y)

        def region(shot, x0, y0, w, h, step=3):
            return [at(shot, x, y) for y in range(y0, y0 + h, step) for x in range(x0, x0 + w, step)]

        time.sleep(2)
        shot = grab(env)
        view = region(shot, VIEW[0], VIEW[1], 987, 361)
        check("the rotor view shows the field picture", len(set(view)) >= 20,
              f"{len(set(view))} colours in the view")

        xdotool(env, "mousemove", str(ox + 900), str(oy + 40), "click", "1")
        time.sleep(0.5)
        xdotool(env, "key", "5")

        def trifase():
            s = grab(env)
            return all(at(s, VIEW[0] + x, VIEW[1] + y) == c for (x, y), c in TRIFASE) and \
                at(s, SCOPE[0] + 250, SCOPE[1] + 180) == SCOPE_BACK

        check("5 draws the coils of Trifase and its oscilloscope", wait_for(trifase, 20),
              str([at(grab(env), VIEW[0] + x, VIEW[1] + y) for (x, y), _ in TRIFASE]))

        for _ in range(6):
            xdotool(env, "key", "plus")
        time.sleep(1.5)
        a = region(grab(env), VIEW[0], VIEW[1], 987, 361)
        time.sleep(0.7)
        b = region(grab(env), VIEW[0], VIEW[1], 987, 361)
        check("+ sets the rotor turning", a != b, "the view stood still")

        xdotool(env, "key", "p")
        time.sleep(1.0)
        a = region(grab(env), 0, 0, geo[2], geo[3])
        time.sleep(0.8)
        b = region(grab(env), 0, 0, geo[2], geo[3])
        check("P holds the whole animation", a == b, "the window changed while held")
        xdotool(env, "key", "p")
        time.sleep(1.0)
        a = region(grab(env), VIEW[0], VIEW[1], 987, 361)
        time.sleep(0.7)
        b = region(grab(env), VIEW[0], VIEW[1], 987, 361)
        check("P again lets it go on", a != b, "the view stood still")

        if SHOT:
            subprocess.run(["import", "-display", screen.display, "-window", "root", "-crop",
                            f"{geo[2]}x{geo[3]}+{ox}+{oy}", "+repage", SHOT], timeout=30)

        # Ctrl+E asks where to export; Return takes the proposed name in Documents.
        windows = len(xdotool(env, "search", "--onlyvisible", "--class", "velmorin").split())
        xdotool(env, "key", "ctrl+e")
        asked = wait_for(
            lambda: len(xdotool(env, "search", "--onlyvisible", "--class", "velmorin").split()) > windows, 30)
        check("Ctrl+E opens the save dialog", asked, "no new window")
        time.sleep(1.5)
        xdotool(env, "key", "Return")

        def written():
            found = []
            for root in (home, os.path.join(PREFIX, "drive_c", "users")):
                for folder, _, files in os.walk(root):
                    found += [os.path.join(folder, f) for f in files
                              if f.endswith(".csv") and os.path.getmtime(os.path.join(folder, f)) >= marker]
            return found

        wait_for(written, 20)
        files = written()
        if check("Ctrl+E and Return export a CSV", len(files) == 1, f"files {files}"):
            with open(files[0], encoding="utf-8-sig", newline="") as f:
                rows = list(csv.reader(f, delimiter=";"))
            start = rows.index([]) + 1 if [] in rows else len(rows)
            data = rows[start + 1:]
            numbers = all(r and all(c == "" or number(c) for c in r) for r in data)
            head = rows[start] if start < len(rows) else []
            check("the CSV reads back: Velmorin header, Trifase at speed 6, columns of numbers",
                  rows[0][0] == "Velmorin" and rows[1][1] == "Trifase" and rows[2][1] == "6" and len(data) >= 10
                  and numbers and all(len(r) == len(head) for r in data) and data[-1][-1] == "6"
                  and [c for c in head if c.startswith(("L1 (", "L2 (", "L3 ("))],
                  f"{rows[:3]} ... {head} ... {len(data)} rows, last {data[-1] if data else None}")
            for f in files:
                os.remove(f)

        xdotool(env, "mousemove", str(ox + 900), str(oy + 40), "click", "1")
        xdotool(env, "key", "alt+F4")
        try:
            code = proc.wait(60)
        except subprocess.TimeoutExpired:
            proc.kill()
            code = None
        out = proc.stdout.read().decode("utf-8", "replace")
        check("Alt+F4 closes it with exit code 0", code == 0, f"exit {code}, output {out[-300:]!r}")
    finally:
        subprocess.run(["timeout", "30", "wineserver", "-k"], env=env, capture_output=True)
        screen.close()


main()
failed = results.count(False)
print(f"{len(results) - failed} passed, {failed} failed")
sys.exit(1 if failed or not results else 0)
