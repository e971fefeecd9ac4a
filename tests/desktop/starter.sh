#!/bin/sh
# The installed launcher in players' homes as they really are: the player's
# own pictures and links stay as they are, only the game's own links are
# renewed, a new player gets an empty list of their own, and a folder that
# cannot be set up is told to the player while the game starts all the same.
set -eu
cmake="$1"
build="$2"
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fehler() { echo "FAIL: $*"; exit 1; }

praefix="$tmp/praefix"
"$cmake" --install "$build" --prefix "$praefix" >/dev/null
starter="$praefix/games/wurfolino"
bilder="$praefix/share/games/wurfolino"
leer="$bilder/score-leer.dat"
[ -f "$leer" ] || fehler "no empty list installed beside the pictures"

# A desktop notification, as the player would see it, recorded.
mkdir "$tmp/bin"
cat >"$tmp/bin/notify-send" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$tmp/benachrichtigt"
EOF
chmod 755 "$tmp" "$tmp/bin" "$tmp/bin/notify-send"
export PATH="$tmp/bin:$PATH"
export QT_QPA_PLATFORM=offscreen WURFOLINO_TEST_ERSTES_BILD=1 WURFOLINO_TEST_FEHLER_AUF_STDERR=1
unset XDG_DATA_HOME

# Starts the launcher from folder $1 (as user nobody when $2 says so) and
# keeps what it says in $tmp/stdout and $tmp/stderr.
starte() {
  : >"$tmp/benachrichtigt"
  chmod 666 "$tmp/benachrichtigt"   # for nobody's notifications too
  als=""
  if [ "${2-}" = niemand ] && [ "$(id -u)" -eq 0 ]; then
    als="setpriv --reuid=65534 --regid=65534 --clear-groups"
  fi
  (cd "$1" && timeout 60 $als "$starter") >"$tmp/stdout" 2>"$tmp/stderr" || true
}
gezeichnet() {
  [ "$(cat "$tmp/stdout")" = gezeichnet ] || fehler "$1: the game did not paint its window: $(cat "$tmp/stdout" "$tmp/stderr")"
}
verweist() {
  [ "$(readlink "$1")" = "$2" ] || fehler "$1 leads to '$(readlink "$1")', not to $2"
}

# A new player: links to every installed picture and an empty list of their
# own, a copy, with the permissions their umask gives.
export HOME="$tmp/neu"
mkdir "$HOME"
(umask 027 && starte "$tmp")
gezeichnet "a new player"
ordner="$HOME/.local/share/wurfolino"
for bild in "$bilder"/*.bmp; do verweist "$ordner/${bild##*/}" "$bild"; done
[ -f "$ordner/score.dat" ] && [ ! -L "$ordner/score.dat" ] || fehler "the new player's list is no file of their own"
cmp -s "$leer" "$ordner/score.dat" || fehler "the new player's list is not the empty list"
[ "$(stat -c '%a %h' "$ordner/score.dat")" = "640 1" ] ||
  fehler "the new player's list has $(stat -c 'mode %a, %h links' "$ordner/score.dat")"
[ "$(ls -A "$ordner" | grep -v '\.bmp$')" = score.dat ] || fehler "left behind: $(ls -A "$ordner")"
# A list with results stays as it is.
printf 'ergebnisse' >"$ordner/score.dat"
starte "$tmp"
[ "$(cat "$ordner/score.dat")" = ergebnisse ] || fehler "the player's list was replaced"

# A player's own folder: their own picture, a dangling link to a stick under
# the name of an installed picture and under another, links of an earlier
# local installation, links whose paths only look like an installation's
# (on a stick, or through "..") and a list on the stick that does not exist yet.
export HOME="$tmp/eigen"
ordner="$HOME/.local/share/wurfolino"
mkdir -p "$ordner"
cp "$bilder/5.bmp" "$ordner/3.bmp"
ln -s /media/stick/4@2x.bmp "$ordner/4@2x.bmp"
ln -s /media/stick/9.bmp "$ordner/9.bmp"
ln -s /usr/local/share/games/wurfolino/1.bmp "$ordner/1.bmp"
ln -s /usr/local/share/games/wurfolino/8.bmp "$ordner/8.bmp"
mkdir -p "$tmp/usb/share/games/wurfolino"
cp "$bilder/5.bmp" "$tmp/usb/share/games/wurfolino/5.bmp"
ln -s "$tmp/usb/share/games/wurfolino/5.bmp" "$ordner/5.bmp"
ln -s "$praefix/share/games/wurfolino/../wurfolino/6.bmp" "$ordner/6.bmp"
ln -s "$tmp/stick/score.dat" "$ordner/score.dat"
starte "$tmp"
gezeichnet "a player's own folder"
cmp -s "$bilder/5.bmp" "$ordner/3.bmp" && [ ! -L "$ordner/3.bmp" ] || fehler "the player's own 3.bmp was replaced"
verweist "$ordner/4@2x.bmp" /media/stick/4@2x.bmp
verweist "$ordner/9.bmp" /media/stick/9.bmp
verweist "$ordner/1.bmp" "$bilder/1.bmp"
[ ! -L "$ordner/8.bmp" ] || fehler "the earlier installation's dangling 8.bmp was kept"
verweist "$ordner/5.bmp" "$tmp/usb/share/games/wurfolino/5.bmp"
verweist "$ordner/6.bmp" "$praefix/share/games/wurfolino/../wurfolino/6.bmp"
verweist "$ordner/score.dat" "$tmp/stick/score.dat"
[ ! -e "$tmp/stick" ] || fehler "something was written through the link score.dat"

