<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ma niepoprawną składnię. Oddzielaj zakresy i strony znakiem &apos;,&apos;, określaj zakresy znakiem &apos;-&apos; i dopilnuj, aby zakresy się nie nakładały.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Sprzeczne ustawienia drukowania dwustronnego</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Niepoprawne określenie stron</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Ustawienia drukowania dwustronnego są sprzeczne. Czy chcesz je poprawić?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Podaj strony lub zakresy oddzielone przecinkami. Zakres to dwie liczby oddzielone łącznikiem. Przykład: 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Drukowanie dwustronne</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Oprawa wzdłuż dłuższej krawędzi</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Oprawa wzdłuż krótszej krawędzi</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Sprzeczne opcje zaawansowane</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Sprzeczne ustawienia strony</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Opcje ustawień strony są sprzeczne. Czy chcesz je poprawić?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Niektóre opcje zaawansowane są sprzeczne. Czy chcesz je poprawić?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Niektóre opcje są sprzeczne. Popraw je.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Nie można odnaleźć pliku pomocy programu Quorvane</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Błąd podczas otwierania pliku pomocy.  Proszę upewnić się, że przeglądarka internetowa jest skonfigurowana.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>Podręcznik można też otworzyć ręcznie w przeglądarce internetowej: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Nie można uruchomić przeglądarki internetowej. Proszę upewnić się, że jest poprawnie skonfigurowana.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Wystąpił błąd podczas tworzenia formularza.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Wystąpił błąd podczas wyświetlania formularza.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Wystąpił błąd podczas próby przekształcenia liczby</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Konto %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Domyślne)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>Wybrany port COM jest w użyciu.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Czy na pewno chcesz użyć tego portu COM?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>Port COM </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> nie mógł zostać otwarty.  Czy na pewno chcesz go użyć?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Stan</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Bieżąca operacja</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Nieznany</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>Plik korekcji kalibracji jest uszkodzony lub pusty albo został utworzony inną wersją programu PROGRAM_NAME.  Proszę upewnić się, że używasz najnowszej wersji programu PROGRAM_NAME.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Jeśli używasz najnowszej wersji, proszę skontaktować się z pomocą techniczną.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>Plik korekcji kalibracji został utworzony inną wersją programu PROGRAM_NAME.  Proszę zaktualizować program do nowszej wersji, aby otworzyć plik korekcji kalibracji.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Wystąpił błąd podczas przetwarzania danych pobranych z rejestratora Varilog %1.  Proszę skontaktować się z firmą Pellmor Ltd w celu uzyskania pomocy.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Odczyt danych z rejestratora</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> KB odebrano</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Przetwarzanie danych - proszę czekać...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Wystąpił błąd podczas zapisywania pliku.  Proszę upewnić się, że:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Masz uprawnienia do odczytu i zapisu w folderze, w którym próbujesz zapisać plik.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Błąd</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Wystąpił błąd podczas otwierania pliku.  Proszę upewnić się, że:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Masz uprawnienia do odczytu i zapisu w folderze, z którego próbujesz otworzyć plik.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Ten plik jest zbyt duży, aby mógł być rejestracją, i nie został otwarty.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Wystąpił błąd podczas zapisywania pliku.  Proszę upewnić się, że masz uprawnienia do zapisu w folderze, w którym próbujesz zapisać plik.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Data/godzina</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Stan zasilania</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>Program PROGRAM_NAME wykrył, że plik używa nowszego formatu, który nie jest obsługiwany przez tę wersję.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Aby otworzyć plik, proszę zaktualizować program PROGRAM_NAME.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Bieżąca wersja pliku:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Obsługiwana wersja pliku:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Błąd wczytywania pliku danych IL720</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Ta rejestracja zawiera odczyty w kanałach %s, których jej format pliku nie może przechować.  Zapisać bez nich?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Wystąpił problem podczas próby wczytania pliku.  Może to być spowodowane uszkodzeniem pliku.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Problem z odczytem pliku - plik może być nieprawidłowy.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Wystąpił problem z przekształceniem przychodzących danych - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>Nie można wysłać konfiguracji do rejestratora: jedna z wartości konfiguracji jest poza zakresem akceptowanym przez rejestrator.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Podłączone urządzenie zwróciło uszkodzony numer seryjny.  Proszę sprawdzić połączenie i spróbować ponownie.  Proszę również upewnić się, że nie jest uruchomione żadne oprogramowanie do synchronizacji PDA lub telefonu komórkowego, takie jak ActiveSync, HotSync lub TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Jeśli problemy nie ustępują, proszę skontaktować się z lokalnym dystrybutorem lub firmą Pellmor Ltd. w celu uzyskania dalszych informacji.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>Podłączone urządzenie zwróciło nieznany numer seryjny.  Proszę upewnić się, że używasz najnowszej wersji programu Quorvane, która obsługuje posiadany model.  Jeśli problemy nie ustępują, proszę skontaktować się z lokalnym dystrybutorem lub firmą Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Nie można nawiązać komunikacji z rejestratorem - port COM jest w użyciu.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Proszę zamknąć wszystkie aplikacje, które mogą używać portu COM, takie jak ActiveSync, HotSync lub TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Wystąpił błąd podczas wczytywania danych Menedżera kalibracji.  Proszę skontaktować się z lokalnym dystrybutorem lub firmą Pellmor Ltd. w celu uzyskania dalszych informacji.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Wystąpił błąd podczas zapisywania danych Menedżera kalibracji.  Proszę skontaktować się z lokalnym dystrybutorem lub firmą Pellmor Ltd. w celu uzyskania dalszych informacji.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Błąd pustego wskaźnika</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Błąd zapisu bazy danych.  Proszę upewnić się, że lokalizacja bazy danych jest prawidłowa.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>inny użytkownik</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Ta baza danych jest używana przez: </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Nie została zastąpiona.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> już istnieje.  Czy chcesz go zastąpić?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Przerwano tworzenie przykładowej bazy danych.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Przerwano tworzenie nowej bazy danych.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> nie istnieje.  Proszę dokonać innego wyboru.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> nie jest prawidłową bazą danych.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Proszę dokonać innego wyboru.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>W katalogu programu Quorvane znaleziono plik o nazwie qvane.db.  Został on ustawiony jako Twoja baza danych.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>Baza danych pozostaje tylko do odczytu, dopóki nie zostanie ponownie wczytana.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Plik ustawiony obecnie jako baza danych nie istnieje.  Proszę użyć polecenia &quot;Zmień bazę danych&quot; w menu &quot;Narzędzia&quot;, aby to poprawić.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Błąd odczytu bazy danych.  Proszę upewnić się, że lokalizacja bazy danych jest prawidłowa.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Wystąpił wyjątek</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>Baza danych jest obecnie używana przez: </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Do czasu zwolnienia bazy danych możesz jedynie przeglądać bazę danych i analizować pliki danych.  Czy chcesz kontynuować?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Plik blokady bazy danych wydaje się uszkodzony.  Proszę użyć polecenia Narzędzia-&gt;Opcje-&gt;Baza danych, aby spróbować go zresetować.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>Baza danych nie jest już używana - masz teraz do niej pełny dostęp.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Rekordy : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Dokument wysyłki i instrukcje</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Adres zwrotny:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Adres wysyłki:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Instrukcje dostawy:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Archiwizuj bazę danych</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Nazwa pliku archiwum</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>Archiwizacja bazy danych rejestratorów zapisze wszystkie rekordy rejestratorów poza najnowszymi w nowym pliku bazy danych i usunie zarchiwizowane rekordy z głównej bazy danych.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>Zarchiwizowaną bazę danych można przeglądać, wybierając ją jako bazę danych za pomocą polecenia menu &apos;Zmień bazę danych&apos;.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archiwizuj</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Anuluj</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Nazwa pliku archiwum bazy danych</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Archiwum bazy danych Quorvane</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Należy wybrać nazwę pliku archiwum.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Niestety baza danych jest tylko do odczytu - nie można zarchiwizować tej bazy danych.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Archiwizacja bazy danych zakończona!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>Archiwum nie może być samą bazą danych.  Proszę wybrać inny plik.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Niestety baza danych jest tylko do odczytu - nie można zmienić rekordu</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Nie można było skopiować bazy danych do archiwum, więc nic nie zostało zarchiwizowane.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Zapisz informacje</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Zakończ</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>Nr seryjny</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Typ modelu</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Typ obudowy</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Częstotliwość</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Data ostatniej kalibracji</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Alarm, gdy kalibracja jest wymagana</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Wartość nominalna 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Wartość nominalna 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Wartość kal. %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Uwagi</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Przy wprowadzaniu numeru seryjnego proszę używać tylko klawiszy 0-9 i A-F.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Proszę wprowadzić 5-cyfrowy numer seryjny, np. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Proszę wprowadzić typ modelu.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Proszę wprowadzić częstotliwość.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Proszę wprowadzić typ obudowy.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Proszę upewnić się, że data następnej kalibracji jest późniejsza niż data ostatniej kalibracji.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Przed kontynuowaniem proszę wprowadzić następujące informacje:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Menedżer kalibracji</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Dodaj</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Aktualizuj</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Usuń</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Sortuj według</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Czy na pewno chcesz usunąć wybrany rekord?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Niestety nie można wyeksportować informacji bez wcześniejszego dodania rejestratorów.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Nie można było zapisać pliku eksportu.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>Eksport został zakończony.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Raport Menedżera kalibracji Quorvane</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Przed wydrukowaniem lub podglądem raportu Menedżera kalibracji należy wprowadzić informacje.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Informacje o lokalizacji</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Szczegóły lokalizacji</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nazwa</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Adres</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Telefon</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>Nr ref.</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Szczegóły wysyłki</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Data wysłania</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Data zwrotu/przyjęcia</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Wysłano przypomnienie</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Informacje o rejestratorze</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>ID urządzenia</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>Nr modelu</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Rozmiar pamięci</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Nazwa pliku</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Informacje o konfiguracji</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Przyjęty</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Wydany, po terminie</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Wydany</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Nie wysłano</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Czy na pewno chcesz usunąć ten rekord?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Drukuj</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Dostępne wydruki</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Podsumowanie bazy danych</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Dokument wysyłki</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Ustawienia drukowania</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Kopie</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Liczba kopii</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Szukaj</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Folder początkowy:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Znajdź teraz</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Znalezione pliki:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Wybrana nazwa pliku:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Przeszukiwanie:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Ta funkcja wyszukiwania nie jest zgodna ze strukturą katalogów na tym dysku.  Jeśli nie możesz odnaleźć bazy danych ręcznie, proszę skontaktować się z pomocą techniczną.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Folder początkowy:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Nie wybrano pliku.  Aby wyszukać, kliknij dwukrotnie folder początkowy i naciśnij &quot;Znajdź teraz&quot;.  W przeciwnym razie naciśnij &quot;Anuluj&quot;, aby zakończyć wyszukiwanie</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Nie wybrano pliku.  Jeśli znaleziono szukany plik, zaznacz go i naciśnij &quot;OK&quot;.  Jeśli wyszukiwanie jest zakończone, naciśnij &quot;Anuluj&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Nazwa użytkownika bazy danych</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Proszę wprowadzić swoje imię i nazwisko:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>Powyższa nazwa służy do określenia, kto obecnie używa bazy danych.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Aby kontynuować, należy wprowadzić nazwę.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Lista baz danych</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Rekordy bazy danych</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Historia</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Rejestrator</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Kliknij prawym przyciskiem, aby wyświetlić operacje</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Znajdź</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Znajdź:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Znajdź następny</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Baza danych - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Niestety baza danych jest tylko do odczytu - nie można usunąć rekordu</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Osiągnięto koniec listy, nie znaleziono rekordu.  Kliknij &quot;Znajdź następny&quot;, aby ponownie wyszukać od początku listy.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Niestety nie można wyeksportować pustej bazy danych.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Nie można było wyeksportować bazy danych.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Nie wybrano pozycji bazy danych na bieżącej karcie bazy danych lub bieżąca karta bazy danych nie zawiera danych.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Przed ponowną próbą wydruku lub podglądu proszę wybrać kartę bazy danych zawierającą dane.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Baza danych Quorvane</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Archiwalna baza danych Quorvane</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Kreator bazy danych</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Witamy w programie Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Ten kreator pozwoli wybrać nową bazę danych programu Quorvane.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Ponieważ program Quorvane jest uruchamiany po raz pierwszy, należy teraz skonfigurować bazę danych.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Proszę wybrać jedną z poniższych opcji i kliknąć &quot;Dalej&quot;, aby kontynuować.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Utwórz nową bazę danych</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Utwórz przykładową bazę danych (do celów demonstracyjnych)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Użyj istniejącej bazy danych</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Wybierz istniejącą bazę danych</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Jeśli znasz nazwę pliku bazy danych, wprowadź ją poniżej.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>W przeciwnym razie kliknij &quot;Szukaj&quot;, aby kreator odnalazł na dysku wszystkie prawidłowe pliki programu Quorvane.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Wybierz bazę danych</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Dla bazy danych wybrano nazwę domyślną.  Możesz ją zmienić, jeśli chcesz.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Wybierz nazwę nowej bazy danych</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Utwórz bazę danych</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Wybierz nazwę przykładowej bazy danych</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Przykładowa baza danych</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Wstecz</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Dalej &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Zakończ</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Zamknij</translation>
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
        <translation>Nowa baza danych skonfigurowana poprawnie!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Nowa baza danych została pomyślnie utworzona.  Kliknij &quot;Zamknij&quot;, aby zamknąć kreatora.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Przykładowa baza danych skonfigurowana poprawnie!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Utworzono przykładową bazę danych, która pozwoli zaprezentować i poznać funkcje programu Quorvane.  Kliknij &quot;Zamknij&quot;, aby zamknąć kreatora.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Istniejąca baza danych skonfigurowana poprawnie!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Możesz teraz dalej używać swojej bazy danych z tą wersją programu Quorvane.  Kliknij &quot;Zamknij&quot;, aby zamknąć kreatora.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Baza danych nie została jeszcze skonfigurowana.  Czy na pewno chcesz zamknąć tego kreatora?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Konfiguracja dokumentu wysyłki</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Pomoc</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Tytuł dokumentu wysyłki</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Nagłówek adresu wysyłki</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Nagłówek instrukcji dostawy</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Instrukcje dostawy</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>Logo firmy można zmienić w Konfiguracji systemu.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Drukuj podsumowanie konfiguracji</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Adresowanie</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Nagłówek adresu zwrotnego</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Wiersz</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Adres zwrotny</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Użyj własnego obrazu</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Uwaga:  Własne obrazy nie mogą być większe niż 81x81 pikseli</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Instrukcje dla użytkownika</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Rozmiar papieru</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Ustawienia strony</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Nie można odnaleźć pliku obrazu -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Przywracanie obrazu domyślnego.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Nie można było zapisać ustawień dokumentu wysyłki.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Otwórz</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Mapy bitowe</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Program Quorvane obsługuje w instrukcjach dla użytkownika tylko obrazy w formacie mapy bitowej (.bmp).  Proszę wybrać obraz mapy bitowej.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Spowoduje to przywrócenie wartości domyślnych wszystkich ustawień dokumentu wysyłki i usunięcie bieżących ustawień.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Czy chcesz kontynuować?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Konfiguracja zakończona!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>Rejestrator został pomyślnie skonfigurowany!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Można teraz bezpiecznie odłączyć bieżący rejestrator.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Czy chcesz wydrukować dokument wysyłki?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Nie</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Tak</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Łączenie z rejestratorem na porcie COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Sprawdzanie stanu baterii</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Pomiar napięcia baterii</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Wystąpił błąd podczas pobierania napięcia baterii z rejestratora.  Proszę skontaktować się z pomocą techniczną.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> mies. pozostało</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Nie można połączyć się z rejestratorem.  Proszę sprawdzić połączenia.  Proszę również upewnić się, że nie jest uruchomione żadne oprogramowanie do synchronizacji PDA lub telefonu komórkowego, takie jak ActiveSync, HotSync lub TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Na porcie szeregowym wykryto inne urządzenie.  W związku z tym proces kalibracji został przerwany.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>Urządzenie zostało zmienione!  Proszę spróbować ponownie z właściwym urządzeniem lub kliknąć &quot;Zamknij&quot; i spróbować ponownie.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Proszę nacisnąć przycisk Start Logging na rejestratorze, a następnie nacisnąć OK, aby kontynuować.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Wystąpił błąd kalibracji!  Proszę sprawdzić, czy przewód szeregowy jest prawidłowo podłączony i czy urządzenie jest podłączone do sieci.  Proszę spróbować ponownie.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Zapisywanie wartości kalibracji</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Przed kontynuowaniem proszę zaznaczyć pole, aby potwierdzić, że masz czyste, wzorcowe źródło zasilania, i wybrać jego częstotliwość.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Odczyt informacji o konfiguracji z rejestratora</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 kanałów</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 kanały</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 kanały</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 kanał</translation>
    </message>
    <message id="N/A">
        <source></source>
        <translation>nd.</translation>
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
        <translation>Dla tego rejestratora należy wprowadzić tę samą wartość napięcia kalibracji i prądu kalibracji, np. 230V i 230A.  Przed kontynuowaniem proszę zmienić wartości.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Program Quorvane nie mógł wykryć numeru modelu rejestratora.  Proszę skontaktować się z lokalnym dystrybutorem lub firmą Pellmor Ltd w celu uzyskania dalszych informacji.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Samokalibracja</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Gotowy do zapisu wartości kalibracji w rejestratorze!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Zakończono pomyślnie</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Czy chcesz zapisać informacje o kalibracji tego rejestratora w bazie danych Menedżera kalibracji?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Skalibrowano za pomocą programu Quorvane</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Wystąpił błąd podczas dodawania informacji o kalibracji do bazy danych Menedżera kalibracji.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>Port COM</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Znaleziono</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Istnieje, ale jest używany przez inną aplikację</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Wykryto rejestrator!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Połączono, ale numer seryjny jest nieprawidłowy</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Nie znaleziono</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Błąd otwierania portu COM</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Błąd komunikacji z portem COM</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Odzyskano</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>bajtów.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>Proces został pomyślnie zakończony.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Informacje o konfiguracji rejestratora zawierają nieprawidłowe dane.  Proszę ponownie spróbować odczytać dane z tego rejestratora.  Jeśli problemy nie ustępują, proszę skontaktować się z lokalnym dystrybutorem lub firmą Pellmor Ltd. w celu uzyskania dalszych informacji.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Odczyt nie powiódł się</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Wystąpił problem podczas otwierania pliku danych.  Jeśli problem nie ustępuje, proszę ponownie uruchomić program Quorvane i spróbować ponownie.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Jeśli problemy nadal występują, proszę skontaktować się z firmą Pellmor Ltd. w celu uzyskania porady.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Program Quorvane otworzył maksymalną liczbę plików danych i nie może pobrać danych z kolejnych rejestratorów.  Proszę zamknąć pliki lub ponownie uruchomić program Quorvane i spróbować ponownie.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Odczyt informacji identyfikacyjnych z rejestratora</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Ten rejestrator skonfigurowano dla: </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>jednak nie zawiera on zarejestrowanych danych.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Odpytywanie rejestratora o wersję oprogramowania układowego</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>Nie można było odczytać wersji oprogramowania układowego.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Ten rejestrator nie ma oprogramowania układowego w wersji wymaganej do odczytu danych z prędkością 9600 bps.  Proszę skontaktować się z firmą Pellmor Ltd lub lokalnym dystrybutorem w celu uzyskania porady.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Start po podłączeniu, zapis cykliczny</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Start po naciśnięciu przycisku, stop po zapełnieniu</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Start po podłączeniu napięcia, stop po zapełnieniu</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>LUB</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Start po podłączeniu, stop po zapełnieniu</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Okres uśredniania</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Skonfigurowano</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Napięcie progowe</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Rejestracja przez</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>Bateria w tym rejestratorze jest słaba.  Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>Stan baterii w tym rejestratorze jest poza dopuszczalnymi parametrami eksploatacyjnymi.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Czy chcesz skonfigurować podłączony rejestrator IL720 z napięciem progowym</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Czy chcesz skonfigurować podłączony</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>z okresem uśredniania</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>co daje okres rejestracji</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(godz:min:s)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Za chwilę nastąpi nadpisanie tego rejestratora.  Wszystkie dotychczasowe dane zostaną utracone. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Nie wprowadzono wszystkich szczegółów. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Wybrano konfigurację modelu</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> jednak podłączony model to</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Opcje konfiguracji zostaną zmienione zgodnie z podłączonym modelem.  Proszę przejrzeć opcje konfiguracji, aby upewnić się, że są prawidłowe.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Trzy kolejne próby zaprogramowania tego rejestratora zakończyły się niepowodzeniem.  Proszę zapoznać się z plikiem pomocy.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Zapis zakończony pomyślnie</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Konfigurację zapisano w</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Zapisywanie informacji o konfiguracji w rejestratorze</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Bieżące ustawienia kalibracji tego urządzenia nie pozwalają na ustawienie napięcia progowego.  Proszę skontaktować się z firmą Pellmor Ltd w celu uzyskania dalszej porady.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Bieżące ustawienia kalibracji tego urządzenia nie pozwalają na napięcie progowe wyższe niż</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Proszę skontaktować się z firmą Pellmor Ltd w celu uzyskania dalszej porady.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>próba</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Weryfikacja informacji o konfiguracji w rejestratorze</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Pusty ciąg konfiguracji</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>Odczyt z rejestratora nadpisze tę konfigurację. Czy na pewno?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Odczyt zakończony pomyślnie</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Konfigurację odczytano z</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Odczyt numeru seryjnego z rejestratora</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Wstecz</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Kalibruj rejestrator</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Zakończ kalibrację</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Kreator kalibracji</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>Kreator kalibracji pozwala ponownie skalibrować rejestrator przy użyciu czystego, wzorcowego źródła zasilania.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Wybierz częstotliwość źródła zasilania i potwierdź, że jest to czyste, wzorcowe źródło.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Mam czyste, wzorcowe źródło zasilania</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Następnie podłącz rejestrator do komputera przewodem szeregowym i naciśnij &apos;Dalej&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Dalej &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Proszę czekać, program Quorvane próbuje połączyć się z rejestratorem...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Proszę potwierdzić poniżej napięcie i/lub prąd kalibracji rejestratora.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Napięcie kalibracji:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Prąd kalibracji:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Gdy wybrane wartości kalibracji są zadowalające, naciśnij Dalej, aby kontynuować.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Podłącz rejestrator do źródła napięcia i/lub prądu odniesienia.  Naciśnij przycisk Kalibruj, aby skalibrować rejestrator z wybranymi wartościami.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>WAŻNE:  Jeśli rejestrator ma przycisk Start, NACIŚNIJ go i PRZYTRZYMAJ przed kalibracją i w jej trakcie!</translation>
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
        <translation>Rejestrator został skalibrowany.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Aby zachować trwały zapis ustawień kalibracji rejestratora, użyj funkcji Drukuj raport.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Drukuj raport</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Kalibruj inny rejestrator</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Informacja</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Nie można połączyć się z rejestratorem</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>Program PROGRAM_NAME nie może połączyć się z rejestratorem na wskazanym porcie COM</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>Program PROGRAM_NAME nie może połączyć się z rejestratorem na wskazanym porcie COM.  Przyczyną może być:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Jeśli używasz rejestratora USB lub konwertera USB-&gt;RS-232, uruchom poniższy Kreator automatycznego wykrywania portu COM, aby upewnić się, że przypisany port COM nie uległ zmianie.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Uruchom Kreator automatycznego wykrywania portu COM</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Kontynuuj</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>Po&amp;moc</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Odzyskiwanie danych</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>Odzyskiwania danych należy użyć, gdy rejestrator zawiera dane, ale program PROGRAM_NAME nie pozwala ich pobrać.

