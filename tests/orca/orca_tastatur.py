#!/usr/bin/python3
"""Plays two turns of two players with the keyboard alone while the screen
reader Orca runs, and checks what Orca says: the warning about the missing
list and the highscore dialog with its first place, the new game dialog with
its player count; one turn by Tab: the roll button, the faces after a roll,
an entry with its row and score, the entry made, and whose turn it is after
"Weiter"; one turn by the quick keys, counted: faces, holds, W with no roll
left saying why, the entry reached by Home, and the turn. Then the end of a game, in a build of the game that starts one
entry before its end: the last entry, every total and the winner, and the
list with its first two places.

Keys go to a virtual display through xdotool, a few hundred milliseconds
apart as a person types, since Orca sees every key before the game does.
Orca runs without a voice and logs each utterance as "SPEECH OUTPUT: '...'"
to a terminal that script(1) records. Run inside a private D-Bus session:
    dbus-run-session -- orca_tastatur.py PROGRAM DICE_FOLDER END_PROGRAM
Every wait has a deadline; anything missing is a failure. The one skip: an
Orca of this user runs already, which the test must not stop.
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from virtuelle_anzeige import KeineAnzeige, beende, starte_anzeige  # noqa: E402

FRIST = 20.0        # seconds for Orca to say something
START = 90.0        # seconds for Orca to start: slow on a machine busy with other tests
PAUSE = 0.35        # seconds between keys
SCHRITT = 3.0       # seconds more for Orca to speak once it has taken in where a key moved the focus
UEBERSPRUNGEN = 77  # CTest's skip code
SPRICHT = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'", re.S)
# A message of several lines goes on in lines of its own, indented.
BEGINNT = re.compile(r"SPEECH OUTPUT: '")
# Orca's log of the focus moving to an object, whatever event told it, and of
# the end of its work on that event, what it says for it included.
FOKUS = re.compile(r"ORCA: Changing locusOfFocus from .* to ")
FOKUS_FERTIG = "^^^^^ PROCESS OBJECT EVENT "


class Fehlschlag(Exception):
    pass


def orcas():
    """Every process of this user named orca, ended ones (zombies) too, as Orca
    itself counts them when it starts."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.PIPE,
                          text=True).stdout.split()


def beende_orcas():
    """Ends the Orca of this test (no other ran when it began) and waits until
    its parent has reaped it."""
    for pid in orcas():
        if laeuft(pid):
            try:
                os.kill(int(pid), signal.SIGTERM)
            except ProcessLookupError:
                pass
    ende = time.monotonic() + FRIST
    while any(laeuft(pid) for pid in orcas()) and time.monotonic() < ende:
        time.sleep(0.1)


