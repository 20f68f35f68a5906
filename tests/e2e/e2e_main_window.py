#!/usr/bin/python3
"""End-to-end cases: the built program under Xvfb, driven with real X input,
or under a headless Wayland compositor (sway), driven with real keys through
its virtual keyboard, and read back over AT-SPI, with the files on disk
checked afterwards.

Run it through run_e2e.sh, which puts it on a session bus of its own:
    tests/e2e/run_e2e.sh build/default/app/kestrinrenamer [unittest options, e.g. -k About]
    tests/e2e/run_e2e.sh --wayland build/default/app/kestrinrenamer
"""

import contextlib
import os
import pathlib
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import Program, TIMEOUT, Timeout, wait_for  # noqa: E402

PROGRAM = None  # the executable, from the command line
SCREEN = None  # the desktop the cases run on: desktop.Desktop or desktop.WaylandDesktop

PRESETS = ["%f.%e", "file%n.%e", "%n %f.%e", "%f (%d).%e", "%f (%t).%e"]

# A small folder with the cases the format language cares about: letter
# case, no extension, two dots, a CJK name and a space.
SAMPLE = {
    "Report.TXT": b"report\n",
    "notes": b"notes\n",
    "Zeta.tar.gz": b"zeta\n",
    "b side.md": b"b side\n",
    "\u5831\u544a.Doc": b"cjk\n",
}


def listed_order(names):
    """Alphabetical as the program lists: ASCII letter case aside, then by bytes."""
    return sorted(names, key=lambda n: (n.encode().lower(), n.encode()))


def folder_contents(folder):
    """Every entry of a folder, hidden ones too, with its bytes."""
    return {p.name: p.read_bytes() for p in pathlib.Path(folder).iterdir()}


class ProgramCase(unittest.TestCase):
    """Each case starts a fresh program on fresh folders."""

    # The headless compositor has keyboards only: a case that clicks runs on X alone.
    needs_pointer = False

    def setUp(self):
        if SCREEN.wayland and self.needs_pointer:
            self.skipTest("it clicks, and the headless compositor has no pointer")

    @contextlib.contextmanager
    def program(self, files=SAMPLE, output_files=None, make_inputs=None, language=None,
                locale=None):
        work = pathlib.Path(tempfile.mkdtemp(prefix="kestrin-e2e-"))
        try:
            folders = {"in": work / "in", "out": work / "out"}
            for folder in folders.values():
                folder.mkdir()
            for name, data in files.items():
                (folders["in"] / name).write_bytes(data)
            for name, data in (output_files or {}).items():
                (folders["out"] / name).write_bytes(data)
            if make_inputs:
                make_inputs(folders["in"])
            app = Program(PROGRAM, cwd=folders["in"], screen=SCREEN, language=language,
                          locale=locale)
            app.input, app.output, app.work = folders["in"], folders["out"], work
            try:
                yield app
                if not app.alive():
                    self.fail(f"the program ended by itself ({app.process.returncode})")
            except BaseException:
                sys.stderr.write("\n--- what the screen reader saw ---\n" + app.describe() +
                                 "\n--- what the program printed ---\n" + app.printed() + "\n")
                raise
            finally:
                app.quit()
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def assertSoon(self, read, expected, what, timeout=TIMEOUT):
        """Waits until read() gives expected; fails showing what it gave last."""
        seen = []

        def check():
            seen[:] = [read()]
            return seen[0] == expected
        try:
            wait_for(check, what, timeout)
        except Timeout:
            self.assertEqual(seen[0] if seen else None, expected, what)

    def assertPreview(self, app, expected):
        self.assertSoon(lambda: app.rows("filesOut"), expected, "the preview")

    def choose_output(self, app, folder=None):
        folder = str(folder or app.output)
        app.fill("txtPathOut", folder)

    def rename(self, app, output, input):
        """Presses "Renname" and waits until the run has left the output and
        input folders holding what they should and the run has ended: the
        progress window gone, the main window's commands enabled again, and
        no message."""
        app.press("Command2")
        self.assertSoon(lambda: (folder_contents(app.output), folder_contents(app.input)),
                        (output, input), "the folders after the run", timeout=60)
        wait_for(lambda: "enabled" in desktop.states(app.control("Command2")) and
                 app.progress_window() is None, "the run to end")
        self.assertTrue(app.no_message())


