<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zephyrix configuration files(*.map)</source>
        <translation>Pliki konfiguracji Zephyrix (*.map)</translation>
    </message>
    <message>
        <source>Zephyrix settings files (*.json)</source>
        <translation>Pliki ustawień Zephyrix (*.json)</translation>
    </message>
    <message>
        <source>All Zephyrix files (*.map *.json)</source>
        <translation>Wszystkie pliki Zephyrix (*.map *.json)</translation>
    </message>
    <message>
        <source>Export all settings</source>
        <translation>Eksportuj wszystkie ustawienia</translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>no source tells which program is in front</source>
        <translation>żadne źródło nie podaje, który program jest na pierwszym planie</translation>
    </message>
    <message>
        <source>a Wayland session tells no program which window is in front</source>
        <translation>sesja Wayland nie informuje programów, które okno jest na pierwszym planie</translation>
    </message>
    <message>
        <source>there is no X display (DISPLAY is not set)</source>
        <translation>brak ekranu X (zmienna DISPLAY nie jest ustawiona)</translation>
    </message>
    <message>
        <source>the window manager does not say which window is active</source>
        <translation>menedżer okien nie podaje, które okno jest aktywne</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Put the cursor on a button label which you want to define.</source>
        <translation>Wskaż kursorem etykietę przycisku, któremu chcesz przypisać klawisz.</translation>
    </message>
    <message>
        <source>Click on the lable to define the button.</source>
        <translation>Kliknij etykietę, aby przypisać klawisz do przycisku.</translation>
    </message>
    <message>
        <source>Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, BACKSPACE to clear.</source>
        <translation>Naciśnij klawisz lub dwa naraz; potem kliknij lub ENTER, aby przypisać; ESC – bez zmian, BACKSPACE – wyczyść.</translation>
    </message>
    <message>
        <source>Save the current settings to the hardware.</source>
        <translation>Zapisz bieżące ustawienia w urządzeniu.</translation>
    </message>
    <message>
        <source>Restore the factory default settings.</source>
        <translation>Przywróć ustawienia fabryczne.</translation>
    </message>
    <message>
        <source>Exit the software.</source>
        <translation>Zakończ program.</translation>
    </message>
    <message>
        <source>Load the settings from file.</source>
        <translation>Wczytaj ustawienia z pliku.</translation>
    </message>
    <message>
        <source>Save the current settings to file.</source>
        <translation>Zapisz bieżące ustawienia w pliku.</translation>
    </message>
    <message>
        <source>Clear all the current settings.</source>
        <translation>Wyczyść wszystkie bieżące ustawienia.</translation>
    </message>
    <message>
        <source>Reload the settings from device.</source>
        <translation>Ponownie odczytaj ustawienia z urządzenia.</translation>
    </message>
    <message>
        <source>Click and Drag a button to be defined to a key on the device.</source>
        <translation>Kliknij i przeciągnij przycisk do przypisania na klawisz urządzenia.</translation>
    </message>
    <message>
        <source>Drop the selected button to a key position on the device.</source>
        <translation>Upuść wybrany przycisk na pozycję klawisza urządzenia.</translation>
    </message>
    <message>
        <source>Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.</source>
        <translation>Strzałki: wybór pozycji klawisza. Spacja lub Enter: upuść. Esc: odłóż na miejsce.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save the new settings into Zephyrix?</source>
        <translation>Zapisać nowe ustawienia w urządzeniu Zephyrix?</translation>
    </message>
    <message>
        <source>Your changes have not been saved into the receiver, which is not connected. Exit anyway?</source>
        <translation>Zmiany nie zostały zapisane w odbiorniku, ponieważ nie jest on podłączony. Czy mimo to zakończyć?</translation>
    </message>
    <message>
        <source>Failed to access the PS3 settings in your Zephyrix!</source>
        <translation>Nie udało się uzyskać dostępu do ustawień PS3 w urządzeniu Zephyrix!</translation>
    </message>
    <message>
        <source>Please Re-plug in your Zephyrix.<byte value="xd"/>
</source>
        <translation>Podłącz ponownie urządzenie Zephyrix.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>An error occurred during communicate with the device,  <byte value="xd"/>
