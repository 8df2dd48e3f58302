#pragma once

#include "common/AppContext.h"
#include "common/PortPermission.h"
#include "common/Services.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/Utility.h"

#include <QString>

// Small steps that every logger operation takes: translated texts, the progress window and
// letting window messages run.
namespace OperationSteps {

// The warning of a logger operation that found no logger on the port.
using PortPermission::CannotConnectText;

inline QString T(const char* text)
{
    return Translate(text);
}

inline void processMessages()
{
    Delay(0);
}

inline void closeStatus()
{
    if (IProgressService* p = AppContext::current().progress)
        p->closeStatus();
}

inline void setStage(int count, int stage, const QString& text)
{
    if (IProgressService* p = AppContext::current().progress) {
        p->setStage(count, stage);
        p->showStatus(text);
    }
}

inline void showStatus(const QString& text)
{
    if (IProgressService* p = AppContext::current().progress)
        p->showStatus(text);
}

inline void stepProgress(int from, int to)
{
    if (IProgressService* p = AppContext::current().progress)
        p->stepProgress(from, to);
}

inline void stageProgress(int done)
{
    if (IProgressService* p = AppContext::current().progress)
        p->updateStageProgress(done);
}

// The port number of the settings, as the connecting texts show it.
inline QString portText()
{
    const TSystemSettings* s = AppContext::current().settings;
    return QString::number(s ? s->Port : 1);
}

// Closes the progress window on every way out.
struct StatusCloser {
    StatusCloser() = default;
    StatusCloser(const StatusCloser&) = delete;
    StatusCloser& operator=(const StatusCloser&) = delete;
    ~StatusCloser() { closeStatus(); }
};

} // namespace OperationSteps
