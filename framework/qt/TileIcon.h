#pragma once

#include <QIcon>
#include <QWidget>

namespace framework {

// The face as it is now, drawn straight at icon size, so that the taskbar tile shows the running time.
QIcon tileIconOf(QWidget& face);

} // namespace framework
