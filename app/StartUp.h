#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class AppContext;

// The start-up steps that run before any window exists: the per-user folders, the preparation of
// a user's first start (migration of an older installation or seeding of a new user) and the
// single-instance decision. Every function here works on the folders it is given, so that tests
// run it on temporary folders.

// --- Program folder ---------------------------------------------------------------------------

// The folder of the program's own files ("Initialisation Files", the calibration-correction file,
// the help folder), ending with a separator: `executableDir` itself when they lie beside the
// program (a build folder), else the installed data folder ../share/quorvane/ of the program's
// own path when that holds them. The executable's folder when neither does.
QString ProgramFilesDir(const QString& executableDir);

// --- Per-user folders -------------------------------------------------------------------------

// `base` + "Quorvane" + separator when that folder exists or can be made, else empty text; the
// program's folder when the system names no base folder (empty `base`).
QString UserSubFolder(const QString& base, const QString& programDir);
// UserDir: the desktop's application-data folder (~/.local/share) + "Quorvane/".
QString GetUserAppDataDir(const QString& programDir);
// DocsDir: the documents folder + "Quorvane/", with its "Varilog Data Files" subfolder made.
QString GetUserDocumentsDir(const QString& programDir);
QString GetUserDocumentsDir(const QString& documentsBase, const QString& programDir);
// No redirected store and no old-platform version check exist here: empty text and false.
QString GetVirtualStoreDir();
bool IsVistaOrLater();

// --- File operations of the first start -------------------------------------------------------

// Progress of a folder copy: files done of the total; the first call (0 of n) opens the display.
using CopyProgress = std::function<void(int done, int total)>;

// Copies a regular file into `target`, creating or replacing it as SharedFile::write() does (the
// target appears whole or not at all; a name it refuses stays as it is). False with a reason when
// the source cannot be read or the target written.
bool PlainFileCopy(const QString& source, const QString& target, QString* error = nullptr);
// Deletes the file when it exists; errors are swallowed.
void DeleteFileIfExists(const QString& fileName);
// Takes the first of source and alternative that exists (names compared without letter case);
// when its folder is not the target's, copies it to `target` and renames it to its name + ".bak"
// (only where nothing stands at that name; it keeps its own name otherwise).
void MigrateFile(const QString& source, const QString& alternative, const QString& target);
// Copies every file of `sourceDir` (or `alternativeDir` when the first is missing) that matches
// `mask` into `targetDir` (made when missing, one level), replacing files of the same name.
void ShellCopyFiles(const QString& sourceDir, const QString& alternativeDir, const QString& targetDir,
                    const QString& mask, const CopyProgress& progress = {});
// The path of `name` in `dir`, matched without letter case; `dir` + `name` when none matches.
QString FindFileNoCase(const QString& dir, const QString& name);

// The title of the copy progress display.
QString CopyProgressTitle();

// When UserDir holds no "qvane.ini": deletes the leftovers of an installer, then migrates the
// program folder's older installation or seeds a new user from "Initialisation Files/". A failed
// seeding copy is reported as a warning through the context's messages. Folders of the context that
// are unknown (empty) are skipped, so nothing is written into the current folder.
void PrepareFirstStart(AppContext& context, const CopyProgress& progress = {});
void MigrateInstallation(AppContext& context, const CopyProgress& progress = {});
void SeedNewUser(AppContext& context, const CopyProgress& progress = {});

// --- Single instance --------------------------------------------------------------------------

enum class StartDecision { Continue, Exit };

// With a running instance (found under `serverName`) and a first argument other than "IGNORE"
// (any case): hands the first argument over when it names an existing file, otherwise shows the
// "another instance" message through `showMessage`, and answers Exit. Otherwise Continue.
StartDecision CheckSingleInstance(const QStringList& arguments, const QString& serverName,
                                  const std::function<void(const QString&)>& showMessage);
QString AnotherInstanceMessage();
