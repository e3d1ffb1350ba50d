/*
 * Gives the window programs an application object whose event delivery catches escaping exceptions
 * and passes their text to unexpectedError. That function shows an intro line and the error in a
 * message box over the active window. The intro is a text set by a window or, when that is empty,
 * the shared text translated at the time of the call. A static flag keeps a second error from
 * opening another box while one is already showing.
 */
#include "platform/window_application.h"

#include "platform/message_box.h"

#include <exception>

namespace platform {

namespace {

// Set by a window that words it itself; else the shared text in the window's language.
QString& ownIntro() {
    static QString text;
    return text;
}

QString intro() {
    // An empty text counts as unset, so setting "" brings back the translated default.
    if (!ownIntro().isEmpty())
        return ownIntro();
    return QCoreApplication::translate("platform",
                                       "Beklenmeyen bir hata oluştu; işlem yapılamadı:");
}

} // namespace

WindowApplication::WindowApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool WindowApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        unexpectedError(QString::fromUtf8(e.what()));
    } catch (...) {
        unexpectedError(QStringLiteral("?"));
    }
    // Reached only after an error was caught; the event is reported as not handled.
    return false;
}

QString WindowApplication::argumentAsGiven(const std::string& narrow) {
    const QByteArray bytes = QByteArray::fromStdString(narrow);
#ifdef Q_OS_WIN
    const QStringList wide = QCoreApplication::arguments();
    // Starts at 1 to skip the program name and returns the first wide argument whose local bytes
    // match; if none matches, the bytes are decoded as local text.
    for (qsizetype i = 1; i < wide.size(); ++i)
        if (wide[i].toLocal8Bit() == bytes)
            return wide[i];
#endif
    return QString::fromLocal8Bit(bytes);
}

void unexpectedError(const QString& error) {
    static bool showing = false;
    // A second error while the box is open goes to the warning log instead of opening another box.
    if (showing) {
        qWarning("%s %s", qUtf8Printable(intro()), qUtf8Printable(error));
        return;
    }
    showing = true;
    struct Shown {
        // The destructor clears the flag even if showMessage throws.
        ~Shown() { showing = false; }
    } shown;
    showMessage(QApplication::activeWindow(), intro() + QLatin1Char('\n') + error);
}

void setUnexpectedErrorIntro(const QString& text) {
    ownIntro() = text;
}

} // namespace platform
