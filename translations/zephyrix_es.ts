<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zephyrix configuration files(*.map)</source>
        <translation>Archivos de configuración de Zephyrix (*.map)</translation>
    </message>
    <message>
        <source>Zephyrix settings files (*.json)</source>
        <translation>Archivos de ajustes de Zephyrix (*.json)</translation>
    </message>
    <message>
        <source>All Zephyrix files (*.map *.json)</source>
        <translation>Todos los archivos de Zephyrix (*.map *.json)</translation>
    </message>
    <message>
        <source>Export all settings</source>
        <translation>Exportar todos los ajustes</translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>no source tells which program is in front</source>
        <translation>ninguna fuente indica qué programa está en primer plano</translation>
    </message>
    <message>
        <source>a Wayland session tells no program which window is in front</source>
        <translation>una sesión Wayland no indica a ningún programa qué ventana está en primer plano</translation>
    </message>
    <message>
        <source>there is no X display (DISPLAY is not set)</source>
        <translation>no hay ninguna pantalla X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the window manager does not say which window is active</source>
        <translation>el gestor de ventanas no indica qué ventana está activa</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Put the cursor on a button label which you want to define.</source>
        <translation>Sitúe el cursor sobre la etiqueta del botón que desea definir.</translation>
    </message>
    <message>
        <source>Click on the lable to define the button.</source>
        <translation>Haga clic en la etiqueta para definir el botón.</translation>
    </message>
    <message>
        <source>Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, BACKSPACE to clear.</source>
        <translation>Pulse una tecla o una combinación de dos teclas; luego haga clic o pulse ENTER para definir; ESC para salir sin cambios, BACKSPACE para borrar.</translation>
    </message>
    <message>
        <source>Save the current settings to the hardware.</source>
        <translation>Guardar los ajustes actuales en el dispositivo.</translation>
    </message>
    <message>
        <source>Restore the factory default settings.</source>
        <translation>Restaurar los ajustes de fábrica.</translation>
    </message>
    <message>
        <source>Exit the software.</source>
        <translation>Salir del programa.</translation>
    </message>
    <message>
        <source>Load the settings from file.</source>
        <translation>Cargar los ajustes desde un archivo.</translation>
    </message>
    <message>
        <source>Save the current settings to file.</source>
        <translation>Guardar los ajustes actuales en un archivo.</translation>
    </message>
    <message>
        <source>Clear all the current settings.</source>
        <translation>Borrar todos los ajustes actuales.</translation>
    </message>
    <message>
        <source>Reload the settings from device.</source>
        <translation>Recargar los ajustes desde el dispositivo.</translation>
    </message>
    <message>
        <source>Click and Drag a button to be defined to a key on the device.</source>
        <translation>Haga clic y arrastre el botón que desea definir hasta una tecla del dispositivo.</translation>
    </message>
    <message>
        <source>Drop the selected button to a key position on the device.</source>
        <translation>Suelte el botón seleccionado sobre una posición de tecla del dispositivo.</translation>
    </message>
    <message>
        <source>Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.</source>
        <translation>Flechas: elegir una posición de tecla. Space o Enter: soltar. Esc: devolver a su sitio.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save the new settings into Zephyrix?</source>
        <translation>¿Guardar los nuevos ajustes en el Zephyrix?</translation>
    </message>
    <message>
        <source>Your changes have not been saved into the receiver, which is not connected. Exit anyway?</source>
        <translation>Los cambios no se han guardado en el receptor, que no está conectado. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Failed to access the PS3 settings in your Zephyrix!</source>
        <translation>¡No se pudo acceder a los ajustes PS3 de su Zephyrix!</translation>
    </message>
    <message>
        <source>Please Re-plug in your Zephyrix.<byte value="xd"/>
</source>
        <translation>Vuelva a conectar su Zephyrix.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>An error occurred during communicate with the device,  <byte value="xd"/>
re-plug in the device and re-start the software, if you still have the same error, please contact our technical support.</source>
        <translation>Se produjo un error en la comunicación con el dispositivo,  <byte value="xd"/>
vuelva a conectar el dispositivo y reinicie el programa; si el error persiste, póngase en contacto con nuestro soporte técnico.</translation>
    </message>
    <message>
        <source>The new PC settings have been saved in your Zephyrix sucessfully!</source>
        <translation>¡Los nuevos ajustes de PC se han guardado correctamente en su Zephyrix!</translation>
    </message>
    <message>
        <source>Zephyrix device not found. <byte value="xd"/>
Plug-in your Zephyrix Receiver dongle while press and hold the button on it!</source>
        <translation>No se encontró el dispositivo Zephyrix. <byte value="xd"/>