class Sitzung:
    def __init__(self, programm, wuerfel_ordner):
        self.prozesse = []
        self.ordner = tempfile.mkdtemp(prefix="orca-")
        self.gelesen = 0
        self.gesagt = []
        self.offen = None   # the lines so far of an utterance not yet ended
        self.zeilen = []
        self.spiel = None
        try:
            self.starte(programm, wuerfel_ordner)
        except BaseException:
            self.ende()
            raise

    def starte(self, programm, wuerfel_ordner):
        anzeige, display = starte_anzeige()
        self.prozesse.append(anzeige)
        self.umgebung = self.eigene_umgebung(display)
        self.prozesse.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                              env=self.umgebung, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL))
        # An ended Orca not yet reaped would make the new one refuse to start.
        ende = time.monotonic() + START
        while orcas() and time.monotonic() < ende:
            time.sleep(0.2)
        if orcas():
            raise Fehlschlag(f"an ended Orca of this user (process {' '.join(orcas())}) was not reaped, "
                             "and a new Orca refuses to start beside it")
        self.protokoll = os.path.join(self.ordner, "orca.log")
        # Orca writes its debug file through a buffer; a terminal gets each line at once.
        self.prozesse.append(subprocess.Popen(
            ["script", "-qfec", "orca --debug-file=/dev/tty", self.protokoll],
            env=self.umgebung, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL))
        self.warte_auf_zeile(r"ORCA: Starting registry", "Orca to start", START)
        self.neues_spiel(programm, wuerfel_ordner)

    def neues_spiel(self, programm, wuerfel_ordner):
        """Ends the game running, if any, and starts programm in a folder of
        its own with the dice."""
        if self.spiel is not None:
            beende(self.spiel)
            self.prozesse.remove(self.spiel)
        spiel = tempfile.mkdtemp(prefix="spiel-", dir=self.ordner)
        for i in range(7):
            shutil.copy(os.path.join(wuerfel_ordner, f"{i}.bmp"), spiel)
        self.neu_gesagt()
        # The game speaks German, whatever the caller's locale; Orca keeps its own.
        self.spiel = subprocess.Popen([os.path.abspath(programm)], cwd=spiel,
                                      env=dict(self.umgebung, QT_QPA_PLATFORM="xcb", LANGUAGE="de"))
        self.prozesse.append(self.spiel)

    def eigene_umgebung(self, display):
        """A home of its own: Orca's settings there keep it silent, without
        a speech server, so that it only logs what it would say."""
        heim = os.path.join(self.ordner, "heim")
        laufzeit = os.path.join(self.ordner, "laufzeit")
        orca = os.path.join(heim, ".local", "share", "orca")
        os.makedirs(orca)
        os.makedirs(laufzeit, mode=0o700)
        einstellungen = {"general": {"enableSpeech": False}, "profiles": {"default": {
            "profile": ["Default", "default"], "enableSpeech": False}}, "keybindings": {}, "pronunciations": {}}
        with open(os.path.join(orca, "user-settings.conf"), "w") as datei:
            json.dump(einstellungen, datei)
        umgebung = dict(os.environ, DISPLAY=display, HOME=heim, XDG_RUNTIME_DIR=laufzeit,
                        XDG_DATA_HOME=os.path.join(heim, ".local", "share"),
                        XDG_CONFIG_HOME=os.path.join(heim, ".config"), LANG="C.UTF-8")
        umgebung.pop("XAUTHORITY", None)
        umgebung.pop("QT_QPA_PLATFORM", None)
        return umgebung

    def ende(self):
        # Orca first, while script(1) still waits for it: an Orca that outlives
        # its parent stays a zombie that nobody may reap here, and a new Orca
        # of the user refuses to start beside any process named orca.
        beende_orcas()
        for prozess in reversed(self.prozesse):
            beende(prozess)
        shutil.rmtree(self.ordner, ignore_errors=True)

    def neu_gesagt(self):
        try:
            with open(self.protokoll, "rb") as datei:
                datei.seek(self.gelesen)
                neu = datei.read()
        except FileNotFoundError:
            return
        # Only whole lines; the rest waits for its end.
        ende = neu.rfind(b"\n") + 1
        self.gelesen += ende
        for zeile in neu[:ende].decode("utf-8", "replace").splitlines():
            self.zeilen.append(zeile)
            if self.offen is not None:
                self.offen.append(zeile.strip())
            elif BEGINNT.search(zeile):
                self.offen = [zeile]
            else:
                continue
            treffer = SPRICHT.search("\n".join(self.offen))
            if treffer:
                self.gesagt.append(treffer.group(1))
                self.offen = None
            elif len(self.offen) > 50:   # never ended: not an utterance after all
                self.offen = None

    def warte_auf(self, muster, was, ab=None, frist=FRIST):
        """The first utterance from index ab on that matches muster, as a match."""
        ab = len(self.gesagt) if ab is None else ab
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            self.neu_gesagt()
            for satz in self.gesagt[ab:]:
                treffer = re.search(muster, satz)
                if treffer:
                    return treffer
            if self.spiel_beendet():
                break
            time.sleep(0.05)
        raise Fehlschlag(f"Orca did not say {was} ({muster!r}); it said {self.gesagt[ab:]}")

    def warte_auf_zeile(self, muster, was, frist=FRIST):
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            self.neu_gesagt()
            if any(re.search(muster, zeile) for zeile in self.zeilen):
                return
            time.sleep(0.05)
        raise Fehlschlag(f"timed out waiting for {was}")

    def spiel_beendet(self):
        return self.spiel is not None and self.spiel.poll() is not None

    def xdotool(self, *argumente):
        subprocess.run(["xdotool", *argumente], env=self.umgebung, check=True, timeout=FRIST,
                       stdout=subprocess.PIPE)

    def taste(self, *tasten):
        """Presses keys one after the other; returns where Orca's answer starts."""
        self.neu_gesagt()
        ab = len(self.gesagt)
        for name in tasten:
            self.xdotool("key", name)
            time.sleep(PAUSE)
        return ab

    def tippe(self, text):
        self.xdotool("type", "--delay", "150", text)
        time.sleep(PAUSE)

    def fokus_gesagt(self, ab_zeile, frist=FRIST):
        """Waits until Orca has dealt with a focus gained after line ab_zeile
        of its log, and said what it says for it. False where no focus moved
        within frist: the key went astray."""
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            self.neu_gesagt()
            gewonnen = False
            for zeile in self.zeilen[ab_zeile:]:
                if FOKUS.search(zeile):
                    gewonnen = True
                elif gewonnen and FOKUS_FERTIG in zeile:
                    return True
            if self.spiel_beendet():
                break
            time.sleep(0.05)
        return False

    def taste_fokus(self, taste):
        """Presses a key that moves the focus, and waits until Orca has said
        where: on a busy machine Orca may take seconds, and a next key pressed
        before would pass the control looked for unheard. A key that the
        accessibility bus lost (keyEventError NoReply) moves nothing and is
        pressed again. Returns where Orca's answer starts."""
        for _ in range(3):
            self.neu_gesagt()
            zeile = len(self.zeilen)
            ab = self.taste(taste)
            if self.fokus_gesagt(zeile) or self.spiel_beendet():
                return ab
        raise Fehlschlag(f"{taste} moved the focus nowhere, three times; Orca said {self.gesagt[-8:]}")

    def taste_bis(self, taste, muster, was, hoechstens=12):
        """Presses taste until Orca says muster, at most hoechstens times."""
        for _ in range(hoechstens):
            ab = self.taste_fokus(taste)
            try:
                return self.warte_auf(muster, was, ab, SCHRITT)
            except Fehlschlag:
                if self.spiel_beendet():
                    raise
        raise Fehlschlag(f"{taste} never reached {was}; Orca said {self.gesagt[-8:]}")


