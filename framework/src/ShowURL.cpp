/*
 * Hands a URL to the test sink if one is set, otherwise to Qt.
 */
#include "framework/ShowURL.h"

#include "Peers.h"
#include "TestHooks.h"

namespace framework {

void ShowURL(const String& url)
{
    if (testHooks().urlSink)
        testHooks().urlSink(url);
    else
        qt::openUrl(url);
}

} // namespace framework