Odzyskiwanie danych pobiera WSZYSTKIE dane z rejestratora, więc mogą zostać odebrane również dane z poprzednich sesji rejestracji.

Po zakończeniu odzyskiwania danych proszę jak zwykle wybrać Odczyt danych, aby odczytać dane z rejestratora.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Krok 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Wyjmij i włóż ponownie baterię rejestratora</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Krok 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Kliknij ten przycisk</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Krok 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Urządzenie = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Krok 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Zapisywanie ustawień w urządzeniu</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Krok 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Weryfikacja zmian</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Krok 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Kliknij tutaj, aby zakończyć</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Kreator automatycznego wykrywania portu COM</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Automatycznie wykryj, do którego portu COM podłączony jest rejestrator</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>Program PROGRAM_NAME automatycznie wykrywa teraz porty COM dostępne w komputerze.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Port COM używany już przez inne urządzenie, takie jak telefon komórkowy lub PDA, albo przez oprogramowanie do synchronizacji, takie jak ActiveSync, HotSync lub TrueSync, nie będzie dostępny.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>Sprawdzanie portów COM...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Wyniki</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>Program PROGRAM_NAME automatycznie sprawdza teraz porty COM pod kątem podłączonych rejestratorów.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>Znaleziono porty COM, ale są one już używane przez inne urządzenie lub aplikację</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>W komputerze znaleziono następujące porty COM, jednak są one obecnie niedostępne, ponieważ używa ich inne urządzenie lub aplikacja.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Oznacza to, że porty COM w komputerze są dostępne, ale są już używane przez coś innego.  Przyczyną może być:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Nie znaleziono portów COM</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>W komputerze nie znaleziono portów COM.  Do używania programu PROGRAM_NAME z rejestratorami wymagany jest działający port COM.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Przyczyną może być:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>Nie wykryto rejestratorów na portach COM</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>Na żadnym z portów COM znalezionych w komputerze nie wykryto rejestratora.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Rejestrator został pomyślnie wykryty na:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Możesz teraz dalej używać programu PROGRAM_NAME.  Po odłączeniu i ponownym podłączeniu adaptera USB-&gt;RS-232 może być konieczne ponowne uruchomienie tego kreatora.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Proszę kliknąć Zakończ, aby dalej używać programu PROGRAM_NAME.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Konfiguruj rejestrator</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Okres rejestracji</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Bateria</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Okres rejestracji</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (krocząca średnia 10-minutowa)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Sekundy</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minuty</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Maksymalny okres rejestracji:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Czas pracy baterii </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Napięcie</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Numer telefonu</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Numer referencyjny</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Czas pracy baterii nieznany</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Konfigurację zmieniono, ale nie zapisano</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Ta konfiguracja nie została zapisana w rejestratorze. Czy chcesz zakończyć?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>Dokumentacja wysyłki nie została wydrukowana. Czy chcesz teraz wydrukować dokument wysyłki?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>Terminal RS-232</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>Informacje o asymetrii napięć są dostępne tylko podczas przeglądania danych trójfazowych z rejestratora:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Brak</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> o </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Analiza danych</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Łączna liczba odczytów na kanał</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Kanał</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Pomijanie</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Międzyfazowe</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Średnie napięcie całkowite</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Godzina</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Komentarze</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>śr.</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>śr./godz.</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>ECałk.</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> dni </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Prąd</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Napięcie/prąd</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Czas trwania</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Procent czasu trwania</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>Liczba odczytów</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Ukryj prądy o zerowym czasie trwania</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Ukryj wartości o zerowym czasie trwania</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Ukryj napięcia o zerowym czasie trwania</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>dni</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>tygodnie</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x kanał </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Energia - suma godzinowa</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Zarejestrowane dane</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Punkt danych</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Asymetria napięć (metoda dokładna)</translation>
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
        <translation> s</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> min</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Wartość nominalna 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Wartość nominalna 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Tryb rejestracji</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Metoda rejestracji</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Typ rejestratora</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Liczba używanych kanałów</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Procent</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Ampery</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Wolty/ampery</translation>
    </message>
    <message id="Volts">
        <source></source>
        <translation>Wolty</translation>
    </message>
    <message id="nom">
        <source></source>
        <translation>nom.</translation>
    </message>
    <message id="V/A">
        <source></source>
        <translation>V/A</translation>
    </message>
    <message id="Readings within">
        <source></source>
        <translation>Odczyty w zakresie</translation>
    </message>
    <message id="+/-">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="to">
        <source></source>
        <translation>do</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>z</translation>
    </message>
    <message id="UT">
        <source></source>
        <translation>GT</translation>
    </message>
    <message id="LT">
        <source></source>
        <translation>DT</translation>
    </message>
    <message id="Varilog Channel Selection">
        <source></source>
        <translation>Wybór kanałów Varilog</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Przezroczyste okno</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Wyświetl wszystkie maks. &amp;&amp; min.</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Wyświetl tylko średnią</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Wyświetlane</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Ustawienia kanału</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Komentarz</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Dodaj komentarz</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Komentarz:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Kanał:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Kopiuj analizę danych do schowka</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Ukryj pierwsze</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>wartości na początku wykresu przy obliczaniu statystyk</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Aby wyłączyć opcję &quot;Ukryj wartości na początku wykresu przy obliczaniu statystyk&quot;, proszę przejść do karty Wykresy w menu Narzędzia-&gt;Opcje.  Aby zmiany zostały zastosowane, należy ponownie otworzyć wszystkie otwarte pliki danych programu Quorvane.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Przejdź do daty/godziny</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Eksportuj czas trwania</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Proszę wybrać datę/godzinę, którą chcesz wyświetlić na wykresie/liście danych.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Data początkowa uśredniania</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Data końcowa uśredniania</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Porównaj wykresy</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Przewijaj oś czasu</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Kursor krzyżowy</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Powiększ</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Pomniejsz</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Pokaż / ukryj tolerancję</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Pokaż / ukryj znacznik 1</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Pokaż / ukryj znacznik 2</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Pokaż / ukryj średnią</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>Faza-N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>Faza-faza</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Informacje o wykresie</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Pokaż / ukryj informacje o wykresie</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Opcje wykresu</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Wykresy</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Informacje o wykresie - kanał 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Kanały prądowe</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Kanały napięciowe</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Statystyki</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Informacje o kliencie</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Rejestrator przerw</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Wył.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Wł.</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Ukryj ostatnie zdarzenie</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Dane obejmują wszystkie zdarzenia</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Łączna liczba odczytów</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Próg napięcia</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>Liczba używanych kanałów</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Szczegóły klienta</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>Nr telefonu</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Początek przerwy</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Koniec przerwy</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Czas trwania przerwy</translation>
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
        <translation>Stan zasilania</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Dane pomijają ostatnie zdarzenie</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Zapisz dane</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Eksportuj dane</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Plik tekstowy</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Nie można zapisać pliku</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Te dane zostały odczytane z rejestratora, ale nie zostały zapisane.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Czy chcesz je zapisać?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Czy chcesz zapisać zmiany wprowadzone w</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Drukuj obliczone miary statystyczne</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Wykres prąd/czas</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Drukuj wykres prąd/czas obszaru widocznego obecnie na ekranie</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Wykres napięcie i prąd/czas</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Drukuj wykres napięcie i prąd/czas obszaru widocznego obecnie na ekranie</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Wykres napięcie/czas</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Drukuj wykres napięcie/czas obszaru widocznego obecnie na ekranie</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Drukuj wykres statystyk i obliczone miary statystyczne</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Niestety podany zakres jest nieprawidłowy</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Lista danych</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Pliki rejestratora przerw</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Aby powiększyć, wskaż na wykresie lewy górny róg obszaru, który chcesz powiększyć, klikając i przytrzymując lewy przycisk myszy.  Następnie przesuń kursor myszy do prawego dolnego rogu obszaru, który chcesz powiększyć, i zwolnij lewy przycisk myszy.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Aby pomniejszyć, naciśnij przycisk Pomniejsz albo wskaż punkt na wykresie, kliknij i przytrzymaj lewy przycisk myszy.  Następnie przesuń mysz w górę i w lewo i zwolnij lewy przycisk myszy.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Aby przesunąć widok wykresu, przytrzymaj prawy przycisk myszy i odpowiednio przesuń mysz.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Położenie legendy</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Położenie kursora:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Szacowane napięcie:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Współczynnik mocy:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Kolejność nakładania</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Energia całkowita</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>Wykres 3D</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Jednostka %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Koszt za kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Wystąpił błąd podczas obliczania informacji o mocy.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Wystąpił błąd podczas obliczania informacji o energii.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Dane rejestratora</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>Eksport rejestracji nie jest dostępny w tej wersji.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Pliki Varilog (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Ukryj zera na końcu wykresu</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Pokaż komentarze</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Skomentuj na wykresie wszystkie nietypowe odczyty poza tolerancją</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Kopiuj informacje do schowka</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Zakres prądu</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Wartości kalibracji</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>Nr referencyjny</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Czy na pewno chcesz skomentować na wykresie wszystkie nietypowe odczyty poza tolerancją?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Spowoduje to usunięcie wszystkich dodanych komentarzy wykresu.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Wystąpił błąd podczas lokalizowania komentarza.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Czy na pewno chcesz usunąć ten komentarz.</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Nie można było zapisać pliku:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Dane zostały pomyślnie wyeksportowane.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Plik tekstowy (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Nie można zapisać</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Eksportuj asymetrię napięć</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Dane asymetrii napięć zostały wyeksportowane.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Statystyki Quorvane</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Wybrano wydruk/podgląd podsumowania zbiorczego z:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- wybranymi kanałami napięciowymi/prądowymi z sekcji Wykres</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Jeśli chcesz zmienić te opcje, wybierz &apos;Nie&apos; i wróć do sekcji Wykresy i Statystyki, aby zmienić wybór.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Czy chcesz kontynuować?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Podsumowanie zbiorcze Quorvane</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>Wydruk listy danych zajmie około</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>stron.  Czy na pewno chcesz to zrobić?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Lista danych Quorvane</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Czas trwania Quorvane</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Wykres asymetrii napięć Quorvane</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Wykres mocy Quorvane</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Wykres energii Quorvane</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Podsumowanie zbiorcze</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Wykres asymetrii napięć</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Wykres mocy</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Wykres energii</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Powiększ dolny zakres napięcia</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Powiększ górny zakres napięcia</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Informacje statystyczne</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Pokaż / ukryj statystyki</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Statystyki prądu</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Statystyki napięcia</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Odczyty w granicach 2% asymetrii napięć:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Odczyty poza granicą 2% asymetrii napięć:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Asymetria napięć:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Wystąpił błąd podczas obliczania informacji o asymetrii napięć metodą dokładną.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Wystąpił błąd podczas obliczania informacji o asymetrii napięć metodą uproszczoną.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Wystąpił błąd podczas obliczania informacji o asymetrii napięć.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Strona</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Raport kalibracji Quorvane</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>Liczba kanałów</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>Stary ID urządzenia</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Nowy ID urządzenia</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Kanał %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Informacje o kalibracji</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Napięcie kalibracji</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Prąd kalibracji</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Wartość nominalna</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Strona </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>PO TERMINIE</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Podsumowanie bazy danych Quorvane</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Podsumowanie konfiguracji:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>Od:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Data wysyłki:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Numer referencyjny:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Nazwa:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Adres:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Telefon:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>Nr referencyjny:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Data konfiguracji rejestratora:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Łączna liczba odczytów:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Data pierwszego zdarzenia:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Data ostatniego zdarzenia:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Napięcie progowe:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>Nr seryjny:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>Nr modelu:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>ID urządzenia:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Wykres napięcie/czas Quorvane</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Dane obejmują wszystkie zdarzenia</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Wyświetlane napięcie:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Faza-przewód neutralny</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Zakres prądu:</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>i</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Statystyki międzyfazowe:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Statystyki faza-przewód neutralny:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Statystyki prądu:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Statystyki napięcia i prądu:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Statystyki napięcia:</translation>
    </message>
    <message id="min">
        <source></source>
        <translation>min.</translation>
    </message>
    <message id="max">
        <source></source>
        <translation>maks.</translation>
    </message>
    <message id="Recording Method:">
        <source></source>
        <translation>Metoda rejestracji:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>Liczba kanałów:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Data początkowa uśredniania:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Data końcowa uśredniania:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Uwagi:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min.:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Śr.:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Maks.:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Łączna energia godzinowa:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Koszt/godz.:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Wystąpił błąd podczas uzyskiwania dostępu do logo firmy.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Proszę skontaktować się z firmą Pellmor Ltd w celu uzyskania pomocy.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Wybierz rozmiar papieru</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Proszę wybrać poniżej rozmiar papieru używanego do drukowania.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Przed kontynuowaniem proszę wybrać rozmiar papieru.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Drukowanie</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Trwa drukowanie </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Przygotowywanie ...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Opcje wydruku/podglądu</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Wszystkie próbkowane wartości danych</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Wybrany zakres</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Drukuj wartości poza tolerancją w kolorze</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Nie zadawaj ponownie tego pytania</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>Do:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Podgląd raportu</translation>
    </message>
    <message id="0%">
        <source></source>
        <translation>0%</translation>
    </message>
    <message id="Zoom">
        <source></source>
        <translation>Powiększenie</translation>
    </message>
    <message id="Select a page from 1 to %d">
        <source></source>
        <translation>Wybierz stronę od 1 do %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Przejdź do strony &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Nie można było zapisać raportu.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Zapisz raport</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Raport został zapisany.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Program Quorvane nie mógł odnaleźć filtru eksportu do formatu PDF.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Zapisz raport do PDF</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Raport został zapisany do pliku PDF.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Na tym komputerze nie skonfigurowano żadnej drukarki.  Czy chcesz zamiast tego zapisać raport jako plik PDF?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Wersja </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Informacje o prawach autorskich</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Korekcja kalibracji:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Informacje:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Oprogramowanie układowe:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Pobierz informacje z rejestratora</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Wersja pliku</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Wersja danych</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Błąd pliku</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Niedostępne</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>O programie</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Nie można uruchomić klienta poczty e-mail. Proszę upewnić się, że jest poprawnie skonfigurowany.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Odczyt informacji o oprogramowaniu układowym z rejestratora</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Wyślij plik danych e-mailem</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Zakończ bez wysyłania</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Konto:</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>DW:</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>UDW:</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(wiele adresów e-mail oddziela się symbolem ;.)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Temat:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Plik:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Skompresuj plik danych przed wysłaniem e-mailem</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>Wysyłanie wiadomości e-mail...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Przerwano z powodu błędu.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Wystąpił błąd podczas kompresowania pliku danych przed wysłaniem e-mailem.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Błąd dołączania pliku do wiadomości e-mail.  Proszę skontaktować się z pomocą techniczną</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Wystąpił błąd podczas wysyłania pliku danych e-mailem.  Proszę sprawdzić opcje poczty e-mail.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>Wiadomość e-mail wysłana pomyślnie</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Plik danych został wysłany e-mailem.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Wprowadź nazwę firmy</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Proszę wprowadzić nazwę firmy:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Opis usterki (proszę napisać, co było robione przed wyświetleniem komunikatu o błędzie - na przykład pobieranie danych z rejestratora, przeglądanie wykresu, konfigurowanie rejestratora do rejestracji - oraz podać wszelkie inne istotne informacje):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Wyślij e-mail do pomocy technicznej z konta domyślnego</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Kontynuuj pracę z programem Quorvane</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Zakończ program Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Przepraszamy za niedogodności, ale w programie Quorvane wystąpił problem.  Aby pomóc nam ulepszyć program Quorvane, proszę przesłać nam poniższe informacje za pomocą przycisku E-mail poniżej lub ręcznie wysłać je e-mailem na adres</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>W programie Quorvane wystąpił błąd!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>W razie problemów z programem Quorvane proszę przesłać nam poniższe informacje za pomocą przycisku E-mail poniżej lub ręcznie wysłać je e-mailem na adres</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Informacje dla pomocy technicznej</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>Informacje dla pomocy technicznej zostały skopiowane do schowka.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>Zamknięcie programu Quorvane może spowodować utratę danych.  Czy chcesz kontynuować?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Opcje poczty e-mail nie zostały skonfigurowane dla konta domyślnego.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Czy chcesz teraz skonfigurować opcje poczty e-mail?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Informacje dla pomocy technicznej zostały pomyślnie wysłane e-mailem.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Informacje dla pomocy technicznej zostały wysłane e-mailem.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Wystąpił błąd podczas wysyłania e-mailem informacji dla pomocy technicznej.  Proszę sprawdzić opcje poczty e-mail.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Opcje poczty e-mail nie zostały skonfigurowane dla tego konta.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Przed wysłaniem wiadomości e-mail należy wprowadzić adres e-mail w polu Do:.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Adres odbiorcy, temat lub nazwa nadawcy zawiera znak nowego wiersza, na który poczta e-mail nie pozwala.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Błąd połączenia z serwerem SMTP.  Proszę sprawdzić opcje poczty e-mail.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Nie można było zweryfikować certyfikatu serwera.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>Język programu Quorvane zostanie przywrócony do angielskiego.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Błąd wczytywania kursorów</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Wersja</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Nie można było zapisać pliku ustawień.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Program Quorvane otworzył maksymalną liczbę plików danych i nie może otworzyć kolejnych.  Proszę zamknąć pliki lub ponownie uruchomić program Quorvane i spróbować ponownie.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Ta rejestracja z rejestratora przerw nie zawiera zdarzeń, więc nie ma nic do wyświetlenia.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Nie otwarto danych.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Start:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Stop:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Wystąpił błąd podczas ustawiania alarmu bazy danych.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Wystąpił błąd podczas ustawiania alarmu kalibracji.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Eksportuj informacje o kalibracji</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Eksportuj jako...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>&amp;Konfiguruj rejestrator...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>&amp;Odczytaj rejestrator...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>Otwórz &amp;bazę danych...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Wybierz język</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Kaskadowo</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Sąsiadująco</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Rozmieść ikony</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Aktualizacja przez Internet</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Pomysły</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Porada dnia</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>&amp;O programie...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Zapisz</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Eksportuj</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Odczytaj rejestrator</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Baza danych</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Sprawdź baterię</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Plik</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>&amp;Akcje</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Okno</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Zadania</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Dane użytkownika</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Szczegóły pliku</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Wykryj port COM</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>System</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Pliki Quorvane</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Pliki Varilog</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>Plik </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> nie został odnaleziony.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Proszę ponownie uruchomić program Quorvane, aby zmiana języka została w pełni zastosowana.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Eksportuj bazę danych</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Przed wysłaniem pliku danych e-mailem należy go zapisać.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Opcje</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Skonfiguruj port COM i zmień inne ustawienia programu PROGRAM_NAME</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Ogólne</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Zapisz zmiany i zakończ</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>Konta e-mail</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>Ustawienia serwera SMTP</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>Ustawienia poczty e-mail</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Proszę pamiętać, że aby zmiany zostały zastosowane, należy ponownie <byte value="xd"/>wczytać obecnie otwarte pliki danych.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Zmiany wyglądu paska narzędzi lub ustawień paska przycisków w stylu &apos;Outlook&apos; zostaną zastosowane dopiero po ponownym uruchomieniu programu Quorvane.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Konto pocztowe</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>Ustawienia serwera SMTP dla wybranego konta można zmienić w sekcji Ustawienia serwera SMTP.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Użyj jako konta domyślnego</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Nazwa konta</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Mój adres e-mail</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Adres e-mail Do: (wiele adresów e-mail oddziela się symbolem ;.)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>Treść wiadomości e-mail</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Poniższe ustawienia dotyczą tylko wybranego konta e-mail.</translation>
    </message>
    <message id="Server:">
        <source></source>
        <translation>Serwer:</translation>
    </message>
    <message id="Port:">
        <source></source>
        <translation>Port:</translation>
    </message>
    <message id="You have entered an invalid SMTP Port.">
        <source></source>
        <translation>Wprowadzono nieprawidłowy port SMTP.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Czy chcesz przyjąć domyślny port 25?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Komunikacja z rejestratorem</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Odśwież</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Urządzenie szeregowe</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Aby automatycznie ustalić, który port COM jest właściwy dla komputera, proszę podłączyć rejestrator przez USB/RS232 i uruchomić Kreator automatycznego wykrywania portu COM z menu Narzędzia programu PROGRAM_NAME.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Uwaga: prędkość transmisji nie dotyczy modeli V1-32 i V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Rozmiar papieru:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Symbol waluty:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Wpisz symbol waluty lub wybierz go z powyższej listy rozwijanej.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>miejsca dziesiętne</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Format wyświetlania wartości:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Uwaga: model D3-600 jest zawsze wyświetlany z 2 miejscami dziesiętnymi.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Wyświetlaj pasek przycisków i informacji w stylu &quot;Outlook&quot;</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Alarmuj, jeśli w bazie danych jest rejestrator po terminie zwrotu</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Sprawdzaj dostępność aktualizacji raz w tygodniu</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Logo firmy</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Na tym ekranie można wybrać logo umieszczane na wydrukach.  To logo pojawi się również na wydrukowanym dokumencie wysyłki.<byte value="xd"/>
<byte value="xd"/>
Proszę upewnić się, że wybrane logo mieści się w oknie podglądu.  (Musi być mniejsze niż 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Użyj własnego logo</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Podgląd</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Konfiguracja rejestratora</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Zmień</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Wykonaj tę czynność tylko wtedy, gdy masz CAŁKOWITĄ pewność, że nikt nie używa programu Quorvane z tą bazą danych.  Zignorowanie tego ostrzeżenia może doprowadzić do utraty danych.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Poniższy przycisk wymusi usunięcie blokady bazy danych.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Usuń blokadę</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>milisekundy</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Opóźnienie komunikacji</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Uwaga: to opóźnienie dotyczy tylko modeli VC6, VC6B i I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Stosuj korekcję kalibracji do wszystkich pobranych danych/otwartych plików</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Ustawienia optymalizacji napięcia</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Napięcie docelowe optymalizacji</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Podczas optymalizacji pomijaj zarejestrowane napięcia średnie mniejsze niż </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Domyślny procent optymalizacji napięcia</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automatycznie (urządzenia szeregowe w kolejności)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Żadne urządzenie szeregowe nie ma tego numeru.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Domyślny katalog plików danych</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Program Quorvane obsługuje jako logo firmy tylko obrazy w formacie mapy bitowej (.bmp).  Proszę wybrać obraz mapy bitowej.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>Plik nie jest prawidłową mapą bitową.  Proszę wybrać inny plik.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Wybierz własne logo</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Pliki map bitowych (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Ta czynność może spowodować utratę danych, jeśli baza danych jest obecnie otwarta przez innego użytkownika.  Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Blokada bazy danych została pomyślnie zwolniona.  Czy chcesz otworzyć bazę danych?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Nie można było zwolnić blokady bazy danych.  Proszę ponownie uruchomić program Quorvane i spróbować ponownie.  Jeśli problem nie ustąpi, proszę skontaktować się z pomocą techniczną.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Ustawienia wykresów</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Ukryj wartości na początku wykresu przy obliczaniu statystyk</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Automatycznie skaluj wykres do okna</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Liczba dodatkowych punktów danych do usunięcia</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Liczba punktów danych do pominięcia</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Uwaga: włączenie tej opcji wyłącza opcje zakresu prądu/napięcia.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Automatycznie przetwarzaj wartości po odczytaniu danych z rejestratora</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Dodaj komentarz o poniższej treści do wszystkich wartości poza pasmem tolerancji</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Drukuj żółty obszar EN50160</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Wyświetlaj żółty obszar EN50160</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Ustawienia wartości obszaru EN50160 (% wartości nominalnej):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Domyślne wyświetlanie danych</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Zaznaczone elementy są domyślnie wyświetlane na wykresach.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Kanał %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Pasma tolerancji</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Pierwszy znacznik wykresu</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Drugi znacznik wykresu</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Komentarze wykresu</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Ustawienia mocy / energii</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Domyślny współczynnik mocy</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Domyślny koszt za kWh</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Uwaga: symbol waluty określa się w Ustawieniach ogólnych.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Domyślne napięcie</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Uwaga: to napięcie dotyczy modeli I1, I3, I3R, I3N i I6, które nie mierzą napięcia.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Ustawienia kolorów wykresów</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Niestandardowy...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Min. napięcie/prąd</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Śr. napięcie/prąd </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Maks. napięcie/prąd</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Niestandardowy</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Uwaga: opcje zakresu są wyłączone, jeśli ustawiono opcję &apos;Automatycznie skaluj wykres do okna&apos;.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Górna tolerancja</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Dolna tolerancja</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Ustawienia napięcia AC</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Napięcie nominalne</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Jednofazowe / faza-przewód neutralny</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Ustawienia prądu AC</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Prąd nominalny</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Pomijaj wartości prądu poniżej </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% zakresu pomiarowego</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Wszystkie wartości (przed korekcją kalibracji) poniżej powyższego progu procentowego zostaną ustawione na 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Ustawienia napięcia DC</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Aby rozpocząć pracę z programem Quorvane, kliknij przycisk &apos;Zakończ&apos;.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Pokazuj porady przy każdym uruchomieniu programu Quorvane</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Nowa porada</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Porada</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Twoja wersja:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Najnowsza wersja:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Pobrano:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Pozostało:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Szybkość transferu:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Wydano</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Proszę czekać, program Quorvane sprawdza dostępność nowszej wersji!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Proszę czekać...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Transfer zakończył się kodem</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Błąd: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Podczas pobierania aktualizacji upłynął limit czasu odczytu.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Wystąpił błąd podczas sprawdzania aktualizacji programu Quorvane przez Internet.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Czy chcesz odwiedzić witrynę Varilog?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>Dostępna jest nowa wersja programu Quorvane!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Program Quorvane jest aktualny!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>Nie pobrano całego pliku aktualizacji</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Pobieranie zakończone!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Wystąpił błąd podczas zapisywania pliku aktualizacji na komputerze.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Wystąpił błąd podczas sprawdzania zawartości aktualizacji.  Proszę spróbować ponownie.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>Nie można było zweryfikować pobranej aktualizacji i została ona usunięta.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>Aktualizacja programu Quorvane została pobrana!  Proszę kliknąć </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> w celu zainstalowania tej nowej aktualizacji.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Program Quorvane musi się zamknąć, aby zastosować aktualizację.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Czy chcesz kontynuować aktualizację?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>Aktualizacja zostanie teraz zainstalowana.  Po zakończeniu aktualizacji proszę jak zwykle ponownie uruchomić program Quorvane.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>w</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> KB/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Przed wydrukowaniem lub podglądem należy otworzyć co najmniej jeden plik do porównania.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Raportowanie</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Napięcie i prąd</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lśr</translation>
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
        <translation>Porównaj wiele wykresów</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Otwarte pliki</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Otwórz pliki do porównania</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Zamknij wyróżniony plik</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Pokaż legendę</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Szczegóły</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>Nr telefonu:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>Nr ref.:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Otwarto już maksymalną liczbę 6 plików do porównania.  Proszę zamknąć jeden z plików i spróbować ponownie.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Otwórz wiele wykresów do porównania</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Wybrany plik nie pochodzi z rejestratora Pellmor i nie może być używany z programem Quorvane.  Proszę skontaktować się z lokalnym dystrybutorem lub firmą Pellmor Ltd. w celu uzyskania dalszych informacji.</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>Wybranego pliku nie można użyć z funkcją Porównaj wiele wykresów.  Proszę upewnić się, że używasz najnowszej wersji programu Quorvane.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Należy wybrać plik do zamknięcia.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Asymetria napięć (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Moc (kW)</translation>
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
        <translation>Porównanie wykresów Quorvane</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Czarny</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Kasztanowy</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Zielony</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Oliwkowy</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Granatowy</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Purpurowy</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Morski</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Szary</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Srebrny</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Czerwony</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Limonkowy</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Żółty</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Niebieski</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fuksja</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Akwamaryna</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Biały</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Zieleń pieniędzy</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Błękit nieba</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Kremowy</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Średnioszary</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Pomarańczowy</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Brązowy</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Pasek przewijania</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Tło</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Aktywny pasek tytułu</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Nieaktywny pasek tytułu</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Menu</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Okno</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Ramka okna</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Tekst menu</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Tekst okna</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Tekst paska tytułu</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Aktywne obramowanie</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Nieaktywne obramowanie</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Obszar roboczy aplikacji</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Zaznaczenie</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Tekst zaznaczenia</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Powierzchnia przycisku</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Cień przycisku</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Szary tekst</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Tekst przycisku</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Tekst nieaktywnego paska tytułu</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Podświetlenie przycisku</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>Ciemny cień 3D</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>Jasny 3D</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Tekst etykietki</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Tło etykietki</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Aktywne łącze</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Gradient aktywnego paska tytułu</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Gradient nieaktywnego paska tytułu</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Podświetlenie menu</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Pasek menu</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Wartość nietypowa</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Plik danych Quorvane</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>W załączniku plik danych Quorvane.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Kanał %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Data konfiguracji rejestratora</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Data pierwszego zdarzenia</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Data ostatniego zdarzenia</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Nr ref.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>Podłączone urządzenie to Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, którego nie można używać z tą wersją programu Quorvane.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Proszę skontaktować się z firmą Pellmor Ltd., aby uzyskać program Quorvane w wersji V2.5.3, zgodny z modelem </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Proszę upewnić się, że używasz najnowszej wersji programu Quorvane.  Jeśli aktualizacja nie rozwiąże problemu, proszę skontaktować się z firmą Pellmor Ltd. w celu uzyskania dalszych informacji.</translation>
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
        <translation>Start po podłączeniu do gniazda, stop po zapełnieniu</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Start po podłączeniu do gniazda, zapis cykliczny</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Data przyjęcia</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Termin zwrotu</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Przypomnienie</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Ukryta lokalizacja bazy danych</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Otwórz obudowę i podłącz rejestrator do gniazda.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Zaświeci się czerwona lampka, pozostaw do rejestracji.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Gdy zaświeci się zielona lampka, odłącz od gniazda.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Umieść rejestrator w opakowaniu.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Zadzwoń pod ten numer.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Alarm</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Wartość kal. 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Wartość kal. 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Wartość kal. 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Wartość kal. 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Wartość kal. 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Wartość kal. 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopiuj</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Drukuj dokument wysyłki</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Usuń ten rekord</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Drukuj wybrany element</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Podgląd wybranego elementu</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Szczegóły</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Wyświetl szczegóły wybranego rekordu bazy danych.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Wyszukaj rekord bazy danych.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Usuń obecnie wybrany rekord bazy danych.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Kreator bazy danych - powitanie</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Kreator bazy danych - odszukaj istniejącą bazę danych</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Kreator bazy danych - utwórz nową bazę danych</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Kreator bazy danych - utwórz przykładową bazę danych</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Kreator bazy danych - zakończono!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Wydruk testowy</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Nieskalibrowany</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Brak</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Niepowodzenie</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Przerwano</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Podczas odczytu danych z rejestratora upłynął limit czasu.  Proszę sprawdzić połączenie i spróbować ponownie.  Proszę również upewnić się, że nie jest uruchomione żadne oprogramowanie do synchronizacji PDA lub telefonu komórkowego, takie jak ActiveSync, HotSync lub TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Nie odebrano danych z rejestratora.  Proszę sprawdzić połączenie i spróbować ponownie.  Proszę również upewnić się, że nie jest uruchomione żadne oprogramowanie do synchronizacji PDA lub telefonu komórkowego, takie jak ActiveSync, HotSync lub TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Wystąpił błąd podczas odczytu danych z rejestratora.  Proszę sprawdzić połączenie i spróbować ponownie.  Proszę również upewnić się, że nie jest uruchomione żadne oprogramowanie do synchronizacji PDA lub telefonu komórkowego, takie jak ActiveSync, HotSync lub TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Wykryto problem z komunikacją (błąd linii)!  Proszę sprawdzić połączenie i spróbować ponownie.  Proszę również upewnić się, że nie jest uruchomione żadne oprogramowanie do synchronizacji PDA lub telefonu komórkowego, takie jak ActiveSync, HotSync lub TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>System nie zdołał zweryfikować konfiguracji rejestratora.  Proszę sprawdzić połączenia i spróbować ponownie.  Proszę również upewnić się, że nie jest uruchomione żadne oprogramowanie do synchronizacji PDA lub telefonu komórkowego, takie jak ActiveSync, HotSync lub TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Zapisz</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Zapisz konfigurację w rejestratorze</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Odczytaj</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Odczytaj konfigurację z rejestratora</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Wyczyść</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Wyczyść wszystkie pola</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Sprawdź czas pracy baterii rejestratora</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Wyświetl okno dialogowe Opcje</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Zakończ konfigurację</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Data konfiguracji</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Ostatnia operacja</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Kanały</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>Informacje o mocy są dostępne tylko podczas przeglądania danych z rejestratora:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Informacje o energii są dostępne tylko podczas przeglądania danych z rejestratora:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Najniższe zarejestrowane napięcie</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Najniższy zarejestrowany prąd</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Średni prąd całkowity</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Najwyższe zarejestrowane napięcie</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Najwyższy zarejestrowany prąd</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Długość okresu rejestracji</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Liczba przerw</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Minimalny czas trwania przerwy</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Średni czas trwania przerwy</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Maksymalny czas trwania przerwy</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Czas do pierwszej przerwy</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Średni czas między przerwami (od daty pierwszego zdarzenia)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Średnia liczba przerw na tydzień</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Średnia liczba przerw na miesiąc</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Liczba przerw rozpoczętych w ciągu dnia (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Liczba przerw rozpoczętych w nocy (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Procent czasu z zasilaniem</translation>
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
        <translation>Energia (kanał </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Moc (kanał </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>ID urządzenia 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Szacowane napięcie użyte do obliczeń mocy/energii</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Szacowany współczynnik mocy użyty do obliczeń mocy/energii</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Szacowany koszt/kWh użyty do obliczeń kosztu energii</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Całkowite zużycie energii</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Koszt całkowity</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Międzyfazowe </translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min.</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Śr.</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Maks.</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Kursor</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Odśwież wykres mocy</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Śr. koszt/godz.</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Odśwież wykres energii</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Wykresy danych</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Moc</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energia</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Statystyki danych</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Asymetria napięć</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Optymalizacja napięcia</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- trójfazowy rejestrator napięcia Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- sześciokanałowy rejestrator Varilog (wersja napięciowa)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- trójfazowy rejestrator napięcia i prądu Varilog</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- rejestrator napięcia i prądu Varilog</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- trójfazowy rejestrator prądu Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- sześciokanałowy rejestrator Varilog</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Wykres prąd/czas Quorvane</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Wykres napięcie i prąd/czas Quorvane</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V lub A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Wyświetl asymetrię napięć (dokładnie)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Wyświetl asymetrię napięć (uproszczenie)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Wyświetl asymetrię napięć (dokładnie i uproszczenie)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Asymetria napięć (metoda uproszczona)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Częstotliwość:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Stan:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Wysłano:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Zwrot/przyjęcie:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Przypomnienie:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Odczyty w granicach 2% asymetrii napięć (metoda dokładna):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Odczyty poza granicą 2% asymetrii napięć (metoda dokładna):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Koszt/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Całkowite zużycie:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Koszt całkowity:</translation>
    </message>
    <message id="Reports">
        <source></source>
        <translation>Raporty</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Drukuj wybrane</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Podgląd wybranego</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Podgląd wybranych elementów</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Drukuj wykres czasowy i statystyki na jednej stronie</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Drukuj listę czasów trwania</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Drukuj wykres asymetrii (dostępne tylko w wybranych rejestratorach)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Drukuj wykres mocy (dostępne tylko w wybranych rejestratorach)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Drukuj wykres energii (dostępne tylko w wybranych rejestratorach)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Przejdź do pierwszej strony</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Przejdź do poprzedniej strony</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Przejdź do następnej strony</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Przejdź do ostatniej strony</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Przejdź do strony...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Zapisz jako</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message id="Tel:">
        <source></source>
        <translation>Tel.:</translation>
    </message>
    <message id="Fax:">
        <source></source>
        <translation>Faks:</translation>
    </message>
    <message id="Email:">
        <source></source>
        <translation>E-mail:</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>WWW:</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Obecnie używana jest przykładowa baza danych Quorvane.  Czy chcesz zamiast niej wybrać inną bazę danych?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Obecnie używana jest zarchiwizowana baza danych Quorvane.  Czy chcesz zamiast niej wybrać inną bazę danych?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>Wybrany plik pochodzi ze starszego modelu rejestratora, którego ta wersja programu Quorvane nie może używać.  Odczytuje go starsza wersja programu Quorvane, dostępna w firmie Pellmor Ltd.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Opcje poczty e-mail nie zostały skonfigurowane dla tego konta.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Ustawienia komputera</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Rejestratory</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Wybrane konto e-mail</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Szczegóły serwera SMTP</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>Ustawienia portu COM</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Ustawienia pobierania danych z rejestratora</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Domyślny okres uśredniania</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Plik bazy danych</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Usuń blokadę bazy danych</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Opóźnienie komunikacji dla rejestratorów 6-kanałowych</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Korekcja kalibracji</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Napięcie/prąd &gt; tolerancja</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Napięcie/prąd &lt; tolerancja</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Linie tolerancji</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Średnie napięcie/prąd</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Nominalne napięcie/prąd</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Linia znacznika na wykresie</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Przetwarzanie wartości poza tolerancją</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>Obszar EN50160 na wykresie</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Elementy wykresu</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Domyślne napięcie do obliczeń mocy/energii bez pomiaru napięcia</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Kolory informacji/znaczników wykresu</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Kolory kanałów wykresu</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Górne napięcie osi Y</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Dolne napięcie osi Y</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Górny prąd osi Y</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Dolny prąd osi Y</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Domyślny prąd 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Domyślny prąd 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Domyślne napięcie 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Domyślne napięcie 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Ustawienia napięcia jednofazowego / faza-przewód neutralny</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Ustawienia napięcia międzyfazowego</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Zakres napięcia</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Minimalna wartość napięcia</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Pomijaj V mniejsze niż</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Ustawienia prądu</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Minimalna wartość prądu</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Pomijaj prąd mniejszy niż</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 i VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Pomijaj napięcie mniejsze niż</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Program Quormax pozwala łatwo porównywać (na jednym ekranie) różne pliki danych. Za pomocą funkcji Porównaj wiele wykresów można wyszukać powiązane problemy lub wyświetlić kilka faz na tym samym ekranie!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>Funkcja podglądu wydruku w programie Quormax pozwala obejrzeć każdy wydruk przed wydrukowaniem - dzięki temu wydruk będzie wyglądał tak, jak chcesz!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Zapis do formatu Acrobat PDF i innych!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Klikając przycisk &apos;Zapisz raport&apos; w oknie podglądu wydruku, można w programie Quormax wyeksportować raport do formatu Acrobat PDF, RTF (zgodnego z Microsoft Word) i innych!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Rejestruj daty kalibracji rejestratorów</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Program Quormax ma Menedżera kalibracji, który zapisuje daty ponownej kalibracji rejestratorów. Lista do wydrukowania pomaga zapanować nad dokumentacją, a prosty alarm informuje, kiedy rejestrator wymaga kalibracji.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Wysyłaj pliki danych e-mailem</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Chcesz udostępnić plik danych współpracownikowi?  W programie Quormax wystarczy kliknąć przycisk E-mail, aby wysłać plik wraz z własną wiadomością!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Propozycja funkcji</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Jeśli chcesz, aby w programie Quorvane pojawiła się jakaś funkcja, kliknij przycisk Propozycja funkcji i daj nam znać, czego potrzebujesz. Większość próśb klientów trafia do programu Quorvane!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Rozszerzona pomoc techniczna dla programu Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>W razie problemów z programem Quorvane kliknij opcję Informacje dla pomocy technicznej w menu Pomoc.  Informacje o problemach można automatycznie wysłać e-mailem do naszego zespołu pomocy technicznej!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Przeglądaj dane z rejestratora przerw</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Program Quorvane umożliwia teraz przeglądanie plików danych z rejestratora przerw IL720 - bez potrzeby używania osobnego programu i bazy danych rejestratorów!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Alarm bazy danych</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>Nowa funkcja alarmu bazy danych automatycznie informuje, jeśli rejestrator nie został w terminie zwrócony przez klienta.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Kliknij Aktualizacja przez Internet, aby upewnić się, że program Quorvane jest aktualny - i nie przegapić żadnych nowych funkcji ani poprawek programu Quorvane!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Aktualizuj teraz!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Aktualizuj później</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Zainstaluj aktualizację teraz!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Anuluj aktualizację</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>Plik kończy się w środku rekordu.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Czy chcesz użyć istniejącej bazy danych Quorvane?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Czy chcesz użyć istniejącej bazy danych Brismere?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Wyszukaj ponownie porty COM</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Wyszukaj ponownie rejestratory</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>W przypadku rejestratorów USB sterowniki wirtualnego portu COM nie zostały poprawnie zainstalowane.  Skontaktuj się z administratorem IT.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Port COM nie jest poprawnie zainstalowany.  Skontaktuj się z administratorem IT.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Na komputerze działa oprogramowanie do synchronizacji telefonu komórkowego lub palmtopa, np. TrueSync, ActiveSync lub HotSync.  Należy je zamknąć przed użyciem portu COM.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>WAŻNE: wiele konwerterów USB-&gt;RS-232 nie realizuje poprawnie standardu RS-232.  Skontaktuj się z pomocą techniczną, aby kupić zatwierdzony konwerter.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Inna aplikacja korzystająca z portu COM nie zamknęła go poprawnie, co uniemożliwia korzystanie z niego innym programom.  Uruchom ponownie komputer i spróbuj jeszcze raz.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Komputer nie ma portu COM.  Zalecamy użycie konwertera USB-&gt;RS-232, aby dodać port COM do komputera.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Do portu COM komputera nie podłączono rejestratora.  Sprawdź, czy rejestrator jest podłączony do komputera i czy wszystkie złącza są dobrze osadzone.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Baterie rejestratora są wyczerpane.  Wymień baterie w rejestratorze.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Inny program korzystający z portu COM nie zamknął go poprawnie, co uniemożliwia korzystanie z niego innym programom.  Uruchom ponownie komputer i spróbuj jeszcze raz.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Używany konwerter USB-&gt;RS-232 nie jest zgodny z rejestratorem.  Wiele konwerterów USB-&gt;RS-232 jest wadliwych i nie realizuje poprawnie standardu RS-232, dlatego nie działają z rejestratorem.  Skontaktuj się z pomocą techniczną, aby kupić zatwierdzony konwerter.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Używasz laptopa z portem RS-232, który nie spełnia poprawnie standardu RS-232.   Częstym problemem są laptopy podające na porcie napięcie 3,3 V, niezgodne ze standardem i zbyt niskie do pracy rejestratora.  Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Używasz laptopa z portem USB, który nie spełnia poprawnie standardu USB.   Częstym problemem są laptopy podające na porcie USB napięcie 3,3 V, niezgodne ze standardem i zbyt niskie, aby rejestratory USB lub konwerter USB-&gt;RS-232 działały poprawnie z rejestratorem.  

Użyj koncentratora USB z zewnętrznym zasilaniem, co może rozwiązać problem.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>Wyświetl P%1</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>Wyświetl EHourlyTotal</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>Wyświetl E%1</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Wyświetl statystyki</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Używany konwerter USB-&gt;RS-232 nie jest zgodny z rejestratorem.  Wiele konwerterów USB-&gt;RS-232 jest wadliwych i nie realizuje poprawnie standardu RS-232, dlatego nie działają z rejestratorem.  Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Używasz laptopa z portem RS-232, który nie spełnia poprawnie standardu RS-232.   Częstym problemem są laptopy podające na porcie napięcie 3,3 V, niezgodne ze standardem i zbyt niskie do pracy rejestratora.  Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Używasz laptopa z portem USB, który nie spełnia poprawnie standardu USB.   Częstym problemem są laptopy podające na porcie USB napięcie 3,3 V, niezgodne ze standardem i zbyt niskie, aby rejestratory USB lub konwerter USB-&gt;RS-232 działały poprawnie z rejestratorem.

Użyj koncentratora USB z zewnętrznym zasilaniem, co może rozwiązać problem.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>Aktualizacja przez Internet używa tylko bezpiecznych adresów (https). Ten adres nie został użyty: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Tych znaków nie można zapisać w pliku rejestracji i zostałyby zapisane jako „?”: %1

Zapisać mimo to?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>wiersz</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>Plik został zachowany jako %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Tych znaków nie można zapisać w bazie danych urządzeń i zostałyby zapisane jako „?”: %1

Zapisać mimo to?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>Zapis w folderze %1 nie powiódł się: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>Folder %1 znajduje się na dysku tylko do odczytu.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>Folder %1 nie pozwala temu użytkownikowi tworzyć ani zastępować w nim plików.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>Plik %1 jest dowiązaniem należącym do innego użytkownika.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>Plik %1 jest dla tego użytkownika tylko do odczytu.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>W folderze %1 tylko właściciel pliku może go zastąpić, a %2 należy do innego użytkownika.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Wierszy od %1 nie można było odczytać i nie są wyświetlane.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (wiersze od %2 do %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Tych wpisów nie można było odczytać i nie są wyświetlane: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>Rejestr jest zapisywany ponownie dopiero po dodaniu, zmianie lub usunięciu wpisu; to, co nie jest wyświetlane, pozostaje wtedy tylko w zachowanej kopii.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Nie możesz używać portu COM %1: Twój użytkownik nie ma uprawnień do otwarcia jego urządzenia.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Urządzenie należy do grupy „%1”. Poproś administratora tego komputera o dodanie Twojego użytkownika do tej grupy (na przykład poleceniem: sudo usermod -a -G %1 $USER), a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Urządzenie nie daje żadnej grupie dostępu, który mógłby zostać przyznany Twojemu użytkownikowi. Administrator tego komputera musi przyznać Twojemu użytkownikowi dostęp do samego urządzenia (na przykład za pomocą reguły udev dla tego urządzenia).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Istnieje, ale nie masz uprawnień do jego używania</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>Znaleziono porty COM, ale nie masz uprawnień do ich używania</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>W komputerze znaleziono następujące porty COM, jednak Twój użytkownik nie może ich otwierać.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Znaleziono następujące porty COM, jednak Twój użytkownik nie może ich otwierać, więc nie można było sprawdzić, czy jest na nich rejestrator:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>Program PROGRAM_NAME nie może połączyć się z rejestratorem na wskazanym porcie COM.  Przyczyna:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>Rejestrator przestał wysyłać po %1 z %2 znaków.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>Plik aktualizacji jest większy niż 512 MiB i nie został pobrany.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>Pobrana aktualizacja nie jest nowsza niż ta wersja programu Quorvane i została usunięta.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Używane na warunkach licencji GNU Lesser General Public License w wersji 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Używane na warunkach licencji GNU General Public License w wersji 3 lub późniejszej (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Używane na warunkach trzyklauzulowej licencji BSD.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Używane na warunkach licencji curl (pochodnej licencji MIT/X).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Używane na warunkach licencji Apache License 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Używane na warunkach licencji zlib.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Obrazki poleceń. Używane na warunkach licencji GNU Lesser General Public License w wersji 3 lub późniejszej (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Używane na warunkach dwuklauzulowej licencji BSD.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Ten program jest wolnym oprogramowaniem: możesz go rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU, wydanej przez Free Software Foundation, w wersji 3 tej Licencji lub (według twojego wyboru) dowolnej późniejszej wersji.

Ten program jest rozpowszechniany w nadziei, że będzie użyteczny, ale BEZ JAKIEJKOLWIEK GWARANCJI; nawet bez domyślnej gwarancji PRZYDATNOŚCI HANDLOWEJ albo PRZYDATNOŚCI DO OKREŚLONYCH ZASTOSOWAŃ.  Szczegóły znajdziesz w Powszechnej Licencji Publicznej GNU.

Kopia Powszechnej Licencji Publicznej GNU powinna zostać dostarczona razem z tym programem.  Jeśli nie, zobacz https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>Kod źródłowy tej wersji to archiwum %1 dołączone do jej pakietu; jest on również dostępny pod adresem %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Wolne oprogramowanie na warunkach licencji GNU General Public License
w wersji 3 lub późniejszej, BEZ JAKIEJKOLWIEK GWARANCJI:
zobacz Informacje o prawach autorskich.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>dzień</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Tych znaków nie można zapisać w bloku konfiguracji rejestratora ani w jego rekordzie bazy danych urządzeń; w obu zostałyby zapisane jako „?”: %1

Zapisać mimo to?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Twoja nazwa zostaje tu zachowana w całości, ale plik blokady bazy danych, który pokazuje innym użytkownikom, kto zajmuje bazę danych, nie może zapisać tych znaków i pokazałby je jako „?”: %1

Użyć mimo to tej nazwy?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>Prz&amp;enieś</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>&amp;Rozmiar</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>Zmi&amp;nimalizuj</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>Zma&amp;ksymalizuj</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>Pozostaw na &amp;wierzchu</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Tak dla &amp;wszystkich</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>N&amp;ie dla wszystkich</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Przerwij</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Ponów</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Ignoruj</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Odrzuć</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>&amp;Raporty...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>Ostatnie &amp;pliki</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Odczytaj rejestrator z prędkością &amp;9600 bps...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>&amp;Wyślij plik danych e-mailem</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Konfiguracja dokumentu wysyłki...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Archiwizuj bazę danych...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>&amp;Zmień bazę danych...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>Kalibruj &amp;rejestrator...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>&amp;Menedżer kalibracji...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>&amp;Porównaj wykresy...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>&amp;Odzyskiwanie danych...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;Terminal RS232...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>Kreator automatycznego &amp;wykrywania portu COM...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>Wybierz &amp;język</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>Op&amp;cje...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Aktualizacja przez Internet</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>O&amp;dwiedź</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>&amp;Pomysły</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>&amp;Informacje dla pomocy technicznej</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>Po&amp;rada dnia</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Szczegóły</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>S&amp;zukaj</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Usuń</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>Nr &amp;seryjny</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Data następnej kalibracji</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>Data &amp;ostatniej kalibracji</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Góra</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>&amp;Dół</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Lewo</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>&amp;Prawo</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Podgląd &amp;wykresu napięcie/czas</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Podgląd wykresu &amp;prąd/czas</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Podgląd wykresu &amp;napięcie i prąd/czas</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Podgląd &amp;statystyk</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Podgląd podsumowania &amp;zbiorczego</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Podgląd &amp;listy danych</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Podgląd &amp;czasu trwania</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Podgląd podsumowania &amp;bazy danych</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Podgląd &amp;dokumentu wysyłki z bazy danych</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Podgląd &amp;raportu Menedżera kalibracji</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Podgląd wykresu &amp;asymetrii napięć</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Podgląd wykresu &amp;mocy</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Podgląd wykresu &amp;energii</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Dopasuj do okna</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Powiększenie &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Dopasuj do &amp;szerokości</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>Zmiana nie została zapisana w bazie danych.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>Zmiana nie została zapisana w rejestrze.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>Archiwum %1 zostało zapisane, ale nie można było skrócić bazy danych: nadal zawiera wszystkie swoje rekordy.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Wierszy od %1 do %2 nie można było odczytać i nie są wyświetlane.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Zadania</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Wystąpił błąd blokady bazy danych.  Proszę upewnić się, że lokalizacja bazy danych jest prawidłowa.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>Częstotliwość źródła zasilania jest nieprawidłowa dla tego urządzenia.  Wybierz prawidłową częstotliwość i spróbuj ponownie.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>Serwer aktualizacji przekierował na adres, którego nie można odczytać. Nic z niego nie pobrano.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>Serwer aktualizacji przekierował zbyt wiele razy lub w pętli. Nic nie pobrano.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>Serwer aktualizacji przekierował na %s, którego certyfikat nie jest zaufany. Nic z niego nie pobrano.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Nie można było zachować kopii pliku: %1</translation>
    </message>
</context>
</TS>
