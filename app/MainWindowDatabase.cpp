// The main window's commands of the equipment database and the dispatch docket.
#include "app/MainWindow.h"

#include "database/ui/DocketSetupDialog.h"

void TfrmQVMain::Docket1Click()
{
    if (FormPrintSetup)
        ShowModal(*FormPrintSetup);
}