class StartUp(ProgramCase):
    def test_lists_the_current_folder_with_its_preview(self):
        with self.program() as app:
            self.assertEqual(app.rows("filesIn"), listed_order(SAMPLE))
            self.assertPreview(app, ["b side.md", "notes", "report.txt", "zeta.tar.gz",
                                     "\u5831\u544a.doc"])
            self.assertEqual(app.caption("fraIn"), f"Files In ({len(SAMPLE)})")
            self.assertEqual(app.text("txtPathIn"), str(app.input))
            self.assertEqual(app.text("txtPathOut"), str(app.input))
            self.assertEqual(app.text("txtFormat"), "%f.%e")
            self.assertEqual(app.rows("txtFormat"), PRESETS)
            self.assertEqual((app.text("txtStart"), app.text("cboStep"), app.text("cboNumLen")),
                             ("1", "1", "1"))
            self.assertEqual(app.focused_control(), "txtPathIn")
            self.assertIn("checked", desktop.states(app.menu_item("Option", "Copy Files")))
            self.assertNotIn("checked", desktop.states(app.menu_item("Option", "Move Files")))


class FormatLanguage(ProgramCase):
    """A format typed into the box and confirmed with Enter, after the
    numbering settings have been typed into theirs."""

    FILES = {"Report.TXT": b"r", "notes": b"n", "Zeta.tar.gz": b"z", "\u5831\u544a.Doc": b"c"}
    # listed: notes, Report.TXT, Zeta.tar.gz, 報告.Doc
    CASES = [
        # format, (Start, Step, Num Len), new names
        ("%f.%e", ("1", "1", "1"), ["notes", "report.txt", "zeta.tar.gz", "\u5831\u544a.doc"]),
        ("%F.%E", ("1", "1", "1"), ["NOTES", "REPORT.TXT", "ZETA.TAR.GZ", "\u5831\u544a.DOC"]),
        ("%F.%e", ("1", "1", "1"), ["NOTES", "REPORT.txt", "ZETA.TAR.gz", "\u5831\u544a.doc"]),
        ("file%n.%e", ("1", "1", "3"), ["file001", "file002.txt", "file003.gz", "file004.doc"]),
        ("%n %f.%e", ("10", "5", "2"),
         ["10 notes", "15 report.txt", "20 zeta.tar.gz", "25 \u5831\u544a.doc"]),
        # The zeros go in front of the minus sign, which counts as one character.
        ("%n", ("-3", "2", "3"), ["0-3", "0-1", "001", "003"]),
        ("100\\% %f", ("1", "1", "1"),
         ["100% notes", "100% report", "100% zeta.tar", "100% \u5831\u544a"]),
        ("%f.", ("1", "1", "1"), ["notes", "report", "zeta.tar", "\u5831\u544a"]),
    ]

    def test_formats(self):
        for fmt, (start, step, length), expected in self.CASES:
            with self.subTest(format=fmt, start=start, step=step, length=length):
                with self.program(self.FILES) as app:
                    app.fill("txtStart", start)
                    app.fill("cboStep", step)
                    app.fill("cboNumLen", length)
                    app.fill("txtFormat", fmt, enter=True)
                    self.assertPreview(app, expected)


class FormatBox(ProgramCase):
    FILES = {"a.txt": b"a", "B.txt": b"b"}
    PLAIN = ["a.txt", "b.txt"]
    NUMBERED = ["file1.txt", "file2.txt"]

    def test_typing_alone_changes_nothing_and_enter_rebuilds(self):
        with self.program(self.FILES) as app:
            app.fill("txtFormat", "file%n.%e")
            self.assertEqual(app.rows("filesOut"), self.PLAIN)
            app.key("Return")
            self.assertPreview(app, self.NUMBERED)
            self.assertEqual(app.text("txtFormat"), "file%n.%e")

    def test_preview_button_rebuilds_with_the_typed_format(self):
        with self.program(self.FILES) as app:
            app.fill("txtFormat", "%F")
            app.press("Command1")
            self.assertPreview(app, ["A", "B"])

    def test_choice_from_the_list_rebuilds_at_once(self):
        cases = [
            # keys in the box, the preset chosen, the preview
            (["Down"], "file%n.%e", self.NUMBERED),
            (["Down", "Down"], "%n %f.%e", ["1 a.txt", "2 b.txt"]),
            (["alt+Down", "Down", "Return"], "file%n.%e", self.NUMBERED),
        ]
        for keys, preset, expected in cases:
            with self.subTest(keys=keys):
                with self.program(self.FILES) as app:
                    app.focus("txtFormat")
                    for key in keys:
                        app.key(key)
                    self.assertSoon(lambda: app.text("txtFormat"), preset, "the chosen format")
                    self.assertPreview(app, expected)

    def test_leaving_the_box_does_not_rebuild(self):
        # A typed text equal to a preset must not count as choosing it.
        for typed in ["file%n.%e", "%F"]:
            with self.subTest(typed=typed):
                with self.program(self.FILES) as app:
                    app.fill("txtFormat", typed)
                    app.key("Tab")
                    wait_for(lambda: app.focused_control() == "txtPathIn",
                             "the focus to leave the format box")
                    self.assertEqual(app.rows("filesOut"), self.PLAIN)
                    self.assertEqual(app.text("txtFormat"), typed)


