#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One record of the equipment database: a dispatch ("Out") or a return ("In") of a logger.
// Text fields hold at most their capacity in characters; the file stores each as a length byte
// followed by exactly `capacity` bytes of 8-bit text. Dates are day counts from 30 Dec 1899.
class TDBRec {
public:
    static constexpr int UnitIDSize = 22;
    static constexpr int NameSize = 35;
    static constexpr int AddressSize = 55;
    static constexpr int PhoneSize = 20;
    static constexpr int StatusSize = 10;
    static constexpr int NotesAndFileSize = 255;
    static constexpr int RefNoSize = 26;

    QString UnitID;
    QString CustomerName;
    QString CustomerAddress1;
    QString CustomerAddress2;
    QString CustomerAddress3;
    QString CustomerAddress4;
    QString CustomerAddress5;
    QString CustomerPhone;
    QString Status;
    double SentDate = 0;
    double DueDate = 0;
    double ReminderDate = 0;
    QString NotesAndFile;
    QString CustomerRefNo;

    // Characters 10..14 of the unit ID: the logger's serial number.
    static QString GetSerialNo(const TDBRec& rec);
    static int GetLoggerType(const TDBRec& rec);

    // A unit ID shorter than 2 characters or starting with four spaces: dropped by every reader.
    bool isNonRecord() const;
    // The record written in place of an empty database (a non-record, so readers drop it).
    static TDBRec placeholder();

    bool operator==(const TDBRec&) const = default;
};

namespace DBFile {

constexpr int RecordSize = 678;
// Stored dates count days from 1 January of year 1; 0 stays 0 (no date).
constexpr double DateShift = 693594.0;

double toStoredDate(double date);
double fromStoredDate(double stored);

// The 678 bytes of one record, dates converted to the stored form.
QByteArray encodeRecord(const TDBRec& rec);
// Reads one record from exactly RecordSize bytes; dates stay in the stored form. A length byte
// above its field's capacity is taken as the capacity.
TDBRec decodeRecord(const char* data);

// Reads a whole database file. Records read before a failure are in `records`; `error` gets the
// failure's own text (empty when the failure has none). Statuses and dates are as stored.
struct ReadResult {
    bool ok = false;
    QString error;
};
ReadResult readFile(const QString& fileName, QList<TDBRec>& records, bool processEvents = false);

// Replaces the file with the records in order (through a temporary file moved into place).
bool writeFile(const QString& fileName, const QList<TDBRec>& records, QString& error);

} // namespace DBFile

// The character between the notes and the file name in TDBRec::NotesAndFile.
constexpr char16_t NotesFileSeparator = 0x00FF;

QString ComposeNotesAndFile(const QString& notes, const QString& fileName);
void SplitNotesAndFile(const QString& text, QString& notes, QString& fileName);

// "In" or "Out" for a status word that an earlier interface language stored; other texts as they are.
QString NormaliseStatus(const QString& text);

// True when the whole file reads as records; never shows anything.
bool IsValidDatabase(const QString& fileName);

// The lines of a notes list, each followed by CR LF.
QString NotesText(const QStringList& lines);

class QWidget;
// Where typed text is stored in 8 bits (Western code page), for the warning to name it.
enum class TypedTextStore {
    Database,               // an equipment database record
    LoggerSetupAndDatabase, // the logger's setup block and its database record
    LockFile,               // the lock file, where other users see who holds the database
};

// Before typed text goes into a database record, a logger's setup block or the lock file: when it
// holds characters that store cannot, asks, naming them and the store, whether to save them as
// '?'. True when nothing would be lost or the user answers Yes.
bool ConfirmDatabaseText(const QString& typed, QWidget* owner = nullptr,
                         TypedTextStore store = TypedTextStore::Database);
