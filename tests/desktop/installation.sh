#!/bin/sh
# Installs the game into a temporary prefix with a blank in its name and starts
# it through its launcher for a user who has never played: the menu entry must
# name that launcher, and the window must come up with its dice.
set -eu
cmake="$1"
build="$2"
desktop_file_validate="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
praefix="$tmp/mein praefix"

"$cmake" --install "$build" --prefix "$praefix" >/dev/null
for datei in games/wurfolino lib/games/wurfolino/wurfolino share/games/wurfolino/0.bmp \
             share/applications/org.example.Wurfolino.desktop \
             share/metainfo/org.example.Wurfolino.metainfo.xml \
             share/icons/hicolor/256x256/apps/org.example.Wurfolino.png \
             share/icons/hicolor/48x48/apps/org.example.Wurfolino.png \
             share/man/man6/wurfolino.6.gz share/man/de/man6/wurfolino.6.gz share/doc/wurfolino/copyright; do
  [ -f "$praefix/$datei" ] || { echo "not installed: $datei"; exit 1; }
done
# As Debian keeps a translated page: English at the usual place, German under de.
zcat "$praefix/share/man/man6/wurfolino.6.gz" | grep -q -x '.SH NAME' || { echo "man6 holds no English page"; exit 1; }
zcat "$praefix/share/man/de/man6/wurfolino.6.gz" | grep -q -x '.SH BEZEICHNUNG' || { echo "de/man6 holds no German page"; exit 1; }

eintrag="$praefix/share/applications/org.example.Wurfolino.desktop"
"$desktop_file_validate" "$eintrag"
exec_zeile=$(grep '^Exec=' "$eintrag")
if [ "$exec_zeile" != "Exec=\"$praefix/games/wurfolino\"" ]; then
  echo "the menu entry does not name the installed launcher: $exec_zeile"
  exit 1
fi

# Moved after installing, as a packager would; the launcher finds its files anyway.
mv "$praefix" "$tmp/woanders"
export HOME="$tmp/home"
unset XDG_DATA_HOME
export QT_QPA_PLATFORM=offscreen WURFOLINO_TEST_ERSTES_BILD=1 WURFOLINO_TEST_FEHLER_AUF_STDERR=1
ausgabe=$("$tmp/woanders/games/wurfolino")
if [ "$ausgabe" != gezeichnet ]; then
  echo "the installed game did not paint its window, it said: $ausgabe"
  exit 1
fi
for n in 0 1 2 3 4 5 6; do
  [ -f "$HOME/.local/share/wurfolino/$n.bmp" ] || { echo "no $n.bmp in the player's folder"; exit 1; }
done
echo "installed, moved and started through the launcher"