class InputFolderBox(ProgramCase):
    def test_enter_lists_the_typed_folder(self):
        with self.program({"x.txt": b"x"}) as app:
            other = app.work / "other"
            other.mkdir()
            for name in ["Two.TXT", "one.txt"]:
                (other / name).write_bytes(name.encode())
            app.fill("txtPathIn", str(other), enter=True)
            self.assertSoon(lambda: app.rows("filesIn"), ["one.txt", "Two.TXT"], "the listing")
            self.assertPreview(app, ["one.txt", "two.txt"])
            self.assertEqual(app.caption("fraIn"), "Files In (2)")
            for box in ["txtPathIn", "txtPathOut"]:
                self.assertEqual(app.rows(box)[0], str(other), f"the top of {box}'s list")
                self.assertIn(str(app.input), app.rows(box))
            self.assertEqual(app.text("txtPathOut"), str(app.input))


class Numbering(ProgramCase):
    FILES = {"a.txt": b"a", "b.txt": b"b"}

    @contextlib.contextmanager
    def typed_after_preview(self, box, value):
        """A program on FILES with "file%n.%e" previewed, then value typed
        into box and an output folder chosen: one subtest."""
        with self.subTest(box=box, value=value):
            with self.program(self.FILES) as app:
                app.fill("txtFormat", "file%n.%e", enter=True)
                self.assertPreview(app, ["file1.txt", "file2.txt"])
                app.fill(box, value)
                self.choose_output(app)
                yield app

    def test_rename_uses_a_setting_typed_since_the_preview(self):
        cases = [
            ("txtStart", "7", ["file7.txt", "file8.txt"]),
            ("cboStep", "3", ["file1.txt", "file4.txt"]),
            ("cboNumLen", "4", ["file0001.txt", "file0002.txt"]),
        ]
        for box, value, expected in cases:
            with self.typed_after_preview(box, value) as app:
                self.rename(app, dict(zip(expected, [b"a", b"b"])), self.FILES)

    def test_unreadable_setting_is_named_and_nothing_runs(self):
        cases = [("txtStart", "one", "Start"), ("cboStep", "x", "Step"),
                 ("cboNumLen", "ten", "Num Len")]
        for box, value, setting in cases:
            with self.typed_after_preview(box, value) as app:
                app.press("Command2")
                title, text = app.message()
                self.assertEqual(title, "Numbering...")
                self.assertTrue(text.startswith(setting + " "), text)
                app.dismiss(title)
                self.assertEqual(folder_contents(app.output), {})
                self.assertEqual(folder_contents(app.input), {"a.txt": b"a", "b.txt": b"b"})


class RenameRefused(ProgramCase):
    """"Renname" that must not start a run: a message, and nothing written."""
    FILES = {"a.txt": b"a", "b.txt": b"b"}

    def test_refusals(self):
        cases = [
            # what the case sets up, (title, text), the control that has the focus after it
            ("no such output folder", ("Error...", "The path output is not a valid directory"),
             "txtPathOut"),
            ("output is a file", ("Error...", "The path output is not a valid directory"),
             "txtPathOut"),
            ("duplicates previewed", ("Warring...", "Files output have duplicates"), None),
            ("duplicates typed", ("Warring...", "Files output have duplicates"), None),
        ]
        for setup, (title, text), focus_after in cases:
            with self.subTest(setup=setup):
                with self.program(self.FILES, output_files={"keep": b"k"}) as app:
                    if setup == "no such output folder":
                        app.fill("txtPathOut", str(app.work / "missing"))
                    elif setup == "output is a file":
                        app.fill("txtPathOut", str(app.output / "keep"))
                    else:
                        self.choose_output(app)
                        app.fill("txtFormat", "same", enter=setup == "duplicates previewed")
                        if setup == "duplicates previewed":
                            self.assertPreview(app, ["same", "same"])
                            marks = [row.description for row in
                                     desktop.children(app.control("filesOut"))]
                            self.assertEqual(marks, ["Another file gets the same new name"] * 2)
                    app.press("Command2")
                    self.assertEqual(app.message(), (title, text))
                    app.dismiss(title)
                    if focus_after:
                        self.assertEqual(app.focused_control(), focus_after)
                    self.assertEqual(folder_contents(app.output), {"keep": b"k"})
                    self.assertEqual(folder_contents(app.input), self.FILES)
                    self.assertFalse((app.work / "missing").exists())


