// The look the layout is made for: a font whose text is 13 pixels high at 11 pixels
// (Liberation Sans; the metric twin of Arial is narrow enough for every caption) and
// a style that draws a group box's caption on its frame line.
#pragma once

class QFont;

QFont WindowFont();
// Sets the style and the font for the whole application; call before any window exists.
void UseWindowLook();
