<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zephyrix configuration files(*.map)</source>
        <translation>Zephyrix 配置文件 (*.map)</translation>
    </message>
    <message>
        <source>Zephyrix settings files (*.json)</source>
        <translation>Zephyrix 设置文件 (*.json)</translation>
    </message>
    <message>
        <source>All Zephyrix files (*.map *.json)</source>
        <translation>所有 Zephyrix 文件 (*.map *.json)</translation>
    </message>
    <message>
        <source>Export all settings</source>
        <translation>导出全部设置</translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>no source tells which program is in front</source>
        <translation>无从得知前台是哪个程序</translation>
    </message>
    <message>
        <source>a Wayland session tells no program which window is in front</source>
        <translation>Wayland 会话不会告知程序前台是哪个窗口</translation>
    </message>
    <message>
        <source>there is no X display (DISPLAY is not set)</source>
        <translation>没有 X 显示（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>the window manager does not say which window is active</source>
        <translation>窗口管理器未告知哪个窗口处于活动状态</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Put the cursor on a button label which you want to define.</source>
        <translation>将光标移到要设定的按键标签上。</translation>
    </message>
    <message>
        <source>Click on the lable to define the button.</source>
        <translation>单击标签以设定该按键。</translation>
    </message>
    <message>
        <source>Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, BACKSPACE to clear.</source>
        <translation>按下一个键或两键组合，然后单击或按 ENTER 确定；按 ESC 不做更改退出，按 BACKSPACE 清除。</translation>
    </message>
    <message>
        <source>Save the current settings to the hardware.</source>
        <translation>将当前设置保存到硬件。</translation>
    </message>
    <message>
        <source>Restore the factory default settings.</source>
        <translation>恢复出厂默认设置。</translation>
    </message>
    <message>
        <source>Exit the software.</source>
        <translation>退出软件。</translation>
    </message>
    <message>
        <source>Load the settings from file.</source>
        <translation>从文件载入设置。</translation>
    </message>
    <message>
        <source>Save the current settings to file.</source>
        <translation>将当前设置保存到文件。</translation>
    </message>
    <message>
        <source>Clear all the current settings.</source>
        <translation>清除当前所有设置。</translation>
    </message>
    <message>
        <source>Reload the settings from device.</source>
        <translation>从设备重新读取设置。</translation>
    </message>
    <message>
        <source>Click and Drag a button to be defined to a key on the device.</source>
        <translation>单击要设定的按钮，并将其拖到设备的按键上。</translation>
    </message>
    <message>
        <source>Drop the selected button to a key position on the device.</source>
        <translation>将选中的按钮放到设备的按键位置上。</translation>
    </message>
    <message>
        <source>Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.</source>
        <translation>方向键：选择按键位置。Space 或 Enter：放下。Esc：放回原处。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save the new settings into Zephyrix?</source>
        <translation>是否将新设置保存到 Zephyrix？</translation>
    </message>
    <message>
        <source>Your changes have not been saved into the receiver, which is not connected. Exit anyway?</source>
        <translation>接收器未连接，您的更改尚未保存到接收器。仍要退出吗？</translation>
    </message>
    <message>
        <source>Failed to access the PS3 settings in your Zephyrix!</source>
        <translation>无法访问 Zephyrix 中的 PS3 设置！</translation>
    </message>
    <message>
        <source>Please Re-plug in your Zephyrix.<byte value="xd"/>
</source>
        <translation>请重新插入 Zephyrix。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>An error occurred during communicate with the device,  <byte value="xd"/>
re-plug in the device and re-start the software, if you still have the same error, please contact our technical support.</source>
        <translation>与设备通信时发生错误，<byte value="xd"/>
请重新插入设备并重新启动软件。如果仍然出现相同的错误，请联系我们的技术支持。</translation>
    </message>
    <message>
        <source>The new PC settings have been saved in your Zephyrix sucessfully!</source>
        <translation>新的 PC 设置已成功保存到 Zephyrix！</translation>
    </message>
    <message>
        <source>Zephyrix device not found. <byte value="xd"/>
Plug-in your Zephyrix Receiver dongle while press and hold the button on it!</source>
        <translation>未找到 Zephyrix 设备。<byte value="xd"/>
