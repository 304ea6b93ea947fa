# SPDX-License-Identifier: MIT
# Reads the running program as a screen reader would, through AT-SPI.
import os, subprocess, sys, time
import pyatspi
from gi.repository import Atspi, GLib

program = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8")
proc = subprocess.Popen([program], env=env)


def pump(seconds):
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.02)


def pump_until(condition, seconds=20):
    """Pumps the events until condition() holds, for at most seconds (a busy machine is slow)."""
    end = time.time() + seconds
    while True:
        pump(0.05)
        if condition() or time.time() > end:
            return condition()


def app():
    for _ in range(600):  # a busy machine may take a while
        desktop = pyatspi.Registry.getDesktop(0)
        for a in desktop:
            if a is not None and a.name == "velmorin" and a.childCount:
                return a
        time.sleep(0.1)
    raise SystemExit("the program never reached the accessibility registry")


def nodes(n, out=None):
    out = [] if out is None else out
    out.append(n)
    for c in n:
        if c is not None:
            nodes(c, out)
    return out


def states(n):
    s = n.getState()
    return {name for name in ("checked", "enabled", "focusable") if s.contains(getattr(pyatspi, "STATE_" + name.upper()))}


def plain(name):
    # A readout's name carries its reading after a comma.
    for readout in ("Lettura dello strumento", "Scala dell'oscilloscopio", "Traccia", "Fasi tra le tracce",
                    "Scala del flusso concatenato"):
        if name.startswith(readout + ", "):
            return readout
    return name


def find(role, name):
    for n in nodes(root):
        if n.getRoleName() == role and plain(n.name) == name:
            return n
    return None


def act(node, action):
    a = node.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == action:
            a.doAction(i)
            pump(0.4)
            return
    raise SystemExit(f"{node.name} has no action {action}")


def table():
    rows = []
    for n in nodes(root):
        role = n.getRoleName()
        if role in ("radio button", "push button", "check box", "panel", "image", "dial", "slider", "label"):
            rows.append((role, plain(n.name), tuple(sorted(states(n)))))
    return rows


def value(n):
    return n.queryValue().currentValue


root = app()
window = root[0]
check(window.name == "Velmorin", "window named Velmorin, not %r" % window.name)

modes = ["Conduttore", "Spira", "Monofase", "Bifase", "Trifase", "PIGGOT", "HUB", "HUB -MOTORE"]
# "Hold" is a check box drawn as a button: a check box, its checked state exposed.
HOLD = ("check box",)


def find_hold():
    for n in nodes(root):
        if n.name == "Hold" and n.getRoleName() in HOLD:
            return n
    return None


common = [("push button", "Più veloce"), ("push button", "Più lento"),
          ("slider", "Velocità"), ("panel", "Avvolgimento"), ("image", "Rotore")]
per_mode = {
    "Conduttore": [("panel", "Strumento"), ("dial", "Lettura dello strumento"), ("label", "mV")],
    "Spira": [("panel", "Passo della spira"), ("push button", "Restringi la spira"),
              ("push button", "Allarga la spira"), ("label", "PASSO ="), ("panel", "Strumento")],
    "Trifase": [("panel", "Oscilloscopio"), ("panel", "Guadagno"), ("panel", "Accoppiamento"),
                ("radio button", "Per 1"), ("radio button", "Per 2"), ("radio button", "Per 10"),
                ("radio button", "Corrente alternata"), ("radio button", "Corrente continua, raddrizzata"),
                ("panel", "Descrizione"), ("image", "Traccia"), ("image", "Fasi tra le tracce")],
}
hidden = {"Conduttore": ["Oscilloscopio", "Passo della spira", "Descrizione", "Traccia"],
          "Spira": ["Oscilloscopio", "Descrizione"],
          "Trifase": ["Strumento", "Passo della spira"]}

