<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zephyrix configuration files(*.map)</source>
        <translation>Zephyrixプロファイル (*.map)</translation>
    </message>
    <message>
        <source>Zephyrix settings files (*.json)</source>
        <translation>Zephyrix設定ファイル (*.json)</translation>
    </message>
    <message>
        <source>All Zephyrix files (*.map *.json)</source>
        <translation>すべてのZephyrixファイル (*.map *.json)</translation>
    </message>
    <message>
        <source>Export all settings</source>
        <translation>すべての設定をエクスポート</translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>no source tells which program is in front</source>
        <translation>前面のプログラムを知る手段がありません</translation>
    </message>
    <message>
        <source>a Wayland session tells no program which window is in front</source>
        <translation>Waylandセッションでは、どのウィンドウが前面かをプログラムが知ることはできません</translation>
    </message>
    <message>
        <source>there is no X display (DISPLAY is not set)</source>
        <translation>Xディスプレイがありません（DISPLAYが未設定）</translation>
    </message>
    <message>
        <source>the window manager does not say which window is active</source>
        <translation>ウィンドウマネージャーがアクティブなウィンドウを通知しません</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Put the cursor on a button label which you want to define.</source>
        <translation>設定したいボタンのラベルにカーソルを合わせてください。</translation>
    </message>
    <message>
        <source>Click on the lable to define the button.</source>
        <translation>ラベルをクリックしてボタンを設定します。</translation>
    </message>
    <message>
        <source>Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, BACKSPACE to clear.</source>
        <translation>キーまたは2キーの組み合わせを押し、クリックかENTERで確定。ESCで変更せず終了、BACKSPACEでクリア。</translation>
    </message>
    <message>
        <source>Save the current settings to the hardware.</source>
        <translation>現在の設定をハードウェアに保存します。</translation>
    </message>
    <message>
        <source>Restore the factory default settings.</source>
        <translation>工場出荷時の設定に戻します。</translation>
    </message>
    <message>
        <source>Exit the software.</source>
        <translation>ソフトウェアを終了します。</translation>
    </message>
    <message>
        <source>Load the settings from file.</source>
        <translation>ファイルから設定を読み込みます。</translation>
    </message>
    <message>
        <source>Save the current settings to file.</source>
        <translation>現在の設定をファイルに保存します。</translation>
    </message>
    <message>
        <source>Clear all the current settings.</source>
        <translation>現在の設定をすべてクリアします。</translation>
    </message>
    <message>
        <source>Reload the settings from device.</source>
        <translation>デバイスから設定を再度読み込みます。</translation>
    </message>
    <message>
        <source>Click and Drag a button to be defined to a key on the device.</source>
        <translation>設定するボタンをクリックし、デバイス上のキーまでドラッグします。</translation>
    </message>
    <message>
        <source>Drop the selected button to a key position on the device.</source>
        <translation>選択したボタンをデバイス上のキー位置にドロップします。</translation>
    </message>
    <message>
        <source>Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.</source>
        <translation>矢印キー：キー位置を選択。SpaceまたはEnter：配置。Esc：元の位置へ。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save the new settings into Zephyrix?</source>
        <translation>新しい設定をZephyrixに保存しますか？</translation>
    </message>
    <message>
        <source>Your changes have not been saved into the receiver, which is not connected. Exit anyway?</source>
        <translation>レシーバーが接続されていないため、変更はレシーバーに保存されていません。終了しますか？</translation>
    </message>
    <message>
        <source>Failed to access the PS3 settings in your Zephyrix!</source>
        <translation>ZephyrixのPS3設定にアクセスできませんでした！</translation>
    </message>
    <message>
        <source>Please Re-plug in your Zephyrix.<byte value="xd"/>
</source>
        <translation>Zephyrixを挿し直してください。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>An error occurred during communicate with the device,  <byte value="xd"/>
re-plug in the device and re-start the software, if you still have the same error, please contact our technical support.</source>
        <translation>デバイスとの通信中にエラーが発生しました。<byte value="xd"/>
