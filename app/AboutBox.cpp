/*
 * Fills and runs the program's information dialog: contacts, versions, licence links and, on
 * request, firmware and ID read live from the logger. The constructor builds the widgets and wires
 * the clicks; each show then refills the contacts from the main window's settings and empties the
 * logger fields. The read button runs two queries in turn through one routine, firmware first,
 * then ID, each making its own connection on the main window's port. That port is borrowed, so
 * each query hands it back before it returns.
 */
#include "app/AboutBox.h"

#include "app/CopyrightNotices.h"
#include "app/MainWindow.h"
#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/PortPermission.h"
#include "common/ProductInfo.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "common/WaitCursor.h"
#include "common/ui/CommandIcons.h"
#include "logger/CalibrationCorrection.h"
#include "logger/Varilogger.h"
#include "platform/serial/ComPort.h"
#include "platform/shell/Links.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

TAboutBox* AboutBox = nullptr;

namespace {

// The maker's contacts, shown unless a distributor's replace them.
constexpr char kMakerAddress1[] = "Unit 4, Meridian Business Park";
constexpr char kMakerAddress2[] = "Fenwick Road, Harlow";
constexpr char kMakerCountry[] = "United Kingdom";
constexpr char kMakerTelephone[] = "+44 1279 000 100";
constexpr char kMakerFax[] = "+44 1279 000 101";
constexpr char kMakerEmail[] = "sales@varilog.example";

// Plain text is forced because some of these labels show text from the settings: a distributor's
// name holding markup appears as typed and is not rendered. The link flag gives only the look; the
// click itself is attached separately by onClick.
QLabel* label(const char* name, QWidget* parent, bool link = false)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    if (link) {
        l->setCursor(Qt::PointingHandCursor);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Link));
        l->setPalette(p);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
    }
    return l;
}

QLineEdit* readOnly(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    return e;
}

// A label that acts on a click.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick) : QObject(parent), m_onClick(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Acts on the release of whichever mouse button, and returns true so the label itself does
        // not see that release. Other events go on to the label unchanged.
        if (event->type() == QEvent::MouseButtonRelease) {
            m_onClick();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

void onClick(QLabel* l, std::function<void()> action)
{
    // The label is the filter's parent, so the filter and the action it holds are freed with it.
    l->installEventFilter(new ClickFilter(l, std::move(action)));
}

QString versionText()
{
    return Translate("Version ") + QLatin1String(ProductInfo::Version) + QLatin1Char(' ')
           + QLatin1String(ProductInfo::Build);
}

// Opens a link from the window's texts, only as a web address or a plain mail address.
void openLink(const QString& link, const QString& failure, QWidget* owner)
{
    // The check comes first and the || stops there, so a link that fails it is never handed to the
    // desktop. A refused link and a failed start give the same message, which arrives untranslated
    // and is translated here.
    if (!Links::isOpenable(link) || !OpenWithDesktop(Links::toUrl(link)))
        MessageDlgEx(Translate(failure), MsgIcon::Warning, MsgButtons::OK, owner);
}

// The unit's ID as it answered it twice running, compared as it came and never with the
// connection's identity: a reply garbled on the line is not repeated by the next, and a logger
// plugged in since the connection was made answers with its own ID. Empty when no two consecutive
// replies of three agree, as after a failed read.
QString agreedUnitID(TVarilog& logger)
{
    constexpr int kMostReads = 3;
    std::optional<QString> previous;
    for (int i = 0; i < kMostReads; ++i) {
        // A fresh optional each round: a failed read leaves it empty, and storing that in previous
        // breaks the run. Replies A, A end after two reads with A; A, B, B need all three; A,
        // failure, A gives an empty result, since the two were not consecutive.
        std::optional<QString> reply;
        if (logger.ReceiveIDReply())
            reply = logger.IDReply;
        // The first test keeps two failed reads in a row, which compare equal as empty optionals,
        // from counting as agreement.
        if (reply && reply == previous)
            return *reply;
        previous = reply;
    }
    return {};
}

} // namespace