class QuietProgram(ProgramCase):
    """A person's terminal or the desktop's journal hears nothing of a
    program that works: not at start-up with names in many scripts, not
    during a run."""

    def test_nothing_printed_with_names_in_many_scripts(self):
        names = {"\u0e20\u0e32\u0e1e\u0e16\u0e48\u0e32\u0e22.jpg": b"thai",
                 "\u091a\u093f\u0924\u094d\u0930.png": b"devanagari",
                 "\u5199\u771f.jpeg": b"japanese", "\U0001f389 party.txt": b"emoji",
                 "\u0639\u0631\u0628\u064a.txt": b"arabic"}
        with self.program(names) as app:
            self.assertEqual(sorted(app.rows("filesIn")), sorted(names))
            self.assertEqual(app.printed(), "")

    def test_nothing_printed_at_start_up_and_in_a_run(self):
        with self.program() as app:
            self.assertEqual(app.rows("filesIn"), listed_order(SAMPLE))
            copies = {new: SAMPLE[old]
                      for old, new in zip(listed_order(SAMPLE), app.rows("filesOut"))}
            self.choose_output(app)
            self.rename(app, copies, dict(SAMPLE))
            self.assertEqual(app.printed(), "")


def foot_line(app):
    """What the line at the foot of the main window says, as a screen reader reads it."""
    label = next((a for a in desktop.descendants(app.frame, into_lists=False)
                  if a.getRoleName() == "label" and
                  a.description == app.tr("kestrin::MainWindow", "Status")), None)
    return label.name if label is not None else None


class FootLineAndStrayKeys(ProgramCase):
    COUNT = 2000

    def test_space_pressed_through_a_run_gives_one_run(self):
        names = [f"photo {i:04d}.jpg" for i in range(self.COUNT)]

        def make_inputs(folder):
            for name in names:
                (folder / name).write_bytes(b"x")

        with self.program({}, make_inputs=make_inputs) as app:
            app.choose_from_menu("Option", "alt+o", "m")
            wait_for(lambda: (foot_line(app) or "").startswith("Move into the output folder"),
                     "the foot line to say Move")
            self.choose_output(app)
            app.focus("Command2")
            # Space again and again, as a person does who presses it to
            # Cancel too late: the first starts the run, none starts another.
            for _ in range(40):
                app.key("space")
                time.sleep(0.05)
            wait_for(lambda: app.progress_window() is None and
                     "enabled" in desktop.states(app.control("Command2")), "the run to end",
                     timeout=60)
            time.sleep(1)
            self.assertTrue(app.no_message(), "a second run found the files gone")
            moved = len(os.listdir(app.output))
            self.assertEqual(moved + len(os.listdir(app.input)), self.COUNT)
            said = foot_line(app).replace(",", "")
            self.assertTrue(said.startswith(f"{moved} files moved into") or
                            said.startswith("Cancelled after"), said)