请按住 Zephyrix 接收器上的按钮，同时插入该接收器！</translation>
    </message>
    <message>
        <source>No Change has been made!</source>
        <translation>未做任何更改！</translation>
    </message>
    <message>
        <source>Error occurred in OpenFile().</source>
        <translation>OpenFile() 中发生错误。</translation>
    </message>
    <message>
        <source>Corrupted File!</source>
        <translation>文件已损坏！</translation>
    </message>
    <message>
        <source>Error occurred in ReadFile</source>
        <translation>ReadFile 中发生错误</translation>
    </message>
    <message>
        <source>Error occurred in CreateFile.</source>
        <translation>CreateFile 中发生错误。</translation>
    </message>
    <message>
        <source>Error occurred in WriteFile.</source>
        <translation>WriteFile 中发生错误。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>是否要替换它？</translation>
    </message>
    <message>
        <source>Zephyrix doesn&apos;t exist, please plug it in your USB port!</source>
        <translation>未检测到 Zephyrix，请将其插入 USB 端口！</translation>
    </message>
    <message>
        <source>Your current firmware is not supported with this operation. <byte value="xd"/>
Upgrade your firmware with the newer version. <byte value="xd"/>
The new firmware can be found on our website at https://www.example.com/zephyrix/firmware.</source>
        <translation>您当前的固件不支持此操作。<byte value="xd"/>
请将固件升级到较新的版本。<byte value="xd"/>
新固件可在我们的网站 https://www.example.com/zephyrix/firmware 上找到。</translation>
    </message>
    <message>
        <source>Button mapping hasn&apos;t Completed!</source>
        <translation>按钮映射尚未完成！</translation>
    </message>
    <message>
        <source>The new PS3 settings have been saved in your Zephyrix sucessfully!</source>
        <translation>新的 PS3 设置已成功保存到 Zephyrix！</translation>
    </message>
    <message>
        <source>This settings file cannot be used:</source>
        <translation>无法使用此设置文件：</translation>
    </message>
    <message>
        <source>Nothing exported:</source>
        <translation>未导出任何内容：</translation>
    </message>
    <message>
        <source>Error at Finding PNG!</source>
        <translation>查找 PNG 时出错！</translation>
    </message>
    <message>
        <source>Error in LoadResource!</source>
        <translation>LoadResource 出错！</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>PC Setup</source>
        <translation>PC 设置</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>载入配置文件</translation>
    </message>
    <message>
        <source>Save As Profile</source>
        <translation>另存为配置文件</translation>
    </message>
    <message>
        <source>PS3 Setup</source>
        <translation>PS3 设置</translation>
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
        <translation>清空</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>配置文件库</translation>
    </message>
    <message>
        <source>Rules: the program in front, its profile</source>
        <translation>规则：前台程序及其配置文件</translation>
    </message>
    <message>
        <source>Following the game</source>
        <translation>跟随游戏自动切换</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>摇杆</translation>
    </message>
    <message>
        <source>Motion Definition</source>
        <translation>体感设定</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Firing Speed</source>
        <translation>连发速度</translation>
    </message>
    <message>
        <source>times/Sec</source>
        <translation>次/秒</translation>
    </message>
    <message>
        <source>Mouse Pad Quanlity</source>
        <translation>鼠标垫质量</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
</context>
<context>
    <name>zx::AboutBox</name>
    <message>
        <source>&amp;About Zephyrix_Config...</source>
        <translation>关于 Zephyrix_Config(&amp;A)...</translation>
    </message>
    <message>
        <source>About CorvaneConfig</source>
        <translation>关于 CorvaneConfig</translation>
    </message>
    <message>
        <source>CorvaneConfig, Version 1.0</source>
        <translation>CorvaneConfig，版本 1.0</translation>
    </message>
    <message>
        <source>Version %1, revision %2</source>
        <translation>版本 %1，修订版 %2</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>自由软件，依据 GNU GPL 第 3 版或更高版本授权</translation>
    </message>
    <message>
        <source>&amp;Licence...</source>
        <translation>许可证(&amp;L)...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU 通用公共许可证，第 3 版</translation>
    </message>
</context>
<context>
    <name>zx::MainWindow</name>
    <message>
        <source>Keyboard and undo...</source>
        <translation>键盘与撤销...</translation>
    </message>
    <message>
        <source>Export all settings...</source>
        <translation>导出全部设置...</translation>
    </message>
    <message>
        <source>Waiting for the zephyrix command to finish</source>
        <translation>正在等待 zephyrix 命令完成</translation>
    </message>
    <message>
        <source>How it works
The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works from there, with or without this program.
The pages show what you edit. SAVE writes the page into the receiver and reads it back to check it; nothing reaches the receiver before that.
A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading one changes the page, not the receiver, until you press SAVE.
Undo and redo change the page only; they never touch the receiver.</source>
        <translation>工作原理
