<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zephyrix configuration files(*.map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephyrix settings files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Zephyrix files (*.map *.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>no source tells which program is in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Wayland session tells no program which window is in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no X display (DISPLAY is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window manager does not say which window is active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Put the cursor on a button label which you want to define.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the lable to define the button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, BACKSPACE to clear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current settings to the hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the factory default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the settings from file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current settings to file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all the current settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the settings from device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and Drag a button to be defined to a key on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop the selected button to a key position on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save the new settings into Zephyrix?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes have not been saved into the receiver, which is not connected. Exit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to access the PS3 settings in your Zephyrix!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Re-plug in your Zephyrix.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during communicate with the device,  <byte value="xd"/>
re-plug in the device and re-start the software, if you still have the same error, please contact our technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new PC settings have been saved in your Zephyrix sucessfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephyrix device not found. <byte value="xd"/>
Plug-in your Zephyrix Receiver dongle while press and hold the button on it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Change has been made!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred in OpenFile().</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupted File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred in ReadFile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred in CreateFile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred in WriteFile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephyrix doesn&apos;t exist, please plug it in your USB port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current firmware is not supported with this operation. <byte value="xd"/>
Upgrade your firmware with the newer version. <byte value="xd"/>
The new firmware can be found on our website at https://www.example.com/zephyrix/firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button mapping hasn&apos;t Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new PS3 settings have been saved in your Zephyrix sucessfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This settings file cannot be used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing exported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error at Finding PNG!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in LoadResource!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>PC Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PS3 Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules: the program in front, its profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firing Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times/Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Pad Quanlity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::AboutBox</name>
    <message>
        <source>&amp;About Zephyrix_Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About CorvaneConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CorvaneConfig, Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1, revision %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Licence...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::MainWindow</name>
    <message>
        <source>Keyboard and undo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the zephyrix command to finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it works
The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works from there, with or without this program.
The pages show what you edit. SAVE writes the page into the receiver and reads it back to check it; nothing reaches the receiver before that.
A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading one changes the page, not the receiver, until you press SAVE.
Undo and redo change the page only; they never touch the receiver.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No receiver connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, firmware %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (simulated receiver)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, profile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::PcPage</name>
    <message>
        <source>press a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::ProfileFollowing</name>
    <message>
        <source>Following is off: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following starts once a rule names a program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; into the receiver failed; following tries again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for a receiver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: a page holds unsaved changes (save or undo them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits until the open box is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: the receiver takes one switch every few seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows once the program stays in front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following the program in front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window is not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a page holds unsaved changes: save or undo them first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the receiver did not take the profile whole</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::ProfilesPage</name>
    <message>
        <source> (folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save pages as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save what the receiver holds as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add program...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the program in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rule matches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rule matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver holds: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no profile of the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches written by following: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the receiver as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set aside: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the pages show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No receiver is connected: there is nothing it holds to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the receiver holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver holds &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its rules are gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profile is called &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now asks for &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the game&apos;s window to the front: taken in %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window was in front: nothing was taken. Pick again with the game in front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a profile first: the rule needs one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile for %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the pages as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save what the receiver holds as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a profile first: a rule needs one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every program under the folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s file name (game.exe):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephyrix: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profile </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephyrix keeps following the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window is closed; the tray&apos;s menu opens it again or exits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::Ps3Page</name>
    <message>
        <source>, on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firing speed %1 times/Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dropped on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dropped in the palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::SkinPage</name>
    <message>
        <source>Mouse pad quality</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