class InTheirLanguage(ProgramCase):
    """The program in German and in Arabic: its captions as a screen reader
    reads them, a Copy run driven by keys (in German by its own access
    keys), the files on disk after it."""

    FILES = {"Alpha.TXT": b"alpha", "beta": b"", "\u5831\u544a.Doc": b"\x00\xff cjk"}
    NEW_NAMES = {"Alpha.TXT": "file1.txt", "beta": "file2", "\u5831\u544a.Doc": "file3.doc"}

    def copy_run(self, app):
        app.fill("txtFormat", "file%n.%e", enter=True)
        self.assertPreview(app, list(self.NEW_NAMES.values()))
        self.choose_output(app)
        self.rename(app, {new: self.FILES[old] for old, new in self.NEW_NAMES.items()},
                    self.FILES)

    def assertCaptions(self, app, files_in, rename, foot):
        self.assertEqual(app.caption("fraIn"), f"{files_in} ({len(self.FILES)})")
        self.assertEqual(app.control("Command2").name, rename)
        wait_for(lambda: (foot_line(app) or "").startswith(foot), f"the foot line to say {foot}")

    def test_a_copy_run_in_german_by_its_access_keys(self):
        with self.program(self.FILES, language="de", locale="de_DE") as app:
            self.assertCaptions(app, "Eingabe", "Umbenennen", "In den Ausgabeordner kopieren")
            # Alt+O opens "Optionen"; V is "Dateien verschieben", K "Dateien kopieren".
            app.choose_from_menu("Optionen", "alt+o", "v")
            wait_for(lambda: (foot_line(app) or "").startswith("In den Ausgabeordner verschieben"),
                     "the foot line to say Move")
            app.choose_from_menu("Optionen", "alt+o", "k")
            wait_for(lambda: (foot_line(app) or "").startswith("In den Ausgabeordner kopieren"),
                     "the foot line to say Copy again")
            self.copy_run(app)
            self.assertEqual(foot_line(app), f"3 Dateien nach {app.output} kopiert")

    def test_a_copy_run_in_arabic(self):
        with self.program(self.FILES, language="ar", locale="ar_EG") as app:
            self.assertCaptions(app, "\u0645\u0644\u0641\u0627\u062a \u0627\u0644\u062f\u062e\u0644",
                                "\u0623\u0639\u062f \u0627\u0644\u062a\u0633\u0645\u064a\u0629",
                                "\u0627\u0644\u0646\u0633\u062e \u0625\u0644\u0649 \u0645\u062c\u0644\u062f \u0627\u0644\u062e\u0631\u062c")
            # The window is mirrored: the input frame stands at the right.
            x_in = desktop.extents(app.control("fraIn"))[0]
            x_out = desktop.extents(app.control("txtPathOut"))[0]
            self.assertGreater(x_in, x_out)
            self.copy_run(app)


class OptionMenuAndRuns(ProgramCase):
    FILES = {"Alpha.TXT": b"alpha " * 1000, "beta": b"", "\u5831\u544a.Doc": b"\x00\xff cjk"}

    def test_mode_switches_on_every_choice_and_the_run_follows_it(self):
        cases = [
            # letters chosen from the Option menu, one Alt+O each; the mode after them
            ([], "Copy"),
            (["c"], "Move"),
            (["m"], "Move"),
            (["m", "m"], "Copy"),
            (["m", "c"], "Copy"),
            (["c", "m"], "Copy"),
            (["c", "c", "c"], "Move"),
        ]
        new_names = {"Alpha.TXT": "file1.txt", "beta": "file2", "\u5831\u544a.Doc": "file3.doc"}
        for letters, mode in cases:
            with self.subTest(letters=letters):
                with self.program(self.FILES) as app:
                    for letter in letters:
                        app.choose_from_menu("Option", "alt+o", letter)
                    marks = {name: "checked" in desktop.states(app.menu_item("Option", name))
                             for name in ["Copy Files", "Move Files"]}
                    self.assertEqual(marks, {"Copy Files": mode == "Copy",
                                             "Move Files": mode == "Move"})
                    app.fill("txtFormat", "file%n.%e", enter=True)
                    self.assertPreview(app, list(new_names.values()))
                    self.choose_output(app)
                    self.rename(app, {new: self.FILES[old] for old, new in new_names.items()},
                                self.FILES if mode == "Copy" else {})

    def test_failed_files_are_listed_after_the_run(self):
        files = {"a.txt": b"new a", "b.txt": b"new b", "c.txt": b"new c"}
        with self.program(files, output_files={"b.txt": b"old b"}) as app:
            app.choose_from_menu("Option", "alt+o", "m")
            self.choose_output(app)
            app.press("Command2")
            title, text = app.message(timeout=30)
            self.assertEqual(title, "Not renamed...")
            self.assertIsNone(app.progress_window(), "the message comes after the run")
            lines = text.splitlines()
            self.assertEqual(len([line for line in lines if " -> " in line]), 1, text)
            self.assertIn("b.txt -> b.txt: ", text)
            app.dismiss(title)
            self.assertEqual(folder_contents(app.output),
                             {"a.txt": b"new a", "b.txt": b"old b", "c.txt": b"new c"})
            self.assertEqual(folder_contents(app.input), {"b.txt": b"new b"})


