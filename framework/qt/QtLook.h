#pragma once

#include <QColor>
#include <QFont>
#include <Qt>

#include "framework/TextStyle.h"

namespace framework {

// The framework's rendering conventions, in one place.
QFont fontFor(const TextStyle& style);
QColor colorOf(std::uint32_t rgb);
Qt::Alignment alignmentOf(std::int32_t code);
QString toQString(const String& s);

} // namespace framework
