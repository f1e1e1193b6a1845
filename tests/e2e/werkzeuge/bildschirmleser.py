#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader learns of a program through AT-SPI.

  bildschirmleser.py steuerelemente PID TITEL
      One line per control of the window TITEL of process PID that takes the
      focus: "ROLLE|NAME|BESCHRIFTUNG" (the role as AT-SPI names it, the
      accessible name, the names of the labels it is labelled by). Fails,
      listing them on stderr, when a control says nothing a listener could
      understand: neither its name nor a label holds a word of letters.
  bildschirmleser.py fokus PID TITEL
      "ROLLE|NAME" of the control of window TITEL that has the focus.
  bildschirmleser.py druecken PID TITEL NAME
      Runs the first action ("press", "click") of the control named NAME, as a
      screen reader's user does.
  bildschirmleser.py lauschen PID
      Prints "bereit", then one line "ROLLE|NAME" for every change of an
      accessible name or value in process PID, as a screen reader hears of it.
"""
import re
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WORT = re.compile(r"[^\W\d_]{2,}")


def anwendung(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(f"no application of process {pid} on the accessibility bus")


def fenster(pid, titel):
    app = anwendung(pid)
    for i in range(app.get_child_count()):
        f = app.get_child_at_index(i)
        if f is not None and f.get_name() == titel:
            return f
    sys.exit(f"no window {titel!r} of process {pid}")


def alle(objekt):
    yield objekt
    for i in range(objekt.get_child_count()):
        kind = objekt.get_child_at_index(i)
        if kind is not None:
            yield from alle(kind)


def beschriftung(objekt):
    namen = []
    for relation in objekt.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                namen.append(relation.get_target(i).get_name())
    return " ".join(namen)


def steuerelemente(pid, titel):
    stumm = []
    for objekt in alle(fenster(pid, titel)):
        if not objekt.get_state_set().contains(Atspi.StateType.FOCUSABLE):
            continue
        zeile = f"{objekt.get_role_name()}|{objekt.get_name()}|{beschriftung(objekt)}"
        print(zeile)
        if not WORT.search(objekt.get_name()) and not WORT.search(beschriftung(objekt)):
            stumm.append(zeile)
    for zeile in stumm:
        print(f"says nothing: {zeile}", file=sys.stderr)
    return 1 if stumm else 0


def fokus(pid, titel):
    for objekt in alle(fenster(pid, titel)):
        if objekt.get_state_set().contains(Atspi.StateType.FOCUSED):
            print(f"{objekt.get_role_name()}|{objekt.get_name()}")
            return 0
    sys.exit(f"nothing in {titel!r} has the focus")


def druecken(pid, titel, name):
    for objekt in alle(fenster(pid, titel)):
        if objekt.get_name() == name:
            if "Action" not in objekt.get_interfaces() or objekt.get_n_actions() == 0:
                sys.exit(f"{name!r} has no action")
            objekt.do_action(0)
            return 0
    sys.exit(f"nothing named {name!r} in {titel!r}")


def lauschen(pid):
    def gehoert(ereignis):
        quelle = ereignis.source
        if quelle is None or quelle.get_process_id() != pid:
            return
        print(f"{quelle.get_role_name()}|{quelle.get_name()}", flush=True)

    zuhoerer = Atspi.EventListener.new(gehoert)
    zuhoerer.register("object:property-change:accessible-name")
    zuhoerer.register("object:property-change:accessible-value")
    print("bereit", flush=True)
    Atspi.event_main()


def main():
    befehl, pid = sys.argv[1], int(sys.argv[2])
    if befehl == "steuerelemente":
        return steuerelemente(pid, sys.argv[3])
    if befehl == "fokus":
        return fokus(pid, sys.argv[3])
    if befehl == "druecken":
        return druecken(pid, sys.argv[3], sys.argv[4])
    if befehl == "lauschen":
        return lauschen(pid)
    sys.exit(f"unknown command {befehl}")


if __name__ == "__main__":
    sys.exit(main())
