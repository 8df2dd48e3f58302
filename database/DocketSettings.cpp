/*
 * Turns the dispatch docket's wording and pictures into settings and back, and draws the stock
 * pictures. Loading starts from a struct filled with translated defaults and lets the keys found
 * in the profile file override its fields; saving puts the fields into a profile object in memory
 * and commits them with one final write. Loading and saving spell the section and key names
 * separately, so a renamed key has to be changed on both sides. The picture code shares no state
 * with the settings and depends on the instruction number alone.
 */
#include "database/DocketSettings.h"

#include "common/SettingsFile.h"
#include "common/Translation.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace {

const QString Heading = QStringLiteral("Heading");
const QString Address = QStringLiteral("Address");
const QString InstructionsSection = QStringLiteral("Instructions");

// File keys count from 1 while the code counts from 0: n = 0 gives "Line1", and with the suffix
// "UseCustomImage" it gives "Line1UseCustomImage".
QString lineKey(int n, const char* suffix = "")
{
    return QStringLiteral("Line%1%2").arg(n + 1).arg(QLatin1String(suffix));
}

} // namespace

QString TDocketSettings::defaultInstruction(int n)
{
    // The static table keeps the source texts; translation is left to each call and not done once
    // at first use.
    static const char* const texts[InstructionCount] = {
        TEXT_NOOP("Open case & plug Logger into socket."),       TEXT_NOOP("Red light will come on, leave to record."),
        TEXT_NOOP("When green light shows remove from socket."), TEXT_NOOP("Place Logger in its packaging."),
        TEXT_NOOP("Telephone this number."),                     nullptr,
    };
    // The null sixth entry and an n outside 0 to 5 take the same way out, an empty string.
    return n >= 0 && n < InstructionCount && texts[n] ? Translate(texts[n]) : QString();
}

TDocketSettings TDocketSettings::defaults()
{
    // The return lines, the notes and the image paths are not set below and stay empty;
    // PrintSetupSummary is already true from its initializer.
    TDocketSettings s;
    s.Title = Translate("Dispatch Note and Instructions");
    s.ReturnHeading = Translate("Return Address:");
    s.CustomerHeading = Translate("Dispatch Address:");
    s.DeliveryInstructionsTitle = Translate("Delivery Instructions:");
    for (int n = 0; n < InstructionCount; ++n)
        s.Instructions[size_t(n)].Text = defaultInstruction(n);
    return s;
}

TDocketSettings TDocketSettings::load(const QString& path)
{
    TDocketSettings s = defaults();
    const ProfileFile ini = OpenProgramProfile(path);
    s.Title = ini.readString(Heading, QStringLiteral("Title"), s.Title);
    s.ReturnHeading = ini.readString(Address, QStringLiteral("ReturnHeading"), s.ReturnHeading);
    for (int i = 0; i < 5; ++i)
        s.ReturnLines[size_t(i)] = ini.readString(Address, QStringLiteral("ReturnLine%1").arg(i + 1));
    s.CustomerHeading = ini.readString(Address, QStringLiteral("CustomerHeading"), s.CustomerHeading);
    s.DeliveryInstructionsTitle =
        ini.readString(Address, QStringLiteral("DeliveryInstructionsTitle"), s.DeliveryInstructionsTitle);
    s.Notes = ini.readString(Address, QStringLiteral("Notes"));
    for (int n = 0; n < InstructionCount; ++n) {
        Instruction& in = s.Instructions[size_t(n)];
        in.Text = ini.readString(InstructionsSection, lineKey(n), in.Text);
        in.UseCustomImage = ini.readBool(InstructionsSection, lineKey(n, "UseCustomImage"), false);
        in.CustomImagePath = ini.readString(InstructionsSection, lineKey(n, "CustomImagePath"));
    }
    s.PrintSetupSummary = ini.readBool(QStringLiteral("Setup"), QStringLiteral("PrintSetupSummary"), true);
    return s;
}

bool TDocketSettings::save(const QString& path, int paperSize, QString* error) const
{
    // One write of the whole file at the end, so a failure cannot leave half the keys changed.
    ProfileFile ini = OpenProgramProfile(path, false);
    ini.writeString(Heading, QStringLiteral("Title"), Title);
    ini.writeString(Address, QStringLiteral("ReturnHeading"), ReturnHeading);
    for (int i = 0; i < 5; ++i)
        ini.writeString(Address, QStringLiteral("ReturnLine%1").arg(i + 1), ReturnLines[size_t(i)]);
    for (int n = 0; n < InstructionCount; ++n) {
        const Instruction& in = Instructions[size_t(n)];
        ini.writeString(InstructionsSection, lineKey(n), in.Text);
        ini.writeBool(InstructionsSection, lineKey(n, "UseCustomImage"), in.UseCustomImage);
        ini.writeString(InstructionsSection, lineKey(n, "CustomImagePath"), in.CustomImagePath);
    }
    ini.writeString(Address, QStringLiteral("CustomerHeading"), CustomerHeading);
    ini.writeString(Address, QStringLiteral("DeliveryInstructionsTitle"), DeliveryInstructionsTitle);
    ini.writeString(Address, QStringLiteral("Notes"), Notes);
    // The paper size comes from the caller and is no field of the struct, so load does not bring
    // it back.
    ini.writeInteger(QStringLiteral("Paper"), QStringLiteral("Size"), paperSize);
    ini.writeBool(QStringLiteral("Setup"), QStringLiteral("PrintSetupSummary"), PrintSetupSummary);
    if (ini.save())
        return true;
    if (error)
        *error = ini.errorString();
    return false;
}