接收器在自身内存中保存一套按键和 PS3 布局：无论本程序是否运行，控制器都按这些设置工作。
各页面显示您正在编辑的内容。“保存”会将页面写入接收器，并读回进行校验；在此之前，不会有任何内容写入接收器。
配置文件（.map）保存 PC 按键；设置文件（.json）保存全部设置。载入其中之一只会改变页面，在您按下“保存”之前不会改变接收器。
撤销和重做只改变页面，绝不会改动接收器。</translation>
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
        <translation>两个页面通用
Tab、Shift+Tab：下一个或上一个标签、图标、按键位置、刻度档位或按钮
Enter 或 Space：与单击该项的效果相同
Ctrl+Tab：切换到另一个页面
Ctrl+Z：撤销；Ctrl+Y 或 Ctrl+Shift+Z：重做（最多回到上次从接收器读取时）
F1：本列表
菜单键或 Shift+F10：窗口菜单（关于、导出全部设置...、本列表）

PC 设置
在标签上按 Enter 或 Space 开始录入按键：接下来按下的键，或同时按住的两个键，即成为该标签的按键。Enter 结束录入，Esc 恢复原来的按键，Backspace 清除按键。

PS3 设置
在按钮或按键位置上按 Space 可拿起该按钮。
用方向键或 Tab 将其从一个按键位置移到另一个按键位置。
按 Space 或 Enter 将其放在该处。
按 Esc 将其放回原处，用鼠标拖动时同样有效。</translation>
    </message>
    <message>
        <source>Receiver connected</source>
        <translation>接收器已连接</translation>
    </message>
    <message>
        <source>No receiver connected</source>
        <translation>未连接接收器</translation>
    </message>
    <message>
        <source>, firmware %1</source>
        <translation>，固件 %1</translation>
    </message>
    <message>
        <source> (simulated receiver)</source>
        <translation>（模拟接收器）</translation>
    </message>
    <message>
        <source>, profile %1</source>
        <translation>，配置文件 %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
</context>
<context>
    <name>zx::PcPage</name>
    <message>
        <source>press a key</source>
        <translation>请按键</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>zx::ProfileFollowing</name>
    <message>
        <source>Following is off: </source>
        <translation>无法自动切换：</translation>
    </message>
    <message>
        <source>Following is switched off.</source>
        <translation>自动切换已关闭。</translation>
    </message>
    <message>
        <source>Following starts once a rule names a program.</source>
        <translation>当有规则指定了程序后，自动切换即会开始。</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; into the receiver failed; following tries again.</source>
        <translation>将“%1”写入接收器失败；自动切换将重试。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits for a receiver.</source>
        <translation>“%1”正在等待接收器。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: a page holds unsaved changes (save or undo them).</source>
        <translation>“%1”正在等待：有页面存在未保存的更改（请保存或撤销）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits until the open box is closed.</source>
        <translation>“%1”正在等待已打开的对话框关闭。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; waits: the receiver takes one switch every few seconds.</source>
        <translation>“%1”正在等待：接收器每隔几秒才接受一次切换。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows once the program stays in front.</source>
        <translation>该程序保持在前台后将切换到“%1”。</translation>
    </message>
    <message>
        <source>Following the program in front.</source>
        <translation>正在按前台程序自动切换。</translation>
    </message>
    <message>
        <source>the window is not ready</source>
        <translation>窗口尚未就绪</translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation>未连接接收器</translation>
    </message>
    <message>
        <source>a page holds unsaved changes: save or undo them first</source>
        <translation>有页面存在未保存的更改：请先保存或撤销</translation>
    </message>
    <message>
        <source>the receiver did not take the profile whole</source>
        <translation>接收器未能完整接收该配置文件</translation>
    </message>