// Positions are fractions of the given size, so the drawing scales with it. QPixmap needs the
// application object to exist before this is called. At 150 by 150 the icon takes 150 * 45 / 100 =
// 67 pixels and starts at x = (150 - 67) / 2 = 41, y = 150 / 12 = 12.
QPixmap ProgramPicture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(QColor(0x1F, 0x4E, 0x79));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The program's icon above its name, and a mains wave along the bottom.
    const int iconSize = height * 45 / 100;
    p.drawPixmap((width - iconSize) / 2, height / 12, ProgramIcon().pixmap(iconSize, iconSize));
    p.setPen(QPen(QColor(0xF2, 0xC1, 0x2E), 3));
    QPainterPath wave;
    for (int x = 0; x <= width; ++x) {
        // 6.283 is about two pi and the divisor is half the width, so two full waves fit across.
        // At a height of 150 the curve swings 7.5 pixels either side of y = 132. The first point
        // has to be a moveTo, or a line would run in from the origin.
        const double y = height * 0.88 + height * 0.05 * std::sin(x * 6.283 / (width / 2.0));
        x == 0 ? wave.moveTo(x, y) : wave.lineTo(x, y);
    }
    p.drawPath(wave);
    p.setPen(Qt::white);
    QFont f = p.font();
    // A seventh of the smaller side, but at least 10 pixels: 150 gives 21, while 50 would give 7
    // and is raised to 10.
    f.setPixelSize(std::max(10, std::min(height / 7, width / 7)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, height * 55 / 100, width, height * 25 / 100), Qt::AlignCenter, QLatin1String(ProductInfo::Name));
    return picture;
}