¡Conecte el receptor USB (dongle) Zephyrix mientras mantiene pulsado su botón!</translation>
    </message>
    <message>
        <source>No Change has been made!</source>
        <translation>¡No se ha realizado ningún cambio!</translation>
    </message>
    <message>
        <source>Error occurred in OpenFile().</source>
        <translation>Se produjo un error en OpenFile().</translation>
    </message>
    <message>
        <source>Corrupted File!</source>
        <translation>¡Archivo dañado!</translation>
    </message>
    <message>
        <source>Error occurred in ReadFile</source>
        <translation>Se produjo un error en ReadFile</translation>
    </message>
    <message>
        <source>Error occurred in CreateFile.</source>
        <translation>Se produjo un error en CreateFile.</translation>
    </message>
    <message>
        <source>Error occurred in WriteFile.</source>
        <translation>Se produjo un error en WriteFile.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Zephyrix doesn&apos;t exist, please plug it in your USB port!</source>
        <translation>No se encuentra el Zephyrix; ¡conéctelo a un puerto USB!</translation>
    </message>
    <message>
        <source>Your current firmware is not supported with this operation. <byte value="xd"/>
Upgrade your firmware with the newer version. <byte value="xd"/>
The new firmware can be found on our website at https://www.example.com/zephyrix/firmware.</source>
        <translation>Su firmware actual no admite esta operación. <byte value="xd"/>
Actualice el firmware a la versión más reciente. <byte value="xd"/>
Encontrará el nuevo firmware en nuestro sitio web: https://www.example.com/zephyrix/firmware.</translation>
    </message>
    <message>
        <source>Button mapping hasn&apos;t Completed!</source>
        <translation>¡La asignación de botones no se ha completado!</translation>
    </message>
    <message>
        <source>The new PS3 settings have been saved in your Zephyrix sucessfully!</source>
        <translation>¡Los nuevos ajustes de PS3 se han guardado correctamente en su Zephyrix!</translation>
    </message>
    <message>
        <source>This settings file cannot be used:</source>
        <translation>Este archivo de ajustes no se puede usar:</translation>
    </message>
    <message>
        <source>Nothing exported:</source>
        <translation>No se exportó nada:</translation>
    </message>
    <message>
        <source>Error at Finding PNG!</source>
        <translation>¡Error al buscar el PNG!</translation>
    </message>
    <message>
        <source>Error in LoadResource!</source>
        <translation>¡Error en LoadResource!</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>PC Setup</source>
        <translation>Configuración PC</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Cargar perfil</translation>
    </message>
    <message>
        <source>Save As Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>PS3 Setup</source>
        <translation>Configuración PS3</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>De fábrica</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Biblioteca de perfiles</translation>
    </message>
    <message>
        <source>Rules: the program in front, its profile</source>
        <translation>Reglas: el programa en primer plano y su perfil</translation>
    </message>
    <message>
        <source>Following the game</source>
        <translation>Seguimiento del juego</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Motion Definition</source>
        <translation>Sensor de movimiento</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensib.</translation>
    </message>
    <message>
        <source>Firing Speed</source>
        <translation>Cadencia</translation>
    </message>
    <message>
        <source>times/Sec</source>
        <translation>disparos/s</translation>
    </message>
    <message>
        <source>Mouse Pad Quanlity</source>
        <translation>Calidad del pad</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
</context>
<context>
    <name>zx::AboutBox</name>
    <message>
        <source>&amp;About Zephyrix_Config...</source>
        <translation>&amp;Acerca de Zephyrix_Config...</translation>
    </message>
    <message>
        <source>About CorvaneConfig</source>
        <translation>Acerca de CorvaneConfig</translation>
    </message>
    <message>
        <source>CorvaneConfig, Version 1.0</source>
        <translation>CorvaneConfig, versión 1.0</translation>
    </message>
    <message>
        <source>Version %1, revision %2</source>
        <translation>Versión %1, revisión %2</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software libre bajo la licencia GNU GPL, versión 3 o posterior</translation>
    </message>
    <message>
        <source>&amp;Licence...</source>
        <translation>&amp;Licencia...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>Licencia Pública General de GNU, versión 3</translation>
    </message>
</context>
<context>
    <name>zx::MainWindow</name>
    <message>
        <source>Keyboard and undo...</source>
        <translation>Teclado y deshacer...</translation>
    </message>
    <message>
        <source>Export all settings...</source>
        <translation>Exportar todos los ajustes...</translation>
    </message>
    <message>
        <source>Waiting for the zephyrix command to finish</source>
        <translation>Esperando a que termine el comando zephyrix</translation>
    </message>
    <message>
        <source>How it works
The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works from there, with or without this program.
The pages show what you edit. SAVE writes the page into the receiver and reads it back to check it; nothing reaches the receiver before that.
A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading one changes the page, not the receiver, until you press SAVE.
Undo and redo change the page only; they never touch the receiver.</source>
        <translation>Cómo funciona
