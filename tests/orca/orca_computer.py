#!/usr/bin/python3
"""Plays against the computer with the keyboard alone while the screen reader
Orca runs, and checks what Orca says: the computer box of a seat in the new
game dialog and its level box, the advice asked for with the key T (first
its question, which says that the result then stays off the list), and one
computer turn in one line: its rolls with the faces, what it kept and its
entry with the points.

It shares the session of orca_tastatur.py (virtual display, a silent Orca
whose utterances are read from its debug log, keys through xdotool). Run
inside a private D-Bus session:
    dbus-run-session -- orca_computer.py PROGRAM DICE_FOLDER
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_tastatur import FRIST, Fehlschlag, fuehre_aus, oeffne_neues_spiel  # noqa: E402

WUERFE = r"[1-6], [1-6], [1-6], [1-6], [1-6]"


def fokussiere(s, fenster, ab, was):
    """Without a window manager nobody hands the focus back when a dialog
    closes; this does what a window manager would."""
    s.xdotool("windowfocus", "--sync", fenster)
    s.warte_auf(r"^Wurfolino <", was, ab)


def neues_spiel(s, fenster):
    ab = oeffne_neues_spiel(s, fenster)
    s.warte_auf(r"^Name Spieler 1", "the first name field", ab)
    s.tippe("Anna")
    s.taste_bis("Tab", r"^Mehr Spieler", "the arrow for more players")
    s.warte_auf(r"^2\b", "the new number of players", s.taste("Up"))
    box = s.taste_bis("shift+Tab", r"^Spieler 2: Computer", "the computer box of seat 2")
    print(f"ok - the computer box of a seat reached by Tab: {box.string!r}")
    s.warte_auf(r"\bchecked\b|\bangekreuzt\b", "the box ticked", s.taste("space"))
    stufe = s.warte_auf(r"^Stärke Spieler 2\b.*Meister", "the level box of seat 2", s.taste("Tab"))
    print(f"ok - the level box of a computer seat follows its computer box: {stufe.string!r}")
    s.taste_bis("shift+Tab", r"^Spieler 2: Computer", "the computer box of seat 2 again")
    ab = s.taste("Return")
    s.warte_auf_zeile(r"window:deactivate for \[dialog \| Neues Spiel starten:\]", "the dialog to close")
    fokussiere(s, fenster, ab, "the main window after the dialog")


def tipp(s, fenster):
    ab = s.taste("t")
    frage = s.warte_auf(r"^Einen Tipp geben\? Mit einem Tipp zählt das Ergebnis von Anna in diesem Spiel nicht "
                        r"für die Highscoreliste\.", "the question whether to give the tip", ab)
    print(f"ok - before the first tip Orca said the question: {frage.string!r}")
    ab = s.taste("Return")
    s.warte_auf_zeile(r"window:deactivate for \[alert \|", "the question to close")
    s.xdotool("windowfocus", "--sync", fenster)
    rat = s.warte_auf(r"Tipp: würfeln\. Am Ende etwa -?\d+ Punkte?\.", "the advice", ab)
    print(f"ok - after T Orca said the advice: {rat.string!r}")


def personenzug(s):
    s.taste_bis("Tab", r"^Würfeln push button", "the roll button")
    s.warte_auf(r"Gewürfelt: ", "the faces", s.taste("space"))
    s.taste_bis("Tab", r"^1er, ergibt", "the entry '1er'")
    s.warte_auf(r"1er: -?\d+ Punkte? eingetragen\. Nächster Spieler", "the entry made", s.taste("Return"))
    s.taste_bis("shift+Tab", r"^Weiter push button", "the button 'Weiter'")


def computerzug(s):
    ab = s.taste("space")
    zeile = s.warte_auf(rf"^Computer 2 würfelt {WUERFE}(, [^.]+)?, trägt ein: [^:]+: -?\d+ Punkte?\. Nächster Spieler",
                        "the computer's turn in one line", ab, FRIST + 10)
    print(f"ok - Orca said the computer's whole turn in one line: {zeile.string!r}")
    einzeln = [satz for satz in s.gesagt[ab:] if satz.startswith("Computer 2 würfelt: ")]
    if einzeln:
        raise Fehlschlag(f"a step of the computer's turn was said alone: {einzeln[0]!r}")


def spiele(s):
    fenster = subprocess.run(["xdotool", "search", "--sync", "--name", "^Wurfolino <"], env=s.umgebung,
                             stdout=subprocess.PIPE, text=True, timeout=FRIST, check=True).stdout.split()[0]
    s.xdotool("windowfocus", "--sync", fenster)
    s.warte_auf(r"^Wurfolino <", "the main window", 0)
    neues_spiel(s, fenster)
    tipp(s, fenster)
    personenzug(s)
    computerzug(s)


if __name__ == "__main__":
    sys.exit(fuehre_aus("orca_computer.py PROGRAM DICE_FOLDER", lambda sitzung, _: spiele(sitzung)))
