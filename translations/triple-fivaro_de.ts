<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>fivaro::Announcer</name>
    <message>
        <source>Current player: %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>%1 in %2, %3 column; total %4.</source>
        <translation>%1 bei %2, %3 Spalte; gesamt %4.</translation>
    </message>
    <message>
        <source>Undone: %1, %2 column. %3</source>
        <translation>Zurückgenommen: %1, %2 Spalte. %3</translation>
    </message>
    <message>
        <source>%1&apos;s card</source>
        <translation>Karte von %1</translation>
    </message>
    <message>
        <source>%1, bonus earned</source>
        <translation>%1, Bonus erreicht</translation>
    </message>
    <message>
        <source>%1, %2 to the bonus</source>
        <translation>%1, noch %2 bis zum Bonus</translation>
    </message>
    <message>
        <source>%1. Upper section: %2. Lower section: %3. Grand total: %4.</source>
        <translation>%1. Oberer Teil: %2. Unterer Teil: %3. Gesamtsumme: %4.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>fivaro::Category</name>
    <message>
        <source>Aces</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Fivaro!</source>
        <translation>Fivaro!</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>fivaro::Column</name>
    <message>
        <source>single</source>
        <translation>einfache</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doppelte</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>dreifache</translation>
    </message>
</context>
<context>
    <name>fivaro::ComputerTurns</name>
    <message>
        <source>%1 rolled once, entered %2 in %3, %4 column; total %5.</source>
        <translation>%1 würfelte einmal, trug %2 bei %3 ein, %4 Spalte; gesamt %5.</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>zweimal</translation>
    </message>
    <message>
        <source>three times</source>
        <translation>dreimal</translation>
    </message>
    <message>
        <source>%1 kept nothing, rolled %2, entered %3 in %4, %5 column; total %6.</source>
        <translation>%1 behielt nichts, würfelte %2, trug %3 bei %4 ein, %5 Spalte; gesamt %6.</translation>
    </message>
    <message>
        <source>%1 kept %2, rolled %3, entered %4 in %5, %6 column; total %7.</source>
        <translation>%1 behielt %2, würfelte %3, trug %4 bei %5 ein, %6 Spalte; gesamt %7.</translation>
    </message>
</context>
<context>
    <name>fivaro::DecisionsModel</name>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Augen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Getan</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>turn %1</source>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>roll %1</source>
        <translation>Wurf %1</translation>
    </message>
    <message>
        <source>faces %1</source>
        <translation>Augen %1</translation>
    </message>
    <message>
        <source>done: %1</source>
        <translation>getan: %1</translation>
    </message>
    <message>
        <source>expert: %1</source>
        <translation>Experte: %1</translation>
    </message>
    <message>
        <source>lost %1, costly</source>
        <translation>verloren %1, teuer</translation>
    </message>
    <message>
        <source>lost %1</source>
        <translation>verloren %1</translation>
    </message>
    <message>
        <source>expected final score %1</source>
        <translation>erwartetes Endergebnis %1</translation>
    </message>
</context>
<context>
    <name>fivaro::DiceControls</name>
    <message>
        <source>Dice: %1</source>
        <translation>Würfel: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Dice: not rolled yet</source>
        <translation>Würfel: noch nicht geworfen</translation>
    </message>