</context>
<context>
    <name>zx::ProfilesPage</name>
    <message>
        <source> (folder)</source>
        <translation>（文件夹）</translation>
    </message>
    <message>
        <source>Apply now</source>
        <translation>立即应用</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save pages as...</source>
        <translation>将页面另存为...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重命名...</translation>
    </message>
    <message>
        <source>Save what the receiver holds as...</source>
        <translation>将接收器中的内容另存为...</translation>
    </message>
    <message>
        <source>Add program...</source>
        <translation>添加程序...</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation>选取窗口</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Follow the program in front</source>
        <translation>按前台程序自动切换</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>No rule matches:</source>
        <translation>无规则匹配时：</translation>
    </message>
    <message>
        <source>Profile library</source>
        <translation>配置文件库</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Program or folder</source>
        <translation>程序或文件夹</translation>
    </message>
    <message>
        <source>Title holds</source>
        <translation>标题包含</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>No rule matches</source>
        <translation>无规则匹配时</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>The receiver holds: </source>
        <translation>接收器中的内容：</translation>
    </message>
    <message>
        <source>no profile of the library</source>
        <translation>不在配置文件库中的设置</translation>
    </message>
    <message>
        <source>Switches written by following: %1</source>
        <translation>自动切换写入次数：%1</translation>
    </message>
    <message>
        <source>Leave the receiver as it is</source>
        <translation>保持接收器不变</translation>
    </message>
    <message>
        <source>Set aside: </source>
        <translation>已搁置：</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the pages show.</source>
        <translation>已保存“%1”：页面中显示的内容。</translation>
    </message>
    <message>
        <source>No receiver is connected: there is nothing it holds to save.</source>
        <translation>未连接接收器：没有可保存的内容。</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;: what the receiver holds.</source>
        <translation>已保存“%1”：接收器中的内容。</translation>
    </message>
    <message>
        <source>The receiver holds &quot;%1&quot;.</source>
        <translation>接收器中的内容为“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2.</source>
        <translation>“%1”未写入：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>“%1”已重命名为“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its rules are gone.</source>
        <translation>“%1”及其规则已删除。</translation>
    </message>
    <message>
        <source>No profile is called &quot;%1&quot;.</source>
        <translation>没有名为“%1”的配置文件。</translation>
    </message>
    <message>
        <source>%1 now asks for &quot;%2&quot;.</source>
        <translation>%1 现在对应“%2”。</translation>
    </message>
    <message>
        <source>The rule is gone.</source>
        <translation>规则已删除。</translation>
    </message>
    <message>
        <source>Bring the game&apos;s window to the front: taken in %1 s.</source>
        <translation>请将游戏窗口切换到前台：%1 秒后获取。</translation>
    </message>
    <message>
        <source>This window was in front: nothing was taken. Pick again with the game in front.</source>
        <translation>前台是本窗口：未获取任何程序。请将游戏切换到前台后重新选取。</translation>
    </message>
    <message>
        <source>Taken: %1.</source>
        <translation>已获取：%1。</translation>
    </message>
    <message>
        <source>Save a profile first: the rule needs one.</source>
        <translation>请先保存一个配置文件：该规则需要配置文件。</translation>
    </message>
    <message>
        <source>Profile for %1:</source>
        <translation>%1 使用的配置文件：</translation>
    </message>
    <message>
        <source>Save the pages as</source>
        <translation>将页面另存为</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>配置文件名称：</translation>
    </message>
    <message>
        <source>Save what the receiver holds as</source>
        <translation>将接收器中的内容另存为</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>Save a profile first: a rule needs one.</source>
        <translation>请先保存一个配置文件：规则需要配置文件。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>添加程序</translation>
    </message>
    <message>
        <source>Every program under the folder:</source>
        <translation>该文件夹下的所有程序：</translation>
    </message>
    <message>
        <source>The program&apos;s file name (game.exe):</source>
        <translation>程序的文件名（game.exe）：</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>添加规则</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>Zephyrix: </source>
        <translation>Zephyrix：</translation>
    </message>
    <message>
        <source>profile </source>
        <translation>配置文件 </translation>
    </message>
    <message>
        <source>Open the window</source>
        <translation>打开窗口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Zephyrix keeps following the game</source>
        <translation>Zephyrix 将继续跟随游戏自动切换</translation>
    </message>
    <message>
        <source>The window is closed; the tray&apos;s menu opens it again or exits.</source>
        <translation>窗口已关闭；可通过托盘菜单重新打开或退出。</translation>
    </message>
</context>
<context>
    <name>zx::Ps3Page</name>
    <message>
        <source>, on %1</source>
        <translation>，位于 %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Sensitivity %1</source>
        <translation>灵敏度 %1</translation>
    </message>
    <message>
        <source>Firing speed %1 times/Sec</source>
        <translation>连发速度 %1 次/秒</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>已拿起 %1</translation>
    </message>
    <message>
        <source>over %1: %2</source>
        <translation>位于 %1 上方：%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1 dropped on %2</source>
        <translation>已将 %1 放到 %2</translation>
    </message>
    <message>
        <source>%1 dropped in the palette</source>
        <translation>已将 %1 放回按钮面板</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>已将 %1 放回原处</translation>
    </message>
</context>
<context>
    <name>zx::SkinPage</name>
    <message>
        <source>Mouse pad quality</source>
        <translation>鼠标垫质量</translation>
    </message>
</context>
</TS>
