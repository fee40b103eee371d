<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Veltrona ZR271 series program software. </source>
        <translation>ZR271 系列对讲机编程软件</translation>
    </message>
    <message>
        <source>Ver1.2
Copyright (C) Veltrona Communication Co., Ltd. All rights reserved.</source>
        <translation>Ver1.2
版权所有 (C) Veltrona 通讯有限公司。保留所有权利。</translation>
    </message>
    <message>
        <source>This software is designed by Veltrona Communication Co., Ltd. for programming the ZR271 series two-way radios.</source>
        <translation>    本软件由 Veltrona 通讯有限公司设计，用于 ZR271 系列对讲机的编程。</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>警告：本计算机程序受著作权法和国际条约保护。未经授权擅自复制或传播本程序或其中任何部分，将受到严厉的民事和刑事制裁，并将在法律许可的最大限度内受到起诉。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>System Information(&amp;S)...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The backup folder %1 cannot be made.</source>
        <translation>无法创建备份文件夹 %1。</translation>
    </message>
    <message>
        <source>The backup %1 cannot be saved: %2</source>
        <translation>无法保存备份 %1：%2</translation>
    </message>
</context>
<context>
    <name>Chann_Dialog</name>
    <message>
        <source>The drive %1 cannot be read.</source>
        <translation>无法读取驱动器 %1。</translation>
    </message>
</context>
<context>
    <name>Chann_File</name>
    <message>
        <source>Line %1 of the file %2 holds &quot;%3&quot;, which is not a number.</source>
        <translation>文件 %2 的第 %1 行是“%3”，不是数字。</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 holds %3, which is not a whole number from 0 to 255.</source>
        <translation>文件 %2 的第 %1 行是 %3，不是 0 到 255 之间的整数。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 is empty: a channel file holds 4096 numbers.</source>
        <translation>文件 %1 是空的：信道参数文件应有 4096 个数。</translation>
    </message>
    <message>
        <source>The file %1 ends at line %2 after %3 of the 4096 numbers.</source>
        <translation>文件 %1 在第 %2 行就结束了，4096 个数中只有 %3 个。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <source>open file %1</source>
        <translation>打开文件 %1</translation>
    </message>
    <message>
        <source>Line %1 holds %2 numbers where each line of a channel file holds 16. The numbers were read in order all the same, so every value after it went into another byte than its line stands for.</source>
        <translation>第 %1 行有 %2 个数，而信道参数文件每行应有 16 个数。各数仍按顺序读入，因此该行之后的每个值都落到了与其所在行不对应的字节中。</translation>
    </message>
    <message>
        <source>The file goes on after its 4096 numbers, from line %1; that part was not read.</source>
        <translation>文件在 4096 个数之后还有内容（从第 %1 行起），这部分未读入。</translation>
    </message>
</context>
<context>
    <name>Chann_Rows</name>
    <message>
        <source>No empty channel was inserted: channel %1 is in use and would be pushed past 128, the radio&apos;s last channel. Clear or delete a channel at the end of the list first.</source>
        <translation>未插入空信道：信道 %1 正在使用，插入后会被挤出第 128 个信道（电台的最后一个信道）之外。请先清除或删除列表末尾的一个信道。</translation>
    </message>
    <message>
        <source>No empty channel was inserted: channels %1 are in use and would be pushed past 128, the radio&apos;s last channel. Clear or delete channels at the end of the list first.</source>
        <translation>未插入空信道：信道 %1 正在使用，插入后会被挤出第 128 个信道（电台的最后一个信道）之外。请先清除或删除列表末尾的信道。</translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>剪贴板中没有可粘贴的文本。</translation>
    </message>
    <message>
        <source>Choose the channel to paste at first.</source>
        <translation>请先选择要粘贴到的信道。</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows. Paste takes rows copied from this table or from a spreadsheet: a header line naming the columns Channel and RX MHz (or Location and Frequency), or rows of the %1 columns Channel to Name (or of the %2 interchange columns) without one.</source>
        <translation>剪贴板中没有信道行。粘贴接受从本表或电子表格复制的行：带有标题行（列名含 Channel 和 RX MHz，或 Location 和 Frequency），或不带标题行的 %1 列（Channel 到 Name）或 %2 列交换格式的行。</translation>
    </message>
    <message>
        <source>(clipboard)</source>
        <translation>（剪贴板）</translation>
    </message>
    <message>
        <source>line %1: not pasted: %2</source>
        <translation>第 %1 行：未粘贴：%2</translation>
    </message>
    <message>
        <source>line %1: pasted with a change: %2</source>
        <translation>第 %1 行：已粘贴，但有改动：%2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>The clipboard text has a header line but no channel rows below it.</source>
        <translation>剪贴板文本只有标题行，下面没有信道行。</translation>
    </message>
    <message>
        <source>In the clipboard text the quote opened on line %1 is never closed.</source>
        <translation>剪贴板文本第 %1 行开始的引号没有结束。</translation>
    </message>
</context>
<context>
    <name>Chann_Rows_Menu</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Clear channel</source>
        <translation>清除信道</translation>
    </message>
    <message>
        <source>Insert empty channel</source>
        <translation>插入空信道</translation>
    </message>
    <message>
        <source>Delete and move up</source>
        <translation>删除并上移</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>cut %1</source>
        <translation>剪切%1</translation>
    </message>
    <message>
        <source>clear %1</source>
        <translation>清除%1</translation>
    </message>
    <message>
        <source>insert empty %1</source>
        <translation>插入空%1</translation>
    </message>
    <message>
        <source>delete %1</source>
        <translation>删除%1</translation>
    </message>
    <message>
        <source>Nothing was pasted: the channels are as they were.</source>
        <translation>未粘贴任何内容：信道保持原样。</translation>
    </message>
    <message>
        <source>paste %1</source>
        <translation>粘贴%1</translation>
    </message>
    <message>
        <source>Nothing was pasted: no row of the clipboard text could be taken.</source>
        <translation>未粘贴任何内容：剪贴板文本中没有可以采用的行。</translation>
    </message>
    <message>
        <source>Pasted: %1. One row of the clipboard text was not pasted.</source>
        <translation>已粘贴：%1。剪贴板文本中有一行未粘贴。</translation>
    </message>
    <message>
        <source>Pasted: %1. %2 rows of the clipboard text were not pasted.</source>
        <translation>已粘贴：%1。剪贴板文本中有 %2 行未粘贴。</translation>
    </message>
    <message>
        <source>Pasted: %1, with the changes below.</source>
        <translation>已粘贴：%1，有以下改动。</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>……另有 %1 条（见详细信息）。</translation>
    </message>
