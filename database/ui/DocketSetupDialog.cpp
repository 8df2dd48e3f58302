/*
 * Fills a tabbed dialog from the docket settings file and writes the edited values back. Each
 * showing runs FormShow, which loads the file and hands the values to setFields; fields gathers
 * them from the controls again whenever SaveDocketSettings runs. Between those two points the
 * controls hold the only copy of the user's edits, so the test print has to save before it prints.
 * The paper size takes another path: it lives in the application's settings and changes as soon as
 * the user picks one.
 */
#include "database/ui/DocketSetupDialog.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "reports/DispatchDocket.h"
#include "reports/ReportSettings.h"
#include "platform/files/SharedFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPixmap>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The constructor does not assign this pointer, so code that uses it must allow for null.
TFormPrintSetup* FormPrintSetup = nullptr;

namespace {

QString tr_(const char* text) { return Translate(text); }

QLineEdit* makeEdit(QWidget* parent, const QString& name, int limit)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(limit);
    return edit;
}

QString docsDir() { return AppContext::current().DocsDir; }

// Gives -1 when the application context has no settings object. FormShow turns that into an empty
// selection, and SaveDocketSettings passes it on to save() as it is.
int paperSetting()
{
    const TSystemSettings* settings = AppContext::current().settings;
    return settings ? settings->PaperSize : -1;
}

} // namespace