デバイスを挿し直してソフトウェアを再起動してください。それでも同じエラーが発生する場合は、テクニカルサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>The new PC settings have been saved in your Zephyrix sucessfully!</source>
        <translation>新しいPC設定をZephyrixに正常に保存しました！</translation>
    </message>
    <message>
        <source>Zephyrix device not found. <byte value="xd"/>
Plug-in your Zephyrix Receiver dongle while press and hold the button on it!</source>
        <translation>Zephyrixデバイスが見つかりません。<byte value="xd"/>
Zephyrixレシーバー（ドングル）のボタンを押したまま、レシーバーを差し込んでください！</translation>
    </message>
    <message>
        <source>No Change has been made!</source>
        <translation>変更はありません！</translation>
    </message>
    <message>
        <source>Error occurred in OpenFile().</source>
        <translation>OpenFile()でエラーが発生しました。</translation>
    </message>
    <message>
        <source>Corrupted File!</source>
        <translation>ファイルが破損しています！</translation>
    </message>
    <message>
        <source>Error occurred in ReadFile</source>
        <translation>ReadFileでエラーが発生しました</translation>
    </message>
    <message>
        <source>Error occurred in CreateFile.</source>
        <translation>CreateFileでエラーが発生しました。</translation>
    </message>
    <message>
        <source>Error occurred in WriteFile.</source>
        <translation>WriteFileでエラーが発生しました。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか？</translation>
    </message>
    <message>
        <source>Zephyrix doesn&apos;t exist, please plug it in your USB port!</source>
        <translation>Zephyrixが見つかりません。USBポートに差し込んでください！</translation>
    </message>
    <message>
        <source>Your current firmware is not supported with this operation. <byte value="xd"/>
Upgrade your firmware with the newer version. <byte value="xd"/>
The new firmware can be found on our website at https://www.example.com/zephyrix/firmware.</source>
        <translation>現在のファームウェアはこの操作に対応していません。<byte value="xd"/>
ファームウェアを新しいバージョンにアップグレードしてください。<byte value="xd"/>
新しいファームウェアは当社ウェブサイト https://www.example.com/zephyrix/firmware で入手できます。</translation>
    </message>
    <message>
        <source>Button mapping hasn&apos;t Completed!</source>
        <translation>ボタンの割り当てが完了していません！</translation>
    </message>
    <message>
        <source>The new PS3 settings have been saved in your Zephyrix sucessfully!</source>
        <translation>新しいPS3設定をZephyrixに正常に保存しました！</translation>
    </message>
    <message>
        <source>This settings file cannot be used:</source>
        <translation>この設定ファイルは使用できません：</translation>
    </message>
    <message>
        <source>Nothing exported:</source>
        <translation>何もエクスポートされませんでした：</translation>
    </message>
    <message>
        <source>Error at Finding PNG!</source>
        <translation>PNGの検索中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Error in LoadResource!</source>
        <translation>LoadResourceでエラーが発生しました！</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1は既に存在します。</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>PC Setup</source>
        <translation>PC設定</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>プロファイル読込</translation>
    </message>
    <message>
        <source>Save As Profile</source>
        <translation>プロファイル保存</translation>
    </message>
    <message>
        <source>PS3 Setup</source>
        <translation>PS3設定</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>プロファイルライブラリ</translation>
    </message>
    <message>
        <source>Rules: the program in front, its profile</source>
        <translation>ルール：前面のプログラムとそのプロファイル</translation>
    </message>
    <message>
        <source>Following the game</source>
        <translation>ゲームに合わせた自動切替</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>ジョイスティック</translation>
    </message>
    <message>
        <source>Motion Definition</source>
        <translation>モーション設定</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Firing Speed</source>
        <translation>連射速度</translation>
    </message>
    <message>
        <source>times/Sec</source>
        <translation>回/秒</translation>
    </message>
    <message>
        <source>Mouse Pad Quanlity</source>
        <translation>パッド品質</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>不良</translation>
    </message>
