#pragma once

#include <QApplication>
#include <functional>

// The program's application object: every exception that reaches the event loop from an event
// handler or slot is caught here and handed to the program's handler (the error report), and the
// program runs on. Without a handler the exception goes on as before.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The exception's message is passed; the handler shows it and returns.
    static std::function<void(const QString& message)> ExceptionHandler;
};

// The message of the exception being handled (inside a catch block).
QString CurrentExceptionMessage();
