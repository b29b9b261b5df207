"""Reads the program's accessibility tree from the AT-SPI bus, as a screen reader would.

    atspi_check.py names               the controls' roles and names
    atspi_check.py text NAME EXPECTED  the text of the field a screen reader calls NAME
    atspi_check.py dialog TITLE TEXT   a dialog titled TITLE whose text contains TEXT
    atspi_check.py states              the input fields editable, the output fields read only

Each check retries for a few seconds, since the tree follows the program asynchronously, and
exits non-zero with the reason when it does not hold.
"""
import sys
import time

import pyatspi

APPLICATION = "Didoderuvod"

EXPECTED_NAMES = [
    ("frame", "Tüftelmond (V1.0)"),
    ("heading", "Was mache ich?"),
    ("panel", "Eingabe"),
    ("panel", "Ausgabe"),
    ("text", "Eingabe, Erste Zahl"),
    ("text", "Eingabe, Zweite Zahl"),
    ("text", "Ausgabe, Erste Zahl"),
    ("text", "Ausgabe, Zweite Zahl"),
    ("push button", "Los geht's!"),
    ("push button", "Information"),
]


def application():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == APPLICATION:
            return candidate
    raise LookupError(f"no application {APPLICATION!r} on the accessibility bus")


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def check_names():
    found = {(a.getRoleName(), a.name) for a in descendants(application())}
    missing = [pair for pair in EXPECTED_NAMES if pair not in found]
    if missing:
        raise AssertionError(f"missing {missing}; the tree has {sorted(found)}")
    return f"{len(EXPECTED_NAMES)} controls with their roles and names"


def check_text(name, expected):
    fields = [a for a in descendants(application()) if a.name == name]
    if not fields:
        raise AssertionError(f"no control named {name!r}")
    actual = text_of(fields[0])
    if actual != expected:
        raise AssertionError(f"{name!r} reads {actual!r}, not {expected!r}")
    return f"{name!r} reads {expected!r}"


def check_dialog(title, expected):
    dialogs = [a for a in descendants(application())
               if a.getRoleName() in ("dialog", "alert", "frame", "window") and a.name == title]
    if not dialogs:
        raise AssertionError(f"no dialog titled {title!r}")
    texts = [text_of(a) or "" for a in descendants(dialogs[0])] + [dialogs[0].description]
    if not any(expected in text for text in texts):
        raise AssertionError(f"dialog {title!r} shows {texts!r}, without {expected!r}")
    return f"dialog {title!r} shows {expected!r}"


# A field a screen reader announces as editable invites typing; a read-only one must not be.
EXPECTED_EDITING = [
    ("Eingabe, Erste Zahl", True),
    ("Eingabe, Zweite Zahl", True),
    ("Ausgabe, Erste Zahl", False),
    ("Ausgabe, Zweite Zahl", False),
]


def check_states():
    by_name = {a.name: a for a in descendants(application()) if a.getRoleName() == "text"}
    for name, editable in EXPECTED_EDITING:
        if name not in by_name:
            raise AssertionError(f"no field named {name!r}")
        states = by_name[name].getState()
        found = (states.contains(pyatspi.STATE_EDITABLE),
                 states.contains(pyatspi.STATE_READ_ONLY))
        if found != (editable, not editable):
            raise AssertionError(f"{name!r} is (editable, read only) = {found}, "
                                 f"not {(editable, not editable)}")
    return "input fields editable, output fields read only and not editable"


def main(arguments):
    checks = {"names": check_names, "text": check_text, "dialog": check_dialog,
              "states": check_states}
    check = checks[arguments[0]]
    deadline = time.monotonic() + 5
    while True:
        try:
            print("ok:", check(*arguments[1:]))
            return 0
        except (AssertionError, LookupError) as failure:
            if time.monotonic() > deadline:
                print("FAIL:", failure, file=sys.stderr)
                return 1
            time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
