#pragma once

#include <QHash>
#include <QString>
#include <array>

// The translation dictionary: for each source text (English) its text in the other languages.
// Languages are indexes: 0 the source texts, 1 French, 2 English, 3 German, 4 Italian, 5 Spanish,
// 6 Portuguese, 7 Swedish, 8 Czech, 9 Finnish, 10 Polish, 11 Serbo-Croatian, 12 Hungarian.
//
// File format (8-bit text): an entry starts with "0=<source text>", followed by "<index>=<text>"
// lines for its translations; "\n", "\t" and "\\" stand for a line break, a tab and a backslash;
// lines starting with ";" and blank lines are ignored. Each line is in its language's code page
// (1250 for Czech, Polish, Serbo-Croatian and Hungarian, 1252 for the others and the source).
class Dictionary {
public:
    static constexpr int LanguageCount = 13;
    static constexpr int SourceLanguage = 0;
    static constexpr int English = 2;

    // The program's dictionary: "Quorvane.dic" in the program folder when there is one, else the
    // one built into the program. Loaded on first use.
    static const Dictionary& program();
    // Drops the loaded program dictionary, so that the next use loads it again.
    static void reloadProgram();

    static int codePage(int language);
    static bool isValidLanguage(int language) { return language >= 0 && language < LanguageCount; }

    bool load(const QByteArray& data);
    bool loadFile(const QString& path);

    // The text in `language`, or `source` itself when the dictionary has none.
    QString lookup(const QString& source, int language) const;
    int size() const { return static_cast<int>(m_entries.size()); }

private:
    using Texts = std::array<QString, LanguageCount>;
    QHash<QString, Texts> m_entries;
};
