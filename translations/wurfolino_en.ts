<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Fehler</name>
    <message>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Datei %1 ist kein gültiges Bild</source>
        <translation>The file %1 is not a valid picture</translation>
    </message>
</context>
<context>
    <name>FrmAboutLayout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Programmierebene:</source>
        <translation>Built with:</translation>
    </message>
    <message>
        <source>C++20 mit Qt 6</source>
        <translation>C++20 with Qt 6</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Das Wurfolino-Team</source>
        <translation>The Wurfolino team</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Besonderen Dank an:</source>
        <translation>Special thanks to:</translation>
    </message>
    <message>
        <source>Wurfolino-Grafikwerkstatt</source>
        <translation>Wurfolino Art Workshop</translation>
    </message>
    <message>
        <source>für die tollen Grafiken </source>
        <translation>for the great pictures </translation>
    </message>
    <message>
        <source>in diesem Programm!</source>
        <translation>in this program!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrmHighscoreLayout</name>
    <message>
        <source>Highscore</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Die 10 Besten</source>
        <translation>The 10 best</translation>
    </message>
    <message>
        <source>Die 10 Besten...</source>
        <translation>The 10 Best...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrmMainLayout</name>
    <message>
        <source>1er</source>
        <translation>Ones</translation>
    </message>
    <message>
        <source>Summe aller Einsen.</source>
        <translation>Sum of all ones.</translation>
    </message>
    <message>
        <source>2er</source>
        <translation>Twos</translation>
    </message>
    <message>
        <source>Summe aller Zweien.</source>
        <translation>Sum of all twos.</translation>
    </message>
    <message>
        <source>3er</source>
        <translation>Threes</translation>
    </message>
    <message>
        <source>Summe aller Dreien.</source>
        <translation>Sum of all threes.</translation>
    </message>
    <message>
        <source>4er</source>
        <translation>Fours</translation>
    </message>
    <message>
        <source>Summe aller Vieren.</source>
        <translation>Sum of all fours.</translation>
    </message>
    <message>
        <source>5er</source>
        <translation>Fives</translation>
    </message>
    <message>
        <source>Summe aller Fünfen.</source>
        <translation>Sum of all fives.</translation>
    </message>
    <message>
        <source>6er</source>
        <translation>Sixes</translation>
    </message>
    <message>
        <source>Summe aller Sechsen.</source>
        <translation>Sum of all sixes.</translation>
    </message>
    <message>
        <source>Bonus (&gt; 62)</source>
        <translation>Bonus (&gt; 62)</translation>
    </message>
    <message>
        <source>Wenn die oberen Summen zusammen über 62 sind, bekommen Sie dafür Bonuspunkte.</source>
        <translation>When the upper entries add up to more than 62, you get bonus points for it.</translation>
    </message>
    <message>
        <source>Summe oben:</source>
        <translation>Upper total:</translation>
    </message>
    <message>
        <source>Summe der oben erreichten Punkte (ggf. mit Bonus).</source>
        <translation>Sum of the points of the upper block (with the bonus, if any).</translation>
    </message>
    <message>
        <source>3er Pasch</source>
        <translation>Three of a Kind</translation>
    </message>
    <message>
        <source>Summe aller Würfel, wenn mindestens drei gleiche dabei sind.</source>
        <translation>Sum of all dice, when at least three of them are equal.</translation>
    </message>
    <message>
        <source>4er Pasch</source>
        <translation>Four of a Kind</translation>
    </message>
    <message>
        <source>Summe aller Würfel, wenn mindestens vier gleiche dabei sind.</source>
        <translation>Sum of all dice, when at least four of them are equal.</translation>
    </message>
    <message>
        <source>Full House (25)</source>
        <translation>Full House (25)</translation>
    </message>
    <message>
        <source>Es müssen zwei und drei gleiche Zahlen gewürfelt werden.</source>
        <translation>Roll two equal and three equal numbers.</translation>
    </message>
    <message>
        <source>Kleine Straße (30)</source>
        <translation>Small Straight (30)</translation>
    </message>
    <message>
        <source>Würfeln Sie vier aufeinander folgende Zahlen.</source>
        <translation>Roll four numbers in a row.</translation>
    </message>
    <message>
        <source>Große Straße (40)</source>
        <translation>Large Straight (40)</translation>
    </message>
    <message>
        <source>Würfeln Sie fünf aufeinander folgende Zahlen.</source>
        <translation>Roll five numbers in a row.</translation>
    </message>
    <message>
        <source>Pentolo (50)</source>
        <translation>Pentolo (50)</translation>
    </message>
    <message>
        <source>Alle gewürfelten Zahlen müssen gleich sein!</source>
        <translation>All the numbers rolled must be equal!</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Die gewürfelte Summe wird Ihren Punkten addiert.</source>
        <translation>The sum rolled is added to your points.</translation>
    </message>
    <message>
        <source>Summe unten:</source>
        <translation>Lower total:</translation>
    </message>
    <message>
        <source>Zeigt die Summe der unteren Einträge.</source>
        <translation>Shows the sum of the lower entries.</translation>
    </message>
    <message>
        <source>Summe links:</source>
        <translation>Left total:</translation>
    </message>
    <message>
        <source>Zeigt die Summe aller linken Einträge.</source>
        <translation>Shows the sum of all entries on the left.</translation>
    </message>
    <message>
        <source>Abgezogen:</source>
        <translation>Subtracted:</translation>
    </message>
    <message>
        <source>Die gewürfelte Summe wird Ihren Punkten abgezogen!</source>
        <translation>The sum rolled is taken away from your points!</translation>
    </message>
    <message>
        <source>Zufallszahl:</source>
        <translation>Random number:</translation>
    </message>
    <message>
        <source>Eine Zufallszahl, unabhängig von den Würfeln, wird Ihren Punkten addiert.</source>
        <translation>A random number, whatever the dice show, is added to your points.</translation>
    </message>
    <message>
        <source>Quersumme:</source>
        <translation>Digit sum:</translation>
    </message>
    <message>
        <source>Die 5-fache, einstellige Quersumme der gewürfelten Summe wird Ihren Punkten addiert.</source>
        <translation>Five times the one-digit digit sum of the sum rolled is added to your points.</translation>
    </message>
    <message>
        <source>Gerade Zahlen:</source>
        <translation>Even numbers:</translation>
    </message>
    <message>
        <source>Die Summe aller gewürfelten, geraden Zahlen wird Ihren Punkten addiert</source>
        <translation>The sum of all even numbers rolled is added to your points</translation>
    </message>
    <message>
        <source>Ungerade Zahlen:</source>
        <translation>Odd numbers:</translation>
    </message>
    <message>
        <source>Die Summe aller gewürfelten, ungeraden Zahlen wird Ihren Punkten addiert</source>
        <translation>The sum of all odd numbers rolled is added to your points</translation>
    </message>
    <message>
        <source>17+4 Chance:</source>
        <translation>17+4 Chance:</translation>
    </message>
    <message>
        <source>Die gewürfelte Summe ist Einsatz eines 17+4 Spieles!</source>
        <translation>The sum rolled is the stake of a game of 17+4!</translation>
    </message>
    <message>
        <source>Bonuswürfel:</source>
        <translation>Bonus die:</translation>
    </message>
    <message>
        <source>Den Bonuswürfel können Sie aktivieren, um ein weiteres Mal Würfeln zu dürfen.</source>
        <translation>Activate the bonus die to get one more roll.</translation>
    </message>
    <message>
        <source>Summe rechts:</source>
        <translation>Right total:</translation>
    </message>
    <message>
        <source>Zeigt die Summe Ihrer Punkte auf der rechten Seite.</source>
        <translation>Shows the sum of your points on the right.</translation>
    </message>
    <message>
        <source>Summe gesamt:</source>
        <translation>Grand total:</translation>
    </message>
    <message>
        <source>Zeigt die Gesamtsumme Ihrer Punkte an.</source>
        <translation>Shows the total of all your points.</translation>
    </message>
    <message>
        <source>behalten</source>
        <translation>keep</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>[3 Versuche]</source>
        <translation>[3 tries]</translation>
    </message>
    <message>
        <source>SpielerName1: 455</source>
        <translation>PlayerName1: 455</translation>
    </message>
    <message>
        <source>SpielerName2: 455</source>
        <translation>PlayerName2: 455</translation>
    </message>
    <message>
        <source>SpielerName3: 455</source>
        <translation>PlayerName3: 455</translation>
    </message>
    <message>
        <source>SpielerName4: 455</source>
        <translation>PlayerName4: 455</translation>
    </message>
    <message>
        <source>SpielerName5: 455</source>
        <translation>PlayerName5: 455</translation>
    </message>
    <message>
        <source>SpielerName6: 455</source>
        <translation>PlayerName6: 455</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>B&amp;eenden...   Alt+F4</source>
        <translation>&amp;Quit...   Alt+F4</translation>
    </message>
    <message>
        <source>Highs&amp;core</source>
        <translation>High S&amp;cores</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Spielregeln</source>
        <translation>&amp;Rules</translation>
    </message>
