<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zephyrix configuration files(*.map)</source>
        <translation>Zephyrix-Konfigurationsdateien (*.map)</translation>
    </message>
    <message>
        <source>Zephyrix settings files (*.json)</source>
        <translation>Zephyrix-Einstellungsdateien (*.json)</translation>
    </message>
    <message>
        <source>All Zephyrix files (*.map *.json)</source>
        <translation>Alle Zephyrix-Dateien (*.map *.json)</translation>
    </message>
    <message>
        <source>Export all settings</source>
        <translation>Alle Einstellungen exportieren</translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>no source tells which program is in front</source>
        <translation>keine Quelle meldet, welches Programm im Vordergrund ist</translation>
    </message>
    <message>
        <source>a Wayland session tells no program which window is in front</source>
        <translation>eine Wayland-Sitzung teilt keinem Programm mit, welches Fenster im Vordergrund ist</translation>
    </message>
    <message>
        <source>there is no X display (DISPLAY is not set)</source>
        <translation>es gibt kein X-Display (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the window manager does not say which window is active</source>
        <translation>der Fenstermanager meldet nicht, welches Fenster aktiv ist</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Put the cursor on a button label which you want to define.</source>
        <translation>Zeigen Sie auf die Beschriftung der Taste, die Sie belegen möchten.</translation>
    </message>
    <message>
        <source>Click on the lable to define the button.</source>
        <translation>Klicken Sie auf die Beschriftung, um die Taste zu belegen.</translation>
    </message>
    <message>
        <source>Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, BACKSPACE to clear.</source>
        <translation>Taste oder Zweierkombination drücken; dann Klick oder ENTER zum Belegen, ESC bricht ohne Änderung ab, BACKSPACE löscht.</translation>
    </message>
    <message>
        <source>Save the current settings to the hardware.</source>
        <translation>Die aktuellen Einstellungen im Gerät speichern.</translation>
    </message>
    <message>
        <source>Restore the factory default settings.</source>
        <translation>Die Werkseinstellungen wiederherstellen.</translation>
    </message>
    <message>
        <source>Exit the software.</source>
        <translation>Das Programm beenden.</translation>
    </message>
    <message>
        <source>Load the settings from file.</source>
        <translation>Die Einstellungen aus einer Datei laden.</translation>
    </message>
    <message>
        <source>Save the current settings to file.</source>
        <translation>Die aktuellen Einstellungen in einer Datei speichern.</translation>
    </message>
    <message>
        <source>Clear all the current settings.</source>
        <translation>Alle aktuellen Einstellungen löschen.</translation>
    </message>
    <message>
        <source>Reload the settings from device.</source>
        <translation>Die Einstellungen erneut aus dem Gerät laden.</translation>
    </message>
    <message>
        <source>Click and Drag a button to be defined to a key on the device.</source>
        <translation>Ziehen Sie die zuzuweisende Taste mit der Maus auf eine Taste des Geräts.</translation>
    </message>
    <message>
        <source>Drop the selected button to a key position on the device.</source>
        <translation>Legen Sie die gewählte Taste auf einer Tastenposition des Geräts ab.</translation>
    </message>
    <message>
        <source>Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.</source>
        <translation>Pfeiltasten: Tastenposition wählen. Leertaste oder Enter: ablegen. Esc: zurücklegen.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save the new settings into Zephyrix?</source>
        <translation>Die neuen Einstellungen im Zephyrix speichern?</translation>
    </message>
    <message>
        <source>Your changes have not been saved into the receiver, which is not connected. Exit anyway?</source>
        <translation>Ihre Änderungen wurden nicht im Empfänger gespeichert, da er nicht angeschlossen ist. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Failed to access the PS3 settings in your Zephyrix!</source>
        <translation>Auf die PS3-Einstellungen in Ihrem Zephyrix konnte nicht zugegriffen werden!</translation>
    </message>
    <message>
        <source>Please Re-plug in your Zephyrix.<byte value="xd"/>
</source>
        <translation>Bitte stecken Sie Ihren Zephyrix erneut ein.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>An error occurred during communicate with the device,  <byte value="xd"/>
re-plug in the device and re-start the software, if you still have the same error, please contact our technical support.</source>
        <translation>Bei der Kommunikation mit dem Gerät ist ein Fehler aufgetreten. <byte value="xd"/>
Stecken Sie das Gerät erneut ein und starten Sie das Programm neu. Tritt der Fehler weiterhin auf, wenden Sie sich bitte an unseren technischen Support.</translation>
    </message>
    <message>
        <source>The new PC settings have been saved in your Zephyrix sucessfully!</source>
        <translation>Die neuen PC-Einstellungen wurden erfolgreich in Ihrem Zephyrix gespeichert!</translation>
    </message>
    <message>
        <source>Zephyrix device not found. <byte value="xd"/>
Plug-in your Zephyrix Receiver dongle while press and hold the button on it!</source>
        <translation>Zephyrix-Gerät nicht gefunden. <byte value="xd"/>
Stecken Sie den Zephyrix-Empfänger (Dongle) ein und halten Sie dabei die Taste daran gedrückt!</translation>
    </message>
    <message>
        <source>No Change has been made!</source>
        <translation>Es wurde nichts geändert!</translation>
    </message>
    <message>
        <source>Error occurred in OpenFile().</source>
        <translation>Fehler in OpenFile().</translation>
    </message>
    <message>
        <source>Corrupted File!</source>
        <translation>Beschädigte Datei!</translation>
    </message>
    <message>
        <source>Error occurred in ReadFile</source>
        <translation>Fehler in ReadFile</translation>
    </message>
    <message>
        <source>Error occurred in CreateFile.</source>
        <translation>Fehler in CreateFile.</translation>
    </message>
    <message>
        <source>Error occurred in WriteFile.</source>
        <translation>Fehler in WriteFile.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Zephyrix doesn&apos;t exist, please plug it in your USB port!</source>
        <translation>Kein Zephyrix vorhanden. Bitte schließen Sie ihn an einen USB-Anschluss an!</translation>
    </message>
    <message>
        <source>Your current firmware is not supported with this operation. <byte value="xd"/>
Upgrade your firmware with the newer version. <byte value="xd"/>
The new firmware can be found on our website at https://www.example.com/zephyrix/firmware.</source>
        <translation>Ihre aktuelle Firmware unterstützt diesen Vorgang nicht. <byte value="xd"/>
Aktualisieren Sie Ihre Firmware auf die neuere Version. <byte value="xd"/>
Die neue Firmware finden Sie auf unserer Website unter https://www.example.com/zephyrix/firmware.</translation>
    </message>
    <message>
        <source>Button mapping hasn&apos;t Completed!</source>
        <translation>Die Tastenbelegung ist nicht vollständig!</translation>
    </message>
    <message>
        <source>The new PS3 settings have been saved in your Zephyrix sucessfully!</source>
        <translation>Die neuen PS3-Einstellungen wurden erfolgreich in Ihrem Zephyrix gespeichert!</translation>
    </message>
    <message>
        <source>This settings file cannot be used:</source>
        <translation>Diese Einstellungsdatei kann nicht verwendet werden:</translation>
    </message>
    <message>
        <source>Nothing exported:</source>
        <translation>Nichts exportiert:</translation>
    </message>
    <message>
        <source>Error at Finding PNG!</source>
        <translation>Fehler beim Suchen der PNG-Datei!</translation>
    </message>
    <message>
        <source>Error in LoadResource!</source>
        <translation>Fehler in LoadResource!</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>PC Setup</source>
        <translation>PC-Einstellungen</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>Save As Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>PS3 Setup</source>
        <translation>PS3-Einstellungen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Profilbibliothek</translation>
    </message>
    <message>
        <source>Rules: the program in front, its profile</source>
        <translation>Regeln: Programm im Vordergrund und sein Profil</translation>
    </message>
    <message>
        <source>Following the game</source>
        <translation>Profil folgt dem Spiel</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Motion Definition</source>
        <translation>Bewegungssteuerung</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivität</translation>
    </message>
    <message>
        <source>Firing Speed</source>
        <translation>Feuerrate</translation>
    </message>
    <message>
        <source>times/Sec</source>
        <translation>Schuss/s</translation>
    </message>
    <message>
        <source>Mouse Pad Quanlity</source>
        <translation>Mauspad-Qualität</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
</context>
<context>
    <name>zx::AboutBox</name>
    <message>
        <source>&amp;About Zephyrix_Config...</source>
        <translation>&amp;Über Zephyrix_Config...</translation>
    </message>
    <message>
        <source>About CorvaneConfig</source>
        <translation>Über CorvaneConfig</translation>
    </message>
    <message>
        <source>CorvaneConfig, Version 1.0</source>
        <translation>CorvaneConfig, Version 1.0</translation>
    </message>
    <message>
        <source>Version %1, revision %2</source>
        <translation>Version %1, Revision %2</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später</translation>
    </message>
    <message>
        <source>&amp;Licence...</source>
        <translation>&amp;Lizenz...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, Version 3</translation>
    </message>
</context>
<context>
    <name>zx::MainWindow</name>
    <message>
        <source>Keyboard and undo...</source>
        <translation>Tastatur und Rückgängig...</translation>
    </message>
    <message>
        <source>Export all settings...</source>
        <translation>Alle Einstellungen exportieren...</translation>
    </message>
    <message>
        <source>Waiting for the zephyrix command to finish</source>
        <translation>Warten auf das Ende des zephyrix-Befehls</translation>
    </message>
    <message>
        <source>How it works
The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works from there, with or without this program.
The pages show what you edit. SAVE writes the page into the receiver and reads it back to check it; nothing reaches the receiver before that.
A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading one changes the page, not the receiver, until you press SAVE.
Undo and redo change the page only; they never touch the receiver.</source>
        <translation>So funktioniert es
Der Empfänger bewahrt einen Tastensatz und die PS3-Belegung in seinem eigenen Speicher auf: Der Controller arbeitet damit, mit oder ohne dieses Programm.
Die Seiten zeigen, was Sie bearbeiten. „Speichern“ schreibt die Seite in den Empfänger und liest sie zur Kontrolle zurück; vorher gelangt nichts in den Empfänger.
Eine Profildatei (.map) enthält die PC-Tasten, eine Einstellungsdatei (.json) alle Einstellungen. Das Laden einer Datei ändert die Seite, nicht den Empfänger, bis Sie „Speichern“ drücken.
Rückgängig und Wiederholen ändern nur die Seite; den Empfänger berühren sie nie.</translation>
    </message>
    <message>
        <source>Both pages
Tab, Shift+Tab: the next or previous label, icon, key position, scale step or button
Enter or Space: what a click on it does
Ctrl+Tab: the other page
Ctrl+Z: undo; Ctrl+Y or Ctrl+Shift+Z: redo (back to the last load from the receiver)
F1: this list
Menu key or Shift+F10: the window menu (About, Export all settings..., this list)

PC Setup
Enter or Space on a label starts its key capture: the next key, or two keys held together, become its key. Enter ends the capture, Esc puts the old key back, Backspace clears it.

PS3 Setup
Space on a button or a key position picks the button up.
The arrow keys or Tab move it from key position to key position.
Space or Enter drops it there.
Esc puts it back where it was, also while the mouse drags it.</source>
        <translation>Beide Seiten
Tab, Shift+Tab: nächste oder vorherige Beschriftung, Symbol, Tastenposition, Skalenstufe oder Schaltfläche
Enter oder Leertaste: dasselbe wie ein Klick darauf
Strg+Tab: die andere Seite
Strg+Z: Rückgängig; Strg+Y oder Strg+Shift+Z: Wiederholen (zurück bis zum letzten Laden aus dem Empfänger)
F1: diese Liste
Menütaste oder Shift+F10: das Fenstermenü (Über, Alle Einstellungen exportieren..., diese Liste)

PC-Einstellungen
Enter oder Leertaste auf einer Beschriftung startet die Tastenerfassung: Die nächste Taste oder zwei zusammen gehaltene Tasten werden ihre Taste. Enter beendet die Erfassung, Esc stellt die alte Taste wieder her, Backspace löscht sie.

PS3-Einstellungen
Leertaste auf einer Taste oder einer Tastenposition nimmt die Taste auf.
Die Pfeiltasten oder Tab bewegen sie von Tastenposition zu Tastenposition.
Leertaste oder Enter legt sie dort ab.
Esc legt sie dorthin zurück, wo sie war, auch während die Maus sie zieht.</translation>
    </message>
    <message>
        <source>Receiver connected</source>
        <translation>Empfänger verbunden</translation>
    </message>
    <message>
        <source>No receiver connected</source>
        <translation>Kein Empfänger verbunden</translation>
    </message>
    <message>
        <source>, firmware %1</source>
        <translation>, Firmware %1</translation>
    </message>
    <message>
        <source> (simulated receiver)</source>
        <translation> (simulierter Empfänger)</translation>
    </message>
    <message>
        <source>, profile %1</source>
        <translation>, Profil %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>zx::PcPage</name>
    <message>
        <source>press a key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>zx::ProfileFollowing</name>
    <message>
        <source>Following is off: </source>
        <translation>Automatischer Profilwechsel ist aus: </translation>
    </message>
    <message>
        <source>Following is switched off.</source>
        <translation>Automatischer Profilwechsel ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Following starts once a rule names a program.</source>
        <translation>Der automatische Profilwechsel beginnt, sobald eine Regel ein Programm nennt.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; into the receiver failed; following tries again.</source>
        <translation>„%1“ konnte nicht in den Empfänger geschrieben werden; der automatische Profilwechsel versucht es erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for a receiver.</source>
        <translation>„%1“ wartet auf einen Empfänger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: a page holds unsaved changes (save or undo them).</source>
        <translation>„%1“ wartet: Eine Seite enthält ungespeicherte Änderungen (speichern oder rückgängig machen).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits until the open box is closed.</source>
        <translation>„%1“ wartet, bis das offene Dialogfeld geschlossen ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: the receiver takes one switch every few seconds.</source>
        <translation>„%1“ wartet: Der Empfänger nimmt nur alle paar Sekunden einen Wechsel an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows once the program stays in front.</source>
        <translation>„%1“ folgt, sobald das Programm im Vordergrund bleibt.</translation>
    </message>
    <message>
        <source>Following the program in front.</source>
        <translation>Profil folgt dem Programm im Vordergrund.</translation>
    </message>
    <message>
        <source>the window is not ready</source>
        <translation>das Fenster ist nicht bereit</translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation>kein Empfänger verbunden</translation>
    </message>
    <message>
        <source>a page holds unsaved changes: save or undo them first</source>
        <translation>eine Seite enthält ungespeicherte Änderungen: zuerst speichern oder rückgängig machen</translation>
    </message>
    <message>
        <source>the receiver did not take the profile whole</source>
        <translation>der Empfänger hat das Profil nicht vollständig übernommen</translation>
    </message>
</context>
<context>
    <name>zx::ProfilesPage</name>
    <message>
        <source> (folder)</source>
        <translation> (Ordner)</translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation>Jetzt anwenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save pages as...</source>
        <translation>Seiten speichern unter...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Save what the receiver holds as...</source>
        <translation>Empfängerinhalt speichern unter...</translation>
    </message>
    <message>
        <source>Add program...</source>
        <translation>Programm hinzufügen...</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation>Fenster auswählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Follow the program in front</source>
        <translation>Dem Programm im Vordergrund folgen</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>No rule matches:</source>
        <translation>Keine Regel trifft zu:</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Profilbibliothek</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Program or folder</source>
        <translation>Programm oder Ordner</translation>
    </message>
    <message>
        <source>Title holds</source>
        <translation>Titel enthält</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>No rule matches</source>
        <translation>Keine Regel trifft zu</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Automatischer Profilwechsel</translation>
    </message>
    <message>
        <source>The receiver holds: </source>
        <translation>Der Empfänger enthält: </translation>
    </message>
    <message>
        <source>no profile of the library</source>
        <translation>kein Profil aus der Bibliothek</translation>
    </message>
    <message>
        <source>Switches written by following: %1</source>
        <translation>Vom automatischen Profilwechsel geschrieben: %1</translation>
    </message>
    <message>
        <source>Leave the receiver as it is</source>
        <translation>Empfänger unverändert lassen</translation>
    </message>
    <message>
        <source>Set aside: </source>
        <translation>Zurückgestellt: </translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the pages show.</source>
        <translation>„%1“ gespeichert: Inhalt der Seiten.</translation>
    </message>
    <message>
        <source>No receiver is connected: there is nothing it holds to save.</source>
        <translation>Kein Empfänger verbunden: Es gibt keinen Empfängerinhalt zum Speichern.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the receiver holds.</source>
        <translation>„%1“ gespeichert: Inhalt des Empfängers.</translation>
    </message>
    <message>
        <source>The receiver holds &quot;%1&quot;.</source>
        <translation>Der Empfänger enthält „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2.</source>
        <translation>„%1“ wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>„%1“ heißt jetzt „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its rules are gone.</source>
        <translation>„%1“ und seine Regeln wurden entfernt.</translation>
    </message>
    <message>
        <source>No profile is called &quot;%1&quot;.</source>
        <translation>Es gibt kein Profil namens „%1“.</translation>
    </message>
    <message>
        <source>%1 now asks for &quot;%2&quot;.</source>
        <translation>%1 verlangt jetzt „%2“.</translation>
    </message>
    <message>
        <source>The rule is gone.</source>
        <translation>Die Regel wurde entfernt.</translation>
    </message>
    <message>
        <source>Bring the game&apos;s window to the front: taken in %1 s.</source>
        <translation>Holen Sie das Spielfenster in den Vordergrund: Erfassung in %1 s.</translation>
    </message>
    <message>
        <source>This window was in front: nothing was taken. Pick again with the game in front.</source>
        <translation>Dieses Fenster war im Vordergrund: Nichts wurde erfasst. Wählen Sie erneut, während das Spiel im Vordergrund ist.</translation>
    </message>
    <message>
        <source>Taken: %1.</source>
        <translation>Erfasst: %1.</translation>
    </message>
    <message>
        <source>Save a profile first: the rule needs one.</source>
        <translation>Speichern Sie zuerst ein Profil: Die Regel braucht eines.</translation>
    </message>
    <message>
        <source>Profile for %1:</source>
        <translation>Profil für %1:</translation>
    </message>
    <message>
        <source>Save the pages as</source>
        <translation>Seiten speichern unter</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <source>Save what the receiver holds as</source>
        <translation>Empfängerinhalt speichern unter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Save a profile first: a rule needs one.</source>
        <translation>Speichern Sie zuerst ein Profil: Eine Regel braucht eines.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>Programm hinzufügen</translation>
    </message>
    <message>
        <source>Every program under the folder:</source>
        <translation>Alle Programme unter dem Ordner:</translation>
    </message>
    <message>
        <source>The program&apos;s file name (game.exe):</source>
        <translation>Dateiname des Programms (game.exe):</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Zephyrix: </source>
        <translation>Zephyrix: </translation>
    </message>
    <message>
        <source>profile </source>
        <translation>Profil </translation>
    </message>
    <message>
        <source>Open the window</source>
        <translation>Fenster öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Zephyrix keeps following the game</source>
        <translation>Zephyrix folgt weiterhin dem Spiel</translation>
    </message>
    <message>
        <source>The window is closed; the tray&apos;s menu opens it again or exits.</source>
        <translation>Das Fenster ist geschlossen; über das Tray-Menü öffnen Sie es wieder oder beenden das Programm.</translation>
    </message>
</context>
<context>
    <name>zx::Ps3Page</name>
    <message>
        <source>, on %1</source>
        <translation>, auf %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Sensitivität: %1</translation>
    </message>
    <message>
        <source>Firing speed %1 times/Sec</source>
        <translation>Feuerrate %1 Schuss/s</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 aufgenommen</translation>
    </message>
    <message>
        <source>over %1: %2</source>
        <translation>über %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 dropped on %2</source>
        <translation>%1 auf %2 abgelegt</translation>
    </message>
    <message>
        <source>%1 dropped in the palette</source>
        <translation>%1 in der Palette abgelegt</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 zurückgelegt</translation>
    </message>
</context>
<context>
    <name>zx::SkinPage</name>
    <message>
        <source>Mouse pad quality</source>
        <translation>Mauspad-Qualität</translation>
    </message>
</context>
</TS>
