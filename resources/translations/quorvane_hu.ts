<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Parancsikon</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 szintaxisa nem megfelelő. A tartományokat és oldalakat &apos;,&apos; jellel válassza el, a tartományokat &apos;-&apos; jellel adja meg, és ügyeljen arra, hogy a tartományok ne fedjék egymást.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ellentmondó kétoldalas beállítások</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Érvénytelen oldalmegadás</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>A kétoldalas nyomtatás beállításai ellentmondanak egymásnak. Kijavítja őket?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Oldalak</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Adja meg az oldalakat vagy tartományokat vesszővel elválasztva. Egy tartományt két, kötőjellel elválasztott szám ad meg. Például: 3,5-7,9 a 3., 5., 6., 7. és 9. oldalt nyomtatja.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kétoldalas nyomtatás</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Kötés a hosszú oldalon</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kötés a rövid oldalon</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Ellentmondó speciális beállítások</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Ellentmondó oldalbeállítások</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Az oldalbeállítások ellentmondanak egymásnak. Kijavítja őket?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Néhány speciális beállítás ellentmond egymásnak. Kijavítja őket?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Néhány beállítás ellentmond egymásnak. Javítsa ki őket.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Nem található a Quorvane súgófájl</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Hiba a súgófájl megnyitásakor.  Kérjük, győződjön meg arról, hogy be van állítva webböngésző.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>A kézikönyvet kézzel is megnyithatja egy webböngészőben: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Nem sikerült elindítani a webböngészőt. Kérjük, győződjön meg arról, hogy megfelelően be van állítva.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Hiba történt az űrlap létrehozásakor.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Hiba történt az űrlap megjelenítésekor.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Hiba történt a szám átalakítása közben</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>%1. fiók</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Alapértelmezett)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>A kiválasztott COM port használatban van.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Biztosan használni szeretné ezt a COM portot?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>COM port </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> nem nyitható meg.  Biztosan használni szeretné?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Állapot</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Jelenlegi művelet</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Ismeretlen</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>A kalibrációkorrekciós fájl sérült vagy üres, vagy a PROGRAM_NAME egy másik verziójával készült.  Kérjük, győződjön meg arról, hogy a PROGRAM_NAME legújabb verzióját használja.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Ha a legújabb verziót használja, kérjük, forduljon segítségért az ügyfélszolgálathoz.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>A kalibrációkorrekciós fájl a PROGRAM_NAME egy másik verziójával készült.  A kalibrációkorrekciós fájl megnyitásához kérjük, frissítsen újabb verzióra.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Hiba történt a Varilog %1 adatgyűjtőből letöltött adatok feldolgozása közben.  Kérjük, forduljon támogatásért a Pellmor Ltd-hez.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Adatok olvasása az adatgyűjtőből</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> KB érkezett</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Adatok feldolgozása - kérjük, várjon...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Hiba történt a fájl mentésekor.  Kérjük, győződjön meg a következőkről:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Van olvasási és írási jogosultsága ahhoz a mappához, amelybe menteni próbál.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Hiba</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Hiba történt a fájl megnyitásakor.  Kérjük, győződjön meg a következőkről:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Van olvasási és írási jogosultsága ahhoz a mappához, amelyből megnyitni próbál.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Ez a fájl túl nagy ahhoz, hogy felvétel legyen, ezért nem lett megnyitva.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Hiba történt a fájl mentésekor.  Kérjük, győződjön meg arról, hogy van írási jogosultsága ahhoz a mappához, amelybe menteni próbál.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Dátum/idő</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Tápellátás állapota</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>A PROGRAM_NAME azt észlelte, hogy a fájl újabb formátumot használ, amelyet ez a verzió nem támogat.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>A fájl megnyitásához kérjük, frissítse a PROGRAM_NAME programot.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Jelenlegi fájlverzió:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Támogatott fájlverzió:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Hiba az IL720 adatfájl betöltésekor</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Ez a felvétel a(z) %s csatorná(k)ban olyan méréseket tartalmaz, amelyeket a fájlformátuma nem tud tárolni.  Mentés nélkülük?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Probléma történt a fájl betöltésekor.  Ennek oka a fájl sérülése lehet.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Probléma a fájl olvasásakor - lehet, hogy érvénytelen.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Probléma van a beérkező adatok átalakításával - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>A beállítás nem küldhető el az adatgyűjtőnek: egy beállítási érték kívül esik az adatgyűjtő által elfogadott tartományon.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>A csatlakoztatott egység sérült sorozatszámot adott vissza.  Kérjük, ellenőrizze a kapcsolatot, és próbálja újra.  Kérjük, győződjön meg arról is, hogy nem fut PDA- vagy mobiltelefon-szinkronizáló szoftver, például ActiveSync, HotSync vagy TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Ha a probléma továbbra is fennáll, további információért kérjük, forduljon a helyi forgalmazóhoz vagy a Pellmor Ltd.-hez.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>A csatlakoztatott egység ismeretlen sorozatszámot adott vissza.  Kérjük, győződjön meg arról, hogy a Quorvane legújabb, az Ön típusát támogató verzióját használja.  Ha a probléma továbbra is fennáll, kérjük, forduljon a helyi forgalmazóhoz vagy a Pellmor Ltd.-hez.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Nem lehet kommunikálni az adatgyűjtővel - a COM port használatban van.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Kérjük, zárjon be minden olyan alkalmazást, amely a COM portot használhatja, például ActiveSync, HotSync vagy TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Hiba történt a Kalibrációkezelő adatainak betöltésekor.  További információért kérjük, forduljon a helyi forgalmazóhoz vagy a Pellmor Ltd.-hez.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Hiba történt a Kalibrációkezelő adatainak mentésekor.  További információért kérjük, forduljon a helyi forgalmazóhoz vagy a Pellmor Ltd.-hez.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Null mutató hiba</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Hiba az adatbázis mentésekor.  Kérjük, győződjön meg arról, hogy az adatbázis helye helyes.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>egy másik felhasználó</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Ezt az adatbázist használja: </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Nem lett lecserélve.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> már létezik.  Le szeretné cserélni?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>A mintaadatbázis létrehozása megszakítva.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Az új adatbázis létrehozása megszakítva.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> nem létezik.  Kérjük, válasszon mást.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> nem érvényes adatbázis.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Kérjük, válasszon mást.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>A Quorvane könyvtárában qvane.db nevű fájl található.  Ez lett beállítva adatbázisként.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>Az adatbázis csak olvasható marad, amíg újra be nem töltik.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Az adatbázisként beállított fájl nem létezik.  A javításhoz kérjük, használja az &quot;Eszközök&quot; menü &quot;Adatbázis módosítása&quot; parancsát.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Hiba az adatbázis olvasásakor.  Kérjük, győződjön meg arról, hogy az adatbázis helye helyes.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Kivétel történt</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>Az adatbázist jelenleg használja: </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Amíg az adatbázis fel nem szabadul, csak megtekinteni tudja az adatbázist és elemezni az adatfájlokat.  Folytatja?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Az adatbázis zárolási fájlja sérültnek tűnik.  A visszaállításhoz kérjük, használja az Eszközök-&gt;Beállítások-&gt;Adatbázis menüpontot.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>Az adatbázis már nincs használatban - most teljes hozzáféréssel rendelkezik.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Rekordok : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Szállítólevél és utasítások</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Visszaküldési cím:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Szállítási cím:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Szállítási utasítások:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Adatbázis archiválása</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Archív fájl neve</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>Az adatgyűjtő-adatbázis archiválása a legfrissebbek kivételével minden adatgyűjtő-rekordot új adatbázisfájlba ment, és eltávolítja az archivált rekordokat a fő adatbázisból.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>Az archivált adatbázis úgy tekinthető meg, hogy az &apos;Adatbázis módosítása&apos; menüpontban kiválasztja adatbázisként.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archiválás</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Mégse</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Adatbázis-archívum fájlneve</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Quorvane adatbázis-archívum</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Minden fájl</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Ki kell választani az archív fájl nevét.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Sajnos az adatbázis csak olvasható - ez az adatbázis nem archiválható.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Az adatbázis archiválása befejeződött!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>Az archívum nem lehet maga az adatbázis.  Kérjük, válasszon másik fájlt.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Sajnos az adatbázis csak olvasható - rekord nem módosítható</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Az adatbázist nem sikerült az archívumba másolni, így semmi sem lett archiválva.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Adatok mentése</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Kilépés</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>Sorozatszám</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Típus</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Ház típusa</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Frekvencia</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Utolsó kalibráció dátuma</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Következő kalibráció dátuma</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Riasztás, ha esedékes a kalibráció</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Névleges 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Névleges 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Kal. érték %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Megjegyzések</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>A sorozatszám megadásakor kérjük, csak a 0-9 és A-F billentyűket használja.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Kérjük, adja meg az 5 jegyű sorozatszámot, pl. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Kérjük, adja meg a típust.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Kérjük, adja meg a frekvenciát.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Kérjük, adja meg a ház típusát.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Kérjük, ügyeljen arra, hogy a következő kalibráció dátuma az utolsó kalibráció dátuma után legyen.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>A folytatás előtt kérjük, adja meg a következő adatokat:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Kalibrációkezelő</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Hozzáadás</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Frissítés</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Törlés</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Rendezés</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Biztosan törölni szeretné a kijelölt rekordot?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Sajnos az adatok nem exportálhatók, amíg nem vett fel adatgyűjtőket.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Az exportfájl nem írható.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>Az exportálás befejeződött.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Quorvane Kalibrációkezelő jelentés</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>A Kalibrációkezelő jelentés nyomtatása vagy megtekintése előtt adatokat kell megadnia.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Helyadatok</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>A hely részletei</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Név</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Cím</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Telefon</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>Hiv. szám</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Szállítás részletei</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Elküldés dátuma</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Esedékesség/beérkezés dátuma</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Emlékeztető elküldve</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Adatgyűjtő adatai</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>Egységazonosító</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>Típusszám</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Memóriaméret</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Fájlnév</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Beállítási adatok</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Bent</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Kint, lejárt</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Kint</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Nincs elküldve</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Biztosan törölni szeretné ezt a rekordot?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Nyomtatás</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Elérhető nyomtatványok</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Adatbázis-összesítő</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Szállítólevél</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Nyomtatási beállítások</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Példányok</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Példányszám</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Keresés</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Kezdőmappa:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Keresés most</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Talált fájlok:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Kiválasztott fájlnév:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Keresés itt:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Leállítás</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Ez a keresési funkció nem kompatibilis a meghajtó könyvtárszerkezetével.  Ha az adatbázist kézzel sem találja, kérjük, forduljon a műszaki ügyfélszolgálathoz.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Kezdőmappa:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Nincs kiválasztott fájl.  Kereséshez kattintson duplán a kezdőmappára, és nyomja meg a &quot;Keresés most&quot; gombot.  Egyébként a keresés befejezéséhez nyomja meg a &quot;Mégse&quot; gombot</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Nincs kiválasztott fájl.  Ha megtalálta a keresett fájlt, jelölje ki, és nyomja meg az &quot;OK&quot; gombot.  Ha befejezte a keresést, nyomja meg a &quot;Mégse&quot; gombot.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Adatbázis-felhasználónév</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Kérjük, adja meg teljes nevét:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>A fenti név azonosítja, hogy ki használja éppen az adatbázist.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>A folytatáshoz meg kell adnia egy nevet.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Adatbázislista</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Adatbázisrekordok</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Előzmények</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Adatgyűjtő</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Műveletekhez kattintson a jobb gombbal</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Keresés</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Keresett szöveg:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Következő</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Adatbázis - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Sajnos az adatbázis csak olvasható - rekord nem törölhető</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Elérte a lista végét, a rekord nem található.  Kattintson a &quot;Következő&quot; gombra, ha újra a lista elejétől szeretne keresni.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Sajnos üres adatbázis nem exportálható.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Az adatbázist nem sikerült exportálni.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Nem jelölt ki adatbázis-bejegyzést az aktuális adatbázislapon, vagy az aktuális adatbázislap nem tartalmaz adatot.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Kérjük, válasszon adatokat tartalmazó adatbázislapot, mielőtt újra megpróbálja a nyomtatást vagy a megtekintést.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Quorvane adatbázis</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Quorvane archív adatbázis</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Minden fájl</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Adatbázis varázsló</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Üdvözli a Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Ez a varázsló lehetővé teszi új Quorvane adatbázis kiválasztását.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Mivel most először futtatja a Quorvane programot, be kell állítania az adatbázist.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Kérjük, válasszon az alábbi lehetőségek közül, és a folytatáshoz kattintson a &quot;Tovább&quot; gombra.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Mintaadatbázis létrehozása (bemutató célokra)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Meglévő adatbázis használata</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Válassza ki a használni kívánt meglévő adatbázist</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Ha ismeri az adatbázis fájlnevét, kérjük, adja meg alább.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>Egyébként kattintson a &quot;Keresés&quot; gombra, és a varázsló megkeresi a lemezen az összes érvényes Quorvane fájlt.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Adatbázis kiválasztása</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Az adatbázis alapértelmezett nevet kapott.  Ha kívánja, módosíthatja.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Adja meg az új adatbázis nevét</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Adatbázis létrehozása</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Adja meg a mintaadatbázis nevét</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Mintaadatbázis</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Vissza</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Tovább &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Befejezés</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Bezárás</translation>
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
        <translation>Az új adatbázis beállítása sikerült!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Az új adatbázis sikeresen létrejött.  A varázslóból való kilépéshez kattintson a &quot;Bezárás&quot; gombra.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>A mintaadatbázis beállítása sikerült!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Létrejött egy mintaadatbázis, amellyel bemutathatja és megismerheti a Quorvane funkcióit.  A varázslóból való kilépéshez kattintson a &quot;Bezárás&quot; gombra.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>A meglévő adatbázis beállítása sikerült!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Mostantól a Quorvane ezen verziójával is használhatja adatbázisát.  A varázslóból való kilépéshez kattintson a &quot;Bezárás&quot; gombra.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Még nem állította be az adatbázist.  Biztosan bezárja a varázslót?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Szállítólevél beállítása</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Súgó</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Szállítólevél címe</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Szállítási cím fejléce</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Szállítási utasítások fejléce</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Szállítási utasítások</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>A cégembléma a Rendszerbeállításokban módosítható.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Beállítási összesítő nyomtatása</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Címzés</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Visszaküldési cím fejléce</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Sor</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Visszaküldési cím</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Egyéni kép használata</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Megjegyzés:  Az egyéni képek legfeljebb 81x81 képpont méretűek lehetnek</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Felhasználói utasítások</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Papírméret</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>A képfájl nem található -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Visszaállítás az alapértelmezett képre.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>A szállítólevél beállításait nem sikerült menteni.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Megnyitás</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Bitképek</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>A Quorvane a felhasználói utasításokhoz csak bitképeket (.bmp) támogat.  Kérjük, válasszon bitképet.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Ez visszaállítja a szállítólevél összes beállítását az alapértelmezett értékekre, és törli a jelenlegi beállításokat.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Folytatja?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>A beállítás befejeződött!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>Az adatgyűjtő beállítása sikerült!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Az adatgyűjtő most már biztonságosan leválasztható.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Ki szeretné nyomtatni a szállítólevelet?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Nem</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Igen</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Csatlakozás az adatgyűjtőhöz a következő COM porton: </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Akkumulátor állapotának ellenőrzése</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Akkumulátorfeszültség mérése</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Hiba történt az akkumulátorfeszültség lekérdezésekor az adatgyűjtőből.  Kérjük, forduljon segítségért az ügyfélszolgálathoz.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> hónap van hátra</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Nem lehet csatlakozni az adatgyűjtőhöz.  Ellenőrizze a csatlakozásokat.  Kérjük, győződjön meg arról is, hogy nem fut PDA- vagy mobiltelefon-szinkronizáló szoftver, például ActiveSync, HotSync vagy TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Más egység észlelhető a soros porton.  Emiatt a kalibrálási folyamat megszakadt.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>Az egység kicserélődött!  Kérjük, próbálja újra a megfelelő egységgel, vagy kattintson a &quot;Bezárás&quot; gombra, és próbálja újra.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Kérjük, nyomja meg az adatgyűjtő Start Logging gombját, majd a folytatáshoz nyomja meg az OK gombot.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Kalibrálási hiba történt!  Ellenőrizze, hogy a soros kábel megfelelően csatlakozik-e, és hogy az egység csatlakozik-e a hálózatra.  Kérjük, próbálja újra.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Kalibrációs érték írása</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>A folytatás előtt kérjük, jelölje be a négyzetet annak megerősítésére, hogy tiszta, szabványos tápforrással rendelkezik, és válassza ki annak frekvenciáját.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Beállítási adatok olvasása az adatgyűjtőből</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 csatorna</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 csatorna</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 csatorna</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 csatorna</translation>
    </message>
    <message id="N/A">
        <source></source>
        <translation>N/A</translation>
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
        <translation>Ennél az adatgyűjtőnél a kalibrációs feszültségnek és a kalibrációs áramnak azonos értéket kell megadnia, pl. 230V és 230A.  A folytatás előtt kérjük, módosítsa az értékeket.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>A Quorvane nem tudta megállapítani az adatgyűjtő típusszámát.  További információért kérjük, forduljon a helyi forgalmazóhoz vagy a Pellmor Ltd-hez.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Önkalibrálás</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Kész a kalibrációs érték adatgyűjtőbe írására!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Sikeres</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Szeretné menteni ennek az adatgyűjtőnek a kalibrációs adatait a Kalibrációkezelő adatbázisába?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Kalibrálva a Quorvane programmal</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Hiba történt a kalibrációs adatok Kalibrációkezelő adatbázisba való felvételekor.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>COM port</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Megtalálva</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Létezik, de egy másik alkalmazás használja</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Adatgyűjtő észlelve!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Csatlakoztatva, de érvénytelen a sorozatszám</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Nem található</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Hiba a COM port megnyitásakor</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Hiba a COM porttal való kommunikáció során</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Visszaállítva</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>bájt.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>A folyamat sikeresen befejeződött.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Az adatgyűjtő beállítási adatai hibás adatokat tartalmaznak.  Kérjük, próbálja újra beolvasni az adatokat ebből az adatgyűjtőből.  Ha a probléma továbbra is fennáll, további információért kérjük, forduljon a helyi forgalmazóhoz vagy a Pellmor Ltd.-hez.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Az olvasás sikertelen</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Probléma történt az adatfájl megnyitásakor.  Ha a probléma továbbra is fennáll, kérjük, indítsa újra a Quorvane programot, és próbálja újra.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Ha a probléma még mindig fennáll, tanácsért kérjük, forduljon a Pellmor Ltd.-hez.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>A Quorvane megnyitotta a legtöbb megengedett adatfájlt, és nem tud több adatgyűjtőt letölteni.  Kérjük, zárjon be fájlokat, vagy indítsa újra a Quorvane programot, és próbálja újra.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Azonosító adatok olvasása az adatgyűjtőből</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Ez az adatgyűjtő erre lett beállítva: </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>de nem tartalmaz rögzített adatot.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Firmware-verzió lekérdezése az adatgyűjtőből</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>A firmware-verzió nem olvasható be.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Ennek az adatgyűjtőnek nincs meg a 9600bps sebességű adatolvasáshoz szükséges firmware-verziója.  Tanácsért kérjük, forduljon a Pellmor Ltd-hez vagy a helyi forgalmazóhoz.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Indítás csatlakoztatáskor, körkörös rögzítés</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Indítás gombnyomásra, leállítás, ha megtelt</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Indítás feszültség csatlakoztatásakor, leállítás, ha megtelt</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>VAGY</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Indítás csatlakoztatáskor, leállítás, ha megtelt</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Átlagolási időszak</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Beállítva</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Küszöbfeszültség</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Rögzítés időtartama</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>Az adatgyűjtő akkumulátora gyenge.  Biztosan folytatja?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>Az adatgyűjtő akkumulátora kívül esik az üzemeltethető tartományon.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Be szeretné állítani a csatlakoztatott IL720 küszöbfeszültségét erre az értékre:</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Be szeretné állítani a csatlakoztatott</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>egységet ezzel az átlagolási időszakkal:</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>amely a következő rögzítési időtartamot adja:</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(óra:perc:mp)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Felül fogja írni ezt az adatgyűjtőt.  Minden korábbi adat elvész. Biztosan folytatja?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Nem adott meg minden adatot. Biztosan folytatja?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>A beállításra kiválasztott típus:</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> azonban a csatlakoztatott típus:</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>A beállítási lehetőségek a csatlakoztatott típushoz igazodva módosulnak.  Kérjük, ellenőrizze a beállítási lehetőségeket, hogy helyesek-e.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Az adatgyűjtő programozása háromszor egymás után sikertelen volt.  Kérjük, olvassa el a súgófájlt.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Az írás sikertelen</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Az írás sikeres</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>A beállítás írásának helye:</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Beállítási adatok írása az adatgyűjtőbe</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Az egység jelenlegi kalibrációs beállításai nem teszik lehetővé küszöbfeszültség beállítását.  További tanácsért kérjük, forduljon a Pellmor Ltd-hez.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Az egység jelenlegi kalibrációs beállításai nem teszik lehetővé ennél nagyobb küszöbfeszültséget:</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>További tanácsért kérjük, forduljon a Pellmor Ltd-hez.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>kísérlet</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Beállítási adatok ellenőrzése az adatgyűjtőben</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Üres beállítási karakterlánc</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>Az adatgyűjtőből való olvasás felülírja ezt a beállítást. Biztosan?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Az olvasás sikeres</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>A beállítás olvasásának helye:</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Sorozatszám olvasása az adatgyűjtőből</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Vissza</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Adatgyűjtő kalibrálása</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Kilépés a kalibrálásból</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Kalibrációs varázsló</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>A Kalibrációs varázslóval tiszta, szabványos tápforrás segítségével újrakalibrálhatja adatgyűjtőjét.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Válassza ki a tápforrás frekvenciáját, és erősítse meg, hogy az tiszta, szabványos forrás.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Tiszta, szabványos tápforrással rendelkezem</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Ezután csatlakoztassa az adatgyűjtőt a soros kábellel a számítógéphez, és nyomja meg a &apos;Tovább&apos; gombot.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Tovább &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Kérjük, várjon, amíg a Quorvane megpróbál csatlakozni az adatgyűjtőhöz...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Kérjük, erősítse meg alább az adatgyűjtő kalibrációs feszültségét és/vagy áramát.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Kalibrációs feszültség:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Kalibrációs áram:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Ha elégedett a kiválasztott kalibrációs értékekkel, a folytatáshoz nyomja meg a Tovább gombot.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Csatlakoztassa az adatgyűjtőt a referenciafeszültség- és/vagy referenciaáram-forráshoz.  Az adatgyűjtő kiválasztott értékekkel való kalibrálásához nyomja meg a Kalibrálás gombot.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>FONTOS:  Ha az adatgyűjtőn van Start gomb, NYOMJA MEG és TARTSA LENYOMVA a kalibrálás előtt és alatt!</translation>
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
        <translation>Az adatgyűjtő kalibrálása megtörtént.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Az adatgyűjtő kalibrációs beállításainak tartós rögzítéséhez használja a Jelentés nyomtatása funkciót.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Jelentés nyomtatása</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Nyomtatóbeállítás</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Másik adatgyűjtő kalibrálása</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Információ</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Nem lehet csatlakozni az adatgyűjtőhöz</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>A PROGRAM_NAME nem tud csatlakozni az adatgyűjtőhöz a megadott COM porton</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>A PROGRAM_NAME nem tud csatlakozni az adatgyűjtőhöz a megadott COM porton.  Ennek oka lehet:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Ha USB-s adatgyűjtőt vagy USB-&gt;RS-232 átalakítót használ, kérjük, futtassa az alábbi Automatikus COM port-észlelő varázslót, hogy megbizonyosodjon arról, hogy a hozzárendelt COM port nem változott.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Az Automatikus COM port-észlelő varázsló futtatása</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Folytatás</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>&amp;Súgó</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Adat-visszaállítás</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>Az adat-visszaállítást akkor kell használni, ha az adatgyűjtő adatokat tartalmaz, de a PROGRAM_NAME nem engedi letölteni azokat.