</context>
<context>
    <name>FrmNeuesSpielLayout</name>
    <message>
        <source>Neues Spiel starten:</source>
        <translation>Start a new game:</translation>
    </message>
    <message>
        <source>Anzahl Mitspieler</source>
        <translation>Number of players</translation>
    </message>
    <message>
        <source>Anzahl Spieler:</source>
        <translation>Players:</translation>
    </message>
    <message>
        <source>Spielernamen</source>
        <translation>Player names</translation>
    </message>
    <message>
        <source>Name Spieler 1:</source>
        <translation>Name of player 1:</translation>
    </message>
    <message>
        <source>Name Spieler 2:</source>
        <translation>Name of player 2:</translation>
    </message>
    <message>
        <source>Name Spieler 3:</source>
        <translation>Name of player 3:</translation>
    </message>
    <message>
        <source>Name Spieler 4:</source>
        <translation>Name of player 4:</translation>
    </message>
    <message>
        <source>Name Spieler 5:</source>
        <translation>Name of player 5:</translation>
    </message>
    <message>
        <source>Name Spieler 6:</source>
        <translation>Name of player 6:</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Spiel starten...</source>
        <translation>Start game...</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>FrmSpielregelnLayout</name>
    <message>
        <source>Spielregeln</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Karte</name>
    <message>
        <source>%1, belegt</source>
        <translation>%1, used</translation>
    </message>
    <message>
        <source>%1, offen</source>
        <translation>%1, open</translation>
    </message>
    <message>
        <source>&lt;aktivieren&gt;</source>
        <translation>&lt;activate&gt;</translation>
    </message>
    <message>
        <source>&lt;eintragen&gt;</source>
        <translation>&lt;score&gt;</translation>
    </message>
    <message>
        <source>%1 Punkt</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 Punkte</source>
        <translation>%1 points</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Eine Prüfung der Spielregeln ist fehlgeschlagen:
%1
(%2, Zeile %3)

Das Programm wird beendet.</source>
        <translation>A check of the game&apos;s rules failed:
%1
(%2, line %3)

The program ends.</translation>
    </message>
</context>
<context>
    <name>TComputerSitze</name>
    <message>
        <source>17+4: Karten %1 (%2)</source>
        <translation>17+4: cards %1 (%2)</translation>
    </message>
    <message>
        <source>, überboten: %1.</source>
        <translation>, over 21: %1.</translation>
    </message>
    <message>
        <source>, Bank %1 (%2)</source>
        <translation>, bank %1 (%2)</translation>
    </message>
    <message>
        <source>die Bank überbietet</source>
        <translation>the bank goes over 21</translation>
    </message>
    <message>
        <source>unentschieden</source>
        <translation>a tie</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>&amp;Tipp</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>%1 nimmt den Bonuswürfel.</source>
        <translation>%1 takes the bonus die.</translation>
    </message>
    <message>
        <source>%1 behält keinen Würfel.</source>
        <translation>%1 keeps no die.</translation>
    </message>
    <message>
        <source>%1 behält: %2.</source>
        <translation>%1 keeps: %2.</translation>
    </message>
    <message>
        <source>%1 würfelt: %2.</source>
        <translation>%1 rolls: %2.</translation>
    </message>
    <message>
        <source>%1 spielt %2</source>
        <translation>%1 plays %2</translation>
    </message>
    <message>
        <source>%1 trägt ein: %2: %3.</source>
        <translation>%1 scores: %2: %3.</translation>
    </message>
    <message>
        <source>%1 ist an der Reihe!</source>
        <translation>%1&apos;s turn!</translation>
    </message>
    <message>
        <source>Jetzt gibt es keinen Tipp.</source>
        <translation>No tip now.</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>%1, Version %2</source>
        <translation>%1, version %2</translation>
    </message>
