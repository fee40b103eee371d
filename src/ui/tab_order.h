// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tab goes through a window in the order it is drawn: the window's columns left to right, the
// frames in each top to bottom, and in each frame row by row, left to right. Windows build their
// controls in whatever order suits the code; their layouts say where each one is drawn.
class QWidget;

// Chains the Tab order of the window's controls in the order of its layouts. Call once the window
// is laid out.
void Order_Tabs(QWidget *window);