for mode in ("Conduttore", "Spira", "Trifase"):
    act(find("radio button", mode), "Press")
    rows = table()
    print(f"--- {mode}")
    for r in rows:
        print("   ", r)
    have = {(r[0], r[1]): r[2] for r in rows}
    for role, name in common + per_mode[mode] + [("radio button", m) for m in modes]:
        check((role, name) in have, f"{mode}: {role} {name!r} in the tree")
        if role in ("radio button", "push button", "check box") and (role, name) in have:
            check({"enabled", "focusable"} <= set(have[(role, name)]), f"{mode}: {name} enabled and focusable")
    checked = [r[1] for r in rows if r[0] == "radio button" and r[1] in modes and "checked" in r[2]]
    check(checked == [mode], f"{mode}: exactly that mode checked, got {checked}")
    for name in hidden[mode]:
        check(all(plain(n.name) != name for n in nodes(root)), f"{mode}: hidden {name} out of the tree")
    unnamed = [n.getRoleName() for n in nodes(root) if not n.name and n.getRoleName() not in
               ("filler", "application", "text", "scroll pane", "viewport", "scroll bar")]
    check(not unnamed, f"{mode}: no unnamed node besides the window's client area and the text box ({unnamed})")
    check(find_hold() is not None, f"{mode}: Hold in the tree")
    check(find("label", mode) is not None, f"{mode}: the mode's caption is read")
    rotor = find("image", "Rotore")
    check(rotor is not None and "poli" in rotor.description, f"{mode}: the rotor view is described")

# The oscilloscope's time base and scale in words, reached with Tab.
settings = find("image", "Scala dell'oscilloscopio")
check(settings is not None and settings.description.startswith("200 ms/div")
      and settings.name == "Scala dell'oscilloscopio, " + settings.description, "the oscilloscope's settings are read")
check(settings is not None and "focusable" in states(settings), "the oscilloscope's settings are reached with Tab")

# The selected mode stays selected when toggled again; another option takes over alone.
trifase = find("radio button", "Trifase")
act(trifase, "Toggle")
check("checked" in states(find("radio button", "Trifase")), "toggling the selected mode keeps it selected")
check(find("panel", "Oscilloscopio") is not None, "and its oscilloscope shown")

# Speed through actions, heard as a value with a change event.
events = []
listener = lambda e: events.append((e.type, e.source.name if e.source else None))
pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-value",
                                       "object:property-change:accessible-description")
speed = find("slider", "Velocità")
check(value(speed) == 0, "speed starts at 0")
for _ in range(3):
    act(find("push button", "Più veloce"), "Press")
pump_until(lambda: value(find("slider", "Velocità")) == 3 and any(src == "Velocità" for _, src in events))
check(value(find("slider", "Velocità")) == 3, "three presses give speed 3, read as a value")
check(any(src == "Velocità" and "value" in t for t, src in events), f"a value-change event for the speed ({events})")

# The slider's own steps are "+" and "-".
def action_result(node, action):
    a = node.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == action:
            try:
                done = a.doAction(i)
            except Exception:
                done = False
            pump(0.4)
            return done
    return None  # not offered


check(action_result(find("slider", "Velocità"), "Increase") is True, "the slider's Increase acts")
check(pump_until(lambda: value(find("slider", "Velocità")) == 4), "and the speed is 4")
check(action_result(find("slider", "Velocità"), "Decrease") is True, "the slider's Decrease acts")
check(pump_until(lambda: value(find("slider", "Velocità")) == 3), "and the speed is 3 again")

# Hold through its action: held, and the program holds.
act(find_hold(), "Toggle")
check("checked" in states(find_hold()), "Hold checked after its action")
check("enabled" not in states(find("push button", "Più veloce")), "Più veloce locked under Hold")
check("enabled" in states(find_hold()), "Hold itself stays usable")


def shot():
    return subprocess.run(["import", "-window", "root", "-crop", "980x300+0+0", "rgb:-"], capture_output=True).stdout


pump(0.3)
first = shot()
pump(0.6)
check(shot() == first, "the picture stands still under Hold")
act(find("push button", "Più veloce"), "Press")
check(value(find("slider", "Velocità")) == 3, "a locked Più veloce does nothing")
check(not action_result(find("slider", "Velocità"), "Increase"), "held, the slider's Increase is refused")
check(value(find("slider", "Velocità")) == 3, "and the speed stays 3")
act(find_hold(), "Toggle")
check("checked" not in states(find_hold()), "Hold released by its action")
check(pump_until(lambda: shot() != first), "the picture moves again after Hold")

