#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Variables of the program's own environment set (or, given a null value, unset) for one test;
// each gets back what it held (or is unset again) at restore(), or when the test leaves early.
class ScopedEnvironment {
public:
    template <std::size_t N>
    explicit ScopedEnvironment(const std::pair<const char*, const char*> (&values)[N])
    {
        for (const auto& [name, value] : values) {
            m_previous.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            if (value)
                qputenv(name, QByteArray(value));
            else
                qunsetenv(name);
        }
    }
    ~ScopedEnvironment() { restore(); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    void restore()
    {
        // Last set, first given back: a variable named twice ends as it was before the first.
        for (auto it = m_previous.rbegin(); it != m_previous.rend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
        m_previous.clear();
    }

private:
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_previous;
};
