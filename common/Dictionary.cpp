/*
 * Parses dictionary text into a hash from source text to translations and answers lookups from it,
 * giving back the source text when there is no translation. One shared instance is created on the
 * first program() call and filled from the program folder or, failing that, from the embedded
 * resource. reloadProgram() destroys it, so a reference from program() must not be kept across
 * that call.
 */
#include "common/Dictionary.h"

#include "common/AppContext.h"
#include "platform/codepage/CodePage.h"

#include <QFile>
#include <memory>

namespace {

QString unescape(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A lone backslash at the very end has nothing to escape and is kept.
        if (ch != QLatin1Char('\\') || i + 1 == text.size()) {
            result += ch;
            continue;
        }
        const QChar next = text[++i];
        if (next == QLatin1Char('n'))
            result += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            result += QLatin1Char('\t');
        else
            result += next;
    }
    return result;
}

std::unique_ptr<Dictionary> g_program;

} // namespace

// Stays outside any namespace: Q_INIT_RESOURCE declares an external function and would not link
// from inside one.
static void initDictionaryResource()
{
    Q_INIT_RESOURCE(dictionary);
}

int Dictionary::codePage(int language)
{
    switch (language) {
    case 8: case 10: case 11: case 12: return CodePage::CentralEuropean;
    default: return CodePage::Western;
    }
}

bool Dictionary::load(const QByteArray& data)
{
    m_entries.clear();
    Texts* current = nullptr;
    for (QByteArray line : data.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Only the first "=" separates, so "1=a=b" gives language 1 the text "a=b".
        const qsizetype eq = line.indexOf('=');
        if (line.isEmpty() || line.startsWith(';') || eq <= 0)
            continue;
        bool ok = false;
        const int language = line.left(eq).trimmed().toInt(&ok);
        if (!ok || !isValidLanguage(language))
            continue;
        const QString text = unescape(CodePage::toUnicode(line.mid(eq + 1), codePage(language)));
        if (language == SourceLanguage) {
            // A repeated source text reuses its entry, and later translations overwrite earlier
            // ones. The pointer stays valid because the hash gains no entry until the next source
            // line replaces it.
            current = &m_entries[text];
            (*current)[SourceLanguage] = text;
        } else if (current) {
            (*current)[static_cast<std::size_t>(language)] = text;
        }
    }
    return !m_entries.isEmpty();
}

bool Dictionary::loadFile(const QString& path)
{
    // When the file cannot be opened, the entries already loaded stay.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && load(file.readAll());
}

QString Dictionary::lookup(const QString& source, int language) const
{
    if (language == SourceLanguage || !isValidLanguage(language))
        return source;
    const auto it = m_entries.constFind(source);
    if (it == m_entries.constEnd())
        return source;
    const QString& text = (*it)[static_cast<std::size_t>(language)];
    return text.isEmpty() ? source : text;
}

const Dictionary& Dictionary::program()
{
    if (!g_program) {
        g_program = std::make_unique<Dictionary>();
        const QString folder = AppContext::current().ProgramDir;
        const QString local = folder + QStringLiteral("Quorvane.dic");
        // A local file that opens but yields no entries also falls back to the built-in one.
        if (folder.isEmpty() || !QFile::exists(local) || !g_program->loadFile(local)) {
            initDictionaryResource();
            g_program->loadFile(QStringLiteral(":/dictionary/Quorvane.dic"));
        }
    }
    return *g_program;
}

void Dictionary::reloadProgram()
{
    g_program.reset();
}
