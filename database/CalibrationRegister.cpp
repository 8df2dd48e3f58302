#include "database/CalibrationRegister.h"

#include "common/AppContext.h"
#include "common/DateTexts.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SettingsFile.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "platform/files/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <utility>

#include <unistd.h>

namespace {

constexpr int kBlockLines2 = 16;
constexpr int kBlockLines1 = 8;

QString loadErrorText()
{
    return Translate("An error occurred while loading the Calibration Manager data.  Please contact "
                                    "your local distributor or Pellmor Ltd. for more information.");
}

QString saveErrorText()
{
    return Translate("An error occurred while saving the Calibration Manager data.  Please contact "
                                    "your local distributor or Pellmor Ltd. for more information.");
}

double now()
{
    return AppContext::current().clock ? AppContext::current().clock->now() : AppContext::systemClock().now();
}

bool toInt(const QString& text, int& value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

// A whole day number, or else a decimal number in the user's format; a day outside the years 1 to
// 9999 is no date, so that it is never written back as another number.
bool toDate(const QString& text, double& value)
{
    double date = 0;
    int whole = 0;
    if (toInt(text, whole))
        date = whole;
    else if (!TryStrToFloat(text.trimmed(), date))
        return false;
    if (!IsDayCountInRange(date))
        return false;
    value = date;
    return true;
}

QString dayNumber(double date)
{
    return QString::number(static_cast<qint64>(std::trunc(date)));
}

// The lines of a file; a line ends at CR, LF or CR LF, and a break at the very end starts no
// further line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current += ch;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

// One item from its block of lines; false when a number does not convert, with `badLine` the
// index of the first line that does not.
bool readItem(const QStringList& lines, qsizetype at, bool version2, TCalibrationItem& item, qsizetype& badLine)
{
    item.SerialNo = lines[at];
    int alarm = 0;
    const bool converted[] = {toInt(lines[at + 1], item.LoggerType), toInt(lines[at + 2], item.PlugType),
                              toDate(lines[at + 3], item.LastCalibrationDate),
                              toDate(lines[at + 4], item.NextCalibrationDate), toInt(lines[at + 5], item.Frequency),
                              toInt(lines[at + 6], alarm)};
    for (qsizetype k = 0; k < 6; ++k) {
        if (!converted[k]) {
            badLine = at + 1 + k;
            return false;
        }
    }
    item.CalibrationAlarm = alarm != 0;
    item.Notes = lines[at + 7];
    if (version2) {
        item.NominalValue1 = lines[at + 8];
        item.NominalValue2 = lines[at + 9];
        for (int c = 1; c <= 6; ++c)
            item.CalValue(c) = lines[at + 9 + c];
    }
    return true;
}

// The typed lines' ranges, by which a block that has slid off its entry is told from an entry.
constexpr int kLastLoggerType = 41;
constexpr int kLastFrequency = 2;
constexpr double kFirstCalibrationDay = 29221;   // 1 January 1980
constexpr double kLastCalibrationDay = 2958465;  // 31 December 9999

// Of the lines from `at` (before `end`) read as the start of an entry, the first that an entry
// would not hold there: an empty serial number, or a typed line that does not convert or is out
// of its range; -1 when every line present fits.
qsizetype misfit(const QStringList& lines, qsizetype at, qsizetype end)
{
    if (at < end && lines[at].trimmed().isEmpty())
        return at;
    for (qsizetype k = 1; k <= 6 && at + k < end; ++k) {
        const QString& line = lines[at + k];
        int number = 0;
        double date = 0;
        bool fits = false;
        switch (k) {
        case 1: fits = toInt(line, number) && number >= 0 && number <= kLastLoggerType; break;
        case 3:
        case 4: fits = toDate(line, date) && date >= kFirstCalibrationDay && date < kLastCalibrationDay + 1; break;
        case 5: fits = toInt(line, number) && number >= 0 && number <= kLastFrequency; break;
        default: fits = toInt(line, number); break;
        }
        // A whole number is written without leading zeros, so that a serial number such as "00002"
        // that has slid into the logger type's line is not taken for one.
        if (fits && k != 3 && k != 4)
            fits = line.trimmed() == QString::number(number);
        if (!fits)
            return at + k;
    }
    return -1;
}

// The block at `at` as an entry of a register whose blocks have lost their alignment: it must
// convert and fit the ranges. False with `badLine` otherwise.
bool readFittingItem(const QStringList& lines, qsizetype at, int block, bool version2, TCalibrationItem& item,
                     qsizetype& badLine)
{
    if (!readItem(lines, at, version2, item, badLine))
        return false;
    badLine = misfit(lines, at, at + block);
    return badLine < 0;
}

// A register whose blocks have lost their alignment (a line missing or extra somewhere, or the
// file cut): only entries whose lines are certain to be their own are read. Forward from the
// heading up to the first block that fails, less the block before it (a missing text line lets
// that entry convert with the next entry's first line, and makes the next block fail); where the
// file's end still ends an entry, backward from the end up to the block that meets the damage.
// Whole blocks followed by lines that begin as an entry does are a file cut inside its last
// entry: every entry before the cut is kept.
template <typename Damaged, typename LinesFrom>
bool readUnaligned(const QStringList& lines, bool version2, TCalibrationItemList& list, const Damaged& damaged,
                   const LinesFrom& linesFrom)
{
    const int block = version2 ? kBlockLines2 : kBlockLines1;
    const qsizetype surplusAt = 1 + (lines.size() - 1) / block * block;
    TCalibrationItemList front;
    qsizetype failedAt = -1;
    qsizetype badLine = -1;
    for (qsizetype at = 1; at + block <= lines.size(); at += block) {
        auto item = std::make_unique<TCalibrationItem>();
        if (!readFittingItem(lines, at, block, version2, *item, badLine)) {
            failedAt = at;
            break;
        }
        front.push_back(std::move(item));
    }
    if (failedAt < 0) {
        if (misfit(lines, surplusAt, lines.size()) < 0) {
            for (auto& item : front) {
                TCalibrationRegister::UpdateDerivedFields(*item);
                list.push_back(std::move(item));
            }
            return damaged(surplusAt, linesFrom(surplusAt));
        }
        badLine = failedAt = surplusAt;
    }
    qsizetype lostFrom = failedAt;
    if (!front.empty()) {
        front.pop_back();
        lostFrom -= block;
    }
    TCalibrationItemList back;
    qsizetype lostTo = lines.size();
    for (qsizetype at = lines.size() - block; at >= lostFrom; at -= block) {
        auto item = std::make_unique<TCalibrationItem>();
        qsizetype ignored = -1;
        if (!readFittingItem(lines, at, block, version2, *item, ignored))
            break;
        back.push_back(std::move(item));
        lostTo = at;
    }
    for (auto& item : front)
        list.push_back(std::move(item));
    for (auto it = back.rbegin(); it != back.rend(); ++it)
        list.push_back(std::move(*it));
    for (const auto& item : list)
        TCalibrationRegister::UpdateDerivedFields(*item);
    if (back.empty())
        return damaged(badLine, linesFrom(lostFrom));
    return damaged(badLine, Translate("The lines %1 to %2 could not be read and are not shown.")
                                .arg(QString::number(lostFrom + 1), QString::number(lostTo)));
}

std::unique_ptr<TCalibrationItem> demonstrationItem(const char* serial, int type, int plug, double last, double next)
{
    auto item = std::make_unique<TCalibrationItem>();
    item->SerialNo = QString::fromLatin1(serial);
    item->LoggerType = type;
    item->PlugType = plug;
    item->Frequency = 0;
    item->CalibrationAlarm = true;
    item->LastCalibrationDate = last;
    item->NextCalibrationDate = next;
    TCalibrationRegister::UpdateDerivedFields(*item);
    return item;
}

}  // namespace

QString& TCalibrationItem::CalValue(int channel)
{
    switch (channel) {
    case 1: return CalValue1;
    case 2: return CalValue2;
    case 3: return CalValue3;
    case 4: return CalValue4;
    case 5: return CalValue5;
    default: return CalValue6;
    }
}

QString TCalibrationRegister::FileName()
{
    return AppContext::current().DocsDir + QStringLiteral("calibration.dat");
}

QString TCalibrationRegister::SetAsideFileName()
{
    // Every damaged file is kept: the first as calibration.dat.bad, later ones numbered. A name
    // is taken by whatever stands there, a link that names nothing too.
    QString name = FileName() + QStringLiteral(".bad");
    for (int n = 2; SharedFile::nameTaken(name); ++n)
        name = FileName() + QStringLiteral(".%1.bad").arg(n);
    return name;
}

bool TCalibrationRegister::CountsAsKeptCopy(const QString& name, const QByteArray& bytes, unsigned user)
{
    // A file of this name itself (never what a link there names), and this user's: a file that
    // another user put there with the same bytes may be changed or removed by him at any time.
    if (QFileInfo(name).isSymLink())
        return false;
    QByteArray kept;
    QString error;
    unsigned owner = 0;
    return SharedFile::read(name, kept, error, bytes.size() + 1, &owner) == SharedFile::ReadOutcome::Read
           && owner == user && kept == bytes;
}

namespace {

unsigned currentUser()
{
    return static_cast<unsigned>(::geteuid());
}

}  // namespace

QString TCalibrationRegister::KeepDamagedFile(QString* error)
{
    const auto failed = [error](const QString& cause) {
        if (error)
            *error = cause;
        return QString();
    };
    // The file a save would replace; the copy of what another user's link names would be readable
    // by everybody who can read the folder.
    QString refused;
    const QString path = SharedFile::replacedFile(FileName(), refused);
    if (path.isEmpty())
        return failed(refused);
    // A damaged register stays as it is until an edit, so it may be opened many times: a copy kept
    // already with the same bytes serves again instead of a new one each time.
    QByteArray bytes;
    QString cause;
    switch (SharedFile::read(path, bytes, cause)) {
    case SharedFile::ReadOutcome::Read:
        break;
    case SharedFile::ReadOutcome::NotRegular:
        return failed(cause);
    default:
        return failed(QDir::toNativeSeparators(path) + QStringLiteral(": ") + cause);
    }
    // The copy is only ever made as a new file: a name where anything stands, a link of another
    // user that names nothing included, is passed over, so nothing is written through a link.
    QString name = FileName() + QStringLiteral(".bad");
    for (int n = 2;; ++n) {
        if (!SharedFile::nameTaken(name)) {
            QString cause;
            // As readable as the register itself, no more.
            switch (SharedFile::createExclusive(name, bytes, cause, SharedFile::readWriteBitsOf(path))) {
            case SharedFile::CreateOutcome::Created:
                return name;
            case SharedFile::CreateOutcome::Failed:
                return failed(cause);
            case SharedFile::CreateOutcome::Exists:
                break;  // made by somebody else meanwhile
            }
        }
        if (CountsAsKeptCopy(name, bytes, currentUser()))
            return name;
        name = FileName() + QStringLiteral(".%1.bad").arg(n);
    }
}

bool TCalibrationRegister::LoadItems(TCalibrationItemList& list)
{
    QString fault;
    if (ReadItems(list, fault))
        return true;
    ShowMessageDlg(loadErrorText() + QLatin1String("\n\n") + fault);
    return false;
}

bool TCalibrationRegister::ReadItems(TCalibrationItemList& list, QString& fault, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    ClearItems(list);
    const QString path = FileName();
    if (!QFileInfo::exists(path)) {
        // The first logger is one of the sample database's, overdue with its alarm on, so that a
        // new user sees what the alarm looks like.
        const double today = now();
        list.push_back(demonstrationItem("40187", 33, 4, std::trunc(today - 370), std::trunc(today - 6)));
        list.push_back(demonstrationItem("51862", 18, 2, std::trunc(today - 90), std::trunc(today + 270)));
        return true;
    }
    // Only a regular file is opened: a fifo at the name would never answer, a device is no register.
    QByteArray bytes;
    QString cause;
    const SharedFile::ReadOutcome read = SharedFile::read(path, bytes, cause);
    if (read != SharedFile::ReadOutcome::Read) {
        if (unreadable)
            *unreadable = true;
        fault = read == SharedFile::ReadOutcome::NotRegular ? cause
                                                             : QDir::toNativeSeparators(path) + QStringLiteral(": ") + cause;
        return false;
    }
    const QStringList lines = splitLines(DecodeProgramText(bytes));
    // Where the file first stops making sense (its name, the line's number and the line itself),
    // then what of it is not shown.
    const auto damaged = [&path, &fault, &lines](qsizetype index, const QString& notShown) {
        fault = QDir::toNativeSeparators(path) + QStringLiteral(", ") + Translate("line") + QLatin1Char(' ')
                + QString::number(index + 1) + QStringLiteral(": ") + lines.value(index).left(80)
                + QLatin1String("\n\n") + notShown;
        return false;
    };
    const auto linesFrom = [](qsizetype index) {
        return Translate("The lines from %1 on could not be read and are not shown.").arg(index + 1);
    };
    const bool version2 = !lines.isEmpty() && lines.first() == QLatin1String(Heading2);
    const bool version1 = !lines.isEmpty() && lines.first() == QLatin1String(Heading1);
    if (!version1 && !version2)
        return damaged(0, linesFrom(0));
    const int block = version2 ? kBlockLines2 : kBlockLines1;
    // Lines after the last whole block are damage (a block cut short, or lines added), unless all
    // of them are empty, as a hand-edited file that ends in a blank line is.
    const qsizetype surplusAt = 1 + (lines.size() - 1) / block * block;
    bool aligned = true;
    for (qsizetype i = surplusAt; i < lines.size(); ++i)
        aligned = aligned && lines[i].isEmpty();
    if (!aligned)
        return readUnaligned(lines, version2, list, damaged, linesFrom);
    // Every block has its whole number of lines: a block that fails is set aside and the next one
    // is still an entry of its own.
    qsizetype firstBad = -1;
    QStringList setAside;
    for (qsizetype at = 1; at + block <= lines.size(); at += block) {
        auto item = std::make_unique<TCalibrationItem>();
        qsizetype badLine = at;
        if (!readItem(lines, at, version2, *item, badLine)) {
            if (firstBad < 0)
                firstBad = badLine;
            setAside << Translate("%1 (lines %2 to %3)")
                            .arg(lines[at].trimmed().left(40), QString::number(at + 1), QString::number(at + block))
                            .trimmed();
            continue;
        }
        UpdateDerivedFields(*item);
        list.push_back(std::move(item));
    }
    if (firstBad >= 0)
        return damaged(firstBad, Translate("These entries could not be read and are not shown: %1.")
                                     .arg(setAside.join(QStringLiteral(", "))));
    return true;
}

void TCalibrationRegister::ClearItems(TCalibrationItemList& list)
{
    for (const auto& item : list)
        if (!item)
            ShowMessageDlg(Translate("Nil Pointer Error"));
    list.clear();
}

void TCalibrationRegister::UpdateDerivedFields(TCalibrationItem& item)
{
    item.Overdue = now() > item.NextCalibrationDate;
    const TModelInfo info = GetModelInfo(item.LoggerType, item.PlugType, QString());
    item.ModelName = info.ModelName;
    item.ModelSuffix = info.ModelSuffix;
    item.MemorySize = info.MemorySize;
    item.ModelText = item.ModelName + item.ModelSuffix;
    item.FrequencyText = ::FrequencyText(item.Frequency);
}

QString TCalibrationRegister::StripLineBreaks(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return result;
}

QStringList TCalibrationRegister::RegisterLines(const TCalibrationItemList& list)
{
    QStringList lines{QString::fromLatin1(Heading2)};
    for (const auto& item : list) {
        if (!item)
            continue;
        lines << StripLineBreaks(item->SerialNo) << QString::number(item->LoggerType)
              << QString::number(item->PlugType) << dayNumber(item->LastCalibrationDate)
              << dayNumber(item->NextCalibrationDate) << QString::number(item->Frequency)
              << QString::fromLatin1(item->CalibrationAlarm ? "1" : "0") << StripLineBreaks(item->Notes)
              << StripLineBreaks(item->NominalValue1) << StripLineBreaks(item->NominalValue2);
        for (int c = 1; c <= 6; ++c)
            lines << StripLineBreaks(item->CalValue(c));
    }
    return lines;
}

void TCalibrationRegister::Load()
{
    QString fault;
    bool unreadable = false;
    m_loadFailed = !ReadItems(ItemList, fault, &unreadable);
    m_setAside = false;
    QString cause;
    m_storedKnown = SharedFile::read(FileName(), m_stored, cause) == SharedFile::ReadOutcome::Read;
    if (!m_loadFailed)
        return;
    // One message says what is wrong, where, and what is not shown; the file is kept at once under
    // a name of its own, and the register itself is left alone until an entry is edited. A file
    // that could not be read at all (no regular file, say) has nothing to keep.
    QString text = loadErrorText() + QLatin1String("\n\n") + fault;
    QString keepError;
    const QString aside = unreadable ? QString() : KeepDamagedFile(&keepError);
    if (!unreadable && aside.isEmpty())
        text += QLatin1String("\n\n") + Translate("No copy of the file could be kept: %1").arg(keepError);
    if (!aside.isEmpty()) {
        m_setAside = true;
        text += QLatin1String("\n\n") + Translate("The file has been kept as %1.").arg(QDir::toNativeSeparators(aside))
                + QLatin1Char(' ')
                + Translate("The register is written again only when an entry is added, changed or erased; what is "
                            "not shown then stays only in the kept copy.");
    }
    ShowMessageDlg(text);
}

namespace {

QByteArray registerBytes(const TCalibrationItemList& list)
{
    QByteArray bytes;
    for (const QString& line : TCalibrationRegister::RegisterLines(list))
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

}  // namespace

bool TCalibrationRegister::SaveItems()
{
    return writeItems(ItemList, false);
}

bool TCalibrationRegister::CommitItems(TCalibrationItemList changed)
{
    if (!writeItems(changed, true))
        return false;
    ItemList = std::move(changed);
    return true;
}

TCalibrationItemList TCalibrationRegister::CopyItems(const TCalibrationItemList& list)
{
    TCalibrationItemList copy;
    copy.reserve(list.size());
    for (const auto& item : list)
        if (item)
            copy.push_back(std::make_unique<TCalibrationItem>(*item));
    return copy;
}

bool TCalibrationRegister::ItemsChanged() const
{
    return !m_storedKnown || registerBytes(ItemList) != m_stored;
}

bool TCalibrationRegister::writeItems(const TCalibrationItemList& list, bool change)
{
    const auto refused = [change](const QString& cause) {
        QString text = saveErrorText();
        if (!cause.isEmpty())
            text += QLatin1String("\n\n") + cause;
        if (change)
            text += QLatin1String("\n\n") + Translate("The change was not stored in the register.");
        ShowMessageDlg(text);
        return false;
    };
    const QString path = FileName();
    if (m_loadFailed && !m_setAside && QFileInfo::exists(path)) {
        // What could not be read is kept beside the register instead of being overwritten.
        QString error;
        if (KeepDamagedFile(&error).isEmpty())
            return refused(error);
        m_setAside = true;
    }
    const QByteArray bytes = registerBytes(list);
    QString error;
    if (!SharedFile::write(path, bytes, error))
        return refused(error);
    m_loadFailed = false;
    m_stored = bytes;
    m_storedKnown = true;
    return true;
}

bool TCalibrationRegister::AddOrUpdateItem(const QString& SerialNo, const QString& ModelName, int LoggerType,
                                           int PlugType, int Frequency, const QString& Notes,
                                           bool CalibrationAlarm, double LastCalibrationDate,
                                           double NextCalibrationDate, const QString& NominalValue1,
                                           const QString& NominalValue2, const QString& CalValue1,
                                           const QString& CalValue2, const QString& CalValue3,
                                           const QString& CalValue4, const QString& CalValue5,
                                           const QString& CalValue6)
{
    TCalibrationItemList changed = CopyItems(ItemList);
    TCalibrationItem* item = nullptr;
    for (const auto& existing : changed)
        if (existing->SerialNo == SerialNo) {
            item = existing.get();
            break;
        }
    if (!item) {
        changed.push_back(std::make_unique<TCalibrationItem>());
        item = changed.back().get();
    }
    item->SerialNo = SerialNo;
    item->ModelName = ModelName;
    item->LoggerType = LoggerType;
    item->PlugType = PlugType;
    item->Frequency = Frequency;
    item->Notes = Notes;
    item->CalibrationAlarm = CalibrationAlarm;
    item->LastCalibrationDate = LastCalibrationDate;
    item->NextCalibrationDate = NextCalibrationDate;
    item->NominalValue1 = NominalValue1;
    item->NominalValue2 = NominalValue2;
    const QString* values[6] = {&CalValue1, &CalValue2, &CalValue3, &CalValue4, &CalValue5, &CalValue6};
    for (int c = 1; c <= 6; ++c)
        item->CalValue(c) = *values[c - 1];
    UpdateDerivedFields(*item);
    return CommitItems(std::move(changed));
}

int TCalibrationRegister::indexOf(const TCalibrationItem* item) const
{
    for (size_t i = 0; i < ItemList.size(); ++i)
        if (ItemList[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

bool CalibrationAlarm::Due()
{
    // The register's window has said what is wrong with the file; the alarm reads it silently.
    TCalibrationItemList scratch;
    QString fault;
    TCalibrationRegister::ReadItems(scratch, fault);
    bool due = false;
    for (const auto& item : scratch)
        if (item && item->Overdue && item->CalibrationAlarm) {
            due = true;
            break;
        }
    TCalibrationRegister::ClearItems(scratch);
    return due;
}