</context>
<context>
    <name>fivaro::Game</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchtest du das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>You cannot roll the dice because there are no dice selected and you have chosen to ROLL selected dice.  If you prefer to KEEP selected dice, select &quot;KEEP selected dice&quot; on the Options menu!</source>
        <translation>Du kannst nicht würfeln, weil kein Würfel markiert ist und du gewählt hast, markierte Würfel zu WÜRFELN.  Wenn du markierte Würfel lieber BEHALTEN möchtest, wähle im Menü Optionen „Markierte Würfel BEHALTEN“!</translation>
    </message>
    <message>
        <source>You cannot roll the dice because they are all selected and you have chosen to KEEP selected dice.  If you prefer to ROLL selected dice, choose &quot;ROLL selected dice&quot; on the Options menu!</source>
        <translation>Du kannst nicht würfeln, weil alle Würfel markiert sind und du gewählt hast, markierte Würfel zu BEHALTEN.  Wenn du markierte Würfel lieber WÜRFELN möchtest, wähle im Menü Optionen „Markierte Würfel WÜRFELN“!</translation>
    </message>
    <message>
        <source>You have already scored a roll in this position.</source>
        <translation>In diesem Feld hast du schon einen Wurf eingetragen.</translation>
    </message>
    <message>
        <source>Are you satisfied with your scoring choice?</source>
        <translation>Bist du mit deiner Wahl zufrieden?</translation>
    </message>
    <message>
        <source>Would you like to play again?</source>
        <translation>Möchtest du noch einmal spielen?</translation>
    </message>
    <message>
        <source>Do you want to play with the same players?</source>
        <translation>Möchtest du mit denselben Spielern spielen?</translation>
    </message>
    <message>
        <source>You aren&apos;t on your scorecard!  Please select your own card before trying to score your roll.</source>
        <translation>Das ist nicht deine Karte!  Bitte wähle deine eigene Karte, bevor du deinen Wurf einträgst.</translation>
    </message>
    <message>
        <source>You haven&apos;t even rolled yet!  You can&apos;t score until you roll the dice!</source>
        <translation>Du hast noch gar nicht gewürfelt!  Eintragen kannst du erst, wenn du gewürfelt hast!</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>No game has been finished yet: there is nothing to review.</source>
        <translation>Noch ist kein Spiel zu Ende gespielt: Es gibt nichts zu analysieren.</translation>
    </message>
</context>
<context>
    <name>fivaro::GameRecorder</name>
    <message>
        <source>The game records in %1 could not be used and were moved to %2.  New games are recorded in a fresh file.</source>
        <translation>Die Spielaufzeichnungen in %1 waren nicht zu gebrauchen und wurden nach %2 verschoben.  Neue Spiele werden in einer frischen Datei aufgezeichnet.</translation>
    </message>
    <message>
        <source>The game records cannot be kept in %1.  The game goes on without them.</source>
        <translation>In %1 lassen sich keine Spielaufzeichnungen führen.  Das Spiel geht ohne sie weiter.</translation>
    </message>
    <message>
        <source>Unable to write to %1.  The game goes on without records.</source>
        <translation>In %1 lässt sich nicht schreiben.  Das Spiel geht ohne Aufzeichnungen weiter.</translation>
    </message>
</context>
<context>
    <name>fivaro::GridPicture</name>
    <message>
        <source>Single</source>
        <translation>1-fach</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>3-fach</translation>
    </message>
</context>
<context>
    <name>fivaro::HelpViewer</name>
    <message>
        <source>Triple Fivaro Help</source>
        <translation>Triple Fivaro Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unable to open the help file %1.</source>
        <translation>Die Hilfedatei %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, Link</translation>
    </message>
</context>
<context>
    <name>fivaro::HighScoreRow</name>
    <message>
        <source>Rank %1: empty</source>
        <translation>Platz %1: leer</translation>
    </message>
    <message>
        <source>Rank %1: %2, score %3, %4</source>
        <translation>Platz %1: %2, %3 Punkte, %4</translation>
    </message>
