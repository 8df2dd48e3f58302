#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A profile (INI) file that edits in place: section and key names compare case-insensitively,
// a write changes only its own line (or appends one), and every other line, comment, blank line,
// unknown section and key is kept as it was. Lines end in CRLF; the text is 8-bit in one code
// page. The file is read when the object is made; with auto-save on (the default) every write
// replaces the file at once through a temporary file, so a crash never leaves half a file.
class ProfileFile {
public:
    explicit ProfileFile(QString path, int codePage = 1252, bool autoSave = true);

    // Picks the code page of an older file that is not valid UTF-8, given that file as read in
    // code page 1252 (so that its ASCII keys can be looked at).
    using LegacyCodePage = std::function<int(const ProfileFile& readAsWestern)>;
    // A file written in UTF-8; one that is not valid UTF-8 is read in the code page `legacy`
    // picks, and written in UTF-8 from then on.
    ProfileFile(QString path, LegacyCodePage legacy, bool autoSave = true);

    const QString& path() const { return m_path; }

    // Reads the file again from disk, dropping unsaved changes. A missing file reads as empty, and
    // so does anything at the name that is no regular file (never opened).
    void reload();
    // Takes `bytes` as the file's content instead (in the file's text), dropping unsaved changes.
    void readBytes(const QByteArray& bytes);
    // Writes the file; false (with errorString()) when it cannot be written.
    bool save();
    const QString& errorString() const { return m_error; }
    bool isModified() const { return m_modified; }
    void setAutoSave(bool on) { m_autoSave = on; }

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def = 0) const;
    bool readBool(const QString& section, const QString& key, bool def = false) const;

    // Returns false only when auto-save is on and the file could not be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);

    bool deleteKey(const QString& section, const QString& key);
    bool eraseSection(const QString& section);

    // The whole file as it would be written (for tests and for callers that store it elsewhere).
    QByteArray toBytes() const;

private:
    struct Line {
        QString text;     // the line as read (without its line end)
        QString section;  // set on a section header
        QString key;      // set on a key=value line
        QString value;
    };

    int findSection(const QString& section) const;  // index of the header line or -1
    int sectionEnd(int header) const;               // index after the last line of the section
    int findKey(const QString& section, const QString& key) const;
    bool changed();
    void parse(const QString& text);

    QString m_path;
    int m_codePage;
    bool m_utf8 = false;
    LegacyCodePage m_legacy;
    bool m_autoSave;
    bool m_modified = false;
    QString m_error;
    std::vector<Line> m_lines;
};
