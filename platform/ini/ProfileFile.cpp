/*
 * Holds an INI file as a list of lines, each with its raw text and the section, key and value
 * parsed from it. Both constructors load through reload(), readBytes() and parse(); lookups then
 * scan the list from the top. Edits change the same list, and toBytes() joins the raw texts again,
 * which is how untouched lines survive a save. An edit must therefore keep a line's text and
 * parsed fields in step, and then end in changed(), which marks the file modified and saves it
 * when auto-save is on.
 */
#include "platform/ini/ProfileFile.h"

#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"

#include <QFile>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value is stored on its own line, so a line break in it is stored as a blank.
QString oneLine(const QString& value)
{
    if (!value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')))
        return value;
    // A CR LF pair becomes two blanks, so "a\r\nb" is stored as "a  b". Left in, the break would
    // make the rest of the value a line of its own at the next parse.
    QString line = value;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace

ProfileFile::ProfileFile(QString path, int codePage, bool autoSave)
    : m_path(std::move(path)), m_codePage(codePage), m_autoSave(autoSave)
{
    reload();
}

ProfileFile::ProfileFile(QString path, LegacyCodePage legacy, bool autoSave)
    : m_path(std::move(path)), m_codePage(CodePage::Western), m_utf8(true), m_legacy(std::move(legacy)),
      m_autoSave(autoSave)
{
    reload();
}

void ProfileFile::reload()
{
    // Only a regular file is read: anything else at the name (a fifo would never answer) reads as a
    // missing file does, and a save refuses it.
    readBytes(SharedFile::readBytes(m_path));
}

void ProfileFile::readBytes(const QByteArray& bytes)
{
    // parse() appends to the list, so the old lines have to go first.
    m_lines.clear();
    m_modified = false;
    if (!m_utf8) {
        parse(CodePage::toUnicode(bytes, m_codePage));
        return;
    }
    if (CodePage::isUtf8(bytes)) {
        parse(CodePage::fromUtf8OrCodePage(bytes, CodePage::Western));
        return;
    }
    parse(CodePage::toUnicode(bytes, CodePage::Western));
    // The callback looks up keys through this very object, so the Western parse must already be in
    // place. It can run while the constructor is still in its body; the members are all
    // initialised by then.
    const int legacy = m_legacy ? m_legacy(*this) : CodePage::Western;
    if (legacy != CodePage::Western) {
        m_lines.clear();
        parse(CodePage::toUnicode(bytes, legacy));
    }
}

void ProfileFile::parse(const QString& text)
{
    QString current;
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QString lineText = raw[i];
        if (lineText.endsWith(QLatin1Char('\r')))
            lineText.chop(1);
        // "a=1\r\n" splits into "a=1\r" and an empty piece. Keeping that piece would add a blank
        // line at each load and save. Empty input gives just such a piece and so no lines.
        if (i == raw.size() - 1 && lineText.isEmpty())
            break;  // the line end of the last line
        Line line;
        line.text = lineText;
        const QString trimmed = lineText.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
            // Text after the closing bracket stays in the raw line but is not part of the name: "[
            // Main ] x" names the section "Main".
            current = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
            line.section = current;
        } else if (!trimmed.startsWith(QLatin1Char(';')) && trimmed.contains(QLatin1Char('='))) {
            // The first equals sign divides, so "a=b=c" has the key "a" and the value "b=c". The
            // key is trimmed, while the value keeps its blanks. Keys above the first header have a
            // null section and are found under an empty section name.
            const qsizetype eq = lineText.indexOf(QLatin1Char('='));
            line.key = lineText.left(eq).trimmed();
            line.value = lineText.mid(eq + 1);
            line.section = current;
            // A section without a key is the mark of a header line, so a line such as "=x" must
            // not carry one.
            if (line.key.isEmpty())
                line.section.clear();
        }
        m_lines.push_back(std::move(line));
    }
}

QByteArray ProfileFile::toBytes() const
{
    // Line ends are not remembered from the input: a file read with bare LF is written with CR LF
    // throughout.
    QString text;
    for (const Line& l : m_lines) {
        text += l.text;
        text += QLatin1String("\r\n");
    }
    return m_utf8 ? text.toUtf8() : CodePage::fromUnicode(text, m_codePage);
}

bool ProfileFile::save()
{
    m_error.clear();
    if (!SharedFile::write(m_path, toBytes(), m_error))
        return false;
    // Reached only after a successful write, so a failed save leaves the file marked as modified.
    m_modified = false;
    return true;
}

bool ProfileFile::changed()
{
    m_modified = true;
    // When the save fails the edit still stands in memory, and a later save() can write it.
    return m_autoSave ? save() : true;
}