</context>
<context>
    <name>fivaro::Hint</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Enter %1 in %2, %3 column.</source>
        <translation>Trage %1 bei %2 ein, %3 Spalte.</translation>
    </message>
    <message>
        <source>Roll the dice first: there is nothing to advise on before the first roll of a turn.</source>
        <translation>Würfle zuerst: Vor dem ersten Wurf eines Zuges gibt es nichts zu raten.</translation>
    </message>
    <message>
        <source>Mark the die showing %1 and roll.</source>
        <translation>Markiere den Würfel mit der %1 und würfle.</translation>
    </message>
    <message>
        <source>Mark the dice showing %1 and roll.</source>
        <translation>Markiere die Würfel mit %1 und würfle.</translation>
    </message>
    <message>
        <source>Mark all five dice and roll.</source>
        <translation>Markiere alle fünf Würfel und würfle.</translation>
    </message>
    <message>
        <source>Roll all five dice again: leave them unmarked and roll.</source>
        <translation>Würfle alle fünf Würfel noch einmal: Lass sie unmarkiert und würfle.</translation>
    </message>
    <message>
        <source>Keep the die showing %1: mark it and roll.</source>
        <translation>Behalte den Würfel mit der %1: Markiere ihn und würfle.</translation>
    </message>
    <message>
        <source>Keep the dice showing %1: mark them and roll.</source>
        <translation>Behalte die Würfel mit %1: Markiere sie und würfle.</translation>
    </message>
    <message>
        <source>Enter %1 in %2, %3 column, with a bonus Fivaro of %4.</source>
        <translation>Trage %1 bei %2 ein, %3 Spalte, mit einem Bonus-Fivaro von %4.</translation>
    </message>
    <message>
        <source>%1

Expected final score: %2.
Nine games in ten from here end between %3 and %4.</source>
        <translation>%1

Erwartetes Endergebnis: %2.
Neun von zehn Spielen enden von hier aus zwischen %3 und %4.</translation>
    </message>
</context>
<context>
    <name>fivaro::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;ROLL selected dice</source>
        <translation>&amp;Markierte Würfel WÜRFELN</translation>
    </message>
    <message>
        <source>&amp;KEEP selected dice</source>
        <translation>Markierte Würfel &amp;BEHALTEN</translation>
    </message>
    <message>
        <source>&amp;Scoring suggestions</source>
        <translation>&amp;Wertungsvorschläge</translation>
    </message>
    <message>
        <source>&amp;Quick Roll</source>
        <translation>&amp;Schnell würfeln</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Fivaro</source>
        <translation>Ü&amp;ber Fivaro</translation>
    </message>
    <message>
        <source>Computer &amp;Opponents...</source>
        <translation>&amp;Computergegner...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>&amp;Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Game &amp;Review...</source>
        <translation>Spiel&amp;analyse...</translation>
    </message>
</context>
<context>
    <name>fivaro::MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>fivaro::ResultLayout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>fivaro::ReviewPlayersModel</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>start %1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>luck %1</source>
        <translation>Glück %1</translation>
    </message>
    <message>
        <source>lost %1</source>
        <translation>verloren %1</translation>
    </message>
    <message>
        <source>rounding %1</source>
        <translation>Rundung %1</translation>
    </message>
    <message>
        <source>final %1</source>
        <translation>Ende %1</translation>
    </message>
</context>
<context>
    <name>fivaro::ScoreCellLabel</name>
    <message>
        <source>Scores the dice in this cell, as a double click does</source>
        <translation>Trägt die Würfel in dieses Feld ein, wie ein Doppelklick</translation>
    </message>
    <message>
        <source>Double-click, or press Enter or Space, to score the dice here</source>
        <translation>Doppelklick, Eingabe- oder Leertaste trägt die Würfel hier ein</translation>
    </message>
    <message>
        <source>%1, %2 column, empty</source>
        <translation>%1, %2 Spalte, leer</translation>
    </message>
    <message>
        <source>%1, %2 column, %3, bonus Fivaro</source>
        <translation>%1, %2 Spalte, %3, Bonus-Fivaro</translation>
    </message>
    <message>
        <source>%1, %2 column, %3</source>
        <translation>%1, %2 Spalte, %3</translation>
    </message>
    <message>
        <source>%1, %2 column, empty, suggested</source>
        <translation>%1, %2 Spalte, leer, vorgeschlagen</translation>
    </message>
