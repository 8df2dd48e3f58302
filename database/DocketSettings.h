#pragma once

#include <QImage>
#include <QString>
#include <array>

// The dispatch-docket settings file ("docket.ini" in the documents folder): the docket's title,
// headings, return address, delivery instructions and the six user instructions with their
// pictures. A missing file or key gives the key's default (translated).
struct TDocketSettings {
    static constexpr int InstructionCount = 6;
    // What the setup dialog lets the user type.
    static constexpr int TextLimit = 30;
    static constexpr int InstructionLimit = 150;

    struct Instruction {
        QString Text;
        bool UseCustomImage = false;
        QString CustomImagePath;
    };

    QString Title;
    QString ReturnHeading;
    std::array<QString, 5> ReturnLines;
    QString CustomerHeading;
    QString DeliveryInstructionsTitle;
    QString Notes;
    std::array<Instruction, InstructionCount> Instructions;
    bool PrintSetupSummary = true;

    // Every field at its default.
    static TDocketSettings defaults();
    // The default text of instruction n (0-based): five texts and an empty sixth.
    static QString defaultInstruction(int n);

    // Reads `path`; missing keys keep their defaults.
    static TDocketSettings load(const QString& path);
    // Writes every key, empty texts included, and [Paper] Size; other lines of the file stay.
    bool save(const QString& path, int paperSize, QString* error = nullptr) const;
};

// The settings file named `iniName` in `folder`. Callers spell the name "docket.ini" or
// "Docket.ini": a file already there under any spelling of it is the one used.
QString DocketFilePath(const QString& folder, const QString& iniName);

// The picture of instruction n (0-based) that the program draws itself, 81 x 81 pixels.
QImage BuiltInInstructionPicture(int n);
constexpr int InstructionPictureSize = 81;

// A picture file for an instruction must be a bitmap: its extension is ".bmp" in any case.
bool IsBitmapFileName(const QString& path);
