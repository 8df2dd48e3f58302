<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Die Hilfedatei von Quorvane wurde nicht gefunden</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Fehler beim Öffnen der Hilfedatei.  Bitte prüfen Sie, ob ein Webbrowser eingerichtet ist.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>Sie können das Handbuch auch von Hand in einem Webbrowser öffnen: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Der Webbrowser konnte nicht gestartet werden. Bitte prüfen Sie, ob er richtig eingerichtet ist.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Beim Erstellen des Fensters ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Beim Anzeigen des Fensters ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Beim Umwandeln der Zahl ist ein Fehler aufgetreten</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Konto %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Standard)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>Der gewählte COM-Port wird bereits verwendet.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Möchten Sie den COM-Port wirklich verwenden?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>COM-Port </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> konnte nicht geöffnet werden.  Möchten Sie ihn trotzdem verwenden?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Status</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Aktueller Vorgang</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Unbekannt</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>Die Kalibrierkorrekturdatei ist beschädigt oder leer oder wurde mit einer anderen Version von PROGRAM_NAME erstellt.  Bitte stellen Sie sicher, dass Sie die neueste Version von PROGRAM_NAME verwenden.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Wenn Sie die neueste Version verwenden, wenden Sie sich bitte an den Support.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>Die Kalibrierkorrekturdatei wurde mit einer anderen Version von PROGRAM_NAME erstellt.  Bitte aktualisieren Sie auf eine neuere Version, um die Kalibrierkorrekturdatei zu öffnen.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Beim Verarbeiten der vom Varilog %1 heruntergeladenen Daten ist ein Fehler aufgetreten.  Bitte wenden Sie sich an den Support von Pellmor Ltd.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Daten werden vom Logger gelesen</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> KB empfangen</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Daten werden verarbeitet – bitte warten...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten.  Bitte stellen Sie sicher, dass:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Sie Lese- und Schreibrechte für den Ordner haben, in dem Sie speichern möchten.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Fehler</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Beim Öffnen der Datei ist ein Fehler aufgetreten.  Bitte stellen Sie sicher, dass:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Sie Lese- und Schreibrechte für den Ordner haben, aus dem Sie öffnen möchten.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Diese Datei ist zu groß für eine Aufzeichnung und wurde nicht geöffnet.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten.  Bitte stellen Sie sicher, dass Sie Schreibrechte für den Ordner haben, in dem Sie speichern möchten.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Versorgungszustand</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>PROGRAM_NAME hat festgestellt, dass die Datei ein neueres Format verwendet, das von dieser Version nicht unterstützt wird.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Um die Datei zu öffnen, aktualisieren Sie bitte Ihre Version von PROGRAM_NAME.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Aktuelle Dateiversion:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Unterstützte Dateiversion:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Fehler beim Laden der IL720-Datendatei</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Diese Aufzeichnung enthält Messwerte in Kanal/Kanälen %s, die ihr Dateiformat nicht speichern kann.  Ohne diese speichern?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Beim Laden Ihrer Datei ist ein Problem aufgetreten.  Die Datei ist möglicherweise beschädigt.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Problem beim Lesen der Datei – sie ist möglicherweise ungültig.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Bei der Umwandlung der empfangenen Daten ist ein Problem aufgetreten - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>Die Einrichtung kann nicht an den Logger gesendet werden: Ein Einrichtungswert liegt außerhalb des Bereichs, den der Logger annimmt.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Das angeschlossene Gerät hat eine beschädigte Seriennummer zurückgegeben.  Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.  Bitte stellen Sie außerdem sicher, dass keine Synchronisationssoftware für PDA oder Mobiltelefon wie ActiveSync, HotSync oder TrueSync läuft.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Wenn das Problem weiterhin besteht, wenden Sie sich bitte an Ihren Händler vor Ort oder an Pellmor Ltd., um weitere Informationen zu erhalten.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>Das angeschlossene Gerät hat eine unbekannte Seriennummer zurückgegeben.  Bitte stellen Sie sicher, dass Sie die neueste Version von Quorvane verwenden, die Ihren Modelltyp unterstützt.  Wenn das Problem weiterhin besteht, wenden Sie sich bitte an Ihren Händler vor Ort oder an Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Keine Verbindung zum Logger möglich – der COM-Port wird bereits verwendet.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Bitte beenden Sie alle Anwendungen, die den COM-Port verwenden könnten, z. B. ActiveSync, HotSync oder TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Beim Laden der Daten des Kalibriermanagers ist ein Fehler aufgetreten.  Bitte wenden Sie sich an Ihren Händler vor Ort oder an Pellmor Ltd., um weitere Informationen zu erhalten.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Beim Speichern der Daten des Kalibriermanagers ist ein Fehler aufgetreten.  Bitte wenden Sie sich an Ihren Händler vor Ort oder an Pellmor Ltd., um weitere Informationen zu erhalten.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Nullzeigerfehler</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Fehler beim Speichern der Datenbank.  Bitte prüfen Sie, ob der Speicherort der Datenbank richtig ist.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>einem anderen Benutzer</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Diese Datenbank wird verwendet von </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Sie wurde nicht ersetzt.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> ist bereits vorhanden.  Möchten Sie sie ersetzen?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Das Erstellen der Beispieldatenbank wird abgebrochen.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Das Erstellen der neuen Datenbank wird abgebrochen.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> ist nicht vorhanden.  Bitte treffen Sie eine andere Auswahl.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> ist keine gültige Datenbank.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Bitte treffen Sie eine andere Auswahl.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>Im Quorvane-Verzeichnis wurde eine Datei namens qvane.db gefunden.  Sie wurde als Ihre Datenbank eingerichtet.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>Die Datenbank bleibt schreibgeschützt, bis sie erneut geladen wurde.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Die als Ihre Datenbank eingerichtete Datei ist nicht vorhanden.  Bitte verwenden Sie &quot;Datenbank wechseln&quot; im Menü &quot;Extras&quot;, um dies zu korrigieren.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Fehler beim Lesen der Datenbank.  Bitte prüfen Sie, ob der Speicherort der Datenbank richtig ist.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Ausnahme aufgetreten</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>Die Datenbank wird zurzeit verwendet von </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Sie können die Datenbank nur ansehen und Datendateien auswerten, bis die Datenbank wieder frei ist.  Möchten Sie fortfahren?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Die Sperrdatei der Datenbank scheint beschädigt zu sein.  Bitte versuchen Sie, sie unter Extras-&gt;Optionen-&gt;Datenbank zurückzusetzen.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>Die Datenbank wird nicht mehr verwendet – Sie haben jetzt vollen Zugriff darauf.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Datensätze : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Versandschein und Anweisungen</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Rücksendeadresse:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Versandadresse:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Lieferanweisungen:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Datenbank archivieren</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Archivdateiname</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>Beim Archivieren Ihrer Logger-Datenbank werden alle Logger-Datensätze außer den aktuellsten in einer neuen Datenbankdatei gespeichert und die archivierten Datensätze aus der Hauptdatenbank entfernt.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>Die archivierte Datenbank können Sie ansehen, indem Sie sie im Menüpunkt &apos;Datenbank wechseln&apos; als Ihre Datenbank auswählen.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archivieren</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Dateiname des Datenbankarchivs</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Quorvane-Datenbankarchiv</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Alle Dateien</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Bitte wählen Sie einen Archivdateinamen aus.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Die Datenbank ist leider schreibgeschützt – Sie können diese Datenbank nicht archivieren.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Archivierung der Datenbank abgeschlossen!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>Das Archiv kann nicht die Datenbank selbst sein.  Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Die Datenbank ist leider schreibgeschützt – Sie können keinen Datensatz ändern</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Die Datenbank konnte nicht in das Archiv kopiert werden, daher wurde nichts archiviert.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Informationen speichern</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Beenden</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>Seriennr.</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Modelltyp</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Gehäusetyp</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Frequenz</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Letztes Kalibrierdatum</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Alarm bei fälliger Kalibrierung</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Nennwert 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Nennwert 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Kal.-Wert %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notizen</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Bitte verwenden Sie bei der Eingabe der Seriennr. nur die Tasten 0-9 und A-F.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Bitte geben Sie die 5-stellige Seriennr. ein, z. B. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Bitte geben Sie den Modelltyp ein.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Bitte geben Sie die Frequenz ein.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Bitte geben Sie den Gehäusetyp ein.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Bitte achten Sie darauf, dass das nächste Kalibrierdatum nach dem letzten Kalibrierdatum liegt.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Bitte geben Sie vor dem Fortfahren folgende Informationen ein:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Kalibriermanager</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Löschen</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Sortieren nach</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Möchten Sie den ausgewählten Datensatz wirklich löschen?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Die Informationen können leider nicht exportiert werden, solange keine Logger hinzugefügt wurden.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Die Exportdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>Der Export wurde abgeschlossen.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Quorvane-Bericht des Kalibriermanagers</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Sie müssen Informationen eingeben, bevor Sie den Bericht des Kalibriermanagers drucken oder in der Vorschau ansehen können.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Standortinformationen</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Standortdetails</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Adresse</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Telefon</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>Ref.-Nr.</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Versanddetails</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Versanddatum</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Fällig-/Eingangsdatum</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Erinnerung gesendet</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Logger-Informationen</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>Geräte-ID</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>Modellnr.</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Speichergröße</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Dateiname</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Einrichtungsinformationen</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Eingegangen</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Ausgegeben, überfällig</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Ausgegeben</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Nicht versendet</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Möchten Sie diesen Datensatz wirklich löschen?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Drucken</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Verfügbare Ausdrucke</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Datenbankübersicht</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Versandschein</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Exemplare</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Anzahl der Exemplare</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Suchen</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Startordner:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Jetzt suchen</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Gefundene Dateien:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Ausgewählter Dateiname:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Durchsucht wird:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Stopp</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Diese Suchfunktion ist mit der Verzeichnisstruktur dieses Laufwerks nicht kompatibel.  Bitte wenden Sie sich an den technischen Support, wenn Sie die Datenbank nicht manuell finden können.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Startordner:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Es wurde keine Datei ausgewählt.  Wenn Sie suchen möchten, doppelklicken Sie auf den Startordner und klicken Sie auf &quot;Jetzt suchen&quot;.  Andernfalls klicken Sie auf &quot;Abbrechen&quot;, um die Suche zu beenden</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Es wurde keine Datei ausgewählt.  Wenn Sie die gesuchte Datei gefunden haben, wählen Sie sie aus und klicken Sie auf &quot;OK&quot;.  Wenn Sie die Suche beendet haben, klicken Sie auf &quot;Abbrechen&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Datenbank-Benutzername</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Bitte geben Sie Ihren vollständigen Namen ein:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>Anhand des obigen Namens wird erkannt, wer die Datenbank gerade verwendet.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Sie müssen einen Namen eingeben, um fortzufahren.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Datenbankliste</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Datenbank-Datensätze</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Verlauf</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Logger</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Rechtsklick für Aktionen</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Suchen</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Suchen nach:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Weitersuchen</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Datenbank - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Die Datenbank ist leider schreibgeschützt – Sie können keinen Datensatz löschen</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Das Ende der Liste wurde erreicht, der Datensatz wurde nicht gefunden.  Klicken Sie auf &quot;Weitersuchen&quot;, um erneut vom Anfang der Liste zu suchen.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Eine leere Datenbank kann leider nicht exportiert werden.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Die Datenbank konnte nicht exportiert werden.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Sie haben in der aktuellen Datenbank-Registerkarte keinen Eintrag ausgewählt, oder die aktuelle Datenbank-Registerkarte enthält keine Daten.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Bitte wählen Sie eine Datenbank-Registerkarte mit Daten aus, bevor Sie erneut drucken oder die Vorschau öffnen.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Quorvane-Datenbank</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Quorvane-Archivdatenbank</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Alle Dateien</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Datenbank-Assistent</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Willkommen bei Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Mit diesem Assistenten können Sie eine neue Quorvane-Datenbank auswählen.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Da Sie Quorvane zum ersten Mal starten, müssen Sie jetzt die Datenbank einrichten.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Bitte wählen Sie eine der folgenden Optionen und klicken Sie auf &quot;Weiter&quot;, um fortzufahren.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Neue Datenbank erstellen</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Beispieldatenbank erstellen (zu Vorführzwecken)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Vorhandene Datenbank verwenden</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Zu verwendende vorhandene Datenbank auswählen</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Wenn Sie den Dateinamen der Datenbank kennen, geben Sie ihn bitte unten ein.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>Andernfalls klicken Sie auf &quot;Suchen&quot;, damit der Assistent alle gültigen Quorvane-Dateien auf Ihrem Datenträger findet.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Datenbank auswählen</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Für die Datenbank wurde ein Standardname gewählt.  Sie können ihn bei Bedarf ändern.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Namen für die neue Datenbank wählen</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Namen für die Beispieldatenbank wählen</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Beispieldatenbank</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Zurück</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Weiter &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Fertig stellen</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Schließen</translation>
    </message>
    <message id="qvane.db">
        <source></source>
        <translation>qvane.db</translation>
    </message>
    <message id="Sample.db">
        <source></source>
        <translation>Sample.db</translation>
    </message>
    <message id="New database setup OK!">
        <source></source>
        <translation>Neue Datenbank eingerichtet!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Eine neue Datenbank wurde erfolgreich erstellt.  Klicken Sie auf &quot;Schließen&quot;, um den Assistenten zu beenden.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Beispieldatenbank eingerichtet!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Es wurde eine Beispieldatenbank erstellt, mit der Sie die Funktionen von Quorvane vorführen und kennenlernen können.  Klicken Sie auf &quot;Schließen&quot;, um den Assistenten zu beenden.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Vorhandene Datenbank eingerichtet!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Sie können Ihre Datenbank jetzt mit dieser Version von Quorvane weiter verwenden.  Klicken Sie auf &quot;Schließen&quot;, um den Assistenten zu beenden.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Sie haben die Datenbank noch nicht eingerichtet.  Möchten Sie diesen Assistenten wirklich schließen?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Versandschein einrichten</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Hilfe</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Titel des Versandscheins</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Überschrift der Versandadresse</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Überschrift der Lieferanweisungen</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Lieferanweisungen</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>Das Firmenlogo kann in der Systemeinrichtung geändert werden.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Übersicht der Einrichtung drucken</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Adressierung</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Überschrift der Rücksendeadresse</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Zeile</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Rücksendeadresse</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Eigenes Bild verwenden</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Hinweis:  Eigene Bilder dürfen höchstens 81x81 Pixel groß sein</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Benutzeranweisungen</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Papierformat</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Seite einrichten</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Bilddatei nicht gefunden -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Das Standardbild wird wiederhergestellt.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Die Einstellungen des Versandscheins konnten nicht gespeichert werden.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Öffnen</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Bitmaps</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane unterstützt für die Benutzeranweisungen nur Bitmap-Bilder (.bmp).  Bitte wählen Sie ein Bitmap-Bild aus.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Dadurch werden alle Einstellungen des Versandscheins auf die Standardwerte zurückgesetzt und Ihre aktuellen Einstellungen gelöscht.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Einrichtung abgeschlossen!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>Der Logger wurde erfolgreich eingerichtet!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Der aktuelle Logger kann jetzt sicher getrennt werden.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Möchten Sie den Versandschein drucken?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Nein</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Verbindung zum Logger an COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Batteriezustand wird geprüft</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Batteriespannung wird gemessen</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Beim Abrufen der Batteriespannung vom Logger ist ein Fehler aufgetreten.  Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> Monat(e) verbleibend</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Keine Verbindung zum Logger möglich.  Prüfen Sie die Anschlüsse.  Bitte stellen Sie außerdem sicher, dass keine Synchronisationssoftware für PDA oder Mobiltelefon wie ActiveSync, HotSync oder TrueSync läuft.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Am seriellen Port wurde ein anderes Gerät erkannt.  Deshalb wurde die Kalibrierung abgebrochen.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>Das Gerät wurde gewechselt!  Bitte versuchen Sie es mit dem richtigen Gerät erneut oder klicken Sie auf &quot;Schließen&quot; und versuchen Sie es noch einmal.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Bitte drücken Sie die Start-Taste an Ihrem Logger und klicken Sie dann auf OK, um fortzufahren.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Ein Kalibrierfehler ist aufgetreten!  Prüfen Sie, ob das serielle Kabel richtig angeschlossen ist und das Gerät am Netz hängt.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Kalibrierwert wird geschrieben</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Bitte setzen Sie das Häkchen, um zu bestätigen, dass Sie eine saubere Normstromversorgung haben, und wählen Sie deren Frequenz, bevor Sie fortfahren.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Einrichtungsinformationen werden vom Logger gelesen</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 Kanäle</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 Kanäle</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 Kanäle</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 Kanal</translation>
    </message>
    <message id="N/A">
        <source></source>
        <translation>k. A.</translation>
    </message>
    <message id="V">
        <source></source>
        <translation>V</translation>
    </message>
    <message id="A">
        <source></source>
        <translation>A</translation>
    </message>
    <message id="You must enter the same value for the Calibration Voltage and the Calibration Current for this Logger, e.g. 230V and 230A.  Please change the values before continuing.">
        <source></source>
        <translation>Für diesen Logger müssen Sie für Kalibrierspannung und Kalibrierstrom denselben Wert eingeben, z. B. 230V und 230A.  Bitte ändern Sie die Werte, bevor Sie fortfahren.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Quorvane konnte die Modellnr. Ihres Loggers nicht erkennen.  Bitte wenden Sie sich an Ihren Händler vor Ort oder an Pellmor Ltd, um weitere Informationen zu erhalten.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Selbstkalibrierung läuft</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Bereit zum Schreiben des Kalibrierwerts in den Logger!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Erfolgreich</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Möchten Sie die Kalibrierinformationen für diesen Logger in der Datenbank des Kalibriermanagers speichern?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Mit Quorvane kalibriert</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Beim Hinzufügen der Kalibrierinformationen zur Datenbank des Kalibriermanagers ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>COM-Port</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Gefunden</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Vorhanden, aber von einer anderen Anwendung belegt</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Logger erkannt!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Verbunden, aber ungültige Seriennummer</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Nicht gefunden</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Fehler beim Öffnen des COM-Ports</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Fehler bei der Kommunikation mit dem COM-Port</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>Bytes.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>Der Vorgang wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Die Einrichtungsinformationen des Loggers enthalten fehlerhafte Daten.  Bitte versuchen Sie erneut, die Daten dieses Loggers zu lesen.  Wenn das Problem weiterhin besteht, wenden Sie sich bitte an Ihren Händler vor Ort oder an Pellmor Ltd., um weitere Informationen zu erhalten.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Beim Öffnen der Datendatei ist ein Problem aufgetreten.  Wenn das Problem weiterhin besteht, starten Sie Quorvane bitte neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Wenn weiterhin Probleme auftreten, wenden Sie sich bitte an Pellmor Ltd.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane hat die Höchstzahl an Datendateien geöffnet und kann keine weiteren Logger auslesen.  Bitte schließen Sie Dateien oder starten Sie Quorvane neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>ID-Informationen werden vom Logger gelesen</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Dieser Logger wurde eingerichtet für </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>enthält jedoch keine aufgezeichneten Daten.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Firmware-Version wird vom Logger abgefragt</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>Die Firmware-Version konnte nicht gelesen werden.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Dieser Logger hat nicht die erforderliche Firmware-Version zum Lesen der Daten mit 9600 bit/s.  Bitte wenden Sie sich an Pellmor Ltd oder Ihren Händler vor Ort.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Start bei Anschluss, Ringspeicher</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Start per Tastendruck, Stopp wenn voll</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Start bei Anlegen der Spannung, Stopp wenn voll</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>ODER</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Start bei Anschluss, Stopp wenn voll</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Mittelungsintervall</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Eingerichtet am</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Schwellspannung</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Aufzeichnung für</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>Die Batterielebensdauer dieses Loggers ist gering.  Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>Die Batterielebensdauer dieses Loggers liegt außerhalb der zulässigen Werte.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Möchten Sie den angeschlossenen IL720 mit folgender Schwellspannung einrichten:</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Möchten Sie den angeschlossenen</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>mit einem Mittelungsintervall von</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>und damit einer Aufzeichnungsdauer von</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(Std:Min:Sek) einrichten</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Sie sind dabei, diesen Logger zu überschreiben.  Alle bisherigen Daten gehen verloren. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Sie haben nicht alle Angaben eingegeben. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Sie haben die Einrichtung eines</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> gewählt, das angeschlossene Modell ist jedoch ein</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Ihre Einrichtungsoptionen werden an das angeschlossene Modell angepasst.  Bitte prüfen Sie Ihre Einrichtungsoptionen auf Richtigkeit.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Drei aufeinanderfolgende Versuche, diesen Logger zu programmieren, sind fehlgeschlagen.  Bitte lesen Sie in der Hilfe nach.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Schreiben erfolgreich</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Einrichtung geschrieben auf</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Einrichtungsinformationen werden in den Logger geschrieben</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Die aktuellen Kalibriereinstellungen dieses Geräts erlauben keine Schwellspannung.  Bitte wenden Sie sich an Pellmor Ltd.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Die aktuellen Kalibriereinstellungen dieses Geräts erlauben keine Schwellspannung höher als</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Bitte wenden Sie sich an Pellmor Ltd.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>Versuch</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Einrichtungsinformationen im Logger werden überprüft</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Leere Einrichtungszeichenfolge</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>Das Lesen vom Logger überschreibt diese Einrichtung. Sind Sie sicher?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Lesen erfolgreich</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Einrichtung gelesen von</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Seriennr. wird vom Logger gelesen</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Logger kalibrieren</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Kalibrierung beenden</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Kalibrier-Assistent</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>Mit dem Kalibrier-Assistenten können Sie Ihren Logger mit einer sauberen Normstromversorgung neu kalibrieren.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Wählen Sie die Frequenz Ihrer Versorgung und bestätigen Sie, dass es sich um eine saubere Normversorgung handelt.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Ich habe eine saubere Normstromversorgung</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Schließen Sie dann Ihren Logger mit dem seriellen Kabel an den PC an und klicken Sie auf &apos;Weiter&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Bitte warten Sie, während Quorvane versucht, eine Verbindung zu Ihrem Logger herzustellen...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Bitte bestätigen Sie unten die Kalibrierspannung und/oder den Kalibrierstrom für Ihren Logger.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Kalibrierspannung:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Kalibrierstrom:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Wenn Sie mit den gewählten Kalibrierwerten zufrieden sind, klicken Sie auf Weiter, um fortzufahren.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Schließen Sie den Logger an die Referenzspannungs- und/oder Referenzstromquelle an.  Klicken Sie auf die Schaltfläche Kalibrieren, um Ihren Logger mit den gewählten Werten zu kalibrieren.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>WICHTIG:  Wenn Ihr Logger eine Start-Taste hat, DRÜCKEN und HALTEN Sie diese vor und während der Kalibrierung!</translation>
    </message>
    <message id="Hex:">
        <source></source>
        <translation>Hex:</translation>
    </message>
    <message id="Dec:">
        <source></source>
        <translation>Dez:</translation>
    </message>
    <message id="The Logger has been calibrated.">
        <source></source>
        <translation>Der Logger wurde kalibriert.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Um die Kalibriereinstellungen des Loggers dauerhaft festzuhalten, verwenden Sie die Funktion Bericht drucken.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Bericht drucken</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Druckvorschau</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Weiteren Logger kalibrieren</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Information</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Keine Verbindung zum Logger möglich</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>PROGRAM_NAME kann am angegebenen COM-Port keine Verbindung zu Ihrem Logger herstellen</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>PROGRAM_NAME kann am angegebenen COM-Port keine Verbindung zu Ihrem Logger herstellen.  Mögliche Ursachen:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Wenn Sie einen USB-Logger oder einen USB-&gt;RS-232-Wandler verwenden, führen Sie bitte unten den Assistenten zur automatischen COM-Port-Erkennung aus, um sicherzustellen, dass sich der zugewiesene COM-Port nicht geändert hat.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Assistenten zur automatischen COM-Port-Erkennung ausführen</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Weiter</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Datenwiederherstellung</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>Die Datenwiederherstellung ist für den Fall gedacht, dass ein Logger Daten enthält, PROGRAM_NAME diese aber nicht herunterladen lässt.

