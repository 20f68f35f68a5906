#!/usr/bin/env python3
"""Checks the program's Linguist files:

    check_translations.py LUPDATE SOURCE_ROOT LANGUAGE...

- they are up to date with the sources: lupdate, run as the build's
  update_translations target runs it, changes nothing;
- every shipped language has its file, and in it no text unfinished, empty,
  vanished or obsolete, every plural form filled;
- each translation keeps the placeholders of its source (%F %E %N %D %T,
  \\%, %1 to %9, %Ln), each as often;
- the access keys of a menu or a window stay unique in every language.
"""

from __future__ import annotations

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

# The texts that share a menu or a window, whose access keys must differ.
KEY_GROUPS = [
    [("kestrin::MainWindow", "&Option"), ("kestrin::MainWindow", "&About")],
    [("kestrin::MainWindow", "&Copy Files"), ("kestrin::MainWindow", "&Move Files")],
]


def placeholders(text: str) -> Counter:
    return Counter(m.group(0) for m in re.finditer(r"%[FENDT]|\\%|%Ln|%n|%\d", text))


def access_key(text: str) -> str | None:
    keys = [text[i + 1].lower() for i in range(len(text) - 1)
            if text[i] == "&" and text[i + 1] != "&" and (i == 0 or text[i - 1] != "&")]
    return keys[0] if len(keys) == 1 else None


def lupdate(tool: str, root: Path, ts: list[Path], plural_only: bool) -> None:
    command = [tool, "-silent", "-I", str(root), "-locations", "none", "-no-obsolete",
               "-extensions", "cpp,h", str(root / "ui"), str(root / "qtsupport")]
    if plural_only:
        command.append("-pluralonly")
    subprocess.run(command + ["-ts", *map(str, ts)], check=True)


def main() -> int:
    tool, root, languages = sys.argv[1], Path(sys.argv[2]), sys.argv[3:]
    folder = root / "translations"
    problems: list[str] = []

    # Up to date: lupdate on copies changes nothing.
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in sorted(folder.glob("*.ts")):
            copies.append(Path(work) / ts.name)
            shutil.copy(ts, copies[-1])
        english = [c for c in copies if c.name == "kestrinrenamer_en.ts"]
        lupdate(tool, root, [c for c in copies if c not in english], False)
        lupdate(tool, root, english, True)
        for copy in copies:
            if copy.read_bytes() != (folder / copy.name).read_bytes():
                problems.append(f"{copy.name}: not up to date with the sources "
                                "(cmake --build --preset default --target update_translations)")

    for language in ["en", *languages]:
        path = folder / f"kestrinrenamer_{language}.ts"
        if not path.exists():
            problems.append(f"{path.name}: missing")
            continue
        texts: dict[tuple[str, str], list[str]] = {}
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                translation = message.find("translation")
                where = f"{path.name}: {name}: {source!r}"
                kind = translation.get("type") if translation is not None else "missing"
                if kind in ("unfinished", "vanished", "obsolete", "missing"):
                    problems.append(f"{where}: {kind}")
                    continue
                forms = ([f.text or "" for f in translation.iter("numerusform")]
                         if message.get("numerus") == "yes" else [translation.text or ""])
                texts[(name, source)] = forms
                for form in forms:
                    if not form:
                        problems.append(f"{where}: empty")
                    elif placeholders(form) != placeholders(source):
                        problems.append(f"{where}: placeholders {dict(placeholders(form))} "
                                        f"in {form!r}")
        if language == "en":
            continue
        for group in KEY_GROUPS:
            keys = [access_key(texts.get(entry, [""])[0]) for entry in group]
            if None in keys or len(set(keys)) != len(keys):
                shown = [texts.get(entry, ["?"])[0] for entry in group]
                problems.append(f"{path.name}: access keys not one each and unique: {shown}")

    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s) in {len(languages) + 1} languages")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
