/*
 * Wraps the QImage whose address ImageWellPeer::sync passes to the plug-in.
 */
#pragma once

#include <QImage>

namespace framework {

class PictureData {
public:
    QImage image;
};

} // namespace framework
