#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TFormChild;
class TGraphTab;
class TVarilog;

// "Varilog Channel Selection": a grid of every trace of the recording window's enabled slots with
// a check box each; a box switches its trace through the trace's own item.
class TfrmVLChannelSelection final : public QDialog {
public:
    TfrmVLChannelSelection(TGraphTab& graph, QWidget* owner);

    TFormChild* Child = nullptr;
    TVarilog* Recording = nullptr;

    void FillGrid();
    void SetTransparency(int alpha);
    void chkTransparentWindowClick();
    void ChannelStringGridCheckBoxClick(int row, int column);
    void ElPopupButton1Click();  // "Display all Max & Min"
    void ElPopupButton2Click();  // "Display Avg only"

    // How the dialog runs modally (default exec()). Tests answer it here.
    static std::function<int(TfrmVLChannelSelection&)> ModalRunner;
    int ShowModal();

    QTableWidget* ChannelStringGrid = nullptr;
    QCheckBox* chkTransparentWindow = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* ElPopupButton1 = nullptr;
    QPushButton* ElPopupButton2 = nullptr;

private:
    void addSlotBlock(int slot, int row, int column);
    // Makes the grid large enough to show every cell without scrolling (within the screen).
    void fitGridToCells();
    // Switches one trace (kind 0 min, 1 avg, 2 max) on or off through its item; a disabled item
    // does not react.
    void setTrace(int slot, int kind, bool on);

    TGraphTab& m_graph;
    bool m_filling = false;
};