def oeffne_neues_spiel(s, fenster):
    """Opens the game menu by Alt+S and chooses "Neues Spiel"; gives the
    point in Orca's speech where the dialog's speech begins."""
    # The first activation of the window settles before the menu opens; a
    # menu that a late activation closed again is opened once more.
    time.sleep(1.5)
    # Without a window manager the popup's keyboard grab re-activates the
    # window now and then, which closes the menu at once: a busy machine
    # needs a few tries.
    for _ in range(8):
        try:
            s.warte_auf(r"^Neues Spiel", "the first menu item", s.taste_fokus("alt+s"), SCHRITT)
            break
        except Fehlschlag:
            s.taste("Escape")
            s.xdotool("windowfocus", "--sync", fenster)
            time.sleep(1)
    else:
        raise Fehlschlag(f"the menu 'Spiel' never opened; Orca said {s.gesagt[-8:]}")
    return s.taste("Return")


def punkte(anzahl):
    return f"{anzahl} Punkt" if anzahl == 1 else f"{anzahl} Punkte"


def spiele(s):
    fenster = subprocess.run(["xdotool", "search", "--sync", "--name", "^Wurfolino <"], env=s.umgebung,
                             stdout=subprocess.PIPE, text=True, timeout=FRIST, check=True).stdout.split()[0]
    # No window manager: the window gets the input focus directly.
    s.xdotool("windowfocus", "--sync", fenster)
    s.warte_auf(r"^Wurfolino <", "the main window", 0)
    # No list yet: the highscore dialog's warning comes first, read in full
    # with its one button, and then the dialog.
    time.sleep(1.5)
    ab = s.taste("alt+c")
    s.warte_auf(r"^LoadHighscore\(\) - Fehler beim Öffnen der Highscore-Datei: 'score\.dat' !!!\n"
                r"Eine leere Highscoreliste wird erzeugt\.\.\.$", "the warning's text", ab)
    s.warte_auf(r"^OK push button", "the warning's button", ab)
    ab = s.taste("Return")
    s.warte_auf(r"^Highscore dialog", "the highscore dialog", ab)
    s.warte_auf(r"^1\. leer", "the list's first place", ab)
    s.taste_bis("Tab", r"^OK push button", "the dialog's button", 2)
    s.taste_bis("Tab", r"^1\. leer", "the list again", 2)
    ab = s.taste("Return")
    s.warte_auf_zeile(r"window:deactivate for \[dialog \| Highscore\]", "the highscore dialog to close")
    s.xdotool("windowfocus", "--sync", fenster)
    s.warte_auf(r"^Wurfolino <", "the main window after the list", ab)
    print("ok - the warning read in full, then the list of the ten best from its first place; Tab reaches OK")
    ab = oeffne_neues_spiel(s, fenster)
    s.warte_auf(r"^Neues Spiel starten: dialog", "the new game dialog", ab)
    s.warte_auf(r"^Name Spieler 1", "the first name field", ab)
    s.tippe("Anna")
    s.taste_bis("Tab", r"^Mehr Spieler", "the arrow for more players")
    ab = s.taste("Up")
    s.warte_auf(r"^2\b", "the new number of players", ab)
    print("ok - two players set with the keyboard, and Orca said the number")
    s.taste_bis("shift+Tab", r"^Name Spieler 2", "the second name field")
    s.tippe("Paul")
    ganzer_name(s, "shift+Tab", "Name Spieler 1", "Anna")
    ganzer_name(s, "Tab", "Name Spieler 2", "Paul")
    ab = s.taste("Return")
    # Without a window manager nobody hands the focus back when the dialog
    # closes; it does what a window manager would.
    s.warte_auf_zeile(r"window:deactivate for \[dialog \| Neues Spiel starten:\]", "the dialog to close")
    s.xdotool("windowfocus", "--sync", fenster)
    s.warte_auf(r"^Wurfolino <", "the main window after the dialog", ab)

    s.taste_bis("Tab", r"^Würfeln push button", "the roll button")
    print("ok - the roll button reached by Tab and its caption said")
    ab = s.taste("space")
    wurf = s.warte_auf(r"Gewürfelt: (\d), (\d), (\d), (\d), (\d)\. Behalten: keiner", "the faces", ab)
    augen = [int(a) for a in wurf.groups()]
    print(f"ok - after the roll Orca said the faces {augen}: {wurf.string!r}")

    einer = augen.count(1)
    eintrag = s.taste_bis("Tab", r"^1er, ergibt (-?\d+) Punkte? <eintragen> push button",
                          "the entry '1er' with its score, to press")
    if int(eintrag.group(1)) != einer:
        raise Fehlschlag(f"Orca said '1er' scores {eintrag.group(1)}, the dice give {einer}: {eintrag.string!r}")
    print(f"ok - the entry said with its row and score: {eintrag.string!r}")
    ab = s.taste("Return")
    nach = s.warte_auf(r"1er: (-?\d+) Punkte? eingetragen\. Nächster Spieler\.\.\.", "the entry made", ab)
    if nach.group(0) != f"1er: {punkte(einer)} eingetragen. Nächster Spieler...":
        raise Fehlschlag(f"Orca said {nach.string!r} after the entry")
    print(f"ok - after the entry Orca said {nach.string!r}")
    s.taste_bis("shift+Tab", r"^Weiter push button", "the button 'Weiter'")
    ab = s.taste("space")
    wer = s.warte_auf(r"Paul ist an der Reihe!", "whose turn it is", ab)
    print(f"ok - after 'Weiter' Orca said {wer.string!r}")
    schnell(s)


