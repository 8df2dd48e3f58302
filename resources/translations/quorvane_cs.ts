<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Zástupce</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 nemá správnou syntaxi. Rozsahy a strany oddělujte znakem &apos;,&apos;, rozsahy zadávejte znakem &apos;-&apos; a dbejte, aby se rozsahy nepřekrývaly.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Rozpor v nastavení oboustranného tisku</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Neplatné zadání stran</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Nastavení oboustranného tisku si odporuje. Chcete je opravit?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Strany</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Zadejte strany nebo rozsahy oddělené čárkami. Rozsah se zadává dvěma čísly oddělenými spojovníkem. Příklad: 3,5-7,9 vytiskne strany 3, 5, 6, 7 a 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Oboustranný tisk</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Vazba na delší straně</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Vazba na kratší straně</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Rozpor v rozšířených volbách</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Rozpor v nastavení stránky</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Volby nastavení stránky si odporují. Chcete je opravit?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Některé rozšířené volby si odporují. Chcete je opravit?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Rozšířené</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Některé volby si odporují. Opravte je, prosím.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Nelze najít soubor nápovědy Quorvane</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Při otevírání souboru nápovědy došlo k chybě.  Ověřte prosím, že je nastaven webový prohlížeč.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>Příručku můžete otevřít také ručně ve webovém prohlížeči: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Nelze spustit webový prohlížeč. Ověřte, že je správně nastaven.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Při vytváření okna došlo k chybě.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Při zobrazování okna došlo k chybě.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Při pokusu o převod čísla došlo k chybě</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Účet %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Výchozí)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>Vybraný port COM je používán.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Opravdu chcete použít tento port COM?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>Port COM </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> nelze otevřít.  Opravdu jej chcete použít?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Stav</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Probíhající operace</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Neznámý</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>Soubor kalibračních korekcí je poškozený nebo prázdný, nebo byl vytvořen jinou verzí PROGRAM_NAME.  Ujistěte se prosím, že používáte nejnovější verzi PROGRAM_NAME.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Pokud používáte nejnovější verzi, obraťte se prosím na podporu.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>Soubor kalibračních korekcí byl vytvořen jinou verzí PROGRAM_NAME.  Chcete-li soubor kalibračních korekcí otevřít, nainstalujte prosím novější verzi.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Při zpracování dat stažených ze záznamníku Varilog %1 došlo k chybě.  Obraťte se prosím na podporu společnosti Pellmor Ltd.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Čtení dat ze záznamníku</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> kB přijato</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Zpracování dat – čekejte prosím...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Při ukládání souboru došlo k chybě.  Ověřte prosím, že:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- máte oprávnění ke čtení a zápisu do složky, do které se pokoušíte ukládat.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Chyba</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Při otevírání souboru došlo k chybě.  Ověřte prosím, že:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- máte oprávnění ke čtení a zápisu ve složce, ze které se pokoušíte otevírat.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Tento soubor je příliš velký na to, aby byl záznamem, a nebyl otevřen.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Při ukládání souboru došlo k chybě.  Ověřte prosím, že máte oprávnění k zápisu do složky, do které se pokoušíte ukládat.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Datum/čas</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Stav napájení</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>PROGRAM_NAME zjistil, že soubor používá novější formát, který tato verze nepodporuje.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Chcete-li soubor otevřít, aktualizujte prosím svou verzi PROGRAM_NAME.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Aktuální verze souboru:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Podporovaná verze souboru:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Chyba při načítání datového souboru IL720</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Tento záznam obsahuje naměřené hodnoty v kanálech %s, které jeho formát souboru nedokáže uchovat.  Uložit bez nich?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Při načítání souboru došlo k potížím.  Příčinou může být poškození souboru.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Potíže při čtení souboru – soubor nemusí být platný.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Při převodu příchozích dat nastal problém - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>Nastavení nelze odeslat do záznamníku: některá hodnota nastavení je mimo rozsah, který záznamník přijímá.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Připojená jednotka vrátila poškozené sériové číslo.  Zkontrolujte prosím připojení a zkuste to znovu.  Ujistěte se také, že nemáte spuštěn žádný synchronizační software pro PDA nebo mobilní telefony, například ActiveSync, HotSync nebo TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Pokud potíže přetrvávají, obraťte se prosím pro další informace na místního distributora nebo na společnost Pellmor Ltd.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>Připojená jednotka vrátila neznámé sériové číslo.  Ujistěte se prosím, že používáte nejnovější verzi programu Quorvane, která podporuje váš typ modelu.  Pokud potíže přetrvávají, obraťte se prosím na místního distributora nebo na společnost Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Se záznamníkem nelze komunikovat – port COM je používán.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Ukončete prosím všechny aplikace, které mohou port COM používat, například ActiveSync, HotSync nebo TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Při načítání dat Správce kalibrací došlo k chybě.  Obraťte se prosím pro další informace na místního distributora nebo na společnost Pellmor Ltd.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Při ukládání dat Správce kalibrací došlo k chybě.  Obraťte se prosím pro další informace na místního distributora nebo na společnost Pellmor Ltd.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Chyba nulového ukazatele</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Chyba při ukládání databáze.  Ověřte prosím, že je umístění databáze správné.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>jiný uživatel</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Tuto databázi používá </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Nebyla nahrazena.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> již existuje.  Chcete jej nahradit?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Vytváření ukázkové databáze se přerušuje.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Vytváření nové databáze se přerušuje.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> neexistuje.  Zvolte prosím jinou možnost.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> není platná databáze.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Zvolte prosím jinou možnost.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>V adresáři Quorvane byl nalezen soubor s názvem qvane.db.  Byl nastaven jako vaše databáze.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>Databáze zůstane jen pro čtení, dokud nebude znovu načtena.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Soubor, který je nastaven jako vaše databáze, neexistuje.  Opravte to prosím pomocí příkazu &quot;Změnit databázi&quot; v nabídce &quot;Nástroje&quot;.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Chyba při čtení databáze.  Ověřte prosím, že je umístění databáze správné.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Došlo k výjimce</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>Databázi právě používá </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Dokud databáze nebude opět volná, budete si ji moci pouze prohlížet a analyzovat datové soubory.  Chcete pokračovat?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Soubor zámku databáze je zřejmě poškozen.  Zkuste jej prosím obnovit pomocí Nástroje-&gt;Možnosti-&gt;Databáze.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>Databáze se již nepoužívá – nyní k ní máte plný přístup.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Záznamy : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Průvodní list a pokyny</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Zpáteční adresa:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Adresa odeslání:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Pokyny k doručení:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Archivovat databázi</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Název souboru archivu</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>Archivace databáze záznamníků uloží všechny záznamy záznamníků kromě nejaktuálnějších do nového souboru databáze a archivované záznamy odebere z hlavní databáze.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>Archivovanou databázi si můžete prohlédnout tak, že ji vyberete jako svou databázi pomocí příkazu nabídky &apos;Změnit databázi&apos;.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archivovat</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Storno</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Název souboru archivu databáze</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Archiv databáze Quorvane</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Všechny soubory</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Je nutné vybrat název souboru archivu.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Databáze je bohužel jen pro čtení – tuto databázi nelze archivovat.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Archivace databáze dokončena!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>Archivem nemůže být samotná databáze.  Zvolte prosím jiný soubor.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Databáze je bohužel jen pro čtení – záznam nelze změnit</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Databázi nebylo možné zkopírovat do archivu, proto nebylo nic archivováno.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Uložit informace</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Konec</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>Sériové č.</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Typ modelu</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Typ pouzdra</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Frekvence</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Datum poslední kalibrace</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Upozornit, když nastane termín kalibrace</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Jmenovitá 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Jmenovitá 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Kal. hodnota %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Poznámky</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Při zadávání sériového čísla používejte prosím pouze klávesy 0-9 a A-F.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Zadejte prosím pětimístné sériové číslo, např. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Zadejte prosím typ modelu.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Zadejte prosím frekvenci.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Zadejte prosím typ pouzdra.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Ujistěte se prosím, že datum příští kalibrace následuje po datu poslední kalibrace.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Před pokračováním zadejte prosím následující údaje:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Správce kalibrací</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Přidat</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Aktualizovat</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Vymazat</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Seřadit podle</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Opravdu chcete odstranit vybraný záznam?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Informace bohužel nelze exportovat, dokud nepřidáte záznamníky.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Soubor exportu nebylo možné zapsat.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>Export byl dokončen.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Sestava Správce kalibrací Quorvane</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Před tiskem nebo náhledem sestavy Správce kalibrací je nutné zadat informace.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Informace o místě</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Podrobnosti o místě</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Název</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Adresa</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Telefon</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>Ref. č.</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Podrobnosti odeslání</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Datum odeslání</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Termín vrácení/přijetí</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Upomínka odeslána</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Informace o záznamníku</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>ID jednotky</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>Č. modelu</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Velikost paměti</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Název souboru</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Informace o nastavení</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Přijato</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Odesláno, po termínu</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Odesláno</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Neodesláno</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Opravdu chcete odstranit tento záznam?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Tisk</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Dostupné výtisky</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Souhrn databáze</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Průvodní list</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Nastavení tisku</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Kopie</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Počet kopií</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Hledat</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Počáteční složka:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Najít</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Nalezené soubory:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Vybraný název souboru:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Prohledává se:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Zastavit</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Tato funkce hledání není kompatibilní se strukturou adresářů na této jednotce.  Pokud databázi nemůžete najít ručně, obraťte se prosím na technickou podporu.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Počáteční složka:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Nebyl vybrán žádný soubor.  Chcete-li hledat, poklepejte na počáteční složku a stiskněte &quot;Najít&quot;.  Jinak hledání ukončete stisknutím &quot;Storno&quot;</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Nebyl vybrán žádný soubor.  Pokud jste hledaný soubor našli, vyberte jej a stiskněte &quot;OK&quot;.  Pokud jste s hledáním skončili, stiskněte &quot;Storno&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Uživatelské jméno databáze</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Zadejte prosím své celé jméno:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>Výše uvedené jméno slouží k určení, kdo právě databázi používá.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Chcete-li pokračovat, musíte zadat jméno.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Seznam databází</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Záznamy databáze</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Historie</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Záznamník</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Operace zobrazíte kliknutím pravým tlačítkem</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Najít</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Najít:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Najít další</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Databáze - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Databáze je bohužel jen pro čtení – záznam nelze odstranit</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Byl dosažen konec seznamu, záznam nebyl nalezen.  Kliknutím na &quot;Najít další&quot; budete hledat znovu od začátku seznamu.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Prázdnou databázi bohužel nelze exportovat.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Databázi nebylo možné exportovat.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Na aktuální kartě databáze jste nevybrali žádnou položku, nebo aktuální karta databáze neobsahuje žádná data.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Před dalším pokusem o tisk nebo náhled vyberte prosím kartu databáze s daty.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Databáze Quorvane</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Archivní databáze Quorvane</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Všechny soubory</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Průvodce databází</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Vítejte v programu Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Tento průvodce vám umožní vybrat novou databázi Quorvane.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Protože program Quorvane spouštíte poprvé, musíte nyní nastavit databázi.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Zvolte prosím jednu z níže uvedených možností a pokračujte kliknutím na &quot;Další&quot;.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Vytvořit novou databázi</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Vytvořit ukázkovou databázi (pro předváděcí účely)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Použít existující databázi</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Zvolte existující databázi, která se má použít</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Pokud znáte název souboru databáze, zadejte jej prosím níže.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>Jinak klikněte na &quot;Hledat&quot; a průvodce na disku vyhledá všechny platné soubory Quorvane.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Zvolit databázi</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Pro databázi byl zvolen výchozí název.  Pokud chcete, můžete jej změnit.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Zvolte název nové databáze</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Vytvořit databázi</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Zvolte název ukázkové databáze</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Ukázková databáze</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Zpět</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Další &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Dokončit</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Zavřít</translation>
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
        <translation>Nastavení nové databáze proběhlo úspěšně!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Nová databáze byla úspěšně vytvořena.  Průvodce ukončíte kliknutím na &quot;Zavřít&quot;.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Nastavení ukázkové databáze proběhlo úspěšně!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Byla vytvořena ukázková databáze, na které můžete předvádět a poznávat funkce programu Quorvane.  Průvodce ukončíte kliknutím na &quot;Zavřít&quot;.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Nastavení existující databáze proběhlo úspěšně!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Nyní můžete pokračovat v používání své databáze s touto verzí programu Quorvane.  Průvodce ukončíte kliknutím na &quot;Zavřít&quot;.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Databázi jste dosud nenastavili.  Opravdu chcete tohoto průvodce zavřít?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Nastavení průvodního listu</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Nápověda</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Nadpis průvodního listu</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Nadpis adresy odeslání</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Nadpis pokynů k doručení</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Pokyny k doručení</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>Logo společnosti lze změnit v Nastavení systému.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Souhrn nastavení tisku</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Adresování</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Nadpis zpáteční adresy</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Řádek</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Zpáteční adresa</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Použít vlastní obrázek</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Poznámka:  Vlastní obrázky nesmí být větší než 81x81 pixelů</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Pokyny pro uživatele</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Velikost papíru</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Vzhled stránky</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Nelze najít soubor obrázku -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Obnovuje se výchozí obrázek.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Nastavení průvodního listu nebylo možné uložit.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Otevřít</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Rastrové obrázky</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane pro pokyny pro uživatele podporuje pouze rastrové obrázky (.bmp).  Vyberte prosím rastrový obrázek.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Tím obnovíte všechna nastavení průvodního listu na výchozí hodnoty a vymažete svá aktuální nastavení.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Chcete pokračovat?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Nastavení dokončeno!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>Záznamník byl úspěšně nastaven!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Nyní můžete aktuální záznamník bezpečně odpojit.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Chcete vytisknout průvodní list?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Ne</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Ano</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Připojování k záznamníku na portu COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Kontrola stavu baterie</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Měření napětí baterie</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Při zjišťování napětí baterie ze záznamníku došlo k chybě.  Obraťte se prosím na podporu.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> měs. zbývá</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>K záznamníku se nelze připojit.  Zkontrolujte připojení.  Ujistěte se také, že nemáte spuštěn žádný synchronizační software pro PDA nebo mobilní telefony, například ActiveSync, HotSync nebo TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Na sériovém portu byla zjištěna jiná jednotka.  Kalibrace byla proto přerušena.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>Jednotka byla vyměněna!  Zkuste to prosím znovu se správnou jednotkou, nebo klikněte na &quot;Zavřít&quot; a zkuste to znovu.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Stiskněte prosím na záznamníku tlačítko Spustit záznam a pokračujte stisknutím OK.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Došlo k chybě kalibrace!  Zkontrolujte, zda je sériový kabel správně připojen a zda je jednotka zapojena do sítě.  Zkuste to prosím znovu.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Zápis kalibrační hodnoty</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Před pokračováním prosím zaškrtnutím políčka potvrďte, že máte čistý normalizovaný zdroj napájení, a vyberte jeho frekvenci.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Čtení informací o nastavení ze záznamníku</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 kanálů</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 kanály</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 kanály</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 kanál</translation>
    </message>
    <message id="N/A">
        <source></source>
        <translation>–</translation>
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
        <translation>Pro tento záznamník musíte zadat stejnou hodnotu kalibračního napětí a kalibračního proudu, např. 230V a 230A.  Před pokračováním prosím hodnoty změňte.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Quorvane nedokázal zjistit číslo modelu vašeho záznamníku.  Obraťte se prosím pro další informace na místního distributora nebo na společnost Pellmor Ltd.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Samočinná kalibrace</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Připraveno k zápisu kalibrační hodnoty do záznamníku!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Úspěšné</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Chcete uložit informace o kalibraci tohoto záznamníku do databáze Správce kalibrací?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Kalibrováno programem Quorvane</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Při přidávání informací o kalibraci do databáze Správce kalibrací došlo k chybě.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>Port COM</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Nalezen</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Existuje, ale používá jej jiná aplikace</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Záznamník zjištěn!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Připojen, ale neplatné sériové číslo</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Nenalezen</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Chyba při otevírání portu COM</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Chyba při komunikaci s portem COM</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Obnoveno</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>bajtů.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>Proces byl úspěšně dokončen.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Informace o nastavení záznamníku obsahují nesprávná data.  Zkuste prosím znovu načíst data z tohoto záznamníku.  Pokud potíže přetrvávají, obraťte se prosím pro další informace na místního distributora nebo na společnost Pellmor Ltd.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Čtení se nezdařilo</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Při otevírání datového souboru došlo k potížím.  Pokud potíže přetrvávají, restartujte prosím Quorvane a zkuste to znovu.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Pokud potíže stále nastávají, obraťte se prosím o radu na společnost Pellmor Ltd.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane otevřel maximální počet datových souborů a nemůže stáhnout data z dalších záznamníků.  Zavřete prosím soubory nebo restartujte Quorvane a zkuste to znovu.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Čtení identifikačních informací ze záznamníku</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Tento záznamník byl nastaven na </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>neobsahuje však žádná zaznamenaná data.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Zjišťování verze firmwaru záznamníku</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>Verzi firmwaru nebylo možné přečíst.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Tento záznamník nemá verzi firmwaru potřebnou ke čtení dat rychlostí 9600 bps.  Obraťte se prosím o radu na společnost Pellmor Ltd nebo na místního distributora.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Spustit po připojení, cyklický záznam</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Spustit stisknutím tlačítka, zastavit po zaplnění</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Spustit po připojení napětí, zastavit po zaplnění</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>NEBO</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Spustit po připojení, zastavit po zaplnění</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Doba průměrování</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Nastaveno v</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Prahové napětí</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Záznam po dobu</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>Baterie tohoto záznamníku je téměř vybitá.  Opravdu chcete pokračovat?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>Životnost baterie tohoto záznamníku je mimo provozní meze.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Chcete nastavit připojený IL720 s prahovým napětím</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Chcete nastavit připojený</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>s dobou průměrování</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>což dává dobu záznamu</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(hod:min:s)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Chystáte se přepsat tento záznamník.  Přijdete o všechna předchozí data. Opravdu chcete pokračovat?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Nezadali jste všechny údaje. Opravdu chcete pokračovat?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Zvolili jste nastavení modelu</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> připojený model je však</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Vaše možnosti nastavení budou změněny podle připojeného modelu.  Zkontrolujte prosím, zda jsou možnosti nastavení správné.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Tři po sobě jdoucí pokusy o naprogramování tohoto záznamníku se nezdařily.  Přečtěte si prosím soubor nápovědy.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Zápis se nezdařil</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Zápis byl úspěšný</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Nastavení zapsáno do</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Zápis informací o nastavení do záznamníku</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Aktuální kalibrační nastavení této jednotky neumožňuje nastavit prahové napětí.  Obraťte se prosím o další radu na společnost Pellmor Ltd.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Aktuální kalibrační nastavení této jednotky neumožňuje prahové napětí vyšší než</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Obraťte se prosím o další radu na společnost Pellmor Ltd.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>pokus</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Ověřování informací o nastavení v záznamníku</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Prázdný řetězec nastavení</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>Čtením ze záznamníku se toto nastavení přepíše. Opravdu?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Čtení bylo úspěšné</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Nastavení načteno z</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Čtení sériového čísla ze záznamníku</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Zpět</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Kalibrovat záznamník</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Ukončit kalibraci</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Průvodce kalibrací</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>Průvodce kalibrací vám umožní znovu zkalibrovat záznamník pomocí čistého normalizovaného zdroje napájení.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Vyberte frekvenci zdroje a potvrďte, že jde o čistý normalizovaný zdroj.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Mám čistý normalizovaný zdroj napájení</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Poté připojte záznamník sériovým kabelem k počítači a stiskněte &apos;Další&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Další &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Počkejte prosím, Quorvane se pokouší připojit k vašemu záznamníku...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Níže prosím potvrďte kalibrační napětí a/nebo proud pro svůj záznamník.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Kalibrační napětí:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Kalibrační proud:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Až budete se zvolenými kalibračními hodnotami spokojeni, pokračujte stisknutím Další.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Připojte záznamník k referenčnímu zdroji napětí a/nebo proudu.  Stisknutím tlačítka Kalibrovat zkalibrujete záznamník se zvolenými hodnotami.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>DŮLEŽITÉ:  Má-li váš záznamník tlačítko Start, STISKNĚTE jej a DRŽTE před kalibrací i během ní!</translation>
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
        <translation>Záznamník byl zkalibrován.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Chcete-li trvale uchovat záznam o kalibračním nastavení záznamníku, použijte funkci Tisk sestavy.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Tisk sestavy</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Náhled tisku</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Nastavení tisku</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Kalibrovat další záznamník</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Informace</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>K záznamníku se nelze připojit</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>PROGRAM_NAME se nemůže připojit k vašemu záznamníku na zadaném portu COM</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>PROGRAM_NAME se nemůže připojit k vašemu záznamníku na zadaném portu COM.  Příčinou může být:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Používáte-li záznamník USB nebo převodník USB-&gt;RS-232, spusťte prosím níže Průvodce automatickým zjištěním portu COM a ověřte, že se přidělený port COM nezměnil.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Spustit Průvodce automatickým zjištěním portu COM</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Pokračovat</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Obnova dat</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>Obnovu dat použijte, pokud máte záznamník, který obsahuje data, ale PROGRAM_NAME vám tato data nedovolí stáhnout.