</context>
<context>
    <name>TFrmHighscore</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>[Versuche: %1]</source>
        <translation>[Tries: %1]</translation>
    </message>
    <message>
        <source>Keine Würfe mehr: bitte eintragen.</source>
        <translation>No rolls left: please score.</translation>
    </message>
    <message>
        <source>%1 ist an der Reihe!</source>
        <translation>%1&apos;s turn!</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Nächster Spieler...</source>
        <translation>Next player...</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Bonuswürfel aktiviert: ein Wurf mehr.</source>
        <translation>Bonus die activated: one more roll.</translation>
    </message>
    <message>
        <source>%1: %2 eingetragen.</source>
        <translation>%1: %2 scored.</translation>
    </message>
    <message>
        <source>%1 gewinnt!</source>
        <translation>%1 wins!</translation>
    </message>
    <message>
        <source>Herzlichen Glückwunsch!!!
%1 gewinnt das Spiel!</source>
        <translation>Congratulations!!!
%1 wins the game!</translation>
    </message>
</context>
<context>
    <name>TFrmNeuesSpiel</name>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>Spieler %1: Computer</source>
        <translation>Player %1: computer</translation>
    </message>
    <message>
        <source>Den Platz von Spieler %1 spielt der Computer</source>
        <translation>The computer plays the seat of player %1</translation>
    </message>
    <message>
        <source>Mehr Spieler</source>
        <translation>More players</translation>
    </message>
    <message>
        <source>Weniger Spieler</source>
        <translation>Fewer players</translation>
    </message>
    <message>
        <source>Anfänger</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Fortgeschritten</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Meister</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Stärke Spieler %1</source>
        <translation>Level player %1</translation>
    </message>
    <message>
        <source>Stärke Spieler %1: %2</source>
        <translation>Level player %1: %2</translation>
    </message>
</context>
<context>
    <name>TFrmSpielanalyse</name>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 eintragen</source>
        <translation>score %1</translation>
    </message>
    <message>
        <source>den Bonuswürfel nehmen und %1</source>
        <translation>take the bonus die and %1</translation>
    </message>
    <message>
        <source>alle Würfel würfeln</source>
        <translation>roll all dice</translation>
    </message>
    <message>
        <source>%1 behalten und würfeln</source>
        <translation>keep %1 and roll</translation>
    </message>
    <message>
        <source>den Bonuswürfel nehmen, %1</source>
        <translation>take the bonus die, %1</translation>
    </message>
    <message>
        <source>%1: %2 Punkte, etwa %3 Punkte verschenkt</source>
        <translation>%1: %2 points, about %3 points given away</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Zug %1: %2, nichts verschenkt</source>
        <translation>Turn %1: %2, nothing given away</translation>
    </message>
    <message>
        <source>Zug %1: %2, %3 Punkte verschenkt</source>
        <translation>Turn %1: %2, %3 points given away</translation>
    </message>
    <message>
        <source>Keine Entscheidung hat Punkte gekostet.</source>
        <translation>No decision cost any points.</translation>
    </message>
    <message>
        <source>Die teuersten Entscheidungen:</source>
        <translation>The costliest decisions:</translation>
    </message>
    <message>
        <source>Zug %1, %2. Wurf %3: %4; der Computer hätte: %5; etwa %6 Punkte</source>
        <translation>Turn %1, roll %2 (%3): %4; the computer would: %5; about %6 points</translation>
    </message>
    <message>
        <source>Spielanalyse</source>
        <translation>Game review</translation>
    </message>
    <message>
        <source>Was jede Entscheidung gegen das Spiel des Meisters gekostet hat:</source>
        <translation>What each decision cost against the Master&apos;s play:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spiel&amp;analyse</source>
        <translation>Game re&amp;view</translation>
    </message>
