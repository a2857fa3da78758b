#pragma once

#include <QDialogButtonBox>
#include <QSize>

#include <initializer_list>
#include <utility>

class QPushButton;
class QWidget;

// The windows' sizes come from their layouts. Each window was drawn at a size for an 8 pt
// desktop font; at that font it keeps the size, at a larger one it grows to what its layout
// needs, and a resizable window never asks for more than the screen's free area.
namespace velikostOkna {

// Room that the desktop's title bar and borders take around a window's client area.
QSize ramecek();

// The client area a window can have on its screen (the free area less the frame).
QSize plocha(const QWidget *okno);

// A control drawn at a size: it keeps that size at least and grows to what its caption needs at
// the window's font. Both apply when the window's size is settled (pevna, nejmensi).
void nakreslena(QWidget *ovladac, QSize velikost);

// A fixed-size window: the drawn size, grown to its layout's minimum. Call it once the texts are
// set (and again when they change).
void pevna(QWidget *okno, QSize nakreslena);

// A resizable window: its minimum is the drawn size, bounded by the screen's free area (the
// content scrolls there), then grown to its layout's minimum, so that no control is cut; it
// opens at that size.
void nejmensi(QWidget *okno, QSize nakreslena);

// The width of a field drawn for the 8 pt font, grown with the field's font so that as many
// letters show.
int sirkaPole(const QWidget *pole, int nakreslena);

// A dialog's row of Ok/Storno buttons, in the order given and, in a window whose size is settled
// here, at the width it was drawn with (75 pixels, wider when the caption needs it). The order stays whatever the desktop's
// habit for dialog buttons, so that the tab order and the look stay as drawn. The buttons keep
// their default state: only a button given AcceptRole may become the default.
QDialogButtonBox *radaTlacitek(QWidget *rodic, std::initializer_list<std::pair<QPushButton *, QDialogButtonBox::ButtonRole>> tlacitka);

} // namespace velikostOkna
