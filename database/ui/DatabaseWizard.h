#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class DatabaseState;
class TDatabaseChoice;

// The database wizard: a new empty database, the sample database, or an existing database file
// (typed, browsed or found by the search). Accepted after "Close" on the last page, rejected when
// the user gave up.
class TfmCreateDB : public QDialog {
    Q_OBJECT
public:
    enum Page { WelcomePage = 0, LocatePage = 1, NewPage = 2, SamplePage = 3, FinishedPage = 4 };

    // `changing`: run to change the database rather than at the first start.
    TfmCreateDB(QWidget* parent, DatabaseState& database, bool changing);
    ~TfmCreateDB() override;

    // How the search dialog runs (default: exec()). Tests answer it here.
    static std::function<int(QDialog&)> ModalRunner;

    void SetPage(int page);
    int page() const;

    QLabel* WelcomeGreeting;
    QLabel* WelcomeInstruct;
    QRadioButton* rbBlank;
    QRadioButton* rbSample;
    QRadioButton* rbLocate;
    QLineEdit* ExistingFile;
    QLineEdit* NewFilename;
    QLineEdit* SampleFilename;
    QPushButton* btnSearch;
    QLabel* FinHead;
    QLabel* FinText;
    QPushButton* btnCancel;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnFinish;
    QPushButton* btnClose;

    void btnNextClick();
    void btnFinishClick();
    void btnCancelClick();
    void btnSearchClick();

protected:
    void reject() override;  // Esc and the close box ask as Cancel does

private:
    QWidget* fileRow(QWidget* parent, QLineEdit*& edit, const char* name, const QString& browseTitle, bool save);
    void finished(const QString& head, const QString& text);

    DatabaseState& m_database;
    std::unique_ptr<TDatabaseChoice> m_choice;
    QStackedWidget* m_pages;
    bool m_closing = false;
};

// The wizard while it shows (the search dialog puts its result there).
extern TfmCreateDB* CreateDBWizard;