def ganzer_name(s, taste, feld, name):
    """Tab or Shift+Tab into a filled name field: Orca says the whole name
    once, alone or as the selection, never a part of it."""
    for _ in range(4):
        ab = s.taste_fokus(taste)
        try:
            s.warte_auf(rf"^{feld}\b", f"the field '{feld}'", ab, SCHRITT)
            break
        except Fehlschlag:
            pass
    else:
        raise Fehlschlag(f"{taste} never reached the field '{feld}'; Orca said {s.gesagt[-8:]}")
    # A selection is told after the field itself: the name once said, a
    # moment more for anything said after it.
    s.warte_auf(re.escape(name[:-1]), f"the name {name!r}", ab)
    time.sleep(1.5)
    s.neu_gesagt()
    gesagt = s.gesagt[ab:]
    ganz = re.compile(rf"(?:^|\s){re.escape(name)}(?: selected)?\.?$")
    nennungen = [satz for satz in gesagt if name[:-1] in satz]
    if len(nennungen) != 1 or not ganz.search(nennungen[0]):
        raise Fehlschlag(f"{taste} into the field '{feld}' holding {name!r}: Orca said {gesagt}")
    print(f"ok - {taste} into a filled name field, Orca said {gesagt}")


def wurf(s, ab, behalten):
    """The faces of a roll as Orca says them, with the dice held named."""
    muster = r"Gewürfelt: (\d), (\d), (\d), (\d), (\d)\. Behalten: " + re.escape(behalten)
    return [int(a) for a in s.warte_auf(muster, f"the faces, with {behalten} held", ab).groups()]


