/*
 * Converts text between two 8-bit Windows code pages and UTF-16 by table lookup, and tells UTF-8
 * text from such legacy text. Values below 0x80 pass through unchanged; the rest go through a
 * 128-entry table that both directions share. The tables are filled on first use and only read
 * afterwards, so conversions need no further locking.
 */
#include "platform/codepage/CodePage.h"

#include <QStringDecoder>

#include <array>
#include <mutex>

#include <iconv.h>

namespace CodePage {
namespace {

// The upper half (0x80..0xFF) of each code page as Unicode, built once through iconv.
// Bytes that the code page leaves undefined read as the control character of the same number, as
// Windows reads them, so that they are written back unchanged.
struct Table {
    std::array<char16_t, 128> upper{};
};

Table buildTable(int codePage)
{
    Table t;
    const QByteArray name = "CP" + QByteArray::number(codePage);
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    for (int i = 0; i < 128; ++i) {
        // The fallback stays when iconv cannot open the code page or rejects the byte.
        t.upper[i] = static_cast<char16_t>(0x80 + i);
        if (cd == reinterpret_cast<iconv_t>(-1))
            continue;
        char in = static_cast<char>(0x80 + i);
        char out[4] = {};
        char* inp = &in;
        char* outp = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Two of the four output bytes left means exactly one UTF-16 unit was written: 0x80 in
        // 1252 gives AC 20, stored as 0x20AC.
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) && outLeft == 2) {
            t.upper[i] = static_cast<char16_t>(static_cast<unsigned char>(out[0])
                                               | (static_cast<unsigned char>(out[1]) << 8));
        }
    }
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd);
    return t;
}

const Table& table(int codePage)
{
    static std::once_flag once;
    static Table western;
    static Table central;
    std::call_once(once, [] {
        western = buildTable(Western);
        central = buildTable(CentralEuropean);
    });
    // Any number other than CentralEuropean gets the Western table.
    return codePage == CentralEuropean ? central : western;
}

// The byte that stands for `c` in the code page, or -1 when it has none.
int byteFor(const Table& t, char16_t c)
{
    if (c < 0x80)
        return c;
    for (int k = 0; k < 128; ++k) {
        if (t.upper[k] == c)
            return 0x80 + k;
    }
    return -1;
}

} // namespace

QString toUnicode(const QByteArray& bytes, int codePage)
{
    const Table& t = table(codePage);
    QString out;
    out.resize(bytes.size());
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = b < 0x80 ? QChar(b) : QChar(t.upper[b - 0x80]);
    }
    return out;
}


QByteArray fromUnicode(const QString& text, int codePage)
{
    const Table& t = table(codePage);
    QByteArray out;
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Works per UTF-16 unit, so a surrogate pair becomes two '?' and the output has as many
        // bytes as the text has units.
        const int b = byteFor(t, text[i].unicode());
        out[i] = b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

QString unstorableCharacters(const QString& text, int codePage)
{
    const Table& t = table(codePage);
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text[i]);
        // A pair is taken whole without a lookup, and the increment skips its low half; a lone
        // surrogate goes through byteFor.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character += text[++i];
        else if (byteFor(t, text[i].unicode()) >= 0)
            continue;
        if (!found.contains(character))
            found += character;
    }
    return found;
}

namespace {

QByteArrayView withoutByteOrderMark(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    return view.startsWith("\xEF\xBB\xBF") ? view.sliced(3) : view;
}

} // namespace

bool isUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of the start of more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs when the result is converted to QString, so this must come before
    // hasError.
    const QString text = decoder.decode(withoutByteOrderMark(bytes));
    return !decoder.hasError();
}

QString fromUtf8OrCodePage(const QByteArray& bytes, int legacyCodePage)
{
    // Plain ASCII and empty input pass here too. A lone final E9 fails and is read in the code
    // page, but C3 A9 is taken as one UTF-8 character.
    if (isUtf8(bytes))
        return QString::fromUtf8(withoutByteOrderMark(bytes));
    return toUnicode(bytes, legacyCodePage);
}

} // namespace CodePage
