/*
 * Converts equipment records to and from fixed 678-byte blocks and holds the text rules for their
 * fields. The same two field tables drive encodeRecord and decodeRecord, so a change there alters
 * both directions at once, and the sizes must still add up to the offsets. Writing shifts dates to
 * the stored form but reading leaves them stored, so loaded dates must pass through fromStoredDate
 * before they are encoded again. Whole files go through SharedFile, and IsValidDatabase simply
 * tries a complete read.
 */
#include "database/DatabaseRecord.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

// Offsets of the date fields; every string field is described by its capacity alone, in order.
constexpr int DatesOffset = 371;
// The head strings take 23 + 36 + 5 * 56 + 21 + 11 = 371 bytes and three 8-byte dates follow,
// giving 395. The tail adds 256 + 27, which makes 678.
constexpr int NotesOffset = 395;

// Cuts the text to the capacity and pads with zero bytes, so the result has a fixed size: "Out"
// with capacity 10 becomes a length byte 3, three letters and seven zeros. A capacity above 255
// would not fit the length byte.
QByteArray encodeString(const QString& text, int capacity)
{
    QByteArray bytes = CodePage::fromUnicode(text.left(capacity), CodePage::Western).left(capacity);
    QByteArray out(capacity + 1, '\0');
    out[0] = static_cast<char>(bytes.size());
    std::memcpy(out.data() + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
    return out;
}

QString decodeString(const char* data, int capacity)
{
    // Read as unsigned, since a length above 127 could otherwise turn negative. The cap keeps a
    // damaged length byte from reaching into the next field.
    const int length = std::min(static_cast<int>(static_cast<unsigned char>(data[0])), capacity);
    return CodePage::toUnicode(QByteArray(data + 1, length), CodePage::Western);
}

QByteArray encodeDate(double date)
{
    // The file is little-endian whatever the machine.
    const double stored = DBFile::toStoredDate(date);
    // The bits are copied into an integer so that shifts, not the machine's memory layout, decide
    // the byte order: the lowest byte goes first.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &stored, sizeof bits);
    QByteArray out(8, '\0');
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return out;
}

// Rebuilds the number as stored, without taking off DateShift, unlike encodeDate, which adds it.
double decodeDate(const char* data)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A pointer to member with its size in the file, so one loop can serve all string fields.
struct StringField {
    QString TDBRec::*member;
    int capacity;
};

// The string fields before the dates, in file order.
const std::array<StringField, 9> HeadFields{{
    {&TDBRec::UnitID, TDBRec::UnitIDSize},
    {&TDBRec::CustomerName, TDBRec::NameSize},
    {&TDBRec::CustomerAddress1, TDBRec::AddressSize},
    {&TDBRec::CustomerAddress2, TDBRec::AddressSize},
    {&TDBRec::CustomerAddress3, TDBRec::AddressSize},
    {&TDBRec::CustomerAddress4, TDBRec::AddressSize},
    {&TDBRec::CustomerAddress5, TDBRec::AddressSize},
    {&TDBRec::CustomerPhone, TDBRec::PhoneSize},
    {&TDBRec::Status, TDBRec::StatusSize},
}};

const std::array<StringField, 2> TailFields{{
    {&TDBRec::NotesAndFile, TDBRec::NotesAndFileSize},
    {&TDBRec::CustomerRefNo, TDBRec::RefNoSize},
}};

QString readShortText()
{
    return Translate("The file ends inside a record.");
}

} // namespace

QString TDBRec::GetSerialNo(const TDBRec& rec)
{
    // Counts from 0: "XT9A0005010451" gives "10451". A shorter unit ID gives fewer characters or
    // none.
    return rec.UnitID.mid(9, 5);
}

int TDBRec::GetLoggerType(const TDBRec& rec)
{
    return LoggerTypeFromSerialNo(rec.UnitID);
}

bool TDBRec::isNonRecord() const
{
    return UnitID.size() < 2 || UnitID.startsWith(QLatin1String("    "));
}

TDBRec TDBRec::placeholder()
{
    TDBRec rec;
    // One character is below the minimum of two in isNonRecord, so readFile drops this record.
    rec.UnitID = QStringLiteral(" ");
    return rec;
}

