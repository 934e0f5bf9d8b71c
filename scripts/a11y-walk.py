#!/usr/bin/python3
"""Walks every window of the staged program as a screen reader sees it.

Starts the program on a virtual X display (Xvfb, with openbox where installed)
inside a D-Bus session of its own with the accessibility bus (at-spi2), opens
each window in turn through the bus and the keyboard, and reports every
control without a name and every label whose text is not what it says.
Exits 1 when it finds any, 2 when it cannot run.

    scripts/a11y-walk.py [STAGE_DIR]    (default: build/release/stage, else build/test/stage)

Needs Xvfb, xdotool, dbus-run-session, at-spi2-core and python3-pyatspi.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def stage_dir():
    if len(sys.argv) > 1 and not sys.argv[1].startswith("--"):
        return os.path.abspath(sys.argv[1])
    for kind in ("release", "test"):
        d = os.path.join(TOP, "build", kind, "stage")
        if os.path.exists(os.path.join(d, "vornel")):
            return d
    sys.exit("no staged program: run scripts/build first")


def outer():
    for tool in ("Xvfb", "xdotool", "dbus-run-session"):
        if not shutil.which(tool):
            print(f"{tool} is not installed", file=sys.stderr)
            return 2
    env = dict(os.environ, VORNEL_A11Y_WALK_INNER="1")
    return subprocess.call(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__), stage_dir()],
                           env=env)


# ---- inside the session ----

def start_display(env):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    env["DISPLAY"] = ":" + number.decode().strip()
    return xvfb


def inner(stage):
    import pyatspi  # noqa: E402 (only inside the session, where the bus is)

    procs = []
    work = tempfile.mkdtemp(prefix="vornel-a11y-")
    env = dict(os.environ)
    try:
        procs.append(start_display(env))
        os.environ["DISPLAY"] = env["DISPLAY"]
        if shutil.which("openbox"):
            procs.append(subprocess.Popen(["openbox"], env=env, stderr=subprocess.DEVNULL))
        launcher = "/usr/libexec/at-spi-bus-launcher"
        procs.append(subprocess.Popen([launcher, "--launch-immediately"], env=env, stderr=subprocess.DEVNULL))
        time.sleep(1)
        program = os.path.join(work, "stage")
        shutil.copytree(stage, program)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_RUNTIME_DIR=os.path.join(work, "run"))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        procs.append(subprocess.Popen(["./vornel"], cwd=program, env=env, stdout=subprocess.DEVNULL,
                                      stderr=open(os.path.join(work, "vornel.log"), "w")))
        return Walk(pyatspi, env).run()
    finally:
        for p in reversed(procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(work, ignore_errors=True)


class Walk:
    def __init__(self, pyatspi, env):
        self.at = pyatspi
        self.env = env
        self.controls = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
                         pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE_ITEM,
                         pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_MENU_BAR,
                         pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
                         pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_LINK, pyatspi.ROLE_PANEL, pyatspi.ROLE_STATUS_BAR}
        self.failed = False
        self.app = None

    # -- finding --
    def wait(self, what, find, seconds=10):
        end = time.time() + seconds
        while time.time() < end:
            found = find()
            if found is not None:
                return found
            time.sleep(0.2)
        print(f"  NOT FOUND: {what}")
        self.failed = True
        return None

    def application(self):
        desktop = self.at.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name.lower().startswith("vornel"):
                return a
        return None

    def window(self, prefix):
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and w.name.startswith(prefix) and self.showing(w):
                return w
        return None

    def showing(self, acc):
        return acc.getState().contains(self.at.STATE_SHOWING)

    def find(self, root, name, roles=None, depth=0):
        if root is None or depth > 25:
            return None
        for i in range(min(root.childCount, 200)):
            c = root.getChildAtIndex(i)
            if c is None or not self.showing(c):
                continue
            if c.name in name if isinstance(name, tuple) else c.name == name:
                if roles is None or c.getRole() in roles:
                    return c
            hit = self.find(c, name, roles, depth + 1)
            if hit is not None:
                return hit
        return None

    # -- acting --
    def press(self, window, name):
        b = self.find(window, name, {self.at.ROLE_PUSH_BUTTON, self.at.ROLE_TOGGLE_BUTTON})
        if b is None:
            print(f"  NOT FOUND: button {name}")
            self.failed = True
            return False
        action = b.queryAction()
        started = time.time()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press", "click"):
                action.doAction(i)
                break
        else:
            action.doAction(0)
        if time.time() - started > 2:
            print(f"  SLOW: pressing {name} held the bus call {time.time() - started:.1f} s")
            self.failed = True
        return True

    def keys(self, *keys):
        main = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vornel"], env=self.env, capture_output=True,
                              text=True).stdout.split()
        if main:
            subprocess.run(["xdotool", "windowactivate", "--sync", main[0]], env=self.env,
                           stderr=subprocess.DEVNULL)
        for k in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", k], env=self.env)
            time.sleep(0.4)

    def escape(self):
        subprocess.run(["xdotool", "key", "Escape"], env=self.env)
        time.sleep(0.5)

    # -- checking --
    def audit(self, title, window):
        if window is None:
            return
        problems = []
        role = window.getRole()
        if role not in (self.at.ROLE_FRAME, self.at.ROLE_DIALOG, self.at.ROLE_WINDOW):
            problems.append(f"window role {window.getRoleName()}")
        if not window.name.strip():
            problems.append("window without a name")
        buttons = {}
        self.check(window, problems, buttons, 0)
        for name, count in buttons.items():
            if count > 1:
                problems.append(f"{count} buttons named \"{name}\"")
        print(f"{title}: \"{window.name}\" ({window.getRoleName()}): "
              + ("OK" if not problems else f"{len(problems)} problems"))
        for p in problems:
            print("    " + p)
        self.failed = self.failed or bool(problems)

    def check(self, acc, problems, buttons, depth):
        if depth > 25:
            return
        for i in range(min(acc.childCount, 150)):
            c = acc.getChildAtIndex(i)
            if c is None or not self.showing(c):
                continue
            role = c.getRole()
            name = (c.name or "").strip()
            where = f"{c.getRoleName()} in {acc.getRoleName()} \"{acc.name}\""
            if role in self.controls and not name:
                problems.append(f"unnamed {where}")
            if role == self.at.ROLE_PUSH_BUTTON and name:
                buttons[name] = buttons.get(name, 0) + 1
                if not any(ch.isalpha() for ch in name):
                    problems.append(f"button \"{name}\" says what it shows, not what it does: {where}")
            if role == self.at.ROLE_LABEL:
                text = ""
                try:
                    t = c.queryText()
                    text = t.getText(0, -1).strip()
                except NotImplementedError:
                    pass
                if not name:
                    problems.append(f"label without its text: {where}")
                elif text and " ".join(text.split()) not in " ".join(name.split()):
                    problems.append(f"label \"{name}\" hides its text \"{text}\"")
            if role == self.at.ROLE_FILLER and not name and c.childCount == 0:
                problems.append(f"unnamed filler {where}")
            for text in (name, c.description or ""):
                if "\r" in text or "\n\r" in text:
                    problems.append(f"raw line break in {where}: {text!r}")
            self.check(c, problems, buttons, depth + 1)

    def extents(self, view):
        """Characters of a text view are reported where they are drawn."""
        if view is None:
            print("  NOT FOUND: the text view")
            self.failed = True
            return
        coords = self.at.DESKTOP_COORDS
        vx, vy, vw, vh = view.queryComponent().getExtents(coords)
        text = view.queryText()
        wrong = []
        for offset in range(0, min(text.characterCount, 400), 37):
            if text.getText(offset, offset + 1).isspace():
                continue
            x, y, w, h = text.getCharacterExtents(offset, coords)
            inside = vx <= x and x + w <= vx + vw and vy <= y and y + h <= vy + vh
            back = text.getOffsetAtPoint(x + w // 2, y + h // 2, coords)
            if (inside and back != offset) or (not inside and y < vy):
                wrong.append(f"{offset}: {x},{y} {w}x{h} -> {back}")
        print(f"text view extents: {'OK' if not wrong else 'wrong at ' + '; '.join(wrong)}")
        self.failed = self.failed or bool(wrong)

    # -- the walk --
    def run(self):
        self.app = self.wait("the program on the accessibility bus", self.application, 30)
        if self.app is None:
            return 2
        main = self.wait("the main window", lambda: self.window("Vornel"), 20)
        if main is None:
            return 2
        time.sleep(1)
        self.audit("main window", main)

        # A name to work on, chosen by the name search.
        self.press(main, "Поиск")
        field = self.wait("the search field", lambda: self.find(main, "Искомое имя или слово"))
        if field is not None:
            field.queryEditableText().setTextContents("Анна")
            self.press(main, "Найти")
        self.wait("the name Анна selected", lambda: self.window("Vornel - Анна"))
        self.audit("main window with a name", main)
        self.extents(self.find(main, "Текст об имени"))

        self.press(main, "Узнать число имени")
        w = self.wait("name number", lambda: self.window("Число имени"))
        self.audit("name number", w)
        if w is not None:
            self.press(w, "Вычислить")
            time.sleep(0.5)
            self.audit("name number, computed", w)
            self.press(w, ("Закрыть окно", "Закрыть"))

        self.press(main, "Число дня рождения")
        w = self.wait("birthday number", lambda: self.window("Число дня рождения"))
        self.audit("birthday number", w)
        if w is not None:
            self.press(w, "OK")

        self.press(main, "Анализ букв имени")
        w = self.wait("letter analysis", lambda: self.window("Анализ букв имени"))
        self.audit("letter analysis", w)
        if w is not None:
            self.press(w, "Анализ")
            time.sleep(0.5)
            self.audit("letter analysis, analysed", w)
            self.escape()

        self.press(main, "Настройки")
        w = self.wait("settings", lambda: self.window("Настройки"))
        self.audit("settings", w)
        self.escape()

        # "&Справка", "&О программе" by their keys in the English layout.
        self.keys("alt+c", "j")
        w = self.wait("About by Alt and the keys of С, О", lambda: self.window("О программе"))
        self.audit("about", w)
        self.escape()

        bar = self.find(main, "Строка состояния")
        if bar is not None:
            x, y, width, height = bar.queryComponent().getExtents(self.at.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(x + 60), str(y + height // 2), "click", "--repeat", "2",
                            "--delay", "80", "1"], env=self.env)
        w = self.wait("statistics", lambda: self.window("Статистика"))
        self.audit("statistics", w)
        self.escape()

        self.press(main, "Справка")
        w = self.wait("help viewer", lambda: self.window("Справка"))
        self.audit("help viewer", w)

        self.keys("ctrl+shift+f")
        w = self.wait("search in all documents", lambda: self.window("Поиск по всем именам"))
        if w is not None:
            query = self.find(w, "Что искать")
            if query is not None:
                query.queryEditableText().setTextContents("море")
                time.sleep(1.5)
        self.audit("search in all documents", w)

        self.keys("ctrl+shift+k")
        self.audit("name-day calendar", self.wait("name-day calendar", lambda: self.window("Календарь именин")))

        self.keys("ctrl+shift+b")
        self.audit("name chooser", self.wait("name chooser", lambda: self.window("Подбор имени")))

        print("no problems found" if not self.failed else "problems found")
        return 1 if self.failed else 0


if __name__ == "__main__":
    if os.environ.get("VORNEL_A11Y_WALK_INNER"):
        sys.exit(inner(stage_dir()))
    sys.exit(outer())