// The controls are raw pointers owned by their Qt parents, so no destructor is needed. The tab
// widget must exist before the build functions run, because each one creates its page under it and
// adds a tab. The order of those calls is the order of the tabs, and FormShow relies on Addressing
// being at index 0.
TFormPrintSetup::TFormPrintSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPrintSetup"));
    setWindowTitle(tr_("Docket Setup"));
    auto* layout = new QVBoxLayout(this);
    tbMain = new QToolBar(this);
    tbMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Captions arrive as untranslated literals and are translated here, once, when the action is
    // made. The slot is a pointer to a member function without arguments, which is why Help, whose
    // call needs the dialog as an argument, is connected separately with a lambda.
    auto item = [this](const char* name, const char* caption, QStyle::StandardPixmap icon, void (TFormPrintSetup::*slot)()) {
        QAction* a = tbMain->addAction(style()->standardIcon(icon), tr_(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    tbiPrintTest = item("tbiPrintTest", TEXT_NOOP("Print Test"), QStyle::SP_ComputerIcon, &TFormPrintSetup::tbiPrintTestClick);
    tbiPrintPreview = item("tbiPrintPreview", TEXT_NOOP("Print Preview"), QStyle::SP_FileDialogContentsView,
                           &TFormPrintSetup::tbiPrintPreviewClick);
    tbiPrintSetup = item("tbiPrintSetup", TEXT_NOOP("Print Setup"), QStyle::SP_FileDialogInfoView, &TFormPrintSetup::tbiPrintSetupClick);
    tbMain->addSeparator();
    tbiRestoreDefaults = item("tbiRestoreDefaults", TEXT_NOOP("Restore Defaults"), QStyle::SP_BrowserReload,
                              &TFormPrintSetup::tbiRestoreDefaultsClick);
    tbiOptions = item("tbiOptions", TEXT_NOOP("Options"), QStyle::SP_FileDialogDetailedView, &TFormPrintSetup::tbiOptionsClick);
    tbMain->addSeparator();
    tbiHelp = tbMain->addAction(style()->standardIcon(QStyle::SP_DialogHelpButton), tr_("Help"));
    tbiHelp->setObjectName(QStringLiteral("tbiHelp"));
    connect(tbiHelp, &QAction::triggered, this, [this] { ShowHelp(this); });
    tbiExit = item("tbiExit", TEXT_NOOP("Exit"), QStyle::SP_DialogCloseButton, &TFormPrintSetup::tbiExitClick);
    layout->addWidget(tbMain);

    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain);
    buildAddressing();
    buildReturnAddress();
    buildInstructions();
    buildPageSetup();

    // A default, so that Print Setup works on a printer object of its own until another function
    // is assigned to this member.
    PrinterSetupDialog = [](QWidget* owner) {
        QPrinter printer;
        QPageSetupDialog dialog(&printer, owner);
        dialog.exec();
    };
}

void TFormPrintSetup::buildAddressing()
{
    auto* page = new QWidget(pgcMain);
    auto* form = new QFormLayout(page);
    EditTitle = makeEdit(page, QStringLiteral("EditTitle"), TDocketSettings::TextLimit);
    txtCustomerAddressHeading = makeEdit(page, QStringLiteral("txtCustomerAddressHeading"), TDocketSettings::TextLimit);
    txtDeliveryInstructionsHeading =
        makeEdit(page, QStringLiteral("txtDeliveryInstructionsHeading"), TDocketSettings::TextLimit);
    EditAddressNotes = makeEdit(page, QStringLiteral("EditAddressNotes"), TDocketSettings::TextLimit);
    form->addRow(tr_("Docket Title"), EditTitle);
    form->addRow(tr_("Dispatch Address Heading"), txtCustomerAddressHeading);
    form->addRow(tr_("Delivery Instructions Heading"), txtDeliveryInstructionsHeading);
    form->addRow(tr_("Delivery Instructions"), EditAddressNotes);
    form->addRow(new QLabel(tr_("The Company Logo can be changed in System Setup."), page));
    chkPrintSetupSummary = new QCheckBox(tr_("Print Setup Summary"), page);
    chkPrintSetupSummary->setObjectName(QStringLiteral("chkPrintSetupSummary"));
    form->addRow(chkPrintSetupSummary);
    pgcMain->addTab(page, tr_("Addressing"));
}

void TFormPrintSetup::buildReturnAddress()
{
    auto* page = new QWidget(pgcMain);
    auto* form = new QFormLayout(page);
    EditReturnHeading = makeEdit(page, QStringLiteral("EditReturnHeading"), TDocketSettings::TextLimit);
    form->addRow(tr_("Return Address Heading"), EditReturnHeading);
    for (int i = 0; i < 5; ++i) {
        EditReturnAddress[size_t(i)] =
            makeEdit(page, QStringLiteral("EditReturnAddress%1").arg(i + 1), TDocketSettings::TextLimit);
        form->addRow(tr_("Line") + QStringLiteral(" %1").arg(i + 1), EditReturnAddress[size_t(i)]);
    }
    pgcMain->addTab(page, tr_("Return Address"));
}

// Builds one grid row for each instruction: number, picture, and a nested grid with the text above
// the check box, path and browse button. Object names count from 1, so row 0 owns EditLine1 and
// chkInstructions1Graphic, while the handlers receive the index from 0.
void TFormPrintSetup::buildInstructions()
{
    auto* page = new QWidget(pgcMain);
    auto* grid = new QGridLayout(page);
    for (int n = 0; n < Rows; ++n) {
        const size_t i = size_t(n);
        const QString number = QString::number(n + 1);
        EditLine[i] = makeEdit(page, QStringLiteral("EditLine") + number, TDocketSettings::InstructionLimit);
        imgInstructions[i] = new QLabel(page);
        imgInstructions[i]->setObjectName(QStringLiteral("imgInstructions") + number);
        imgInstructions[i]->setFixedSize(InstructionPictureSize, InstructionPictureSize);
        imgInstructions[i]->setFrameShape(QFrame::Box);
        chkInstructionsGraphic[i] = new QCheckBox(tr_("Use Custom Image"), page);
        chkInstructionsGraphic[i]->setObjectName(QStringLiteral("chkInstructions%1Graphic").arg(number));
        txtInstructionsCustomImagePath[i] = new QLineEdit(page);
        txtInstructionsCustomImagePath[i]->setObjectName(QStringLiteral("txtInstructions%1CustomImagePath").arg(number));
        // Read-only, so a user can change the path only through the browse button, which checks
        // the file name first.
        txtInstructionsCustomImagePath[i]->setReadOnly(true);
        sbtnInstructions[i] = new QToolButton(page);
        sbtnInstructions[i]->setObjectName(QStringLiteral("sbtnInstructions") + number);
        sbtnInstructions[i]->setText(UI_TEXT("..."));
        auto* side = new QGridLayout;
        side->addWidget(EditLine[i], 0, 0, 1, 3);
        side->addWidget(chkInstructionsGraphic[i], 1, 0);
        side->addWidget(txtInstructionsCustomImagePath[i], 1, 1);
        side->addWidget(sbtnInstructions[i], 1, 2);
        grid->addWidget(new QLabel(number + QLatin1Char('.'), page), n, 0);
        grid->addWidget(imgInstructions[i], n, 1);
        grid->addLayout(side, n, 2);
        // The row number is captured by value because n changes with each pass and is gone once
        // the loop ends. The clicked signal comes from the user and not from setChecked, so
        // setFields can tick the box without running this handler.
        connect(chkInstructionsGraphic[i], &QCheckBox::clicked, this, [this, n] { chkInstructionsGraphicClick(n); });
        connect(sbtnInstructions[i], &QToolButton::clicked, this, [this, n] { sbtnInstructionsClick(n); });
        // Comes last in the row because showPicture draws into the label created above. It also
        // gives RowPictures an image before any settings are loaded.
        showPicture(n, BuiltInInstructionPicture(n));
    }
    grid->addWidget(new QLabel(tr_("Note:  Custom Images must be no larger than 81x81 pixels"), page), Rows, 0, 1, 3);
    pgcMain->addTab(page, tr_("User Instructions"));
}

// The order of the entries is the stored value: A4 is 0 and Letter is 1. The activated signal
// comes only from a choice by the user, so when FormShow selects an entry nothing is written back
// to the settings.
void TFormPrintSetup::buildPageSetup()
{
    auto* page = new QWidget(pgcMain);
    auto* form = new QFormLayout(page);
    cboPaperSize = new QComboBox(page);
    cboPaperSize->setObjectName(QStringLiteral("cboPaperSize"));
    cboPaperSize->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    form->addRow(tr_("Paper Size"), cboPaperSize);
    connect(cboPaperSize, &QComboBox::activated, this, &TFormPrintSetup::cboPaperSizeChange);
    pgcMain->addTab(page, tr_("Page Setup"));
}

// A spontaneous show comes from the window system, for instance when a minimised window is
// restored. Reloading then would throw away edits in progress, so the fields are filled only when
// the program itself shows the dialog.
void TFormPrintSetup::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// Reloads everything from the file, so edits left unsaved at an earlier showing are gone. A custom
// image whose file no longer exists is reported and reset in the loaded copy only; the file on
// disk keeps the old path until the settings are saved.
void TFormPrintSetup::FormShow()
{
    pgcMain->setCurrentIndex(0);
    TDocketSettings settings = TDocketSettings::load(DocketFilePath(docsDir(), QStringLiteral("docket.ini")));
    for (int n = 0; n < Rows; ++n) {
        TDocketSettings::Instruction& in = settings.Instructions[size_t(n)];
        if (in.UseCustomImage && !QFileInfo::exists(in.CustomImagePath)) {
            ShowMessageDlg(tr_("Cannot find image file -") + QLatin1Char(' ') + in.CustomImagePath
                               + QStringLiteral("\r\n\r\n") + tr_("Resetting to default image."),
                           this);
            in.UseCustomImage = false;
            in.CustomImagePath.clear();
        }
    }
    setFields(settings);
    const int paper = paperSetting();
    // Only 0 and 1 have an entry in the list. Any other value, such as 2 or the -1 for absent
    // settings, leaves the box with nothing selected instead of showing a size that is not set.
    cboPaperSize->setCurrentIndex(paper == 0 || paper == 1 ? paper : -1);
}

// The counterpart of fields: a setting added to one must be added to the other, or it is lost
// between loading and saving. Texts longer than an edit's maximum length are cut by the edit as
// they are set.
void TFormPrintSetup::setFields(const TDocketSettings& s)
{
    EditTitle->setText(s.Title);
    txtCustomerAddressHeading->setText(s.CustomerHeading);
    txtDeliveryInstructionsHeading->setText(s.DeliveryInstructionsTitle);
    EditAddressNotes->setText(s.Notes);
    chkPrintSetupSummary->setChecked(s.PrintSetupSummary);
    EditReturnHeading->setText(s.ReturnHeading);
    for (size_t i = 0; i < 5; ++i)
        EditReturnAddress[i]->setText(s.ReturnLines[i]);
    for (int n = 0; n < Rows; ++n) {
        const TDocketSettings::Instruction& in = s.Instructions[size_t(n)];
        EditLine[size_t(n)]->setText(in.Text);
        chkInstructionsGraphic[size_t(n)]->setChecked(in.UseCustomImage);
        txtInstructionsCustomImagePath[size_t(n)]->setText(in.CustomImagePath);
        // The built-in picture goes in first because LoadCustomPicture changes nothing when the
        // file cannot be decoded. Without this step such a row would go on showing the picture of
        // the settings it held before.
        showPicture(n, BuiltInInstructionPicture(n));
        if (in.UseCustomImage)
            LoadCustomPicture(in.CustomImagePath, n);
    }
}

// Starts from a default-constructed object and overwrites what the controls hold. The image path
// is kept even when its box is not ticked, so a saved path survives switching the custom image
// off.
TDocketSettings TFormPrintSetup::fields() const
{
    TDocketSettings s;
    s.Title = EditTitle->text();
    s.CustomerHeading = txtCustomerAddressHeading->text();
    s.DeliveryInstructionsTitle = txtDeliveryInstructionsHeading->text();
    s.Notes = EditAddressNotes->text();
    s.PrintSetupSummary = chkPrintSetupSummary->isChecked();
    s.ReturnHeading = EditReturnHeading->text();
    for (size_t i = 0; i < 5; ++i)
        s.ReturnLines[i] = EditReturnAddress[i]->text();
    for (size_t n = 0; n < Rows; ++n) {
        s.Instructions[n].Text = EditLine[n]->text();
        s.Instructions[n].UseCustomImage = chkInstructionsGraphic[n]->isChecked();
        s.Instructions[n].CustomImagePath = txtInstructionsCustomImagePath[n]->text();
    }
    return s;
}

// The paper size comes from the application's settings, not from the combo box; cboPaperSizeChange
// keeps the two in step. A failure is shown to the user here and is not returned to the caller.
void TFormPrintSetup::SaveDocketSettings(const QString& iniName)
{
    QString error;
    if (!fields().save(DocketFilePath(docsDir(), iniName), paperSetting(), &error))
        MessageDlgEx(tr_("The docket settings could not be saved.") + QStringLiteral("\n\n") + error, MsgIcon::Error,
                     MsgButtons::OK, this);
}

// Blanks the identifying texts, so the test docket carries no customer's data, and stamps the
// current time. The context's clock is preferred when there is one, which lets the time be
// controlled from outside; otherwise the system clock is used.
void TFormPrintSetup::PrepareTestLogger(TVarilog& logger)
{
    logger.SetName(QString());
    logger.SetAddress(QString(), QString(), QString(), QString(), QString());
    logger.SetPhoneNo(QString());
    logger.SetRefNo(QString());
    const AppContext& ctx = AppContext::current();
    logger.RefDateAndTime = ctx.clock ? ctx.clock->now() : AppContext::systemClock().now();
}

// Updates the stored image and the label together, so RowPictures matches what is on screen; row
// pictures should be changed only through here. The pixmap is not scaled, and the label has a
// fixed size, so a larger image does not fit in it.
void TFormPrintSetup::showPicture(int row, const QImage& image)
{
    RowPictures[size_t(row)] = image;
    imgInstructions[size_t(row)]->setPixmap(QPixmap::fromImage(image));
}

void TFormPrintSetup::LoadCustomPicture(const QString& path, int row)
{
    // Read as bytes first: only a regular file is opened, never a fifo or a device at the name.
    const QImage image = QImage::fromData(SharedFile::readBytes(path));
    // The image is null when the bytes are empty or not in a format Qt can decode. The format is
    // recognised from the content, not from the file name.
    if (!image.isNull())
        showPicture(row, image);
}

// Ticking the box with an empty path, or one whose file has gone, shows the built-in picture
// although the box stays ticked. Unticking leaves the path in place, so ticking again brings the
// same custom image back.
void TFormPrintSetup::chkInstructionsGraphicClick(int row)
{
    const QString path = txtInstructionsCustomImagePath[size_t(row)]->text();
    if (chkInstructionsGraphic[size_t(row)]->isChecked() && QFileInfo::exists(path))
        LoadCustomPicture(path, row);
    else
        showPicture(row, BuiltInInstructionPicture(row));
}

void TFormPrintSetup::sbtnInstructionsClick(int row)
{
    IFileDialogService* dialogs = AppContext::current().fileDialogs;
    if (!dialogs)
        return;
    // The picture must be a bitmap: any other file is refused and the dialog comes back.
    for (;;) {
        const QString path = dialogs->getOpenFileName(this, tr_("Open"), QString(), tr_("Bitmaps") + QStringLiteral(" (*.bmp *.BMP)"));
        // An empty path means the user cancelled; the row keeps its earlier path and picture.
        if (path.isEmpty())
            return;
        if (!IsBitmapFileName(path)) {
            ShowMessageDlg(tr_("Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  "
                               "Please select a Bitmap Image."),
                           this);
            continue;
        }
        // The path is stored even when the box is not ticked, but the picture changes only when it
        // is. A later tick picks the stored path up in chkInstructionsGraphicClick.
        txtInstructionsCustomImagePath[size_t(row)]->setText(path);
        if (chkInstructionsGraphic[size_t(row)]->isChecked())
            LoadCustomPicture(path, row);
        return;
    }
}

// PrintDocket is given a folder and a file name, not the fields, so the edits must be saved before
// the call or the docket would not show them. This also means that a mere preview makes the edits
// permanent. The logger is a local object made for this one docket.
void TFormPrintSetup::printTest(bool preview)
{
    TVarilog logger;
    PrepareTestLogger(logger);
    SaveDocketSettings(QStringLiteral("docket.ini"));
    PrintDocket(docsDir(), QStringLiteral("docket.ini"), logger, preview);
}

void TFormPrintSetup::tbiPrintSetupClick()
{
    if (PrinterSetupDialog)
        PrinterSetupDialog(this);
    // Runs even when no set-up function is installed.
    ApplyPaperSize();
}

void TFormPrintSetup::tbiRestoreDefaultsClick()
{
    if (MessageDlgEx(tr_("This will restore all your Docket settings to the default values and erase your current "
                         "settings.")
                         + QStringLiteral("\r\n\r\n") + tr_("Do you wish to continue?"),
                     MsgIcon::Question, MsgButtons::YesNo, this)
        != MsgResult::Yes)
        return;
    // Only the controls are filled with the defaults; the settings file stays as it was until the
    // next save.
    TDocketSettings defaults = TDocketSettings::defaults();
    // The summary switch is not one of the docket's texts: it stays as the user set it.
    defaults.PrintSetupSummary = chkPrintSetupSummary->isChecked();
    setFields(defaults);
}

void TFormPrintSetup::tbiOptionsClick()
{
    // Calling an empty std::function throws, so the command does nothing until one has been
    // installed.
    if (OptionsCommand)
        OptionsCommand(this);
}

// Saves before accept() hides the dialog, so that an error message still appears over its visible
// parent.
void TFormPrintSetup::tbiExitClick()
{
    SaveDocketSettings(QStringLiteral("Docket.ini"));
    accept();
}

// Takes effect at once, without waiting for Exit: choosing Letter stores 1 in the application's
// settings, and closing the window by other means does not undo it. An index of -1 means no entry
// and is ignored.
void TFormPrintSetup::cboPaperSizeChange(int index)
{
    if (index < 0)
        return;
    if (TSystemSettings* settings = AppContext::current().settings)
        settings->PaperSize = index;
    ApplyPaperSize();
}