</context>
<context>
    <name>zx::AboutBox</name>
    <message>
        <source>&amp;About Zephyrix_Config...</source>
        <translation>Zephyrix_Configについて(&amp;A)...</translation>
    </message>
    <message>
        <source>About CorvaneConfig</source>
        <translation>CorvaneConfigについて</translation>
    </message>
    <message>
        <source>CorvaneConfig, Version 1.0</source>
        <translation>CorvaneConfig、バージョン1.0</translation>
    </message>
    <message>
        <source>Version %1, revision %2</source>
        <translation>バージョン%1、リビジョン%2</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>GNU GPLバージョン3以降に基づくフリーソフトウェア</translation>
    </message>
    <message>
        <source>&amp;Licence...</source>
        <translation>ライセンス(&amp;L)...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License バージョン3</translation>
    </message>
</context>
<context>
    <name>zx::MainWindow</name>
    <message>
        <source>Keyboard and undo...</source>
        <translation>キーボード操作と元に戻す...</translation>
    </message>
    <message>
        <source>Export all settings...</source>
        <translation>すべての設定をエクスポート...</translation>
    </message>
    <message>
        <source>Waiting for the zephyrix command to finish</source>
        <translation>zephyrixコマンドの終了を待っています</translation>
    </message>
    <message>
        <source>How it works
The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works from there, with or without this program.
The pages show what you edit. SAVE writes the page into the receiver and reads it back to check it; nothing reaches the receiver before that.
A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading one changes the page, not the receiver, until you press SAVE.
Undo and redo change the page only; they never touch the receiver.</source>
        <translation>仕組み
レシーバーは1組のキー設定とPS3レイアウトを自身のメモリーに保持します。このプログラムの有無にかかわらず、コントローラーはその内容で動作します。
各ページには編集中の内容が表示されます。「保存」はページの内容をレシーバーに書き込み、読み戻して確認します。それまではレシーバーに何も書き込まれません。
プロファイルファイル（.map）はPCのキーを、設定ファイル（.json）はすべての設定を保持します。読み込むとページは変わりますが、「保存」を押すまでレシーバーは変わりません。
元に戻す／やり直しはページだけを変更し、レシーバーには一切触れません。</translation>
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
        <translation>両ページ共通
Tab、Shift+Tab：次または前のラベル、アイコン、キー位置、目盛り、ボタンへ移動
EnterまたはSpace：クリックと同じ操作
Ctrl+Tab：もう一方のページへ
Ctrl+Z：元に戻す、Ctrl+YまたはCtrl+Shift+Z：やり直し（レシーバーから最後に読み込んだ時点まで）
F1：この一覧
メニューキーまたはShift+F10：ウィンドウメニュー（Zephyrix_Configについて、すべての設定をエクスポート...、この一覧）

PC設定
ラベル上でEnterまたはSpaceを押すとキー入力待ちになり、次に押したキー、または同時に押した2つのキーがそのラベルのキーになります。Enterで確定、Escで元のキーに戻し、Backspaceでクリアします。

PS3設定
ボタンまたはキー位置でSpaceを押すと、そのボタンをつかみます。
矢印キーまたはTabで、キー位置からキー位置へ移動します。
SpaceまたはEnterでその位置に配置します。
Escで元の位置に戻します。マウスでドラッグ中も有効です。</translation>
    </message>
    <message>
        <source>Receiver connected</source>
        <translation>レシーバー接続済み</translation>
    </message>
    <message>
        <source>No receiver connected</source>
        <translation>レシーバー未接続</translation>
    </message>
    <message>
        <source>, firmware %1</source>
        <translation>、ファームウェア%1</translation>
    </message>
    <message>
        <source> (simulated receiver)</source>
        <translation>（シミュレーションのレシーバー）</translation>
    </message>
    <message>
        <source>, profile %1</source>
        <translation>、プロファイル%1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