</context>
<context>
    <name>Channel_Plan</name>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Channels in use</source>
        <translation>已用信道</translation>
    </message>
    <message>
        <source>Channel Plan</source>
        <translation>信道规划表</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>信道列表</translation>
    </message>
    <message>
        <source>No channel is in use.</source>
        <translation>没有已使用的信道。</translation>
    </message>
    <message>
        <source>Broadcast Radio Presets</source>
        <translation>收音机预置频率</translation>
    </message>
    <message>
        <source>No broadcast preset is stored.</source>
        <translation>没有存储收音机预置频率。</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>the document could not be drawn</source>
        <translation>无法绘制文档</translation>
    </message>
    <message>
        <source>Print Channel Plan</source>
        <translation>打印信道规划表</translation>
    </message>
    <message>
        <source>The channel plan could not be printed.</source>
        <translation>无法打印信道规划表。</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The channel plan could not be saved as %1: %2</source>
        <translation>无法将信道规划表保存为 %1：%2</translation>
    </message>
    <message>
        <source>The channel plan was saved as %1.</source>
        <translation>信道规划表已保存为 %1。</translation>
    </message>
    <message>
        <source>channels not saved in a file</source>
        <translation>未保存到文件的信道</translation>
    </message>
    <message>
        <source>Channel Plan: %1, %2 %3-%4 MHz</source>
        <translation>信道规划表：%1，%2 %3-%4 MHz</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Reads, writes and verifies two-way radios over their programming cable.</source>
        <translation>通过写频线读取、写入和校验对讲机。</translation>
    </message>
    <message>
        <source>Serial port: COM1..COM8 or a device path (default COM1).</source>
        <translation>串口：COM1..COM8 或设备路径（默认 COM1）。</translation>
    </message>
    <message>
        <source>Read the radio back after writing.</source>
        <translation>写入后读回对讲机进行校验。</translation>
    </message>
    <message>
        <source>Write one radio after another until interrupted (write).</source>
        <translation>一台接一台地写入，直到被中断（write）。</translation>
    </message>
    <message>
        <source>Low power value 0..255 (power).</source>
        <translation>低功率值 0..255（power）。</translation>
    </message>
    <message>
        <source>Mid power value 0..255 (power).</source>
        <translation>中功率值 0..255（power）。</translation>
    </message>
    <message>
        <source>High power value 0..255 (power).</source>
        <translation>高功率值 0..255（power）。</translation>
    </message>
    <message>
        <source>Language of the messages: en or zh.</source>
        <translation>消息语言：en 或 zh。</translation>
    </message>
    <message>
        <source>No progress display.</source>
        <translation>不显示进度。</translation>
    </message>
    <message>
        <source>--lang takes en or zh.</source>
        <translation>--lang 取 en 或 zh。</translation>
    </message>
    <message>
        <source>Try `radioprog-cli --help`.</source>
        <translation>请参阅 `radioprog-cli --help`。</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>未知命令“%1”。</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2.</source>
        <translation>--%1 不适用于 %2。</translation>
    </message>
    <message>
        <source>Too many arguments.</source>
        <translation>参数过多。</translation>
    </message>
    <message>
        <source>%1 needs a channel file.</source>
        <translation>%1 需要一个信道文件。</translation>
    </message>
    <message>
        <source>%1 works on one port at a time.</source>
        <translation>%1 一次只能用于一个端口。</translation>
    </message>
    <message>
        <source>read needs -o FILE.chann.</source>
        <translation>read 需要 -o FILE.chann。</translation>
    </message>
    <message>
        <source>--model takes uhf or vhf.</source>
        <translation>--model 取 uhf 或 vhf。</translation>
    </message>
    <message>
        <source>%1 is programmed for %2 to %3 MHz, not for the %4 model (%5 to %6 MHz).</source>
        <translation>%1 的频段为 %2 至 %3 MHz，与 %4 机型（%5 至 %6 MHz）不符。</translation>
    </message>
    <message>
        <source>--%1 takes a number from 0 to 255.</source>
        <translation>--%1 取 0 至 255 之间的数。</translation>
    </message>
    <message>
        <source>%1 is not attached to any serial device. See `radioprog-cli ports`.</source>
        <translation>%1 没有对应任何串口设备。请参阅 `radioprog-cli ports`。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>read into %1</source>
        <translation>已读入 %1</translation>
    </message>
    <message>
        <source>radio %1 answered, writing</source>
        <translation>第 %1 台对讲机已应答，正在写入</translation>
    </message>
    <message>
        <source>connect the next radio; Ctrl+C to stop</source>
        <translation>请连接下一台对讲机；按 Ctrl+C 结束</translation>
    </message>
    <message>
        <source>written</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>已写入并校验无误</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>不同：%1</translation>
    </message>
    <message>
        <source>the radio holds %1</source>
        <translation>对讲机内容与 %1 一致</translation>
    </message>
    <message>
        <source>low %1, mid %2, high %3</source>
        <translation>低 %1，中 %2，高 %3</translation>
    </message>
    <message>
        <source>Interrupted: the transfer was stopped and the port closed.</source>
        <translation>已中断：传输已停止，端口已关闭。</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>Serial devices present:</source>
        <translation>现有串口设备：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>[%1%2] %3/%4 blocks %5% %6 left</source>
        <translation>[%1%2] %3/%4 块 %5% 剩余 %6</translation>
    </message>
    <message>
        <source>%1: %2% (%3 of %4 blocks)</source>
        <translation>%1：%2%（%4 块中的 %3 块）</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) written to %1</source>
        <translation>
            <numerusform>已把 %n 个信道写入 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 第 %2 行：%3</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) refused; nothing written (--skip-bad writes the others).</source>
        <translation>
            <numerusform>%n 行被拒绝；未写入任何内容（--skip-bad 会写入其余各行）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) written into %1</source>
        <translation>
            <numerusform>已把 %n 个信道写入 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns of the CSV list: ours (default) or interchange (export-csv).</source>
        <translation>CSV 列表的列格式：ours（默认）或 interchange（export-csv）。</translation>
    </message>
    <message>
        <source>ports, read, write, verify, power, export-csv or import-csv.</source>
        <translation>ports、read、write、verify、power、export-csv 或 import-csv。</translation>
    </message>
    <message>
        <source>Say what to do: ports, read, write, verify, power, export-csv or import-csv.</source>
        <translation>请给出要做的事：ports、read、write、verify、power、export-csv 或 import-csv。</translation>
    </message>
    <message>
        <source>%1 needs -o FILE.</source>
        <translation>%1 需要 -o FILE。</translation>
    </message>
    <message>
        <source>--format takes ours or interchange.</source>
        <translation>--format 取 ours 或 interchange。</translation>
    </message>
    <message>
        <source>Channel file to start from. import-csv: the list is written into it and only the listed channels change (default the program&apos;s start-up image). power: block 240 comes from it instead of being read from the radio.</source>
        <translation>作为起点的信道文件。import-csv：列表写入其中，只改动列表中的信道（默认为程序启动时的数据）。 power：第 240 块取自该文件，而不从对讲机读取。</translation>
    </message>
    <message>
        <source>The Location of channel 1 in an interchange list (import-csv). Without it a list counts from 0 only when its lowest Location is 0 and all of it fits channels 1..128 moved up by one.</source>
        <translation>通用列表中信道 1 对应的 Location（import-csv）。不给出时，只有列表最小的 Location 为 0、且全部行加一后仍在信道 1..128 之内，才按从 0 起编号处理。</translation>
    </message>
    <message>
        <source>-o %1 is the input file %2: name another file to write.</source>
        <translation>-o %1 就是输入文件 %2：请指定另一个要写入的文件。</translation>
    </message>
    <message>
        <source>--first-location takes 0 or 1.</source>
        <translation>--first-location 取 0 或 1。</translation>
    </message>
    <message>
        <source>power takes --base only with --low, --mid or --high.</source>
        <translation>power 只在给出 --low、--mid 或 --high 时才接受 --base。</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more row(s) refused</source>
        <translation>
            <numerusform>……另有 %n 行被拒绝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more row(s) taken with a change</source>
        <translation>
            <numerusform>……另有 %n 行经改动后采用</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written.</source>
        <translation>无法写入标准输出。</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) refused and left out (--skip-bad).</source>
        <translation>
            <numerusform>%n 行被拒绝，已略去（--skip-bad）。</numerusform>
        </translation>
    </message>
    <message>
        <source>File to write (read, export-csv, import-csv); - writes to standard output (export-csv, import-csv).</source>
        <translation>要写入的文件（read、export-csv、import-csv）；- 表示写到标准输出（export-csv、import-csv）。</translation>
    </message>
    <message>
        <source>Leave out refused rows instead of writing nothing; with the others written the exit code is 0 (import-csv).</source>
        <translation>跳过被拒绝的行，而不是什么都不写；其余各行写入后退出码为 0（import-csv）。</translation>
    </message>
    <message>
        <source>write: refuse a file whose band is not this model&apos;s. import-csv: the band of the channel file made without --base; with --base, refuse a base of another band.</source>
        <translation>write：拒绝频段与该机型不符的文件。import-csv：不带 --base 时生成的信道文件所用的频段；带 --base 时，拒绝其他频段的起点文件。</translation>
    </message>
    <message>
        <source>Lists COM1..COM8 with the device each stands for, and the serial devices present.</source>
        <translation>列出 COM1..COM8 及各自对应的设备，以及现有的串口设备。</translation>
    </message>
    <message>
        <source>Reads the radio into a channel file. With several --port options it reads those radios at the same time, each into a file named after its port (radio-COM1.chann, ...). Every read is also kept as a backup.</source>
        <translation>把对讲机读入信道文件。给出多个 --port 时同时读取这些对讲机，各存入以其端口命名的文件（radio-COM1.chann，……）。每次读取还会另存一份备份。</translation>
    </message>
    <message>
        <source>Writes a channel file into the radio, after the checks the program makes before writing.</source>
        <translation>先做程序写入前的各项检查，再把信道文件写入对讲机。</translation>
    </message>
    <message>
        <source>Reads the radio and compares it with a channel file, naming every channel and setting that differs.</source>
        <translation>读取对讲机并与信道文件比较，列出每个不同的信道和设置。</translation>
    </message>
    <message>
        <source>Shows the transmit power alignment the radio reports, and sends it nothing. With --low, --mid or --high it sets those levels and keeps the rest of block 240.</source>
        <translation>显示对讲机报告的发射功率校准值，不向它发送任何内容。给出 --low、--mid 或 --high 时设置这些等级，第 240 块的其余内容保持不变。</translation>
    </message>
    <message>
        <source>Writes the used channels of a channel file as a CSV list.</source>
        <translation>把信道文件中已用的信道写成 CSV 列表。</translation>
    </message>
    <message>
        <source>Checks every row of a CSV list and writes its channels into a channel file.</source>
        <translation>检查 CSV 列表的每一行，并把其中的信道写入信道文件。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>The commands and exit codes: radioprog-cli --help</source>
        <translation>全部命令及退出码：radioprog-cli --help</translation>
    </message>
    <message>
        <source>The radio was written, but reading it back failed.</source>
        <translation>对讲机已写入，但回读失败。</translation>
    </message>
    <message>
        <source>the radio was written, but reading it back failed</source>
        <translation>对讲机已写入，但回读失败</translation>
    </message>
    <message>
        <source>the radio differs from the file after writing</source>
        <translation>写入后对讲机与文件不一致</translation>
    </message>
    <message>
        <source>connect the first radio; Ctrl+C to stop</source>
        <translation>请连接第一台对讲机；按 Ctrl+C 停止</translation>
    </message>
    <message>
        <source>radio %1 failed: %2</source>
        <translation>第 %1 台对讲机失败：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n radio(s) written, %1 verified, %2 failed</source>
        <translation>
            <numerusform>已写入 %n 台对讲机，%1 台已校验，%2 台失败</numerusform>
        </translation>
    </message>
    <message>
        <source>the port cannot be opened</source>
        <translation>无法打开端口</translation>
    </message>
    <message>
        <source>this is not a supported radio: it answered &quot;%1&quot; instead of the identifier ZR333</source>
        <translation>这不是受支持的对讲机：它的应答是“%1”，而不是识别码 ZR333</translation>
    </message>
    <message>
        <source>the radio does not answer: check that the cable is plugged in firmly at both ends and that the radio is switched on</source>
        <translation>对讲机没有应答：请检查写频线两端是否插牢，以及对讲机是否已开机</translation>
    </message>
    <message>
        <source>the radio stopped answering at block %1 of %2</source>
        <translation>对讲机在第 %1 块（共 %2 块）处停止应答</translation>
    </message>
    <message>
        <source>The write stopped after %1 of %2 blocks: the radio now holds part of the new programming and part of its old one. Write it again before using the radio.</source>
        <translation>写入在 %1 块（共 %2 块）后中止：对讲机现在一部分是新数据，一部分是旧数据。使用对讲机前请重新写入。</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>no answer at block %1</source>
        <translation>第 %1 块无应答</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message numerus="yes">
        <source>%1; trying again from the start (%n more attempt(s) after this one)</source>
        <translation>
            <numerusform>%1；从头重试（此后还剩 %n 次尝试）</numerusform>
        </translation>
    </message>
    <message>
        <source>What was read is kept in the backup %1.</source>
        <translation>读出的数据已保存在备份 %1 中。</translation>
    </message>
    <message>
        <source>What was read could not be kept anywhere: read the radio again.</source>
        <translation>读出的数据无法保存到任何地方：请重新读取对讲机。</translation>
    </message>
    <message>
        <source>%1 is not one of this program&apos;s ports: it has COM1 to COM%2.</source>
        <translation>%1 不是本程序的端口：本程序只有 COM1 到 COM%2。</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>a reason that ends a message line, made a sentence of its own</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Read the radio first and keep its memory as a backup (named by date, time and port) before writing (write; on by default with --repeat).</source>
        <translation>写入前先读出对讲机，并把其存储内容保存为备份（以日期、时间和端口命名）（write；与 --repeat 一起时默认开启）。</translation>
    </message>
    <message>
        <source>Keep no backup before writing (write; turns off the backup of --repeat).</source>
        <translation>写入前不保存备份（write；关闭 --repeat 的默认备份）。</translation>
    </message>
    <message>
        <source>Write only the file&apos;s channels and their names; every other setting stays the radio&apos;s own (write).</source>
        <translation>只写入文件中的信道及其名称；其他所有设置保持对讲机原有的（write）。</translation>
    </message>
    <message>
        <source>Add a line with the time to FILE for each radio&apos;s events: started, retries, backup, written, verified, failed (read, write, verify).</source>
        <translation>把每台对讲机的事件（开始、重试、备份、已写入、已校验、失败）连同时间逐行追加到 FILE（read、write、verify）。</translation>
    </message>
    <message>
        <source>--backup and --no-backup cannot go together.</source>
        <translation>--backup 与 --no-backup 不能同时使用。</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>started</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>same</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>不同</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Nothing was written to the radio, as its programming could not be kept. To write it without a backup, add --no-backup.</source>
        <translation>由于无法保存对讲机原有的编程数据，未向其写入任何内容。如要不备份直接写入，请加上 --no-backup。</translation>
    </message>
    <message>
        <source>its backup could not be saved</source>
        <translation>无法保存其备份</translation>
    </message>
    <message>
        <source>backup saved as %1</source>
        <translation>备份已保存为 %1</translation>
    </message>
    <message>
        <source>Nothing was written to the radio.</source>
        <translation>未向对讲机写入任何内容。</translation>
    </message>
    <message>
        <source>the file&apos;s channels do not fit the radio&apos;s band</source>
        <translation>文件中的信道不在该对讲机的频段内</translation>
    </message>
    <message>
        <source>Its earlier programming is in the backup %1.</source>
        <translation>其原有的编程数据在备份 %1 中。</translation>
    </message>
    <message>
        <source>stopped (Ctrl+C)</source>
        <translation>已停止（Ctrl+C）</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>The log %1 cannot be opened: %2. No radio was touched.</source>
        <translation>无法打开日志 %1：%2。未对任何对讲机进行操作。</translation>
    </message>
    <message>
        <source>radio %1:</source>
        <translation>第 %1 台对讲机：</translation>
    </message>
    <message>
        <source>read</source>
        <translation>已读取</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>已核对</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>对讲机</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>radio %1 answered, reading it before writing</source>
        <translation>第 %1 台对讲机已应答，写入前先读取</translation>
    </message>
    <message>
        <source>command</source>
        <comment>the name of the first argument in the usage line</comment>
        <translation>命令</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the name of the second argument in the usage line</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1/%2 blocks</source>
        <translation>%1/%2 块</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>a radio was refused: %1</source>
        <translation>一台对讲机被拒绝：%1</translation>
    </message>
    <message>
        <source>half-written after %1 of %2 blocks</source>
        <translation>写入 %1/%2 个数据块后中断，对讲机只写了一部分</translation>
    </message>
    <message>
        <source>%1 is programmed for %2 to %3 MHz, but this radio is programmed for %4 to %5 MHz: nothing was written. To change the radio&apos;s band, add --model %6.</source>
        <translation>%1 的频段为 %2 至 %3 MHz，而这台对讲机的频段为 %4 至 %5 MHz：未写入任何内容。若要改变对讲机的频段，请加上 --model %6。</translation>
    </message>
    <message>
        <source>the file&apos;s band is not the radio&apos;s</source>
        <translation>文件的频段与对讲机的不同</translation>
    </message>
    <message numerus="yes">
        <source>No row can be taken (%n refused); nothing written.</source>
        <translation>
            <numerusform>没有可接受的行（%n 行被拒绝）；未写入任何内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>The list holds no channel rows; nothing written.</source>
        <translation>列表中没有信道行；未写入任何内容。</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>无法读取标准输入。</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>（标准输入）</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>The channel file (write, verify, export-csv) or CSV list (import-csv; - reads standard input).</source>
        <translation>信道文件（write、verify、export-csv）或 CSV 列表（import-csv；- 表示读取标准输入）。</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <comment>the second argument as the usage line shows it</comment>
        <translation>[文件]</translation>
    </message>
    <message>
        <source>Commands:
  ports                          list COM1..COM8 and the serial devices present
  read -o FILE.chann             read the radio into a channel file
  write FILE.chann [--verify] [--repeat] [--model uhf|vhf]
        [--backup | --no-backup] [--channels-only]
                                 write a channel file into the radio
  verify FILE.chann              compare the radio with a channel file
  power [--low N] [--mid N] [--high N] [--base FILE.chann]
                                 show or set the transmit power alignment
  export-csv FILE.chann -o FILE.csv [--format ours|interchange]
                                 the channels of a channel file as a CSV list
  import-csv FILE.csv|- -o FILE.chann [--base FILE.chann | --model uhf|vhf] [--skip-bad]
             [--first-location 0|1]
                                 a CSV list into a channel file