class TargetsInThePreview(ProgramCase):
    FILES = {"a.txt": b"new a", "b.txt": b"new b", "c.txt": b"new c"}

    def test_the_preview_tells_what_the_run_does_with_the_output_folder(self):
        cases = [
            # mode, what a screen reader hears of each new name, the folders after the run
            ("Copy", ["", "Replaces a file in the output folder", ""],
             dict(self.FILES), self.FILES),
            ("Move", ["", "Will not be moved: a file of that name exists", ""],
             {"a.txt": b"new a", "b.txt": b"old b", "c.txt": b"new c"}, {"b.txt": b"new b"}),
        ]
        for mode, marks, output, input in cases:
            with self.subTest(mode=mode):
                with self.program(self.FILES, output_files={"b.txt": b"old b"}) as app:
                    if mode == "Move":
                        app.choose_from_menu("Option", "alt+o", "m")
                    self.choose_output(app)
                    app.fill("txtFormat", "%f.%e", enter=True)
                    self.assertSoon(lambda: [row.description for row in
                                             desktop.children(app.control("filesOut"))],
                                    marks, "the marks of the preview")
                    app.press("Command2")
                    self.assertSoon(lambda: (folder_contents(app.output),
                                             folder_contents(app.input)),
                                    (output, input), "the folders after the run", timeout=60)
                    wait_for(lambda: app.progress_window() is None, "the run to end")
                    if mode == "Move":
                        title, text = app.message(timeout=30)
                        self.assertIn("b.txt -> b.txt: a file of that name exists", text)
                        app.dismiss(title)


class DeleteFromTheList(ProgramCase):
    needs_pointer = True
    FILES = {f"f{i}.txt": bytes([48 + i]) for i in range(1, 6)}  # f1.txt .. f5.txt

    def test_delete_removes_the_selection_and_renumbers(self):
        cases = [
            # how the rows are selected (with the mouse and keys), rows kept
            ("click the second row", [("click", 1)], [0, 2, 3, 4]),
            ("click, then Shift+Down twice", [("click", 1), ("key", "shift+Down"),
                                              ("key", "shift+Down")], [0, 4]),
            ("click the first and Ctrl+click the last", [("click", 0), ("ctrl-click", 4)],
             [1, 2, 3]),
            ("click, then Ctrl+A", [("click", 2), ("key", "ctrl+a")], []),
        ]
        names = sorted(self.FILES)
        for what, steps, kept in cases:
            with self.subTest(what):
                with self.program(self.FILES) as app:
                    app.fill("txtFormat", "file%n.%e", enter=True)
                    self.assertPreview(app, [f"file{i}.txt" for i in range(1, 6)])
                    app.activate()
                    for action, arg in steps:
                        if action == "key":
                            app.key(arg)
                            continue
                        row = list(desktop.children(app.control("filesIn")))[arg]
                        if action == "ctrl-click":
                            desktop.xdotool("keydown", "ctrl")
                            try:
                                app.click(row)
                            finally:
                                desktop.xdotool("keyup", "ctrl")
                        else:
                            app.click(row)
                    selected = [i for i in range(len(names)) if i not in kept]
                    wait_for(lambda: [i for i, row in enumerate(
                        desktop.children(app.control("filesIn")))
                        if "selected" in desktop.states(row)] == selected, "the selection")
                    app.key("Delete")
                    self.assertSoon(lambda: app.rows("filesIn"), [names[i] for i in kept],
                                    "the input list")
                    self.assertPreview(app, [f"file{i}.txt" for i in range(1, len(kept) + 1)])
                    self.assertEqual(app.caption("fraIn"), f"Files In ({len(kept)})")
                    if kept:
                        self.choose_output(app)
                        self.rename(app, {f"file{k + 1}.txt": self.FILES[names[i]]
                                          for k, i in enumerate(kept)}, self.FILES)