El receptor guarda en su propia memoria un juego de teclas y la disposición PS3: el mando funciona a partir de ahí, con o sin este programa.
Las páginas muestran lo que edita. «Guardar» escribe la página en el receptor y la vuelve a leer para comprobarla; nada llega al receptor antes de eso.
Un archivo de perfil (.map) contiene las teclas de PC; un archivo de ajustes (.json) contiene todos los ajustes. Cargar uno cambia la página, no el receptor, hasta que pulse «Guardar».
Deshacer y rehacer solo cambian la página; nunca tocan el receptor.</translation>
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
        <translation>Ambas páginas
Tab, Shift+Tab: la etiqueta, el icono, la posición de tecla, el paso de la escala o el botón siguiente o anterior
Enter o Space: lo mismo que un clic
Ctrl+Tab: la otra página
Ctrl+Z: deshacer; Ctrl+Y o Ctrl+Shift+Z: rehacer (hasta la última carga desde el receptor)
F1: esta lista
Tecla de menú o Shift+F10: el menú de la ventana (Acerca de, Exportar todos los ajustes..., esta lista)

Configuración PC
Enter o Space sobre una etiqueta inicia la captura de su tecla: la siguiente tecla, o dos teclas pulsadas a la vez, pasan a ser su tecla. Enter termina la captura, Esc devuelve la tecla anterior, Backspace la borra.

Configuración PS3
Space sobre un botón o una posición de tecla recoge el botón.
Las teclas de flecha o Tab lo mueven de una posición de tecla a otra.
Space o Enter lo suelta ahí.
Esc lo devuelve a su sitio, también mientras el ratón lo arrastra.</translation>
    </message>
    <message>
        <source>Receiver connected</source>
        <translation>Receptor conectado</translation>
    </message>
    <message>
        <source>No receiver connected</source>
        <translation>Ningún receptor conectado</translation>
    </message>
    <message>
        <source>, firmware %1</source>
        <translation>, firmware %1</translation>
    </message>
    <message>
        <source> (simulated receiver)</source>
        <translation> (receptor simulado)</translation>
    </message>
    <message>
        <source>, profile %1</source>
        <translation>, perfil %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>zx::PcPage</name>
    <message>
        <source>press a key</source>
        <translation>pulse una tecla</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
</context>
<context>
    <name>zx::ProfileFollowing</name>
    <message>
        <source>Following is off: </source>
        <translation>Seguimiento no disponible: </translation>
    </message>
    <message>
        <source>Following is switched off.</source>
        <translation>El seguimiento está desactivado.</translation>
    </message>
    <message>
        <source>Following starts once a rule names a program.</source>
        <translation>El seguimiento empieza en cuanto una regla indica un programa.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; into the receiver failed; following tries again.</source>
        <translation>No se pudo escribir «%1» en el receptor; el seguimiento lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for a receiver.</source>
        <translation>«%1» espera un receptor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: a page holds unsaved changes (save or undo them).</source>
        <translation>«%1» espera: una página tiene cambios sin guardar (guárdelos o deshágalos).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits until the open box is closed.</source>
        <translation>«%1» espera a que se cierre el cuadro de diálogo abierto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: the receiver takes one switch every few seconds.</source>
        <translation>«%1» espera: el receptor solo acepta un cambio cada pocos segundos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows once the program stays in front.</source>
        <translation>«%1» se aplicará cuando el programa permanezca en primer plano.</translation>
    </message>
    <message>
        <source>Following the program in front.</source>
        <translation>Siguiendo el programa en primer plano.</translation>
    </message>
    <message>
        <source>the window is not ready</source>
        <translation>la ventana no está lista</translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation>no hay ningún receptor conectado</translation>
    </message>
    <message>
        <source>a page holds unsaved changes: save or undo them first</source>
        <translation>una página tiene cambios sin guardar: guárdelos o deshágalos primero</translation>
    </message>
    <message>
        <source>the receiver did not take the profile whole</source>
        <translation>el receptor no aceptó el perfil completo</translation>
    </message>
