#!/usr/bin/python3
"""Plays the start of a game as a screen reader does, through the desktop's
accessibility bus (AT-SPI): reads the main window, fills in the new game
dialog, rolls, reads the dice, enters a score with an entry's press action
and reads the card and the highscore list afterwards.

Run inside a private D-Bus session; the game gets a virtual display of its own:
    dbus-run-session -- vorleser.py PROGRAM DICE_FOLDER
Every wait has a deadline; anything missing is a failure, never a skip.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from virtuelle_anzeige import KeineAnzeige, beende, starte_anzeige  # noqa: E402

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi
except (ImportError, ValueError) as fehler:
    sys.exit(f"FAIL: the AT-SPI client for Python is missing ({fehler})")

FRIST = 30.0  # seconds for anything to appear


class Fehlschlag(Exception):
    pass


def pruefe(bedingung, text):
    if not bedingung:
        raise Fehlschlag(text)


def warte(bedingung, was):
    """Polls until bedingung() gives something true, delivering events meanwhile."""
    ende = time.monotonic() + FRIST
    while time.monotonic() < ende:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            ergebnis = bedingung()
        except GLib.Error:  # an object went away while it was read
            ergebnis = None
        if ergebnis:
            return ergebnis
        time.sleep(0.05)
    raise Fehlschlag(f"timed out waiting for {was}")


def nachkommen(wurzel):
    offen = [wurzel]
    while offen:
        obj = offen.pop(0)
        yield obj
        offen.extend(kind for kind in obj if kind is not None)


def finde(wurzel, rolle, name=None, beschreibung=None):
    for obj in nachkommen(wurzel):
        if obj.getRole() != rolle:
            continue
        if name is not None and obj.name != name:
            continue
        if beschreibung is not None and obj.description != beschreibung:
            continue
        return obj
    return None


def druecke(obj):
    """Does the object's press action. The call must answer at once, also
    for a menu command that opens a modal dialog: a reader waits for it."""
    aktion = obj.queryAction()
    namen = [aktion.getName(i) for i in range(aktion.nActions)]
    pruefe("Press" in namen, f"{obj.name!r} offers no press action, only {namen}")
    Atspi.set_timeout(3000, 3000)
    try:
        aktion.doAction(namen.index("Press"))
    except GLib.Error as fehler:
        raise Fehlschlag(f"the press action of {obj.name!r} did not answer: {fehler}")
    finally:
        Atspi.set_timeout(10000, 20000)


def text_von(feld):
    text = feld.queryText()
    return text.getText(0, text.characterCount)


class Spiel:
    def __init__(self, programm, wuerfel_ordner):
        self.anzeige, display = starte_anzeige()
        self.ordner = tempfile.mkdtemp(prefix="vorleser-")
        for i in range(7):
            shutil.copy(os.path.join(wuerfel_ordner, f"{i}.bmp"), self.ordner)
        # The game in German, whatever the caller's locale: its words are checked.
        umgebung = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        LANGUAGE="de")
        umgebung.pop("XAUTHORITY", None)
        self.prozess = subprocess.Popen([programm], cwd=self.ordner, env=umgebung)
        self.ereignisse = []

    def ende(self):
        beende(self.prozess)
        beende(self.anzeige)
        shutil.rmtree(self.ordner, ignore_errors=True)

    def anwendung(self):
        def suche():
            pruefe(self.prozess.poll() is None, f"the game ended with {self.prozess.returncode}")
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Wurfolino":
                    return app
            return None
        return warte(suche, "the game on the bus")

    def merke(self, ereignis):
        quelle = ereignis.source
        self.ereignisse.append((ereignis.type, quelle.name, quelle.description))


def lies_hauptfenster(app):
    fenster = warte(lambda: finde(app, pyatspi.ROLE_FRAME), "the main window")
    pruefe(fenster.name.startswith("Wurfolino <"), f"main window named {fenster.name!r}")
    for n in range(1, 6):
        name = f"Würfel {n}: leer"
        pruefe(finde(fenster, pyatspi.ROLE_LABEL, name) or finde(fenster, pyatspi.ROLE_IMAGE, name),
               f"die {n} before the game")
        pruefe(finde(fenster, pyatspi.ROLE_CHECK_BOX, f"Würfel {n} behalten") is not None, f"hold box of die {n}")
    for zeile in ("1er", "Full House (25)", "Chance", "17+4 Chance", "Bonuswürfel"):
        # An entry is there to be pressed.
        pruefe(finde(fenster, pyatspi.ROLE_PUSH_BUTTON, "0", zeile) is not None, f"entry {zeile!r} before the game")
    return fenster


def starte_spiel(app, fenster):
    druecke(finde(fenster, pyatspi.ROLE_MENU_ITEM, "Neues Spiel"))
    dialog = warte(lambda: finde(app, pyatspi.ROLE_DIALOG, "Neues Spiel starten:"), "the new game dialog")
    for n in range(1, 7):
        pruefe(finde(dialog, pyatspi.ROLE_TEXT, f"Name Spieler {n}") is not None, f"name field {n}")
    # The arrows hold the number of players as their value.
    mehr = finde(dialog, pyatspi.ROLE_SPIN_BUTTON, "Mehr Spieler")
    weniger = finde(dialog, pyatspi.ROLE_SPIN_BUTTON, "Weniger Spieler")
    pruefe(mehr is not None and weniger is not None, "the arrows for the number of players")
    druecke(mehr)
    warte(lambda: finde(dialog, pyatspi.ROLE_LABEL, "2") and mehr.queryValue().currentValue == 2,
          "two players after 'Mehr Spieler'")
    druecke(weniger)
    warte(lambda: finde(dialog, pyatspi.ROLE_LABEL, "1") and weniger.queryValue().currentValue == 1,
          "one player after 'Weniger Spieler'")
    feld = finde(dialog, pyatspi.ROLE_TEXT, "Name Spieler 1")
    feld.queryEditableText().setTextContents("Anna")
    warte(lambda: text_von(feld) == "Anna", "the name typed")
    druecke(finde(dialog, pyatspi.ROLE_PUSH_BUTTON, "Spiel starten..."))
    return warte(lambda: finde(fenster, pyatspi.ROLE_PUSH_BUTTON, "<eintragen>", "Chance, offen"),
                 "the card of the game")


def wuerfle(fenster):
    druecke(finde(fenster, pyatspi.ROLE_PUSH_BUTTON, "Würfeln"))
    warte(lambda: finde(fenster, pyatspi.ROLE_LABEL, "[Versuche: 2]"), "the first roll")

    def augen():
        werte = []
        for n in range(1, 6):
            bild = next((b for b in nachkommen(fenster) if b.getRole() == pyatspi.ROLE_IMAGE
                         and b.name.startswith(f"Würfel {n}: ")), None)
            auge = bild.name.rpartition(" ")[2] if bild is not None else ""
            if auge not in ("1", "2", "3", "4", "5", "6"):
                return None
            werte.append(int(auge))
        return werte
    return warte(augen, "five dice read as 1 to 6")


def lies_highscore(app, fenster):
    druecke(finde(fenster, pyatspi.ROLE_MENU_ITEM, "Highscore"))
    # No "score.dat" yet: the warning comes first.
    warnung = warte(lambda: finde(app, pyatspi.ROLE_ALERT, "Warnung") or finde(app, pyatspi.ROLE_DIALOG, "Warnung"),
                    "the warning about the missing list")
    druecke(finde(warnung, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    liste = warte(lambda: finde(app, pyatspi.ROLE_LIST, "Die 10 Besten"), "the list of the ten best")
    zeilen = warte(lambda: [k.name for k in liste if k is not None and k.getRole() == pyatspi.ROLE_LIST_ITEM],
                   "the ranks")
    erwartet = [f"{r}. leer" for r in range(1, 11)]
    pruefe(zeilen == erwartet, f"ranks read {zeilen}")
    dialog = finde(app, pyatspi.ROLE_DIALOG, "Highscore")
    druecke(finde(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))


def spiele(spiel):
    app = spiel.anwendung()
    fenster = lies_hauptfenster(app)
    print("ok - main window read: dice, hold boxes and entries")
    chance = starte_spiel(app, fenster)
    print("ok - new game dialog read and filled in, game started")

    pyatspi.Registry.registerEventListener(spiel.merke, "object:property-change:accessible-description",
                                           "object:property-change:accessible-name")
    augen = wuerfle(fenster)
    print(f"ok - rolled and read {augen}")
    druecke(chance)
    summe = str(sum(augen))
    warte(lambda: chance.description == "Chance, belegt" and chance.name == summe, f"Chance filled with {summe}")
    gesamt = finde(fenster, pyatspi.ROLE_LABEL, None, "Summe gesamt")
    warte(lambda: gesamt.name == summe, "the total")
    warte(lambda: all(finde(fenster, pyatspi.ROLE_IMAGE, f"Würfel {n}: leer") for n in range(1, 6)),
          "blank dice after the entry")
    print(f"ok - 'Chance' entered by its press action: {summe}")

    for n, auge in enumerate(augen, start=1):
        warte(lambda: any(typ.endswith("accessible-name") and name.startswith(f"Würfel {n}: ")
                          for typ, name, _ in spiel.ereignisse), f"an event for die {n}")
    warte(lambda: any(typ.endswith("accessible-name") and beschreibung == "Chance, belegt" and name == summe
                      for typ, name, beschreibung in spiel.ereignisse), "the event of the entry")
    print("ok - changes of dice and entries reached the bus as events")

    lies_highscore(app, fenster)
    print("ok - highscore ranks read one line each")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: vorleser.py PROGRAM DICE_FOLDER")
    Atspi.set_timeout(10000, 20000)
    try:
        spiel = Spiel(sys.argv[1], sys.argv[2])
        try:
            spiele(spiel)
        finally:
            spiel.ende()
    except (Fehlschlag, KeineAnzeige) as fehler:
        print(f"FAIL: {fehler}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
