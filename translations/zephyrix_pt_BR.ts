<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zephyrix configuration files(*.map)</source>
        <translation>Arquivos de configuração do Zephyrix (*.map)</translation>
    </message>
    <message>
        <source>Zephyrix settings files (*.json)</source>
        <translation>Arquivos de configurações do Zephyrix (*.json)</translation>
    </message>
    <message>
        <source>All Zephyrix files (*.map *.json)</source>
        <translation>Todos os arquivos do Zephyrix (*.map *.json)</translation>
    </message>
    <message>
        <source>Export all settings</source>
        <translation>Exportar todas as configurações</translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>no source tells which program is in front</source>
        <translation>nenhuma fonte informa qual programa está em primeiro plano</translation>
    </message>
    <message>
        <source>a Wayland session tells no program which window is in front</source>
        <translation>uma sessão Wayland não informa a nenhum programa qual janela está em primeiro plano</translation>
    </message>
    <message>
        <source>there is no X display (DISPLAY is not set)</source>
        <translation>não há display X (a variável DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>the window manager does not say which window is active</source>
        <translation>o gerenciador de janelas não informa qual janela está ativa</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Put the cursor on a button label which you want to define.</source>
        <translation>Posicione o cursor sobre o rótulo do botão que deseja definir.</translation>
    </message>
    <message>
        <source>Click on the lable to define the button.</source>
        <translation>Clique no rótulo para definir o botão.</translation>
    </message>
    <message>
        <source>Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, BACKSPACE to clear.</source>
        <translation>Pressione uma tecla ou combinação de duas teclas; depois clique ou pressione ENTER para definir; ESC para sair sem alterar, BACKSPACE para limpar.</translation>
    </message>
    <message>
        <source>Save the current settings to the hardware.</source>
        <translation>Salvar as configurações atuais no dispositivo.</translation>
    </message>
    <message>
        <source>Restore the factory default settings.</source>
        <translation>Restaurar as configurações de fábrica.</translation>
    </message>
    <message>
        <source>Exit the software.</source>
        <translation>Sair do programa.</translation>
    </message>
    <message>
        <source>Load the settings from file.</source>
        <translation>Carregar as configurações de um arquivo.</translation>
    </message>
    <message>
        <source>Save the current settings to file.</source>
        <translation>Salvar as configurações atuais em um arquivo.</translation>
    </message>
    <message>
        <source>Clear all the current settings.</source>
        <translation>Limpar todas as configurações atuais.</translation>
    </message>
    <message>
        <source>Reload the settings from device.</source>
        <translation>Recarregar as configurações do dispositivo.</translation>
    </message>
    <message>
        <source>Click and Drag a button to be defined to a key on the device.</source>
        <translation>Clique e arraste o botão a definir até uma tecla do dispositivo.</translation>
    </message>
    <message>
        <source>Drop the selected button to a key position on the device.</source>
        <translation>Solte o botão selecionado em uma posição de tecla do dispositivo.</translation>
    </message>
    <message>
        <source>Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.</source>
        <translation>Setas: escolher a posição de tecla. Space ou Enter: soltar. Esc: devolver.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save the new settings into Zephyrix?</source>
        <translation>Salvar as novas configurações no Zephyrix?</translation>
    </message>
    <message>
        <source>Your changes have not been saved into the receiver, which is not connected. Exit anyway?</source>
        <translation>Suas alterações não foram salvas no receptor, que não está conectado. Sair mesmo assim?</translation>
    </message>
    <message>
        <source>Failed to access the PS3 settings in your Zephyrix!</source>
        <translation>Falha ao acessar as configurações de PS3 do seu Zephyrix!</translation>
    </message>
    <message>
        <source>Please Re-plug in your Zephyrix.<byte value="xd"/>
</source>
        <translation>Desconecte e conecte novamente o seu Zephyrix.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>An error occurred during communicate with the device,  <byte value="xd"/>
re-plug in the device and re-start the software, if you still have the same error, please contact our technical support.</source>
        <translation>Ocorreu um erro na comunicação com o dispositivo. <byte value="xd"/>
Reconecte o dispositivo e reinicie o programa; se o erro persistir, entre em contato com o nosso suporte técnico.</translation>
    </message>
    <message>
        <source>The new PC settings have been saved in your Zephyrix sucessfully!</source>
        <translation>As novas configurações de PC foram salvas com sucesso no seu Zephyrix!</translation>
    </message>
    <message>
        <source>Zephyrix device not found. <byte value="xd"/>
Plug-in your Zephyrix Receiver dongle while press and hold the button on it!</source>
        <translation>Dispositivo Zephyrix não encontrado. <byte value="xd"/>
Conecte o dongle receptor do Zephyrix mantendo pressionado o botão dele!</translation>
    </message>
    <message>
        <source>No Change has been made!</source>
        <translation>Nenhuma alteração foi feita!</translation>
    </message>
    <message>
        <source>Error occurred in OpenFile().</source>
        <translation>Ocorreu um erro em OpenFile().</translation>
    </message>
    <message>
        <source>Corrupted File!</source>
        <translation>Arquivo corrompido!</translation>
    </message>
    <message>
        <source>Error occurred in ReadFile</source>
        <translation>Ocorreu um erro em ReadFile</translation>
    </message>
    <message>
        <source>Error occurred in CreateFile.</source>
        <translation>Ocorreu um erro em CreateFile.</translation>
    </message>
    <message>
        <source>Error occurred in WriteFile.</source>
        <translation>Ocorreu um erro em WriteFile.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Zephyrix doesn&apos;t exist, please plug it in your USB port!</source>
        <translation>O Zephyrix não foi encontrado; conecte-o a uma porta USB!</translation>
    </message>
    <message>
        <source>Your current firmware is not supported with this operation. <byte value="xd"/>
Upgrade your firmware with the newer version. <byte value="xd"/>
The new firmware can be found on our website at https://www.example.com/zephyrix/firmware.</source>
        <translation>Seu firmware atual não é compatível com esta operação. <byte value="xd"/>
Atualize o firmware para a versão mais recente. <byte value="xd"/>
O novo firmware está disponível em nosso site, em https://www.example.com/zephyrix/firmware.</translation>
    </message>
    <message>
        <source>Button mapping hasn&apos;t Completed!</source>
        <translation>O mapeamento dos botões não foi concluído!</translation>
    </message>
    <message>
        <source>The new PS3 settings have been saved in your Zephyrix sucessfully!</source>
        <translation>As novas configurações de PS3 foram salvas com sucesso no seu Zephyrix!</translation>
    </message>
    <message>
        <source>This settings file cannot be used:</source>
        <translation>Este arquivo de configurações não pode ser usado:</translation>
    </message>
    <message>
        <source>Nothing exported:</source>
        <translation>Nada foi exportado:</translation>
    </message>
    <message>
        <source>Error at Finding PNG!</source>
        <translation>Erro ao localizar o PNG!</translation>
    </message>
    <message>
        <source>Error in LoadResource!</source>
        <translation>Erro em LoadResource!</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 já existe.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>PC Setup</source>
        <translation>Configuração do PC</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESETAR</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Carregar perfil</translation>
    </message>
    <message>
        <source>Save As Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>PS3 Setup</source>
        <translation>Configuração do PS3</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Biblioteca de perfis</translation>
    </message>
    <message>
        <source>Rules: the program in front, its profile</source>
        <translation>Regras: o programa em primeiro plano e seu perfil</translation>
    </message>
    <message>
        <source>Following the game</source>
        <translation>Acompanhando o jogo</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Motion Definition</source>
        <translation>Sensor de movimento</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensib.</translation>
    </message>
    <message>
        <source>Firing Speed</source>
        <translation>Cadência</translation>
    </message>
    <message>
        <source>times/Sec</source>
        <translation>tiros/s</translation>
    </message>
    <message>
        <source>Mouse Pad Quanlity</source>
        <translation>Qualidade do pad</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Ruim</translation>
    </message>
</context>
<context>
    <name>zx::AboutBox</name>
    <message>
        <source>&amp;About Zephyrix_Config...</source>
        <translation>&amp;Sobre o Zephyrix_Config...</translation>
    </message>
    <message>
        <source>About CorvaneConfig</source>
        <translation>Sobre o CorvaneConfig</translation>
    </message>
    <message>
        <source>CorvaneConfig, Version 1.0</source>
        <translation>CorvaneConfig, versão 1.0</translation>
    </message>
    <message>
        <source>Version %1, revision %2</source>
        <translation>Versão %1, revisão %2</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software livre sob a GNU GPL, versão 3 ou posterior</translation>
    </message>
    <message>
        <source>&amp;Licence...</source>
        <translation>&amp;Licença...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, versão 3</translation>
    </message>
</context>
<context>
    <name>zx::MainWindow</name>
    <message>
        <source>Keyboard and undo...</source>
        <translation>Teclado e desfazer...</translation>
    </message>
    <message>
        <source>Export all settings...</source>
        <translation>Exportar todas as configurações...</translation>
    </message>
    <message>
        <source>Waiting for the zephyrix command to finish</source>
        <translation>Aguardando o comando zephyrix terminar</translation>
    </message>
    <message>
        <source>How it works
The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works from there, with or without this program.
The pages show what you edit. SAVE writes the page into the receiver and reads it back to check it; nothing reaches the receiver before that.
A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading one changes the page, not the receiver, until you press SAVE.
Undo and redo change the page only; they never touch the receiver.</source>
        <translation>Como funciona
O receptor guarda na própria memória um conjunto de teclas e o layout de PS3: o controle funciona a partir dali, com ou sem este programa.
As páginas mostram o que você edita. SALVAR grava a página no receptor e a lê de volta para conferir; nada chega ao receptor antes disso.
Um arquivo de perfil (.map) guarda as teclas de PC; um arquivo de configurações (.json) guarda todas as configurações. Carregar um deles altera a página, não o receptor, até você pressionar SALVAR.
Desfazer e refazer alteram apenas a página; nunca mexem no receptor.</translation>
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
        <translation>Ambas as páginas
Tab, Shift+Tab: rótulo, ícone, posição de tecla, nível da escala ou botão seguinte ou anterior
Enter ou Space: o mesmo que um clique no item
Ctrl+Tab: a outra página
Ctrl+Z: desfazer; Ctrl+Y ou Ctrl+Shift+Z: refazer (até o último carregamento a partir do receptor)
F1: esta lista
Tecla Menu ou Shift+F10: o menu da janela (Sobre, Exportar todas as configurações..., esta lista)

Configuração do PC
Enter ou Space sobre um rótulo inicia a captura de tecla: a próxima tecla, ou duas teclas pressionadas juntas, passam a ser a tecla dele. Enter encerra a captura, Esc restaura a tecla anterior, Backspace a apaga.

Configuração do PS3
Space sobre um botão ou uma posição de tecla pega o botão.
As setas ou Tab o movem de uma posição de tecla para outra.
Space ou Enter o solta ali.
Esc o devolve para onde estava, também enquanto o mouse o arrasta.</translation>
    </message>
    <message>
        <source>Receiver connected</source>
        <translation>Receptor conectado</translation>
    </message>
    <message>
        <source>No receiver connected</source>
        <translation>Nenhum receptor conectado</translation>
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
        <translation>pressione uma tecla</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
</context>
<context>
    <name>zx::ProfileFollowing</name>
    <message>
        <source>Following is off: </source>
        <translation>Acompanhamento desativado: </translation>
    </message>
    <message>
        <source>Following is switched off.</source>
        <translation>O acompanhamento está desativado.</translation>
    </message>
    <message>
        <source>Following starts once a rule names a program.</source>
        <translation>O acompanhamento começa quando uma regra indicar um programa.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; into the receiver failed; following tries again.</source>
        <translation>Falha ao gravar “%1” no receptor; o acompanhamento tentará de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for a receiver.</source>
        <translation>“%1” aguarda um receptor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: a page holds unsaved changes (save or undo them).</source>
        <translation>“%1” aguarda: uma página tem alterações não salvas (salve-as ou desfaça-as).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits until the open box is closed.</source>
        <translation>“%1” aguarda até que a caixa de diálogo aberta seja fechada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: the receiver takes one switch every few seconds.</source>
        <translation>“%1” aguarda: o receptor aceita uma troca a cada poucos segundos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows once the program stays in front.</source>
        <translation>“%1” será aplicado quando o programa permanecer em primeiro plano.</translation>
    </message>
    <message>
        <source>Following the program in front.</source>
        <translation>Acompanhando o programa em primeiro plano.</translation>
    </message>
    <message>
        <source>the window is not ready</source>
        <translation>a janela não está pronta</translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation>nenhum receptor está conectado</translation>
    </message>
    <message>
        <source>a page holds unsaved changes: save or undo them first</source>
        <translation>uma página tem alterações não salvas: salve-as ou desfaça-as primeiro</translation>
    </message>
    <message>
        <source>the receiver did not take the profile whole</source>
        <translation>o receptor não aceitou o perfil inteiro</translation>
    </message>
</context>
<context>
    <name>zx::ProfilesPage</name>
    <message>
        <source> (folder)</source>
        <translation> (pasta)</translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation>Aplicar agora</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save pages as...</source>
        <translation>Salvar páginas como...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Save what the receiver holds as...</source>
        <translation>Salvar o conteúdo do receptor como...</translation>
    </message>
    <message>
        <source>Add program...</source>
        <translation>Adicionar programa...</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation>Escolher uma janela</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Follow the program in front</source>
        <translation>Acompanhar o programa em primeiro plano</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>No rule matches:</source>
        <translation>Nenhuma regra se aplica:</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>Biblioteca de perfis</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Program or folder</source>
        <translation>Programa ou pasta</translation>
    </message>
    <message>
        <source>Title holds</source>
        <translation>Título contém</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>No rule matches</source>
        <translation>Nenhuma regra se aplica</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Acompanhamento</translation>
    </message>
    <message>
        <source>The receiver holds: </source>
        <translation>O receptor contém: </translation>
    </message>
    <message>
        <source>no profile of the library</source>
        <translation>nenhum perfil da biblioteca</translation>
    </message>
    <message>
        <source>Switches written by following: %1</source>
        <translation>Trocas gravadas pelo acompanhamento: %1</translation>
    </message>
    <message>
        <source>Leave the receiver as it is</source>
        <translation>Deixar o receptor como está</translation>
    </message>
    <message>
        <source>Set aside: </source>
        <translation>Deixado de lado: </translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the pages show.</source>
        <translation>“%1” salvo: o que as páginas mostram.</translation>
    </message>
    <message>
        <source>No receiver is connected: there is nothing it holds to save.</source>
        <translation>Nenhum receptor está conectado: não há conteúdo dele para salvar.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the receiver holds.</source>
        <translation>“%1” salvo: o conteúdo do receptor.</translation>
    </message>
    <message>
        <source>The receiver holds &quot;%1&quot;.</source>
        <translation>O receptor contém “%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2.</source>
        <translation>“%1” não foi gravado: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>“%1” agora se chama “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its rules are gone.</source>
        <translation>“%1” e suas regras foram removidos.</translation>
    </message>
    <message>
        <source>No profile is called &quot;%1&quot;.</source>
        <translation>Nenhum perfil se chama “%1”.</translation>
    </message>
    <message>
        <source>%1 now asks for &quot;%2&quot;.</source>
        <translation>%1 agora pede o perfil “%2”.</translation>
    </message>
    <message>
        <source>The rule is gone.</source>
        <translation>A regra foi removida.</translation>
    </message>
    <message>
        <source>Bring the game&apos;s window to the front: taken in %1 s.</source>
        <translation>Traga a janela do jogo para o primeiro plano: captura em %1 s.</translation>
    </message>
    <message>
        <source>This window was in front: nothing was taken. Pick again with the game in front.</source>
        <translation>Esta janela estava em primeiro plano: nada foi capturado. Escolha de novo com o jogo em primeiro plano.</translation>
    </message>
    <message>
        <source>Taken: %1.</source>
        <translation>Capturado: %1.</translation>
    </message>
    <message>
        <source>Save a profile first: the rule needs one.</source>
        <translation>Salve um perfil primeiro: a regra precisa de um.</translation>
    </message>
    <message>
        <source>Profile for %1:</source>
        <translation>Perfil para %1:</translation>
    </message>
    <message>
        <source>Save the pages as</source>
        <translation>Salvar as páginas como</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nome do perfil:</translation>
    </message>
    <message>
        <source>Save what the receiver holds as</source>
        <translation>Salvar o conteúdo do receptor como</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Save a profile first: a rule needs one.</source>
        <translation>Salve um perfil primeiro: uma regra precisa de um.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>Adicionar programa</translation>
    </message>
    <message>
        <source>Every program under the folder:</source>
        <translation>Todos os programas dentro da pasta:</translation>
    </message>
    <message>
        <source>The program&apos;s file name (game.exe):</source>
        <translation>Nome do arquivo do programa (game.exe):</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Adicionar regra</translation>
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
        <translation>Abrir a janela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Zephyrix keeps following the game</source>
        <translation>O Zephyrix continua acompanhando o jogo</translation>
    </message>
    <message>
        <source>The window is closed; the tray&apos;s menu opens it again or exits.</source>
        <translation>A janela foi fechada; o menu do ícone na bandeja a abre de novo ou encerra o programa.</translation>
    </message>
</context>
<context>
    <name>zx::Ps3Page</name>
    <message>
        <source>, on %1</source>
        <translation>, em %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>Sensibilidade %1</translation>
    </message>
    <message>
        <source>Firing speed %1 times/Sec</source>
        <translation>Cadência de %1 tiros/s</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 pego</translation>
    </message>
    <message>
        <source>over %1: %2</source>
        <translation>sobre %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1 dropped on %2</source>
        <translation>%1 solto em %2</translation>
    </message>
    <message>
        <source>%1 dropped in the palette</source>
        <translation>%1 solto na paleta</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 devolvido</translation>
    </message>
</context>
<context>
    <name>zx::SkinPage</name>
    <message>
        <source>Mouse pad quality</source>
        <translation>Qualidade do mousepad</translation>
    </message>
</context>
</TS>