</context>
<context>
    <name>zx::ProfilesPage</name>
    <message>
        <source> (folder)</source>
        <translation> (carpeta)</translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation>Aplicar ahora</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save pages as...</source>
        <translation>Guardar páginas como...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Save what the receiver holds as...</source>
        <translation>Guardar el contenido del receptor como...</translation>
    </message>
    <message>
        <source>Add program...</source>
        <translation>Añadir programa...</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation>Elegir una ventana</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Follow the program in front</source>
        <translation>Seguir el programa en primer plano</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>No rule matches:</source>
        <translation>Ninguna regla coincide:</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Biblioteca de perfiles</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Program or folder</source>
        <translation>Programa o carpeta</translation>
    </message>
    <message>
        <source>Title holds</source>
        <translation>El título contiene</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>No rule matches</source>
        <translation>Ninguna regla coincide</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>The receiver holds: </source>
        <translation>El receptor contiene: </translation>
    </message>
    <message>
        <source>no profile of the library</source>
        <translation>ningún perfil de la biblioteca</translation>
    </message>
    <message>
        <source>Switches written by following: %1</source>
        <translation>Cambios escritos por el seguimiento: %1</translation>
    </message>
    <message>
        <source>Leave the receiver as it is</source>
        <translation>Dejar el receptor como está</translation>
    </message>
    <message>
        <source>Set aside: </source>
        <translation>Apartado: </translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the pages show.</source>
        <translation>«%1» guardado: lo que muestran las páginas.</translation>
    </message>
    <message>
        <source>No receiver is connected: there is nothing it holds to save.</source>
        <translation>No hay ningún receptor conectado: no hay contenido que guardar.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the receiver holds.</source>
        <translation>«%1» guardado: lo que contiene el receptor.</translation>
    </message>
    <message>
        <source>The receiver holds &quot;%1&quot;.</source>
        <translation>El receptor contiene «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2.</source>
        <translation>«%1» no se escribió: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>«%1» ahora se llama «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its rules are gone.</source>
        <translation>«%1» y sus reglas se han eliminado.</translation>
    </message>
    <message>
        <source>No profile is called &quot;%1&quot;.</source>
        <translation>Ningún perfil se llama «%1».</translation>
    </message>
    <message>
        <source>%1 now asks for &quot;%2&quot;.</source>
        <translation>%1 ahora pide «%2».</translation>
    </message>
    <message>
        <source>The rule is gone.</source>
        <translation>La regla se ha eliminado.</translation>
    </message>
    <message>
        <source>Bring the game&apos;s window to the front: taken in %1 s.</source>
        <translation>Ponga la ventana del juego en primer plano: se capturará en %1 s.</translation>
    </message>
    <message>
        <source>This window was in front: nothing was taken. Pick again with the game in front.</source>
        <translation>Esta ventana estaba en primer plano: no se capturó nada. Vuelva a elegir con el juego en primer plano.</translation>
    </message>
    <message>
        <source>Taken: %1.</source>
        <translation>Capturado: %1.</translation>
    </message>
    <message>
        <source>Save a profile first: the rule needs one.</source>
        <translation>Guarde primero un perfil: la regla necesita uno.</translation>
    </message>
    <message>
        <source>Profile for %1:</source>
        <translation>Perfil para %1:</translation>
    </message>
    <message>
        <source>Save the pages as</source>
        <translation>Guardar las páginas como</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nombre del perfil:</translation>
    </message>
    <message>
        <source>Save what the receiver holds as</source>
        <translation>Guardar el contenido del receptor como</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>Save a profile first: a rule needs one.</source>
        <translation>Guarde primero un perfil: una regla necesita uno.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>Añadir programa</translation>
    </message>
    <message>
        <source>Every program under the folder:</source>
        <translation>Todos los programas de la carpeta:</translation>
    </message>
    <message>
        <source>The program&apos;s file name (game.exe):</source>
        <translation>Nombre de archivo del programa (game.exe):</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Añadir regla</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Zephyrix: </source>
        <translation>Zephyrix: </translation>
    </message>
    <message>
        <source>profile </source>
        <translation>perfil </translation>
    </message>
    <message>
        <source>Open the window</source>
        <translation>Abrir la ventana</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Zephyrix keeps following the game</source>
        <translation>Zephyrix continúa siguiendo el juego</translation>
    </message>
    <message>
        <source>The window is closed; the tray&apos;s menu opens it again or exits.</source>
        <translation>La ventana está cerrada; el menú de la bandeja del sistema permite volver a abrirla o salir.</translation>
    </message>
</context>
<context>
    <name>zx::Ps3Page</name>
    <message>
        <source>, on %1</source>
        <translation>, en %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Sensibilidad: %1</translation>
    </message>
    <message>
        <source>Firing speed %1 times/Sec</source>
        <translation>Cadencia: %1 disparos/s</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 recogido</translation>
    </message>
    <message>
        <source>over %1: %2</source>
        <translation>sobre %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1 dropped on %2</source>
        <translation>%1 soltado en %2</translation>
    </message>
    <message>
        <source>%1 dropped in the palette</source>
        <translation>%1 soltado en la paleta</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 devuelto a su sitio</translation>
    </message>
</context>
<context>
    <name>zx::SkinPage</name>
    <message>
        <source>Mouse pad quality</source>
        <translation>Calidad de la alfombrilla</translation>
    </message>
</context>
</TS>
