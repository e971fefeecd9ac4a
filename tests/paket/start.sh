#!/bin/sh
# Starts the game from the unpacked package through its launcher, as the menu
# does, for users who have never played: the game must run in the user's own
# folder, beside links to every installed dice picture.
set -eu
paket="$1"
tmp=$(mktemp -d)
kinder=""
trap 'for p in $kinder; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"' EXIT
fehler() { echo "$*"; exit 1; }

dpkg-deb -x "$paket" "$tmp/inhalt"
starter="$tmp/inhalt/usr/games/wurfolino"
bilder="$tmp/inhalt/usr/share/games/wurfolino"
export QT_QPA_PLATFORM=offscreen WURFOLINO_TEST_FEHLER_AUF_STDERR=1

# Plays in $1: the window comes up, and the game's working folder is $1.
spielt_in() {
  ordner="$1"
  ausgabe=$(WURFOLINO_TEST_ERSTES_BILD=1 "$starter" 2>"$tmp/stderr")
  [ "$ausgabe" = gezeichnet ] ||
    fehler "the game did not paint its window, it said: $ausgabe $(cat "$tmp/stderr")"
  for bild in "$bilder"/*.bmp; do
    link="$ordner/${bild##*/}"
    [ "$(readlink "$link")" = "$bild" ] || fehler "$link does not lead to the installed picture"
  done
  # Left running, to see where it runs.
  (cd / && exec "$starter") >/dev/null 2>&1 &
  pid=$!
  kinder="$kinder $pid"
  # The launcher enters the folder before it hands over to the program, so
  # wait for the program itself.
  programm="$tmp/inhalt/usr/lib/games/wurfolino/wurfolino"
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/exe")" = "$programm" ] && break
    sleep 0.1
  done
  [ "$(readlink "/proc/$pid/exe")" = "$programm" ] ||
    fehler "the launcher did not start the packaged program: $(readlink "/proc/$pid/exe")"
  [ "$(readlink "/proc/$pid/cwd")" = "$ordner" ] ||
    fehler "the game runs in $(readlink "/proc/$pid/cwd"), not in $ordner"
  kill "$pid"
}

# A fresh account: the folder is made under ~/.local/share.
export HOME="$tmp/home"
unset XDG_DATA_HOME
spielt_in "$HOME/.local/share/wurfolino"

# With XDG_DATA_HOME set, the folder is made there; a link to a picture that
# an earlier installation had, and this one has not, is dropped, while a
# dangling link of the player's own stays.
export XDG_DATA_HOME="$tmp/daten"
mkdir -p "$XDG_DATA_HOME/wurfolino"
ln -s /usr/local/share/games/wurfolino/9.bmp "$XDG_DATA_HOME/wurfolino/9.bmp"
ln -s /nirgends/8.bmp "$XDG_DATA_HOME/wurfolino/8.bmp"
spielt_in "$XDG_DATA_HOME/wurfolino"
[ ! -L "$XDG_DATA_HOME/wurfolino/9.bmp" ] || fehler "the stale link 9.bmp was kept"
[ "$(readlink "$XDG_DATA_HOME/wurfolino/8.bmp")" = /nirgends/8.bmp ] || fehler "the player's own link 8.bmp was changed"
echo "the packaged game plays in each user's own folder"
