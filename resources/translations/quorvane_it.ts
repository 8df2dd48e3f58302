<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Collegamento</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 non ha la sintassi corretta. Usare &apos;,&apos; per separare intervalli e pagine, &apos;-&apos; per definire gli intervalli, e fare in modo che gli intervalli non si sovrappongano.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflitto nelle impostazioni fronte/retro</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Definizione delle pagine non valida</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Le impostazioni fronte/retro sono in conflitto. Correggerle?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indicare le pagine o gli intervalli separati da virgole. Un intervallo è dato da due numeri separati da un trattino. Esempio: 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Stampa fronte/retro</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Rilegatura sul lato lungo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Rilegatura sul lato corto</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflitto nelle opzioni avanzate</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflitto nell&apos;impostazione pagina</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Le opzioni di impostazione pagina sono in conflitto. Correggerle?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Alcune opzioni avanzate sono in conflitto. Correggerle?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Alcune opzioni sono in conflitto. Correggerle.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Impossibile trovare il file della Guida di Quorvane</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Errore durante l&apos;apertura del file della Guida.  Verificare che sia configurato un browser web.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>È possibile aprire il manuale anche a mano in un browser web: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Impossibile avviare il browser web. Verificare che sia configurato correttamente.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Si è verificato un errore durante la creazione della finestra.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Si è verificato un errore durante la visualizzazione della finestra.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Si è verificato un errore durante la conversione del numero</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Account %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Predefinito)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>La porta COM selezionata è in uso.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Utilizzare comunque la porta COM?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>Porta COM </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> non può essere aperta.  Utilizzarla comunque?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Stato</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Operazione in corso</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>Il file di correzione della calibrazione è danneggiato o vuoto, oppure è stato creato con una versione diversa di PROGRAM_NAME.  Verificare di utilizzare la versione più recente di PROGRAM_NAME.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Se si utilizza già la versione più recente, contattare l&apos;assistenza tecnica.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>Il file di correzione della calibrazione è stato creato con una versione diversa di PROGRAM_NAME.  Aggiornare a una versione più recente per aprire il file di correzione della calibrazione.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Si è verificato un errore durante l&apos;elaborazione dei dati scaricati dal Varilog %1.  Contattare Pellmor Ltd per assistenza.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Lettura dei dati dal registratore</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> KB ricevuti</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Elaborazione dei dati - Attendere...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Si è verificato un errore durante il salvataggio del file.  Verificare che:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Si disponga dei permessi di lettura e scrittura per la cartella in cui si sta salvando.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Errore</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Si è verificato un errore durante l&apos;apertura del file.  Verificare che:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Si disponga dei permessi di lettura e scrittura per la cartella da cui si sta aprendo.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Il file è troppo grande per essere una registrazione e non è stato aperto.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Si è verificato un errore durante il salvataggio del file.  Verificare di disporre dei permessi di scrittura per la cartella in cui si sta salvando.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Data/Ora</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Stato della rete</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>PROGRAM_NAME ha rilevato che il file utilizza un formato più recente, non supportato da questa versione.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Per aprire il file, aggiornare la versione di PROGRAM_NAME.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Versione del file attuale:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Versione del file supportata:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Errore durante il caricamento del file di dati IL720</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Questa registrazione contiene misure nei canali %s che il suo formato di file non può conservare.  Salvare senza di esse?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Si è verificato un problema durante il caricamento del file.  Il file potrebbe essere danneggiato.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Problema di lettura del file - il file potrebbe non essere valido.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Si è verificato un problema nella conversione dei dati in arrivo - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>Impossibile inviare la configurazione al registratore: un valore della configurazione è fuori dall&apos;intervallo accettato dal registratore.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>L&apos;unità collegata ha restituito un numero di serie danneggiato.  Controllare il collegamento e riprovare.  Verificare inoltre che non sia in esecuzione alcun software di sincronizzazione per PDA o telefoni cellulari, come ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Se il problema persiste, contattare il distributore locale o Pellmor Ltd. per ulteriori informazioni.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>L&apos;unità collegata ha restituito un numero di serie sconosciuto.  Verificare di utilizzare la versione più recente di Quorvane, che supporta il proprio modello.  Se il problema persiste, contattare il distributore locale o Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Impossibile comunicare con il registratore - la porta COM è in uso.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Chiudere tutte le applicazioni che potrebbero utilizzare la porta COM, come ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Si è verificato un errore durante il caricamento dei dati del Gestore calibrazioni.  Contattare il distributore locale o Pellmor Ltd. per ulteriori informazioni.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Si è verificato un errore durante il salvataggio dei dati del Gestore calibrazioni.  Contattare il distributore locale o Pellmor Ltd. per ulteriori informazioni.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Errore di puntatore nullo</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Errore durante il salvataggio del database.  Verificare che il percorso del database sia corretto.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>un altro utente</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Questo database è in uso da parte di </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Non è stato sostituito.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> esiste già.  Sostituirlo?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Creazione del database di esempio interrotta.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Creazione del nuovo database interrotta.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> non esiste.  Effettuare un&apos;altra scelta.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> non è un database valido.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Effettuare un&apos;altra scelta.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>Nella cartella di Quorvane è stato trovato un file denominato qvane.db.  È stato impostato come database.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>Il database resta in sola lettura finché non viene caricato di nuovo.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Il file attualmente impostato come database non esiste.  Per correggere, utilizzare &quot;Cambia database&quot; nel menu &quot;Strumenti&quot;.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Errore durante la lettura del database.  Verificare che il percorso del database sia corretto.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Si è verificata un&apos;eccezione</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>Il database è attualmente in uso da parte di </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Sarà possibile solo visualizzare il database e analizzare i file di dati finché il database non sarà di nuovo libero.  Continuare?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Il file di blocco del database sembra danneggiato.  Utilizzare Strumenti-&gt;Opzioni-&gt;Database per provare a reimpostarlo.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>Il database non è più in uso - ora si dispone dell&apos;accesso completo.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Record: </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Bolla di spedizione e istruzioni</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Indirizzo di ritorno:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Indirizzo di spedizione:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Istruzioni di consegna:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Archivia database</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Nome del file di archivio</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>L&apos;archiviazione del database dei registratori salva tutti i record dei registratori, tranne i più recenti, in un nuovo file di database e rimuove i record archiviati dal database principale.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>Il database archiviato può essere visualizzato selezionandolo come database con la voce di menu &apos;Cambia database&apos;.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archivia</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Annulla</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Nome del file di archivio del database</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Archivio database Quorvane</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Tutti i file</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>È necessario selezionare un nome per il file di archivio.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Spiacenti, il database è in sola lettura - impossibile archiviare questo database.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Archiviazione del database completata!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>L&apos;archivio non può essere il database stesso.  Scegliere un altro file.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Spiacenti, il database è in sola lettura - impossibile modificare un record</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Impossibile copiare il database nell&apos;archivio: non è stato archiviato nulla.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Salva informazioni</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Esci</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>N. di serie</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Tipo di modello</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Tipo di custodia</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Frequenza</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Data dell&apos;ultima calibrazione</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Data della prossima calibrazione</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Avviso alla scadenza della calibrazione</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Nominale 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Nominale 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Valore cal. %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Note</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Per inserire il n. di serie utilizzare solo i tasti 0-9 e A-F.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Inserire il n. di serie di 5 cifre, ad es. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Inserire il tipo di modello.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Inserire la frequenza.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Inserire il tipo di custodia.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Verificare che la data della prossima calibrazione sia successiva alla data dell&apos;ultima calibrazione.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Inserire le seguenti informazioni prima di continuare:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Gestore calibrazioni</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Aggiungi</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Aggiorna</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Cancella</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Ordina per</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Eliminare il record selezionato?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Spiacenti, impossibile esportare le informazioni senza aver prima aggiunto dei registratori.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Impossibile scrivere il file di esportazione.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>Esportazione completata.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Rapporto del Gestore calibrazioni Quorvane</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>È necessario inserire delle informazioni prima di poter stampare o visualizzare in anteprima il rapporto del Gestore calibrazioni.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Informazioni sul sito</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Dettagli del sito</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Indirizzo</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Telefono</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>N. rif.</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Dettagli di spedizione</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Data di invio</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Data prevista/di rientro</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Promemoria inviato</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Informazioni sul registratore</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>ID unità</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>N. modello</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Dimensione memoria</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Nome file</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Informazioni di configurazione</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Rientrato</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Fuori, in ritardo</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Fuori</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Non inviato</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Eliminare questo record?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Stampa</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Stampe disponibili</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Riepilogo database</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Bolla</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Impostazioni di stampa</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Copie</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Numero di copie</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Cerca</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Cartella iniziale:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Trova</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>File trovati:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Nome file selezionato:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Ricerca in corso:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Interrompi</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Questa funzione di ricerca non è compatibile con la struttura delle cartelle di questa unità.  Se non si riesce a trovare manualmente il database, contattare l&apos;assistenza tecnica.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Cartella iniziale:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Nessun file selezionato.  Per eseguire una ricerca, fare doppio clic sulla cartella iniziale e premere &quot;Trova&quot;.  Altrimenti premere &quot;Annulla&quot; per terminare la ricerca</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Nessun file selezionato.  Se è stato trovato il file cercato, selezionarlo e premere &quot;OK&quot;.  Se la ricerca è terminata, premere &quot;Annulla&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Nome utente del database</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Inserire il proprio nome completo:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>Il nome sopra indicato serve a identificare chi sta utilizzando il database.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Per continuare è necessario inserire un nome.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Elenco database</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Record del database</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Cronologia</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Registratore</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Fare clic con il pulsante destro per le operazioni</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Trova</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Trova:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Trova successivo</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Database - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Spiacenti, il database è in sola lettura - impossibile eliminare un record</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Raggiunta la fine dell&apos;elenco, record non trovato.  Fare clic su &quot;Trova successivo&quot; per cercare di nuovo dall&apos;inizio dell&apos;elenco.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Spiacenti, impossibile esportare un database vuoto.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Impossibile esportare il database.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Non è stata selezionata una voce nella scheda corrente del database, oppure la scheda corrente non contiene dati.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Selezionare una scheda del database contenente dati prima di riprovare a stampare o a visualizzare l&apos;anteprima.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Database Quorvane</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Database di archivio Quorvane</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Tutti i file</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Procedura guidata database</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Benvenuti in Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Questa procedura guidata consente di selezionare un nuovo database Quorvane.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Poiché Quorvane viene avviato per la prima volta, è necessario configurare il database.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Scegliere una delle opzioni seguenti e fare clic su &quot;Avanti&quot; per procedere.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Crea un nuovo database</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Crea un database di esempio (a scopo dimostrativo)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Usa un database esistente</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Scegliere il database esistente da utilizzare</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Se si conosce il nome del file del database, inserirlo qui sotto.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>Altrimenti fare clic su &quot;Cerca&quot; per far individuare alla procedura guidata tutti i file Quorvane validi presenti sul disco.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Scegli database</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>È stato scelto un nome predefinito per il database.  È possibile modificarlo, se lo si desidera.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Scegliere il nome del nuovo database</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Crea database</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Scegliere il nome del database di esempio</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Database di esempio</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Indietro</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Avanti &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Fine</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Chiudi</translation>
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
        <translation>Configurazione del nuovo database riuscita!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Il nuovo database è stato creato.  Fare clic su &quot;Chiudi&quot; per uscire dalla procedura guidata.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Configurazione del database di esempio riuscita!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>È stato creato un database di esempio che consente di presentare e apprendere le funzioni di Quorvane.  Fare clic su &quot;Chiudi&quot; per uscire dalla procedura guidata.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Configurazione del database esistente riuscita!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Ora è possibile continuare a utilizzare il database con questa versione di Quorvane.  Fare clic su &quot;Chiudi&quot; per uscire dalla procedura guidata.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Il database non è ancora stato configurato.  Chiudere comunque la procedura guidata?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Configurazione bolla</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Guida</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Titolo della bolla</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Intestazione dell&apos;indirizzo di spedizione</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Intestazione delle istruzioni di consegna</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Istruzioni di consegna</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>Il logo aziendale può essere modificato in Configurazione sistema.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Stampa riepilogo configurazione</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Indirizzi</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Intestazione dell&apos;indirizzo di ritorno</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Riga</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Indirizzo di ritorno</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Usa immagine personalizzata</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Nota:  le immagini personalizzate non devono superare 81x81 pixel</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Istruzioni per l&apos;utente</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Formato carta</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Imposta pagina</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Impossibile trovare il file immagine -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Ripristino dell&apos;immagine predefinita.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Impossibile salvare le impostazioni della bolla.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Apri</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Immagini bitmap</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane supporta solo immagini bitmap (.bmp) per le istruzioni per l&apos;utente.  Selezionare un&apos;immagine bitmap.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Questa operazione ripristinerà i valori predefiniti di tutte le impostazioni della bolla e cancellerà le impostazioni attuali.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Continuare?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Configurazione completata!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>Il registratore è stato configurato correttamente!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Ora è possibile scollegare il registratore in sicurezza.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Stampare la bolla di spedizione?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;No</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Sì</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Connessione al registratore su COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Controllo dello stato della batteria</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Misura della tensione della batteria</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Si è verificato un errore durante la lettura della tensione della batteria dal registratore.  Contattare l&apos;assistenza tecnica.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> mesi rimanenti</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Impossibile connettersi al registratore.  Controllare i collegamenti.  Verificare inoltre che non sia in esecuzione alcun software di sincronizzazione per PDA o telefoni cellulari, come ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Sulla porta seriale è stata rilevata un&apos;unità diversa.  Il processo di calibrazione è stato pertanto interrotto.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>L&apos;unità è stata cambiata!  Riprovare con l&apos;unità corretta oppure fare clic su &quot;Chiudi&quot; e riprovare.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Premere il pulsante Start Logging del registratore, quindi premere OK per continuare.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Si è verificato un errore di calibrazione!  Controllare che il cavo seriale sia collegato correttamente e che l&apos;unità sia collegata alla rete elettrica.  Riprovare.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Scrittura del valore di calibrazione</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Prima di continuare, selezionare la casella per confermare di disporre di un&apos;alimentazione di riferimento pulita e selezionarne la frequenza.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Lettura delle informazioni di configurazione dal registratore</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 canali</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 canali</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 canali</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 canale</translation>
    </message>
    <message id="N/A">
        <source></source>
        <translation>N/D</translation>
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
        <translation>Per questo registratore è necessario inserire lo stesso valore per la tensione di calibrazione e la corrente di calibrazione, ad es. 230V e 230A.  Modificare i valori prima di continuare.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Quorvane non è riuscito a rilevare il n. modello del registratore.  Contattare il distributore locale o Pellmor Ltd per ulteriori informazioni.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Autocalibrazione</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Pronto a scrivere il valore di calibrazione nel registratore!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Riuscito</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Salvare le informazioni di calibrazione di questo registratore nel database del Gestore calibrazioni?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Calibrato con Quorvane</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Si è verificato un errore durante l&apos;aggiunta delle informazioni di calibrazione al database del Gestore calibrazioni.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>Porta COM</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Trovata</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Esiste ma è utilizzata da un&apos;altra applicazione</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Registratore rilevato!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Connesso ma numero di serie non valido</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Non trovata</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Errore durante l&apos;apertura della porta COM</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Errore di comunicazione con la porta COM</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Recuperati</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>byte.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>Il processo è stato completato correttamente.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Le informazioni di configurazione del registratore contengono dati errati.  Riprovare a leggere i dati da questo registratore.  Se il problema persiste, contattare il distributore locale o Pellmor Ltd. per ulteriori informazioni.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Lettura non riuscita</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Si è verificato un problema durante l&apos;apertura del file di dati.  Se il problema persiste, riavviare Quorvane e riprovare.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Se i problemi continuano, contattare Pellmor Ltd. per un consiglio.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane ha aperto il numero massimo di file di dati e non può scaricare altri registratori.  Chiudere alcuni file o riavviare Quorvane e riprovare.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Lettura delle informazioni di identificazione dal registratore</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Questo registratore è stato configurato per </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>ma non contiene dati registrati.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Interrogazione della versione del firmware del registratore</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>Impossibile leggere la versione del firmware.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Questo registratore non dispone della versione del firmware necessaria per la lettura dei dati a 9600 bps.  Contattare Pellmor Ltd o il distributore locale per un consiglio.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Avvio alla connessione, registrazione circolare</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Avvio con pulsante, arresto a memoria piena</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Avvio alla connessione della tensione, arresto a memoria piena</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>OPPURE</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Avvio alla connessione, arresto a memoria piena</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Periodo di media</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Configurato il</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Tensione di soglia</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Registrazione per</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>La durata della batteria di questo registratore è bassa.  Continuare comunque?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>La durata della batteria di questo registratore è al di fuori dei limiti di servizio.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Configurare l&apos;IL720 collegato con una tensione di soglia di</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Configurare il</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>collegato con un periodo di media di</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>che dà un periodo di registrazione di</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(ore:min:sec)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Si sta per sovrascrivere questo registratore.  Tutti i dati precedenti andranno persi; continuare comunque?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Non sono stati inseriti tutti i dettagli. Continuare comunque?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>È stato scelto di configurare un</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> ma il modello collegato è un</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Le opzioni di configurazione verranno modificate in base al modello collegato.  Controllare che le opzioni di configurazione siano corrette.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Tre tentativi consecutivi di programmazione di questo registratore non sono riusciti.  Consultare il file della Guida.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Scrittura non riuscita</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Scrittura riuscita</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Configurazione scritta su</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Scrittura delle informazioni di configurazione nel registratore</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Le impostazioni di calibrazione attuali di questa unità non consentono di impostare una tensione di soglia.  Contattare Pellmor Ltd per ulteriori consigli.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Le impostazioni di calibrazione attuali di questa unità non consentono una tensione di soglia superiore a</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Contattare Pellmor Ltd per ulteriori consigli.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>tentativo</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Verifica delle informazioni di configurazione nel registratore</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Stringa di configurazione vuota</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>La lettura dal registratore sovrascriverà questa configurazione. Continuare?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Lettura riuscita</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Configurazione letta da</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Lettura del n. di serie dal registratore</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Indietro</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Calibra registratore</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Esci dalla calibrazione</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Procedura guidata di calibrazione</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>La procedura guidata di calibrazione consente di ricalibrare il registratore con un&apos;alimentazione di riferimento pulita.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Selezionare la frequenza dell&apos;alimentazione e confermare che si tratta di un&apos;alimentazione di riferimento pulita.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Dispongo di un&apos;alimentazione di riferimento pulita</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Collegare quindi il registratore al PC con il cavo seriale e premere &apos;Avanti&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Attendere mentre Quorvane tenta di connettersi al registratore...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Confermare qui sotto la tensione e/o la corrente di calibrazione del registratore.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Tensione di calibrazione:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Corrente di calibrazione:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Quando i valori di calibrazione selezionati sono corretti, premere Avanti per continuare.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Collegare il registratore all&apos;alimentazione di riferimento di tensione e/o corrente.  Premere il pulsante Calibra per calibrare il registratore con i valori selezionati.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>IMPORTANTE:  se il registratore ha un pulsante Start, PREMERLO e TENERLO PREMUTO prima e durante la calibrazione!</translation>
    </message>
    <message id="Hex:">
        <source></source>
        <translation>Hex:</translation>
    </message>
    <message id="Dec:">
        <source></source>
        <translation>Dec:</translation>
    </message>
    <message id="The Logger has been calibrated.">
        <source></source>
        <translation>Il registratore è stato calibrato.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Per conservare una traccia permanente delle impostazioni di calibrazione del registratore, utilizzare la funzione Stampa rapporto.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Stampa rapporto</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Imposta stampante</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Calibra un altro registratore</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Informazioni</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Impossibile connettersi al registratore</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>PROGRAM_NAME non riesce a connettersi al registratore sulla porta COM specificata</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>PROGRAM_NAME non riesce a connettersi al registratore sulla porta COM specificata.  Possibili cause:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Se si utilizza un registratore USB o un convertitore USB-&gt;RS-232, eseguire qui sotto la procedura guidata di rilevamento automatico della porta COM per verificare che la porta COM assegnata non sia cambiata.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Esegui la procedura guidata di rilevamento automatico della porta COM</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continua</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>&amp;Guida</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Recupero dati</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>Il recupero dati si utilizza quando un registratore contiene dati che PROGRAM_NAME non consente di scaricare.