int ProfileFile::findSection(const QString& section) const
{
    // The first matching header wins when a section name occurs twice.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        if (l.key.isEmpty() && !l.section.isNull() && !l.text.trimmed().isEmpty()
            && l.text.trimmed().startsWith(QLatin1Char('[')) && sameName(l.section, section))
            return static_cast<int>(i);
    }
    return -1;
}

int ProfileFile::sectionEnd(int header) const
{
    // Blank lines at the end of a section are left out, so a new key lands above the gap before
    // the next header. With the header at 0, a key at 1, a blank at 2 and the next header at 3,
    // the result is 2.
    int end = header + 1;
    for (int i = header + 1; i < static_cast<int>(m_lines.size()); ++i) {
        const Line& l = m_lines[i];
        if (l.key.isEmpty() && l.text.trimmed().startsWith(QLatin1Char('[')))
            break;
        if (!l.text.trimmed().isEmpty())
            end = i + 1;
    }
    return end;
}

int ProfileFile::findKey(const QString& section, const QString& key) const
{
    // Scans the whole file rather than one block, so keys under a repeated header of the same name
    // are found too. The first match wins.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        if (!l.key.isEmpty() && sameName(l.key, key) && sameName(l.section, section))
            return static_cast<int>(i);
    }
    return -1;
}

bool ProfileFile::sectionExists(const QString& section) const
{
    return findSection(section) >= 0;
}

bool ProfileFile::valueExists(const QString& section, const QString& key) const
{
    return findKey(section, key) >= 0;
}

QStringList ProfileFile::sections() const
{
    QStringList out;
    for (const Line& l : m_lines) {
        if (l.key.isEmpty() && l.text.trimmed().startsWith(QLatin1Char('[')))
            out << l.section;
    }
    return out;
}

QStringList ProfileFile::keys(const QString& section) const
{
    QStringList out;
    for (const Line& l : m_lines) {
        if (!l.key.isEmpty() && sameName(l.section, section))
            out << l.key;
    }
    return out;
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const int i = findKey(section, key);
    return i < 0 ? def : m_lines[i].value;
}

int ProfileFile::readInteger(const QString& section, const QString& key, int def) const
{
    const QString s = readString(section, key).trimmed();
    if (s.isEmpty())
        return def;
    bool ok = false;
    int v = 0;
    // Hexadecimal goes through unsigned so that all 32 bits fit: "$1F" gives 31 and "$FFFFFFFF"
    // gives -1. Text that does not parse, or a decimal number beyond int, gives the default.
    if (s.startsWith(QLatin1Char('$')))
        v = static_cast<int>(s.mid(1).toUInt(&ok, 16));
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = static_cast<int>(s.mid(2).toUInt(&ok, 16));
    else
        v = s.toInt(&ok);
    return ok ? v : def;
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool ProfileFile::writeString(const QString& section, const QString& key, const QString& text)
{
    const QString value = oneLine(text);
    const int i = findKey(section, key);
    if (i >= 0) {
        Line& l = m_lines[i];
        // An unchanged value returns before changed(), so it neither marks the file nor writes it.
        // The comparison includes blanks: "Key = 1" holds " 1", so writing "1" turns the line into
        // "Key=1".
        if (l.value == value)
            return true;
        l.value = value;
        l.text = l.key + QLatin1Char('=') + value;
        return changed();
    }
    Line line;
    line.section = section;
    line.key = key;
    line.value = value;
    line.text = key + QLatin1Char('=') + value;
    int header = findSection(section);
    if (header < 0) {
        // A blank line sets the new section off from what stands above, unless the file is empty
        // or already ends in one.
        if (!m_lines.empty() && !m_lines.back().text.trimmed().isEmpty())
            m_lines.push_back(Line{});
        Line head;
        head.section = section;
        head.text = QLatin1Char('[') + section + QLatin1Char(']');
        m_lines.push_back(head);
        m_lines.push_back(line);
    } else {
        // Takes the section name as the file spells it, not as the caller does.
        line.section = m_lines[header].section;
        m_lines.insert(m_lines.begin() + sectionEnd(header), line);
    }
    return changed();
}

bool ProfileFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool ProfileFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ProfileFile::deleteKey(const QString& section, const QString& key)
{
    const int i = findKey(section, key);
    // A key that is absent counts as deleted, and nothing is written.
    if (i < 0)
        return true;
    m_lines.erase(m_lines.begin() + i);
    return changed();
}

bool ProfileFile::eraseSection(const QString& section)
{
    const int header = findSection(section);
    if (header < 0)
        return true;
    // Runs right up to the next header, unlike sectionEnd(), so trailing blank lines and comments
    // go with the section.
    int end = header + 1;
    while (end < static_cast<int>(m_lines.size())
           && !(m_lines[end].key.isEmpty() && m_lines[end].text.trimmed().startsWith(QLatin1Char('['))))
        ++end;
    m_lines.erase(m_lines.begin() + header, m_lines.begin() + end);
    return changed();
}