def halte(s, n, augen):
    ab = s.taste(str(n))
    s.warte_auf(rf"^Würfel {n}: {augen[n - 1]}, behalten check box checked", f"die {n} held with its face", ab)


def schnell(s):
    """Paul's turn by the quick keys: roll, keep two, roll, keep one more,
    roll, enter, "Weiter"."""
    tasten = 0

    def taste(name):
        nonlocal tasten
        tasten += 1
        return s.taste(name)

    augen = wurf(s, taste("w"), "keiner")
    for n in (1, 2):
        tasten += 1
        halte(s, n, augen)
    zweiter = wurf(s, taste("w"), "Würfel 1, 2")
    if zweiter[:2] != augen[:2]:
        raise Fehlschlag(f"held dice changed: {augen} then {zweiter}")
    tasten += 1
    halte(s, 3, zweiter)
    dritter = wurf(s, taste("w"), "Würfel 1, 2, 3")
    if dritter[:3] != zweiter[:3]:
        raise Fehlschlag(f"held dice changed: {zweiter} then {dritter}")
    print(f"ok - three rolls and three holds by keys, each face said: {augen}, {zweiter}, {dritter}")
    # A W too many, which a player may press: not one of the turn's keys.
    leer = s.warte_auf(r"^Keine Würfe mehr: bitte eintragen\. Paul ist an der Reihe!", "why W does nothing now",
                       s.taste("w"))
    print(f"ok - W with no roll left: {leer.string!r}")
    einer = dritter.count(1)
    eintrag = s.warte_auf(rf"^1er, ergibt {einer} Punkte? <eintragen> push button", "the entry '1er' by Home",
                          taste("Home"))
    ab = taste("Return")
    s.warte_auf(rf"^1er: {re.escape(punkte(einer))} eingetragen\. Nächster Spieler\.\.\. label", "the entry made", ab)
    wer = s.warte_auf(r"^Anna ist an der Reihe! label", "whose turn it is, alone", taste("w"))
    if tasten > 10:
        raise Fehlschlag(f"the turn took {tasten} keys")
    print(f"ok - a turn by quick keys in {tasten} keys: {eintrag.string!r}, then {wer.string!r}")