// The main window has to outlive the dialog: its pointer is kept and used unchecked for the
// settings, the port and modal windows.
TAboutBox::TAboutBox(TfrmQVMain* main, QWidget* parent) : QDialog(parent), m_main(main)
{
    setObjectName(QStringLiteral("AboutBox"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(ProgramPicture(150, 150));
    top->addWidget(picture, 0, Qt::AlignTop);

    auto* contacts = new QGridLayout;
    Version = label("Version", this);
    lblCompanyName = label("lblCompanyName", this);
    QFont bold = lblCompanyName->font();
    bold.setBold(true);
    lblCompanyName->setFont(bold);
    lblAddress1 = label("lblAddress1", this);
    lblAddress2 = label("lblAddress2", this);
    lblCountry = label("lblCountry", this);
    lblTelephone = label("lblTelephone", this);
    lblFax = label("lblFax", this);
    lblEmail = label("lblEmail", this, true);
    lblWeb = label("lblWeb", this, true);
    // One counter runs through the grid, so a row added in between moves the later ones by itself.
    // Rows without a caption span both columns.
    int row = 0;
    contacts->addWidget(Version, row++, 0, 1, 2);
    for (QLabel* l : {lblCompanyName, lblAddress1, lblAddress2, lblCountry})
        contacts->addWidget(l, row++, 0, 1, 2);
    const std::pair<const char*, QLabel*> captioned[] = {
        {TEXT_NOOP("Tel:"), lblTelephone}, {TEXT_NOOP("Fax:"), lblFax}, {TEXT_NOOP("Email:"), lblEmail}, {TEXT_NOOP("Web:"), lblWeb}};
    for (const auto& [caption, value] : captioned) {
        contacts->addWidget(new QLabel(Translate(caption), this), row, 0);
        contacts->addWidget(value, row++, 1);
    }
    lblCopyright = label("lblCopyright", this, true);
    lblCopyright->setText(QStringLiteral("Copyright \u00A9 2009 ") + QLatin1String(ProductInfo::MakerCompany));
    contacts->addWidget(lblCopyright, row++, 0, 1, 2);
    lblLicence = label("lblLicence", this);
    lblLicence->setText(Translate("Free software under the GNU General Public License,\n"
                                  "version 3 or later, with ABSOLUTELY NO WARRANTY:\n"
                                  "see the Copyright Notices."));
    contacts->addWidget(lblLicence, row++, 0, 1, 2);
    lblCopyrightNotices = label("lblCopyrightNotices", this, true);
    lblCopyrightNotices->setText(Translate("Copyright Notices"));
    contacts->addWidget(lblCopyrightNotices, row++, 0, 1, 2);
    top->addLayout(contacts, 1);
    layout->addLayout(top);

    auto* calibration = new QGroupBox(Translate("Calibration Correction:"), this);
    auto* calibrationLayout = new QVBoxLayout(calibration);
    lblCalibrationCorrectionFileVersion = label("lblCalibrationCorrectionFileVersion", calibration);
    lblCalibrationCorrectionVersion = label("lblCalibrationCorrectionVersion", calibration);
    lblCalibrationCorrectionDate = label("lblCalibrationCorrectionDate", calibration);
    for (QLabel* l : {lblCalibrationCorrectionFileVersion, lblCalibrationCorrectionVersion, lblCalibrationCorrectionDate})
        calibrationLayout->addWidget(l);
    layout->addWidget(calibration);

    auto* logger = new QGroupBox(Translate("Logger") + QLatin1Char(' ') + Translate("Information:"), this);
    auto* loggerLayout = new QGridLayout(logger);
    lblFirmwareVersion = readOnly("lblFirmwareVersion", logger);
    lblFirmwareVersion2 = readOnly("lblFirmwareVersion2", logger);
    lblUnitID = readOnly("lblUnitID", logger);
    lblUnitID2 = readOnly("lblUnitID2", logger);
    loggerLayout->addWidget(new QLabel(Translate("Firmware:"), logger), 0, 0);
    loggerLayout->addWidget(lblFirmwareVersion, 0, 1);
    loggerLayout->addWidget(lblFirmwareVersion2, 0, 2);
    loggerLayout->addWidget(new QLabel(Translate("Serial No:"), logger), 1, 0);
    loggerLayout->addWidget(lblUnitID, 1, 1);
    loggerLayout->addWidget(lblUnitID2, 1, 2);
    btnReadInformation = new QPushButton(Translate("Retrieve Information from Logger"), logger);
    btnReadInformation->setObjectName(QStringLiteral("btnReadInformation"));
    loggerLayout->addWidget(btnReadInformation, 2, 1, 1, 2);
    layout->addWidget(logger);

    OKButton = new QPushButton(Translate("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    layout->addWidget(OKButton, 0, Qt::AlignRight);

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnReadInformation, &QPushButton::clicked, this, &TAboutBox::btnReadInformationClick);
    onClick(lblWeb, [this] { lblWebClick(); });
    onClick(lblCopyright, [this] { lblWebClick(); });
    onClick(lblEmail, [this] { lblEmailClick(); });
    onClick(lblCopyrightNotices, [this] { lblCopyrightNoticesClick(); });
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TAboutBox::FormShow()
{
    const TSystemSettings& s = m_main->Settings;
    // Both branches set the same eight labels, so a change of mode between shows leaves nothing of
    // the other side's contacts behind. A distributor field left empty shows empty and does not
    // fall back to the maker's.
    if (s.ShowDistributorInfo) {
        lblCompanyName->setText(s.DistributorCompany);
        lblAddress1->setText(s.DistributorAddress1);
        lblAddress2->setText(s.DistributorAddress2);
        lblCountry->setText(s.DistributorCountry);
        lblTelephone->setText(s.DistributorTelephone);
        lblFax->setText(s.DistributorFax);
        lblEmail->setText(s.DistributorEmail);
        lblWeb->setText(s.DistributorWeb);
    } else {
        lblCompanyName->setText(QLatin1String(ProductInfo::MakerCompany));
        lblAddress1->setText(QLatin1String(kMakerAddress1));
        lblAddress2->setText(QLatin1String(kMakerAddress2));
        lblCountry->setText(QLatin1String(kMakerCountry));
        lblTelephone->setText(QLatin1String(kMakerTelephone));
        lblFax->setText(QLatin1String(kMakerFax));
        lblEmail->setText(QLatin1String(kMakerEmail));
        lblWeb->setText(QLatin1String(ProductInfo::MakerWeb));
    }
    Version->setText(versionText());
    OKButton->setFocus();
    for (QLineEdit* e : {lblFirmwareVersion, lblFirmwareVersion2, lblUnitID, lblUnitID2})
        e->clear();
    SetCaption();

    const TCalibrationCorrection correction = TCalibrationCorrection::ReadVersions();
    // An empty DataVersion is taken as the sign of a failed read. It decides for all three labels,
    // so a FileVersion that did arrive is not shown then.
    if (!correction.DataVersion.isEmpty()) {
        lblCalibrationCorrectionFileVersion->setText(Translate("File Version") + QLatin1Char(' ') + correction.FileVersion);
        lblCalibrationCorrectionVersion->setText(Translate("Data Version") + QLatin1Char(' ') + correction.DataVersion);
        lblCalibrationCorrectionDate->setText(correction.DataDate);
    } else {
        lblCalibrationCorrectionFileVersion->setText(Translate("File Error"));
        lblCalibrationCorrectionVersion->setText(Translate("File Error"));
        lblCalibrationCorrectionDate->setText(Translate("Not Available"));
    }
}

void TAboutBox::SetCaption()
{
    setWindowTitle(Translate("About") + QStringLiteral(" Quormax 2009 ") + QLatin1String(ProductInfo::Version));
}

void TAboutBox::lblWebClick()
{
    openLink(lblWeb->text(), UI_TEXT("Unable to start web browser. Please ensure it is correctly setup."), this);
}

void TAboutBox::lblEmailClick()
{
    openLink(QStringLiteral("mailto:") + lblEmail->text(),
             UI_TEXT("Unable to start email client. Please ensure it is correctly setup."), this);
}

void TAboutBox::lblCopyrightNoticesClick()
{
    // The window on the stack serves when no shared one exists, and is built in either case. Its
    // destruction on return also takes it off this dialog's list of children.
    TfrmCopyright local(this);
    m_main->ShowModal(frmCopyright ? *frmCopyright : local);
}

void TAboutBox::btnReadInformationClick()
{
    // A logger operation: the program is not closed meanwhile, and the main window's controls come
    // back on every way out.
    const TfrmQVMain::LoggerOperation running(*m_main);
    // All four are emptied here although queryLogger empties its own pair: when the port cannot be
    // opened the second query is skipped, and its fields would keep an old ID.
    for (QLineEdit* e : {lblFirmwareVersion, lblFirmwareVersion2, lblUnitID, lblUnitID2})
        e->clear();
    // Each query on its own: a failure of one does not stop the other.
    try {
        lblFirmwareVersionCommandClick();
    } catch (...) {
    }
    // A port this user may not open, or that another program holds, refuses the second query as
    // it did the first: told once.
    if (!PortPermission::OpenFailureText(*m_main->ApdComPort1).isEmpty())
        return;
    try {
        lblQueryUnitIDClick();
    } catch (...) {
    }
}

// Reads one kind of value twice over a single connection, once for each of its two fields. An
// exception passes through to btnReadInformationClick, which swallows it, after the port has been
// given back.
void TAboutBox::queryLogger(bool firmware)
{
    QLineEdit* first = firmware ? lblFirmwareVersion : lblUnitID;
    QLineEdit* second = firmware ? lblFirmwareVersion2 : lblUnitID2;
    first->clear();
    second->clear();
    AppContext& context = AppContext::current();
    IProgressService* progress = context.progress;
    TComPort& port = *m_main->ApdComPort1;
    WaitCursor cursor;
    m_main->SetPortControlLines(true);
    TVarilog logger;
    logger.RawChars = true;
    logger.QuickMode = true;
    // Whatever way this ends, the port's handler goes back to the main window.
    struct GiveBack {
        TVarilog& logger;
        // The guard is declared after logger, so it is destroyed first and still has a live object
        // to release. Both branches below also release the port themselves, so ReleaseComPort has
        // to bear a second call.
        ~GiveBack() { logger.ReleaseComPort(); }
    } giveBack{logger};
    logger.SetComPort(&port);
    const auto letRun = [] { QApplication::processEvents(); };
    if (progress) {
        progress->setStage(4, 1);
        progress->showStatus(Translate("Connecting to Logger on COM ") + QString::number(m_main->Settings.Port));
    }
    if (!firmware)
        letRun();
    const std::uint8_t connected = logger.Connect();
    // Empties the buffers, waits 100 ms and empties them again, so bytes that trickle in after the
    // connection are not taken for the start of the first reply. There is no wait after the second
    // pass.
    for (int i = 0; i < 2; ++i) {
        port.flushIn();
        port.flushOut();
        if (i == 0)
            Delay(100);
    }
    if (!firmware) {
        if (progress)
            progress->updateStageProgress(25);
        letRun();
    }
    // Only results 1 and 4 lead to a reading; any other goes to the failure branch, and both
    // fields stay empty.
    if (connected == 1 || connected == 4) {
        const QString text = firmware ? Translate("Reading Firmware Information from Logger")
                                      : Translate("Reading ID Information from Logger");
        const auto read = [&]() -> QString {
            if (firmware) {
                // Emptied before each read: if the second read leaves it untouched, the first
                // one's version must not appear again in the second field.
                logger.FirmwareVersion = QString();
                logger.ReadVersion();
                return PrintableReply(logger.FirmwareVersion);
            }
            return PrintableReply(agreedUnitID(logger));
        };
        if (progress) {
            progress->setStage(4, 2);
            progress->showStatus(text);
        }
        first->setText(read());
        // The control lines choose which field's reading comes next. They are switched without a
        // new Connect, and switched back after the second read.
        m_main->SetPortControlLines(false);
        if (progress) {
            progress->setStage(4, 3);
            progress->showStatus(text);
        }
        second->setText(read());
        m_main->SetPortControlLines(true);
        // Given back before events are let run again, so the main window's handler is in place for
        // what arrives during the closing pause.
        logger.ReleaseComPort();
        port.flushIn();
        if (progress)
            progress->updateStageProgress(100);
        letRun();
        Delay(500);
        if (progress)
            progress->closeStatus();
        letRun();
    } else {
        // The wait cursor, the progress display and the port are given up before a message opens.
        // TellOpenFailure returns true when it has told the user the cause; the general
        // communications error is shown only when it has not.
        cursor.reset();
        letRun();
        if (progress)
            progress->closeStatus();
        logger.ReleaseComPort();
        if (!PortPermission::TellOpenFailure(port, this))
            m_main->ShowCommsError();
    }
}