Felhívjuk figyelmét, hogy az adat-visszaállítás MINDEN adatot lekér az adatgyűjtőből, így korábbi rögzítési munkamenetek adatait is megkaphatja.

Az adat-visszaállítás befejezése után kérjük, a szokásos módon válassza az Adatok olvasása parancsot az adatgyűjtő kiolvasásához.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>1. lépés</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Vegye ki, majd tegye vissza az adatgyűjtő elemét</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>2. lépés</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Kattintson erre a gombra</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>3. lépés</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Egység = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>4. lépés</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Beállítások írása az egységbe</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>5. lépés</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Módosítások ellenőrzése</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>6. lépés</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Kattintson ide a kilépéshez</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Automatikus COM port-észlelő varázsló</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Annak automatikus észlelése, hogy az adatgyűjtő melyik COM porthoz csatlakozik</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>A PROGRAM_NAME most automatikusan észleli, hogy mely COM portok érhetők el a számítógépen.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Felhívjuk figyelmét, hogy ha egy COM portot már használ egy másik eszköz, például mobiltelefon vagy PDA, vagy szinkronizáló szoftver, például ActiveSync, HotSync vagy TrueSync, akkor az nem lesz elérhető.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>COM portok ellenőrzése...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Eredmények</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>A PROGRAM_NAME most automatikusan ellenőrzi a COM portokon csatlakoztatott adatgyűjtőket.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>Találhatók COM portok, de ezeket már egy másik eszköz vagy alkalmazás használja</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>A számítógépen a következő COM port(ok) találhatók, de jelenleg nem érhetők el, mert egy másik eszköz vagy alkalmazás használja őket.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Ez azt jelenti, hogy bár a számítógépen vannak COM portok, ezeket már valami más használja.  Ennek oka lehet:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Nem található COM port</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>A számítógépen nem található COM port.  A PROGRAM_NAME adatgyűjtőkkel való használatához működő COM port szükséges.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Ennek oka lehet:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>Nem észlelhető adatgyűjtő a COM portokon</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>A számítógépen talált COM port(ok) egyikén sem észlelhető adatgyűjtő.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Az adatgyűjtő sikeresen észlelve itt:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Most már folytathatja a PROGRAM_NAME használatát.  Felhívjuk figyelmét, hogy ha leválaszt és újra csatlakoztat egy USB-&gt;RS-232 adaptert, előfordulhat, hogy újra futtatnia kell ezt a varázslót.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>A PROGRAM_NAME további használatához kérjük, kattintson a Befejezés gombra.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Ellenőrzés...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Adatgyűjtő beállítása</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Rögzítési időtartam</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Akkumulátor</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Rögzítési időtartam</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (10 perces gördülő átlag)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>másodperc</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>perc</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Legnagyobb rögzítési időtartam:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Akkumulátor élettartama </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Feszültség</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Telefonszám</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Hivatkozási szám</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Az akkumulátor élettartama ismeretlen</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>A beállítás módosult, de nincs kiírva</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Ez a beállítás nincs kiírva adatgyűjtőbe. Ki szeretne lépni?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>A szállítási dokumentáció nincs kinyomtatva. Kinyomtatja most a szállítólevelet?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>RS-232 terminál</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>A feszültség-aszimmetria adatai csak a következő eszköz 3 fázisú adatainak megtekintésekor érhetők el:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Nincs</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> - </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Adatelemzés</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Összes mérés csatornánként</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Csatorna</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Kihagyás</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Fázis-fázis</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Teljes átlagfeszültség</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Dátum</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Idő</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Megjegyzések</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>átl.</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>átl./óra</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>EÖssz.</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> nap </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Áram</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Feszültség/áram</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Időtartam</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Időtartam százalékban</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>Mérések száma</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Nulla időtartamú áramok elrejtése</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Nulla időtartamú értékek elrejtése</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Nulla időtartamú feszültségek elrejtése</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>nap</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>hét</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x csatorna </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Óránkénti összes energia</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Rögzített adatok</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Adatpont</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Feszültség-aszimmetria (pontos módszer)</translation>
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
        <translation> másodperc</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> perc</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Névleges 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Névleges 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Rögzítési mód</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Rögzítési módszer</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Adatgyűjtő típusa</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Használt csatornák száma</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Százalék</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Amper</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Volt/amper</translation>
    </message>
    <message id="Volts">
        <source></source>
        <translation>Volt</translation>
    </message>
    <message id="nom">
        <source></source>
        <translation>névl.</translation>
    </message>
    <message id="V/A">
        <source></source>
        <translation>V/A</translation>
    </message>
    <message id="Readings within">
        <source></source>
        <translation>Mérések ezen belül:</translation>
    </message>
    <message id="+/-">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="to">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>/</translation>
    </message>
    <message id="UT">
        <source></source>
        <translation>FT</translation>
    </message>
    <message id="LT">
        <source></source>
        <translation>AT</translation>
    </message>
    <message id="Varilog Channel Selection">
        <source></source>
        <translation>Varilog csatornaválasztás</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Átlátszó ablak</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Minden max. &amp;&amp; min. megjelenítése</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Csak az átlag megjelenítése</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Megjelenítve</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Csatornabeállítások</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Megjegyzés</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Megjegyzés:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Csatorna:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Adatelemzés másolása a vágólapra</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Az első</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>érték elrejtése a grafikon elején a statisztika számításakor</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>A &quot;Grafikon eleji értékek elrejtése a statisztika számításakor&quot; beállítás kikapcsolásához kérjük, lépjen az Eszközök-&gt;Beállítások Grafikonok lapjára.  Felhívjuk figyelmét, hogy a módosítások érvénybe lépéséhez újra meg kell nyitnia minden jelenleg megnyitott Quorvane adatfájlt.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Ugrás dátumra/időre</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Időtartam exportálása</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Kérjük, válassza ki, melyik dátumot/időt szeretné megtekinteni a grafikonon/adatlistában.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Átlagolás kezdő dátuma</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Átlagolás záró dátuma</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Grafikonok összehasonlítása</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Időalap görgetése</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Szálkereszt</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Nagyítás</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Kicsinyítés</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Tűréshatár megjelenítése / elrejtése</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>1. jelölő megjelenítése / elrejtése</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>2. jelölő megjelenítése / elrejtése</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Átlag megjelenítése / elrejtése</translation>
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
        <translation>Grafikon adatai</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Grafikon adatainak megjelenítése / elrejtése</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Grafikonbeállítások</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Grafikonok</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Grafikon adatai - 1. csatorna</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Áramcsatornák</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Feszültségcsatornák</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Statisztika</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Ügyféladatok</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Kimaradás-adatgyűjtő</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Ki</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Be</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Utolsó esemény elrejtése</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Az adatok minden eseményt tartalmaznak</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Összes mérés</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Feszültségküszöb</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>Használt csatornák száma</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Ügyfél adatai</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>Telefonszám</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Kimaradás kezdete</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Kimaradás vége</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Kimaradás időtartama</translation>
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
        <translation>Tápellátás állapota</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Az adatok figyelmen kívül hagyják az utolsó eseményt</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Adatok mentése</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Adatok exportálása</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Szövegfájl</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>A fájl nem írható</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Ezek az adatok egy adatgyűjtőből lettek kiolvasva, de nincsenek mentve.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Szeretné menteni?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Menti a módosításokat ebben:</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>A kiszámított statisztikai mutatók nyomtatása</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Áram/idő grafikon</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>A képernyőn jelenleg látható terület áram/idő grafikonjának nyomtatása</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Feszültség és áram/idő grafikon</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>A képernyőn jelenleg látható terület feszültség és áram/idő grafikonjának nyomtatása</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Feszültség/idő grafikon</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>A képernyőn jelenleg látható terület feszültség/idő grafikonjának nyomtatása</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>A statisztikai diagram és a kiszámított statisztikai mutatók nyomtatása</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Sajnos a megadott tartomány érvénytelen</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Adatlista</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Kimaradás-adatgyűjtő fájlok</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Nagyításhoz jelölje ki a grafikonon a nagyítani kívánt terület bal felső sarkát a bal egérgomb lenyomásával és nyomva tartásával.  Ezután vigye az egérmutatót a nagyítani kívánt terület jobb alsó sarkába, és engedje fel a bal egérgombot.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Kicsinyítéshez nyomja meg a Kicsinyítés gombot, vagy jelöljön ki egy pontot a grafikonon a bal egérgomb lenyomásával és nyomva tartásával.  Ezután mozgassa az egeret felfelé és balra, és engedje fel a bal egérgombot.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>A grafikon nézetének eltolásához tartsa lenyomva a jobb egérgombot, és mozgassa az egeret a kívánt irányba.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Jelmagyarázat helye</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Kurzor helye:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Becsült feszültség:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Teljesítménytényező:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Rétegzési sorrend</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Összes energia</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>3D grafikon</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>%1. egység</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Költség kWh-nként:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Hiba történt a teljesítményadatok számításakor.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Hiba történt az energiaadatok számításakor.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Adatgyűjtő adatai</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>A felvételek exportálása ebben a verzióban nem érhető el.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Varilog fájlok (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Nullák elrejtése a grafikon végén</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Igazítás az ablakhoz</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Megjegyzések megjelenítése</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Megjegyzés fűzése a grafikonon minden tűréshatáron kívüli rendellenes méréshez</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Adatok másolása a vágólapra</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Áramtartomány</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Kalibrációs értékek</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>Hivatkozási szám</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Biztosan megjegyzést szeretne fűzni a grafikonon minden tűréshatáron kívüli rendellenes méréshez?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Felhívjuk figyelmét, hogy ez törli az Ön által hozzáadott összes grafikonmegjegyzést.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Hiba történt a megjegyzés megkeresésekor.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Biztosan törölni szeretné ezt a megjegyzést.</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>A fájl nem írható:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Az adatok exportálása sikerült.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Szövegfájl (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Nem menthető</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Feszültség-aszimmetria exportálása</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>A feszültség-aszimmetria adatai exportálva.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Quorvane statisztika</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Az összevont összesítő nyomtatását/megtekintését választotta a következőkkel:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- a Grafikon részben kiválasztott feszültség-/áramcsatornák</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Ha módosítani szeretné ezeket a beállításokat, kérjük, válassza a &apos;Nem&apos; lehetőséget, és a Grafikonok és Statisztika részben módosítsa a kijelölést.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Szeretné folytatni?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Quorvane összevont összesítő</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>Az adatlista nyomtatása körülbelül ennyi oldalt eredményez:</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>oldal.  Biztosan ezt szeretné?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Quorvane adatlista</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Quorvane időtartam</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Quorvane feszültség-aszimmetria grafikon</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Quorvane teljesítménygrafikon</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Quorvane energiagrafikon</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Összevont összesítő</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Feszültség-aszimmetria grafikon</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Teljesítménygrafikon</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Energiagrafikon</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Alsó feszültségtartomány nagyítása</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Felső feszültségtartomány nagyítása</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Statisztikai adatok</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Statisztika megjelenítése / elrejtése</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Áramstatisztika</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Feszültségstatisztika</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Mérések a 2%-os feszültség-aszimmetrián belül:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Mérések a 2%-os feszültség-aszimmetrián kívül:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Feszültség-aszimmetria:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Hiba történt a pontos feszültség-aszimmetria adatainak számításakor.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Hiba történt az egyszerűsített feszültség-aszimmetria adatainak számításakor.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Hiba történt a feszültség-aszimmetria adatainak számításakor.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Oldal</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Quorvane kalibrációs jelentés</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>Csatornák száma</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>Régi egységazonosító</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Új egységazonosító</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>%1. csatorna</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Kalibrációs adatok</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Kalibrációs feszültség</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Kalibrációs áram</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Névleges érték</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Oldal </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>LEJÁRT</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Quorvane adatbázis-összesítő</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Beállítási összesítő:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>Feladó:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Szállítás dátuma:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Hivatkozási szám:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Név:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Cím:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Telefon:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>Hivatkozási szám:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Fájlnév:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Adatgyűjtő beállításának dátuma:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Összes mérés:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Első esemény dátuma:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Utolsó esemény dátuma:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Küszöbfeszültség:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>Sorozatszám:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>Típusszám:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>Egységazonosító:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Quorvane feszültség/idő grafikon</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Az adatok minden eseményt tartalmaznak</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Megjelenített feszültség:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Fázis-nulla</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Áramtartomány:</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>és</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Fázis-fázis statisztika:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Fázis-nulla statisztika:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Áramstatisztika:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Feszültség- és áramstatisztika:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Feszültségstatisztika:</translation>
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
        <translation>Rögzítési módszer:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>Csatornák száma:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Átlagolás kezdő dátuma:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Átlagolás záró dátuma:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Megjegyzések:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min.:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Átl.:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Max.:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Óránkénti összes energia:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Költség/óra:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Hiba történt a cégembléma elérésekor.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Támogatásért kérjük, forduljon a Pellmor Ltd-hez.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Papírméret kiválasztása</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Kérjük, válassza ki alább a nyomtatáshoz használt papírméretet.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>A folytatás előtt kérjük, válassza ki a papírméretet.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Nyomtatás</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Nyomtatás folyamatban </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Előkészítés ...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Nyomtatási/megtekintési beállítások</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Minden mintavételezett adatérték</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Kijelölt tartomány</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Tűréshatáron kívüli értékek színes nyomtatása</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Ne kérdezze meg többé</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>Címzett:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Jelentés megtekintése</translation>
    </message>
    <message id="0%">
        <source></source>
        <translation>0%</translation>
    </message>
    <message id="Zoom">
        <source></source>
        <translation>Nagyítás</translation>
    </message>
    <message id="Select a page from 1 to %d">
        <source></source>
        <translation>Válasszon oldalt 1 és %d között</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Ugrás az oldalra &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>A jelentést nem sikerült menteni.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Jelentés mentése</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>A jelentés mentése megtörtént.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>A Quorvane nem találta a PDF exportszűrőt.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Jelentés mentése PDF-be</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>A jelentés PDF-be mentése megtörtént.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Ezen a számítógépen nincs beállítva nyomtató.  Szeretné helyette PDF-fájlként menteni a jelentést?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Verzió </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Szerzői jogi közlemények</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Kalibrációkorrekció:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Információ:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Firmware:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Adatok lekérése az adatgyűjtőből</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Fájlverzió</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Adatverzió</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Fájlhiba</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Nem érhető el</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>Névjegy</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Nem sikerült elindítani a levelezőprogramot. Kérjük, győződjön meg arról, hogy megfelelően be van állítva.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Firmware-adatok olvasása az adatgyűjtőből</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Adatfájl küldése e-mailben</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>E-mail küldése</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Kilépés küldés nélkül</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Fiók:</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>Másolat:</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>Titkos másolat:</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(több e-mail-címzettet a ; jellel kell elválasztani.)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Tárgy:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Fájl:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Az adatfájl tömörítése e-mailben küldés előtt</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>E-mail küldése...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Hiba miatt megszakítva.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Hiba történt az adatfájl e-mailben küldés előtti tömörítésekor.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Hiba a fájl e-mailhez csatolásakor.  Kérjük, forduljon a műszaki ügyfélszolgálathoz</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Hiba történt az adatfájl e-mailben küldésekor.  Kérjük, ellenőrizze az e-mail-beállításokat.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>Az e-mail elküldése sikerült</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Az adatfájl e-mailben elküldve.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Adja meg a cég nevét</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Kérjük, adja meg a cég nevét:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>A hiba leírása (kérjük, írja le, mit csinált a hibaüzenet előtt - például adatgyűjtő letöltése, grafikon megtekintése, adatgyűjtő beállítása rögzítésre - és minden egyéb fontos információt):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>E-mail az ügyfélszolgálatnak az alapértelmezett fiókból</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Munka folytatása a Quorvane programmal</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Kilépés a Quorvane programból</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Elnézést kérünk a kellemetlenségért, de a Quorvane programban probléma lépett fel.  Kérjük, segítsen a Quorvane fejlesztésében: küldje el nekünk az alábbi adatokat az alábbi E-mail gombbal, vagy küldje el őket kézzel e-mailben erre a címre:</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>A Quorvane hibát észlelt!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Ha problémába ütközik a Quorvane használata során, kérjük, küldje el nekünk az alábbi adatokat az alábbi E-mail gombbal, vagy küldje el őket kézzel e-mailben erre a címre:</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Támogatási információk</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>A támogatási információk a vágólapra másolva.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>A Quorvane bezárása adatvesztést okozhat.  Folytatja?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Az alapértelmezett fiókhoz nincsenek beállítva az e-mail-beállítások.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Szeretné most beállítani az e-mail-beállításokat?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>A támogatási információk e-mailben való elküldése sikerült.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>A támogatási információk e-mailben elküldve.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Hiba történt a támogatási információk e-mailben küldésekor.  Kérjük, ellenőrizze az e-mail-beállításokat.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Ehhez a fiókhoz nincsenek beállítva az e-mail-beállítások.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>E-mail küldése előtt meg kell adnia egy Címzett: e-mail-címet.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Egy címzett, a tárgy vagy a feladó neve sortörést tartalmaz, amit az e-mail nem enged meg.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Hiba az SMTP-kiszolgálóhoz való csatlakozáskor.  Kérjük, ellenőrizze az e-mail-beállításokat.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>A kiszolgáló tanúsítványa nem ellenőrizhető.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>A Quorvane nyelve visszaáll angolra.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Hiba a kurzorok betöltésekor</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Verzió</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>A beállításfájl nem írható.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>A Quorvane megnyitotta a legtöbb megengedett adatfájlt, és nem tud többet megnyitni.  Kérjük, zárjon be fájlokat, vagy indítsa újra a Quorvane programot, és próbálja újra.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Ez a kimaradás-adatgyűjtő felvétel nem tartalmaz eseményt, így nincs mit megjeleníteni.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Nincs megnyitott adat.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Kezdés:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Befejezés:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Hiba történt az adatbázis-riasztás beállításakor.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Hiba történt a kalibrációs riasztás beállításakor.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Kalibrációs adatok exportálása</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>Meg&amp;nyitás...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Mentés</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Exportálás másként...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>Adatgyűjtő &amp;beállítása...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>Adatgyűjtő &amp;olvasása...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>&amp;Adatbázis megnyitása...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Nyelv kiválasztása</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Lépcsőzetes elrendezés</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Mozaikszerű elrendezés</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Ikonok elrendezése</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Tartalom</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Webes frissítés</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Ötletek</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>A nap tippje</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Mentés</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Exportálás</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Adatgyűjtő olvasása</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Adatbázis</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Akkumulátor ellenőrzése</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Fájl</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>&amp;Műveletek</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>&amp;Eszközök</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Ablak</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Feladatok</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Felhasználói adatok</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Fájl adatai</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>COM port észlelése</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Rendszer</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Quorvane fájlok</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Varilog fájlok</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>A fájl </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> nem található.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>A nyelvi módosítások teljes érvénybe lépéséhez kérjük, indítsa újra a Quorvane programot.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Adatbázis exportálása</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Az adatfájlt e-mailben küldés előtt menteni kell.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Beállítások</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>A COM port beállítása és a PROGRAM_NAME egyéb beállításainak módosítása</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Általános</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Módosítások mentése és kilépés</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>E-mail fiókok</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>SMTP-kiszolgáló beállításai</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>E-mail-beállítások</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Felhívjuk figyelmét, hogy a módosítások érvénybe lépéséhez a jelenleg <byte value="xd"/>megnyitott adatfájlokat újra be kell tölteni.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Felhívjuk figyelmét, hogy az eszköztár megjelenésének vagy az &apos;Outlook&apos; gombsáv beállításainak módosításai csak a Quorvane újraindítása után lépnek érvénybe.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Levelezési fiók</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>A kiválasztott fiók SMTP-kiszolgáló beállításai az SMTP-kiszolgáló beállításai részben módosíthatók.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Ez legyen az alapértelmezett fiók</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Fiók neve</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Saját e-mail-cím</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Címzett e-mail-címe (több e-mail-címzettet a ; jellel kell elválasztani.)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>E-mail üzenet</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Az alább felsorolt beállítások csak a kiválasztott e-mail fiókra vonatkoznak.</translation>
    </message>
    <message id="Server:">
        <source></source>
        <translation>Kiszolgáló:</translation>
    </message>
    <message id="Port:">
        <source></source>
        <translation>Port:</translation>
    </message>
    <message id="You have entered an invalid SMTP Port.">
        <source></source>
        <translation>Érvénytelen SMTP portot adott meg.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Elfogadja a 25-ös alapértelmezett portot?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Adatgyűjtő-kommunikáció</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Frissítés</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Soros eszköz</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Annak automatikus megállapításához, hogy melyik COM port a megfelelő a számítógépen, kérjük, csatlakoztasson egy adatgyűjtőt USB-n/RS232-n keresztül, és futtassa az Automatikus COM port-észlelő varázslót a PROGRAM_NAME Eszközök menüjéből.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Kommunikációs sebesség</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Megjegyzés: a kommunikációs sebesség nem vonatkozik a V1-32 és V1-32E típusra.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Általános beállítások</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Papírméret:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Pénznem jele:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Írja be a pénznem jelét, vagy válassza ki a fenti legördülő listából.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>tizedesjegy</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Értékek kimeneti formátuma:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Megjegyzés: a D3-600 mindig 2 tizedesjeggyel jelenik meg.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>&quot;Outlook&quot; stílusú gomb- és információs sáv megjelenítése</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Riasztás, ha az adatbázisban egy adatgyűjtő visszaküldése késésben van</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Frissítés keresése hetente egyszer</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Cégembléma</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Ezen a képernyőn kiválaszthatja a nyomtatványokon megjelenő emblémát.  Ez az embléma a kinyomtatott szállítólevélen is megjelenik.<byte value="xd"/>
<byte value="xd"/>
Ügyeljen arra, hogy a választott embléma elférjen a megtekintő ablakban.  (Kisebbnek kell lennie, mint 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Egyéni embléma használata</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Megtekintés</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Adatgyűjtő beállítása</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Módosítás</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Ezt csak akkor tegye, ha TELJESEN biztos abban, hogy senki sem használja a Quorvane programot ezzel az adatbázissal.  A figyelmeztetés figyelmen kívül hagyása adatvesztéshez vezethet.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Az alábbi gomb erőszakkal eltávolítja az adatbázis zárolását.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Zárolás eltávolítása</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Hibaelhárítás</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>ezredmásodperc</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Kommunikációs késleltetés</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Megjegyzés: ez a késleltetés csak a VC6, VC6B és I6 típusra vonatkozik.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Kalibrációkorrekció alkalmazása minden letöltött adatra/megnyitott fájlra</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Feszültségoptimalizálási beállítások</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Az optimalizálás célfeszültsége</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Optimalizáláskor hagyja figyelmen kívül az ennél kisebb rögzített átlagfeszültségeket: </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Alapértelmezett feszültségoptimalizálási százalék</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automatikus (a soros eszközök sorrendjében)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Nincs ilyen számú soros eszköz.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Alapértelmezett adatfájl-könyvtár</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>A Quorvane a cégemblémához csak bitképeket (.bmp) támogat.  Kérjük, válasszon bitképet.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>A fájl nem érvényes bitkép.  Kérjük, válasszon másik fájlt.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Egyéni embléma kiválasztása</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Bitképfájlok (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Ez a művelet adatvesztést okozhat, ha az adatbázist jelenleg egy másik felhasználó tartja megnyitva.  Biztosan folytatja?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Az adatbázis zárolása sikeresen feloldva.  Szeretné megnyitni az adatbázist?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Az adatbázis zárolása nem oldható fel.  Kérjük, indítsa újra a Quorvane programot, és próbálja újra.  Ha a probléma továbbra is fennáll, forduljon a műszaki ügyfélszolgálathoz.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Grafikonbeállítások</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Grafikon eleji értékek elrejtése a statisztika számításakor</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>A grafikon automatikus méretezése az ablakhoz</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Eltávolítandó további adatpontok száma</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Figyelmen kívül hagyandó adatpontok száma</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Megjegyzés: ennek a beállításnak a bekapcsolása letiltja az áram-/feszültségtartomány beállításait.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Értékek automatikus feldolgozása az adatgyűjtőből való adatolvasás után</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Az alábbi szövegű megjegyzés hozzáadása minden tűréssávon kívüli értékhez</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Sárga EN50160 tartomány nyomtatása</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Sárga EN50160 tartomány megjelenítése</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Az EN50160 tartomány értékbeállításai (a névleges érték %-ában):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Alapértelmezett adatmegjelenítés</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>A bejelölt elemek alapértelmezés szerint megjelennek a grafikonokon.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>%1. csatorna:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Tűréssávok</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Első grafikonjelölő</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Második grafikonjelölő</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Grafikonmegjegyzések</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Teljesítmény- / energiabeállítások</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Alapértelmezett teljesítménytényező</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Alapértelmezett költség kWh-nként</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Megjegyzés: a pénznem jele az Általános beállításokban adható meg.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Alapértelmezett feszültség</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Megjegyzés: ez a feszültség az I1, I3, I3R, I3N és I6 típusra vonatkozik, amelyek nem mérnek feszültséget.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Grafikonszín-beállítások</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Egyéni...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Min. feszültség/áram</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Átl. feszültség/áram </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Max. feszültség/áram</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Egyéni</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Megjegyzés: a tartománybeállítások le vannak tiltva, ha be van kapcsolva &apos;A grafikon automatikus méretezése az ablakhoz&apos; beállítás.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Felső tűréshatár</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Alsó tűréshatár</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>AC feszültség beállításai</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Névleges feszültség</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Egyfázisú / fázis-nulla</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>AC áram beállításai</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Névleges áram</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Ennél kisebb áramértékek figyelmen kívül hagyása: </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>a méréshatár %-a</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>A fenti küszöbszázalék alatti értékek (a kalibrációkorrekció előtt) 0A értékre állnak.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>DC feszültség beállításai</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>A Quorvane használatának megkezdéséhez kattintson a &apos;Kilépés&apos; gombra.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>A tippek megjelenítése a Quorvane minden indításakor</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Új tipp</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Tipp</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Az Ön verziója:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Legújabb verzió:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Letöltve:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Hátralévő:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Átviteli sebesség:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Megjelenés dátuma:</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Kérjük, várjon, amíg a Quorvane frissített verziót keres!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Kérjük, várjon...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Az átvitel befejeződött, kód:</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Hiba: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Olvasási időtúllépés történt a frissítés letöltése közben.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Hiba történt a Quorvane webes frissítésének keresésekor.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Szeretné felkeresni a Varilog webhelyét?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>A Quorvane új verziója érhető el!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Az Ön Quorvane programja naprakész!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>A teljes frissítési fájl nem töltődött le</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>A letöltés befejeződött!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Hiba történt a frissítési fájl számítógépre mentésekor.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Hiba történt a frissítés tartalmának ellenőrzésekor.  Kérjük, próbálja újra.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>A letöltött frissítés nem ellenőrizhető, ezért törölve lett.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>A Quorvane frissítése letöltődött!  Kérjük, kattintson a következőre: </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> az új frissítés telepítéséhez.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>A Quorvane programnak le kell állnia, hogy alkalmazhassa a frissítést.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Szeretné folytatni a frissítést?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>A frissítés telepítése most megkezdődik.  A frissítés befejezése után kérjük, a szokásos módon indítsa el újra a Quorvane programot.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>–</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> KB/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Nyomtatás vagy megtekintés előtt legalább egy fájlt meg kell nyitnia az összehasonlításhoz.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Jelentéskészítés</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Fekete</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Gesztenyebarna</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Zöld</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Olajzöld</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Sötétkék</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Bíbor</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Kékeszöld</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Szürke</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Ezüst</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Piros</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Citromzöld</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Sárga</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Kék</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fukszia</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Vízkék</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Fehér</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Pénzzöld</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Égszínkék</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Krém</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Közepes szürke</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Narancs</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Barna</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Görgetősáv</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Háttér</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Aktív címsor</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Inaktív címsor</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Menü</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Ablak</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Ablakkeret</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Menüszöveg</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Ablakszöveg</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Címsorszöveg</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Aktív szegély</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Inaktív szegély</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Alkalmazás munkaterülete</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Kijelölés</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Kijelölt szöveg</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Gomb felülete</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Gomb árnyéka</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Szürke szöveg</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Gomb szövege</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Inaktív címsor szövege</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Gomb kiemelése</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>3D sötét árnyék</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>3D világos</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Tipp szövege</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Tipp háttere</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Kiemelt hivatkozás</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Aktív címsor színátmenete</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Inaktív címsor színátmenete</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Menü kiemelése</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Menüsor</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Rendellenes érték</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Quorvane adatfájl</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>Mellékelve: Quorvane adatfájl.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>%1/%2. csatorna</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Adatgyűjtő beállításának dátuma</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Első esemény dátuma</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Utolsó esemény dátuma</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Hiv.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>A csatlakoztatott egység egy Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, amely nem használható a Quorvane ezen verziójával.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Kérjük, forduljon a Pellmor Ltd.-hez a Quorvane V2.5.3 verziójáért, amely kompatibilis a következővel: </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Kérjük, győződjön meg arról, hogy a Quorvane legújabb verzióját használja.  Ha a frissítés nem oldja meg a problémát, további információért kérjük, forduljon a Pellmor Ltd.-hez.</translation>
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
        <translation>Indítás aljzatba dugáskor, leállítás, ha megtelt</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Indítás aljzatba dugáskor, körkörös rögzítés</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Beérkezés dátuma</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Esedékesség dátuma</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Emlékeztető</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Rejtett adatbázishely</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Nyissa ki a házat, és dugja az adatgyűjtőt az aljzatba.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Kigyullad a piros lámpa, hagyja rögzíteni.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Amikor a zöld lámpa világít, húzza ki az aljzatból.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Tegye az adatgyűjtőt a csomagolásába.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Hívja fel ezt a számot.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Riasztás</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Kal. érték 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Kal. érték 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Kal. érték 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Kal. érték 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Kal. érték 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Kal. érték 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Másolás</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Szállítólevél nyomtatása</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>A rekord törlése</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>A kijelölt elem nyomtatása</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>A kijelölt elem megtekintése</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Részletek</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>A kijelölt adatbázisrekord részleteinek megjelenítése.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Adatbázisrekord keresése.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>A jelenleg kijelölt adatbázisrekord törlése.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Adatbázis varázsló - Üdvözlés</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Adatbázis varázsló - Meglévő adatbázis megkeresése</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Adatbázis varázsló - Új adatbázis létrehozása</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Adatbázis varázsló - Mintaadatbázis létrehozása</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Adatbázis varázsló - Kész!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Próbanyomtatás</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Nincs kalibrálva</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Nincs jelen</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Sikertelen</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Megszakítva</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Időtúllépés történt az adatok adatgyűjtőből való olvasása közben.  Kérjük, ellenőrizze a kapcsolatot, és próbálja újra.  Kérjük, győződjön meg arról is, hogy nem fut PDA- vagy mobiltelefon-szinkronizáló szoftver, például ActiveSync, HotSync vagy TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Nem érkezett adat az adatgyűjtőből.  Kérjük, ellenőrizze a kapcsolatot, és próbálja újra.  Kérjük, győződjön meg arról is, hogy nem fut PDA- vagy mobiltelefon-szinkronizáló szoftver, például ActiveSync, HotSync vagy TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Hiba történt az adatok adatgyűjtőből való olvasása közben.  Kérjük, ellenőrizze a kapcsolatot, és próbálja újra.  Kérjük, győződjön meg arról is, hogy nem fut PDA- vagy mobiltelefon-szinkronizáló szoftver, például ActiveSync, HotSync vagy TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Kommunikációs probléma (vonalhiba) észlelhető!  Kérjük, ellenőrizze a kapcsolatot, és próbálja újra.  Kérjük, győződjön meg arról is, hogy nem fut PDA- vagy mobiltelefon-szinkronizáló szoftver, például ActiveSync, HotSync vagy TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>A rendszer nem tudta ellenőrizni az adatgyűjtő beállítását.  Kérjük, ellenőrizze a csatlakozásokat, és próbálja újra.  Kérjük, győződjön meg arról is, hogy nem fut PDA- vagy mobiltelefon-szinkronizáló szoftver, például ActiveSync, HotSync vagy TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Írás</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Beállítás írása az adatgyűjtőbe</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Olvasás</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Beállítás olvasása az adatgyűjtőből</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Törlés</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Minden mező törlése</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Az adatgyűjtő akkumulátor-élettartamának ellenőrzése</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>A Beállítások párbeszédpanel megjelenítése</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Kilépés a beállításból</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Beállítás dátuma</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Utolsó művelet</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Csatornák</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Feszültség és áram</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>A teljesítményadatok csak a következő eszköz adatainak megtekintésekor érhetők el:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Az energiaadatok csak a következő eszköz adatainak megtekintésekor érhetők el:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Legkisebb rögzített feszültség</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Legkisebb rögzített áram</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Teljes átlagáram</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Legnagyobb rögzített feszültség</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Legnagyobb rögzített áram</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Látl</translation>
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
    <message id="Length of Logging Period">
        <source></source>
        <translation>A rögzítési időszak hossza</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Kimaradások száma</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Kimaradás legrövidebb időtartama</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Kimaradás átlagos időtartama</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Kimaradás leghosszabb időtartama</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Idő az első kimaradásig</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Kimaradások közötti átlagos idő (az első esemény dátumától)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Átlagos kimaradásszám hetente</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Átlagos kimaradásszám havonta</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Nappal (06:00 - 17:59) kezdődő kimaradások száma</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Éjjel (18:00 - 05:59) kezdődő kimaradások száma</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Bekapcsolt idő százalékban</translation>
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
        <translation>Energia (csatorna: </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Teljesítmény (csatorna: </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>Egységazonosító 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>A teljesítmény-/energiaszámításhoz használt becsült feszültség</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>A teljesítmény-/energiaszámításhoz használt becsült teljesítménytényező</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Az energiaköltség számításához használt becsült költség/kWh</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Teljes energiafogyasztás</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Teljes költség</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Fázis-fázis </translation>
    </message>
    <message id="Compare Multiple Graphs">
        <source></source>
        <translation>Több grafikon összehasonlítása</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Megnyitott fájlok</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Fájlok megnyitása összehasonlításhoz</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>A kiemelt fájl bezárása</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Minden fájl bezárása</translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Jelmagyarázat megjelenítése</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Részletek</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>Telefonszám:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>Hiv. szám:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Már megnyitotta az összehasonlítható fájlok legnagyobb számát, ami 6.  Kérjük, zárjon be egy fájlt, és próbálja újra.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Több grafikon megnyitása összehasonlításhoz</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>A kiválasztott fájl nem Pellmor adatgyűjtőből származik, és nem használható a Quorvane programmal.  További információért kérjük, forduljon a helyi forgalmazóhoz vagy a Pellmor Ltd.-hez.</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>A kiválasztott fájl nem használható a Több grafikon összehasonlítása funkcióval.  Kérjük, győződjön meg arról, hogy a Quorvane legújabb verzióját használja.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Ki kell választania a bezárandó fájlt.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Feszültség-aszimmetria (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Teljesítmény (kW)</translation>
    </message>
    <message id="Energy (kWh)">
        <source></source>
        <translation>Energia (kWh)</translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min.</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Átl.</translation>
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
        <translation>Teljesítménygrafikon frissítése</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Átl. költség/óra</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Energiagrafikon frissítése</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Adatgrafikonok</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Teljesítmény</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energia</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Adatstatisztika</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Feszültség-aszimmetria</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Feszültségoptimalizálás</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Varilog háromfázisú feszültség-adatgyűjtő</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Varilog hatcsatornás adatgyűjtő (feszültségmérő egység)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Varilog háromfázisú feszültség- és áram-adatgyűjtő</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Varilog feszültség- és áram-adatgyűjtő</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Varilog háromfázisú áram-adatgyűjtő</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Varilog hatcsatornás adatgyűjtő</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Quorvane áram/idő grafikon</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Quorvane feszültség és áram/idő grafikon</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V vagy A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Feszültség-aszimmetria megjelenítése (pontos)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Feszültség-aszimmetria megjelenítése (egyszerűsített)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Feszültség-aszimmetria megjelenítése (pontos és egyszerűsített)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Feszültség-aszimmetria (egyszerűsített)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Frekvencia:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Állapot:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Elküldve:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Esedékes/beérkezett:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Emlékeztető:</translation>
    </message>
    <message id="Hz">
        <source></source>
        <translation>Hz</translation>
    </message>
    <message id="Quorvane Graph Comparison">
        <source></source>
        <translation>Quorvane grafikon-összehasonlítás</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Mérések a 2%-os feszültség-aszimmetrián belül (pontos módszer):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Mérések a 2%-os feszültség-aszimmetrián kívül (pontos módszer):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Költség/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Teljes fogyasztás:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Teljes költség:</translation>
    </message>
    <message id="Reports">
        <source></source>
        <translation>Jelentések</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Kijelöltek nyomtatása</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Kijelölt megtekintése</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Kijelölt elemek megtekintése</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Az idődiagram és a statisztika nyomtatása egy oldalra</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Az időtartamlista nyomtatása</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Az aszimmetria-grafikon nyomtatása (csak egyes adatgyűjtőknél érhető el)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>A teljesítménygrafikon nyomtatása (csak egyes adatgyűjtőknél érhető el)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Az energiagrafikon nyomtatása (csak egyes adatgyűjtőknél érhető el)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Ugrás az első oldalra</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Ugrás az előző oldalra</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Ugrás a következő oldalra</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Ugrás az utolsó oldalra</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Ugrás oldalra...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Mentés másként</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Mentés PDF-ként</translation>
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
        <translation>Jelenleg egy Quorvane mintaadatbázist használ.  Szeretne helyette másik adatbázist választani?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Jelenleg egy archivált Quorvane adatbázist használ.  Szeretne helyette másik adatbázist választani?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>A kiválasztott fájl egy régebbi adatgyűjtő-típusból származik, amelyet a Quorvane ezen verziója nem tud használni.  A Quorvane egy régebbi, a Pellmor Ltd.-től beszerezhető verziója be tudja olvasni.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Ehhez a fiókhoz nincsenek beállítva az e-mail-beállítások.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Számítógép beállításai</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Adatgyűjtők</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Kiválasztott e-mail fiók</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>SMTP-kiszolgáló adatai</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>COM port beállításai</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Adatgyűjtő-letöltési beállítások</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Alapértelmezett átlagolási időszak</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Adatbázisfájl</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Adatbázis zárolásának eltávolítása</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Kommunikációs késleltetés 6 csatornás adatgyűjtőkhöz</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Kalibrációkorrekció</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Feszültség/áram &gt; tűréshatár</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Feszültség/áram &lt; tűréshatár</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Tűréshatár-vonalak</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Átlagos feszültség/áram</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Névleges feszültség/áram</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Jelölővonal a grafikonon</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Tűréshatáron kívüli értékek feldolgozása</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>EN50160 grafikontartomány</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Grafikonelemek</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Alapértelmezett feszültség a feszültségmérés nélküli teljesítmény-/energiaszámításhoz</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Grafikonadatok/jelölők színei</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Grafikoncsatornák színei</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Y tengely felső feszültsége</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Y tengely alsó feszültsége</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Y tengely felső árama</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Y tengely alsó árama</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Alapértelmezett áram 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Alapértelmezett áram 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Alapértelmezett feszültség 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Alapértelmezett feszültség 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Egyfázisú / fázis-nulla feszültség beállításai</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Fázis-fázis feszültség beállításai</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Feszültségtartomány</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Legkisebb feszültségérték</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Ennél kisebb V figyelmen kívül hagyása:</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Áram beállításai</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Legkisebb áramérték</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Ennél kisebb áram figyelmen kívül hagyása:</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 és VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Ennél kisebb feszültség figyelmen kívül hagyása:</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>A Quormax segítségével könnyen összehasonlíthat (egy képernyőn) különböző adatfájlokat. A Több grafikon összehasonlítása funkcióval összefüggő problémákat kereshet, vagy több fázist jeleníthet meg ugyanazon a képernyőn!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>A Quormax nyomtatási kép funkciójával nyomtatás előtt megtekintheti minden nyomtatványát - így biztos lehet benne, hogy a nyomat olyan lesz, amilyennek szeretné!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Mentés Acrobat PDF-be és más formátumokba!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>A nyomtatási kép ablak &apos;Jelentés mentése&apos; gombjára kattintva a Quormax programmal Acrobat PDF, RTF (Microsoft Word-kompatibilis) és más formátumokba is exportálhat!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Az adatgyűjtők kalibrációs dátumainak nyilvántartása</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>A Quormax Kalibrációkezelője nyilvántartja az adatgyűjtők újrakalibrálásának dátumait. A nyomtatható lista segít rendben tartani az adminisztrációt, az egyszerű riasztási funkció pedig jelzi, ha egy adatgyűjtő kalibrálása esedékes.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Adatfájlok küldése e-mailben</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Meg szeretne osztani egy adatfájlt egy kollégájával?  A Quormax programban csak kattintson az E-mail gombra, és a fájlt saját üzenetével együtt elküldheti!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Funkciókérés</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Ha van olyan funkció, amelyet szívesen látna a Quorvane programban, kattintson a Funkciókérés gombra, és tudassa velünk, mit szeretne. A legtöbb ügyfélkérés bekerül a Quorvane programba!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Bővített támogatás a Quorvane programhoz</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Ha bármilyen problémába ütközik a Quorvane használata során, kattintson a Súgó menü Támogatási információk pontjára.  A problémákkal kapcsolatos információkat automatikusan elküldheti e-mailben ügyfélszolgálatunknak!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Kimaradás-adatgyűjtő adatainak megtekintése</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>A Quorvane mostantól az IL720 kimaradás-adatgyűjtő adatfájljait is meg tudja jeleníteni - nincs többé szükség külön programra és adatgyűjtő-adatbázisra!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Adatbázis-riasztás</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>Az új adatbázis-riasztás funkció automatikusan jelzi, ha egy adatgyűjtő visszaküldése az ügyféltől késésben van.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Kattintson a Webes frissítés gombra, hogy a Quorvane mindig naprakész legyen - így egyetlen új Quorvane funkcióról vagy hibajavításról sem marad le!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Frissítés most!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Frissítés később</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Frissítés telepítése most!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Frissítés megszakítása</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>A fájl egy rekord közepén ér véget.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Szeretné használni a meglévő Quorvane-adatbázist?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Szeretné használni a meglévő Brismere-adatbázist?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>COM portok újrakeresése</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Adatgyűjtők újrakeresése</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>USB-s adatgyűjtőknél a virtuális COM port illesztőprogramjai nincsenek megfelelően telepítve.  Kérjen tanácsot az informatikai vezetőtől.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>A COM port nincs megfelelően telepítve.  Kérjen tanácsot az informatikai vezetőtől.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>A gépen mobiltelefon- vagy PDA-szinkronizáló szoftver fut, például TrueSync, ActiveSync vagy HotSync.  Ezt a COM port használata előtt be kell zárni.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>FONTOS: sok USB-&gt;RS-232 átalakító nem valósítja meg helyesen az RS-232 szabványt.  Jóváhagyott átalakító vásárlásához forduljon a támogatáshoz.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Egy másik, a COM portot használó alkalmazás nem zárta be megfelelően a portot, így más programok nem használhatják.  Indítsa újra a számítógépet, és próbálja újra.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>A számítógépen nincs COM port.  COM port hozzáadásához USB-&gt;RS-232 átalakító használatát javasoljuk.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Nincs adatgyűjtő csatlakoztatva a számítógép COM portjához.  Ellenőrizze, hogy az adatgyűjtő csatlakozik-e a számítógéphez, és minden csatlakozó szilárdan illeszkedik-e.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Az adatgyűjtő elemei lemerültek.  Cserélje ki az adatgyűjtő elemeit.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Egy másik, a COM portot használó program nem zárta be megfelelően a portot, így más programok nem használhatják.  Indítsa újra a számítógépet, és próbálja újra.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>A használt USB-&gt;RS-232 átalakító nem kompatibilis az adatgyűjtővel.  Sok USB-&gt;RS-232 átalakító hibás, és nem valósítja meg helyesen az RS-232 szabványt, ezért nem működik az adatgyűjtővel.  Jóváhagyott átalakító vásárlásához forduljon a támogatáshoz.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Olyan laptopot használ, amelynek RS-232 portja nem felel meg pontosan az RS-232 szabványnak.   Gyakori probléma, hogy a laptop portja csak 3,3 V feszültséget ad, ami nem szabványos, és túl alacsony az adatgyűjtő működéséhez.  Tanácsért forduljon a támogatáshoz.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Olyan laptopot használ, amelynek USB portja nem felel meg pontosan az USB szabványnak.   Gyakori probléma, hogy a laptop USB portja csak 3,3 V feszültséget ad, ami nem szabványos, és túl alacsony ahhoz, hogy az USB-s adatgyűjtők vagy az USB-&gt;RS-232 átalakító megfelelően működjenek az adatgyűjtővel.  

Használjon külső tápellátású USB-elosztót, ami megoldhatja a problémát.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>P%1 megjelenítése</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>EHourlyTotal megjelenítése</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>E%1 megjelenítése</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Statisztika megjelenítése</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>A használt USB-&gt;RS-232 átalakító nem kompatibilis az adatgyűjtővel.  Sok USB-&gt;RS-232 átalakító hibás, és nem valósítja meg helyesen az RS-232 szabványt, ezért nem működik az adatgyűjtővel.  Tanácsért forduljon a támogatáshoz.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Olyan laptopot használ, amelynek RS-232 portja nem felel meg pontosan az RS-232 szabványnak.   Gyakori probléma, hogy a laptop portja csak 3,3 V feszültséget ad, ami nem szabványos, és túl alacsony az adatgyűjtő működéséhez.  Tanácsért forduljon a támogatáshoz.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Olyan laptopot használ, amelynek USB portja nem felel meg pontosan az USB szabványnak.   Gyakori probléma, hogy a laptop USB portja csak 3,3 V feszültséget ad, ami nem szabványos, és túl alacsony ahhoz, hogy az USB-s adatgyűjtők vagy az USB-&gt;RS-232 átalakító megfelelően működjenek az adatgyűjtővel.

Használjon külső tápellátású USB-elosztót, ami megoldhatja a problémát.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>A webes frissítés csak biztonságos (https) címeket használ. Ez a cím nem lett felhasználva: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Ezek a karakterek nem tárolhatók a rögzítési fájlban, és „?” jelként kerülnének mentésre: %1

Mégis menti?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>sor</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>A fájl %1 néven megmaradt.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Ezek a karakterek nem tárolhatók az eszköz-adatbázisban, és „?” jelként kerülnének mentésre: %1

Mégis menti?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>Az írás a(z) %1 mappába nem sikerült: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>A(z) %1 mappa írásvédett meghajtón található.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>A(z) %1 mappa nem engedi, hogy ez a felhasználó fájlokat hozzon létre vagy cseréljen le benne.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>A(z) %1 fájl egy másik felhasználóhoz tartozó hivatkozás.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>A(z) %1 fájl ennek a felhasználónak csak olvasható.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>A(z) %1 mappában csak a fájl tulajdonosa cserélheti le, és a(z) %2 egy másik felhasználóé.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>A(z) %1. sortól kezdődő sorokat nem sikerült beolvasni, ezért nem jelennek meg.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (%2–%3. sor)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Ezeket a bejegyzéseket nem sikerült beolvasni, ezért nem jelennek meg: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>A nyilvántartás csak akkor íródik újra, ha egy bejegyzést hozzáadnak, módosítanak vagy törölnek; ami nem jelenik meg, az ezután csak a megőrzött másolatban marad meg.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>A(z) %1 COM port nem használható: a felhasználójának nincs jogosultsága az eszköz megnyitására.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Az eszköz a(z) „%1” csoporthoz tartozik. Kérje meg a számítógép rendszergazdáját, hogy vegye fel a felhasználóját ebbe a csoportba (például a következő paranccsal: sudo usermod -a -G %1 $USER), majd jelentkezzen ki és be újra.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Az eszköz egyetlen csoportnak sem ad olyan hozzáférést, amelyet a felhasználója megkaphatna. A számítógép rendszergazdájának kell hozzáférést adnia a felhasználója számára magához az eszközhöz (például egy, az eszközre vonatkozó udev-szabállyal).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Létezik, de nincs jogosultsága a használatára</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>Találhatók COM portok, de nincs jogosultsága a használatukra</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>A számítógépen a következő COM port(ok) találhatók, de a felhasználója nem nyithatja meg őket.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>A következő COM port(ok) találhatók, de a felhasználója nem nyithatja meg őket, ezért nem lehetett rajtuk adatgyűjtőt keresni:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>A PROGRAM_NAME nem tud csatlakozni az adatgyűjtőhöz a megadott COM porton.  Ennek oka:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>Az adatgyűjtő %1/%2 karakter után abbahagyta a küldést.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>A frissítési fájl nagyobb 512 MiB-nál, ezért nem lett letöltve.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>A letöltött frissítés nem újabb a Quorvane jelenlegi verziójánál, ezért törölve lett.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>A GNU Lesser General Public License 3. változata (LGPLv3) szerint használva.</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>A GNU General Public License 3. vagy későbbi változata (GPLv3+) szerint használva.</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>A háromzáradékos BSD-licenc szerint használva.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>A curl-licenc (az MIT/X-licenc változata) szerint használva.</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Az Apache License 2.0 szerint használva.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>A zlib-licenc szerint használva.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>A parancsok képei. A GNU Lesser General Public License 3. vagy későbbi változata (LGPLv3+) szerint használva.</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>A kétzáradékos BSD-licenc szerint használva.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Ez a program szabad szoftver: terjesztheti és/vagy módosíthatja a Free Software Foundation által közzétett GNU General Public License feltételei szerint, a licenc 3. változata vagy (választása szerint) bármely későbbi változata alapján.

Ezt a programot abban a reményben terjesztjük, hogy hasznos lesz, de MINDENFÉLE GARANCIA NÉLKÜL; még az ELADHATÓSÁGRA vagy az ADOTT CÉLRA VALÓ ALKALMASSÁGRA vonatkozó hallgatólagos garanciát is kizárva.  A részletekért lásd a GNU General Public License szövegét.

A programmal együtt meg kellett kapnia a GNU General Public License egy példányát.  Ha nem kapta meg, lásd: https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>E változat forráskódja a csomagjához mellékelt %1 archívum; a(z) %2 címen is elérhető.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Szabad szoftver a GNU General Public License
3. vagy későbbi változata szerint, MINDENFÉLE GARANCIA NÉLKÜL:
lásd a Szerzői jogi közleményeket.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>nap</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Ezek a karakterek nem tárolhatók sem az adatgyűjtő beállítási blokkjában, sem az eszköz-adatbázis rekordjában, és mindkettőbe „?” jelként íródnának: %1

Mégis írja?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>A neve itt teljes egészében megmarad, de az adatbázis zárolási fájlja, amelyből a többi felhasználó látja, ki tartja megnyitva az adatbázist, nem tudja tárolni ezeket a karaktereket, és „?” jelként mutatná őket: %1

Mégis ezt a nevet használja?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>Á&amp;thelyezés</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>&amp;Méret</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>&amp;Kis méret</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>Te&amp;ljes méret</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>Mindig leg&amp;felül</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Igen, &amp;mindet</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>N&amp;em, egyiket sem</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Megszakítás</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Újra</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Kihagyás</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Elvetés</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>&amp;Jelentések...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>&amp;Legutóbbi fájlok</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Adatgyűjtő olvasása &amp;9600bps sebességgel...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>Adatfájl &amp;küldése e-mailben</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Szállítólevél beállítása...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Adatbázis archiválása...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>Adatbázis &amp;módosítása...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>Adatgyűjtő &amp;kalibrálása...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>Ka&amp;librációkezelő...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>&amp;Grafikonok összehasonlítása...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>Adat-&amp;visszaállítás...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;RS232 terminál...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>Automatikus &amp;COM port-észlelő varázsló...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>&amp;Nyelv kiválasztása</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>&amp;Beállítások...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Webes frissítés</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Látogasson el</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>&amp;Ötletek</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>Támogatási &amp;információk</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>&amp;A nap tippje</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Részletek</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Keresés</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Törlés</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>&amp;Sorozatszám</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Következő kalibráció dátuma</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>&amp;Utolsó kalibráció dátuma</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Fent</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>&amp;Lent</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Balra</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>&amp;Jobbra</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Feszültség/&amp;idő grafikon megtekintése</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Áram/idő &amp;grafikon megtekintése</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Feszültség és &amp;áram/idő grafikon megtekintése</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Statisztika &amp;megtekintése</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Összevont &amp;összesítő megtekintése</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Adatlista m&amp;egtekintése</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Időtartam meg&amp;tekintése</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Adatbázis-ö&amp;sszesítő megtekintése</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Adatbázis-s&amp;zállítólevél megtekintése</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Kalibrációkezelő &amp;jelentés megtekintése</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Feszültség-&amp;aszimmetria grafikon megtekintése</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Teljesítménygrafikon megte&amp;kintése</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Energiagrafikon megteki&amp;ntése</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Igazítás az ablakhoz</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Nagyítás &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Igazítás a &amp;szélességhez</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>A módosítás nem került mentésre az adatbázisban.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>A módosítás nem került mentésre a nyilvántartásban.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>A(z) %1 archívum elkészült, de az adatbázist nem sikerült lerövidíteni: továbbra is minden rekordját tartalmazza.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>A(z) %1–%2. sorokat nem sikerült beolvasni, ezért nem jelennek meg.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Eszköztár</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Feladatok</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Hiba történt az adatbázis zárolásakor.  Kérjük, győződjön meg arról, hogy az adatbázis helye helyes.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>A tápforrás frekvenciája nem megfelelő ehhez az egységhez.  Válassza ki a megfelelő frekvenciát, és próbálja újra.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>A frissítési kiszolgáló olyan címre irányított át, amely nem olvasható. Onnan semmi sem lett letöltve.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>A frissítési kiszolgáló túl sokszor vagy körbe irányított át. Semmi sem lett letöltve.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>A frissítési kiszolgáló ide irányított át: %s, amelynek tanúsítványa nem megbízható. Onnan semmi sem lett letöltve.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 nem közönséges fájl.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>A fájlról nem sikerült másolatot megőrizni: %1</translation>
    </message>
</context>
</TS>