re-plug in the device and re-start the software, if you still have the same error, please contact our technical support.</source>
        <translation>Wystąpił błąd komunikacji z urządzeniem. <byte value="xd"/>
Podłącz ponownie urządzenie i uruchom ponownie program. Jeśli błąd nadal występuje, skontaktuj się z naszą pomocą techniczną.</translation>
    </message>
    <message>
        <source>The new PC settings have been saved in your Zephyrix sucessfully!</source>
        <translation>Nowe ustawienia PC zostały pomyślnie zapisane w urządzeniu Zephyrix!</translation>
    </message>
    <message>
        <source>Zephyrix device not found. <byte value="xd"/>
Plug-in your Zephyrix Receiver dongle while press and hold the button on it!</source>
        <translation>Nie znaleziono urządzenia Zephyrix. <byte value="xd"/>
Podłącz odbiornik (dongle) Zephyrix, przytrzymując wciśnięty znajdujący się na nim przycisk!</translation>
    </message>
    <message>
        <source>No Change has been made!</source>
        <translation>Nie wprowadzono żadnych zmian!</translation>
    </message>
    <message>
        <source>Error occurred in OpenFile().</source>
        <translation>Błąd w OpenFile().</translation>
    </message>
    <message>
        <source>Corrupted File!</source>
        <translation>Uszkodzony plik!</translation>
    </message>
    <message>
        <source>Error occurred in ReadFile</source>
        <translation>Błąd w ReadFile</translation>
    </message>
    <message>
        <source>Error occurred in CreateFile.</source>
        <translation>Błąd w CreateFile.</translation>
    </message>
    <message>
        <source>Error occurred in WriteFile.</source>
        <translation>Błąd w WriteFile.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Czy chcesz zastąpić ten plik?</translation>
    </message>
    <message>
        <source>Zephyrix doesn&apos;t exist, please plug it in your USB port!</source>
        <translation>Brak urządzenia Zephyrix, podłącz je do portu USB!</translation>
    </message>
    <message>
        <source>Your current firmware is not supported with this operation. <byte value="xd"/>
Upgrade your firmware with the newer version. <byte value="xd"/>
The new firmware can be found on our website at https://www.example.com/zephyrix/firmware.</source>
        <translation>Bieżący firmware nie obsługuje tej operacji. <byte value="xd"/>
Zaktualizuj firmware do nowszej wersji. <byte value="xd"/>
Nowy firmware znajdziesz na naszej stronie internetowej: https://www.example.com/zephyrix/firmware.</translation>
    </message>
    <message>
        <source>Button mapping hasn&apos;t Completed!</source>
        <translation>Przypisanie przycisków nie zostało ukończone!</translation>
    </message>
    <message>
        <source>The new PS3 settings have been saved in your Zephyrix sucessfully!</source>
        <translation>Nowe ustawienia PS3 zostały pomyślnie zapisane w urządzeniu Zephyrix!</translation>
    </message>
    <message>
        <source>This settings file cannot be used:</source>
        <translation>Nie można użyć tego pliku ustawień:</translation>
    </message>
    <message>
        <source>Nothing exported:</source>
        <translation>Nic nie wyeksportowano:</translation>
    </message>
    <message>
        <source>Error at Finding PNG!</source>
        <translation>Błąd podczas wyszukiwania pliku PNG!</translation>
    </message>
    <message>
        <source>Error in LoadResource!</source>
        <translation>Błąd w LoadResource!</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 już istnieje.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>PC Setup</source>
        <translation>Konfiguracja PC</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESETUJ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source>Save As Profile</source>
        <translation>Zapisz jako profil</translation>
    </message>
    <message>
        <source>PS3 Setup</source>
        <translation>Konfiguracja PS3</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wys.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Biblioteka profili</translation>
    </message>
    <message>
        <source>Rules: the program in front, its profile</source>
        <translation>Reguły: program na pierwszym planie i jego profil</translation>
    </message>
    <message>
        <source>Following the game</source>
        <translation>Podążanie za grą</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Motion Definition</source>
        <translation>Sterowanie ruchem</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Firing Speed</source>
        <translation>Tempo ognia</translation>
    </message>
    <message>
        <source>times/Sec</source>
        <translation>razy/s</translation>
    </message>
    <message>
        <source>Mouse Pad Quanlity</source>
        <translation>Jakość podkładki</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Słaba</translation>
    </message>