</context>
<context>
    <name>zx::PcPage</name>
    <message>
        <source>press a key</source>
        <translation>キーを押してください</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>zx::ProfileFollowing</name>
    <message>
        <source>Following is off: </source>
        <translation>自動切替は使用できません：</translation>
    </message>
    <message>
        <source>Following is switched off.</source>
        <translation>自動切替はオフになっています。</translation>
    </message>
    <message>
        <source>Following starts once a rule names a program.</source>
        <translation>ルールにプログラムを指定すると自動切替が始まります。</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; into the receiver failed; following tries again.</source>
        <translation>「%1」をレシーバーに書き込めませんでした。自動切替が再試行します。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for a receiver.</source>
        <translation>「%1」はレシーバーの接続を待っています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: a page holds unsaved changes (save or undo them).</source>
        <translation>「%1」は待機中：未保存の変更があるページがあります（保存するか元に戻してください）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits until the open box is closed.</source>
        <translation>「%1」は開いているダイアログが閉じられるまで待機します。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: the receiver takes one switch every few seconds.</source>
        <translation>「%1」は待機中：レシーバーは数秒に1回しか切り替えを受け付けません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows once the program stays in front.</source>
        <translation>プログラムが前面にとどまると「%1」に切り替わります。</translation>
    </message>
    <message>
        <source>Following the program in front.</source>
        <translation>前面のプログラムに合わせて自動切替中です。</translation>
    </message>
    <message>
        <source>the window is not ready</source>
        <translation>ウィンドウの準備ができていません</translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation>レシーバーが接続されていません</translation>
    </message>
    <message>
        <source>a page holds unsaved changes: save or undo them first</source>
        <translation>未保存の変更があるページがあります：先に保存するか元に戻してください</translation>
    </message>
    <message>
        <source>the receiver did not take the profile whole</source>
        <translation>レシーバーがプロファイルを完全には受け取りませんでした</translation>
    </message>
