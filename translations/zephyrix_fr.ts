<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zephyrix configuration files(*.map)</source>
        <translation>Fichiers de configuration Zephyrix (*.map)</translation>
    </message>
    <message>
        <source>Zephyrix settings files (*.json)</source>
        <translation>Fichiers de réglages Zephyrix (*.json)</translation>
    </message>
    <message>
        <source>All Zephyrix files (*.map *.json)</source>
        <translation>Tous les fichiers Zephyrix (*.map *.json)</translation>
    </message>
    <message>
        <source>Export all settings</source>
        <translation>Exporter tous les réglages</translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>no source tells which program is in front</source>
        <translation>aucune source n’indique quel programme est au premier plan</translation>
    </message>
    <message>
        <source>a Wayland session tells no program which window is in front</source>
        <translation>une session Wayland n’indique à aucun programme quelle fenêtre est au premier plan</translation>
    </message>
    <message>
        <source>there is no X display (DISPLAY is not set)</source>
        <translation>aucun affichage X (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>the window manager does not say which window is active</source>
        <translation>le gestionnaire de fenêtres n’indique pas quelle fenêtre est active</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Put the cursor on a button label which you want to define.</source>
        <translation>Placez le curseur sur l’étiquette du bouton à définir.</translation>
    </message>
    <message>
        <source>Click on the lable to define the button.</source>
        <translation>Cliquez sur l’étiquette pour définir le bouton.</translation>
    </message>
    <message>
        <source>Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, BACKSPACE to clear.</source>
        <translation>Appuyez sur une touche ou deux touches ensemble, puis cliquez ou appuyez sur ENTER pour définir ; ESC pour annuler, BACKSPACE pour effacer.</translation>
    </message>
    <message>
        <source>Save the current settings to the hardware.</source>
        <translation>Enregistrer les réglages actuels dans l’appareil.</translation>
    </message>
    <message>
        <source>Restore the factory default settings.</source>
        <translation>Rétablir les réglages d’usine.</translation>
    </message>
    <message>
        <source>Exit the software.</source>
        <translation>Quitter le logiciel.</translation>
    </message>
    <message>
        <source>Load the settings from file.</source>
        <translation>Charger les réglages depuis un fichier.</translation>
    </message>
    <message>
        <source>Save the current settings to file.</source>
        <translation>Enregistrer les réglages actuels dans un fichier.</translation>
    </message>
    <message>
        <source>Clear all the current settings.</source>
        <translation>Effacer tous les réglages actuels.</translation>
    </message>
    <message>
        <source>Reload the settings from device.</source>
        <translation>Recharger les réglages depuis l’appareil.</translation>
    </message>
    <message>
        <source>Click and Drag a button to be defined to a key on the device.</source>
        <translation>Cliquez et faites glisser un bouton à définir vers une touche de l’appareil.</translation>
    </message>
    <message>
        <source>Drop the selected button to a key position on the device.</source>
        <translation>Déposez le bouton sélectionné sur une position de touche de l’appareil.</translation>
    </message>
    <message>
        <source>Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.</source>
        <translation>Flèches : choisir une position de touche. Space ou Enter : déposer. Esc : remettre en place.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save the new settings into Zephyrix?</source>
        <translation>Enregistrer les nouveaux réglages dans le Zephyrix ?</translation>
    </message>
    <message>
        <source>Your changes have not been saved into the receiver, which is not connected. Exit anyway?</source>
        <translation>Vos modifications n’ont pas été enregistrées dans le récepteur, qui n’est pas connecté. Quitter quand même ?</translation>
    </message>
    <message>
        <source>Failed to access the PS3 settings in your Zephyrix!</source>
        <translation>Impossible d’accéder aux réglages PS3 de votre Zephyrix !</translation>
    </message>
    <message>
        <source>Please Re-plug in your Zephyrix.<byte value="xd"/>
</source>
        <translation>Veuillez rebrancher votre Zephyrix.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>An error occurred during communicate with the device,  <byte value="xd"/>
re-plug in the device and re-start the software, if you still have the same error, please contact our technical support.</source>
        <translation>Une erreur s’est produite lors de la communication avec l’appareil,  <byte value="xd"/>
rebranchez l’appareil et redémarrez le logiciel ; si l’erreur persiste, veuillez contacter notre support technique.</translation>
    </message>
    <message>
        <source>The new PC settings have been saved in your Zephyrix sucessfully!</source>
        <translation>Les nouveaux réglages PC ont bien été enregistrés dans votre Zephyrix !</translation>
    </message>
    <message>
        <source>Zephyrix device not found. <byte value="xd"/>
Plug-in your Zephyrix Receiver dongle while press and hold the button on it!</source>
        <translation>Appareil Zephyrix introuvable. <byte value="xd"/>
Branchez le dongle récepteur Zephyrix en maintenant son bouton enfoncé !</translation>
    </message>
    <message>
        <source>No Change has been made!</source>
        <translation>Aucune modification n’a été effectuée !</translation>
    </message>
    <message>
        <source>Error occurred in OpenFile().</source>
        <translation>Une erreur s’est produite dans OpenFile().</translation>
    </message>
    <message>
        <source>Corrupted File!</source>
        <translation>Fichier corrompu !</translation>
    </message>
    <message>
        <source>Error occurred in ReadFile</source>
        <translation>Une erreur s’est produite dans ReadFile</translation>
    </message>
    <message>
        <source>Error occurred in CreateFile.</source>
        <translation>Une erreur s’est produite dans CreateFile.</translation>
    </message>
    <message>
        <source>Error occurred in WriteFile.</source>
        <translation>Une erreur s’est produite dans WriteFile.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Zephyrix doesn&apos;t exist, please plug it in your USB port!</source>
        <translation>Zephyrix introuvable, veuillez le brancher sur un port USB !</translation>
    </message>
    <message>
        <source>Your current firmware is not supported with this operation. <byte value="xd"/>
Upgrade your firmware with the newer version. <byte value="xd"/>
The new firmware can be found on our website at https://www.example.com/zephyrix/firmware.</source>
        <translation>Votre firmware actuel ne prend pas en charge cette opération. <byte value="xd"/>
Mettez à jour votre firmware avec la version la plus récente. <byte value="xd"/>
Le nouveau firmware est disponible sur notre site web à l’adresse https://www.example.com/zephyrix/firmware.</translation>
    </message>
    <message>
        <source>Button mapping hasn&apos;t Completed!</source>
        <translation>L’assignation des boutons n’est pas terminée !</translation>
    </message>
    <message>
        <source>The new PS3 settings have been saved in your Zephyrix sucessfully!</source>
        <translation>Les nouveaux réglages PS3 ont bien été enregistrés dans votre Zephyrix !</translation>
    </message>
    <message>
        <source>This settings file cannot be used:</source>
        <translation>Ce fichier de réglages ne peut pas être utilisé :</translation>
    </message>
    <message>
        <source>Nothing exported:</source>
        <translation>Rien n’a été exporté :</translation>
    </message>
    <message>
        <source>Error at Finding PNG!</source>
        <translation>Erreur lors de la recherche du PNG !</translation>
    </message>
    <message>
        <source>Error in LoadResource!</source>
        <translation>Erreur dans LoadResource !</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>PC Setup</source>
        <translation>Configuration PC</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉTABLIR</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Charger profil</translation>
    </message>
    <message>
        <source>Save As Profile</source>
        <translation>Enregistrer profil</translation>
    </message>
    <message>
        <source>PS3 Setup</source>
        <translation>Configuration PS3</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Bibliothèque de profils</translation>
    </message>
    <message>
        <source>Rules: the program in front, its profile</source>
        <translation>Règles : le programme au premier plan et son profil</translation>
    </message>
    <message>
        <source>Following the game</source>
        <translation>Suivi du jeu</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Motion Definition</source>
        <translation>Capteur d’inclinaison</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Firing Speed</source>
        <translation>Vitesse de tir</translation>
    </message>
    <message>
        <source>times/Sec</source>
        <translation>coups/s</translation>
    </message>
    <message>
        <source>Mouse Pad Quanlity</source>
        <translation>Qualité du tapis</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
</context>
<context>
    <name>zx::AboutBox</name>
    <message>
        <source>&amp;About Zephyrix_Config...</source>
        <translation>À &amp;propos de Zephyrix_Config...</translation>
    </message>
    <message>
        <source>About CorvaneConfig</source>
        <translation>À propos de CorvaneConfig</translation>
    </message>
    <message>
        <source>CorvaneConfig, Version 1.0</source>
        <translation>CorvaneConfig, version 1.0</translation>
    </message>
    <message>
        <source>Version %1, revision %2</source>
        <translation>Version %1, révision %2</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Logiciel libre sous licence GNU GPL, version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>&amp;Licence...</source>
        <translation>&amp;Licence...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>Licence publique générale GNU, version 3</translation>
    </message>
</context>
<context>
    <name>zx::MainWindow</name>
    <message>
        <source>Keyboard and undo...</source>
        <translation>Clavier et annulation...</translation>
    </message>
    <message>
        <source>Export all settings...</source>
        <translation>Exporter tous les réglages...</translation>
    </message>
    <message>
        <source>Waiting for the zephyrix command to finish</source>
        <translation>Attente de la fin de la commande zephyrix</translation>
    </message>
    <message>
        <source>How it works
The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works from there, with or without this program.
The pages show what you edit. SAVE writes the page into the receiver and reads it back to check it; nothing reaches the receiver before that.
A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading one changes the page, not the receiver, until you press SAVE.
Undo and redo change the page only; they never touch the receiver.</source>
        <translation>Fonctionnement
Le récepteur garde dans sa propre mémoire un jeu de touches et la disposition PS3 : la manette fonctionne à partir de là, avec ou sans ce programme.
Les pages montrent ce que vous modifiez. VALIDER écrit la page dans le récepteur puis la relit pour la vérifier ; rien n’atteint le récepteur avant cela.
Un fichier de profil (.map) contient les touches PC ; un fichier de réglages (.json) contient tous les réglages. En charger un modifie la page, pas le récepteur, jusqu’à ce que vous appuyiez sur VALIDER.
Annuler et refaire ne modifient que la page ; ils ne touchent jamais au récepteur.</translation>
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
        <translation>Les deux pages
Tab, Shift+Tab : étiquette, icône, position de touche, cran d’échelle ou bouton suivant ou précédent
Enter ou Space : l’équivalent d’un clic
Ctrl+Tab : l’autre page
Ctrl+Z : annuler ; Ctrl+Y ou Ctrl+Shift+Z : refaire (jusqu’au dernier chargement depuis le récepteur)
F1 : cette liste
Touche Menu ou Shift+F10 : le menu de la fenêtre (À propos, Exporter tous les réglages..., cette liste)

Configuration PC
Enter ou Space sur une étiquette lance la capture de sa touche : la touche suivante, ou deux touches maintenues ensemble, devient sa touche. Enter termine la capture, Esc remet l’ancienne touche, Backspace l’efface.

Configuration PS3
Space sur un bouton ou une position de touche saisit le bouton.
Les touches fléchées ou Tab le déplacent d’une position de touche à l’autre.
Space ou Enter le dépose à cet endroit.
Esc le remet à sa place, y compris pendant un glissement à la souris.</translation>
    </message>
    <message>
        <source>Receiver connected</source>
        <translation>Récepteur connecté</translation>
    </message>
    <message>
        <source>No receiver connected</source>
        <translation>Aucun récepteur connecté</translation>
    </message>
    <message>
        <source>, firmware %1</source>
        <translation>, firmware %1</translation>
    </message>
    <message>
        <source> (simulated receiver)</source>
        <translation> (récepteur simulé)</translation>
    </message>
    <message>
        <source>, profile %1</source>
        <translation>, profil %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>zx::PcPage</name>
    <message>
        <source>press a key</source>
        <translation>appuyez sur une touche</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>zx::ProfileFollowing</name>
    <message>
        <source>Following is off: </source>
        <translation>Suivi impossible : </translation>
    </message>
    <message>
        <source>Following is switched off.</source>
        <translation>Le suivi est désactivé.</translation>
    </message>
    <message>
        <source>Following starts once a rule names a program.</source>
        <translation>Le suivi démarre dès qu’une règle désigne un programme.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; into the receiver failed; following tries again.</source>
        <translation>L’écriture de « %1 » dans le récepteur a échoué ; le suivi réessaie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for a receiver.</source>
        <translation>« %1 » attend un récepteur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: a page holds unsaved changes (save or undo them).</source>
        <translation>« %1 » attend : une page contient des modifications non enregistrées (enregistrez-les ou annulez-les).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits until the open box is closed.</source>
        <translation>« %1 » attend la fermeture de la boîte de dialogue ouverte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: the receiver takes one switch every few seconds.</source>
        <translation>« %1 » attend : le récepteur n’accepte qu’un changement toutes les quelques secondes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows once the program stays in front.</source>
        <translation>« %1 » suivra dès que le programme restera au premier plan.</translation>
    </message>
    <message>
        <source>Following the program in front.</source>
        <translation>Suivi du programme au premier plan.</translation>
    </message>
    <message>
        <source>the window is not ready</source>
        <translation>la fenêtre n’est pas prête</translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation>aucun récepteur n’est connecté</translation>
    </message>
    <message>
        <source>a page holds unsaved changes: save or undo them first</source>
        <translation>une page contient des modifications non enregistrées : enregistrez-les ou annulez-les d’abord</translation>
    </message>
    <message>
        <source>the receiver did not take the profile whole</source>
        <translation>le récepteur n’a pas accepté le profil en entier</translation>
    </message>
</context>
<context>
    <name>zx::ProfilesPage</name>
    <message>
        <source> (folder)</source>
        <translation> (dossier)</translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation>Appliquer maintenant</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save pages as...</source>
        <translation>Enregistrer les pages sous...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Save what the receiver holds as...</source>
        <translation>Enregistrer le contenu du récepteur sous...</translation>
    </message>
    <message>
        <source>Add program...</source>
        <translation>Ajouter un programme...</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation>Choisir une fenêtre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Follow the program in front</source>
        <translation>Suivre le programme au premier plan</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Démarrer à l’ouverture de session</translation>
    </message>
    <message>
        <source>No rule matches:</source>
        <translation>Aucune règle ne correspond :</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Bibliothèque de profils</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Program or folder</source>
        <translation>Programme ou dossier</translation>
    </message>
    <message>
        <source>Title holds</source>
        <translation>Le titre contient</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>No rule matches</source>
        <translation>Aucune règle ne correspond</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>The receiver holds: </source>
        <translation>Le récepteur contient : </translation>
    </message>
    <message>
        <source>no profile of the library</source>
        <translation>aucun profil de la bibliothèque</translation>
    </message>
    <message>
        <source>Switches written by following: %1</source>
        <translation>Changements écrits par le suivi : %1</translation>
    </message>
    <message>
        <source>Leave the receiver as it is</source>
        <translation>Laisser le récepteur tel quel</translation>
    </message>
    <message>
        <source>Set aside: </source>
        <translation>Mis de côté : </translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the pages show.</source>
        <translation>« %1 » enregistré : le contenu des pages.</translation>
    </message>
    <message>
        <source>No receiver is connected: there is nothing it holds to save.</source>
        <translation>Aucun récepteur n’est connecté : il n’y a aucun contenu à enregistrer.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the receiver holds.</source>
        <translation>« %1 » enregistré : le contenu du récepteur.</translation>
    </message>
    <message>
        <source>The receiver holds &quot;%1&quot;.</source>
        <translation>Le récepteur contient « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2.</source>
        <translation>« %1 » n’a pas été écrit : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>« %1 » s’appelle désormais « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its rules are gone.</source>
        <translation>« %1 » et ses règles ont été supprimés.</translation>
    </message>
    <message>
        <source>No profile is called &quot;%1&quot;.</source>
        <translation>Aucun profil ne s’appelle « %1 ».</translation>
    </message>
    <message>
        <source>%1 now asks for &quot;%2&quot;.</source>
        <translation>%1 demande désormais « %2 ».</translation>
    </message>
    <message>
        <source>The rule is gone.</source>
        <translation>La règle a été supprimée.</translation>
    </message>
    <message>
        <source>Bring the game&apos;s window to the front: taken in %1 s.</source>
        <translation>Mettez la fenêtre du jeu au premier plan : capture dans %1 s.</translation>
    </message>
    <message>
        <source>This window was in front: nothing was taken. Pick again with the game in front.</source>
        <translation>Cette fenêtre était au premier plan : rien n’a été capturé. Recommencez avec le jeu au premier plan.</translation>
    </message>
    <message>
        <source>Taken: %1.</source>
        <translation>Capturé : %1.</translation>
    </message>
    <message>
        <source>Save a profile first: the rule needs one.</source>
        <translation>Enregistrez d’abord un profil : la règle en a besoin.</translation>
    </message>
    <message>
        <source>Profile for %1:</source>
        <translation>Profil pour %1 :</translation>
    </message>
    <message>
        <source>Save the pages as</source>
        <translation>Enregistrer les pages sous</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Save what the receiver holds as</source>
        <translation>Enregistrer le contenu du récepteur sous</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Save a profile first: a rule needs one.</source>
        <translation>Enregistrez d’abord un profil : une règle en a besoin.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>Ajouter un programme</translation>
    </message>
    <message>
        <source>Every program under the folder:</source>
        <translation>Tous les programmes du dossier :</translation>
    </message>
    <message>
        <source>The program&apos;s file name (game.exe):</source>
        <translation>Nom de fichier du programme (game.exe) :</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Ajouter une règle</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Zephyrix: </source>
        <translation>Zephyrix : </translation>
    </message>
    <message>
        <source>profile </source>
        <translation>profil </translation>
    </message>
    <message>
        <source>Open the window</source>
        <translation>Ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Zephyrix keeps following the game</source>
        <translation>Zephyrix continue de suivre le jeu</translation>
    </message>
    <message>
        <source>The window is closed; the tray&apos;s menu opens it again or exits.</source>
        <translation>La fenêtre est fermée ; le menu de la zone de notification permet de la rouvrir ou de quitter.</translation>
    </message>
</context>
<context>
    <name>zx::Ps3Page</name>
    <message>
        <source>, on %1</source>
        <translation>, sur %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Sensibilité : %1</translation>
    </message>
    <message>
        <source>Firing speed %1 times/Sec</source>
        <translation>Vitesse de tir : %1 coups/s</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 saisi</translation>
    </message>
    <message>
        <source>over %1: %2</source>
        <translation>sur %1 : %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 dropped on %2</source>
        <translation>%1 déposé sur %2</translation>
    </message>
    <message>
        <source>%1 dropped in the palette</source>
        <translation>%1 déposé dans la palette</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 remis en place</translation>
    </message>
</context>
<context>
    <name>zx::SkinPage</name>
    <message>
        <source>Mouse pad quality</source>
        <translation>Qualité du tapis</translation>
    </message>
</context>
</TS>