</context>
<context>
    <name>fivaro::ScorecardPanel</name>
    <message>
        <source>Upper section score</source>
        <translation>Punkte oberer Teil</translation>
    </message>
    <message>
        <source>Upper section bonus</source>
        <translation>Bonus oberer Teil</translation>
    </message>
    <message>
        <source>Upper section total</source>
        <translation>Summe oberer Teil</translation>
    </message>
    <message>
        <source>Lower section total</source>
        <translation>Summe unterer Teil</translation>
    </message>
    <message>
        <source>Upper section total carried down</source>
        <translation>Übertrag oberer Teil</translation>
    </message>
    <message>
        <source>Upper and lower section total</source>
        <translation>Summe oberer und unterer Teil</translation>
    </message>
    <message>
        <source>Weighted total</source>
        <translation>Gewichtete Summe</translation>
    </message>
    <message>
        <source>Bonus Fivaros</source>
        <translation>Bonus-Fivaros</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Gesamtsumme</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 column</source>
        <translation>%1, %2 Spalte</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, empfohlen</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <translation>OBERER TEIL</translation>
    </message>
    <message>
        <source>LOWER SECTION</source>
        <translation>UNTERER TEIL</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Bonus (if 63 or over)</source>
        <translation>Bonus (ab 63)</translation>
    </message>
    <message>
        <source>Upper Section Total</source>
        <translation>Summe oberer Teil</translation>
    </message>
    <message>
        <source>Upper Section Total...</source>
        <translation>Übertrag oberer Teil...</translation>
    </message>
    <message>
        <source>Combined Upper &amp; Lower Section Totals</source>
        <translation>Summe oberer und unterer Teil</translation>
    </message>
    <message>
        <source>Single, Double, Triple Combined Totals</source>
        <translation>Summen 1-fach, 2-fach, 3-fach</translation>
    </message>
    <message>
        <source>Bonus Fivaros!</source>
        <translation>Bonus-Fivaros!</translation>
    </message>
</context>
<context>
    <name>fivaro::SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 lässt sich nicht schreiben</translation>
    </message>
</context>
<context>
    <name>fivaro::StatisticsTableModel</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechtestes</translation>
    </message>
    <message>
        <source>Computer (Easy)</source>
        <translation>Computer (Leicht)</translation>
    </message>
    <message>
        <source>Computer (Medium)</source>
        <translation>Computer (Mittel)</translation>
    </message>
    <message>
        <source>Computer (Expert)</source>
        <translation>Computer (Experte)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>won %1</source>
        <translation>gewonnen %1</translation>
    </message>
    <message>
        <source>mean %1</source>
        <translation>Mittel %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>bestes %1</translation>
    </message>
    <message>
        <source>worst %1</source>
        <translation>schlechtestes %1</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Noch kein Spiel zu Ende gespielt.</translation>
    </message>