--port takes COM1..COM8 or a device path; read and write take it more than once
to work on several radios at the same time.

Exit codes: 0 done; 1 usage; 2 port cannot be opened; 3 radio does not answer or
identifies wrongly; 4 transfer failed midway; 5 file unreadable or fails the checks
before writing; 6 verify found differences; 130 interrupted.</source>
        <translation>命令：
  ports                          列出 COM1..COM8 及现有的串口设备
  read -o FILE.chann             把对讲机读入信道文件
  write FILE.chann [--verify] [--repeat] [--model uhf|vhf]
        [--backup | --no-backup] [--channels-only]
                                 把信道文件写入对讲机
  verify FILE.chann              比较对讲机与信道文件
  power [--low N] [--mid N] [--high N] [--base FILE.chann]
                                 显示或设置发射功率校准值
  export-csv FILE.chann -o FILE.csv [--format ours|interchange]
                                 把信道文件的信道导出为 CSV 列表
  import-csv FILE.csv|- -o FILE.chann [--base FILE.chann | --model uhf|vhf] [--skip-bad]
             [--first-location 0|1]
                                 把 CSV 列表导入信道文件

--port 取 COM1..COM8 或设备路径；read 和 write 可多次给出，
同时对多台对讲机操作。

退出码：0 完成；1 用法错误；2 端口无法打开；3 对讲机无应答或识别不符；
4 传输中途失败；5 文件无法读取或未通过写入前检查；6 校验发现差异；130 被中断。</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>the %1 column holds &quot;%2&quot;; it takes one of: %3</source>
        <translation>%1 列为“%2”；可取值：%3</translation>
    </message>
    <message>
        <source>The file %1 lacks the column %2.</source>
        <translation>文件 %1 缺少列 %2。</translation>
    </message>
    <message>
        <source>The file %1 is not a channel list: its first line names neither the columns Channel and RX MHz nor Location and Frequency.</source>
        <translation>文件 %1 不是信道列表：其第一行既没有 Channel 和 RX MHz 列，也没有 Location 和 Frequency 列。</translation>
    </message>
    <message>
        <source>the row would go to channel %1, past 128, the radio&apos;s last channel</source>
        <translation>该行将写入信道 %1，超出对讲机的最后一个信道 128</translation>
    </message>
    <message>
        <source>the %1 column is empty</source>
        <translation>%1 列为空</translation>
    </message>
    <message>
        <source>the %1 column holds &quot;%2&quot;, which is not a channel number</source>
        <translation>%1 列为“%2”，不是信道号</translation>
    </message>
    <message>
        <source>%1 %2 is past 128, the radio&apos;s last channel</source>
        <translation>%1 %2 超出对讲机的最后一个信道 128</translation>
    </message>
    <message>
        <source>%1 %2 is no channel: channels are numbered 1 to 128</source>
        <translation>%1 %2 不是信道：信道号为 1 到 128</translation>
    </message>
    <message>
        <source>the %1 column holds &quot;%2&quot;, which is not a frequency in MHz</source>
        <translation>%1 列为“%2”，不是以 MHz 为单位的频率</translation>
    </message>
    <message>
        <source>the %1 column holds %2; the radio keeps 10 Hz steps, so %3 MHz is stored</source>
        <translation>%1 列为 %2；对讲机以 10 Hz 为步进，因此存入 %3 MHz</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds characters the radio cannot show (%2), stored as blanks: &quot;%3&quot;</source>
        <translation>名称“%1”含有对讲机无法显示的字符（%2），以空格存入：“%3”</translation>
    </message>
    <message>
        <source>the %1 column holds &quot;%2&quot;, which is not a tone</source>
        <translation>%1 列为“%2”，不是亚音</translation>
    </message>
    <message>
        <source>the %1 column holds %2, a tone this radio lacks</source>
        <translation>%1 列为 %2，本机没有该亚音</translation>
    </message>
    <message>
        <source>the mode %1 is not supported: this radio has FM (wide) and NFM (narrow) only</source>
        <translation>不支持模式 %1：本机只有 FM（宽带）和 NFM（窄带）</translation>
    </message>
    <message>
        <source>the receive frequency %1 MHz is out of band for the chosen model (%2 to %3 MHz)</source>
        <translation>接收频率 %1 MHz 超出所选机型的频段（%2 到 %3 MHz）</translation>
    </message>
    <message>
        <source>the transmit frequency %1 MHz is out of band for the chosen model (%2 to %3 MHz)</source>
        <translation>发射频率 %1 MHz 超出所选机型的频段（%2 到 %3 MHz）</translation>
    </message>
    <message>
        <source>channel %1 already came on line %2</source>
        <translation>信道 %1 已在第 %2 行出现</translation>
    </message>
    <message>
        <source>(text)</source>
        <translation>（文本）</translation>
    </message>
    <message>
        <source>The file %1 is too large for a channel list (%2 bytes).</source>
        <translation>文件 %1 太大，不是信道列表（%2 字节）。</translation>
    </message>
    <message>
        <source>In the file %1 the quote opened on line %2 is never closed.</source>
        <translation>文件 %1 第 %2 行开始的引号没有结束。</translation>
    </message>
    <message>
        <source>The file %1 is empty: it holds no header line.</source>
        <translation>文件 %1 为空：没有标题行。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation>第 %1 个字段的结束引号后还有文字</translation>
    </message>
    <message>
        <source>Channel %1: transmit is inhibited, and the interchange columns keep no transmit frequency for such a channel (%2 MHz).</source>
        <translation>信道 %1：禁止发射，通用列格式不保存这种信道的发射频率（%2 MHz）。</translation>
    </message>
    <message>
        <source>Channel %1: the stored decode tone is none of the tone table; written as OFF.</source>
        <translation>信道 %1：存储的解码亚音不在亚音表中；写为 OFF。</translation>
    </message>
    <message>
        <source>Channel %1: the stored encode tone is none of the tone table; written as OFF.</source>
        <translation>信道 %1：存储的编码亚音不在亚音表中；写为 OFF。</translation>
    </message>
    <message>
        <source>Channel %1: VOX is on, and the interchange columns have no place for it.</source>
        <translation>信道 %1：已开启声控发射，通用列格式没有对应的列。</translation>
    </message>
    <message>
        <source>Channel %1: BCL is on, and the interchange columns have no place for it.</source>
        <translation>信道 %1：已开启繁忙锁定，通用列格式没有对应的列。</translation>
    </message>
    <message>
        <source>Channel %1: the stored power level 3 is none of Low, Mid and High; written as High.</source>
        <translation>信道 %1：存储的功率等级 3 不是低、中、高之一；写为 High。</translation>
    </message>
    <message>
        <source>Locations start at 0: Location 0 is channel 1, Location 1 is channel 2, and so on.</source>
        <translation>Location 从 0 开始：Location 0 为信道 1，Location 1 为信道 2，依此类推。</translation>
    </message>
    <message>
        <source>The file %1 is too large for a channel list (more than %2 bytes).</source>
        <translation>文件 %1 太大，不是信道列表（超过 %2 字节）。</translation>
    </message>
    <message>
        <source>the %1 column holds %2, between the radio&apos;s 5 and 6.25 kHz steps; the nearest step, %3 MHz, is stored</source>
        <translation>%1 列为 %2，不在对讲机的 5 kHz 和 6.25 kHz 步进上；已存入最近的步进 %3 MHz</translation>
    </message>
    <message>
        <source>the %1 column holds &quot;%2&quot;, which reads %3 with a decimal comma and %4 with a decimal point; write it with one decimal mark and no thousands separator</source>
        <translation>%1 列为“%2”：按小数逗号读作 %3，按小数点读作 %4；请只用一种小数符号书写，且不用千位分隔符</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is shortened to &quot;%2&quot;: the radio shows 5 characters</source>
        <translation>名称“%1”缩短为“%2”：电台只显示 5 个字符</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is shortened to &quot;%2&quot;: the radio shows 5 characters, and not %3</source>
        <translation>名称“%1”缩短为“%2”：电台只显示 5 个字符，且不能显示 %3</translation>
    </message>
    <message>
        <source>The file %1 starts as UTF-16 text but is not: save it from the spreadsheet as CSV UTF-8.</source>
        <translation>文件 %1 以 UTF-16 文本开头，但并不是 UTF-16 文本：请在电子表格中另存为 CSV UTF-8。</translation>
    </message>
    <message>
        <source>The file is read as UTF-16 text, as its byte-order mark says.</source>
        <translation>按文件的字节顺序标记，以 UTF-16 文本读取该文件。</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: it is read as Windows-1252, as older spreadsheets save CSV.</source>
        <translation>文件不是 UTF-8 文本：按 Windows-1252 读取（旧版电子表格以此保存 CSV）。</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text, nor Windows-1252: byte 0x%2 on line %3 is no character; save it from the spreadsheet as CSV UTF-8.</source>
        <translation>文件 %1 既不是 UTF-8 文本，也不是 Windows-1252 文本：第 %3 行的字节 0x%2 不是字符；请在电子表格中另存为 CSV UTF-8。</translation>
    </message>