class CancelARun(ProgramCase):
    # Sparse files: nothing to write before the run, while every copy writes
    # its whole size. A move within one file system is a rename, so it takes
    # more files to last as long.
    SIZE = 512 * 1024
    CASES = [("Copy", "Copying files ... ", 2000), ("Move", "Moving files ... ", 10000)]

    @staticmethod
    def header(name):
        return f"{name}\n".encode()

    def test_a_click_on_cancel_stops_after_the_file_in_hand(self):
        for mode, title, count in self.CASES:
            names = [f"part{i:05d}.bin" for i in range(count)]

            def make_inputs(folder):
                for name in names:
                    with open(folder / name, "wb") as f:
                        f.write(self.header(name))
                        f.truncate(self.SIZE)

            with self.subTest(mode=mode), self.program({}, make_inputs=make_inputs) as app:
                self.assertEqual(app.control("filesIn").childCount, count)
                if mode == "Move":
                    app.choose_from_menu("Option", "alt+o", "m")
                self.choose_output(app)
                app.press("Command2")
                window = wait_for(app.progress_window, "the progress window")
                self.assertTrue(app.x_window(title))
                self.assertEqual(window.name, title)
                cancel = next(c for c in desktop.descendants(window)
                              if c.getRoleName() == "push button" and c.name == "Cancel")
                before = len(os.listdir(app.output))
                if SCREEN.wayland:
                    # The window takes the keyboard by itself; Cancel is its
                    # only control, so it has the focus.
                    wait_for(lambda: "active" in desktop.states(window),
                             "the progress window to take the keyboard")
                    wait_for(lambda: "focused" in desktop.states(cancel), "Cancel's focus")
                    app.key("space")
                else:
                    app.click(cancel)
                wait_for(lambda: app.progress_window() is None, "the progress window to close",
                         timeout=60)
                done = sorted(os.listdir(app.output))
                # Far from the end when clicked: a run that still ends complete ignored Cancel.
                self.assertLess(before, count // 2, "the run went too fast to be cancelled")
                self.assertGreater(len(done), 0)
                self.assertLess(len(done), count,
                                f"Cancel, clicked after {before} files, did not stop the run")
                self.assertEqual(done, names[:len(done)])
                for name in done:
                    data = (app.output / name).read_bytes()
                    self.assertEqual(len(data), self.SIZE, name)
                    self.assertEqual(data[:len(self.header(name))], self.header(name), name)
                    self.assertEqual(data.count(0), self.SIZE - len(self.header(name)), name)
                left = sorted(os.listdir(app.input))
                self.assertEqual(left, names if mode == "Copy" else names[len(done):])
                self.assertTrue(app.no_message())
                wait_for(lambda: "enabled" in desktop.states(app.control("Command2")),
                         "Renname to be enabled again")


class KeysOnTheProgressWindow(ProgramCase):
    COUNT = 20000

    def test_space_on_the_progress_window_cancels_and_the_focus_comes_back(self):
        names = [f"part{i:05d}.txt" for i in range(self.COUNT)]

        def make_inputs(folder):
            for name in names:
                (folder / name).write_bytes(name.encode() * 100)

        with self.program({}, make_inputs=make_inputs) as app:
            self.assertEqual(app.control("filesIn").childCount, self.COUNT)
            self.choose_output(app)
            app.press("Command2")
            window = wait_for(app.progress_window, "the progress window")
            cancel = next(c for c in desktop.descendants(window)
                          if c.getRoleName() == "push button" and c.name == "Cancel")
            # The keyboard is on Cancel without a click or Alt+Tab.
            wait_for(lambda: "focused" in desktop.states(cancel), "the focus on Cancel")
            before = len(os.listdir(app.output))
            app.key("space")
            wait_for(lambda: app.progress_window() is None, "the progress window to close",
                     timeout=60)
            done = sorted(os.listdir(app.output))
            self.assertLess(before, self.COUNT // 2, "the run went too fast to be cancelled")
            self.assertLess(len(done), self.COUNT,
                            f"Space, pressed after {before} files, did not stop the run")
            self.assertEqual(done, names[:len(done)])
            self.assertTrue(app.no_message())
            # Back where it was before "Renname": Space pressed again starts no
            # second run.
            wait_for(lambda: app.focused_control() not in (None, "Command2"),
                     "the focus back where it was before Renname")


class RowsSideBySide(ProgramCase):
    """Entry k of the input list stands beside its new name, whatever the
    names hold, also when the list is scrolled."""
    NAMES = [f"p {i:02d}.jpg" for i in range(30)]
    NAMES[20] = "p 20 \u65e5\u672c\u8a9e.jpg"  # Japanese
    NAMES[25] = "p 25 \U0001F600.jpg"  # an emoji

    @staticmethod
    def row_tops(app, key):
        """Row number -> top edge on the screen, for the rows that show."""
        rows = desktop.children(app.control(key))
        return {k: desktop.extents(row)[1] for k, row in enumerate(rows)
                if "showing" in desktop.states(row)}

    def assertSideBySide(self, app):
        inputs, outputs = self.row_tops(app, "filesIn"), self.row_tops(app, "filesOut")
        self.assertGreater(len(inputs), 3, "rows showing")
        self.assertEqual(inputs, outputs)

    def test_rows_stay_side_by_side(self):
        with self.program({name: b"x" for name in self.NAMES}) as app:
            app.fill("txtFormat", "photo%n.%e", enter=True)
            self.assertPreview(app, [f"photo{k + 1}.jpg" for k in range(30)])
            self.assertSideBySide(app)
            # Scrolled from the keyboard to the last row: the preview follows.
            app.focus("filesIn")
            app.key("End")
            wait_for(lambda: 29 in self.row_tops(app, "filesIn"), "the input list to scroll")
            self.assertSideBySide(app)


class SpecialFiles(ProgramCase):
    def test_a_pipe_is_listed_and_refused_untouched(self):
        with self.program({"a.txt": b"a"}, make_inputs=lambda f: os.mkfifo(f / "pipe")) as app:
            self.assertSoon(lambda: app.rows("filesIn"), ["a.txt", "pipe"], "the input list")
            self.choose_output(app)
            app.press("Command2")
            title, text = app.message(timeout=30)
            self.assertEqual(title, "Not renamed...")
            self.assertIn("pipe -> pipe: not a plain file", text)
            app.dismiss(title)
            self.assertEqual(folder_contents(app.output), {"a.txt": b"a"})
            self.assertTrue((app.input / "pipe").is_fifo())


class FolderBrowser(ProgramCase):
    needs_pointer = True

    def test_opens_at_the_root_not_at_the_folder_shown(self):
        with self.program() as app:
            app.click(app.control("lblBrowIn"))
            dialog = wait_for(lambda: app.top_level("C:\\"), "the folder chooser")
            self.assertSoon(lambda: sorted(c.name for c in desktop.descendants(dialog)
                                           if c.getRoleName() == "combo box")[:1],
                            ["/"], "the folder the chooser opens at")
            app.dismiss("C:\\", "Escape")
            # Cancelled: the same folder is listed again.
            self.assertEqual(app.text("txtPathIn"), str(app.input))


class AboutWindow(ProgramCase):
    def test_alt_a_opens_and_a_key_closes(self):
        for close_key in ["Return", "Escape"]:
            with self.subTest(close_key=close_key):
                with self.program({"a": b"a"}) as app:
                    app.activate()
                    app.key("alt+a")
                    window = wait_for(lambda: app.top_level("About Application"),
                                      "the About window")
                    labels = [c.name for c in desktop.children(window)
                              if c.getRoleName() == "label"]
                    self.assertIn("KestrinRennamer", labels)
                    self.assertIn("Version : 1.0", labels)
                    app.dismiss("About Application", close_key)
                    self.assertEqual(app.rows("filesIn"), ["a"])


class ResizeWhileTyping(ProgramCase):
    def test_keys_go_to_the_focused_box_after_a_resize(self):
        cases = [
            # how the focus came to the input folder box; what typing makes of its text
            ("as the program starts", [], lambda folder: folder + "XYZ"),
            # Tab selects the whole text, and the resize must not lose that either.
            ("with Tab", ["txtPathOut", "txtPathIn"], lambda folder: "XYZ"),
        ]
        for how, tabbed_through, expected in cases:
            with self.subTest(how), self.program({"a": b"a"}) as app:
                out_before = app.text("txtPathOut")
                for key in tabbed_through:
                    app.focus(key)
                self.assertEqual(app.focused_control(), "txtPathIn")
                width, height = desktop.extents(app.frame)[2:]
                app.resize(width - 120, height - 80)
                app.resize(width + 200, height + 150)
                app.activate()
                app.type("XYZ")
                wait_for(lambda: "XYZ" in app.text("txtPathIn") + app.text("txtPathOut"),
                         "the typed keys to arrive somewhere")
                self.assertEqual(app.text("txtPathOut"), out_before)
                self.assertEqual(app.text("txtPathIn"), expected(str(app.input)))
                self.assertEqual(app.focused_control(), "txtPathIn")


def main():
    global PROGRAM, SCREEN
    wayland = len(sys.argv) > 1 and sys.argv[1] == "--wayland"
    if wayland:
        sys.argv.pop(1)
    if len(sys.argv) < 2:
        sys.exit("usage: e2e_main_window.py [--wayland] PROGRAM [unittest options]")
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    # One display server and accessibility bus for all cases.
    SCREEN = desktop.WaylandDesktop() if wayland else desktop.Desktop()
    try:
        SCREEN.start()
        unittest.main(verbosity=2)
    finally:
        SCREEN.stop()


if __name__ == "__main__":
    main()