</context>
<context>
    <name>fivaro::TMhDice</name>
    <message>
        <source>Click or press Space to mark this die</source>
        <translation>Klick oder Leertaste markiert diesen Würfel</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>%1, showing %2</source>
        <translation>%1, zeigt %2</translation>
    </message>
    <message>
        <source>%1, blank</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, markiert</translation>
    </message>
    <message>
        <source>%1, not rolled yet</source>
        <translation>%1, noch nicht geworfen</translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmAbout</name>
    <message>
        <source>About Fivaro...</source>
        <translation>Über Fivaro...</translation>
    </message>
    <message>
        <source>Version 2.1</source>
        <translation>Version 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmFivaro</name>
    <message>
        <source>Triple Fivaro</source>
        <translation>Triple Fivaro</translation>
    </message>
    <message>
        <source>Rolls the dice; the third roll is the last of a turn</source>
        <translation>Würfelt; der dritte Wurf ist der letzte eines Zuges</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Next Up:</source>
        <translation>Danach:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Current player</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>&amp;Roll #%1</source>
        <translation>&amp;Wurf %1</translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmNewGame</name>
    <message>
        <source>Begin a New Game...</source>
        <translation>Ein neues Spiel beginnen...</translation>
    </message>
    <message>
        <source>To begin this game, type the names of each person who wants to play in the box below (press Enter after typing each name).  You will see their name appear on the tabbed scorepad.  When you have entered all players, press the &quot;Start Game&quot; button. </source>
        <translation>Tippe den Namen jeder Person, die mitspielen möchte, in das Feld unten (nach jedem Namen die Eingabetaste drücken).  Die Namen erscheinen als Reiter am Spielblock.  Sind alle eingetragen, drücke „Spiel starten“. </translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Spiel starten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>There is already a player with that name!</source>
        <translation>Einen Spieler mit diesem Namen gibt es schon!</translation>
    </message>
    <message>
        <source>You must first enter at least one player name!</source>
        <translation>Du musst zuerst mindestens einen Spielernamen eingeben!</translation>
    </message>
    <message>
        <source>Do you want to quit the game?</source>
        <translation>Möchtest du das Spiel beenden?</translation>
    </message>
    <message>
        <source>%1 is player %2</source>
        <translation>%1 ist Spieler %2</translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmOpponents</name>
    <message>
        <source>Computer Opponents</source>
        <translation>Computergegner</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>The computer players join every new game after the people.</source>
        <translation>Die Computerspieler spielen in jedem neuen Spiel nach den Menschen mit.</translation>
    </message>
    <message>
        <source>&amp;Number of computer players:</source>
        <translation>&amp;Anzahl der Computerspieler:</translation>
    </message>
    <message>
        <source>&amp;Strength:</source>
        <translation>&amp;Spielstärke:</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <translation>Spielstärke: %1</translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmReview</name>
    <message>
        <source>Game Review</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Das Spiel wird analysiert ...</translation>
    </message>
    <message>
        <source>Decisions reviewed</source>
        <translation>Analysierte Entscheidungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartetes Endergebnis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: its record holds a move the rules refuse.</source>
        <translation>Dieses Spiel lässt sich nicht analysieren: Seine Aufzeichnung enthält einen Zug, den die Regeln nicht erlauben.</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>Die Analyse wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Start + Luck - Lost + Rounding = Final, in points. Luck is what the dice brought beyond what was expected, Lost what the steps taken gave away against the expert&apos;s.</source>
        <translation>Start + Glück - Verloren + Rundung = Ende, in Punkten. Glück ist, was die Würfel über das Erwartete hinaus brachten, Verloren, was die gewählten Schritte gegenüber denen des Experten hergaben.</translation>
    </message>
    <message>
        <source>Every player&apos;s expected final score turn by turn, from the start at turn 0; the figures are in the tables</source>
        <translation>Das erwartete Endergebnis jedes Spielers Zug für Zug, vom Start bei Zug 0 an; die Zahlen stehen in den Tabellen</translation>
    </message>
    <message>
        <source>Decisions of %1: %2 lost more than %3 points each (in bold).</source>
        <translation>Entscheidungen von %1: %2 verloren je mehr als %3 Punkte (fett).</translation>
    </message>
    <message>
        <source>The card of %1 at turn %2, roll %3</source>
        <translation>Die Karte von %1 bei Zug %2, Wurf %3</translation>
    </message>
    <message>
        <source>The card of %1</source>
        <translation>Die Karte von %1</translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Running mean</source>
        <translation>Laufendes Mittel</translation>
    </message>
    <message>
        <source>Totals of %1 game by game, with their running mean</source>
        <translation>Punkte von %1 Spiel für Spiel, mit ihrem laufenden Mittel</translation>
    </message>
    <message>
        <source>&amp;Review Last Game...</source>
        <translation>Letztes Spiel &amp;analysieren...</translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmTie</name>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>We have a tie!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>each had a score of</source>
        <translation>hatten je</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmTop10</name>
    <message>
        <source>Are you sure you want to delete all previous high scores?</source>
        <translation>Möchtest du wirklich alle bisherigen Bestwerte löschen?</translation>
    </message>
    <message>
        <source>High Scores!</source>
        <translation>Bestenliste!</translation>
    </message>
    <message>
        <source>Fivaro Hall Of Fame</source>
        <translation>Fivaro-Ruhmeshalle</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Clear High Scores</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>fivaro::TfrmWinner</name>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>We have a winner!</source>
        <translation>Wir haben einen Sieger!</translation>
    </message>
    <message>
        <source>had a score of</source>
        <translation>erreichte</translation>
    </message>
</context>
</TS>
