#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Peers.h"
#include "QtLook.h"

namespace framework::qt {

namespace {

std::string programName = "Talvaro";
QApplication* application = nullptr;
bool startingUp = false;
std::string startupDetail;

// Qt's fatal errors at start-up (no display, no platform plug-in) become one clear line, no core dump.
void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    const std::string text = message.toStdString();
    if (startingUp && type != QtFatalMsg) {
        if (startupDetail.empty()) startupDetail = text;
        return;
    }
    if (type == QtFatalMsg) {
        const std::string detail = startupDetail.empty() ? text : startupDetail;
        std::fprintf(stderr, "%s: cannot start: cannot open the display (%s)\n", programName.c_str(), detail.c_str());
        std::fflush(stderr);
        _exit(3);
    }
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), text.c_str());
}

bool envSet(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

} // namespace

void start(const char* name)
{
    if (application) return;
    programName = name;
    qInstallMessageHandler(messageHandler);
    const std::string platform = envSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if ((platform.empty() || platform.rfind("xcb", 0) == 0) && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "%s: cannot start: no display (DISPLAY is not set; start it from a desktop session)\n",
                     programName.c_str());
        std::exit(3);
    }
    // Qt sees only the program's name: arguments on the command line change nothing.
    static int argc = 1;
    static std::string argv0 = programName;
    static char* argv[] = {argv0.data(), nullptr};
    startingUp = true;
    application = new QApplication(argc, argv);
    startingUp = false;
    QApplication::setApplicationName(QString::fromStdString(programName));
    QApplication::setQuitOnLastWindowClosed(false);
}

void stop()
{
    if (!application) return;
    // Windows already taken down are deleted before the application goes.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete application;
    application = nullptr;
}

void runLoop()
{
    if (application) QApplication::exec();
}

void exitLoop()
{
    if (application) QApplication::exit(0);
}

void openUrl(const String& url)
{
    // Tolerant parsing would rewrite the text; the URL goes to the opener unchanged.
    const QUrl u(toQString(url), QUrl::StrictMode);
    if (u.isValid()) QDesktopServices::openUrl(u);
}

} // namespace framework::qt