</context>
<context>
    <name>Csv_Files</name>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV, this program&apos;s columns (*.csv)</source>
        <translation>CSV，本程序的列 (*.csv)</translation>
    </message>
    <message>
        <source>CSV, interchange columns (*.csv)</source>
        <translation>CSV，通用列 (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>文件 %1 保存失败：%2</translation>
    </message>
    <message>
        <source>Nothing was written: a file of that name is as it was.</source>
        <translation>未写入任何数据，同名的原有文件保持原样。</translation>
    </message>
    <message>
        <source>Channels written to %1: %2.</source>
        <translation>写入 %1 的信道数：%2。</translation>
    </message>
    <message>
        <source>Not in the file:</source>
        <translation>未写入文件的设置：</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>……另有 %1 条。</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>Form_Adjust_Txp</name>
    <message>
        <source>Power Adjust</source>
        <translation>发射功率调整</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>低功率</translation>
    </message>
    <message>
        <source>Mid Power</source>
        <translation>中功率</translation>
    </message>
    <message>
        <source>High Power</source>
        <translation>高功率</translation>
    </message>
    <message>
        <source>power adjust</source>
        <translation>功率调整</translation>
    </message>
    <message>
        <source>The programming in the program holds other levels (Low %1, Mid %2, High %3) than the radio; a write does not send them, only a slider move here changes the radio.</source>
        <translation>程序中的编程数据保存的功率值（低 %1，中 %2，高 %3）与对讲机不同；写频不会发送这些值，只有在此处移动滑块才会改变对讲机。</translation>
    </message>
</context>
<context>
    <name>Form_Chann_Edit</name>
    <message>
        <source>Channel Edit</source>
        <translation>信道编辑</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Receive Frequency </source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>Transmit Frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>QT/DQT Decode</source>
        <translation>QT/DQT 解码</translation>
    </message>
    <message>
        <source>QT/DQT Encode</source>
        <translation>QT/DQT 编码</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>Wide/Narror</source>
        <translation>宽带/窄带</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>信道名称</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>声控发射</translation>
    </message>
    <message>
        <source>BCL</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>Scan Add</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>TX Stop</source>
        <translation>禁止发射</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Over the range of receive frequency .</source>
        <translation>接收频率超出范围 ！</translation>
    </message>
    <message>
        <source>Over the range of Transmit frequency .</source>
        <translation>发射频率超出范围 ！</translation>
    </message>
    <message>
        <source>channel %1 %2</source>
        <translation>信道 %1 %2</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>TX stop</source>
        <translation>禁止发射</translation>
    </message>
</context>
<context>
    <name>Form_Comm_Read</name>
    <message>
        <source>Read Data From Radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Connecting with transceiver. </source>
        <translation>正在与对讲机联络 ！</translation>
    </message>
    <message>
        <source>Reading %1 Data Block</source>
        <translation>正在读取 %1 数据块</translation>
    </message>
    <message>
        <source>Read Data in gear. </source>
        <translation>数据读出正常 ！</translation>
    </message>
    <message>
        <source>Complete reading the data from transceiver.</source>
        <translation>从对讲机中读取数据完毕 ！</translation>
    </message>
    <message>
        <source>Operate Prompt</source>
        <translation>操作提示</translation>
    </message>
    <message>
        <source>read from radio</source>
        <translation>从对讲机读取</translation>
    </message>
</context>
<context>
    <name>Form_Comm_Write</name>
    <message>
        <source>Write Data to Radio</source>
        <translation>写数据到对讲机</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Connecting with transceiver. </source>
        <translation>正在与对讲机联络 ！</translation>
    </message>
    <message>
        <source>Writing  %1  Data Block</source>
        <translation>正在写入  %1  数据块</translation>
    </message>
    <message>
        <source>Complete writing Data </source>
        <translation>数据写入完毕 ！</translation>
    </message>
    <message>
        <source>Verify after writing</source>
        <translation>写入后校验</translation>
    </message>
    <message>
        <source>Verified: the radio holds what was written.</source>
        <translation>校验完毕：对讲机中的数据与写入的一致。</translation>
    </message>
    <message>
        <source>The radio differs from what was written.</source>
        <translation>对讲机中的数据与写入的不一致。</translation>
    </message>
    <message>
        <source>The radio differs from what was written in:</source>
        <translation>对讲机中以下数据与写入的不一致：</translation>
    </message>
    <message>
        <source>Write again; if the differences stay, the radio does not keep these settings.</source>
        <translation>请重新写入；如差异仍在，说明对讲机无法保存这些设置。</translation>
    </message>
    <message>
        <source>changes before writing</source>
        <translation>写入前的修改</translation>
    </message>
    <message>
        <source>The radio now holds part of the new programming (%1 of %2 blocks written). Write again before using it.</source>
        <translation>对讲机现在只有部分新数据（已写入 %1 块，共 %2 块）。使用前请重新写入。</translation>
    </message>
</context>
<context>
    <name>Form_Edit_Test</name>
    <message>
        <source>Radio Frequency</source>
        <translation>收音机编辑</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>^Radio Channel |^ Frequency (MHZ)</source>
        <translation>^收  音  频  道 |^    频      率  (MHZ) </translation>
    </message>
    <message>
        <source>Over the range of FM frequency .</source>
        <translation>收音机频率超出范围 ！</translation>
    </message>
    <message>
        <source>FM presets</source>
        <translation>收音机预置</translation>
    </message>
</context>
<context>
    <name>Form_Import_Csv</name>
    <message>
        <source>Nothing was imported: the channel data are as they were.</source>
        <translation>没有导入任何内容：信道数据保持原样。</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>this program&apos;s columns</source>
        <translation>本程序的列</translation>
    </message>
    <message>
        <source>interchange columns</source>
        <translation>通用列</translation>
    </message>
    <message>
        <source>File: %1 (%2)</source>
        <translation>文件：%1（%2）</translation>
    </message>
    <message>
        <source>Channels to be written: %1</source>
        <translation>将写入的信道：%1</translation>
    </message>
    <message>
        <source>Rows refused or changed: %1 refused, %2 changed</source>
        <translation>被拒绝或修改的行：拒绝 %1 行，修改 %2 行</translation>
    </message>
    <message>
        <source>replace all channels</source>
        <translation>替换全部信道</translation>
    </message>
    <message>
        <source>only the channels in the file</source>
        <translation>只写入文件中的信道</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>RX MHz</source>
        <translation>接收 MHz</translation>
    </message>
    <message>
        <source>TX MHz</source>
        <translation>发射 MHz</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>声控</translation>
    </message>
    <message>
        <source>BCL</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>TX Stop</source>
        <translation>禁止发射</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>All channels were replaced by the %1 channels of the file %2.</source>
        <translation>全部信道已替换为文件 %2 中的 %1 个信道。</translation>
    </message>
    <message>
        <source>The %1 channels of the file %2 were written; the other channels are as they were.</source>
        <translation>文件 %2 中的 %1 个信道已写入；其他信道保持原样。</translation>
    </message>
    <message>
        <source>import file %1</source>
        <translation>导入文件 %1</translation>
    </message>
    <message>
        <source>Locations count from:</source>
        <translation>Location 起始编号：</translation>
    </message>
    <message>
        <source>as the list shows</source>
        <translation>按列表判断</translation>
    </message>
    <message>
        <source>The channel data changed while this preview was open. The file has been checked again against the band %1-%2 MHZ: look at the new result, then choose again. Nothing was imported.</source>
        <translation>预览打开期间信道数据已改变。已按频段 %1-%2 MHZ 重新检查该文件：请查看新的结果后再选择。没有导入任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more row(s) refused</source>
        <translation>
            <numerusform>……另有 %n 行被拒绝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more row(s) taken with a change</source>
        <translation>
            <numerusform>……另有 %n 行经改动后采用</numerusform>
        </translation>
    </message>
    <message>
        <source>No row of the file can be taken (see the reasons below): there is nothing to write.</source>
        <translation>文件中没有可接受的行（原因见下）：没有可写入的内容。</translation>
    </message>
    <message>
        <source>The file holds no channel rows: there is nothing to write.</source>
        <translation>文件中没有信道行：没有可写入的内容。</translation>
    </message>
</context>
<context>
    <name>Form_open_chann</name>
    <message>
        <source>Open Channcle File</source>
        <translation>打开信道参数文件</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>驱动器：</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>打开文件名：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确  定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取  消</translation>
    </message>
    <message>
        <source>Open the file name of channel parameter is nullity </source>
        <translation>打开信道参数文件名无效 </translation>
    </message>
    <message>
        <source>Nullity file suffix name of channel parameter.</source>
        <translation>无效的信道参数文件后缀名！</translation>
    </message>
    <message>
        <source>Nothing was loaded: the channel data are as they were.</source>
        <translation>未调入任何数据，信道参数保持原样。</translation>
    </message>
    <message>
        <source>Succeed fold the channel parameter from file.</source>
        <translation>信道参数从文件调入成功 ！</translation>
    </message>
</context>
<context>
    <name>Form_save_chann</name>
    <message>
        <source>Save Channel File</source>
        <translation>保存信道参数文件</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>驱动器：</translation>
    </message>
    <message>
        <source>Save File:</source>
        <translation>保存文件名：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确  定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取  消</translation>
    </message>
    <message>
        <source>Store the file name of channel parameter need is nullity. </source>
        <translation>保存信道参数所需要的文件名无效 </translation>
    </message>
    <message>
        <source>Advice don&apos;t modify file suffix name of system default ！</source>
        <translation>建议不要修改系统默认的文件后缀名！</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>文件 %1 保存失败：%2</translation>
    </message>
    <message>
        <source>Nothing was written: a file of that name is as it was.</source>
        <translation>未写入任何数据，同名的原有文件保持原样。</translation>
    </message>
    <message>
        <source>Complete storing channel parameter.</source>
        <translation>信道参数保存完毕 ！</translation>
    </message>
</context>
<context>
    <name>Form_setup</name>
    <message>
        <source>Communication Port Setup</source>
        <translation>通讯端口设置</translation>
    </message>
    <message>
        <source>Port Setup</source>
        <translation>端口设置</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确 定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取 消</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>不存在</translation>
    </message>
</context>
<context>
    <name>Form_type</name>
    <message>
        <source>Model Select</source>
        <translation>机型选择</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确 定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取 消</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>机  型</translation>
    </message>
    <message>
        <source>Main band</source>
        <translation>主频段</translation>
    </message>
    <message>
        <source>Vice-band</source>
        <translation>副频段</translation>
    </message>
    <message>
        <source>Receive Enabled</source>
        <translation>接收允许</translation>
    </message>
    <message>
        <source>model %1</source>
        <translation>机型 %1</translation>
    </message>
</context>
<context>
    <name>Image</name>
    <message>
        <source>No valid band in the loaded data: the band stays %1-%2 MHZ</source>
        <translation>载入的数据中没有有效的频段：频段仍为 %1-%2 MHZ</translation>
    </message>
    <message>
        <source>The band %1-%2 MHZ of the loaded data fits no model: the model stays %3</source>
        <translation>载入数据的频段 %1-%2 MHZ 不属于任何机型：机型仍为 %3</translation>
    </message>
</context>
<context>
    <name>Image_Compare</name>
    <message>
        <source>receive frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>transmit offset</source>
        <translation>发射频差</translation>
    </message>
    <message>
        <source>decode tone</source>
        <translation>解码亚音</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>编码亚音</translation>
    </message>
    <message>
        <source>power, scan and shift</source>
        <translation>功率、扫描和频差方向</translation>
    </message>
    <message>
        <source>bandwidth and switches</source>
        <translation>带宽和开关</translation>
    </message>
    <message>
        <source>unused bytes</source>
        <translation>未用字节</translation>
    </message>
    <message>
        <source>Frequency mode</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>Band limits</source>
        <translation>频段限制</translation>
    </message>
    <message>
        <source>FM presets</source>
        <translation>收音机预置</translation>
    </message>
    <message>
        <source>Optional features</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>Power-on password</source>
        <translation>开机密码</translation>
    </message>
    <message>
        <source>Power-on message</source>
        <translation>开机显示</translation>
    </message>
    <message>
        <source>Used-channel map</source>
        <translation>已用信道表</translation>
    </message>
    <message>
        <source>Radio identification</source>
        <translation>对讲机标识</translation>
    </message>
    <message>
        <source>Transmit power alignment</source>
        <translation>发射功率校准</translation>
    </message>
    <message>
        <source>Memory block %1</source>
        <translation>存储块 %1</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Image_Guard</name>
    <message>
        <source>Undo %1</source>
        <translation>撤销 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做 %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>是否保存修改？</translation>
    </message>
</context>
<context>
    <name>Link_Engine</name>
    <message>
        <source>Read-write operating with transceiver .</source>
        <translation>正在与对讲机进行读写操作 ！</translation>
    </message>
    <message>
        <source>Read-write operating，don&apos;t close the window. ,</source>
        <translation>正在进行读写操作,请勿关窗口 ！,</translation>
    </message>
    <message>
        <source>Communication fault.</source>
        <translation>与对讲机通讯故障 ！</translation>
    </message>
    <message>
        <source>Only members of the group &quot;%1&quot;, which owns %2, may use it. Add your user to that group (sudo usermod -aG %1 $USER) and log in again.</source>
        <translation>只有拥有 %2 的用户组“%1”的成员才能使用它。请把您的用户加入该组（sudo usermod -aG %1 $USER），然后重新登录。</translation>
    </message>
    <message>
        <source>COM%1 is not attached to any serial device.</source>
        <translation>COM%1 没有对应的串口设备。</translation>
    </message>
    <message>
        <source>COM%1 is %2: %3</source>
        <translation>COM%1 即 %2：%3</translation>
    </message>
    <message>
        <source>Communication port is error, please setting right communication port . ！</source>
        <translation>通讯端口打开错误，请正确设置通讯端口 ！</translation>
    </message>
    <message>
        <source>Fail connect with transceiver.</source>
        <translation>与对讲机联络失败 ！</translation>
    </message>
    <message>
        <source>The radio&apos;s cable was disconnected.</source>
        <translation>对讲机的写频线已断开。</translation>
    </message>
    <message>
        <source>the device is no longer present</source>
        <translation>该设备已不存在</translation>
    </message>
    <message>
        <source>Connect the cable again, then try once more.</source>
        <translation>请重新连接写频线，然后再试一次。</translation>
    </message>
    <message>
        <source>No group that you could join may read and write %1. Ask the administrator of this computer for access to it, for example a udev rule that gives such devices to the group &quot;dialout&quot; with mode 0660.</source>
        <translation>没有可供您加入的用户组能读写 %1。请向这台计算机的管理员申请访问权限，例如添加一条 udev 规则，把这类设备交给用户组“dialout”并设为模式 0660。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close the other program (or its connection to the radio), then try again.</source>
        <translation>%1 正被其他程序占用。请关闭该程序（或断开它与对讲机的连接）后重试。</translation>
    </message>
</context>
<context>
    <name>Link_Transfer</name>
    <message>
        <source>No answer from the radio: giving up in %1 s</source>
        <translation>对讲机没有应答：%1 秒后放弃</translation>
    </message>
    <message>
        <source>No answer from the radio: trying again in %1 s (retry %2 of %3)</source>
        <translation>对讲机没有应答：%1 秒后重试（第 %2 次，共 %3 次）</translation>
    </message>
    <message>
        <source>another transfer</source>
        <translation>另一个传输</translation>
    </message>
    <message>
        <source>%1 is in use by this program&apos;s window &quot;%2&quot;. Wait until it has finished, or close that window, then try again.</source>
        <translation>%1 正被本程序的窗口“%2”使用。请等待它完成，或关闭该窗口，然后再试。</translation>
    </message>
</context>
<context>
    <name>MDImain</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Channel Information </source>
        <translation>信道信息</translation>
    </message>
    <message>
        <source>Optional Features</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>Key Assignment</source>
        <translation>键设定</translation>
    </message>
    <message>
        <source>Scan Information</source>
        <translation>扫描信息</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF(双音多频)</translation>
    </message>
    <message>
        <source>FleetSync</source>
        <translation>FleetSync(队列同步)</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>收音机编辑</translation>
    </message>
    <message>
        <source>Embedded Message</source>
        <translation>嵌入信息</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>编程</translation>
    </message>
    <message>
        <source>Read from radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message>
        <source>Write to radio</source>
        <translation>向对讲机写入数据</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Test Mode</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Power Adjust</source>
        <translation>发射功率调整</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>端口设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>  Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Veltrona </source>
        <translation>Veltrona</translation>
    </message>
    <message>
        <source>Veltrona ZR271 series program software </source>
        <translation>Veltrona  ZR271 系列对讲机编程软件 </translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>导出 CSV...</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>导入 CSV...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>导出 PDF...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <source>Operate prompt</source>
        <translation>操作提示</translation>
    </message>
</context>
<context>
    <name>RangeCheck</name>
    <message>
        <source>Receiving or transmitting frequency that frequency Mode out of frequency limitation range </source>
        <translation>频率模式下的接收或发射频率超出频率限制范围</translation>
    </message>
    <message>
        <source>Channel %1 that Receiving or transmitting frequency  out of frequency limitation range </source>
        <extracomment>%1 is the channel number; keep one blank on each side of it</extracomment>
        <translation>信道 %1 中的接收或发射频率超出频率限制范围</translation>
    </message>
    <message>
        <source>Over the range of TX frequency .</source>
        <translation>发射频率超出范围 ！</translation>
    </message>
</context>
<context>
    <name>Setting_Words</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 (file %2, radio %3)</source>
        <translation>%1（文件 %2，电台 %3）</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the fields of one line</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Optional features</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>%1: only in the file (%2)</source>
        <translation>%1：仅在文件中（%2）</translation>
    </message>
    <message>
        <source>%1: only in the radio (%2)</source>
        <translation>%1：仅在电台中（%2）</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It uses Qt %1 under the GNU Lesser General Public License, version 3 (LGPL-3.0).</source>
        <translation>本程序是自由软件，按 GNU 通用公共许可证第 3 版或更新版本（GPL-3.0-or-later）发布。程序使用的 Qt %1 按 GNU 宽通用公共许可证第 3 版（LGPL-3.0）授权。</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>frm_chann</name>
    <message>
        <source>^Channel|^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^ TX Power |^  W/N  |^  Name  </source>
        <translation>^信道号|^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT解码|^QT/DQT编码|^发射功率|^信道带宽|^信道名称</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>信道编辑</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Channel Information [ Channel - </source>
        <translation>信道参数编辑 [ 信道 - </translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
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
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Over the range of receive frequency .</source>
        <translation>接收频率超出范围 ！</translation>
    </message>
    <message>
        <source>Over the range of transmit frequency .</source>
        <translation>发射频率超出范围 ！</translation>
    </message>
    <message>
        <source>Please input the receive frequency in advance.</source>
        <translation>请先输入接收频率 ！</translation>
    </message>
    <message>
        <source>receive frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>transmit frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>decode tone</source>
        <translation>解码亚音</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>编码亚音</translation>
    </message>
    <message>
        <source>power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>channel %1 %2</source>
        <translation>信道 %1 %2</translation>
    </message>
    <message>
        <source>clear all channels</source>
        <translation>清除全部信道</translation>
    </message>
</context>
<context>
    <name>frm_option</name>
    <message>
        <source>Optional Features</source>
        <translation>可选参数</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>VOX</source>
        <comment>frame</comment>
        <translation>声控设置</translation>
    </message>
    <message>
        <source>Time Out Timer[Min]</source>
        <translation>超时定时器[分钟]</translation>
    </message>
    <message>
        <source>Squelch Level</source>
        <translation>静噪等级</translation>
    </message>
    <message>
        <source>APO[Hour]</source>
        <translation>自动关机[小时]</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>背光灯</translation>
    </message>
    <message>
        <source>Channel Disp Way</source>
        <translation>信道显示方式</translation>
    </message>
    <message>
        <source>Scans</source>
        <translation>扫描方式</translation>
    </message>
    <message>
        <source>KeyLock Mode</source>
        <translation>按键锁定模式</translation>
    </message>
    <message>
        <source>VOV Gain Level</source>
        <translation>声控等级</translation>
    </message>
    <message>
        <source>VOX Delay Time[S]</source>
        <translation>声控延迟[秒]</translation>
    </message>
    <message>
        <source>Receiver When Radio Working</source>
        <translation>收音时允许接收</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>电池省电</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>哔音</translation>
    </message>
    <message>
        <source>Manual set-up</source>
        <translation>手动设置</translation>
    </message>
    <message>
        <source>Roger</source>
        <translation>结束通话提示音</translation>
    </message>
    <message>
        <source>VOX Inhibit on Receive</source>
        <translation>接收时禁止声控</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Frequncy</source>
        <comment>work mode</comment>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>Channel</source>
        <comment>work mode</comment>
        <translation> 信道模式</translation>
    </message>
    <message>
        <source>Only Channel Mode</source>
        <translation>仅工作在信道模式</translation>
    </message>
    <message>
        <source>Frequncy Mode</source>
        <translation>频率模式</translation>
    </message>
    <message>
        <source>RX Frequncy(MHZ)</source>
        <translation>接收频率(MHZ)</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>INV</source>
        <translation>INV</translation>
    </message>
    <message>
        <source>Step(KHZ)</source>
        <translation>步进频率(KHZ)</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>频差方向</translation>
    </message>
    <message>
        <source>Offset Frequncy(MHZ) </source>
        <translation>频差频率(MHZ)</translation>
    </message>
    <message>
        <source>Wide / Narrow</source>
        <translation>宽带/窄带</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>VOX</source>
        <comment>switch</comment>
        <translation>声控</translation>
    </message>
    <message>
        <source>BCL</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>TX Stop</source>
        <translation>禁止发射</translation>
    </message>
    <message>
        <source>Frequncy Range</source>
        <translation>工作频率范围</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>MsgMode</source>
        <translation>开机显示模式</translation>
    </message>
    <message>
        <source>PowerOn MSG</source>
        <translation>开机显示字符</translation>
    </message>
    <message>
        <source>Radio Password</source>
        <translation>对讲机密码</translation>
    </message>
    <message>
        <source>Password Pin</source>
        <translation>密码设置</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>back light</comment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>持续点亮</translation>
    </message>
    <message>
        <source>Frequncy</source>
        <comment>channel display</comment>
        <translation>频率</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Key&amp;UPDN</source>
        <translation>按键和上下键</translation>
    </message>
    <message>
        <source>PTTLock</source>
        <translation>PTT键</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>key lock</comment>
        <translation>按键</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加频</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减频</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低功率</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中功率</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高功率</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Over the range of TX frequency .</source>
        <translation>发射频率超出范围 ！</translation>
    </message>
    <message>
        <source>Over the range of RX frequency .</source>
        <translation>接收频率超出范围 ！</translation>
    </message>
    <message>
        <source>Over the range of Offset frequency .</source>
        <translation>频差频率超出范围 ！</translation>
    </message>
    <message>
        <source>frequency of lower limit can&apos;t less than the lowest of work frequency. </source>
        <translation>下限频率不可小于本机最低工作频率</translation>
    </message>
    <message>
        <source>frequency of lower limit can&apos;t more than frequency of upper limit.</source>
        <translation>下限频率不可大于上限频率</translation>
    </message>
    <message>
        <source>frequency of upper limit can&apos;t more than the highest of work frequency. </source>
        <translation>上限频率不可大于本机最高工作频率</translation>
    </message>
    <message>
        <source>frequency of upper limit can&apos;t less than frequency of lower limit.</source>
        <translation>上限频率不可小于下限频率</translation>
    </message>
    <message>
        <source>Operate Prompt</source>
        <translation>操作提示</translation>
    </message>
    <message>
        <source>Password length is 4 digit.</source>
        <translation>效验码的有效长度为 4 位 ！</translation>
    </message>
    <message>
        <source>option %1</source>
        <translation>选项 %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Programs handheld two-way radios over their serial programming cable.</source>
        <translation>通过串口写频线为手持对讲机编程。</translation>
    </message>
    <message>
        <source>Language of the program: en (English) or zh (Chinese). Without it the program follows the system&apos;s language.</source>
        <translation>程序的语言：en（英文）或 zh（中文）。不指定时跟随系统语言。</translation>
    </message>
    <message>
        <source>Save a picture of the main window to &lt;file&gt; once it is up, then exit.</source>
        <translation>主窗口出现后把它的截图保存到 &lt;文件&gt;，然后退出。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: use en or zh.</source>
        <translation>未知的语言“%1”：请用 en 或 zh。</translation>
    </message>
    <message>
        <source>Screenshot of the main window saved to %1</source>
        <translation>主窗口截图已保存到 %1</translation>
    </message>
    <message>
        <source>Could not save the screenshot to %1</source>
        <translation>无法把截图保存到 %1</translation>
    </message>
    <message>
        <source>A channel file (.chann) to open once the program is up.</source>
        <translation>程序启动后要打开的信道文件（.chann）。</translation>
    </message>
    <message>
        <source>Only one channel file can be opened at a time.</source>
        <translation>一次只能打开一个信道文件。</translation>
    </message>
</context>
</TS>
