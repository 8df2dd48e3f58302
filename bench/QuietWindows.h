#pragma once

// What a benchmark of recording windows needs around it: the program's context with default
// settings and messages that answer OK (the benchmarks open good files and ask nothing).
#include "common/AppContext.h"
#include "common/SystemSettings.h"

namespace bench {

class SilentMessages final : public IMessageService {
public:
    int show(const QString&, int, int, QWidget*) override { return MsgResult::OK; }
};

class QuietWindows {
public:
    QuietWindows()
    {
        m_context.settings = &m_settings;
        m_context.messages = &m_messages;
        AppContext::setCurrent(&m_context);
    }
    ~QuietWindows() { AppContext::setCurrent(nullptr); }
    QuietWindows(const QuietWindows&) = delete;
    QuietWindows& operator=(const QuietWindows&) = delete;

private:
    AppContext m_context;
    TSystemSettings m_settings;
    SilentMessages m_messages;
};

} // namespace bench