</context>
<context>
    <name>zx::ProfilesPage</name>
    <message>
        <source> (folder)</source>
        <translation>（フォルダー）</translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation>今すぐ適用</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save pages as...</source>
        <translation>ページを名前を付けて保存...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>名前の変更...</translation>
    </message>
    <message>
        <source>Save what the receiver holds as...</source>
        <translation>レシーバーの内容を名前を付けて保存...</translation>
    </message>
    <message>
        <source>Add program...</source>
        <translation>プログラムを追加...</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation>ウィンドウを選択</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Follow the program in front</source>
        <translation>前面のプログラムに合わせて自動切替</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>サインイン時に起動</translation>
    </message>
    <message>
        <source>No rule matches:</source>
        <translation>一致するルールがない場合：</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>プロファイルライブラリ</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Program or folder</source>
        <translation>プログラムまたはフォルダー</translation>
    </message>
    <message>
        <source>Title holds</source>
        <translation>タイトルに含む</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>No rule matches</source>
        <translation>一致するルールがない場合</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>自動切替</translation>
    </message>
    <message>
        <source>The receiver holds: </source>
        <translation>レシーバーの内容：</translation>
    </message>
    <message>
        <source>no profile of the library</source>
        <translation>ライブラリにない設定</translation>
    </message>
    <message>
        <source>Switches written by following: %1</source>
        <translation>自動切替による書き込み回数：%1</translation>
    </message>
    <message>
        <source>Leave the receiver as it is</source>
        <translation>レシーバーをそのままにする</translation>
    </message>
    <message>
        <source>Set aside: </source>
        <translation>保留：</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the pages show.</source>
        <translation>「%1」を保存しました：ページに表示されている内容です。</translation>
    </message>
    <message>
        <source>No receiver is connected: there is nothing it holds to save.</source>
        <translation>レシーバーが接続されていません：保存する内容がありません。</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the receiver holds.</source>
        <translation>「%1」を保存しました：レシーバーの内容です。</translation>
    </message>
    <message>
        <source>The receiver holds &quot;%1&quot;.</source>
        <translation>レシーバーの内容は「%1」です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2.</source>
        <translation>「%1」は書き込まれませんでした：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>「%1」の名前を「%2」に変更しました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its rules are gone.</source>
        <translation>「%1」とそのルールを削除しました。</translation>
    </message>
    <message>
        <source>No profile is called &quot;%1&quot;.</source>
        <translation>「%1」という名前のプロファイルはありません。</translation>
    </message>
    <message>
        <source>%1 now asks for &quot;%2&quot;.</source>
        <translation>%1は「%2」を使用するようになりました。</translation>
    </message>
    <message>
        <source>The rule is gone.</source>
        <translation>ルールを削除しました。</translation>
    </message>
    <message>
        <source>Bring the game&apos;s window to the front: taken in %1 s.</source>
        <translation>ゲームのウィンドウを前面にしてください：%1秒後に取得します。</translation>
    </message>
    <message>
        <source>This window was in front: nothing was taken. Pick again with the game in front.</source>
        <translation>このウィンドウが前面にありました：何も取得していません。ゲームを前面にして再度選択してください。</translation>
    </message>
    <message>
        <source>Taken: %1.</source>
        <translation>取得しました：%1。</translation>
    </message>
    <message>
        <source>Save a profile first: the rule needs one.</source>
        <translation>先にプロファイルを保存してください：このルールにはプロファイルが必要です。</translation>
    </message>
    <message>
        <source>Profile for %1:</source>
        <translation>%1のプロファイル：</translation>
    </message>
    <message>
        <source>Save the pages as</source>
        <translation>ページを名前を付けて保存</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>プロファイル名：</translation>
    </message>
    <message>
        <source>Save what the receiver holds as</source>
        <translation>レシーバーの内容を名前を付けて保存</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新しい名前：</translation>
    </message>
    <message>
        <source>Save a profile first: a rule needs one.</source>
        <translation>先にプロファイルを保存してください：ルールにはプロファイルが必要です。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>プログラムを追加</translation>
    </message>
    <message>
        <source>Every program under the folder:</source>
        <translation>このフォルダー以下のすべてのプログラム：</translation>
    </message>
    <message>
        <source>The program&apos;s file name (game.exe):</source>
        <translation>プログラムのファイル名（game.exe）：</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>ルールを追加</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>プロファイル：</translation>
    </message>
    <message>
        <source>Zephyrix: </source>
        <translation>Zephyrix：</translation>
    </message>
    <message>
        <source>profile </source>
        <translation>プロファイル </translation>
    </message>
    <message>
        <source>Open the window</source>
        <translation>ウィンドウを開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Zephyrix keeps following the game</source>
        <translation>Zephyrixはゲームに合わせた自動切替を続けます</translation>
    </message>
    <message>
        <source>The window is closed; the tray&apos;s menu opens it again or exits.</source>
        <translation>ウィンドウを閉じました。トレイのメニューから再び開くか終了できます。</translation>
    </message>
</context>
<context>
    <name>zx::Ps3Page</name>
    <message>
        <source>, on %1</source>
        <translation>、%1に配置</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>感度%1</translation>
    </message>
    <message>
        <source>Firing speed %1 times/Sec</source>
        <translation>連射速度%1回/秒</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1をつかみました</translation>
    </message>
    <message>
        <source>over %1: %2</source>
        <translation>%1の上：%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>%1 dropped on %2</source>
        <translation>%1を%2に配置しました</translation>
    </message>
    <message>
        <source>%1 dropped in the palette</source>
        <translation>%1をパレットに戻しました</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1を元の位置に戻しました</translation>
    </message>
</context>
<context>
    <name>zx::SkinPage</name>
    <message>
        <source>Mouse pad quality</source>
        <translation>マウスパッド品質</translation>
    </message>
</context>
</TS>