namespace DBFile {

double toStoredDate(double date)
{
    // Zero means no date and must not be shifted: 45000 becomes 738594, but 0 stays 0.
    return date == 0.0 ? 0.0 : date + DateShift;
}

double fromStoredDate(double stored)
{
    return stored == 0.0 ? 0.0 : stored - DateShift;
}

QByteArray encodeRecord(const TDBRec& rec)
{
    QByteArray out;
    out.reserve(RecordSize);
    for (const StringField& f : HeadFields)
        out += encodeString(rec.*f.member, f.capacity);
    out += encodeDate(rec.SentDate);
    out += encodeDate(rec.DueDate);
    out += encodeDate(rec.ReminderDate);
    for (const StringField& f : TailFields)
        out += encodeString(rec.*f.member, f.capacity);
    Q_ASSERT(out.size() == RecordSize);
    return out;
}

TDBRec decodeRecord(const char* data)
{
    TDBRec rec;
    int offset = 0;
    for (const StringField& f : HeadFields) {
        rec.*f.member = decodeString(data + offset, f.capacity);
        offset += f.capacity + 1;
    }
    Q_ASSERT(offset == DatesOffset);
    rec.SentDate = decodeDate(data + offset);
    rec.DueDate = decodeDate(data + offset + 8);
    rec.ReminderDate = decodeDate(data + offset + 16);
    // Jumps past the three dates, which the loop's offset does not count.
    offset = NotesOffset;
    for (const StringField& f : TailFields) {
        rec.*f.member = decodeString(data + offset, f.capacity);
        offset += f.capacity + 1;
    }
    return rec;
}

// Appends to `records` without clearing it, so the caller passes an empty list for a fresh read.
ReadResult readFile(const QString& fileName, QList<TDBRec>& records, bool processEvents)
{
    ReadResult result;
    // Only a regular file is opened: a fifo or a device at the name, planted by anybody who may
    // write the folder, is refused at once with its cause (a folder in the system's words).
    QByteArray bytes;
    if (SharedFile::read(fileName, bytes, result.error) != SharedFile::ReadOutcome::Read)
        return result;
    // The body runs at least once: an empty file is a read error at its first field.
    qsizetype at = 0;
    do {
        // A file must be a whole number of records: 1500 bytes give two (1356 bytes), then the
        // remaining 144 fail the read, with those two still in the list.
        if (bytes.size() - at < RecordSize) {
            result.error = readShortText();
            return result;
        }
        TDBRec rec = decodeRecord(bytes.constData() + at);
        at += RecordSize;
        if (!rec.isNonRecord())
            records.push_back(std::move(rec));
        // Lets the window respond during a long read, so with `processEvents` set other code may
        // run between two records.
        if (processEvents && QCoreApplication::instance())
            QCoreApplication::processEvents();
    } while (at < bytes.size());
    result.ok = true;
    return result;
}

// An empty list would write zero bytes, which readFile refuses; an empty database therefore needs
// the placeholder record.
bool writeFile(const QString& fileName, const QList<TDBRec>& records, QString& error)
{
    QByteArray bytes;
    bytes.reserve(records.size() * RecordSize);
    for (const TDBRec& rec : records)
        bytes += encodeRecord(rec);
    return SharedFile::write(fileName, bytes, error);
}

} // namespace DBFile

QString ComposeNotesAndFile(const QString& notes, const QString& fileName)
{
    // The notes always end at character 199, so the separator and the file name always fit.
    QString text = notes.leftJustified(200, QLatin1Char(' ')).left(199);
    text += QChar(NotesFileSeparator);
    // The folder part is dropped and the name cut to 54: 199 + 1 + 54 = 254, within the field's
    // 255.
    text += QFileInfo(fileName).fileName().left(54);
    return text;
}

// Splits at the first separator. Padding added by ComposeNotesAndFile stays on the notes, and text
// without a separator is all notes.
void SplitNotesAndFile(const QString& text, QString& notes, QString& fileName)
{
    const qsizetype at = text.indexOf(QChar(NotesFileSeparator));
    if (at < 0) {
        notes = text;
        fileName.clear();
        return;
    }
    notes = text.left(at);
    fileName = text.mid(at + 1);
}

QString NormaliseStatus(const QString& text)
{
    // Whole words in exact case only, so "in" or "OUT" passes through unchanged.
    static const QStringList inWords{"In", "En", "Em", "V", "Ovdje", "Dans", "Jostakin", "W"};
    static const QStringList outWords{"Out",   "Fuori", "Fuera", "Fora",   "Ut",
                                      "Mimo",  "Vani",  "Dehors", "Ulkona", "Poza"};
    if (inWords.contains(text, Qt::CaseSensitive))
        return QStringLiteral("In");
    if (outWords.contains(text, Qt::CaseSensitive))
        return QStringLiteral("Out");
    return text;
}

bool IsValidDatabase(const QString& fileName)
{
    QList<TDBRec> scratch;
    return DBFile::readFile(fileName, scratch, true).ok;
}

// `store` changes only the wording; the check uses the Western code page in every case. Closing
// the question without a Yes counts as a refusal.
bool ConfirmDatabaseText(const QString& typed, QWidget* owner, TypedTextStore store)
{
    const QString unstorable = CodePage::unstorableCharacters(typed, CodePage::Western);
    if (unstorable.isEmpty())
        return true;
    QString question;
    switch (store) {
    case TypedTextStore::Database:
        question = Translate("These characters cannot be stored in the equipment database and would be saved "
                             "as \"?\": %1\n\nSave anyway?");
        break;
    case TypedTextStore::LoggerSetupAndDatabase:
        question = Translate("These characters cannot be stored in the logger's setup block or in its equipment "
                             "database record and would be written to both as \"?\": %1\n\nWrite anyway?");
        break;
    case TypedTextStore::LockFile:
        question = Translate("Your name is kept whole here, but the database lock file, which shows other users "
                             "who holds the database, cannot store these characters and would show them as "
                             "\"?\": %1\n\nUse this name anyway?");
        break;
    }
    return MessageDlgEx(question.arg(unstorable), MsgIcon::Warning, MsgButtons::YesNo, owner) == MsgResult::Yes;
}

QString NotesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}
