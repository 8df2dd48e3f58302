#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class DatabaseState;

// "Archive Database": copies the database to an archive file, then keeps only each logger's
// latest record in the working database.
class TfrmArchiveDB : public QDialog {
    Q_OBJECT
public:
    TfrmArchiveDB(QWidget* parent, DatabaseState& database);

    QLineEdit* txtArchiveFileName;
    QPushButton* btnBrowse;
    QPushButton* btnArchive;
    QPushButton* btnCancel;

    void btnBrowseClick();
    void btnArchiveClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    DatabaseState& m_database;
};
