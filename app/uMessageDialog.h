#pragma once

#include "app/Services.h"

#include <QString>

class QWidget;

// Every message box shown once the main window exists goes through these. Texts are passed in
// already translated; the service adds the title, the footer link and the icon.
void ShowMessageDlg(const QString& text, QWidget* owner = nullptr);
int MessageDlgEx(const QString& text, int icon, int buttons, QWidget* owner = nullptr);
void ShowHelp(QWidget* owner = nullptr);
