#pragma once

// The main window with its Options dialog, on a user with a database and a simulated logger on
// COM3; `options` runs Tools > Options with a user acting in the dialog.

#include "app/MainWindow.h"
#include "app/OptionsDialog.h"
#include "database/ui/DatabaseWizard.h"
#include "platform/ini/ProfileFile.h"
#include "platform/serial/ComPort.h"

#include "tests/support/PseudoTerminal.h"
#include "tests/support/SimulatedLine.h"
#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>


constexpr int kPort = 3;

class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = WriteQuietStart(t.context.UserDir, t.context.DocsDir);
        TfrmQVMain::ModalRunner = [this](QDialog& d) { return answer(d); };
    }
    void TearDown() override
    {
        window.reset();
        TfrmQVMain::ModalRunner = {};
    }

    QString ini() const { return t.context.UserDir + "qvane.ini"; }
    static void takenByAnotherUser(const QString& lock)
    {
        writeBytes(lock, "[Lock]\r\nSignature=Quorvane Database Lock\r\nUsername=Someone Else\r\nLockID=4242\r\n");
    }

    TfrmQVMain& start()
    {
        window = std::make_unique<TfrmQVMain>();
        DlgSystemSetup = new TDlgSystemSetup(window.get());
        window->show();
        return *window;
    }

    // Runs Tools > Options; `user` acts in the shown dialog. A dialog the user leaves open at the
    // end is cancelled, as a user would close it.
    int options(std::function<void(TDlgSystemSetup&)> user)
    {
        m_user = std::move(user);
        window->SystemSetup1->trigger();
        return m_result;
    }

    int answer(QDialog& d)
    {
        // The database wizard of the Change button: `m_wizard` chooses, else it closes unchosen.
        if (auto* wizard = qobject_cast<TfmCreateDB*>(&d)) {
            wizard->show();
            if (m_wizard)
                m_wizard(*wizard);
            if (wizard->isVisible())
                wizard->done(QDialog::Rejected);
            return wizard->result();
        }
        auto* dialog = qobject_cast<TDlgSystemSetup*>(&d);
        if (!dialog)
            return QDialog::Rejected;
        d.setResult(0);
        d.show();
        if (m_user)
            m_user(*dialog);
        if (d.isVisible())
            dialog->btnCancel->click();
        m_result = d.result();
        return m_result;
    }

    TestContext t;
    SimulatedLine line{t.clock, 1, kPort};
    QString db;
    std::unique_ptr<TfrmQVMain> window;
    std::function<void(TDlgSystemSetup&)> m_user;
    std::function<void(TfmCreateDB&)> m_wizard;
    int m_result = -1;
};