# A picture linked to a folder: the link stays, nothing is written into the
# folder, and the game's error box names the picture.
export HOME="$tmp/ordnerlink"
ordner="$HOME/.local/share/wurfolino"
mkdir -p "$ordner" "$tmp/bilderordner"
ln -s "$tmp/bilderordner" "$ordner/2.bmp"
starte "$tmp"
verweist "$ordner/2.bmp" "$tmp/bilderordner"
[ -z "$(ls -A "$tmp/bilderordner")" ] || fehler "written into the folder behind 2.bmp: $(ls -A "$tmp/bilderordner")"
grep -q "Fehlerbox: Datei 2.bmp kann nicht geöffnet werden" "$tmp/stderr" ||
  fehler "the game did not name 2.bmp: $(cat "$tmp/stdout" "$tmp/stderr")"

# A relative XDG_DATA_HOME counts for nothing: the folder is the usual one,
# and none is made where the launcher was started.
export HOME="$tmp/relativ"
mkdir -p "$HOME" "$tmp/hier"
export XDG_DATA_HOME=daten
starte "$tmp/hier"
unset XDG_DATA_HOME
gezeichnet "a relative XDG_DATA_HOME"
[ -z "$(ls -A "$tmp/hier")" ] || fehler "made where the launcher started: $(ls -A "$tmp/hier")"
verweist "$HOME/.local/share/wurfolino/0.bmp" "$bilder/0.bmp"

# No folder can be set up, where a file has its name or the data folder may
# not be written: the player is told, and plays in the pictures folder, where
# the game's own warning tells that the list cannot be kept; but only where
# the player cannot write into the installation.
export HOME="$tmp/datei"
mkdir -p "$HOME/.local/share"
echo notizen >"$HOME/.local/share/wurfolino"
mkdir -m 555 "$tmp/schreibgeschuetzt"
gesagt() {
  grep -q "Der Ordner \"$1\" für die Highscoreliste kann nicht angelegt werden" "$tmp/stderr" ||
    fehler "standard error does not say why: $(cat "$tmp/stderr")"
  grep -q "Der Ordner \"$1\" für die Highscoreliste kann nicht angelegt werden" "$tmp/benachrichtigt" ||
    fehler "no desktop notification tells why"
}
# The same in English, as the game would speak.
gesagt_englisch() {
  grep -q "The folder \"$1\" for the list of the best results cannot be made" "$tmp/stderr" ||
    fehler "standard error does not say why in English: $(cat "$tmp/stderr")"
}
chmod a-w "$bilder"
starte / niemand
gezeichnet "a file in the folder's place"
gesagt "$HOME/.local/share/wurfolino"
export XDG_DATA_HOME="$tmp/schreibgeschuetzt"
starte / niemand
gezeichnet "a data folder that may not be written"
gesagt "$XDG_DATA_HOME/wurfolino"
unset XDG_DATA_HOME
chmod u+w "$bilder"
starte /
[ ! -s "$tmp/stdout" ] || fehler "the game was started in a pictures folder that the player may write"
gesagt "$HOME/.local/share/wurfolino"
sprache="${LANGUAGE-}"
export LANGUAGE=en
starte /
gesagt_englisch "$HOME/.local/share/wurfolino"
export LANGUAGE="$sprache"
[ "$(cat "$HOME/.local/share/wurfolino")" = notizen ] || fehler "the file in the folder's place was changed"
[ -z "$(ls -A "$tmp/schreibgeschuetzt")" ] || fehler "made in the read-only folder: $(ls -A "$tmp/schreibgeschuetzt")"
echo "the launcher keeps the players' files and tells what it cannot set up"