</context>
<context>
    <name>zx::AboutBox</name>
    <message>
        <source>&amp;About Zephyrix_Config...</source>
        <translation>&amp;O programie Zephyrix_Config...</translation>
    </message>
    <message>
        <source>About CorvaneConfig</source>
        <translation>O programie CorvaneConfig</translation>
    </message>
    <message>
        <source>CorvaneConfig, Version 1.0</source>
        <translation>CorvaneConfig, wersja 1.0</translation>
    </message>
    <message>
        <source>Version %1, revision %2</source>
        <translation>Wersja %1, rewizja %2</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Wolne oprogramowanie na licencji GNU GPL w wersji 3 lub późniejszej</translation>
    </message>
    <message>
        <source>&amp;Licence...</source>
        <translation>&amp;Licencja...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, wersja 3</translation>
    </message>
</context>
<context>
    <name>zx::MainWindow</name>
    <message>
        <source>Keyboard and undo...</source>
        <translation>Klawiatura i cofanie...</translation>
    </message>
    <message>
        <source>Export all settings...</source>
        <translation>Eksportuj wszystkie ustawienia...</translation>
    </message>
    <message>
        <source>Waiting for the zephyrix command to finish</source>
        <translation>Oczekiwanie na zakończenie polecenia zephyrix</translation>
    </message>
    <message>
        <source>How it works
The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works from there, with or without this program.
The pages show what you edit. SAVE writes the page into the receiver and reads it back to check it; nothing reaches the receiver before that.
A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading one changes the page, not the receiver, until you press SAVE.
Undo and redo change the page only; they never touch the receiver.</source>
        <translation>Jak to działa
Odbiornik przechowuje jeden zestaw klawiszy i układ PS3 we własnej pamięci: kontroler korzysta z niego z tym programem lub bez niego.
Strony pokazują to, co edytujesz. ZAPISZ zapisuje stronę w odbiorniku i odczytuje ją ponownie w celu sprawdzenia; wcześniej nic nie trafia do odbiornika.
Plik profilu (.map) zawiera klawisze PC, a plik ustawień (.json) wszystkie ustawienia. Wczytanie pliku zmienia stronę, a nie odbiornik, dopóki nie naciśniesz ZAPISZ.
Cofanie i ponawianie zmieniają tylko stronę; nigdy nie dotyczą odbiornika.</translation>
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
        <translation>Obie strony
Tab, Shift+Tab: następna lub poprzednia etykieta, ikona, pozycja klawisza, stopień skali lub przycisk
Enter lub Spacja: to samo, co kliknięcie
Ctrl+Tab: druga strona
Ctrl+Z: cofnij; Ctrl+Y lub Ctrl+Shift+Z: ponów (cofanie sięga do ostatniego odczytu z odbiornika)
F1: ta lista
Klawisz menu lub Shift+F10: menu okna (O programie, Eksportuj wszystkie ustawienia..., ta lista)

Konfiguracja PC
Enter lub Spacja na etykiecie rozpoczyna przechwytywanie klawisza: następny klawisz albo dwa klawisze przytrzymane razem stają się jej klawiszem. Enter kończy przechwytywanie, Esc przywraca poprzedni klawisz, Backspace go czyści.

Konfiguracja PS3
Spacja na przycisku lub pozycji klawisza podnosi przycisk.
Strzałki lub Tab przenoszą go z pozycji klawisza na pozycję klawisza.
Spacja lub Enter upuszcza go w tym miejscu.
Esc odkłada go tam, gdzie był, także podczas przeciągania myszą.</translation>
    </message>
    <message>
        <source>Receiver connected</source>
        <translation>Odbiornik podłączony</translation>
    </message>
    <message>
        <source>No receiver connected</source>
        <translation>Brak podłączonego odbiornika</translation>
    </message>
    <message>
        <source>, firmware %1</source>
        <translation>, firmware %1</translation>
    </message>
    <message>
        <source> (simulated receiver)</source>
        <translation> (symulowany odbiornik)</translation>
    </message>
    <message>
        <source>, profile %1</source>
        <translation>, profil %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
