#pragma once

#include <QDialog>
#include <functional>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

// "Search": looks through a folder tree for valid database files ("*.db", then "*.dba") and hands
// the chosen one to the wizard. The same button starts and stops a search.
class TfmSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfmSearch(QWidget* parent = nullptr);

    // True while a search may go on; Stop, OK, Cancel and a double-click end it.
    static bool SearchRunning;

    QTreeView* DirectoryListBox;
    QFileSystemModel* Folders;
    QLabel* labelAction;
    QLabel* Directory;
    QListWidget* FileList;
    QLineEdit* EditName;
    QPushButton* Action;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Where the wizard takes the chosen file.
    std::function<void(const QString& path)> onChosen;

    QString chosenFolder() const;
    void setFolder(const QString& folder);
    void ActionClick();
    void btnOKClick();
    void FileListDblClick();

protected:
    void reject() override;

private:
    void runSearch();
    void stopSearch();
    void setListsEnabled(bool enabled);
    bool m_searching = false;
};
