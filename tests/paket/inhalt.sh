#!/bin/sh
# Unpacks the package and checks what it puts where: Debian's layout for games,
# a stripped and hardened program, the dice pictures of dice/, a menu entry
# that names the launcher by its path, valid metadata and a man page.
set -eu
paket="$1"
desktop_file_validate="$2"
appstreamcli="$3"
quelle="$(cd "$(dirname "$0")/../.." && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "$*"; exit 1; }

dpkg-deb -x "$paket" "$tmp/inhalt"
dpkg-deb -e "$paket" "$tmp/steuerung"
cd "$tmp/inhalt"

for datei in usr/games/wurfolino usr/lib/games/wurfolino/wurfolino \
             usr/share/applications/org.example.Wurfolino.desktop \
             usr/share/metainfo/org.example.Wurfolino.metainfo.xml \
             usr/share/icons/hicolor/256x256/apps/org.example.Wurfolino.png \
             usr/share/icons/hicolor/48x48/apps/org.example.Wurfolino.png \
             usr/share/man/man6/wurfolino.6.gz usr/share/man/de/man6/wurfolino.6.gz \
             usr/share/doc/wurfolino/copyright usr/share/doc/wurfolino/changelog.gz; do
  [ -f "$datei" ] || fehler "not in the package: /$datei"
done
[ -x usr/games/wurfolino ] && [ -x usr/lib/games/wurfolino/wurfolino ] ||
  fehler "launcher or program not executable"

# Every dice picture of the tree, and no other picture beside them; other
# files that the game's folder may hold are not pictures the launcher links.
bilder=$(cd "$quelle/dice" && ls -- *.bmp)
[ "$(cd usr/share/games/wurfolino && ls -- *.bmp)" = "$bilder" ] ||
  fehler "the package's dice pictures are not those of dice/: $(ls usr/share/games/wurfolino)"

# Nothing outside /usr, and no scripts that would run when installing or removing.
[ "$(ls)" = usr ] || fehler "the package installs outside /usr: $(ls)"
[ "$(ls "$tmp/steuerung" | grep -v -x -e control -e md5sums || true)" = "" ] ||
  fehler "unexpected control files: $(ls "$tmp/steuerung")"
steuerung="$tmp/steuerung/control"
grep -q -x 'Section: games' "$steuerung" || fehler "not in the games section"
for noetig in libqt6widgets6 fonts-liberation fonts-urw-base35 fonts-roboto-unhinted; do
  grep '^Depends:' "$steuerung" | grep -q -w -e "$noetig" || fehler "does not depend on $noetig"
done

programm=usr/lib/games/wurfolino/wurfolino
abschnitte=$(readelf -S -W "$programm")
for abschnitt in .symtab .debug_info; do
  if echo "$abschnitte" | grep -q -F " $abschnitt "; then fehler "the program keeps $abschnitt: not stripped"; fi
done
readelf -h "$programm" | grep -q 'DYN (Position-Independent Executable' || fehler "program is not PIE"
readelf -l -W "$programm" | grep -q GNU_RELRO || fehler "program lacks RELRO"
readelf -d -W "$programm" | grep -q 'BIND_NOW' || fehler "program is not linked with bindnow"
readelf --dyn-syms -W "$programm" | grep -q __stack_chk_fail || fehler "program lacks the stack protector"
readelf --dyn-syms -W "$programm" | grep -q '__[a-z]*printf_chk' || fehler "program lacks fortified functions"

eintrag=usr/share/applications/org.example.Wurfolino.desktop
"$desktop_file_validate" "$eintrag"
grep -q -x 'Exec=/usr/games/wurfolino' "$eintrag" || fehler "menu entry: $(grep Exec "$eintrag")"
"$appstreamcli" validate --no-net usr/share/metainfo/org.example.Wurfolino.metainfo.xml

# The man page as Debian keeps a translated one: English at the usual place,
# German under de; both without a warning of groff.
zcat usr/share/man/man6/wurfolino.6.gz | grep -q -x '.SH NAME' || fehler "man6 holds no English page"
zcat usr/share/man/de/man6/wurfolino.6.gz | grep -q -x '.SH BEZEICHNUNG' || fehler "de/man6 holds no German page"
for seite in usr/share/man/man6/wurfolino.6.gz usr/share/man/de/man6/wurfolino.6.gz; do
  warnungen=$(zcat "$seite" | groff -man -ww -z 2>&1)
  [ -z "$warnungen" ] || fehler "man page $seite: $warnungen"
done
head -n 1 usr/share/doc/wurfolino/copyright |
  grep -q -x 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fehler "copyright file is not machine-readable"
version=$(sed -n 's/^Version: //p' "$steuerung")
zcat usr/share/doc/wurfolino/changelog.gz | head -n 1 | grep -q -F "wurfolino ($version)" ||
  fehler "changelog does not start with version $version"
echo "package layout, program, metadata and documentation as expected"
