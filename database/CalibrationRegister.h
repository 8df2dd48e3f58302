#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One entry of the calibration register: a logger with its last and next calibration dates.
// The derived fields follow from the others through TCalibrationRegister::UpdateDerivedFields.
class TCalibrationItem {
public:
    QString SerialNo;  // the key; matched exactly, letter case included
    QString ModelText;  // derived: ModelName + ModelSuffix
    int LoggerType = 5;
    int PlugType = 0;   // 1 ANZ, 2 EU, 3 NA, 4 UKI, 5 IP65
    int Frequency = 0;  // 0 50 Hz, 1 60 Hz, 2 50/60 Hz
    bool CalibrationAlarm = true;
    bool Overdue = false;  // derived: now is later than NextCalibrationDate
    QString ModelName;     // derived
    QString ModelSuffix;   // derived
    QString MemorySize;    // derived
    QString FrequencyText;  // derived
    QString Notes;  // never holds a line break once stored
    double LastCalibrationDate = 0;
    double NextCalibrationDate = 0;
    QString NominalValue1;
    QString NominalValue2;
    QString CalValue1, CalValue2, CalValue3, CalValue4, CalValue5, CalValue6;

    QString& CalValue(int channel);  // 1..6
};

using TCalibrationItemList = std::vector<std::unique_ptr<TCalibrationItem>>;

// The calibration register "calibration.dat" in the documents folder: its items in file order, and
// reading and writing the file. The calibration manager window shows one; the calibration wizard
// and the calibration alarm use one without any window.
class TCalibrationRegister {
public:
    static constexpr const char* Heading2 = "Quorvane Calibration Data v2.0";
    static constexpr const char* Heading1 = "Quorvane Calibration Data v1.0";

    TCalibrationItemList ItemList;

    // The register file, and where a file that could not be read completely is kept (the first
    // name where nothing stands, not even a link: calibration.dat.bad, calibration.dat.2.bad, ...).
    static QString FileName();
    static QString SetAsideFileName();
    // Copies the register aside as a new file, unless a copy kept already holds the same bytes;
    // the copy's name, or empty with `error` the cause when it could not be made. What another
    // user's link at the register's name points to is never copied.
    static QString KeepDamagedFile(QString* error = nullptr);
    // Whether `name` is a copy of `bytes` that `user` keeps: a regular file itself (no link), owned
    // by `user`, holding exactly `bytes`. A file of anybody else there is passed over.
    static bool CountsAsKeptCopy(const QString& name, const QByteArray& bytes, unsigned user);

    // Empties `list`, then fills it from the file, or with the two demonstration items when there
    // is no file. Where every block of the file has its whole number of lines, a block that does
    // not read is left out and the rest are read; otherwise reading stops at the first block that
    // does not read (the later ones are shifted), and lines after the last whole block that are
    // not all empty are damage too. A file not read completely says so; the answer is then false.
    // Never throws.
    static bool LoadItems(TCalibrationItemList& list);
    // The same without a message: `fault` names the file and its first bad line, then the entries
    // or lines that are not shown.
    // `unreadable`, when given, tells a file that could not be read at all (no regular file, say)
    // from one that was read and is damaged.
    static bool ReadItems(TCalibrationItemList& list, QString& fault, bool* unreadable = nullptr);
    // Frees every item of `list` and empties it.
    static void ClearItems(TCalibrationItemList& list);
    static void UpdateDerivedFields(TCalibrationItem& item);
    static QString StripLineBreaks(const QString& text);
    // The register's lines as SaveItems writes them (heading first).
    static QStringList RegisterLines(const TCalibrationItemList& list);

    // Loads ItemList; remembers whether the file was read completely. A damaged file gives one
    // message (its name, its first bad line, what is not shown and where the file is kept) and is
    // copied aside at once; the register is then left as it is until SaveItems.
    void Load();
    // Writes ItemList to the file (whole, in the current version). A file that the last Load could
    // not read completely is first set aside, so the entries that were not read stay on disk.
    // False (and the message shown) when the file cannot be written.
    bool SaveItems();
    // The one way an edit reaches ItemList: `changed` (the list as it is to be) is written as
    // SaveItems writes, and only once the file holds it does it become ItemList. A refused save
    // shows its message, which says that the change was not stored, and leaves ItemList as the
    // file is.
    bool CommitItems(TCalibrationItemList changed);
    // A copy of every item of `list`, for an edit to be made on.
    static TCalibrationItemList CopyItems(const TCalibrationItemList& list);
    // ItemList is not what the file held when it was last read or written (or there is no file).
    bool ItemsChanged() const;
    // Updates the first item with exactly this serial number, or appends a new one, then saves.
    // False when the register could not be written (ItemList is then as it was).
    bool AddOrUpdateItem(const QString& SerialNo, const QString& ModelName, int LoggerType, int PlugType,
                         int Frequency, const QString& Notes, bool CalibrationAlarm,
                         double LastCalibrationDate, double NextCalibrationDate,
                         const QString& NominalValue1, const QString& NominalValue2,
                         const QString& CalValue1, const QString& CalValue2, const QString& CalValue3,
                         const QString& CalValue4, const QString& CalValue5, const QString& CalValue6);

    // The index of `item` in ItemList, or -1.
    int indexOf(const TCalibrationItem* item) const;
    // The last Load did not read the whole file and nothing has been saved since: the register on
    // disk holds more than ItemList and is written only after an edit.
    bool loadFailed() const { return m_loadFailed; }

private:
    bool writeItems(const TCalibrationItemList& list, bool change);

    bool m_loadFailed = false;
    // What the file held when it was last read or written (known: there was a file to read).
    QByteArray m_stored;
    bool m_storedKnown = false;
    bool m_setAside = false;  // the damaged file has been copied aside already
};

namespace CalibrationAlarm {
// Some entry of the register is past its next calibration date and has its alarm on (the register
// is read afresh, without any window).
bool Due();
}