</context>
<context>
    <name>zx::PcPage</name>
    <message>
        <source>press a key</source>
        <translation>naciśnij klawisz</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>zx::ProfileFollowing</name>
    <message>
        <source>Following is off: </source>
        <translation>Podążanie za grą jest wyłączone: </translation>
    </message>
    <message>
        <source>Following is switched off.</source>
        <translation>Podążanie za grą zostało wyłączone.</translation>
    </message>
    <message>
        <source>Following starts once a rule names a program.</source>
        <translation>Podążanie za grą zacznie działać, gdy reguła wskaże program.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; into the receiver failed; following tries again.</source>
        <translation>Nie udało się zapisać „%1” w odbiorniku; podążanie za grą spróbuje ponownie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for a receiver.</source>
        <translation>„%1” czeka na odbiornik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: a page holds unsaved changes (save or undo them).</source>
        <translation>„%1” czeka: strona zawiera niezapisane zmiany (zapisz je lub cofnij).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits until the open box is closed.</source>
        <translation>„%1” czeka na zamknięcie otwartego okna dialogowego.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: the receiver takes one switch every few seconds.</source>
        <translation>„%1” czeka: odbiornik przyjmuje jedną zmianę profilu co kilka sekund.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows once the program stays in front.</source>
        <translation>„%1” zostanie wczytany, gdy program pozostanie na pierwszym planie.</translation>
    </message>
    <message>
        <source>Following the program in front.</source>
        <translation>Podążanie za programem na pierwszym planie.</translation>
    </message>
    <message>
        <source>the window is not ready</source>
        <translation>okno nie jest gotowe</translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation>żaden odbiornik nie jest podłączony</translation>
    </message>
    <message>
        <source>a page holds unsaved changes: save or undo them first</source>
        <translation>strona zawiera niezapisane zmiany: najpierw je zapisz lub cofnij</translation>
    </message>
    <message>
        <source>the receiver did not take the profile whole</source>
        <translation>odbiornik nie przyjął całego profilu</translation>
    </message>