Upozorňujeme, že obnova dat načte ze záznamníku VŠECHNA data, takže můžete obdržet i data z předchozích záznamových relací.

Po dokončení obnovy dat vyberte jako obvykle Načíst data a přečtěte data ze záznamníku.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Krok 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Vyjměte a znovu vložte baterii záznamníku</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Krok 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Klikněte na toto tlačítko</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Krok 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Jednotka = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Krok 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Zápis nastavení do jednotky</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Krok 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Ověřování změn</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Krok 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Kliknutím sem ukončíte</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Průvodce automatickým zjištěním portu COM</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Automaticky zjistit, ke kterému portu COM je záznamník připojen</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>PROGRAM_NAME nyní automaticky zjišťuje, které porty COM jsou v počítači k dispozici.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Upozorňujeme, že port COM, který již používá jiné zařízení, například mobilní telefon nebo PDA, nebo synchronizační software, například ActiveSync, HotSync nebo TrueSync, nebude k dispozici.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>Kontrola portů COM...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Výsledky</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>PROGRAM_NAME nyní automaticky kontroluje, zda jsou k portům COM připojeny záznamníky.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>Byly nalezeny porty COM, ale již je používá jiné zařízení nebo aplikace</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>V počítači byly nalezeny následující porty COM, jsou však momentálně nedostupné, protože je používá jiné zařízení nebo aplikace.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>To znamená, že v počítači sice porty COM jsou, ale již je používá něco jiného.  Příčinou může být:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Nebyly nalezeny žádné porty COM</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>V počítači nebyly nalezeny žádné porty COM.  Před použitím PROGRAM_NAME se záznamníky je nutný funkční port COM.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Příčinou může být:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>Na portech COM nebyly zjištěny žádné záznamníky</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>Na žádném z portů COM nalezených v počítači nebyl zjištěn žádný záznamník.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Váš záznamník byl úspěšně zjištěn na:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Nyní můžete pokračovat v používání PROGRAM_NAME.  Upozorňujeme, že pokud odpojíte a znovu připojíte adaptér USB-&gt;RS-232, možná bude nutné tohoto průvodce spustit znovu.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Chcete-li pokračovat v používání PROGRAM_NAME, klikněte prosím na Dokončit.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Kontrola...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Nastavit záznamník</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Doba záznamu</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Baterie</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Doba záznamu</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (klouzavý desetiminutový průměr)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Sekund(y)</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minut(y)</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Maximální doba záznamu:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Životnost baterie </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Napětí</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Telefonní číslo</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Referenční číslo</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Životnost baterie neznámá</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Nastavení změněno, ale nezapsáno</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Toto nastavení nebylo zapsáno do záznamníku. Chcete skončit?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>Průvodní dokumentace nebyla vytištěna. Chcete průvodní list vytisknout nyní?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>Terminál RS-232</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>Informace o nesymetrii napětí jsou k dispozici pouze při zobrazení třífázových dat ze záznamníku:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Žádné</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> v </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Analýza dat</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Celkem naměřených hodnot na kanál</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Kanál</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Ignoruje se</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Fáze–fáze</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Celkové průměrné napětí</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Datum</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Čas</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Komentáře</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>prům.</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>prům./hod</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>E celkem</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> dní </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Proud</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Napětí/proud</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Doba trvání</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Doba trvání v procentech</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>Počet naměřených hodnot</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Skrýt proudy s nulovou dobou trvání</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Skrýt hodnoty s nulovou dobou trvání</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Skrýt napětí s nulovou dobou trvání</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>dní</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>týdnů</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x kanál </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Hodinový součet energie</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Zaznamenaná data</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Datový bod</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Nesymetrie napětí (přesná metoda)</translation>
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
        <translation> sekund</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> minut</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Jmenovitá 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Jmenovitá 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Režim záznamu</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Způsob záznamu</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Typ záznamníku</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Počet použitých kanálů</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Procenta</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Ampéry</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Volty/ampéry</translation>
    </message>
    <message id="Volts">
        <source></source>
        <translation>Volty</translation>
    </message>
    <message id="nom">
        <source></source>
        <translation>jmen.</translation>
    </message>
    <message id="V/A">
        <source></source>
        <translation>V/A</translation>
    </message>
    <message id="Readings within">
        <source></source>
        <translation>Naměřené hodnoty v rozmezí</translation>
    </message>
    <message id="+/-">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="to">
        <source></source>
        <translation>až</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>z</translation>
    </message>
    <message id="UT">
        <source></source>
        <translation>HT</translation>
    </message>
    <message id="LT">
        <source></source>
        <translation>DT</translation>
    </message>
    <message id="Varilog Channel Selection">
        <source></source>
        <translation>Výběr kanálů Varilog</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Průhledné okno</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Zobrazit všechna max. &amp;&amp; min.</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Zobrazit pouze průměr</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Zobrazeno</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Nastavení kanálů</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Komentář</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Přidat komentář</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Komentář:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Kanál:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Kopírovat analýzu dat do schránky</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Skrýt prvních</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>hodnot na začátku grafu při výpočtu statistiky</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Chcete-li vypnout možnost &quot;Skrýt hodnoty na začátku grafu při výpočtu statistiky&quot;, přejděte prosím na kartu Grafy v Nástroje-&gt;Možnosti.  Upozorňujeme, že aby se změny projevily, musíte znovu otevřít všechny právě otevřené datové soubory Quorvane.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Přejít na datum/čas</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Exportovat doby trvání</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Vyberte prosím datum/čas, které chcete zobrazit v grafu/seznamu dat.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Počáteční datum průměrování</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Koncové datum průměrování</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Porovnat grafy</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Posouvat časovou osu</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Křížový kurzor</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Přiblížit</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Oddálit</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Zobrazit/skrýt toleranci</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Zobrazit/skrýt značku 1</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Zobrazit/skrýt značku 2</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Zobrazit/skrýt průměr</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>F–N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>F–F</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Informace o grafu</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Zobrazit/skrýt informace o grafu</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Možnosti grafu</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Grafy</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Informace o grafu – kanál 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Proudové kanály</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Napěťové kanály</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Statistika</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Informace o zákazníkovi</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Záznamník výpadků</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Vyp.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Zap.</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Skrýt poslední událost</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Data zahrnují všechny události</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Celkem naměřených hodnot</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Prahové napětí</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>Počet použitých kanálů</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Údaje o zákazníkovi</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>Telefon</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Začátek výpadku</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Konec výpadku</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Doba trvání výpadku</translation>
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
        <translation>Stav napájení</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Data vynechávají poslední událost</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Uložit data</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Exportovat data</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Textový soubor</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Soubor nelze zapsat</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Tato data byla načtena ze záznamníku, ale nebyla uložena.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Chcete je uložit?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Chcete uložit provedené změny do</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Vytisknout vypočtené statistické ukazatele</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Graf proud/čas</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Vytisknout graf proud/čas oblasti, která je právě zobrazena na obrazovce</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Graf napětí a proud/čas</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Vytisknout graf napětí a proud/čas oblasti, která je právě zobrazena na obrazovce</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Graf napětí/čas</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Vytisknout graf napětí/čas oblasti, která je právě zobrazena na obrazovce</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Vytisknout statistický diagram a vypočtené statistické ukazatele</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Zadaný rozsah bohužel není platný</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Seznam dat</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Soubory záznamníku výpadků</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Chcete-li přiblížit, klikněte levým tlačítkem myši na levý horní roh oblasti grafu, kterou chcete přiblížit, a tlačítko držte.  Poté přesuňte kurzor myši do pravého dolního rohu oblasti, kterou chcete přiblížit, a levé tlačítko myši uvolněte.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Chcete-li oddálit, stiskněte tlačítko Oddálit, nebo klikněte levým tlačítkem myši na bod v grafu a tlačítko držte.  Poté posuňte myš nahoru a doleva a levé tlačítko myši uvolněte.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Chcete-li posunout zobrazení grafu, držte pravé tlačítko myši a myší pohybujte.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Umístění legendy</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Poloha kurzoru:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Odhadované napětí:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Účiník:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Pořadí vrstvení</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Celková energie</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>3D graf</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Jednotka %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Cena za kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Při výpočtu informací o výkonu došlo k chybě.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Při výpočtu informací o energii došlo k chybě.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Data záznamníku</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>Export záznamů není v této verzi k dispozici.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Soubory Varilog (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Skrýt nuly na konci grafu</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Přizpůsobit velikosti</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Zobrazit komentáře</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Okomentovat v grafu všechny neobvyklé naměřené hodnoty mimo tolerance</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Kopírovat informace do schránky</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Rozsah proudu</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Kalibrační hodnoty</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>Referenční č.</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Opravdu chcete v grafu okomentovat všechny neobvyklé naměřené hodnoty mimo tolerance?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Upozorňujeme, že tím se odstraní všechny komentáře grafu, které jste přidali.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Při vyhledávání komentáře došlo k chybě.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Opravdu chcete tento komentář odstranit?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Soubor nebylo možné zapsat:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Vaše data byla úspěšně exportována.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Textový soubor (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Nelze uložit</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Exportovat nesymetrii napětí</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Vaše data o nesymetrii napětí byla exportována.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Statistika Quorvane</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Zvolili jste tisk/náhled souhrnu Vše v jednom s:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- vaším výběrem napěťových/proudových kanálů z oddílu Grafy</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Chcete-li tyto možnosti změnit, zvolte prosím &apos;Ne&apos; a vraťte se do oddílů Grafy a Statistika, kde výběr změníte.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Chcete pokračovat?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Souhrn Vše v jednom Quorvane</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>Tisk seznamu dat vytvoří přibližně</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>stran.  Opravdu to chcete provést?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Seznam dat Quorvane</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Doba trvání Quorvane</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Graf nesymetrie napětí Quorvane</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Graf výkonu Quorvane</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Graf energie Quorvane</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Souhrn Vše v jednom</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Graf nesymetrie napětí</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Graf výkonu</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Graf energie</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Přiblížit dolní rozsah napětí</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Přiblížit horní rozsah napětí</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Statistické informace</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Zobrazit/skrýt statistiku</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Statistika proudu</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Statistika napětí</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Naměřené hodnoty do 2% nesymetrie napětí:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Naměřené hodnoty nad 2% nesymetrie napětí:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Nesymetrie napětí:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Při výpočtu informací o přesné nesymetrii napětí došlo k chybě.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Při výpočtu informací o zjednodušené nesymetrii napětí došlo k chybě.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Při výpočtu informací o nesymetrii napětí došlo k chybě.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Strana</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Kalibrační protokol Quorvane</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>Počet kanálů</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>Původní ID jednotky</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Nové ID jednotky</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Kanál %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Informace o kalibraci</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Kalibrační napětí</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Kalibrační proud</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Jmenovitá hodnota</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Strana </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>PO TERMÍNU</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Souhrn databáze Quorvane</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Souhrn nastavení:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>Od:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Datum odeslání:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Referenční číslo:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Jméno:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Adresa:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Telefon:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>Referenční č.:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Název souboru:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Datum nastavení záznamníku:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Celkem naměřených hodnot:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Datum první události:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Datum poslední události:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Prahové napětí:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>Sériové č.:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>Č. modelu:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>ID jednotky:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Graf napětí/čas Quorvane</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Data zahrnují všechny události</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Zobrazené napětí:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Fáze–nula</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Rozsah proudu:</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>a</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Statistika fáze–fáze:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Statistika fáze–nula:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Statistika proudu:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Statistika napětí a proudu:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Statistika napětí:</translation>
    </message>
    <message id="min">
        <source></source>
        <translation>min.</translation>
    </message>
    <message id="max">
        <source></source>
        <translation>max.</translation>
    </message>
    <message id="Recording Method:">
        <source></source>
        <translation>Způsob záznamu:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>Počet kanálů:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Počáteční datum průměrování:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Koncové datum průměrování:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Poznámky:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min.:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Prům.:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Max.:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Celková hodinová energie:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Cena/hod:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Při přístupu k logu společnosti došlo k chybě.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Obraťte se prosím na podporu společnosti Pellmor Ltd.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Vybrat velikost papíru</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Níže prosím vyberte velikost papíru, na který tisknete.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Před pokračováním prosím vyberte velikost papíru.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Tisk</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Právě se tiskne </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Příprava...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Možnosti tisku/náhledu</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Všechny vzorkované hodnoty dat</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Vybraný rozsah</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Tisknout hodnoty mimo toleranci barevně</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Tuto otázku již nezobrazovat</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>Komu:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Náhled sestavy</translation>
    </message>
    <message id="0%">
        <source></source>
        <translation>0%</translation>
    </message>
    <message id="Zoom">
        <source></source>
        <translation>Lupa</translation>
    </message>
    <message id="Select a page from 1 to %d">
        <source></source>
        <translation>Vyberte stranu od 1 do %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Přejít na stranu &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Sestavu nebylo možné uložit.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Uložit sestavu</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Sestava byla uložena.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Quorvane nenašel filtr pro export do PDF.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Uložit sestavu do PDF</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Sestava byla uložena do PDF.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>V tomto počítači není nastavena žádná tiskárna.  Chcete místo toho uložit sestavu jako soubor PDF?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Verze </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Upozornění na autorská práva</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Kalibrační korekce:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Informace:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Firmware:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Načíst informace ze záznamníku</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Verze souboru</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Verze dat</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Chyba souboru</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Není k dispozici</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>O programu</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Nelze spustit e-mailového klienta. Ověřte prosím, že je správně nastaven.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Čtení informací o firmwaru ze záznamníku</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Odeslat datový soubor e-mailem</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Odeslat e-mail</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Skončit bez odeslání</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Účet:</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>Kopie:</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>Skrytá kopie:</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(více e-mailových adres oddělte symbolem ;)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Předmět:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Soubor:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Před odesláním e-mailem datový soubor zkomprimovat</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>Odesílání e-mailu...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Přerušeno kvůli chybě.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Při komprimaci datového souboru před odesláním e-mailem došlo k chybě.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Chyba při připojování souboru k e-mailu.  Obraťte se prosím na technickou podporu</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Při odesílání datového souboru e-mailem došlo k chybě.  Zkontrolujte prosím možnosti e-mailu.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>E-mail byl úspěšně odeslán</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Váš datový soubor byl odeslán e-mailem.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Zadejte název své společnosti</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Zadejte prosím název své společnosti:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Popis chyby (sdělte nám prosím, co jste dělali před zobrazením chybové zprávy – například stahování dat ze záznamníku, prohlížení grafu, nastavování záznamníku pro záznam – a další důležité informace):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Odeslat e-mail podpoře pomocí výchozího účtu</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Pokračovat v práci s programem Quorvane</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Ukončit Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Omlouváme se za nepříjemnosti, ale v programu Quorvane nastal problém.  Pomozte nám prosím Quorvane zlepšit a pošlete nám níže uvedené informace pomocí tlačítka E-mail níže, nebo je ručně pošlete e-mailem na adresu</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>V programu Quorvane došlo k chybě!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Pokud máte s programem Quorvane potíže, pošlete nám prosím níže uvedené informace pomocí tlačítka E-mail níže, nebo je ručně pošlete e-mailem na adresu</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Informace pro podporu</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>Informace pro podporu byly zkopírovány do schránky.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>Zavřením programu Quorvane můžete přijít o data.  Chcete pokračovat?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Možnosti e-mailu nebyly pro výchozí účet nakonfigurovány.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Chcete nyní nakonfigurovat možnosti e-mailu?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Informace pro podporu byly úspěšně odeslány e-mailem.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Informace pro podporu byly odeslány e-mailem.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Při odesílání informací pro podporu e-mailem došlo k chybě.  Zkontrolujte prosím možnosti e-mailu.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Možnosti e-mailu nebyly pro tento účet nakonfigurovány.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Před odesláním e-mailu musíte zadat e-mailovou adresu příjemce.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Příjemce, předmět nebo jméno odesílatele obsahuje zalomení řádku, které e-mail nepovoluje.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Chyba při připojování k serveru SMTP.  Zkontrolujte prosím možnosti e-mailu.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Certifikát serveru nebylo možné ověřit.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>Jazyk programu Quorvane bude obnoven na angličtinu.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Chyba při načítání kurzorů</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Verze</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Soubor nastavení nebylo možné zapsat.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane otevřel maximální počet datových souborů a další již otevřít nemůže.  Zavřete prosím soubory nebo restartujte Quorvane a zkuste to znovu.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Tento záznam záznamníku výpadků neobsahuje žádné události, není tedy co zobrazit.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Nejsou otevřena žádná data.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Začátek:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Konec:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Při nastavování upozornění databáze došlo k chybě.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Při nastavování upozornění na kalibraci došlo k chybě.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Exportovat informace o kalibraci</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Uložit</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Uložit j&amp;ako...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Exportovat jako...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>&amp;Konec</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>&amp;Nastavit záznamník...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>Načíst &amp;záznamník...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>Otevřít &amp;databázi...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Vybrat jazyk</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Kaskáda</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Dlaždice</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Uspořádat ikony</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Obsah</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Aktualizace z webu</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Náměty</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Tip dne</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>O &amp;programu...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Uložit</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Exportovat</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Načíst záznamník</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Databáze</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Zkontrolovat baterii</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Soubor</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>&amp;Akce</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>Nás&amp;troje</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Okno</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Úlohy</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Údaje o uživateli</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Podrobnosti o souboru</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Zjistit port COM</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Systém</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Soubory Quorvane</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Soubory Varilog</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>Soubor </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> nelze najít.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Aby se změna jazyka plně projevila, restartujte prosím Quorvane.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Exportovat databázi</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Před odesláním e-mailem musíte datový soubor uložit.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Možnosti</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Nakonfigurujte port COM a změňte další nastavení PROGRAM_NAME</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Obecné</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Uložit změny a skončit</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>E-mailové účty</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>Nastavení serveru SMTP</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>Nastavení e-mailu</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Upozorňujeme, že aby se změny projevily, je nutné <byte value="xd"/>znovu načíst právě otevřené datové soubory.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Upozorňujeme, že změny vzhledu panelu nástrojů nebo nastavení panelu tlačítek ve stylu &apos;Outlook&apos; se projeví až po restartování programu Quorvane.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Poštovní účet</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>Nastavení serveru SMTP pro vybraný účet lze změnit v oddílu Nastavení serveru SMTP.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Použít jako výchozí účet</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Název účtu</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Moje e-mailová adresa</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>E-mailová adresa příjemce (více e-mailových adres oddělte symbolem ;)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>Text e-mailu</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Níže uvedená nastavení se týkají pouze vybraného e-mailového účtu.</translation>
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
        <translation>Zadali jste neplatný port SMTP.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Chcete přijmout výchozí port 25?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Komunikace se záznamníkem</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Obnovit</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Sériové zařízení</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Chcete-li automaticky určit, který port COM je pro váš počítač správný, připojte prosím záznamník přes USB/RS232 a spusťte Průvodce automatickým zjištěním portu COM z nabídky Nástroje v PROGRAM_NAME.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Rychlost komunikace</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Poznámka: rychlost komunikace se netýká modelů V1-32 a V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Obecná nastavení</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Velikost papíru:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Symbol měny:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Zadejte symbol měny nebo jej vyberte z rozevíracího seznamu výše.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>desetinných míst</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Formát výstupu hodnot:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Poznámka: D3-600 se vždy zobrazuje se 2 desetinnými místy.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Zobrazovat panel tlačítek a informací ve stylu &quot;Outlook&quot;</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Upozornit, pokud je v databázi záznamník po termínu vrácení</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Jednou týdně zkontrolovat aktualizace</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Logo společnosti</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Na této obrazovce můžete zvolit logo, které se umístí na výtisky.  Toto logo se zobrazí i na vytištěném průvodním listu.<byte value="xd"/>
<byte value="xd"/>
Ujistěte se, že se zvolené logo vejde do okna náhledu.  (Musí být menší než 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Použít vlastní logo</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Náhled</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Nastavení záznamníku</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Změnit</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Upozornění</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Tuto akci proveďte pouze tehdy, jste-li ABSOLUTNĚ jisti, že nikdo nepoužívá Quorvane s touto databází.  Nedbání tohoto upozornění může vést ke ztrátě dat.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Tlačítkem níže násilně odstraníte zámek databáze.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Odstranit zámek</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Řešení potíží</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>milisekund</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Zpoždění komunikace</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Poznámka: toto zpoždění se týká pouze modelů VC6, VC6B a I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Použít kalibrační korekci na všechna stažená data/otevřené soubory</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Nastavení optimalizace napětí</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Cílové napětí pro optimalizaci</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Při optimalizaci ignorovat zaznamenaná průměrná napětí nižší než </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Výchozí procento optimalizace napětí</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automaticky (sériová zařízení v jejich pořadí)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Žádné sériové zařízení nemá toto číslo.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Výchozí adresář datových souborů</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane pro logo společnosti podporuje pouze rastrové obrázky (.bmp).  Vyberte prosím rastrový obrázek.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>Soubor není platný rastrový obrázek.  Zvolte prosím jiný soubor.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Zvolit vlastní logo</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Rastrové obrázky (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Pokud databázi právě používá jiný uživatel, může tato akce vést ke ztrátě dat.  Opravdu chcete pokračovat?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Zámek databáze byl úspěšně uvolněn.  Chcete databázi otevřít?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Zámek databáze nebylo možné uvolnit.  Restartujte prosím Quorvane a zkuste to znovu.  Pokud potíže trvají, obraťte se na technickou podporu.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Nastavení grafů</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Skrýt hodnoty na začátku grafu při výpočtu statistiky</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Automaticky přizpůsobit měřítko grafu</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Počet dalších datových bodů k odebrání</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Počet datových bodů k ignorování</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Poznámka: zapnutím této možnosti se vypnou možnosti rozsahu proudu/napětí.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Po načtení dat ze záznamníku hodnoty automaticky zpracovat</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Ke všem hodnotám mimo toleranční pásmo přidat komentář s níže uvedeným textem</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Tisknout žlutou oblast EN50160</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Zobrazovat žlutou oblast EN50160</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Nastavení hodnot oblasti EN50160 (% jmenovité hodnoty):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Výchozí zobrazení dat</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Zaškrtnuté položky se při zobrazení grafů zobrazují ve výchozím stavu.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Kanál %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Toleranční pásma</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>První značka grafu</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Druhá značka grafu</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Komentáře grafu</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Nastavení výkonu/energie</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Výchozí účiník</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Výchozí cena za kWh</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Poznámka: symbol měny se definuje v Obecných nastaveních.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Výchozí napětí</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Poznámka: toto napětí se týká modelů I1, I3, I3R, I3N a I6, které napětí neměří.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Nastavení barev grafu</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Vlastní...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Min. napětí/proud</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Prům. napětí/proud </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Max. napětí/proud</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Vlastní</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Poznámka: možnosti rozsahu jsou vypnuté, je-li nastavena možnost &apos;Automaticky přizpůsobit měřítko grafu&apos;.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Horní tolerance</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Dolní tolerance</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Nastavení střídavého napětí</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Jmenovité napětí</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Jednofázové / fáze–nula</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Nastavení střídavého proudu</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Jmenovitý proud</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Nebrat v úvahu hodnoty proudu nižší než </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% rozsahu měření</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Všechny hodnoty (před kalibrační korekcí) pod výše uvedeným prahovým procentem budou nastaveny na 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Nastavení stejnosměrného napětí</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Chcete-li začít používat Quorvane, klikněte na tlačítko &apos;Konec&apos;.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Zobrazovat tyto tipy při každém spuštění programu Quorvane</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Nový tip</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Tip</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Vaše verze:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Nejnovější verze:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Staženo:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Zbývá:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Přenosová rychlost:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Vydáno dne</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Počkejte prosím, Quorvane zjišťuje, zda je k dispozici aktualizovaná verze!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Přenos skončil s kódem</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Chyba: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Při stahování aktualizace vypršel časový limit čtení.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Při zjišťování webové aktualizace Quorvane došlo k chybě.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Chcete navštívit webové stránky Varilog?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>Je k dispozici nová verze programu Quorvane!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Váš Quorvane je aktuální!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>Úplný soubor aktualizace nebyl stažen</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Stahování dokončeno!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Při ukládání souboru aktualizace do počítače došlo k chybě.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Při kontrole obsahu aktualizace došlo k chybě.  Zkuste to prosím znovu.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>Staženou aktualizaci nebylo možné ověřit, a proto byla odstraněna.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>Aktualizace Quorvane byla stažena!  Klikněte prosím na </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> a nainstalujte tuto novou aktualizaci.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Quorvane se musí ukončit, aby mohl aktualizaci použít.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Chcete v aktualizaci pokračovat?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>Aktualizace se nyní nainstaluje.  Po dokončení aktualizace spusťte prosím Quorvane znovu jako obvykle.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>za</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> KB/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Před tiskem nebo náhledem musíte otevřít k porovnání alespoň jeden soubor.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Sestavy</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lprům</translation>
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
        <translation>Porovnat více grafů</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Otevřené soubory</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Otevřít soubory k porovnání</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Zavřít zvýrazněný soubor</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Zavřít všechny soubory</translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Zobrazit legendu</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Podrobnosti</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>Telefon:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>Ref. č.:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Již jste otevřeli maximální počet 6 souborů k porovnání.  Zavřete prosím některý soubor a zkuste to znovu.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Otevřít více grafů k porovnání</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Vybraný soubor nepochází ze záznamníku Pellmor a nelze jej v programu Quorvane použít.  Obraťte se prosím pro další informace na místního distributora nebo na společnost Pellmor Ltd.</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>Vybraný soubor nelze použít s funkcí Porovnat více grafů.  Ujistěte se prosím, že máte nejnovější verzi programu Quorvane.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Musíte vybrat soubor, který chcete zavřít.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Nesymetrie napětí (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Výkon (kW)</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Napětí a proud</translation>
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
        <translation>Porovnání grafů Quorvane</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Černá</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Kaštanová</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Zelená</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Olivová</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Námořnická modř</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Fialová</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Modrozelená</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Šedá</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Stříbrná</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Červená</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Limetková</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Žlutá</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Modrá</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Purpurová</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Azurová</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Bílá</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Peněžní zeleň</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Nebeská modř</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Krémová</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Středně šedá</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Oranžová</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Hnědá</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Posuvník</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Pozadí</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Aktivní titulek</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Neaktivní titulek</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Nabídka</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Okno</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Rámeček okna</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Text nabídky</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Text okna</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Text titulku</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Aktivní okraj</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Neaktivní okraj</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Pracovní plocha aplikace</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Zvýraznění</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Zvýrazněný text</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Plocha tlačítka</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Stín tlačítka</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Šedý text</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Text tlačítka</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Text neaktivního titulku</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Zvýraznění tlačítka</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>Tmavý prostorový stín</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>Prostorové světlo</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Text popisku</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Pozadí popisku</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Aktivní odkaz</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Přechod aktivního titulku</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Přechod neaktivního titulku</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Zvýraznění nabídky</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Panel nabídek</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Neobvyklá hodnota</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Datový soubor Quorvane</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>Přiložen datový soubor Quorvane.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Kanál %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Datum nastavení záznamníku</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Datum první události</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Datum poslední události</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Ref.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>Připojená jednotka je Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, který nelze s touto verzí programu Quorvane použít.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Obraťte se prosím na společnost Pellmor Ltd. a vyžádejte si Quorvane V2.5.3, který je kompatibilní s </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Ujistěte se prosím, že používáte nejnovější verzi programu Quorvane.  Pokud aktualizace potíže neodstraní, obraťte se prosím pro další informace na společnost Pellmor Ltd.</translation>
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
        <translation>Spustit po zapojení, zastavit po zaplnění</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Spustit po zapojení, cyklický záznam</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Datum přijetí</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Termín vrácení</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Upomínka</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Skryté umístění DB</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Otevřete pouzdro &amp; zapojte záznamník do zásuvky.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Rozsvítí se červená kontrolka, nechte záznamník zaznamenávat.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Když se rozsvítí zelená kontrolka, vyjměte záznamník ze zásuvky.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Vložte záznamník do jeho obalu.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Zavolejte na toto číslo.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Upozornění</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Kal. hodnota 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Kal. hodnota 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Kal. hodnota 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Kal. hodnota 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Kal. hodnota 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Kal. hodnota 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopírovat</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Tisk průvodního listu</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Vymazat tento záznam</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Vytisknout vybranou položku</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Náhled vybrané položky</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Podrobnosti</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Zobrazí podrobnosti vybraného záznamu databáze.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Vyhledá záznam databáze.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Vymaže právě vybraný záznam databáze.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Průvodce databází – úvod</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Průvodce databází – vyhledání existující databáze</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Průvodce databází – vytvoření nové databáze</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Průvodce databází – vytvoření ukázkové databáze</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Průvodce databází – dokončeno!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Zkušební tisk</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Nekalibrováno</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Není přítomen</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Selhalo</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Přerušeno</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Při čtení dat ze záznamníku vypršel časový limit.  Zkontrolujte prosím připojení a zkuste to znovu.  Ujistěte se také, že nemáte spuštěn žádný synchronizační software pro PDA nebo mobilní telefony, například ActiveSync, HotSync nebo TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Ze záznamníku nebyla přijata žádná data.  Zkontrolujte prosím připojení a zkuste to znovu.  Ujistěte se také, že nemáte spuštěn žádný synchronizační software pro PDA nebo mobilní telefony, například ActiveSync, HotSync nebo TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Při čtení dat ze záznamníku došlo k chybě.  Zkontrolujte prosím připojení a zkuste to znovu.  Ujistěte se také, že nemáte spuštěn žádný synchronizační software pro PDA nebo mobilní telefony, například ActiveSync, HotSync nebo TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Byl zjištěn problém s komunikací (chyba linky)!  Zkontrolujte prosím připojení a zkuste to znovu.  Ujistěte se také, že nemáte spuštěn žádný synchronizační software pro PDA nebo mobilní telefony, například ActiveSync, HotSync nebo TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Systému se nepodařilo ověřit nastavení záznamníku.  Zkontrolujte prosím připojení a zkuste to znovu.  Ujistěte se také, že nemáte spuštěn žádný synchronizační software pro PDA nebo mobilní telefony, například ActiveSync, HotSync nebo TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Zapsat</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Zapsat nastavení do záznamníku</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Načíst</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Načíst nastavení ze záznamníku</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Vymazat</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Vymazat všechna pole</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Zkontrolovat životnost baterie záznamníku</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Zobrazit dialog Možnosti</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Ukončit nastavení</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Datum nastavení</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Poslední operace</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Kanály</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>Informace o výkonu jsou k dispozici pouze při zobrazení dat ze záznamníku:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Informace o energii jsou k dispozici pouze při zobrazení dat ze záznamníku:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Nejnižší zaznamenané napětí</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Nejnižší zaznamenaný proud</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Celkový průměrný proud</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Nejvyšší zaznamenané napětí</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Nejvyšší zaznamenaný proud</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Délka doby záznamu</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Počet výpadků</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Minimální doba trvání výpadku</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Průměrná doba trvání výpadku</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Maximální doba trvání výpadku</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Doba do prvního výpadku</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Průměrná doba mezi výpadky (od data první události)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Průměrný počet výpadků za týden</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Průměrný počet výpadků za měsíc</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Počet výpadků začínajících ve dne (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Počet výpadků začínajících v noci (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Procento doby zapnutí</translation>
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
        <translation>Energie (kanál </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Výkon (kanál </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>ID jednotky 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Odhadované napětí použité pro výpočty výkonu/energie</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Odhadovaný účiník použitý pro výpočty výkonu/energie</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Odhadovaná cena/kWh použitá pro výpočty ceny energie</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Celková spotřeba energie</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Celková cena</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Fáze–fáze </translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min.</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Prům.</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Max.</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Kurzor</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Obnovit graf výkonu</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Prům. cena/hod</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Obnovit graf energie</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Grafy dat</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Výkon</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energie</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Statistika dat</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Nesymetrie napětí</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Optimalizace napětí</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Varilog – třífázový záznamník napětí</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Varilog – šestikanálový záznamník (napěťová jednotka)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Varilog – třífázový záznamník napětí a proudu</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Varilog – záznamník napětí a proudu</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Varilog – třífázový záznamník proudu</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Varilog – šestikanálový záznamník</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Graf proud/čas Quorvane</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Graf napětí a proud/čas Quorvane</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V nebo A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Zobrazit nesymetrii napětí (přesnou)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Zobrazit nesymetrii napětí (zjednodušenou)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Zobrazit nesymetrii napětí (přesnou i zjednodušenou)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Nesymetrie napětí (zjednodušená)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Frekvence:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Stav:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Odesláno:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Termín/přijato:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Upomínka:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Naměřené hodnoty do 2% nesymetrie napětí (přesná metoda):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Naměřené hodnoty nad 2% nesymetrie napětí (přesná metoda):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Cena/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Celková spotřeba:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Celková cena:</translation>
    </message>
    <message id="Reports">
        <source></source>
        <translation>Sestavy</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Vytisknout vybrané</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Náhled vybraného</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Náhled vybraných položek</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Vytisknout časový graf a statistiku na jednu stranu</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Vytisknout seznam dob trvání</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Vytisknout graf nesymetrie (k dispozici jen u vybraných záznamníků)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Vytisknout graf výkonu (k dispozici jen u vybraných záznamníků)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Vytisknout graf energie (k dispozici jen u vybraných záznamníků)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Přejít na první stranu</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Přejít na předchozí stranu</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Přejít na další stranu</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Přejít na poslední stranu</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Přejít na stranu...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Uložit jako</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Uložit jako PDF</translation>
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
        <translation>Právě používáte ukázkovou databázi Quorvane.  Chcete místo ní vybrat jinou databázi?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Právě používáte archivovanou databázi Quorvane.  Chcete místo ní vybrat jinou databázi?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>Vybraný soubor pochází ze staršího modelu záznamníku, který tato verze programu Quorvane nemůže použít.  Přečte jej starší verze programu Quorvane, kterou lze získat od společnosti Pellmor Ltd.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Možnosti e-mailu nebyly pro tento účet nakonfigurovány.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Nastavení počítače</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Záznamníky</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Vybraný e-mailový účet</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Údaje o serveru SMTP</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>Nastavení portu COM</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Nastavení stahování ze záznamníku</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Výchozí doba průměrování</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Soubor databáze</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Odstranit zámek databáze</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Zpoždění komunikace pro šestikanálové záznamníky</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Kalibrační korekce</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Napětí/proud &gt; tolerance</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Napětí/proud &lt; tolerance</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Čáry tolerance</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Průměrné napětí/proud</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Jmenovité napětí/proud</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Čára značky v grafu</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Zpracování hodnot mimo toleranci</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>Oblast EN50160 v grafu</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Položky grafu</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Výchozí napětí pro výkon/energii bez měření napětí</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Barvy informací/značek grafu</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Barvy kanálů grafu</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Horní napětí osy Y</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Dolní napětí osy Y</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Horní proud osy Y</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Dolní proud osy Y</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Výchozí proud 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Výchozí proud 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Výchozí napětí 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Výchozí napětí 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Nastavení jednofázového napětí / napětí fáze–nula</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Nastavení napětí fáze–fáze</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Rozsah napětí</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Minimální hodnota napětí</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Ignorovat V nižší než</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Nastavení proudu</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Minimální hodnota proudu</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Ignorovat proud nižší než</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 a VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Ignorovat napětí nižší než</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Quormax vám umožní snadno porovnat (na jedné obrazovce) různé datové soubory. Pomocí funkce Porovnat více grafů můžete hledat související problémy nebo zobrazit několik fází na stejné obrazovce!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>Funkce Náhled tisku v programu Quormax vám umožní prohlédnout si každý výtisk před tiskem – a ujistit se, že výtisk vypadá tak, jak chcete!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Ukládání do formátu Acrobat PDF a další!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Kliknutím na tlačítko &apos;Uložit sestavu&apos; v okně Náhled tisku můžete v programu Quormax exportovat do formátu Acrobat PDF, RTF (kompatibilní s Microsoft Word) a dalších!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Zaznamenávejte data kalibrace záznamníků</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Quormax obsahuje Správce kalibrací, který zaznamenává data rekalibrace záznamníků. Seznam k vytištění vám pomůže udržet pořádek v dokumentaci a jednoduchá funkce upozornění vám oznámí, kdy je záznamník potřeba kalibrovat.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Odesílání datových souborů e-mailem</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Chcete sdílet datový soubor s kolegou?  V programu Quormax stačí kliknout na tlačítko E-mail a odeslat soubor spolu s vlastní zprávou!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Požadavek na funkci</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Pokud byste v programu Quorvane rádi viděli nějakou funkci, klikněte prosím na tlačítko Požadavek na funkci a dejte nám vědět, co byste si přáli. Většina požadavků zákazníků je do programu Quorvane zahrnuta!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Rozšířená podpora pro Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Pokud s programem Quorvane narazíte na jakékoli potíže, klikněte prosím na položku Informace pro podporu v nabídce Nápověda.  Informace o potížích můžete automaticky poslat e-mailem našemu týmu podpory!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Prohlížení dat záznamníku výpadků</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Quorvane nyní umožňuje prohlížet datové soubory ze záznamníku výpadků IL720 – již nepotřebujete samostatný program a databázi záznamníků!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Upozornění databáze</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>Nová funkce Upozornění databáze vám automaticky oznámí, pokud je záznamník po termínu vrácení od zákazníka.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Klikněte na Aktualizace z webu a ujistěte se, že je váš Quorvane aktuální – abyste nepřišli o žádné nové funkce ani opravy programu Quorvane!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Aktualizovat nyní!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Aktualizovat později</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Nainstalovat aktualizaci nyní!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Zrušit aktualizaci</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>Soubor končí uprostřed záznamu.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Chcete použít existující databázi Quorvane?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Chcete použít existující databázi Brismere?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Znovu vyhledat porty COM</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Znovu vyhledat záznamníky</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>U záznamníků USB nejsou správně nainstalovány ovladače virtuálního portu COM.  Obraťte se prosím na svého správce IT.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Váš port COM není správně nainstalován.  Obraťte se prosím na svého správce IT.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Máte synchronizační software pro mobilní telefony nebo PDA, například TrueSync, ActiveSync nebo HotSync.  Před použitím portu COM jej musíte ukončit.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>DŮLEŽITÉ: mnoho převodníků USB-&gt;RS-232 nedodržuje správně normu RS-232.  Obraťte se prosím na podporu a zakupte schválený převodník.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Jiná aplikace, která používá port COM, jej správně nezavřela, a ostatní programy jej proto nemohou používat.  Restartujte prosím počítač a zkuste to znovu.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Váš počítač nemá port COM.  Doporučujeme přidat port COM pomocí převodníku USB-&gt;RS-232.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>K portu COM vašeho počítače není připojen žádný záznamník.  Zkontrolujte prosím, že je záznamník připojen k počítači a že všechny konektory pevně drží.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Baterie záznamníku jsou vybité.  Vyměňte prosím baterie záznamníku.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Jiný program, který používá port COM, jej správně nezavřel, a ostatní programy jej proto nemohou používat.  Restartujte prosím počítač a zkuste to znovu.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Používaný převodník USB-&gt;RS-232 není se záznamníkem kompatibilní.  Mnoho převodníků USB-&gt;RS-232 je vadných a nedodržuje správně normu RS-232, a se záznamníkem proto nefungují.  Obraťte se prosím na podporu a zakupte schválený převodník.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Používáte notebook s portem RS-232, který správně nesplňuje normu RS-232.   Častým problémem jsou notebooky, jejichž port dává napětí 3,3 V, což neodpovídá normě a je příliš málo pro činnost záznamníku.  Obraťte se prosím na podporu.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Používáte notebook s portem USB, který správně nesplňuje normu USB.   Častým problémem jsou notebooky, jejichž port USB dává napětí 3,3 V, což neodpovídá normě a je příliš málo, aby záznamníky USB nebo převodník USB-&gt;RS-232 se záznamníkem správně fungovaly.  

Použijte prosím rozbočovač USB s vlastním napájením, který může problém vyřešit.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>Zobrazit P%1</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>Zobrazit EHourlyTotal</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>Zobrazit E%1</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Zobrazit statistiku</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Používaný převodník USB-&gt;RS-232 není se záznamníkem kompatibilní.  Mnoho převodníků USB-&gt;RS-232 je vadných a nedodržuje správně normu RS-232, a se záznamníkem proto nefungují.  Obraťte se prosím na podporu.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Používáte notebook s portem RS-232, který správně nesplňuje normu RS-232.   Častým problémem jsou notebooky, jejichž port dává napětí 3,3 V, což neodpovídá normě a je příliš málo pro činnost záznamníku.  Obraťte se prosím na podporu.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Používáte notebook s portem USB, který správně nesplňuje normu USB.   Častým problémem jsou notebooky, jejichž port USB dává napětí 3,3 V, což neodpovídá normě a je příliš málo, aby záznamníky USB nebo převodník USB-&gt;RS-232 se záznamníkem správně fungovaly.

Použijte prosím rozbočovač USB s vlastním napájením, který může problém vyřešit.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>Aktualizace z webu používá pouze zabezpečené adresy (https). Tato adresa nebyla použita: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Tyto znaky nelze uložit do souboru záznamu a byly by uloženy jako „?“: %1

Přesto uložit?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>řádek</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>Soubor byl ponechán jako %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Tyto znaky nelze uložit do databáze zařízení a byly by uloženy jako „?“: %1

Přesto uložit?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>Zápis do složky %1 se nezdařil: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>Složka %1 je na jednotce, která je jen pro čtení.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>Složka %1 tomuto uživateli nedovoluje v ní vytvářet ani nahrazovat soubory.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>Soubor %1 je odkaz, který patří jinému uživateli.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>Soubor %1 je pro tohoto uživatele jen pro čtení.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>Ve složce %1 smí soubor nahradit jen jeho vlastník a %2 patří jinému uživateli.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Řádky od %1 dále nebylo možné přečíst a nejsou zobrazeny.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (řádky %2 až %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Tyto záznamy nebylo možné přečíst a nejsou zobrazeny: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>Registr se znovu zapíše, až když je záznam přidán, změněn nebo vymazán; co není zobrazeno, pak zůstane jen v ponechané kopii.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Port COM %1 nemůžete použít: váš uživatel nemá oprávnění otevřít jeho zařízení.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Zařízení patří skupině „%1“. Požádejte správce tohoto počítače, aby vašeho uživatele přidal do této skupiny (například příkazem: sudo usermod -a -G %1 $USER), a poté se odhlaste a znovu přihlaste.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Zařízení neposkytuje žádné skupině přístup, který by mohl být udělen vašemu uživateli. Správce tohoto počítače musí vašemu uživateli udělit přístup přímo k zařízení (například pravidlem udev pro toto zařízení).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Existuje, ale nemáte oprávnění jej používat</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>Byly nalezeny porty COM, ale nemáte oprávnění je používat</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>V počítači byly nalezeny následující porty COM, váš uživatel je však nesmí otevřít.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Byly nalezeny následující porty COM, váš uživatel je však nesmí otevřít, a proto na nich nebylo možné hledat záznamník:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>PROGRAM_NAME se nemůže připojit k vašemu záznamníku na zadaném portu COM.  Příčina:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>Záznamník přestal odesílat po %1 z %2 znaků.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>Soubor aktualizace je větší než 512 MiB a nebyl stažen.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>Stažená aktualizace není novější než tato verze programu Quorvane a byla odstraněna.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Používáno podle licence GNU Lesser General Public License verze 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Používáno podle licence GNU General Public License verze 3 nebo novější (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Používáno podle tříbodové licence BSD.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Používáno podle licence curl (odvozené od MIT/X).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Používáno podle licence Apache License 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Používáno podle licence zlib.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Obrázky příkazů. Používány podle licence GNU Lesser General Public License verze 3 nebo novější (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Používáno podle dvoubodové licence BSD.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Tento program je svobodný software: můžete jej šířit a/nebo upravovat podle podmínek licence GNU General Public License, jak ji vydala Free Software Foundation, a to buď verze 3 této licence, nebo (podle vaší volby) kterékoli pozdější verze.

Tento program je šířen v naději, že bude užitečný, ale BEZ JAKÉKOLI ZÁRUKY; neposkytují se ani odvozené záruky PRODEJNOSTI anebo VHODNOSTI PRO URČITÝ ÚČEL.  Podrobnosti naleznete v licenci GNU General Public License.

Kopii licence GNU General Public License jste měli obdržet spolu s tímto programem.  Pokud se tak nestalo, navštivte https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>Zdrojový kód této verze je archiv %1, který je dodáván s jejím balíčkem; je také nabízen na %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Svobodný software podle licence GNU General Public License,
verze 3 nebo novější, ZCELA BEZ ZÁRUKY:
viz Upozornění na autorská práva.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>den</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Tyto znaky nelze uložit do bloku nastavení záznamníku ani do jeho záznamu v databázi zařízení a do obou by byly zapsány jako „?“: %1

Přesto zapsat?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Vaše jméno zůstane zde celé, ale soubor zámku databáze, který ostatním uživatelům ukazuje, kdo databázi drží, tyto znaky uložit nemůže a zobrazil by je jako „?“: %1

Přesto použít toto jméno?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>Po&amp;sunout</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>Změnit &amp;velikost</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>Zmen&amp;šit</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>Zvě&amp;tšit</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>Zůstat v &amp;popředí</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Ano, &amp;vše</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>N&amp;e, žádné</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Přerušit</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Opakovat</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Ignorovat</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Zahodit</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>&amp;Sestavy...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>&amp;Poslední soubory</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Načíst záznamník rychlostí &amp;9600 bps...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>&amp;Odeslat datový soubor e-mailem</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Nastavení průvodního listu...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Archivovat databázi...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>&amp;Změnit databázi...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>&amp;Kalibrovat záznamník...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>&amp;Správce kalibrací...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>&amp;Porovnat grafy...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>&amp;Obnova dat...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;Terminál RS232...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>Průvodce automatickým zjištěním portu &amp;COM...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>&amp;Vybrat jazyk</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>&amp;Možnosti...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Aktualizace z webu</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Navštívit</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>N&amp;áměty</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>&amp;Informace pro podporu</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>&amp;Tip dne</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Podrobnosti</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Hledat</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>&amp;Sériové č.</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Datum příští kalibrace</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>Datum &amp;poslední kalibrace</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Nahoře</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>&amp;Dole</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Vlevo</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>V&amp;pravo</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Náhled &amp;grafu napětí/čas</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Náhled grafu &amp;proud/čas</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Náhled grafu &amp;napětí a proud/čas</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Náhled &amp;statistiky</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Náhled souhrnu &amp;Vše v jednom</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Náhled seznamu &amp;dat</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Náhled doby &amp;trvání</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Náhled s&amp;ouhrnu databáze</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Náhled průvodního &amp;listu databáze</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Náhled sestavy Správce &amp;kalibrací</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Náhled g&amp;rafu nesymetrie napětí</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Náhled gr&amp;afu výkonu</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Náhled grafu &amp;energie</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Přizpůsobit velikosti</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Lupa &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Přizpůsobit &amp;šířce</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>Změna nebyla do databáze uložena.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>Změna nebyla do registru uložena.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>Archiv %1 byl zapsán, ale databázi nebylo možné zkrátit: stále obsahuje všechny své záznamy.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Řádky %1 až %2 nebylo možné přečíst a nejsou zobrazeny.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Panel nástrojů</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Úlohy</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Došlo k chybě zámku databáze.  Ověřte prosím, že je umístění databáze správné.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>Frekvence zdroje není pro tuto jednotku správná.  Vyberte správnou frekvenci a zkuste to znovu.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>Server aktualizací přesměroval na adresu, kterou nelze přečíst. Nic z ní nebylo staženo.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>Server aktualizací přesměroval příliš mnohokrát nebo ve smyčce. Nic nebylo staženo.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>Server aktualizací přesměroval na %s, jehož certifikát není důvěryhodný. Nic z něj nebylo staženo.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 není běžný soubor.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Kopii souboru nebylo možné uchovat: %1</translation>
    </message>
</context>
</TS>
