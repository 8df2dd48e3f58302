/*
 * Leads the user to a database: a new one, a sample or an existing file. The choice on the welcome
 * page opens one of three pages, and Finish there hands the file name to TDatabaseChoice, which
 * does the work. Only a Done result leads to the last page; after any other the user stays on the
 * page and can try again. SetPage() keeps title, buttons and focus in step with the page, and
 * m_closing lets reject() tell a settled end from an Escape that still needs the question.
 */
#include "database/ui/DatabaseWizard.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "database/DatabaseChoice.h"
#include "database/DatabaseState.h"
#include "database/ui/DatabaseSearchDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfmCreateDB* CreateDBWizard = nullptr;
std::function<int(QDialog&)> TfmCreateDB::ModalRunner;

namespace {

QString tr_(const char* text) { return Translate(text); }

// Qt separates the entries by two semicolons and reads the patterns from the brackets. The
// patterns stay outside the translated texts, so a translation can't change which files are
// listed.
QString databaseFilter()
{
    return tr_("Quorvane Database") + QStringLiteral(" (*.db);;") + tr_("Quorvane Archive Database")
           + QStringLiteral(" (*.dba);;") + tr_("All files") + QStringLiteral(" (*)");
}

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The window has a title but no close button, because CustomizeWindowHint drops the buttons not
// asked for; the ways out are the wizard's own buttons and reject(). `changing` alters only the
// two welcome texts, not the choices or the steps.
TfmCreateDB::TfmCreateDB(QWidget* parent, DatabaseState& database, bool changing)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_database(database),
      m_choice(std::make_unique<TDatabaseChoice>(database))
{
    setObjectName(QStringLiteral("fmCreateDB"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(tr_("Database Wizard"), this);
    QFont big = header->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    header->setFont(big);
    layout->addWidget(header);
    // The pages are added in the order welcome, locate, new, sample, finished. SetPage() uses one
    // number for the page, its caption and its focus widget, so a page added or moved here must be
    // moved there too.
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);

    auto* welcome = new QWidget(m_pages);
    auto* w = new QVBoxLayout(welcome);
    WelcomeGreeting = new QLabel(changing ? QStringLiteral("Pellmor Quorvane") : tr_("Welcome to Quorvane!"), welcome);
    WelcomeGreeting->setFont(big);
    WelcomeInstruct = wrapped(changing ? tr_("This Wizard will allow you to select a new Quorvane Database.")
                                       : tr_("As this is the first time you have run Quorvane you must now setup the database."),
                              welcome);
    w->addWidget(WelcomeGreeting);
    w->addWidget(WelcomeInstruct);
    w->addWidget(wrapped(tr_("Please choose one of the options below and click \"Next\" to proceed."), welcome));
    rbBlank = new QRadioButton(tr_("Create new database"), welcome);
    rbSample = new QRadioButton(tr_("Create sample database (for demonstation purposes)"), welcome);
    rbLocate = new QRadioButton(tr_("Use existing database"), welcome);
    // One choice is set from the start, so btnNextClick() never meets a page with nothing chosen.
    rbBlank->setChecked(true);
    for (QRadioButton* rb : {rbBlank, rbSample, rbLocate})
        w->addWidget(rb);
    w->addStretch();
    m_pages->addWidget(welcome);

    auto* locate = new QWidget(m_pages);
    auto* l = new QVBoxLayout(locate);
    l->addWidget(wrapped(tr_("Choose existing database to use"), locate));
    l->addWidget(wrapped(tr_("If you know the filename of the database please enter it below."), locate));
    l->addWidget(wrapped(tr_("Otherwise click \"Search\" to have the wizard locate all valid Quorvane files on your disk."), locate));
    // fileRow() creates the edit and stores it in the member passed to it; ExistingFile can't be
    // used before this call.
    l->addWidget(fileRow(locate, ExistingFile, "ExistingFile", tr_("Choose Database"), false));
    btnSearch = new QPushButton(tr_("Search"), locate);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    connect(btnSearch, &QPushButton::clicked, this, &TfmCreateDB::btnSearchClick);
    l->addWidget(btnSearch, 0, Qt::AlignLeft);
    l->addStretch();
    m_pages->addWidget(locate);

    const QString explanation = tr_("A default name has been chosen for the database.  You may change it if you wish.");
    auto* fresh = new QWidget(m_pages);
    auto* n = new QVBoxLayout(fresh);
    n->addWidget(wrapped(tr_("Choose name for new database"), fresh));
    n->addWidget(wrapped(explanation, fresh));
    n->addWidget(fileRow(fresh, NewFilename, "NewFilename", tr_("Create Database"), true));
    n->addStretch();
    m_pages->addWidget(fresh);

    auto* sample = new QWidget(m_pages);
    auto* s = new QVBoxLayout(sample);
    s->addWidget(wrapped(tr_("Choose name for sample database"), sample));
    s->addWidget(wrapped(explanation, sample));
    s->addWidget(fileRow(sample, SampleFilename, "SampleFilename", tr_("Sample Database"), true));
    s->addStretch();
    m_pages->addWidget(sample);

    auto* fin = new QWidget(m_pages);
    auto* f = new QVBoxLayout(fin);
    FinHead = new QLabel(fin);
    FinHead->setFont(big);
    FinText = wrapped(QString(), fin);
    f->addWidget(FinHead);
    f->addWidget(FinText);
    f->addStretch();
    m_pages->addWidget(fin);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default, so the one with the focus would take Enter.
        // With that off for this row, the default button is the one SetPage() names.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btnCancel = button("btnCancel", tr_("Cancel"));
    buttons->addStretch();
    btnBack = button("btnBack", tr_("< Back"));
    btnNext = button("btnNext", tr_("Next >"));
    btnFinish = button("btnFinish", tr_("Finish"));
    btnClose = button("btnClose", tr_("Close"));
    layout->addLayout(buttons);
    connect(btnCancel, &QPushButton::clicked, this, &TfmCreateDB::btnCancelClick);
    // Each of the three file pages is reached straight from the welcome page, so Back needs no
    // history.
    connect(btnBack, &QPushButton::clicked, this, [this] { SetPage(WelcomePage); });
    connect(btnNext, &QPushButton::clicked, this, &TfmCreateDB::btnNextClick);
    connect(btnFinish, &QPushButton::clicked, this, &TfmCreateDB::btnFinishClick);
    connect(btnClose, &QPushButton::clicked, this, [this] {
        m_closing = true;
        accept();
    });

    // The database window shows the old database: it goes while the choice is made.
    database.host().closeDatabaseWindow();
    resize(520, 340);
    // Has to come last, as it touches the edits and buttons of all the pages built above.
    SetPage(WelcomePage);
}

// The global pointer is cleared only if it means this wizard, so one that goes away doesn't wipe
// out the entry of another.
TfmCreateDB::~TfmCreateDB()
{
    if (CreateDBWizard == this)
        CreateDBWizard = nullptr;
}

// Builds an edit with a browse button beside it and hands the edit back through `edit`. `save`
// decides between the dialog for a new file and the one for opening a file.
QWidget* TfmCreateDB::fileRow(QWidget* parent, QLineEdit*& edit, const char* name, const QString& browseTitle, bool save)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    edit = new QLineEdit(row);
    edit->setObjectName(QString::fromLatin1(name));
    auto* browse = new QToolButton(row);
    browse->setText(UI_TEXT("..."));
    h->addWidget(edit, 1);
    h->addWidget(browse);
    // The handler runs long after this call has returned, so it keeps the pointer itself and not
    // the reference parameter.
    QLineEdit* target = edit;
    connect(browse, &QToolButton::clicked, this, [this, target, browseTitle, save] {
        IFileDialogService* dialogs = AppContext::current().fileDialogs;
        if (!dialogs)
            return;
        // The wizard asks its own question about replacing a file.
        const QString path = save ? dialogs->getSaveFileName(this, browseTitle, target->text(), databaseFilter(), false)
                                  : dialogs->getOpenFileName(this, browseTitle, target->text(), databaseFilter());
        // An empty path means the user backed out of the file dialog, and the name typed before
        // then stays.
        if (!path.isEmpty())
            target->setText(path);
    });
    return row;
}

int TfmCreateDB::page() const
{
    return m_pages->currentIndex();
}

// The one place that changes pages. `page` indexes two tables without a check, so it must be one
// of the five page numbers, and both tables must follow the order of the pages in the stack.
void TfmCreateDB::SetPage(int page)
{
    static const char* const captions[] = {TEXT_NOOP("Database Wizard - Welcome"), TEXT_NOOP("Database Wizard - Locate existing database"),
                                           TEXT_NOOP("Database Wizard - Create new database"),
                                           TEXT_NOOP("Database Wizard - Create sample database"), TEXT_NOOP("Database Wizard - Finished!")};
    m_pages->setCurrentIndex(page);
    setWindowTitle(tr_(captions[page]));
    btnNext->setVisible(page == WelcomePage);
    btnBack->setVisible(true);
    // Back stays visible but is greyed on the first page, where there is nothing before it, and on
    // the last, where the database has already been set up.
    btnBack->setEnabled(page != WelcomePage && page != FinishedPage);
    btnFinish->setVisible(page != WelcomePage);
    btnFinish->setEnabled(page != FinishedPage);
    btnCancel->setVisible(page != FinishedPage);
    btnClose->setVisible(page == FinishedPage);
    // The widget where work on the page starts: the file name on the three middle pages, the only
    // useful button on the first and last.
    QWidget* focus[] = {btnNext, ExistingFile, NewFilename, SampleFilename, btnClose};
    focus[page]->setFocus();
    (page == FinishedPage ? btnClose : page == WelcomePage ? btnNext : btnFinish)->setDefault(true);
}

// Fills in a default name and opens the page for the chosen option. The name is put straight after
// DocsDir, so that must end in a separator: "docs/" gives "docs/qvane.db". The default is written
// at each Next, so a name changed before going Back is replaced, while the existing file's path is
// kept.
void TfmCreateDB::btnNextClick()
{
    const QString docs = AppContext::current().DocsDir;
    if (rbBlank->isChecked()) {
        NewFilename->setText(docs + UI_TEXT("qvane.db"));
        SetPage(NewPage);
    } else if (rbLocate->isChecked()) {
        SetPage(LocatePage);
    } else {
        SampleFilename->setText(docs + UI_TEXT("Sample.db"));
        SetPage(SamplePage);
    }
}

void TfmCreateDB::finished(const QString& head, const QString& text)
{
    FinHead->setText(head);
    FinText->setText(text);
    SetPage(FinishedPage);
}

// Acts on the page in front. A result other than Done shows nothing here and leaves the page as it
// is, with Finish ready for another try.
void TfmCreateDB::btnFinishClick()
{
    switch (page()) {
    case NewPage: {
        QString name = NewFilename->text();
        // The name goes in as a variable and is put back into the edit whatever the result, so a
        // change createDatabase() makes to it is seen by the user. The second argument is false
        // for an empty database and true for the sample.
        const auto result = m_choice->createDatabase(name, false);
        NewFilename->setText(name);
        if (result == TDatabaseChoice::Result::Done)
            finished(tr_("New database setup OK!"),
                     tr_("A new database has been created successfully.  Click \"Close\" to exit the Wizard."));
        break;
    }
    case SamplePage: {
        QString name = SampleFilename->text();
        const auto result = m_choice->createDatabase(name, true);
        SampleFilename->setText(name);
        if (result == TDatabaseChoice::Result::Done)
            finished(tr_("Sample database setup OK!"),
                     tr_("A sample database has been created which will allow you to demonstrate and learn the "
                         "functions of Quorvane.  Click \"Close\" to exit the Wizard."));
        break;
    }
    case LocatePage:
        // Blanks around a pasted path are dropped, since they would otherwise be taken as part of
        // the file name.
        if (m_choice->useExisting(ExistingFile->text().trimmed()) == TDatabaseChoice::Result::Done)
            finished(tr_("Existing database setup OK!"),
                     tr_("You may now continue using your database with this version of Quorvane.  Click \"Close\" to "
                         "exit the Wizard."));
        break;
    default:
        break;
    }
}

void TfmCreateDB::btnCancelClick()
{
    if (MessageDlgEx(tr_("You have not yet setup the database.  Are you sure you want to close this wizard?"),
                     MsgIcon::Question, MsgButtons::YesNo, this)
        != MsgResult::Yes)
        return;
    // The choice is told of the cancelling only after the user has said Yes; a No leaves the
    // wizard and its page untouched.
    m_choice->cancel();
    m_closing = true;
    // Calls the base class directly: the override below would be a detour, and m_closing is set so
    // that any later reject() passes without asking again.
    QDialog::reject();
}

// Escape arrives here and is read by the state of the wizard. Once closing is settled it goes
// through; on the last page it counts as Close and accepts, because the database is already set
// up; on any other page it counts as Cancel and brings the question.
void TfmCreateDB::reject()
{
    if (m_closing) {
        QDialog::reject();
        return;
    }
    if (page() == FinishedPage) {
        m_closing = true;
        accept();
        return;
    }
    btnCancelClick();
}

// The search dialog lives only for this call, so its callback can't outlast the wizard it writes
// to. A chosen path only fills the edit; the user still has to click Finish to use it, and with
// nothing chosen the edit keeps its text.
void TfmCreateDB::btnSearchClick()
{
    TfmSearch search(this);
    search.onChosen = [this](const QString& path) { ExistingFile->setText(path); };
    if (ModalRunner)
        ModalRunner(search);
    else
        search.exec();
}