QString DocketFilePath(const QString& folder, const QString& iniName)
{
    const QDir dir(folder);
    // Hidden files are listed too, so a hidden settings file is found and no second one is named
    // beside it.
    const QStringList present = dir.entryList(QDir::Files | QDir::Hidden);
    // On a case-sensitive file system several spellings can exist side by side; the first one in
    // the listing wins.
    for (const QString& name : present)
        if (name.compare(iniName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    // Nothing matched, or the folder does not exist and lists nothing: the caller's spelling
    // stands. No file is created here.
    return dir.filePath(iniName);
}

bool IsBitmapFileName(const QString& path)
{
    // The suffix is what follows the last dot, so "plug.old.BMP" passes and a file named just
    // "bmp" does not. The file itself is not opened.
    return QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
}

namespace {

// The logger as the pictures show it: a small case with its light.
void drawLogger(QPainter& p, const QRectF& body, const QColor& light)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRoundedRect(body, 6, 6);
    p.setBrush(light);
    // The light sits 16 pixels below the top edge whatever the height of the body: a body at (22,
    // 10) that is 38 wide has it at (41, 26).
    p.drawEllipse(QPointF(body.center().x(), body.top() + 16), 7, 7);
}

void drawSocket(QPainter& p, const QRectF& plate)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(plate);
    p.setBrush(Qt::black);
    const QPointF c = plate.center();
    // The two slots lie evenly about the centre of the plate, from -9 to -5 and from 5 to 9.
    p.drawRect(QRectF(c.x() - 9, c.y() - 6, 4, 10));
    p.drawRect(QRectF(c.x() + 5, c.y() - 6, 4, 10));
}

void drawArrow(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(Qt::darkBlue, 3));
    p.drawLine(from, to);
    // The head is made from the line running back from the tip: its first 10 pixels, swung 30
    // degrees to either side. The tip stays in place because setAngle turns a line about its first
    // point. The two ends must differ, as the length is a divisor.
    const QLineF back(to, from);
    QLineF wing(to, back.pointAt(10.0 / back.length()));
    wing.setAngle(back.angle() + 30);
    p.drawLine(wing);
    wing.setAngle(back.angle() - 30);
    p.drawLine(wing);
}

} // namespace

QImage BuiltInInstructionPicture(int n)
{
    QImage image(InstructionPictureSize, InstructionPictureSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (n) {
    case 0:  // plug the logger into the socket
        drawSocket(p, QRectF(48, 18, 28, 44));
        drawLogger(p, QRectF(6, 22, 28, 40), QColor(0xC0, 0xC0, 0xC0));
        drawArrow(p, QPointF(30, 12), QPointF(50, 12));
        break;
    case 1:  // red light: recording
        drawLogger(p, QRectF(22, 10, 38, 62), Qt::red);
        break;
    case 2:  // green light: remove it
        drawLogger(p, QRectF(8, 14, 34, 56), QColor(0, 0xB0, 0));
        drawArrow(p, QPointF(48, 42), QPointF(74, 42));
        break;
    case 3: {  // back into its packaging
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(0xD2, 0xA6, 0x6B));
        p.drawRect(QRectF(12, 38, 58, 36));
        // The path is left open at the bottom, where the top edge of the box already shows a line;
        // filling closes it by itself.
        QPainterPath lid;
        lid.moveTo(12, 38);
        lid.lineTo(22, 28);
        lid.lineTo(80 - 10, 28);
        lid.lineTo(70, 38);
        p.drawPath(lid);
        drawArrow(p, QPointF(41, 4), QPointF(41, 30));
        break;
    }
    case 4: {  // the telephone
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawRoundedRect(QRectF(10, 14, 61, 14), 7, 7);
        p.setBrush(QColor(0x70, 0x70, 0x70));
        QPainterPath base;
        base.moveTo(20, 34);
        base.lineTo(61, 34);
        base.lineTo(70, 70);
        base.lineTo(11, 70);
        base.closeSubpath();
        p.drawPath(base);
        p.setBrush(Qt::white);
        // 40.5 is the middle of the 81-pixel width, so the dial is centred in the picture.
        p.drawEllipse(QPointF(40.5, 52), 10, 10);
        break;
    }
    // The sixth instruction (n = 5) lands here, as does any other number without a case, so no n
    // leaves the picture blank.
    default:  // done
        p.setPen(QPen(QColor(0, 0x90, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(16, 42), QPointF(34, 60), QPointF(66, 20)}));
        break;
    }
    return image;
}