def spielende(s):
    """Paul's last entry: the congratulation says the entry, every total and
    the winner; the list opens on its first place and the arrows read on;
    then the review, line by line."""
    s.neu_gesagt()
    ab = len(s.gesagt)
    fenster = subprocess.run(["xdotool", "search", "--sync", "--name", "^Wurfolino <"], env=s.umgebung,
                             stdout=subprocess.PIPE, text=True, timeout=FRIST, check=True).stdout.split()[0]
    s.xdotool("windowfocus", "--sync", fenster)
    s.warte_auf(r"^Wurfolino <", "the main window", ab)
    time.sleep(1.5)
    augen = wurf(s, s.taste("w"), "keiner")
    summe = sum(augen)
    s.warte_auf(rf"^Chance, ergibt {summe} Punkte <eintragen> push button", "the last open entry", s.taste("Down"))
    ab = s.taste("Return")
    ende = s.warte_auf(rf"Chance: {summe} Punkte eingetragen\. Spielende\. Endstand: Anna 115 Punkte, "
                       rf"Paul {55 + summe} Punkte\. Herzlichen Glückwunsch!!!\s*Anna gewinnt das Spiel!",
                       "the end of the game", ab)
    print(f"ok - at the end Orca said {ende.string!r}")
    # No list yet: its warning comes before the list.
    ab = s.taste("Return")
    s.warte_auf(r"^LoadHighscore\(\) - ", "the warning about the missing list", ab)
    ab = s.taste("Return")
    erster = s.warte_auf(r"^1\. Anna 115", "the list's first place", ab)
    zweiter = s.warte_auf(rf"^2\. Paul {55 + summe}", "the second place", s.taste("Down"))
    print(f"ok - then the list: {erster.string!r}, Down: {zweiter.string!r}")
    # Then the review, read as a list from its first line.
    ab = s.taste("Return")
    analyse = s.warte_auf(r"Anna: 115 Punkte, etwa \d+,\d Punkte verschenkt", "the review's first line", ab)
    s.warte_auf(r"^Keine Entscheidung hat Punkte gekostet\.", "the review's next line", s.taste("Down"))
    paul = s.warte_auf(rf"^Paul: {55 + summe} Punkte, etwa \d+,\d Punkte verschenkt", "the review of Paul",
                       s.taste("Down"))
    zug = s.warte_auf(rf"^Zug 1: Chance: {summe}, ", "the review of Paul's turn", s.taste("Down"))
    print(f"ok - then the review: {analyse.string!r}, Down: ... {paul.string!r}, Down: {zug.string!r}")


def laeuft(pid):
    """Whether a process still runs: an Orca that has just ended lingers a
    moment as a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as datei:
            return datei.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def fuehre_aus(verwendung, ablauf):
    """The start of a screen reader test: checks the tools and the arguments
    (PROGRAM DICE_FOLDER and what verwendung names after them), skips where
    the user's own Orca runs, and plays ablauf(sitzung, argumente) in a
    session of its own. Returns the exit code: 0, 1 for a failure,
    UEBERSPRUNGEN for the skip."""
    argumente = sys.argv[1:]
    if len(argumente) != len(verwendung.split()) - 1:
        sys.exit(f"usage: {verwendung}")
    for werkzeug in ("orca", "xdotool", "script", "Xvfb"):
        if shutil.which(werkzeug) is None:
            print(f"FAIL: {werkzeug} is missing")
            return 1
    # Orca runs once a user: a second one would have to stop the first, which
    # may be the screen reader of the person running the tests.
    andere = [pid for pid in orcas() if laeuft(pid)]
    if andere:
        print(f"SKIP: Orca runs already for this user (process {' '.join(andere)}); the test leaves it alone")
        return UEBERSPRUNGEN
    sitzung = None
    try:
        sitzung = Sitzung(argumente[0], argumente[1])
        ablauf(sitzung, argumente)
    except (Fehlschlag, KeineAnzeige, subprocess.SubprocessError) as fehler:
        print(f"FAIL: {fehler}")
        return 1
    finally:
        if sitzung is not None:
            # Kept on request, to read what Orca said.
            if os.environ.get("ORCA_PROTOKOLL"):
                shutil.copy(sitzung.protokoll, os.environ["ORCA_PROTOKOLL"])
            sitzung.ende()
    return 0


def tastatur(sitzung, argumente):
    spiele(sitzung)
    sitzung.neues_spiel(argumente[2], argumente[1])
    spielende(sitzung)


if __name__ == "__main__":
    sys.exit(fuehre_aus("orca_tastatur.py PROGRAM DICE_FOLDER END_PROGRAM", tastatur))
