"""A virtual display and the ending of the processes around it, for the
tests that play the real program on a display of its own."""
import os
import subprocess


class KeineAnzeige(Exception):
    pass


def beende(prozess):
    """Ends a process politely, and for good after ten seconds."""
    if prozess is not None and prozess.poll() is None:
        prozess.terminate()
        try:
            prozess.wait(10)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait()


def starte_anzeige():
    """A virtual display that picks a free number itself and names it once it
    takes clients, so that runs side by side never meet."""
    lesen, schreiben = os.pipe()
    anzeige = subprocess.Popen(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                               pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schreiben)
    with os.fdopen(lesen) as antwort:
        nummer = antwort.readline().strip()
    if not nummer:
        beende(anzeige)
        raise KeineAnzeige("the virtual display did not start")
    return anzeige, f":{nummer}"