Bitte beachten Sie, dass die Datenwiederherstellung ALLE Daten vom Logger abruft, sodass Sie möglicherweise auch Daten früherer Aufzeichnungen erhalten.

Wenn die Datenwiederherstellung abgeschlossen ist, wählen Sie bitte wie gewohnt Daten lesen, um den Logger auszulesen.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Schritt 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Batterie des Loggers entnehmen und wieder einsetzen</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Schritt 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Auf diese Schaltfläche klicken</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Schritt 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Gerät = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Schritt 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Einstellungen werden in das Gerät geschrieben</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Schritt 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Änderungen werden überprüft</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Schritt 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Zum Beenden hier klicken</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Assistent zur automatischen COM-Port-Erkennung</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Automatisch erkennen, an welchem COM-Port Ihr Logger angeschlossen ist</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>PROGRAM_NAME erkennt jetzt automatisch, welche COM-Ports an Ihrem PC verfügbar sind.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Bitte beachten Sie: Ein COM-Port, der bereits von einem anderen Gerät wie einem Mobiltelefon oder PDA oder von Synchronisationssoftware wie ActiveSync, HotSync oder TrueSync verwendet wird, ist nicht verfügbar.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>COM-Ports werden geprüft...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Ergebnisse</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>PROGRAM_NAME prüft jetzt automatisch Ihre COM-Ports auf angeschlossene Logger.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>Es wurden COM-Ports gefunden, die jedoch bereits von einem anderen Gerät oder einer anderen Anwendung verwendet werden</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>Die folgenden COM-Ports wurden an Ihrem PC gefunden, sind aber zurzeit nicht verfügbar, da sie von einem anderen Gerät oder einer anderen Anwendung verwendet werden.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Das bedeutet, dass an Ihrem PC zwar COM-Ports vorhanden sind, diese aber bereits anderweitig verwendet werden.  Mögliche Ursachen:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Es wurden keine COM-Ports gefunden</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>An Ihrem PC wurden keine COM-Ports gefunden.  Um PROGRAM_NAME mit Loggern verwenden zu können, ist ein funktionierender COM-Port erforderlich.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Mögliche Ursachen:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>An Ihren COM-Ports wurden keine Logger erkannt</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>An keinem der an Ihrem PC gefundenen COM-Ports konnten Logger erkannt werden.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Ihr Logger wurde erfolgreich erkannt an:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Sie können PROGRAM_NAME jetzt weiter verwenden.  Bitte beachten Sie, dass Sie diesen Assistenten möglicherweise erneut ausführen müssen, wenn Sie einen USB-&gt;RS-232-Adapter trennen und wieder anschließen.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Bitte klicken Sie auf Fertig stellen, um PROGRAM_NAME weiter zu verwenden.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Wird geprüft...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Logger einrichten</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Aufzeichnungsdauer</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Batterie</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Aufzeichnungsdauer</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (gleitender 10-Minuten-Mittelwert)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Sekunde(n)</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minute(n)</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Maximale Aufzeichnungsdauer:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Batterielebensdauer </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Spannung</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Telefonnummer</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Referenznummer</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Batterielebensdauer unbekannt</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Einrichtung geändert, aber nicht geschrieben</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Diese Einrichtung wurde nicht in einen Logger geschrieben. Möchten Sie beenden?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>Die Versandunterlagen wurden nicht gedruckt. Möchten Sie den Versandschein jetzt drucken?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>RS-232-Terminal</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>Die Informationen zur Spannungsunsymmetrie sind nur bei der Anzeige dreiphasiger Daten folgender Geräte verfügbar:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Keine</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> um </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Datenanalyse</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Messwerte insgesamt pro Kanal</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Kanal</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Ignoriert</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Phase-Phase</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Mittlere Gesamtspannung</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Datum</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Uhrzeit</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Kommentare</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>avg</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>avg/Stunde</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>EGesamt</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> Tage </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Strom</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Spannung/Strom</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Dauer</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Dauer in Prozent</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>Anzahl Messwerte</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Ströme mit Dauer null ausblenden</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Werte mit Dauer null ausblenden</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Spannungen mit Dauer null ausblenden</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>Tage</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>Wochen</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x Kanal </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Stündliche Gesamtenergie</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Aufgezeichnete Daten</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Datenpunkt</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Spannungsunsymmetrie (exakte Methode)</translation>
    </message>
    <message id="%">
        <source></source>
        <translation>%</translation>
    </message>
    <message id="EN50160">
        <source></source>
        <translation>EN50160</translation>
    </message>
    <message id=" Seconds">
        <source></source>
        <translation> Sekunden</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> Minuten</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Nennwert 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Nennwert 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Aufzeichnungsmodus</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Aufzeichnungsmethode</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Logger-Typ</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Anzahl verwendeter Kanäle</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Prozent</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Ampere</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Volt/Ampere</translation>
    </message>
    <message id="Volts">
        <source></source>
        <translation>Volt</translation>
    </message>
    <message id="nom">
        <source></source>
        <translation>nom</translation>
    </message>
    <message id="V/A">
        <source></source>
        <translation>V/A</translation>
    </message>
    <message id="Readings within">
        <source></source>
        <translation>Messwerte innerhalb</translation>
    </message>
    <message id="+/-">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="to">
        <source></source>
        <translation>bis</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>von</translation>
    </message>
    <message id="UT">
        <source></source>
        <translation>UT</translation>
    </message>
    <message id="LT">
        <source></source>
        <translation>LT</translation>
    </message>
    <message id="Varilog Channel Selection">
        <source></source>
        <translation>Varilog-Kanalauswahl</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Transparentes Fenster</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Alle Max &amp;&amp; Min anzeigen</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Nur Mittelwert anzeigen</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Angezeigt</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Kommentar</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Kommentar:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Kanal:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Datenanalyse in die Zwischenablage kopieren</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Die ersten</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>Wert(e) am Diagrammanfang bei der Statistikberechnung ausblenden</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Um die Option &quot;Werte am Diagrammanfang bei der Statistikberechnung ausblenden&quot; zu deaktivieren, öffnen Sie bitte die Registerkarte Diagramme unter Extras-&gt;Optionen.  Bitte beachten Sie, dass Sie alle gerade geöffneten Quorvane-Datendateien erneut öffnen müssen, damit die Änderungen wirksam werden.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Gehe zu Datum/Uhrzeit</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Dauer exportieren</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Bitte wählen Sie das Datum bzw. die Uhrzeit, die Sie im Diagramm/in der Datenliste sehen möchten.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Startdatum der Mittelung</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Enddatum der Mittelung</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Diagramme vergleichen</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Zeitachse verschieben</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Fadenkreuz</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Vergrößern</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Verkleinern</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Toleranz ein-/ausblenden</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Markierung 1 ein-/ausblenden</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Markierung 2 ein-/ausblenden</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Mittelwert ein-/ausblenden</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>L-N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>L-L</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Diagramminformationen</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Diagramminformationen ein-/ausblenden</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Diagrammoptionen</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Diagramme</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Diagramminformationen - Kanal 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Stromkanäle</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Spannungskanäle</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Statistik</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Kundeninfo</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Unterbrechungslogger</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Aus</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Ein</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Letztes Ereignis ausblenden</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Daten enthalten alle Ereignisse</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Messwerte insgesamt</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Spannungsschwelle</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>Anzahl verwendeter Kanäle</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Kundendetails</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>Telefonnr.</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Beginn der Unterbrechung</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Ende der Unterbrechung</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Dauer der Unterbrechung</translation>
    </message>
    <message id="50/60Hz">
        <source></source>
        <translation>50/60Hz</translation>
    </message>
    <message id="1">
        <source></source>
        <translation>1</translation>
    </message>
    <message id="Supply Status">
        <source></source>
        <translation>Versorgungsstatus</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Daten ohne letztes Ereignis</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Daten speichern</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Daten exportieren</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Textdatei</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Diese Daten wurden von einem Logger gelesen, aber nicht gespeichert.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Möchten Sie sie speichern?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Möchten Sie die Änderungen speichern in</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Die berechneten statistischen Kennwerte drucken</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Strom/Zeit-Diagramm</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Das Strom/Zeit-Diagramm des gerade angezeigten Bereichs drucken</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Spannungs- und Strom/Zeit-Diagramm</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Das Spannungs- und Strom/Zeit-Diagramm des gerade angezeigten Bereichs drucken</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Spannungs/Zeit-Diagramm</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Das Spannungs/Zeit-Diagramm des gerade angezeigten Bereichs drucken</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Das Statistikdiagramm und die berechneten statistischen Kennwerte drucken</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Der angegebene Bereich ist leider ungültig</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Datenliste</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Dateien des Unterbrechungsloggers</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Zum Vergrößern klicken Sie mit der linken Maustaste auf die linke obere Ecke des Bereichs, den Sie im Diagramm vergrößern möchten, und halten Sie die Taste gedrückt.  Bewegen Sie dann den Mauszeiger zur rechten unteren Ecke des Bereichs und lassen Sie die linke Maustaste los.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Zum Verkleinern klicken Sie entweder auf die Schaltfläche Verkleinern oder wählen Sie einen Punkt im Diagramm, klicken mit der linken Maustaste und halten sie gedrückt.  Bewegen Sie dann die Maus nach links oben und lassen Sie die linke Maustaste los.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Um die Diagrammansicht zu verschieben, halten Sie die rechte Maustaste gedrückt und bewegen Sie die Maus entsprechend.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Position der Legende</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Cursorposition:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Geschätzte Spannung:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Leistungsfaktor:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Stapelreihenfolge</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Gesamtenergie</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>3D-Diagramm</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Einheit %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Kosten pro kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Beim Berechnen der Leistungsinformationen ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Beim Berechnen der Energieinformationen ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Logger-Daten</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>Das Exportieren von Aufzeichnungen ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Varilog-Dateien (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Nullwerte am Diagrammende ausblenden</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Auf Fenstergröße zoomen</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Kommentare anzeigen</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Auffällige Messwerte außerhalb der Toleranzen im Diagramm kommentieren</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Informationen in die Zwischenablage kopieren</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Strombereich</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Kalibrierwerte</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>Referenznr.</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Möchten Sie wirklich alle auffälligen Messwerte außerhalb der Toleranzen im Diagramm kommentieren?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Bitte beachten Sie, dass dadurch alle von Ihnen hinzugefügten Diagrammkommentare gelöscht werden.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Beim Suchen des Kommentars ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Möchten Sie diesen Kommentar wirklich löschen?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Die Datei konnte nicht geschrieben werden:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Ihre Daten wurden erfolgreich exportiert.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Spannungsunsymmetrie exportieren</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Ihre Daten zur Spannungsunsymmetrie wurden exportiert.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Quorvane-Statistik</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Sie haben gewählt, die Gesamtübersicht zu drucken bzw. in der Vorschau anzuzeigen mit:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- Ihrer Auswahl an Spannungs-/Stromkanälen aus dem Bereich Diagramm</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Wenn Sie diese Optionen ändern möchten, wählen Sie bitte &apos;Nein&apos; und ändern Sie Ihre Auswahl in den Bereichen Diagramme und Statistik.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Quorvane-Gesamtübersicht</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>Der Ausdruck der Datenliste umfasst ungefähr</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>Seiten.  Möchten Sie das wirklich?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Quorvane-Datenliste</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Quorvane-Dauer</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Quorvane-Diagramm der Spannungsunsymmetrie</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Quorvane-Leistungsdiagramm</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Quorvane-Energiediagramm</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Gesamtübersicht</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Diagramm der Spannungsunsymmetrie</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Leistungsdiagramm</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Energiediagramm</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Unteren Spannungsbereich zoomen</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Oberen Spannungsbereich zoomen</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Statistikinformationen</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Statistik ein-/ausblenden</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Stromstatistik</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Spannungsstatistik</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Messwerte innerhalb 2% Spannungsunsymmetrie:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Messwerte außerhalb 2% Spannungsunsymmetrie:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Spannungsunsymmetrie:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Beim Berechnen der exakten Spannungsunsymmetrie ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Beim Berechnen der einfachen Spannungsunsymmetrie ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Beim Berechnen der Spannungsunsymmetrie ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Seite</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Quorvane-Kalibrierbericht</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>Anzahl Kanäle</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>Alte Geräte-ID</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Neue Geräte-ID</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Kanal %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Kalibrierinformationen</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Kalibrierspannung</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Kalibrierstrom</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Nennwert</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Seite </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>ÜBERFÄLLIG</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Quorvane-Datenbankübersicht</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Einrichtungsübersicht:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>Von:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Versanddatum:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Referenznummer:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Name:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Adresse:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Telefon:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>Referenznr.:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Dateiname:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Einrichtungsdatum des Loggers:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Messwerte insgesamt:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Datum des ersten Ereignisses:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Datum des letzten Ereignisses:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Schwellspannung:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>Seriennr.:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>Modellnr.:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>Geräte-ID:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Quorvane-Spannungs/Zeit-Diagramm</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Daten enthalten alle Ereignisse</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Angezeigte Spannung:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Phase-Neutralleiter</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Strombereich:</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>und</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Statistik Phase-Phase:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Statistik Phase-Neutralleiter:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Stromstatistik:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Spannungs- und Stromstatistik:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Spannungsstatistik:</translation>
    </message>
    <message id="min">
        <source></source>
        <translation>min</translation>
    </message>
    <message id="max">
        <source></source>
        <translation>max</translation>
    </message>
    <message id="Recording Method:">
        <source></source>
        <translation>Aufzeichnungsmethode:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>Anzahl Kanäle:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Startdatum der Mittelung:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Enddatum der Mittelung:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Notizen:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Mittel:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Max:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Stündliche Gesamtenergie:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Kosten/Stunde:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Beim Zugriff auf das Firmenlogo ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Bitte wenden Sie sich an den Support von Pellmor Ltd.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Papierformat wählen</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Bitte wählen Sie unten das Papierformat, auf das Sie drucken.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Bitte wählen Sie Ihr Papierformat, bevor Sie fortfahren.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Drucken</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Wird gedruckt </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Wird vorbereitet ...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Druck-/Vorschauoptionen</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Alle erfassten Datenwerte</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Ausgewählter Bereich</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Werte außerhalb der Toleranz farbig drucken</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Diese Frage nicht mehr stellen</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>An:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message id="0%">
        <source></source>
        <translation>0%</translation>
    </message>
    <message id="Zoom">
        <source></source>
        <translation>Zoom</translation>
    </message>
    <message id="Select a page from 1 to %d">
        <source></source>
        <translation>Wählen Sie eine Seite von 1 bis %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Gehe zu Seite &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Ihr Bericht konnte nicht gespeichert werden.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Bericht speichern</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Ihr Bericht wurde gespeichert.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Quorvane konnte den PDF-Exportfilter nicht finden.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Ihr Bericht wurde als PDF gespeichert.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.  Möchten Sie den Bericht stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Version </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Urheberrechtshinweise</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Kalibrierkorrektur:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Informationen:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Firmware:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Informationen vom Logger abrufen</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Dateiversion</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Datenversion</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Dateifehler</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>Info</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden. Bitte prüfen Sie, ob es richtig eingerichtet ist.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Firmware-Informationen werden vom Logger gelesen</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Datendatei per E-Mail senden</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>E-Mail senden</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Beenden ohne Senden</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Konto:</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>CC:</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>BCC:</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(mehrere E-Mail-Empfänger werden durch das Zeichen ; getrennt.)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Betreff:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Datei:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Datendatei vor dem Senden komprimieren</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>E-Mail wird gesendet...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Wegen eines Fehlers abgebrochen.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Beim Komprimieren der Datendatei vor dem Senden per E-Mail ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Fehler beim Anhängen der Datei an die E-Mail.  Bitte wenden Sie sich an den technischen Support</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Beim Senden der Datendatei per E-Mail ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre E-Mail-Optionen.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>E-Mail erfolgreich gesendet</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Ihre Datendatei wurde per E-Mail gesendet.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Firmennamen eingeben</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Bitte geben Sie Ihren Firmennamen ein:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Beschreibung des Fehlers (bitte teilen Sie uns mit, was Sie vor der Fehlermeldung getan haben – zum Beispiel einen Logger ausgelesen, ein Diagramm angesehen, einen Logger für die Aufzeichnung eingerichtet – sowie alle weiteren wichtigen Informationen):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Mit dem Standardkonto an den Support senden</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Weiter mit Quorvane arbeiten</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Quorvane beenden</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Wir bitten um Entschuldigung, bei Quorvane ist ein Problem aufgetreten.  Um uns bei der Verbesserung von Quorvane zu helfen, senden Sie uns bitte die folgenden Informationen über die Schaltfläche E-Mail unten oder per E-Mail von Hand an</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>In Quorvane ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Wenn bei Quorvane Probleme auftreten, senden Sie uns bitte die folgenden Informationen über die Schaltfläche E-Mail unten oder per E-Mail von Hand an</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Support-Informationen</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>Die Support-Informationen wurden in die Zwischenablage kopiert.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>Wenn Sie Quorvane schließen, können Daten verloren gehen.  Möchten Sie fortfahren?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Ihre E-Mail-Optionen wurden für das Standardkonto nicht eingerichtet.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Möchten Sie Ihre E-Mail-Optionen jetzt einrichten?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Ihre Support-Informationen wurden erfolgreich per E-Mail gesendet.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Ihre Support-Informationen wurden per E-Mail gesendet.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Beim Senden der Support-Informationen per E-Mail ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre E-Mail-Optionen.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Ihre E-Mail-Optionen wurden für dieses Konto nicht eingerichtet.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Sie müssen eine E-Mail-Adresse unter An: eingeben, bevor Sie eine E-Mail senden.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Ein Empfänger, der Betreff oder der Name des Absenders enthält einen Zeilenumbruch, was bei E-Mails nicht zulässig ist.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Fehler beim Verbinden mit dem SMTP-Server.  Bitte prüfen Sie Ihre E-Mail-Optionen.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>Die Sprache von Quorvane wird auf Englisch zurückgesetzt.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Fehler beim Laden der Mauszeiger</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Version</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane hat die Höchstzahl an Datendateien geöffnet und kann keine weiteren öffnen.  Bitte schließen Sie Dateien oder starten Sie Quorvane neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Diese Aufzeichnung des Unterbrechungsloggers enthält keine Ereignisse, daher gibt es nichts anzuzeigen.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Keine Daten geöffnet.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Start:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Stopp:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Beim Setzen des Datenbankalarms ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Beim Setzen des Kalibrieralarms ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Kalibrierinformationen exportieren</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Speichern</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Exportieren als...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>Logger ein&amp;richten...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>Logger aus&amp;lesen...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>&amp;Datenbank öffnen...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Sprache wählen</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Web-Update</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Ideen</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Tipp des Tages</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>Inf&amp;o...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Speichern</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Exportieren</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Logger auslesen</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Datenbank</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-Mail</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Batterie prüfen</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Datei</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>E&amp;xtras</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Fenster</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Aufgaben</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Benutzerdaten</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Dateidetails</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>COM-Port erkennen</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>System</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Quorvane-Dateien</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Varilog-Dateien</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>Datei </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> wurde nicht gefunden.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Bitte starten Sie Quorvane neu, damit die Sprachänderung vollständig wirksam wird.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Datenbank exportieren</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Sie müssen Ihre Datendatei speichern, bevor sie per E-Mail gesendet werden kann.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Optionen</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>COM-Port konfigurieren und weitere Einstellungen von PROGRAM_NAME ändern</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Allgemein</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Änderungen speichern und beenden</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>E-Mail-Konten</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>SMTP-Servereinstellungen</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Bitte beachten Sie, dass gerade geöffnete Datendateien neu geladen werden müssen, bevor <byte value="xd"/>Änderungen wirksam werden.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Bitte beachten Sie, dass Änderungen an der Darstellung der Symbolleiste oder an der &apos;Outlook&apos;-Schaltflächenleiste erst nach einem Neustart von Quorvane wirksam werden.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>E-Mail-Konto</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>Die SMTP-Servereinstellungen für das ausgewählte Konto können im Bereich SMTP-Servereinstellungen geändert werden.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Als Standardkonto verwenden</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Kontoname</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Meine E-Mail-Adresse</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>An: E-Mail-Adresse (mehrere E-Mail-Empfänger werden durch das Zeichen ; getrennt.)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>E-Mail-Nachricht</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Die unten aufgeführten Einstellungen gelten nur für Ihr ausgewähltes E-Mail-Konto.</translation>
    </message>
    <message id="Server:">
        <source></source>
        <translation>Server:</translation>
    </message>
    <message id="Port:">
        <source></source>
        <translation>Port:</translation>
    </message>
    <message id="You have entered an invalid SMTP Port.">
        <source></source>
        <translation>Sie haben einen ungültigen SMTP-Port eingegeben.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Möchten Sie den Standardport 25 übernehmen?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Logger-Kommunikation</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Serielles Gerät</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Um automatisch zu ermitteln, welcher COM-Port für Ihren PC richtig ist, schließen Sie bitte einen Logger über USB/RS232 an und führen Sie in PROGRAM_NAME den Assistenten zur automatischen COM-Port-Erkennung im Menü Extras aus.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Übertragungsgeschwindigkeit</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Hinweis: Die Übertragungsgeschwindigkeit gilt nicht für V1-32 und V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Papierformat:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Währungssymbol:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Geben Sie Ihr Währungssymbol ein oder wählen Sie es aus der Liste oben aus.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>Dezimalstellen</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Ausgabeformat der Werte:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Hinweis: Der D3-600 wird immer mit 2 Dezimalstellen angezeigt.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Schaltflächen- und Informationsleiste im &quot;Outlook&quot;-Stil anzeigen</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Alarm, wenn die Rückgabe eines Loggers laut Datenbank überfällig ist</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Einmal pro Woche nach einem Update suchen</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Firmenlogo</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Hier können Sie ein Logo für Ausdrucke auswählen.  Dieses Logo erscheint auch auf dem gedruckten Versandschein.<byte value="xd"/>
<byte value="xd"/>
Achten Sie darauf, dass das gewählte Logo in das Vorschaufenster passt.  (Es muss kleiner als 220 x 150 sein.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Eigenes Logo verwenden</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Vorschau</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Logger-Einrichtung</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Ändern</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Warnung</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Tun Sie dies nur, wenn Sie ABSOLUT sicher sind, dass niemand Quorvane mit dieser Datenbank verwendet.  Wenn Sie diese Warnung missachten, kann es zu Datenverlust kommen.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Mit der Schaltfläche unten wird eine Sperre der Datenbank zwangsweise aufgehoben.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Sperre aufheben</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>Millisekunden</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Kommunikationsverzögerung</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Hinweis: Diese Verzögerung gilt nur für VC6, VC6B und I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Kalibrierkorrektur auf alle ausgelesenen Daten/geöffneten Dateien anwenden</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Einstellungen zur Spannungsoptimierung</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Zielspannung für die Optimierung</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Bei der Optimierung aufgezeichnete Mittelwerte der Spannung ignorieren, die kleiner sind als </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Standardprozentsatz der Spannungsoptimierung</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automatisch (die seriellen Geräte in ihrer Reihenfolge)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Kein serielles Gerät hat diese Nummer.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Standardverzeichnis für Datendateien</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane unterstützt für das Firmenlogo nur Bitmap-Bilder (.bmp).  Bitte wählen Sie ein Bitmap-Bild aus.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>Die Datei ist keine gültige Bitmap.  Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Eigenes Logo auswählen</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Diese Aktion kann zu Datenverlust führen, wenn die Datenbank gerade von einem anderen Benutzer geöffnet ist.  Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Die Datenbanksperre wurde erfolgreich aufgehoben.  Möchten Sie die Datenbank öffnen?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Die Datenbanksperre konnte nicht aufgehoben werden.  Bitte starten Sie Quorvane neu und versuchen Sie es erneut.  Wenn das Problem weiterhin besteht, wenden Sie sich an den technischen Support.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Werte am Diagrammanfang bei der Statistikberechnung ausblenden</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Diagramm automatisch einpassen</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Anzahl zusätzlich zu entfernender Datenpunkte</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Anzahl zu ignorierender Datenpunkte</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Hinweis: Wenn diese Option aktiviert ist, sind die Optionen für Strom-/Spannungsbereich deaktiviert.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Werte nach dem Auslesen eines Loggers automatisch verarbeiten</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Allen Werten außerhalb des Toleranzbands einen Kommentar mit folgendem Text hinzufügen</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Gelben EN50160-Bereich drucken</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Gelben EN50160-Bereich anzeigen</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Einstellungen der EN50160-Bereichswerte (in % vom Nennwert):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Standard-Datenanzeige</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Markierte Elemente werden bei der Anzeige von Diagrammen standardmäßig angezeigt.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Kanal %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Toleranzbänder</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Erste Diagrammmarkierung</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Zweite Diagrammmarkierung</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Diagrammkommentare</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Leistungs-/Energieeinstellungen</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Standard-Leistungsfaktor</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Standardkosten pro kWh</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Hinweis: Das Währungssymbol wird unter Allgemeine Einstellungen festgelegt.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Standardspannung</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Hinweis: Diese Spannung gilt für I1, I3, I3R, I3N und I6, die keine Spannung messen.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Einstellungen der Diagrammfarben</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Min. Spannung/Strom</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Mittl. Spannung/Strom </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Max. Spannung/Strom</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Hinweis: Die Bereichsoptionen sind deaktiviert, wenn die Option &apos;Diagramm automatisch einpassen&apos; gesetzt ist.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Obere Toleranz</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Untere Toleranz</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>AC-Spannungseinstellungen</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Nennspannung</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Einphasig / Phase-Neutralleiter</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>AC-Stromeinstellungen</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Nennstrom</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Stromwerte ignorieren unterhalb von </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% vom Messbereich</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Alle Werte (vor der Kalibrierkorrektur) unterhalb des obigen Schwellenprozentsatzes werden auf 0A gesetzt.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>DC-Spannungseinstellungen</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Um mit Quorvane zu beginnen, klicken Sie auf die Schaltfläche &apos;Beenden&apos;.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Diese Tipps bei jedem Start von Quorvane anzeigen</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Neuer Tipp</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Tipp</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Ihre Version:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Neueste Version:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Heruntergeladen:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Verbleibend:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Übertragungsrate:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Veröffentlicht am</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Bitte warten Sie, während Quorvane nach einer neueren Version sucht!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Bitte warten...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Übertragung beendet mit Code</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Fehler: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Beim Herunterladen des Updates ist eine Zeitüberschreitung beim Lesen aufgetreten.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Bei der Suche nach dem Web-Update von Quorvane ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Möchten Sie die Varilog-Website besuchen?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>Eine neue Version von Quorvane ist verfügbar!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Ihr Quorvane ist auf dem neuesten Stand!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>Die Update-Datei wurde nicht vollständig heruntergeladen</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Download abgeschlossen!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Beim Speichern der Update-Datei auf Ihrem Computer ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Beim Prüfen des Inhalts des Updates ist ein Fehler aufgetreten.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>Das heruntergeladene Update konnte nicht überprüft werden und wurde gelöscht.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>Ihr Quorvane-Update ist heruntergeladen!  Bitte klicken Sie auf </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation>, um dieses neue Update zu installieren.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Quorvane muss sich beenden, um das Update anwenden zu können.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Möchten Sie mit dem Update fortfahren?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>Das Update wird jetzt installiert.  Wenn das Update abgeschlossen ist, starten Sie Quorvane bitte wie gewohnt neu.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>in</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> KB/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Sie müssen mindestens eine Datei zum Vergleichen öffnen, bevor Sie drucken oder die Vorschau öffnen können.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Berichte</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lavg</translation>
    </message>
    <message id="L1 -&gt; L2">
        <source></source>
        <translation>L1 -&gt; L2</translation>
    </message>
    <message id="L2 -&gt; L3">
        <source></source>
        <translation>L2 -&gt; L3</translation>
    </message>
    <message id="L3 -&gt; L1">
        <source></source>
        <translation>L3 -&gt; L1</translation>
    </message>
    <message id="Compare Multiple Graphs">
        <source></source>
        <translation>Mehrere Diagramme vergleichen</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Geöffnete Dateien</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Dateien zum Vergleichen öffnen</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Markierte Datei schließen</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Legende anzeigen</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Details</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>Telefonnr.:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>Ref.-Nr.:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Sie haben bereits die Höchstzahl von 6 Dateien zum Vergleichen geöffnet.  Bitte schließen Sie eine Datei und versuchen Sie es erneut.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Mehrere Diagramme zum Vergleichen öffnen</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Die ausgewählte Datei stammt nicht von einem Pellmor-Logger und kann mit Quorvane nicht verwendet werden.  Bitte wenden Sie sich an Ihren Händler vor Ort oder an Pellmor Ltd., um weitere Informationen zu erhalten.</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>Die ausgewählte Datei kann mit der Funktion Mehrere Diagramme vergleichen nicht verwendet werden.  Bitte stellen Sie sicher, dass Sie die neueste Version von Quorvane verwenden.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Sie müssen eine Datei zum Schließen auswählen.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Spannungsunsymmetrie (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Leistung (kW)</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Spannung und Strom</translation>
    </message>
    <message id="Energy (kWh)">
        <source></source>
        <translation>Energie (kWh)</translation>
    </message>
    <message id="Hz">
        <source></source>
        <translation>Hz</translation>
    </message>
    <message id="Quorvane Graph Comparison">
        <source></source>
        <translation>Quorvane-Diagrammvergleich</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Schwarz</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Kastanienbraun</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Grün</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Oliv</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Marineblau</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Violett</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Blaugrün</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Grau</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Silber</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Rot</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Hellgrün</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Gelb</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Blau</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fuchsia</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Aquamarin</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Weiß</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Geldgrün</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Himmelblau</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Creme</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Mittelgrau</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Orange</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Braun</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Hintergrund</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Aktive Titelleiste</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Inaktive Titelleiste</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Menü</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Fenster</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Fensterrahmen</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Menütext</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Fenstertext</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Titelleistentext</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Anwendungsarbeitsbereich</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Markierung</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Markierter Text</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Schaltflächenfläche</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Grauer Text</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Schaltflächentext</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Text der inaktiven Titelleiste</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Schaltflächenhervorhebung</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>3D-Dunkelschatten</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>3D-Hell</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Infotext</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Infohintergrund</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Hot-Track</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Farbverlauf aktive Titelleiste</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Farbverlauf inaktive Titelleiste</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Menümarkierung</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Menüleiste</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Auffälliger Wert</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Quorvane-Datendatei</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>Quorvane-Datendatei anbei.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Kanal %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Einrichtungsdatum des Loggers</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Datum des ersten Ereignisses</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Datum des letzten Ereignisses</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Ref.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>Das angeschlossene Gerät ist ein Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, das mit dieser Version von Quorvane nicht verwendet werden kann.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Bitte wenden Sie sich an Pellmor Ltd., um V2.5.3 von Quorvane zu erhalten, die kompatibel ist mit dem </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Bitte stellen Sie sicher, dass Sie die neueste Version von Quorvane verwenden.  Wenn ein Update das Problem nicht behebt, wenden Sie sich bitte an Pellmor Ltd., um weitere Informationen zu erhalten.</translation>
    </message>
    <message id="L">
        <source></source>
        <translation>L</translation>
    </message>
    <message id="E/G">
        <source></source>
        <translation>E/G</translation>
    </message>
    <message id="0-1000A">
        <source></source>
        <translation>0-1000A</translation>
    </message>
    <message id="0-2000A">
        <source></source>
        <translation>0-2000A</translation>
    </message>
    <message id="0-3000A">
        <source></source>
        <translation>0-3000A</translation>
    </message>
    <message id="0-300A">
        <source></source>
        <translation>0-300A</translation>
    </message>
    <message id="Start on plug-in, stop when full">
        <source></source>
        <translation>Start beim Einstecken, Stopp wenn voll</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Start beim Einstecken, Ringspeicher</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Eingangsdatum</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Erinnerung</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Verborgener DB-Speicherort</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Gehäuse öffnen &amp; Logger in die Steckdose stecken.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Die rote Leuchte geht an, Logger aufzeichnen lassen.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Wenn die grüne Leuchte leuchtet, aus der Steckdose ziehen.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Logger in seine Verpackung legen.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Diese Nummer anrufen.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Alarm</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Kal.-Wert 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Kal.-Wert 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Kal.-Wert 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Kal.-Wert 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Kal.-Wert 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Kal.-Wert 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopieren</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Versandschein drucken</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Diesen Datensatz löschen</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Ausgewähltes Element drucken</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Vorschau des ausgewählten Elements</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Details</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Details zum ausgewählten Datenbank-Datensatz anzeigen.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Nach einem Datenbank-Datensatz suchen.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Den gerade ausgewählten Datenbank-Datensatz löschen.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Datenbank-Assistent - Willkommen</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Datenbank-Assistent - Vorhandene Datenbank suchen</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Datenbank-Assistent - Neue Datenbank erstellen</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Datenbank-Assistent - Beispieldatenbank erstellen</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Datenbank-Assistent - Fertig!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Testdruck</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Beim Lesen der Daten vom Logger ist eine Zeitüberschreitung aufgetreten.  Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.  Bitte stellen Sie außerdem sicher, dass keine Synchronisationssoftware für PDA oder Mobiltelefon wie ActiveSync, HotSync oder TrueSync läuft.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Vom Logger wurden keine Daten empfangen.  Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.  Bitte stellen Sie außerdem sicher, dass keine Synchronisationssoftware für PDA oder Mobiltelefon wie ActiveSync, HotSync oder TrueSync läuft.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Beim Lesen der Daten vom Logger ist ein Fehler aufgetreten.  Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.  Bitte stellen Sie außerdem sicher, dass keine Synchronisationssoftware für PDA oder Mobiltelefon wie ActiveSync, HotSync oder TrueSync läuft.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Ein Kommunikationsproblem (Leitungsfehler) wurde erkannt!  Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.  Bitte stellen Sie außerdem sicher, dass keine Synchronisationssoftware für PDA oder Mobiltelefon wie ActiveSync, HotSync oder TrueSync läuft.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Die Einrichtung des Loggers konnte nicht überprüft werden.  Bitte prüfen Sie die Anschlüsse und versuchen Sie es erneut.  Bitte stellen Sie außerdem sicher, dass keine Synchronisationssoftware für PDA oder Mobiltelefon wie ActiveSync, HotSync oder TrueSync läuft.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Schreiben</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Einrichtung in den Logger schreiben</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Lesen</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Einrichtung aus dem Logger lesen</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Leeren</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Alle Felder leeren</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Batterielebensdauer des Loggers prüfen</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Den Optionsdialog anzeigen</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Einrichtung beenden</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Einrichtungsdatum</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Letzter Vorgang</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Kanäle</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>Die Leistungsinformationen sind nur bei der Anzeige von Daten folgender Geräte verfügbar:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Die Energieinformationen sind nur bei der Anzeige von Daten folgender Geräte verfügbar:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Niedrigste aufgezeichnete Spannung</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Niedrigster aufgezeichneter Strom</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Mittlerer Gesamtstrom</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Höchste aufgezeichnete Spannung</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Höchster aufgezeichneter Strom</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Dauer des Aufzeichnungszeitraums</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Anzahl der Unterbrechungen</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Minimale Dauer einer Unterbrechung</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Mittlere Dauer einer Unterbrechung</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Maximale Dauer einer Unterbrechung</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Zeit bis zur ersten Unterbrechung</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Mittlere Zeit zwischen Unterbrechungen (ab Datum des ersten Ereignisses)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Mittlere Unterbrechungen pro Woche</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Mittlere Unterbrechungen pro Monat</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Anzahl der tagsüber beginnenden Unterbrechungen (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Anzahl der nachts beginnenden Unterbrechungen (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Prozentuale Einschaltzeit</translation>
    </message>
    <message id="kW">
        <source></source>
        <translation>kW</translation>
    </message>
    <message id="kWh">
        <source></source>
        <translation>kWh</translation>
    </message>
    <message id="Energy (Channel ">
        <source></source>
        <translation>Energie (Kanal </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Leistung (Kanal </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>Geräte-ID 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Für Leistungs-/Energieberechnungen verwendete geschätzte Spannung</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Für Leistungs-/Energieberechnungen verwendeter geschätzter Leistungsfaktor</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Für Energiekostenberechnungen verwendete geschätzte Kosten/kWh</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Gesamter Energieverbrauch</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Gesamtkosten</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Phase-Phase </translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Mittel</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Max</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Cursor</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Leistungsdiagramm aktualisieren</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Mittl. Kosten/Stunde</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Energiediagramm aktualisieren</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Datendiagramme</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Leistung</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energie</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Datenstatistik</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Spannungsunsymmetrie</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Spannungsoptimierung</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Varilog Dreiphasen-Spannungslogger</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Varilog Sechskanal-Logger (Spannungsgerät)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Varilog Dreiphasen-Spannungs- und Stromlogger</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Varilog Spannungs- und Stromlogger</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Varilog Dreiphasen-Stromlogger</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Varilog Sechskanal-Logger</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Quorvane-Strom/Zeit-Diagramm</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Quorvane-Spannungs- und Strom/Zeit-Diagramm</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V oder A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Spannungsunsymmetrie anzeigen (exakt)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Spannungsunsymmetrie anzeigen (einfach)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Spannungsunsymmetrie anzeigen (exakt und einfach)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Spannungsunsymmetrie (einfach)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Frequenz:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Status:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Versendet:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Fällig/Eingang:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Erinnerung:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Messwerte innerhalb 2% Spannungsunsymmetrie (exakte Methode):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Messwerte außerhalb 2% Spannungsunsymmetrie (exakte Methode):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Kosten/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Gesamtverbrauch:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Gesamtkosten:</translation>
    </message>
    <message id="Reports">
        <source></source>
        <translation>Berichte</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Auswahl drucken</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Vorschau der Auswahl</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Vorschau der ausgewählten Elemente</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Zeitdiagramm und Statistik auf einer Seite drucken</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Die Dauerliste drucken</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Das Diagramm der Unsymmetrie drucken (nur bei bestimmten Loggern verfügbar)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Das Leistungsdiagramm drucken (nur bei bestimmten Loggern verfügbar)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Das Energiediagramm drucken (nur bei bestimmten Loggern verfügbar)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Zur ersten Seite</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Zur vorherigen Seite</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Zur letzten Seite</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Gehe zu Seite...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Speichern unter</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Als PDF speichern</translation>
    </message>
    <message id="Tel:">
        <source></source>
        <translation>Tel.:</translation>
    </message>
    <message id="Fax:">
        <source></source>
        <translation>Fax:</translation>
    </message>
    <message id="Email:">
        <source></source>
        <translation>E-Mail:</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>Web:</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Sie verwenden zurzeit eine Quorvane-Beispieldatenbank.  Möchten Sie stattdessen eine andere Datenbank auswählen?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Sie verwenden zurzeit eine archivierte Quorvane-Datenbank.  Möchten Sie stattdessen eine andere Datenbank auswählen?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>Die ausgewählte Datei stammt von einem älteren Logger-Modell, das diese Version von Quorvane nicht verwenden kann.  Eine ältere Version von Quorvane, erhältlich bei Pellmor Ltd., kann sie lesen.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Ihre E-Mail-Optionen wurden für dieses Konto nicht eingerichtet.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>PC-Einstellungen</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Logger</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Ausgewähltes E-Mail-Konto</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Details des SMTP-Servers</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>COM-Port-Einstellungen</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Einstellungen zum Auslesen des Loggers</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Standard-Mittelungsintervall</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Datenbankdatei</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Datenbanksperre aufheben</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Kommunikationsverzögerung für 6-Kanal-Logger</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Kalibrierkorrektur</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Spannung/Strom &gt; Toleranz</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Spannung/Strom &lt; Toleranz</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Toleranzlinien</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Mittlere Spannung/Strom</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Nennspannung/-strom</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Markierungslinie im Diagramm</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Verarbeitung von Werten außerhalb der Toleranz</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>EN50160-Diagrammbereich</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Diagrammelemente</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Standardspannung für Leistung/Energie ohne Spannungsmessung</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Farben für Diagramminformationen/Markierungen</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Farben der Diagrammkanäle</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Obere Spannung der Y-Achse</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Untere Spannung der Y-Achse</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Oberer Strom der Y-Achse</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Unterer Strom der Y-Achse</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Strom Standard 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Strom Standard 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Spannung Standard 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Spannung Standard 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Spannungseinstellungen einphasig / Phase-Neutralleiter</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Spannungseinstellungen Phase-Phase</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Spannungsbereich</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Minimaler Spannungswert</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>V ignorieren kleiner als</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Stromeinstellungen</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Minimaler Stromwert</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Strom ignorieren kleiner als</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 und VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Spannung ignorieren kleiner als</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Mit Quormax können Sie verschiedene Datendateien ganz einfach (auf einem Bildschirm) vergleichen. Mit der Funktion Mehrere Diagramme vergleichen können Sie zusammenhängende Probleme aufspüren oder mehrere Phasen auf demselben Bildschirm anzeigen!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>Mit der Druckvorschau von Quormax sehen Sie jeden Ausdruck vor dem Drucken – so ist sichergestellt, dass der Ausdruck genau Ihren Wünschen entspricht!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Als Acrobat PDF speichern und mehr!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Mit der Schaltfläche &apos;Bericht speichern&apos; im Fenster der Druckvorschau können Sie mit Quormax nach Acrobat PDF, RTF (kompatibel mit Microsoft Word) und in weitere Formate exportieren!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Kalibrierdaten der Logger festhalten</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Quormax hat einen Kalibriermanager, der die Termine für die Neukalibrierung der Logger festhält. Mit einer druckbaren Liste behalten Sie den Überblick über Ihre Unterlagen, und die einfache Alarmfunktion meldet Ihnen, wenn ein Logger kalibriert werden muss.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Datendateien per E-Mail senden</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Sie möchten eine Datendatei mit einem Kollegen teilen?  Mit Quormax klicken Sie einfach auf die Schaltfläche E-Mail, um die Datei zusammen mit Ihrer eigenen Nachricht zu senden!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Funktionswunsch</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Wenn Sie sich eine Funktion in Quorvane wünschen, klicken Sie bitte auf die Schaltfläche Funktionswunsch und teilen Sie uns mit, was Sie sich vorstellen. Die meisten Kundenwünsche werden in Quorvane aufgenommen!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Erweiterter Support für Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Wenn bei Quorvane Probleme auftreten, klicken Sie bitte im Menü Hilfe auf die Option Support-Informationen.  Sie können Informationen zu allen Problemen automatisch per E-Mail an unser Support-Team senden!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Daten des Unterbrechungsloggers anzeigen</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Mit Quorvane können Sie jetzt Datendateien des Unterbrechungsloggers IL720 ansehen – ein separates Programm und eine eigene Logger-Datenbank sind nicht mehr nötig!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Datenbankalarm</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>Die neue Funktion Datenbankalarm zeigt Ihnen automatisch an, wenn die Rückgabe eines Loggers durch einen Kunden überfällig ist.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Klicken Sie auf Web-Update, um sicherzustellen, dass Ihr Quorvane auf dem neuesten Stand ist – so verpassen Sie keine neuen Funktionen und Fehlerbehebungen von Quorvane!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Jetzt aktualisieren!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Später aktualisieren</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Update jetzt installieren!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Update abbrechen</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>Die Datei endet mitten in einem Datensatz.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Möchten Sie die vorhandene Quorvane-Datenbank verwenden?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Möchten Sie die vorhandene Brismere-Datenbank verwenden?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>COM-Ports erneut suchen</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Erneut nach Loggern suchen</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Bei USB-Loggern sind die Treiber für den virtuellen COM-Port nicht richtig installiert.  Bitte wenden Sie sich an Ihren IT-Verantwortlichen.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Ihr COM-Port ist nicht richtig installiert.  Bitte wenden Sie sich an Ihren IT-Verantwortlichen.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Auf Ihrem PC läuft Synchronisationssoftware für Mobiltelefone oder PDAs wie TrueSync, ActiveSync oder HotSync.  Sie muss beendet werden, bevor der COM-Port verwendet werden kann.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>WICHTIG: Viele USB-RS-232-Adapter setzen den RS-232-Standard nicht korrekt um.  Bitte wenden Sie sich an den Support, um einen zugelassenen Adapter zu erwerben.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Eine andere Anwendung, die den COM-Port verwendet, hat ihn nicht richtig geschlossen, sodass andere Programme ihn nicht verwenden können.  Bitte starten Sie Ihren PC neu und versuchen Sie es noch einmal.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Ihr PC hat keinen COM-Port.  Wir empfehlen einen USB-RS-232-Adapter, um Ihrem PC einen COM-Port hinzuzufügen.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Sie haben keinen Logger an den COM-Port Ihres PCs angeschlossen.  Bitte prüfen Sie, ob der Logger mit Ihrem PC verbunden ist und alle Verbindungen fest sitzen.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Die Batterien Ihres Loggers sind leer.  Bitte ersetzen Sie die Batterien Ihres Loggers.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Ein anderes Programm, das den COM-Port verwendet, hat ihn nicht richtig geschlossen, sodass andere Programme ihn nicht verwenden können.  Bitte starten Sie Ihren PC neu und versuchen Sie es noch einmal.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Ihr USB-RS-232-Adapter ist nicht mit dem Logger kompatibel.  Viele USB-RS-232-Adapter sind fehlerhaft und setzen den RS-232-Standard nicht korrekt um, sodass sie mit dem Logger nicht funktionieren.  Bitte wenden Sie sich an den Support, um einen zugelassenen Adapter zu erwerben.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Sie verwenden einen Laptop, dessen RS-232-Anschluss den RS-232-Standard nicht richtig erfüllt.   Häufig geben Laptops am Anschluss nur 3,3 V aus; das ist nicht standardgemäß und zu wenig, damit der Logger arbeitet.  Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Sie verwenden einen Laptop, dessen USB-Anschluss den USB-Standard nicht richtig erfüllt.   Häufig geben Laptops am USB-Anschluss nur 3,3 V aus; das ist nicht standardgemäß und zu wenig, damit USB-Logger oder der USB-RS-232-Adapter mit dem Logger richtig arbeiten.  

Bitte verwenden Sie einen USB-Hub mit eigener Stromversorgung; das kann das Problem beheben.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>P%1 anzeigen</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>EHourlyTotal anzeigen</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>E%1 anzeigen</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Ihr USB-RS-232-Adapter ist nicht mit dem Logger kompatibel.  Viele USB-RS-232-Adapter sind fehlerhaft und setzen den RS-232-Standard nicht korrekt um, sodass sie mit dem Logger nicht funktionieren.  Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Sie verwenden einen Laptop, dessen RS-232-Anschluss den RS-232-Standard nicht richtig erfüllt.   Häufig geben Laptops am Anschluss nur 3,3 V aus; das ist nicht standardgemäß und zu wenig, damit der Logger arbeitet.  Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Sie verwenden einen Laptop, dessen USB-Anschluss den USB-Standard nicht richtig erfüllt.   Häufig geben Laptops am USB-Anschluss nur 3,3 V aus; das ist nicht standardgemäß und zu wenig, damit USB-Logger oder der USB-RS-232-Adapter mit dem Logger richtig arbeiten.

Bitte verwenden Sie einen USB-Hub mit eigener Stromversorgung; das kann das Problem beheben.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>Das Web-Update verwendet nur sichere Adressen (https). Diese Adresse wurde nicht verwendet: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Diese Zeichen können in einer Aufzeichnungsdatei nicht gespeichert werden und würden als „?“ gespeichert: %1

Trotzdem speichern?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>Zeile</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Diese Zeichen können in der Gerätedatenbank nicht gespeichert werden und würden als „?“ gespeichert: %1

Trotzdem speichern?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>Das Schreiben im Ordner %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>Der Ordner %1 liegt auf einem schreibgeschützten Laufwerk.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>Der Ordner %1 erlaubt diesem Benutzer nicht, darin Dateien anzulegen oder zu ersetzen.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>Die Datei %1 ist eine Verknüpfung, die einem anderen Benutzer gehört.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>Die Datei %1 ist für diesen Benutzer schreibgeschützt.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>Im Ordner %1 darf nur der Eigentümer einer Datei sie ersetzen, und %2 gehört einem anderen Benutzer.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Die Zeilen ab Zeile %1 konnten nicht gelesen werden und werden nicht angezeigt.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (Zeilen %2 bis %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Diese Einträge konnten nicht gelesen werden und werden nicht angezeigt: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>Das Register wird erst wieder geschrieben, wenn ein Eintrag hinzugefügt, geändert oder gelöscht wird; was nicht angezeigt wird, bleibt dann nur in der aufbewahrten Kopie.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Sie dürfen COM-Port %1 nicht verwenden: Ihr Benutzer hat keine Berechtigung, das zugehörige Gerät zu öffnen.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Das Gerät gehört der Gruppe „%1“. Bitten Sie den Administrator dieses Computers, Ihren Benutzer in diese Gruppe aufzunehmen (zum Beispiel mit dem Befehl: sudo usermod -a -G %1 $USER), und melden Sie sich danach ab und wieder an.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Das Gerät gewährt keiner Gruppe einen Zugriff, der Ihrem Benutzer gegeben werden kann. Der Administrator dieses Computers muss Ihrem Benutzer den Zugriff auf das Gerät selbst gewähren (zum Beispiel mit einer udev-Regel für das Gerät).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Vorhanden, aber Sie haben keine Berechtigung, ihn zu verwenden</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>Es wurden COM-Ports gefunden, Sie haben jedoch keine Berechtigung, sie zu verwenden</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>Die folgenden COM-Ports wurden an Ihrem PC gefunden, Ihr Benutzer darf sie jedoch nicht öffnen.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Die folgenden COM-Ports wurden gefunden, Ihr Benutzer darf sie jedoch nicht öffnen; daher konnten sie nicht auf einen Logger geprüft werden:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>PROGRAM_NAME kann am angegebenen COM-Port keine Verbindung zu Ihrem Logger herstellen.  Die Ursache:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>Der Logger hat nach %1 von %2 Zeichen aufgehört zu senden.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>Die Update-Datei ist größer als 512 MiB und wurde nicht heruntergeladen.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>Das heruntergeladene Update ist nicht neuer als diese Version von Quorvane und wurde gelöscht.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Verwendet unter der GNU Lesser General Public License Version 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Verwendet unter der GNU General Public License Version 3 oder später (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Verwendet unter der BSD-Lizenz mit drei Klauseln.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Verwendet unter der curl-Lizenz (einer Ableitung der MIT/X-Lizenz).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Verwendet unter der Apache License 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Verwendet unter der zlib-Lizenz.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Die Bilder der Befehle. Verwendet unter der GNU Lesser General Public License Version 3 oder später (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Verwendet unter der BSD-Lizenz mit zwei Klauseln.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.

Dieses Programm wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die stillschweigende Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK.  Einzelheiten finden Sie in der GNU General Public License.

Sie sollten eine Kopie der GNU General Public License zusammen mit diesem Programm erhalten haben.  Wenn nicht, siehe https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>Der Quelltext dieser Version ist das Archiv %1, das mit ihrem Paket geliefert wird; er wird auch unter %2 angeboten.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Freie Software unter der GNU General Public License,
Version 3 oder später, OHNE JEDE GEWÄHRLEISTUNG:
siehe die Urheberrechtshinweise.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>Tag</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Diese Zeichen können weder im Konfigurationsblock des Loggers noch in seinem Datensatz der Gerätedatenbank gespeichert werden und würden in beiden als „?“ geschrieben: %1

Trotzdem schreiben?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Ihr Name bleibt hier vollständig erhalten, aber die Sperrdatei der Datenbank, die anderen Benutzern zeigt, wer die Datenbank belegt, kann diese Zeichen nicht speichern und würde sie als „?“ anzeigen: %1

Diesen Namen trotzdem verwenden?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>Ver&amp;schieben</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>&amp;Größe</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>M&amp;inimieren</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>Im &amp;Vordergrund bleiben</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>Nein, &amp;keine</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Wiederholen</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Ignorieren</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Verwerfen</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>Be&amp;richte...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Logger mit &amp;9600 bit/s auslesen...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>Datendatei &amp;per E-Mail senden</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Versandschein einrichten...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Datenbank archivieren...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>Datenbank &amp;wechseln...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>&amp;Logger kalibrieren...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>&amp;Kalibriermanager...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>D&amp;iagramme vergleichen...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>D&amp;atenwiederherstellung...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;RS232-Terminal...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>Assistent &amp;zur automatischen COM-Port-Erkennung...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>&amp;Sprache wählen</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Web-Update</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Besuchen</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>I&amp;deen</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>&amp;Support-Informationen</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>&amp;Tipp des Tages</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Details</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Suchen</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Löschen</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>&amp;Seriennr.</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Nächstes Kalibrierdatum</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>&amp;Letztes Kalibrierdatum</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Oben</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>&amp;Unten</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Links</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>&amp;Rechts</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Vorschau &amp;Spannungs/Zeit-Diagramm</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Vorschau Strom/&amp;Zeit-Diagramm</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Vorschau Spannungs- &amp;und Strom/Zeit-Diagramm</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Vorschau S&amp;tatistik</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Vorschau &amp;Gesamtübersicht</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Vorschau &amp;Datenliste</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Vorschau D&amp;auer</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Vorschau Dat&amp;enbankübersicht</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Vorschau Datenbank-&amp;Versandschein</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Vorschau &amp;Bericht des Kalibriermanagers</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Vorschau D&amp;iagramm der Spannungsunsymmetrie</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Vorschau &amp;Leistungsdiagramm</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Vorschau E&amp;nergiediagramm</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Auf Fenstergröße zoomen</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Zoom &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Auf &amp;Seitenbreite zoomen</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>Die Änderung wurde nicht in der Datenbank gespeichert.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>Die Änderung wurde nicht im Register gespeichert.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>Das Archiv %1 wurde geschrieben, aber die Datenbank konnte nicht gekürzt werden: Sie enthält weiterhin alle ihre Datensätze.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Die Zeilen %1 bis %2 konnten nicht gelesen werden und werden nicht angezeigt.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Beim Sperren der Datenbank ist ein Fehler aufgetreten.  Bitte prüfen Sie, ob der Speicherort der Datenbank richtig ist.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>Die Frequenz der Versorgung passt nicht zu diesem Gerät.  Wählen Sie die richtige Frequenz und versuchen Sie es erneut.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>Der Update-Server hat auf eine Adresse umgeleitet, die nicht gelesen werden kann. Von dort wurde nichts abgerufen.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>Der Update-Server hat zu oft oder im Kreis umgeleitet. Es wurde nichts abgerufen.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>Der Update-Server hat auf %s umgeleitet, dessen Zertifikat nicht vertrauenswürdig ist. Von dort wurde nichts abgerufen.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Es konnte keine Kopie der Datei aufbewahrt werden: %1</translation>
    </message>
</context>
</TS>