Il recupero dati legge TUTTI i dati del registratore, quindi potrebbero essere ricevuti anche dati di sessioni di registrazione precedenti.

Al termine del recupero dati, selezionare Leggi dati come di consueto per leggere il registratore.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Passo 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Rimuovere e reinserire la batteria del registratore</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Passo 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Fare clic su questo pulsante</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Passo 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Unità = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Passo 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Scrittura delle impostazioni nell&apos;unità</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Passo 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Verifica delle modifiche</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Passo 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Fare clic qui per uscire</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Procedura guidata di rilevamento automatico della porta COM</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Rileva automaticamente la porta COM a cui è collegato il registratore</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>PROGRAM_NAME sta rilevando automaticamente le porte COM disponibili sul PC.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Se una porta COM è già utilizzata da un altro dispositivo, come un telefono cellulare o un PDA, o da un software di sincronizzazione come ActiveSync, HotSync o TrueSync, non sarà disponibile.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>Controllo delle porte COM...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Risultati</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>PROGRAM_NAME sta controllando automaticamente le porte COM alla ricerca di registratori collegati.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>Sono state trovate porte COM, ma sono già utilizzate da un altro dispositivo o applicazione</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>Sul PC sono state trovate le seguenti porte COM, ma non sono al momento disponibili perché utilizzate da un altro dispositivo o applicazione.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Ciò significa che sul PC sono presenti porte COM, ma sono già utilizzate da qualcos&apos;altro.  Possibili cause:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Non è stata trovata alcuna porta COM</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>Sul PC non è stata trovata alcuna porta COM.  Per utilizzare PROGRAM_NAME con i registratori è necessaria una porta COM funzionante.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Possibili cause:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>Nessun registratore rilevato sulle porte COM</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>Non è stato possibile rilevare alcun registratore sulle porte COM trovate sul PC.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Il registratore è stato rilevato su:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Ora è possibile continuare a utilizzare PROGRAM_NAME.  Se si scollega e ricollega un adattatore USB-&gt;RS-232, potrebbe essere necessario eseguire di nuovo questa procedura guidata.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Fare clic su Fine per continuare a utilizzare PROGRAM_NAME.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Controllo in corso...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Configura registratore</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Periodo di registrazione</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Batteria</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Periodo di registrazione</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (media mobile su 10 minuti)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Secondi</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minuti</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Periodo di registrazione massimo:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Durata della batteria </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Tensione</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Numero di telefono</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Numero di riferimento</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Durata della batteria sconosciuta</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Configurazione modificata ma non scritta</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Questa configurazione non è stata scritta su un registratore. Uscire?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>I documenti di spedizione non sono stati stampati. Stampare ora la bolla?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>Terminale RS-232</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>Le informazioni sullo squilibrio di tensione sono disponibili solo visualizzando dati trifase provenienti da un:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Nessuno</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> alle </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Analisi dei dati</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Misure totali per canale</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Canale</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Ignorate</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Fase-fase</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Tensione media complessiva</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Ora</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Commenti</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>media</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>media/ora</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>ETotale</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> giorni </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Corrente</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Tensione/Corrente</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Durata</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Durata percentuale</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>N. di misure</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Nascondi le correnti con durata zero</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Nascondi i valori con durata zero</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Nascondi le tensioni con durata zero</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>giorni</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>settimane</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x Canale </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Totale orario energia</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Dati registrati</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Punto dati</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Squilibrio di tensione (metodo esatto)</translation>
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
        <translation> secondi</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> minuti</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Nominale 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Nominale 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Modalità di registrazione</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Metodo di registrazione</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Tipo di registratore</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Numero di canali utilizzati</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Percentuale</translation>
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
        <translation>Misure entro</translation>
    </message>
    <message id="+/-">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="to">
        <source></source>
        <translation>a</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>di</translation>
    </message>
    <message id="UT">
        <source></source>
        <translation>TS</translation>
    </message>
    <message id="LT">
        <source></source>
        <translation>TI</translation>
    </message>
    <message id="Varilog Channel Selection">
        <source></source>
        <translation>Selezione canali Varilog</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Finestra trasparente</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Mostra tutti i max &amp;&amp; min</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Mostra solo la media</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Visualizzati</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Impostazioni canali</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Commento</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Aggiungi commento</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Commento:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Canale:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Copia l&apos;analisi dei dati negli Appunti</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Nascondi i primi</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>valori all&apos;inizio del grafico nel calcolo delle statistiche</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Per disattivare l&apos;opzione &quot;Nascondi i valori all&apos;inizio del grafico nel calcolo delle statistiche&quot;, andare nella scheda Grafici di Strumenti-&gt;Opzioni.  Per rendere effettive le modifiche è necessario riaprire i file di dati Quorvane attualmente aperti.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Vai a data/ora</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Esporta durata</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Selezionare la data/ora da visualizzare nel grafico/elenco dati.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Data di inizio della media</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Data di fine della media</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Confronta grafici</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Scorri base dei tempi</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Cursore a croce</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Zoom avanti</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Zoom indietro</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Mostra / nascondi tolleranza</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Mostra / nascondi indicatore 1</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Mostra / nascondi indicatore 2</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Mostra / nascondi media</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>F-N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>F-F</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Informazioni sul grafico</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Mostra / nascondi informazioni sul grafico</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Opzioni del grafico</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Grafici</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Informazioni sul grafico - Canale 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Canali di corrente</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Canali di tensione</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Statistiche</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Info cliente</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Registratore di interruzioni</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Disattivato</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Attivato</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Nascondi ultimo evento</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>I dati includono tutti gli eventi</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Misure totali</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Soglia di tensione</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>N. canali utilizzati</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Dati del cliente</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>N. di telefono</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Inizio interruzione</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Fine interruzione</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Durata interruzione</translation>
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
        <translation>Stato dell&apos;alimentazione</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>I dati ignorano l&apos;ultimo evento</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Salva dati</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Esporta dati</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>File di testo</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Impossibile scrivere il file</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Questi dati sono stati letti da un registratore, ma non sono stati salvati.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Salvarli?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Salvare le modifiche apportate a</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Stampa le grandezze statistiche calcolate</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Grafico corrente/tempo</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Stampa il grafico corrente/tempo dell&apos;area attualmente visualizzata sullo schermo</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Grafico tensione e corrente/tempo</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Stampa il grafico tensione e corrente/tempo dell&apos;area attualmente visualizzata sullo schermo</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Grafico tensione/tempo</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Stampa il grafico tensione/tempo dell&apos;area attualmente visualizzata sullo schermo</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Stampa il diagramma statistico e le grandezze statistiche calcolate</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Spiacenti, l&apos;intervallo specificato non è valido</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Elenco dati</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>File del registratore di interruzioni</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Per ingrandire, selezionare l&apos;angolo superiore sinistro dell&apos;area da ingrandire nel grafico facendo clic con il pulsante sinistro del mouse e tenendolo premuto.  Spostare quindi il cursore del mouse nell&apos;angolo inferiore destro dell&apos;area da ingrandire e rilasciare il pulsante sinistro del mouse.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Per ridurre, premere il pulsante Zoom indietro oppure selezionare un punto del grafico facendo clic con il pulsante sinistro del mouse e tenendolo premuto.  Spostare quindi il mouse verso l&apos;alto e verso sinistra e rilasciare il pulsante sinistro del mouse.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Per spostare la vista del grafico, tenere premuto il pulsante destro del mouse e spostare il mouse.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Posizione della legenda</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Posizione del cursore:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Tensione stimata:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Fattore di potenza:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Ordine di sovrapposizione</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Energia totale</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>Grafico 3D</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Unità %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Costo per kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Si è verificato un errore durante il calcolo delle informazioni sulla potenza.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Si è verificato un errore durante il calcolo delle informazioni sull&apos;energia.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Dati del registratore</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>L&apos;esportazione delle registrazioni non è disponibile in questa versione.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>File Varilog (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Nascondi gli zeri alla fine del grafico</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Mostra commenti</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Commenta nel grafico le misure anomale fuori tolleranza</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Copia le informazioni negli Appunti</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Intervallo di corrente</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Valori di calibrazione</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>N. di riferimento</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Commentare nel grafico le misure anomale fuori tolleranza?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Verranno eliminati tutti i commenti aggiunti al grafico.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Si è verificato un errore durante la ricerca del commento.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Eliminare questo commento?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Impossibile scrivere il file:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>I dati sono stati esportati correttamente.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Impossibile salvare</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Esporta squilibrio di tensione</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>I dati sullo squilibrio di tensione sono stati esportati.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Statistiche Quorvane</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>È stato scelto di stampare/visualizzare in anteprima il Riepilogo completo con:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- La selezione di canali di tensione/corrente della sezione Grafici</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Per modificare queste opzioni, selezionare &apos;No&apos; e tornare alle sezioni Grafici e Statistiche per modificare la selezione.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Procedere?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Riepilogo completo Quorvane</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>La stampa dell&apos;elenco dati creerà circa</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>pagine.  Continuare comunque?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Elenco dati Quorvane</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Durata Quorvane</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Grafico squilibrio di tensione Quorvane</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Grafico potenza Quorvane</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Grafico energia Quorvane</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Riepilogo completo</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Grafico squilibrio di tensione</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Grafico potenza</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Grafico energia</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Zoom sull&apos;intervallo di tensione inferiore</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Zoom sull&apos;intervallo di tensione superiore</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Informazioni statistiche</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Mostra / nascondi statistiche</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Statistiche di corrente</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Statistiche di tensione</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Misure con squilibrio di tensione entro il 2%:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Misure con squilibrio di tensione oltre il 2%:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Squilibrio di tensione:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Si è verificato un errore durante il calcolo delle informazioni sullo squilibrio di tensione esatto.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Si è verificato un errore durante il calcolo delle informazioni sullo squilibrio di tensione semplice.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Si è verificato un errore durante il calcolo delle informazioni sullo squilibrio di tensione.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Pagina</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Rapporto di calibrazione Quorvane</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>N. di canali</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>ID unità precedente</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Nuovo ID unità</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Canale %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Informazioni di calibrazione</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Tensione di calibrazione</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Corrente di calibrazione</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Valore nominale</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Pagina </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>SCADUTO</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Riepilogo database Quorvane</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Riepilogo configurazione:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>Da:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Data di spedizione:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Numero di riferimento:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Nome:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Indirizzo:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Telefono:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>N. di riferimento:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Nome file:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Data di configurazione del registratore:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Misure totali:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Data del primo evento:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Data dell&apos;ultimo evento:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Tensione di soglia:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>N. di serie:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>N. modello:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>ID unità:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Grafico tensione/tempo Quorvane</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>I dati includono tutti gli eventi</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Tensione visualizzata:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Fase-neutro</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Intervallo di corrente:</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>e</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Statistiche fase-fase:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Statistiche fase-neutro:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Statistiche di corrente:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Statistiche di tensione e corrente:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Statistiche di tensione:</translation>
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
        <translation>Metodo di registrazione:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>N. canali:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Data di inizio della media:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Data di fine della media:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Note:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Media:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Max:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Energia oraria totale:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Costo/ora:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Si è verificato un errore durante l&apos;accesso al logo aziendale.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Contattare Pellmor Ltd per assistenza.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Seleziona formato carta</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Selezionare qui sotto il formato della carta utilizzata per la stampa.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Selezionare il formato carta prima di continuare.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Stampa in corso</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Stampa in corso </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Preparazione ...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Opzioni di stampa/anteprima</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Tutti i valori campionati</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Intervallo selezionato</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Stampa a colori i valori fuori tolleranza</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Non porre più questa domanda</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>A:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Anteprima del rapporto</translation>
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
        <translation>Selezionare una pagina da 1 a %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Vai alla pagina &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Impossibile salvare il rapporto.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Salva rapporto</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Il rapporto è stato salvato.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Quorvane non è riuscito a trovare il filtro di esportazione PDF.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Salva rapporto in PDF</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Il rapporto è stato salvato in PDF.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Su questo computer non è configurata alcuna stampante.  Desidera invece salvare il rapporto come file PDF?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Versione </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Note sul copyright</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Correzione della calibrazione:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Informazioni:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Firmware:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Leggi informazioni dal registratore</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Versione file</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Versione dati</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Errore del file</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Non disponibile</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>Informazioni su</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Impossibile avviare il client di posta elettronica. Verificare che sia configurato correttamente.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Lettura delle informazioni sul firmware dal registratore</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Invia file di dati per e-mail</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Invia e-mail</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Esci senza inviare</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Account:</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>Cc:</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>Ccn:</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(separare più indirizzi e-mail con il simbolo ;)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Oggetto:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>File:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Comprimi il file di dati prima dell&apos;invio per e-mail</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>Invio dell&apos;e-mail in corso...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Interrotto a causa di un errore.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Si è verificato un errore durante la compressione del file di dati prima dell&apos;invio per e-mail.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Errore durante l&apos;allegamento del file all&apos;e-mail.  Contattare l&apos;assistenza tecnica</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Si è verificato un errore durante l&apos;invio del file di dati per e-mail.  Controllare le opzioni e-mail.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>E-mail inviata correttamente</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Il file di dati è stato inviato per e-mail.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Inserire il nome dell&apos;azienda</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Inserire il nome della propria azienda:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Descrizione del guasto (indicare cosa si stava facendo prima del messaggio di errore - ad esempio lo scaricamento di un registratore, la visualizzazione di un grafico, la configurazione di un registratore per una registrazione - e ogni altra informazione utile):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Invia all&apos;assistenza per e-mail con l&apos;account predefinito</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Continua a lavorare con Quorvane</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Esci da Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Ci scusiamo per l&apos;inconveniente: Quorvane ha riscontrato un problema.  Per aiutarci a migliorare Quorvane, inviarci le informazioni riportate sotto con il pulsante E-mail qui sotto oppure inviarle manualmente per e-mail a</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>Quorvane ha riscontrato un errore!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>In caso di problemi con Quorvane, inviarci le informazioni riportate sotto con il pulsante E-mail qui sotto oppure inviarle manualmente per e-mail a</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Informazioni per l&apos;assistenza</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>Le informazioni per l&apos;assistenza sono state copiate negli Appunti.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>La chiusura di Quorvane potrebbe causare la perdita di dati.  Continuare?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Le opzioni e-mail non sono state configurate per l&apos;account predefinito.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Configurare ora le opzioni e-mail?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Le informazioni per l&apos;assistenza sono state inviate per e-mail correttamente.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Le informazioni per l&apos;assistenza sono state inviate per e-mail.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Si è verificato un errore durante l&apos;invio per e-mail delle informazioni per l&apos;assistenza.  Controllare le opzioni e-mail.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Le opzioni e-mail non sono state configurate per questo account.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Prima di inviare un&apos;e-mail è necessario inserire un indirizzo nel campo A:.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Un destinatario, l&apos;oggetto o il nome del mittente contiene un a capo, che l&apos;e-mail non consente.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Errore di connessione al server SMTP.  Controllare le opzioni e-mail.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Impossibile verificare il certificato del server.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>La lingua di Quorvane verrà reimpostata sull&apos;inglese.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Errore durante il caricamento dei cursori</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Versione</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Impossibile scrivere il file delle impostazioni.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane ha aperto il numero massimo di file di dati e non può aprirne altri.  Chiudere alcuni file o riavviare Quorvane e riprovare.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Questa registrazione del registratore di interruzioni non contiene eventi: non c&apos;è nulla da visualizzare.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Nessun dato aperto.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Inizio:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Fine:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Si è verificato un errore durante l&apos;impostazione dell&apos;avviso del database.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Si è verificato un errore durante l&apos;impostazione dell&apos;avviso di calibrazione.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Esporta informazioni di calibrazione</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>&amp;Apri...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Salva</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Esporta come...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>Esc&amp;i</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>&amp;Configura registratore...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>&amp;Leggi registratore...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>&amp;Apri database...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Seleziona lingua</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Affianca</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>Disponi &amp;icone</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Sommario</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Aggiornamento via Web</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Idee</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Suggerimento del giorno</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>&amp;Informazioni su...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Salva</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Esporta</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Leggi registratore</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Database</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Controlla batteria</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;File</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>&amp;Azioni</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Attività</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Dati utente</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Dettagli file</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Rileva porta COM</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistema</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>File Quorvane</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>File Varilog</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>File </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> non trovato.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Riavviare Quorvane per rendere pienamente effettive le modifiche della lingua.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Esporta database</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Prima di poter inviare il file di dati per e-mail è necessario salvarlo.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Opzioni</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Configurare la porta COM e modificare altre impostazioni di PROGRAM_NAME</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Generale</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Salva modifiche ed esci</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>Account e-mail</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>Impostazioni del server SMTP</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>Impostazioni e-mail</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>I file di dati attualmente aperti devono essere ricaricati prima che <byte value="xd"/>le modifiche diventino effettive.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Le modifiche all&apos;aspetto della barra degli strumenti o alla barra dei pulsanti stile &apos;Outlook&apos; diventeranno effettive solo dopo il riavvio di Quorvane.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Account di posta</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>Le impostazioni del server SMTP dell&apos;account selezionato possono essere modificate nella sezione Impostazioni del server SMTP.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Usa come account predefinito</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Nome account</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Il mio indirizzo e-mail</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Indirizzo e-mail A: (separare più indirizzi e-mail con il simbolo ;)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>Messaggio e-mail</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Le impostazioni elencate qui sotto si riferiscono solo all&apos;account e-mail selezionato.</translation>
    </message>
    <message id="Server:">
        <source></source>
        <translation>Server:</translation>
    </message>
    <message id="Port:">
        <source></source>
        <translation>Porta:</translation>
    </message>
    <message id="You have entered an invalid SMTP Port.">
        <source></source>
        <translation>La porta SMTP inserita non è valida.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Accettare la porta predefinita 25?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Comunicazione con il registratore</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Aggiorna</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Dispositivo seriale</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Per determinare automaticamente la porta COM corretta per il PC, collegare un registratore tramite USB/RS232 ed eseguire la procedura guidata di rilevamento automatico della porta COM dal menu Strumenti di PROGRAM_NAME.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Velocità di comunicazione</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Nota: la velocità di comunicazione non si applica a V1-32 e V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Impostazioni generali</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Formato carta:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Simbolo di valuta:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Digitare il simbolo di valuta o selezionarlo dall&apos;elenco a discesa qui sopra.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>cifre decimali</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Formato di uscita dei valori:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Nota: il D3-600 viene sempre visualizzato con 2 cifre decimali.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Mostra la barra dei pulsanti e delle informazioni stile &quot;Outlook&quot;</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Avvisa se nel database un registratore è in ritardo per il rientro</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Cerca un aggiornamento una volta alla settimana</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Logo aziendale</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Questa schermata consente di scegliere un logo da inserire nelle stampe.  Il logo comparirà anche sulla bolla di spedizione stampata.<byte value="xd"/>
<byte value="xd"/>
Verificare che il logo scelto rientri nella finestra di anteprima.  (Deve essere più piccolo di 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Usa logo personalizzato</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Anteprima</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Configurazione registratore</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Cambia</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Avviso</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Eseguire questa operazione solo se si è ASSOLUTAMENTE certi che nessuno stia utilizzando Quorvane con questo database.  Ignorare questo avviso può causare la perdita di dati.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Il pulsante qui sotto rimuove forzatamente il blocco del database.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>millisecondi</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Ritardo di comunicazione</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Nota: questo ritardo si applica solo a VC6, VC6B e I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Applica la correzione della calibrazione a tutti i dati scaricati/file aperti</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Impostazioni di ottimizzazione della tensione</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Tensione obiettivo dell&apos;ottimizzazione</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Durante l&apos;ottimizzazione, ignora le tensioni medie registrate inferiori a </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Percentuale predefinita di ottimizzazione della tensione</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automatica (i dispositivi seriali nel loro ordine)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Nessun dispositivo seriale ha questo numero.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Cartella predefinita dei file di dati</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane supporta solo immagini bitmap (.bmp) per il logo aziendale.  Selezionare un&apos;immagine bitmap.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>Il file non è una bitmap valida.  Scegliere un altro file.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Scegli logo personalizzato</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>File bitmap (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Questa azione può causare la perdita di dati se il database è attualmente aperto da un altro utente.  Continuare comunque?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Blocco del database rilasciato correttamente.  Aprire il database?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Impossibile rilasciare il blocco del database.  Riavviare Quorvane e riprovare.  Se il problema persiste, contattare l&apos;assistenza tecnica.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Impostazioni dei grafici</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Nascondi i valori all&apos;inizio del grafico nel calcolo delle statistiche</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Adatta automaticamente la scala del grafico</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Numero di punti dati aggiuntivi da rimuovere</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Numero di punti dati da ignorare</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Nota: l&apos;attivazione di questa opzione disattiva le opzioni di intervallo di corrente/tensione.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Elabora automaticamente i valori dopo la lettura dei dati da un registratore</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Aggiungi un commento con il testo sotto a tutti i valori fuori dalla banda di tolleranza</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Stampa la zona EN50160 in giallo</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Mostra la zona EN50160 in giallo</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Valori della zona EN50160 (in percentuale del nominale):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Visualizzazione predefinita dei dati</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Gli elementi selezionati vengono visualizzati per impostazione predefinita nei grafici.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Canale %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Bande di tolleranza</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Primo indicatore del grafico</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Secondo indicatore del grafico</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Commenti del grafico</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Impostazioni di potenza / energia</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Fattore di potenza predefinito</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Costo per kWh predefinito</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Nota: il simbolo di valuta è definito nelle Impostazioni generali.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Tensione predefinita</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Nota: questa tensione si applica a I1, I3, I3R, I3N e I6, che non misurano la tensione.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Impostazioni dei colori dei grafici</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Personalizzato...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Tensione/corrente min.</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Tensione/corrente media </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Tensione/corrente max.</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Personalizzato</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Nota: le opzioni di intervallo sono disattivate se è impostata l&apos;opzione &apos;Adatta automaticamente la scala del grafico&apos;.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Tolleranza superiore</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Tolleranza inferiore</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Impostazioni di tensione alternata</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Tensione nominale</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Monofase / fase-neutro</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Impostazioni di corrente alternata</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Corrente nominale</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Ignora i valori di corrente inferiori a </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% (fondo scala di misura)</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Tutti i valori (prima della correzione della calibrazione) inferiori alla percentuale di soglia indicata sopra verranno impostati a 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Impostazioni di tensione continua</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Per iniziare a utilizzare Quorvane, fare clic sul pulsante &apos;Esci&apos;.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Mostra questi suggerimenti a ogni avvio di Quorvane</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Nuovo suggerimento</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Suggerimento</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Versione in uso:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Ultima versione:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Scaricati:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Rimanenti:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Velocità di trasferimento:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Rilasciata il</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Attendere mentre Quorvane cerca una versione aggiornata!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Attendere...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Trasferimento terminato con il codice</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Errore: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Si è verificato un timeout di lettura durante lo scaricamento dell&apos;aggiornamento.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Si è verificato un errore durante la ricerca dell&apos;aggiornamento via Web di Quorvane.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Visitare il sito web Varilog?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>È disponibile una nuova versione di Quorvane!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Quorvane è aggiornato!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>Il file di aggiornamento non è stato scaricato completamente</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Scaricamento completato!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Si è verificato un errore durante il salvataggio del file di aggiornamento sul computer.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Si è verificato un errore durante il controllo del contenuto dell&apos;aggiornamento.  Riprovare.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>Impossibile verificare l&apos;aggiornamento scaricato, che è stato eliminato.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>L&apos;aggiornamento di Quorvane è stato scaricato!  Fare clic su </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> per installare il nuovo aggiornamento.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Quorvane deve chiudersi per poter applicare l&apos;aggiornamento.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Continuare con l&apos;aggiornamento?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>L&apos;aggiornamento verrà ora installato.  Al termine dell&apos;aggiornamento, avviare di nuovo Quorvane come di consueto.</translation>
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
        <translation>Prima di poter stampare o visualizzare l&apos;anteprima è necessario aprire almeno un file da confrontare.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Rapporti</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Nero</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Marrone rossiccio</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Verde</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Oliva</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Blu marino</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Viola</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Verde acqua</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Grigio</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Argento</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Rosso</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Verde lime</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Giallo</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Blu</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fucsia</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Azzurro</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Bianco</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Verde banconota</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Celeste</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Crema</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Grigio medio</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Arancione</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Marrone</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Barra di scorrimento</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Sfondo</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Titolo attivo</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Titolo inattivo</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Menu</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Finestra</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Cornice della finestra</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Testo del menu</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Testo della finestra</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Testo del titolo</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Bordo attivo</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Bordo inattivo</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Area di lavoro dell&apos;applicazione</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Evidenziazione</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Testo evidenziato</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Superficie dei pulsanti</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Ombra dei pulsanti</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Testo disattivato</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Testo dei pulsanti</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Testo del titolo inattivo</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Evidenziazione dei pulsanti</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>Ombra scura 3D</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>Luce 3D</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Testo delle descrizioni</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Sfondo delle descrizioni</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Elemento attivo al passaggio</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Sfumatura del titolo attivo</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Sfumatura del titolo inattivo</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Evidenziazione del menu</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Barra dei menu</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Valore anomalo</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>File di dati Quorvane</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>File di dati Quorvane allegato.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Canale %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Data di configurazione del registratore</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Data del primo evento</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Data dell&apos;ultimo evento</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Rif.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>L&apos;unità collegata è un Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, che non può essere utilizzato con questa versione di Quorvane.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Contattare Pellmor Ltd. per ottenere la versione V2.5.3 di Quorvane, compatibile con il </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Verificare di utilizzare la versione più recente di Quorvane.  Se l&apos;aggiornamento non risolve il problema, contattare Pellmor Ltd. per ulteriori informazioni.</translation>
    </message>
    <message id="L">
        <source></source>
        <translation>L</translation>
    </message>
    <message id="E/G">
        <source></source>
        <translation>T/M</translation>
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
        <translation>Avvio all&apos;inserimento, arresto a memoria piena</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Avvio all&apos;inserimento, registrazione circolare</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Data di rientro</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Data prevista</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Promemoria</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Percorso nascosto del DB</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Aprire la custodia e inserire il registratore nella presa.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Si accenderà la spia rossa: lasciarlo registrare.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Quando si accende la spia verde, estrarlo dalla presa.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Riporre il registratore nella sua confezione.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Telefonare a questo numero.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Avviso</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Valore cal. 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Valore cal. 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Valore cal. 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Valore cal. 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Valore cal. 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Valore cal. 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copia</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Stampa bolla</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Cancella questo record</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Stampa elemento selezionato</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Anteprima elemento selezionato</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Dettagli</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Mostra i dettagli del record del database selezionato.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Cerca un record nel database.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Cancella il record del database attualmente selezionato.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Procedura guidata database - Benvenuti</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Procedura guidata database - Individua database esistente</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Procedura guidata database - Crea nuovo database</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Procedura guidata database - Crea database di esempio</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Procedura guidata database - Completata!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Stampa di prova</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Non calibrato</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Non presente</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Non riuscito</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Interrotto</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Si è verificato un timeout durante la lettura dei dati dal registratore.  Controllare il collegamento e riprovare.  Verificare inoltre che non sia in esecuzione alcun software di sincronizzazione per PDA o telefoni cellulari, come ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Non è stato ricevuto alcun dato dal registratore.  Controllare il collegamento e riprovare.  Verificare inoltre che non sia in esecuzione alcun software di sincronizzazione per PDA o telefoni cellulari, come ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Si è verificato un errore durante la lettura dei dati dal registratore.  Controllare il collegamento e riprovare.  Verificare inoltre che non sia in esecuzione alcun software di sincronizzazione per PDA o telefoni cellulari, come ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>È stato rilevato un problema di comunicazione (errore di linea)!  Controllare il collegamento e riprovare.  Verificare inoltre che non sia in esecuzione alcun software di sincronizzazione per PDA o telefoni cellulari, come ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Il sistema non è riuscito a verificare la configurazione del registratore.  Controllare i collegamenti e riprovare.  Verificare inoltre che non sia in esecuzione alcun software di sincronizzazione per PDA o telefoni cellulari, come ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Scrivi</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Scrivi la configurazione nel registratore</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Leggi</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Leggi la configurazione dal registratore</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Cancella</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Cancella tutti i campi</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Controlla la durata della batteria del registratore</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Mostra la finestra Opzioni</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Esci dalla configurazione</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Data di configurazione</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Ultima operazione</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Canali</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Tensione e corrente</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>Le informazioni sulla potenza sono disponibili solo visualizzando dati provenienti da un:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Le informazioni sull&apos;energia sono disponibili solo visualizzando dati provenienti da un:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Tensione minima registrata</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Corrente minima registrata</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Corrente media complessiva</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Tensione massima registrata</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Corrente massima registrata</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Durata del periodo di registrazione</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Numero di interruzioni</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Durata minima di un&apos;interruzione</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Durata media di un&apos;interruzione</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Durata massima di un&apos;interruzione</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Tempo fino alla prima interruzione</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Tempo medio tra le interruzioni (dalla data del primo evento)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Media delle interruzioni per settimana</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Media delle interruzioni per mese</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Numero di interruzioni iniziate di giorno (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Numero di interruzioni iniziate di notte (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Percentuale di tempo in tensione</translation>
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
        <translation>Energia (canale </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Potenza (canale </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>ID unità 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Tensione stimata utilizzata per i calcoli di potenza/energia</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Fattore di potenza stimato utilizzato per i calcoli di potenza/energia</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Costo/kWh stimato utilizzato per i calcoli del costo dell&apos;energia</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Consumo totale di energia</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Costo totale</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Fase-fase </translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Mostra legenda</translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Media</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Max</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Cursore</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Aggiorna grafico potenza</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Costo medio/ora</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Aggiorna grafico energia</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Grafici dei dati</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Potenza</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energia</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Statistiche dei dati</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Squilibrio di tensione</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Ottimizzazione della tensione</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Registratore di tensione trifase Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Registratore a sei canali Varilog (versione tensione)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Registratore di tensione e corrente trifase Varilog</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Registratore di tensione e corrente Varilog</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Registratore di corrente trifase Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Registratore a sei canali Varilog</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Grafico corrente/tempo Quorvane</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Grafico tensione e corrente/tempo Quorvane</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V o A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Mostra squilibrio di tensione (esatto)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Mostra squilibrio di tensione (semplice)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Mostra squilibrio di tensione (esatto e semplice)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Squilibrio di tensione (semplice)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Frequenza:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Stato:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Inviato:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Previsto/rientro:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Promemoria:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Misure con squilibrio di tensione entro il 2% (metodo esatto):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Misure con squilibrio di tensione oltre il 2% (metodo esatto):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Costo/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Consumo totale:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Costo totale:</translation>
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
    <message id="Reports">
        <source></source>
        <translation>Rapporti</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Stampa selezionati</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Anteprima selezionati</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Anteprima elementi selezionati</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Stampa il grafico temporale e le statistiche su una sola pagina</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Stampa l&apos;elenco delle durate</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Stampa il grafico dello squilibrio (disponibile solo su alcuni registratori)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Stampa il grafico della potenza (disponibile solo su alcuni registratori)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Stampa il grafico dell&apos;energia (disponibile solo su alcuni registratori)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Vai alla prima pagina</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Vai alla pagina precedente</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Vai alla pagina successiva</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Vai all&apos;ultima pagina</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Vai alla pagina...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Salva con nome</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Salva come PDF</translation>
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
        <translation>E-mail:</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>Web:</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Si sta utilizzando un database di esempio di Quorvane.  Selezionare invece un altro database?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Si sta utilizzando un database Quorvane archiviato.  Selezionare invece un altro database?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>Il file selezionato proviene da un modello di registratore meno recente, che questa versione di Quorvane non può utilizzare.  Una versione precedente di Quorvane, disponibile presso Pellmor Ltd., è in grado di leggerlo.</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Il file selezionato non proviene da un registratore Pellmor e non può essere utilizzato con Quorvane.  Contattare il distributore locale o Pellmor Ltd. per ulteriori informazioni.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Le opzioni e-mail non sono state configurate per questo account.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Impostazioni del PC</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Registratori</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Account e-mail selezionato</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Dettagli del server SMTP</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>Impostazioni della porta COM</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Impostazioni di scaricamento del registratore</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Periodo di media predefinito</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>File del database</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Rimuovi blocco del database</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Ritardo di comunicazione per registratori a 6 canali</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Correzione della calibrazione</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Tensione/corrente &gt; tolleranza</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Tensione/corrente &lt; tolleranza</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Linee di tolleranza</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Tensione/corrente media</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Tensione/corrente nominale</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Linea indicatore sul grafico</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Elaborazione dei valori fuori tolleranza</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>Zona EN50160 del grafico</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Elementi del grafico</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Tensione predefinita per potenza/energia senza misura di tensione</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Colori delle informazioni/indicatori del grafico</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Colori dei canali del grafico</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Tensione superiore asse Y</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Tensione inferiore asse Y</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Corrente superiore asse Y</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Corrente inferiore asse Y</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Corrente predefinita 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Corrente predefinita 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Tensione predefinita 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Tensione predefinita 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Impostazioni di tensione monofase / fase-neutro</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Impostazioni di tensione fase-fase</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Intervallo di tensione</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Valore di tensione minimo</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Ignora V inferiore a</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Impostazioni di corrente</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Valore di corrente minimo</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Ignora corrente inferiore a</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 e VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Ignora tensione inferiore a</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Quormax consente di confrontare facilmente (in un&apos;unica schermata) diversi file di dati. Con la funzione Confronta più grafici è possibile cercare problemi correlati o visualizzare più fasi nella stessa schermata!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>L&apos;anteprima di stampa di Quormax consente di vedere ogni stampa prima di stamparla - per essere certi che la stampa sia come desiderato!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Salva come PDF Acrobat e altro ancora!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Facendo clic sul pulsante &apos;Salva rapporto&apos; nella finestra Anteprima di stampa, con Quormax è possibile esportare in PDF Acrobat, RTF (compatibile con Microsoft Word) e altro ancora!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Registra le date di calibrazione dei registratori</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Quormax dispone di un Gestore calibrazioni che registra le date di ricalibrazione dei registratori. Un elenco stampabile aiuta a tenere in ordine i documenti e un semplice avviso segnala quando un registratore deve essere calibrato.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Invia file di dati per e-mail</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Si desidera condividere un file di dati con un collega?  Con Quormax basta fare clic sul pulsante E-mail per inviare il file insieme a un messaggio personalizzato!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Richiesta di funzionalità</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Per suggerire una funzionalità da aggiungere a Quorvane, fare clic sul pulsante Richiesta di funzionalità e comunicarci cosa si desidera. La maggior parte delle richieste dei clienti viene inclusa in Quorvane!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Assistenza migliorata per Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>In caso di problemi con Quorvane, fare clic sulla voce Informazioni per l&apos;assistenza nel menu Guida.  È possibile inviare automaticamente per e-mail le informazioni su qualsiasi problema al nostro team di assistenza!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Visualizza i dati del registratore di interruzioni</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Quorvane consente ora di visualizzare i file di dati del registratore di interruzioni IL720 - non servono più un programma e un database dei registratori separati!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Avviso del database</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>La nuova funzione Avviso del database segnala automaticamente se un registratore è in ritardo per il rientro da un cliente.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Fare clic su Aggiornamento via Web per verificare che Quorvane sia aggiornato - per non perdere nessuna nuova funzione o correzione di Quorvane!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Aggiorna ora!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Aggiorna più tardi</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Installa aggiornamento ora!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Annulla aggiornamento</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lmedia</translation>
    </message>
    <message id="Compare Multiple Graphs">
        <source></source>
        <translation>Confronta più grafici</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  File aperti</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Apri file da confrontare</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Chiudi file evidenziato</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Chiudi tutti i file</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Dettagli</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>N. di telefono:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>N. rif.:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>È già stato aperto il numero massimo di 6 file da confrontare.  Chiudere un file e riprovare.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Apri più grafici da confrontare</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>Il file selezionato non può essere utilizzato con la funzione Confronta più grafici.  Verificare di disporre della versione più recente di Quorvane.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>È necessario selezionare un file da chiudere.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Squilibrio di tensione (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Potenza (kW)</translation>
    </message>
    <message id="Energy (kWh)">
        <source></source>
        <translation>Energia (kWh)</translation>
    </message>
    <message id="Hz">
        <source></source>
        <translation>Hz</translation>
    </message>
    <message id="Quorvane Graph Comparison">
        <source></source>
        <translation>Confronto grafici Quorvane</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>Il file termina all&apos;interno di un record.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Utilizzare il database Quorvane esistente?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Utilizzare il database Brismere esistente?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Cerca di nuovo le porte COM</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Cerca di nuovo i registratori</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Per i registratori USB, i driver della porta COM virtuale non sono installati correttamente.  Rivolgersi al responsabile IT.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>La porta COM non è installata correttamente.  Rivolgersi al responsabile IT.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>È presente un software di sincronizzazione per telefoni cellulari o PDA come TrueSync, ActiveSync o HotSync.  Deve essere chiuso prima di utilizzare la porta COM.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>IMPORTANTE: molti convertitori USB-&gt;RS-232 non implementano correttamente lo standard RS-232.  Contattare l&apos;assistenza per acquistare un convertitore approvato.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Un&apos;altra applicazione che usa la porta COM non l&apos;ha chiusa correttamente, impedendo ad altri programmi di usarla.  Riavviare il PC e riprovare.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Il PC non ha una porta COM.  Si consiglia di usare un convertitore USB-&gt;RS-232 per aggiungere una porta COM al PC.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Nessun registratore è collegato alla porta COM del PC.  Verificare che il registratore sia collegato al PC e che tutti i collegamenti siano ben inseriti.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Le batterie del registratore sono esaurite.  Sostituire le batterie del registratore.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Un altro programma che usa la porta COM non l&apos;ha chiusa correttamente, impedendo ad altri programmi di usarla.  Riavviare il PC e riprovare.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Il convertitore USB-&gt;RS-232 in uso non è compatibile con il registratore.  Molti convertitori USB-&gt;RS-232 sono difettosi e non implementano correttamente lo standard RS-232, per cui non funzionano con il registratore.  Contattare l&apos;assistenza per acquistare un convertitore approvato.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Si sta usando un portatile con una porta RS-232 non conforme allo standard RS-232.   Un problema comune sono i portatili che forniscono sulla porta una tensione di 3,3 V, non standard e troppo bassa per il funzionamento del registratore.  Contattare l&apos;assistenza per un consiglio.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Si sta usando un portatile con una porta USB non conforme allo standard USB.   Un problema comune sono i portatili che forniscono sulla porta USB una tensione di 3,3 V, non standard e troppo bassa perché i registratori USB o il convertitore USB-&gt;RS-232 funzionino correttamente con il registratore.  

Usare un hub USB con alimentazione esterna, che può risolvere il problema.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>Mostra P%1</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>Mostra EHourlyTotal</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>Mostra E%1</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Mostra statistiche</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Il convertitore USB-&gt;RS-232 in uso non è compatibile con il registratore.  Molti convertitori USB-&gt;RS-232 sono difettosi e non implementano correttamente lo standard RS-232, per cui non funzionano con il registratore.  Contattare l&apos;assistenza per un consiglio.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Si sta usando un portatile con una porta RS-232 non conforme allo standard RS-232.   Un problema comune sono i portatili che forniscono sulla porta una tensione di 3,3 V, non standard e troppo bassa per il funzionamento del registratore.  Contattare l&apos;assistenza per un consiglio.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Si sta usando un portatile con una porta USB non conforme allo standard USB.   Un problema comune sono i portatili che forniscono sulla porta USB una tensione di 3,3 V, non standard e troppo bassa perché i registratori USB o il convertitore USB-&gt;RS-232 funzionino correttamente con il registratore.

Usare un hub USB con alimentazione esterna, che può risolvere il problema.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>L&apos;aggiornamento via Web usa solo indirizzi sicuri (https). Questo indirizzo non è stato usato: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Questi caratteri non possono essere memorizzati in un file di registrazione e verrebbero salvati come &quot;?&quot;: %1

Salvare comunque?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>riga</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>Il file è stato conservato come %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Questi caratteri non possono essere memorizzati nel database delle apparecchiature e verrebbero salvati come &quot;?&quot;: %1

Salvare comunque?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>La scrittura nella cartella %1 non è riuscita: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>La cartella %1 si trova su un&apos;unità di sola lettura.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>La cartella %1 non consente a questo utente di creare o sostituire file al suo interno.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>Il file %1 è un collegamento che appartiene a un altro utente.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>Il file %1 è di sola lettura per questo utente.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>Nella cartella %1 solo il proprietario di un file può sostituirlo, e %2 appartiene a un altro utente.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Le righe dalla %1 in poi non sono state lette e non vengono mostrate.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (righe da %2 a %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Queste voci non sono state lette e non vengono mostrate: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>Il registro viene riscritto solo quando una voce viene aggiunta, modificata o cancellata; ciò che non è mostrato resta allora solo nella copia conservata.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Non è possibile usare la porta COM %1: il suo utente non ha l&apos;autorizzazione ad aprire il relativo dispositivo.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Il dispositivo appartiene al gruppo «%1». Chieda all&apos;amministratore di questo computer di rendere il suo utente membro di quel gruppo (ad esempio con il comando: sudo usermod -a -G %1 $USER), quindi esca dalla sessione ed entri di nuovo.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Il dispositivo non concede a nessun gruppo un accesso che possa essere dato al suo utente. L&apos;amministratore di questo computer deve concedere al suo utente l&apos;accesso al dispositivo stesso (ad esempio con una regola udev per il dispositivo).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Esiste, ma non si dispone dell&apos;autorizzazione per usarla</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>Sono state trovate porte COM, ma non si dispone dell&apos;autorizzazione per usarle</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>Sul PC sono state trovate le seguenti porte COM, ma il suo utente non può aprirle.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Sono state trovate le seguenti porte COM, ma il suo utente non può aprirle, quindi non è stato possibile cercarvi un registratore:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>PROGRAM_NAME non riesce a connettersi al registratore sulla porta COM specificata.  Il motivo è il seguente:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>Il registratore ha smesso di inviare dopo %1 caratteri su %2.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>Il file di aggiornamento supera 512 MiB e non è stato scaricato.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>L&apos;aggiornamento scaricato non è più recente di questa versione di Quorvane ed è stato eliminato.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Utilizzato secondo la GNU Lesser General Public License versione 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Utilizzato secondo la GNU General Public License versione 3 o successiva (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Utilizzato secondo la licenza BSD a tre clausole.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Utilizzato secondo la licenza curl (derivata dalla MIT/X).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Utilizzato secondo la Apache License 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Utilizzato secondo la licenza zlib.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Le immagini dei comandi. Utilizzate secondo la GNU Lesser General Public License versione 3 o successiva (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Utilizzato secondo la licenza BSD a due clausole.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Questo programma è software libero: è possibile ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License come pubblicata dalla Free Software Foundation, nella versione 3 della Licenza o (a propria scelta) in una qualsiasi versione successiva.

Questo programma è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA; senza neppure la garanzia implicita di COMMERCIABILITÀ o di IDONEITÀ PER UNO SCOPO PARTICOLARE.  Per maggiori dettagli si veda la GNU General Public License.

Una copia della GNU General Public License dovrebbe essere stata fornita insieme a questo programma.  In caso contrario, si veda https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>Il codice sorgente di questa versione è l&apos;archivio %1 fornito con il suo pacchetto; è offerto anche su %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Software libero secondo la GNU General Public License,
versione 3 o successiva, SENZA ALCUNA GARANZIA:
si vedano le Note sul copyright.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>giorno</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Questi caratteri non possono essere memorizzati né nel blocco di configurazione del registratore né nel suo record del database delle apparecchiature e verrebbero scritti in entrambi come &quot;?&quot;: %1

Scrivere comunque?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Il suo nome viene conservato per intero qui, ma il file di blocco del database, che mostra agli altri utenti chi detiene il database, non può memorizzare questi caratteri e li mostrerebbe come &quot;?&quot;: %1

Usare comunque questo nome?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>&amp;Sposta</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>&amp;Dimensione</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>Mi&amp;nimizza</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>&amp;Massimizza</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Sì a &amp;tutti</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Interrompi</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Riprova</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Ignora</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Scarta</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>&amp;Rapporti...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>&amp;File recenti</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Leggi registratore a &amp;9600 bps...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>&amp;Invia file di dati per e-mail</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Configurazione bolla...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Archivia database...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>Cambia &amp;database...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>Calibra &amp;registratore...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>&amp;Gestore calibrazioni...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>C&amp;onfronta grafici...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>R&amp;ecupero dati...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;Terminale RS232...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>&amp;Procedura guidata di rilevamento automatico della porta COM...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>&amp;Seleziona lingua</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>Op&amp;zioni...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Aggiornamento via Web</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Visita</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>I&amp;dee</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>Informazioni &amp;per l&apos;assistenza</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>Suggerimento del &amp;giorno</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Cerca</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>C&amp;ancella</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>N. di &amp;serie</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Data della prossima calibrazione</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>Data dell&apos;&amp;ultima calibrazione</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>In &amp;alto</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>In &amp;basso</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>A &amp;sinistra</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>A &amp;destra</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Anteprima &amp;grafico tensione/tempo</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Anteprima grafico &amp;corrente/tempo</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Anteprima grafico &amp;tensione e corrente/tempo</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Anteprima &amp;statistiche</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Anteprima &amp;riepilogo completo</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Anteprima &amp;elenco dati</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Anteprima &amp;durata</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Anteprima r&amp;iepilogo database</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Anteprima &amp;bolla del database</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Anteprima r&amp;apporto del Gestore calibrazioni</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Anteprima gra&amp;fico squilibrio di tensione</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Anteprima grafico &amp;potenza</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Anteprima grafic&amp;o energia</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Zoom &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Adatta alla &amp;larghezza</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>La modifica non è stata salvata nel database.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>La modifica non è stata salvata nel registro.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>L&apos;archivio %1 è stato scritto, ma non è stato possibile ridurre il database: contiene ancora tutti i suoi record.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Le righe da %1 a %2 non sono state lette e non vengono mostrate.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Attività</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Si è verificato un errore di blocco del database.  Verificare che il percorso del database sia corretto.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>La frequenza dell&apos;alimentazione non è corretta per questa unità.  Selezionare la frequenza corretta e riprovare.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>Il server degli aggiornamenti ha reindirizzato a un indirizzo illeggibile. Non è stato scaricato nulla da esso.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>Il server degli aggiornamenti ha reindirizzato troppe volte o in un ciclo. Non è stato scaricato nulla.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>Il server degli aggiornamenti ha reindirizzato a %s, il cui certificato non è attendibile. Non è stato scaricato nulla da esso.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Non è stato possibile conservare una copia del file: %1</translation>
    </message>
</context>
</TS>
