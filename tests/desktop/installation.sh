#!/bin/sh
# Installs the game into a temporary prefix and starts it through its launcher
# for a user who has never played: the window must come up with its dice.
set -eu
cmake="$1"
build="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cmake" --install "$build" --prefix "$tmp/prefix" >/dev/null
for datei in bin/wurfolino \
             share/applications/org.example.Wurfolino.desktop \
             share/metainfo/org.example.Wurfolino.metainfo.xml \
             share/icons/hicolor/256x256/apps/org.example.Wurfolino.png \
             share/icons/hicolor/48x48/apps/org.example.Wurfolino.png; do
  [ -f "$tmp/prefix/$datei" ] || { echo "not installed: $datei"; exit 1; }
done

# Moved after installing, as a packager would; the launcher finds its files anyway.
mv "$tmp/prefix" "$tmp/woanders"
export HOME="$tmp/home"
unset XDG_DATA_HOME
export QT_QPA_PLATFORM=offscreen WURFOLINO_TEST_ERSTES_BILD=1 WURFOLINO_TEST_FEHLER_AUF_STDERR=1
ausgabe=$("$tmp/woanders/bin/wurfolino")
if [ "$ausgabe" != gezeichnet ]; then
  echo "the installed game did not paint its window, it said: $ausgabe"
  exit 1
fi
for n in 0 1 2 3 4 5 6; do
  [ -f "$HOME/.local/share/wurfolino/$n.bmp" ] || { echo "no $n.bmp in the player's folder"; exit 1; }
done
echo "installed, moved and started through the launcher"
