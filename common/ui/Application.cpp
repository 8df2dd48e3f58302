/*
 * Catches exceptions thrown while Qt delivers an event and passes their text to the static
 * handler, or rethrows them when none is set.
 */
#include "common/ui/Application.h"

#include <exception>
#include <stdexcept>

std::function<void(const QString&)> TApplication::ExceptionHandler;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!ExceptionHandler)
            throw;
        ExceptionHandler(CurrentExceptionMessage());
        return false;
    }
}

QString CurrentExceptionMessage()
{
    try {
        // Needs an exception in flight: a bare throw without one ends in std::terminate.
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("An unknown error occurred.");
    }
}