</context>
<context>
    <name>zx::ProfilesPage</name>
    <message>
        <source> (folder)</source>
        <translation> (folder)</translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation>Zastosuj teraz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save pages as...</source>
        <translation>Zapisz strony jako...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Zmień nazwę...</translation>
    </message>
    <message>
        <source>Save what the receiver holds as...</source>
        <translation>Zapisz zawartość odbiornika jako...</translation>
    </message>
    <message>
        <source>Add program...</source>
        <translation>Dodaj program...</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Dodaj folder...</translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation>Wybierz okno</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń regułę</translation>
    </message>
    <message>
        <source>Follow the program in front</source>
        <translation>Podążaj za programem na pierwszym planie</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Uruchamiaj przy logowaniu</translation>
    </message>
    <message>
        <source>No rule matches:</source>
        <translation>Gdy żadna reguła nie pasuje:</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Biblioteka profili</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reguły</translation>
    </message>
    <message>
        <source>Program or folder</source>
        <translation>Program lub folder</translation>
    </message>
    <message>
        <source>Title holds</source>
        <translation>Tytuł zawiera</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>No rule matches</source>
        <translation>Gdy żadna reguła nie pasuje</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Podążanie za grą</translation>
    </message>
    <message>
        <source>The receiver holds: </source>
        <translation>Odbiornik zawiera: </translation>
    </message>
    <message>
        <source>no profile of the library</source>
        <translation>profil spoza biblioteki</translation>
    </message>
    <message>
        <source>Switches written by following: %1</source>
        <translation>Zmiany profilu zapisane przez podążanie za grą: %1</translation>
    </message>
    <message>
        <source>Leave the receiver as it is</source>
        <translation>Pozostaw odbiornik bez zmian</translation>
    </message>
    <message>
        <source>Set aside: </source>
        <translation>Pominięto: </translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the pages show.</source>
        <translation>Zapisano „%1”: zawartość stron.</translation>
    </message>
    <message>
        <source>No receiver is connected: there is nothing it holds to save.</source>
        <translation>Brak podłączonego odbiornika: nie ma czego zapisać.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the receiver holds.</source>
        <translation>Zapisano „%1”: zawartość odbiornika.</translation>
    </message>
    <message>
        <source>The receiver holds &quot;%1&quot;.</source>
        <translation>Odbiornik zawiera „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2.</source>
        <translation>Nie zapisano „%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>„%1” nazywa się teraz „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its rules are gone.</source>
        <translation>Usunięto „%1” i jego reguły.</translation>
    </message>
    <message>
        <source>No profile is called &quot;%1&quot;.</source>
        <translation>Nie ma profilu o nazwie „%1”.</translation>
    </message>
    <message>
        <source>%1 now asks for &quot;%2&quot;.</source>
        <translation>%1 używa teraz profilu „%2”.</translation>
    </message>
    <message>
        <source>The rule is gone.</source>
        <translation>Reguła została usunięta.</translation>
    </message>
    <message>
        <source>Bring the game&apos;s window to the front: taken in %1 s.</source>
        <translation>Przełącz na okno gry: przechwycenie za %1 s.</translation>
    </message>
    <message>
        <source>This window was in front: nothing was taken. Pick again with the game in front.</source>
        <translation>Na pierwszym planie było to okno: niczego nie przechwycono. Wybierz ponownie, gdy gra będzie na pierwszym planie.</translation>
    </message>
    <message>
        <source>Taken: %1.</source>
        <translation>Przechwycono: %1.</translation>
    </message>
    <message>
        <source>Save a profile first: the rule needs one.</source>
        <translation>Najpierw zapisz profil: reguła go wymaga.</translation>
    </message>
    <message>
        <source>Profile for %1:</source>
        <translation>Profil dla %1:</translation>
    </message>
    <message>
        <source>Save the pages as</source>
        <translation>Zapisz strony jako</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nazwa profilu:</translation>
    </message>
    <message>
        <source>Save what the receiver holds as</source>
        <translation>Zapisz zawartość odbiornika jako</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Save a profile first: a rule needs one.</source>
        <translation>Najpierw zapisz profil: każda reguła go wymaga.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>Dodaj program</translation>
    </message>
    <message>
        <source>Every program under the folder:</source>
        <translation>Wszystkie programy w folderze:</translation>
    </message>
    <message>
        <source>The program&apos;s file name (game.exe):</source>
        <translation>Nazwa pliku programu (game.exe):</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Dodaj regułę</translation>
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
        <translation>profil </translation>
    </message>
    <message>
        <source>Open the window</source>
        <translation>Otwórz okno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Zephyrix keeps following the game</source>
        <translation>Zephyrix nadal podąża za grą</translation>
    </message>
    <message>
        <source>The window is closed; the tray&apos;s menu opens it again or exits.</source>
        <translation>Okno jest zamknięte; z menu w zasobniku można je ponownie otworzyć lub zakończyć program.</translation>
    </message>
</context>
<context>
    <name>zx::Ps3Page</name>
    <message>
        <source>, on %1</source>
        <translation>, na %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Czułość: %1</translation>
    </message>
    <message>
        <source>Firing speed %1 times/Sec</source>
        <translation>Tempo ognia %1 razy/s</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>Podniesiono %1</translation>
    </message>
    <message>
        <source>over %1: %2</source>
        <translation>nad %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusto</translation>
    </message>
    <message>
        <source>%1 dropped on %2</source>
        <translation>Upuszczono %1 na %2</translation>
    </message>
    <message>
        <source>%1 dropped in the palette</source>
        <translation>Upuszczono %1 w palecie</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>Odłożono %1 na miejsce</translation>
    </message>
</context>
<context>
    <name>zx::SkinPage</name>
    <message>
        <source>Mouse pad quality</source>
        <translation>Jakość podkładki</translation>
    </message>
</context>
</TS>