</context>
<context>
    <name>TFrmSpielregeln</name>
    <message>
        <source>:/regeln/de.txt</source>
        <extracomment>The rules as the man page of this language gives them, built into the game.</extracomment>
        <translation>:/regeln/en.txt</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>Cannot open the file %1</translation>
    </message>
</context>
<context>
    <name>TMeldungstexte</name>
    <message>
        <source>Sie haben überboten und bekommen keine Punkte!</source>
        <translation>You went over 21 and get no points!</translation>
    </message>
    <message>
        <source>Die Bank überbietet, Sie haben gewonnen und erhalten die doppelte Punktmenge Ihres Einsatzes!</source>
        <translation>The bank went over 21: you have won and get twice the points of your stake!</translation>
    </message>
    <message>
        <source>Die Bank erzielt ein Unentschieden! Sie erhalten die Punkte Ihres Einsatzes!</source>
        <translation>The bank ties! You get the points of your stake!</translation>
    </message>
    <message>
        <source>Sie haben gewonnen und erhalten die doppelte Punktmenge Ihres Einsatzes!</source>
        <translation>You have won and get twice the points of your stake!</translation>
    </message>
    <message>
        <source>Bisherige Summe: &apos;%1&apos;
Möchten Sie eine weitere Karte ziehen?
(Achtung: Sie dürfen 21 nicht überbieten!)</source>
        <translation>Sum so far: &apos;%1&apos;
Would you like to draw another card?
(Careful: you must not go over 21!)</translation>
    </message>
    <message>
        <source>%1() - Fehler beim Öffnen der Highscore-Datei: &apos;%2&apos; !!!</source>
        <translation>%1() - Error opening the high score file: &apos;%2&apos; !!!</translation>
    </message>
    <message>
        <source>%1() - Ungültige Checksumme in Highscore-Datei: &apos;%2&apos; !!!</source>
        <translation>%1() - Invalid checksum in the high score file: &apos;%2&apos; !!!</translation>
    </message>
    <message>
        <source>Eine leere Highscoreliste wird erzeugt...</source>
        <translation>An empty high score list is made...</translation>
    </message>
</context>
<context>
    <name>TVorleser</name>
    <message>
        <source>ein Wurf mehr</source>
        <translation>one more roll</translation>
    </message>
    <message>
        <source>Punkte erst nach dem Spiel gegen die Bank</source>
        <translation>points only after the game against the bank</translation>
    </message>
    <message>
        <source>Punkte erst beim Eintragen ausgelost</source>
        <translation>points drawn only when scored</translation>
    </message>
    <message>
        <source>ergibt %1</source>
        <translation>gives %1</translation>
    </message>
    <message>
        <source>Würfel %1: leer</source>
        <translation>Die %1: empty</translation>
    </message>
    <message>
        <source>Würfel %1: %2</source>
        <translation>Die %1: %2</translation>
    </message>
    <message>
        <source>%1, gehalten</source>
        <translation>%1, held</translation>
    </message>
    <message>
        <source>Würfel %1 behalten</source>
        <translation>Keep die %1</translation>
    </message>
    <message>
        <source>Würfel %1: %2, behalten</source>
        <translation>Die %1: %2, keep</translation>
    </message>
    <message>
        <source>Versuche: %1.</source>
        <translation>Tries: %1.</translation>
    </message>
    <message>
        <source>Taste %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Taste W</source>
        <translation>Key W</translation>
    </message>
    <message>
        <source>Behalten: keiner.</source>
        <translation>Kept: none.</translation>
    </message>
    <message>
        <source>Behalten: Würfel %1.</source>
        <translation>Kept: dice %1.</translation>
    </message>
    <message>
        <source>Gewürfelt: %1.</source>
        <translation>Rolled: %1.</translation>
    </message>
    <message>
        <source>Spielende. Endstand: %1.</source>
        <translation>Game over. Final score: %1.</translation>
    </message>
