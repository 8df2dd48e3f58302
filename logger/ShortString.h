#pragma once

#include <QString>

// A text of fixed capacity: whatever is assigned is cut to N characters, so a field can never grow
// past the width that the logger, the recording file or the database record gives it. It reads
// like a const QString wherever one is expected.
template <int N>
class ShortString {
public:
    static constexpr int Capacity = N;

    ShortString() = default;
    ShortString(const QString& text) : m_text(text.left(N)) {}
    ShortString(const char* text) : m_text(QString::fromLatin1(text).left(N)) {}

    ShortString& operator=(const QString& text)
    {
        m_text = text.left(N);
        return *this;
    }
    ShortString& operator=(const char* text) { return *this = QString::fromLatin1(text); }

    operator const QString&() const { return m_text; }
    const QString& text() const { return m_text; }
    const QString* operator->() const { return &m_text; }

    bool isEmpty() const { return m_text.isEmpty(); }
    int length() const { return static_cast<int>(m_text.length()); }
    int size() const { return length(); }
    QChar at(int i) const { return m_text.at(i); }
    QString left(int n) const { return m_text.left(n); }
    QString mid(int pos, int n = -1) const { return m_text.mid(pos, n); }
    void clear() { m_text.clear(); }

    friend bool operator==(const ShortString& a, const QString& b) { return a.m_text == b; }
    friend bool operator==(const ShortString& a, const char* b) { return a.m_text == QLatin1String(b); }
    friend bool operator==(const ShortString& a, const ShortString& b) { return a.m_text == b.m_text; }

private:
    QString m_text;
};
