#pragma once

#include <QColor>
#include <QFont>
#include <Qt>

#include "framework/TextStyle.h"

class QWidget;

namespace framework {

class RectControl;
class ControlPeer;

// The framework's rendering conventions, in one place.
QFont fontFor(const TextStyle& style);
QColor colorOf(std::uint32_t rgb);
Qt::Alignment alignmentOf(std::int32_t code);
QString toQString(const String& s);

// Puts a control's widget inside its parent (the window's content or the control named by
// InitialParent), at its Left and Top counted from the window's top left.
void placeControl(QWidget* widget, RectControl& control, void* windowContent);

} // namespace framework