</context>
<context>
    <name>TippWorte</name>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>die Eins</source>
        <translation>the one</translation>
    </message>
    <message>
        <source>die Zwei</source>
        <translation>the two</translation>
    </message>
    <message>
        <source>die Drei</source>
        <translation>the three</translation>
    </message>
    <message>
        <source>die Vier</source>
        <translation>the four</translation>
    </message>
    <message>
        <source>die Fünf</source>
        <translation>the five</translation>
    </message>
    <message>
        <source>die Sechs</source>
        <translation>the six</translation>
    </message>
    <message>
        <source>Einsen</source>
        <translation>ones</translation>
    </message>
    <message>
        <source>Zweien</source>
        <translation>twos</translation>
    </message>
    <message>
        <source>Dreien</source>
        <translation>threes</translation>
    </message>
    <message>
        <source>Vieren</source>
        <translation>fours</translation>
    </message>
    <message>
        <source>Fünfen</source>
        <translation>fives</translation>
    </message>
    <message>
        <source>Sechsen</source>
        <translation>sixes</translation>
    </message>
    <message>
        <source>die beiden %1</source>
        <translation>the two %1</translation>
    </message>
    <message>
        <source>die drei %1</source>
        <translation>the three %1</translation>
    </message>
    <message>
        <source>die vier %1</source>
        <translation>the four %1</translation>
    </message>
    <message>
        <source>alle fünf %1</source>
        <translation>all five %1</translation>
    </message>
    <message>
        <source>keinen Würfel behalten und würfeln</source>
        <translation>keep no die and roll</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>die %1</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <comment>several dice</comment>
        <translation>dice %1</translation>
    </message>
    <message>
        <source>%1 behalten (%2) und würfeln</source>
        <translation>keep %1 (%2) and roll</translation>
    </message>
    <message>
        <source>Tipp: %1</source>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>%1 eintragen</source>
        <translation>score %1</translation>
    </message>
    <message>
        <source>1 Punkt</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 Punkte</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>würfeln</source>
        <translation>roll</translation>
    </message>
    <message>
        <source>Bonuswürfel aktivieren, %1</source>
        <translation>use the bonus die, %1</translation>
    </message>
    <message>
        <source>Tipp: %1. Am Ende etwa %2.</source>
        <translation>Tip: %1. About %2 at the end.</translation>
    </message>
</context>
<context>
    <name>ZugWorte</name>
    <message>
        <source>nimmt den Bonuswürfel</source>
        <translation>takes the bonus die</translation>
    </message>
    <message>
        <source>behält keinen</source>
        <translation>keeps none</translation>
    </message>
    <message>
        <source>behält %1</source>
        <translation>keeps %1</translation>
    </message>
    <message>
        <source>würfelt %1</source>
        <translation>rolls %1</translation>
    </message>
    <message>
        <source>spielt %1</source>
        <translation>plays %1</translation>
    </message>
    <message>
        <source>trägt ein: %1</source>
        <translation>scores %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Einen Tipp geben? Mit einem Tipp zählt das Ergebnis von %1 in diesem Spiel nicht für die Highscoreliste.</source>
        <translation>Give a tip? With a tip the result of %1 in this game does not count for the high score list.</translation>
    </message>
</context>
</TS>
