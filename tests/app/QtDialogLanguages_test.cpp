#include "app/MainWindow.h"
#include "common/ui/FileDialogService.h"

#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// What Qt's own file dialog shows of itself, read from its widgets.
struct FileDialogTexts {
    QString lookIn, fileName, filesOfType, accept, cancel;
    QStringList toolTips;     // back, forward, parent, new folder, list view, detail view
    QStringList columnHeads;  // the detail view's
    QStringList places;       // the sidebar's
    QString folderType;       // the type column of a folder
};

QString buttonText(QDialogButtonBox* box, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = box ? box->button(which) : nullptr;
    return button ? button->text() : QString();
}

// Reads the open file dialog once the folder's listing has come in (it is read on a thread of its
// own), then closes it with its Cancel button.
FileDialogTexts readAndCancel(QFileDialog& dialog, const QString& folderName)
{
    FileDialogTexts texts;
    const auto label = [&dialog](const char* name) {
        QLabel* l = dialog.findChild<QLabel*>(QLatin1String(name));
        return l ? l->text() : QString();
    };
    texts.lookIn = label("lookInLabel");
    texts.fileName = label("fileNameLabel");
    texts.filesOfType = label("fileTypeLabel");
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    texts.accept = buttonText(box, QDialogButtonBox::Open);
    texts.cancel = buttonText(box, QDialogButtonBox::Cancel);
    for (const char* name : {"backButton", "forwardButton", "toParentButton", "newFolderButton", "listModeButton",
                             "detailModeButton"}) {
        QToolButton* button = dialog.findChild<QToolButton*>(QLatin1String(name));
        texts.toolTips << (button ? button->toolTip() : QString());
    }
    if (auto* sidebar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar")))
        for (int row = 0; row < sidebar->model()->rowCount(); ++row)
            texts.places << sidebar->model()->index(row, 0).data().toString();
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QAbstractItemModel* model = tree->model();
        for (int column = 0; column < model->columnCount(tree->rootIndex()); ++column)
            texts.columnHeads << model->headerData(column, Qt::Horizontal).toString();
        const auto folderRow = [&] {
            for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row)
                if (model->index(row, 0, tree->rootIndex()).data().toString() == folderName)
                    return row;
            return -1;
        };
        if (QTest::qWaitFor([&] { return folderRow() >= 0; }, 5000))
            texts.folderType = model->index(folderRow(), 2, tree->rootIndex()).data().toString();
    }
    if (QPushButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr)
        QTest::mouseClick(cancel, Qt::LeftButton);
    return texts;
}

struct Expected {
    int language;
    const char* name;
    FileDialogTexts texts;
};

// File > Open of the main window, as the program builds it, in a language whose Qt catalogue is
// old and partial: Qt's own file dialog speaks the language throughout, its labels, buttons, tool
// tips, column heads, sidebar and the type of a folder, from Qt's catalogue and the program's.
TEST(QtDialogLanguages, TheFileDialogOfFileOpenSpeaksSwedishAndPortuguese)
{
    const Expected cases[] = {
        {7, "sv",
         {"Leta i:", "Fil&namn:", "Filer av typen:", "&Öppna", "Avbryt",
          QStringList({"Tillbaka", "Framåt", "Överordnad mapp", "Skapa ny mapp", "Listvy", "Detaljerad vy"}),
          QStringList({"Namn", "Storlek", "Typ", "Ändringsdatum"}), QStringList({"Dator"}), "Mapp"}},
        {6, "pt",
         {"Procurar em:", "&Nome do Ficheiro:", "Ficheiros do tipo:", "&Abrir", "Cancelar",
          QStringList({"Recuar", "Avançar", "Pasta superior", "Criar nova pasta", "Vista de lista", "Vista detalhada"}),
          QStringList({"Nome", "Tamanho", "Tipo", "Data de Modificação"}), QStringList({"Computador"}), "Pasta"}},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext t;
        FileDialogService realDialogs;
        t.context.fileDialogs = &realDialogs;
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, c.language);
        TfrmQVMain::ModalRunner = {};
        auto window = std::make_unique<TfrmQVMain>();
        window->show();
        ASSERT_EQ(t.context.LanguageCode, c.language);
        const QString folderName = QStringLiteral("Site survey");
        ASSERT_TRUE(QDir(t.context.DefaultDirectory).mkpath(folderName));

        FileDialogTexts shown;
        bool found = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || found)
                return;
            found = true;
            poll.stop();
            dialog->setViewMode(QFileDialog::Detail);
            shown = readAndCancel(*dialog, folderName);
        });
        poll.start(20);
        window->Open1->trigger();
        ASSERT_TRUE(found);
        EXPECT_EQ(shown.lookIn, c.texts.lookIn);
        EXPECT_EQ(shown.fileName, c.texts.fileName);
        EXPECT_EQ(shown.filesOfType, c.texts.filesOfType);
        EXPECT_EQ(shown.accept, c.texts.accept);
        EXPECT_EQ(shown.cancel, c.texts.cancel);
        EXPECT_EQ(shown.toolTips, c.texts.toolTips);
        EXPECT_EQ(shown.columnHeads, c.texts.columnHeads);
        EXPECT_TRUE(shown.places.contains(c.texts.places.front())) << shown.places.join(", ").toStdString();
        EXPECT_EQ(shown.folderType, c.texts.folderType);
        window.reset();
    }
}

} // namespace