# Frequency, amplitude and phase, each reached with Tab and carrying its words.
def measured():
    found = [n for n in nodes(root) if n.getRoleName() == "image" and plain(n.name) == "Traccia"]
    phases = find("image", "Fasi tra le tracce")
    return len(found) == 3 and all("Hz" in n.description for n in found) and phases is not None \
        and "120" in phases.name


pump_until(measured)
traces = [n for n in nodes(root) if n.getRoleName() == "image" and plain(n.name) == "Traccia"]
check(len(traces) == 3, f"three traces' measurements in Trifase ({len(traces)})")
for n in traces:
    check("focusable" in states(n), f"{n.name} reached with Tab")
    check(n.name == "Traccia, " + n.description and "Hz" in n.description and "div" in n.description,
          f"a trace's name carries its frequency and amplitude ({n.name!r})")
phases = find("image", "Fasi tra le tracce")
check(phases is not None and "focusable" in states(phases) and "120" in phases.name,
      f"the phases are reached with Tab and read ({phases.name if phases else None!r})")

# The flux's scale: F shows it as a notification, which a screen reader speaks
# as it shows, and a Tab stop that reads it; a second F takes it away.
def key(name):
    wins = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "velmorin"],
                          capture_output=True, text=True).stdout.split()
    if wins:
        subprocess.run(["xdotool", "windowfocus", "--sync", wins[0]], capture_output=True)
    subprocess.run(["xdotool", "key", name], capture_output=True)


shown = []
on_show = lambda e: shown.append(e.source.name if e.source else None) if e.detail1 else None
pyatspi.Registry.registerEventListener(on_show, "object:state-changed:showing")
check(find("notification", "Scala del flusso concatenato") is None, "no flux scale before F")
key("f")
pump_until(lambda: find("notification", "Scala del flusso concatenato") is not None
           and any(plain(n or "") == "Scala del flusso concatenato" for n in shown))
flux = find("notification", "Scala del flusso concatenato")
check(flux is not None and flux.description.endswith("u·s/div")
      and flux.name == "Scala del flusso concatenato, " + flux.description,
      f"with F, the flux's scale is read ({flux.name if flux else None!r})")
check(flux is not None and "focusable" in states(flux), "the flux's scale is reached with Tab")
check(any(plain(n or "") == "Scala del flusso concatenato" for n in shown), f"it shows to a screen reader ({shown})")
key("f")
check(pump_until(lambda: find("notification", "Scala del flusso concatenato") is None),
      "a second F takes the flux's scale away")
pyatspi.Registry.deregisterEventListener(on_show, "object:state-changed:showing")

# The meter's reading in words, announced as it changes.
act(find("radio button", "Conduttore"), "Press")
def meter_read():
    n = find("dial", "Lettura dello strumento")
    return n is not None and n.description.endswith("mV") and \
        any(plain(src or "") == "Lettura dello strumento" for _, src in events)


pump_until(meter_read)
reading = find("dial", "Lettura dello strumento")
check(reading is not None and reading.description.endswith("mV"), "the meter's reading is read in mV")
check(any(plain(src or "") == "Lettura dello strumento" for _, src in events), "the meter's reading announces its changes")
check(reading is not None and reading.name == "Lettura dello strumento, " + reading.description,
      "the meter's name carries its reading, which a screen reader speaks")
check(reading is not None and "focusable" in states(reading), "the meter's reading is reached with Tab")
names = [reading.queryAction().getName(i) for i in range(reading.queryAction().nActions)] if reading else []
check("Increase" not in names and "Decrease" not in names, f"the read-only meter offers no steps ({names})")
pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-value",
                                         "object:property-change:accessible-description")

proc.terminate()
proc.wait(10)
if failures:
    print(f"{len(failures)} failures")
    sys.exit(1)
print("all accessibility checks passed")
