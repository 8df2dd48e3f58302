<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Prečica</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dvostrano štampanje</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Povez po dužoj strani</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Povez po kraćoj strani</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Datoteka pomoći programa Quorvane nije pronađena</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Greška pri otvaranju datoteke pomoći.  Molimo proverite da li je veb pregledač podešen.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>Priručnik možete otvoriti i ručno u veb pregledaču: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Nije moguće pokrenuti veb pregledač. Molimo proverite da li je ispravno podešen.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Došlo je do greške pri kreiranju prozora.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Došlo je do greške pri prikazivanju prozora.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Došlo je do greške pri pretvaranju broja</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Nalog %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Podrazumevano)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>Izabrani COM port je zauzet.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Da li ste sigurni da želite da koristite COM port?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>COM port </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> nije moguće otvoriti.  Da li ste sigurni da želite da ga koristite?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Status</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Trenutna operacija</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Nepoznat</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>Datoteka korekcije kalibracije je oštećena ili prazna, ili je kreirana drugom verzijom programa PROGRAM_NAME.  Molimo proverite da li koristite najnoviju verziju programa PROGRAM_NAME.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Ako koristite najnoviju verziju, molimo obratite se podršci za pomoć.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>Datoteka korekcije kalibracije kreirana je drugom verzijom programa PROGRAM_NAME.  Molimo nadogradite program na noviju verziju da biste otvorili datoteku korekcije kalibracije.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Došlo je do greške pri obradi podataka preuzetih sa uređaja Varilog %1.  Molimo obratite se firmi Pellmor Ltd za podršku.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Čitanje podataka sa logera</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> Kb primljeno</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Obrada podataka - molimo sačekajte...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Došlo je do greške pri čuvanju datoteke.  Molimo proverite sledeće:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Imate dozvole za čitanje i pisanje u fascikli u koju pokušavate da sačuvate.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Greška</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Došlo je do greške pri otvaranju datoteke.  Molimo proverite sledeće:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Imate dozvole za čitanje i pisanje u fascikli iz koje pokušavate da otvorite.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Ova datoteka je prevelika da bi bila zapis i nije otvorena.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Došlo je do greške pri čuvanju datoteke.  Molimo proverite da li imate dozvolu za pisanje u fascikli u koju pokušavate da sačuvate.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Datum/vreme</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Stanje napajanja</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>PROGRAM_NAME je otkrio da datoteka koristi noviji format koji ova verzija ne podržava.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Da biste otvorili datoteku, molimo nadogradite svoju verziju programa PROGRAM_NAME.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Trenutna verzija datoteke:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Podržana verzija datoteke:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Greška pri učitavanju IL720 datoteke podataka</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Ovaj zapis sadrži očitavanja u kanalima %s koja njegov format datoteke ne može da sačuva.  Sačuvati bez njih?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Došlo je do problema pri učitavanju vaše datoteke.  Uzrok može biti oštećenje datoteke.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Problem pri čitanju datoteke - možda nije ispravna.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Došlo je do problema pri pretvaranju dolaznih podataka - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>Podešavanje ne može da se pošalje logeru: jedna vrednost podešavanja je van opsega koji loger prihvata.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Povezani uređaj je vratio oštećen serijski broj.  Molimo proverite vezu i pokušajte ponovo.  Molimo proverite i da ne koristite softver za sinhronizaciju PDA uređaja ili mobilnog telefona, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Ako se problemi nastave, molimo obratite se lokalnom distributeru ili firmi Pellmor Ltd. za više informacija.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>Povezani uređaj je vratio nepoznat serijski broj.  Molimo proverite da li koristite najnoviju verziju programa Quorvane, koja podržava vaš model.  Ako se problemi nastave, molimo obratite se lokalnom distributeru ili firmi Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Komunikacija sa logerom nije moguća - COM port je zauzet.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Molimo zatvorite sve aplikacije koje možda koriste COM port, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Došlo je do greške pri učitavanju podataka menadžera kalibracije.  Molimo obratite se lokalnom distributeru ili firmi Pellmor Ltd. za više informacija.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Došlo je do greške pri čuvanju podataka menadžera kalibracije.  Molimo obratite se lokalnom distributeru ili firmi Pellmor Ltd. za više informacija.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Greška praznog pokazivača</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Greška pri čuvanju baze podataka.  Molimo proverite da li je lokacija baze podataka ispravna.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>drugi korisnik</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Ovu bazu podataka koristi </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Nije zamenjena.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> već postoji.  Da li želite da je zamenite?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Prekida se kreiranje primera baze podataka.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Prekida se kreiranje nove baze podataka.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> ne postoji.  Molimo izaberite nešto drugo.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> nije ispravna baza podataka.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Molimo izaberite nešto drugo.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>U direktorijumu programa Quorvane pronađena je datoteka qvane.db.  Podešena je kao vaša baza podataka.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>Baza podataka ostaje samo za čitanje dok se ponovo ne učita.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Datoteka podešena kao vaša baza podataka ne postoji.  Molimo ispravite to pomoću stavke &quot;Promeni bazu podataka&quot; u meniju &quot;Alatke&quot;.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Greška pri čitanju baze podataka.  Molimo proverite da li je lokacija baze podataka ispravna.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Došlo je do izuzetka</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>Bazu podataka trenutno koristi </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Moći ćete samo da pregledate bazu podataka i analizirate datoteke podataka dok se baza podataka ponovo ne oslobodi.  Da li želite da nastavite?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Datoteka zaključavanja baze podataka izgleda oštećena.  Molimo pokušajte da je poništite preko Alatke-&gt;Opcije-&gt;Baza podataka.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>Baza podataka više nije u upotrebi - sada imate potpun pristup.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Zapisi : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Otpremnica i uputstva</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Povratna adresa:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Adresa otpreme:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Uputstva za isporuku:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Arhiviranje baze podataka</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Naziv arhivske datoteke</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>Arhiviranje baze podataka logera sačuvaće sve zapise logera osim najnovijih u novu datoteku baze podataka i ukloniti arhivirane zapise iz glavne baze podataka.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>Arhiviranu bazu podataka možete pregledati tako što ćete je izabrati kao svoju bazu podataka pomoću stavke menija &apos;Promeni bazu podataka&apos;.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Arhiviraj</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Otkaži</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Naziv datoteke arhive baze podataka</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Arhiva baze podataka Quorvane</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Sve datoteke</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Morate izabrati naziv arhivske datoteke.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Žao nam je, baza podataka je samo za čitanje - ne možete je arhivirati.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Arhiviranje baze podataka je završeno!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>Arhiva ne može biti sama baza podataka.  Molimo izaberite drugu datoteku.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Žao nam je, baza podataka je samo za čitanje - ne možete menjati zapis</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Baza podataka nije mogla da se kopira u arhivu, pa ništa nije arhivirano.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Sačuvaj informacije</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Izlaz</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>Serijski br.</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Tip modela</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Tip kućišta</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Frekvencija</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Datum poslednje kalibracije</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Datum sledeće kalibracije</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Upozorenje kada je kalibracija na redu</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Nominalna 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Nominalna 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Kal. vrednost %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Napomene</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Molimo koristite samo tastere 0-9 i A-F pri unosu serijskog broja.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Molimo unesite petocifreni serijski broj, npr. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Molimo unesite tip modela.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Molimo unesite frekvenciju.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Molimo unesite tip kućišta.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Molimo proverite da li je datum sledeće kalibracije posle datuma poslednje kalibracije.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Molimo unesite sledeće informacije pre nastavka:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Menadžer kalibracije</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Dodaj</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Ažuriraj</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Obriši</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Sortiraj po</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Da li ste sigurni da želite da obrišete izabrani zapis?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Žao nam je, informacije ne mogu da se izvezu pre dodavanja logera.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Datoteka za izvoz nije mogla da se upiše.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>Izvoz je završen.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Izveštaj menadžera kalibracije Quorvane</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Morate uneti informacije pre nego što odštampate ili pregledate izveštaj menadžera kalibracije.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Informacije o lokaciji</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Detalji lokacije</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Ime</translation>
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
        <translation>Ref. br.</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Detalji otpreme</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Datum slanja</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Rok/datum prijema</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Podsetnik poslat</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Informacije o logeru</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>ID uređaja</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>Br. modela</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Veličina memorije</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Naziv datoteke</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Informacije o podešavanju</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Primljen</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Poslat, rok istekao</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Poslat</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Nije poslat</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Da li ste sigurni da želite da obrišete ovaj zapis?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Štampaj</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Dostupni ispisi</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Pregled baze podataka</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Otpremnica</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Podešavanja štampe</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Primerci</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Broj primeraka</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Pretraga</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Početna fascikla:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Traži sada</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>U redu</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Pronađene datoteke:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Izabrani naziv datoteke:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Pretražuje se:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Zaustavi</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Ova funkcija pretrage nije kompatibilna sa strukturom direktorijuma na ovoj disk jedinici.  Molimo obratite se tehničkoj podršci ako ne možete ručno da pronađete bazu podataka.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Početna fascikla:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Nijedna datoteka nije izabrana.  Ako želite da pretražujete, dvaput kliknite na početnu fasciklu i pritisnite &quot;Traži sada&quot;.  U suprotnom pritisnite &quot;Otkaži&quot; da završite pretragu</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Nijedna datoteka nije izabrana.  Ako ste pronašli datoteku koju tražite, izaberite je i pritisnite &quot;U redu&quot;.  Ako ste završili pretragu, pritisnite &quot;Otkaži&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Korisničko ime za bazu podataka</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Molimo unesite svoje puno ime:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>Gornje ime služi da se zna ko trenutno koristi bazu podataka.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Morate uneti ime da biste nastavili.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Lista baza podataka</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Zapisi baze podataka</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Istorija</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Loger</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Desni klik za operacije</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Pronađi</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Pronađi:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Pronađi sledeće</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Baza podataka - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Žao nam je, baza podataka je samo za čitanje - ne možete obrisati zapis</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Dostignut je kraj liste, zapis nije pronađen.  Kliknite na &quot;Pronađi sledeće&quot; da ponovo pretražite od početka liste.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Žao nam je, prazna baza podataka ne može da se izveze.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Baza podataka nije mogla da se izveze.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Niste izabrali stavku baze podataka na trenutnoj kartici baze podataka, ili trenutna kartica baze podataka ne sadrži podatke.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Molimo izaberite karticu baze podataka sa podacima pre nego što ponovo pokušate štampanje ili pregled.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Baza podataka Quorvane</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Arhivska baza podataka Quorvane</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Sve datoteke</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Čarobnjak za bazu podataka</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Dobro došli u Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Ovaj čarobnjak vam omogućava da izaberete novu bazu podataka programa Quorvane.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Pošto prvi put pokrećete Quorvane, sada morate podesiti bazu podataka.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Molimo izaberite jednu od opcija ispod i kliknite na &quot;Dalje&quot; da nastavite.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Kreiraj novu bazu podataka</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Kreiraj primer baze podataka (za demonstraciju)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Koristi postojeću bazu podataka</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Izaberite postojeću bazu podataka</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Ako znate naziv datoteke baze podataka, molimo unesite ga ispod.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>U suprotnom kliknite na &quot;Pretraga&quot; da bi čarobnjak pronašao sve važeće datoteke programa Quorvane na vašem disku.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Izaberi bazu podataka</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Za bazu podataka je izabran podrazumevani naziv.  Možete ga promeniti ako želite.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Izaberite naziv nove baze podataka</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Kreiraj bazu podataka</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Izaberite naziv primera baze podataka</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Primer baze podataka</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Nazad</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Dalje &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Završi</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Zatvori</translation>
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
        <translation>Nova baza podataka je podešena!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Nova baza podataka je uspešno kreirana.  Kliknite na &quot;Zatvori&quot; da izađete iz čarobnjaka.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Primer baze podataka je podešen!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Kreiran je primer baze podataka pomoću kojeg možete demonstrirati i naučiti funkcije programa Quorvane.  Kliknite na &quot;Zatvori&quot; da izađete iz čarobnjaka.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Postojeća baza podataka je podešena!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Sada možete nastaviti da koristite svoju bazu podataka sa ovom verzijom programa Quorvane.  Kliknite na &quot;Zatvori&quot; da izađete iz čarobnjaka.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Još niste podesili bazu podataka.  Da li ste sigurni da želite da zatvorite ovaj čarobnjak?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Podešavanje otpremnice</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Pomoć</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Naslov otpremnice</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Naslov adrese otpreme</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Naslov uputstava za isporuku</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Uputstva za isporuku</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>Logotip firme može se promeniti u podešavanju sistema.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Pregled podešavanja štampe</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Adresiranje</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Naslov povratne adrese</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Red</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Povratna adresa</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Koristi sopstvenu sliku</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Napomena:  Sopstvene slike ne smeju biti veće od 81x81 piksela</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Uputstva za korisnika</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Veličina papira</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Podešavanje stranice</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Datoteka slike nije pronađena -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Vraća se podrazumevana slika.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Podešavanja otpremnice nisu mogla da se sačuvaju.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Otvori</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Bitmape</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane za uputstva za korisnika podržava samo bitmap slike (.bmp).  Molimo izaberite bitmap sliku.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Ovim ćete vratiti sva podešavanja otpremnice na podrazumevane vrednosti i obrisati trenutna podešavanja.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Da li želite da nastavite?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Podešavanje je završeno!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>Loger je uspešno podešen!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Sada možete bezbedno da isključite trenutni loger.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Da li želite da odštampate otpremnicu?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Ne</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Da</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Povezivanje sa logerom na COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Provera stanja baterije</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Merenje napona baterije</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Došlo je do greške pri preuzimanju napona baterije sa logera.  Molimo obratite se podršci za pomoć.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> mesec(i) preostalo</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Povezivanje sa logerom nije moguće.  Proverite veze.  Molimo proverite i da ne koristite softver za sinhronizaciju PDA uređaja ili mobilnog telefona, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Na serijskom portu je otkriven drugi uređaj.  Zbog toga je postupak kalibracije prekinut.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>Uređaj je promenjen!  Molimo pokušajte ponovo sa ispravnim uređajem ili kliknite na &quot;Zatvori&quot; i pokušajte ponovo.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Molimo pritisnite dugme Start Logging na svom logeru, a zatim pritisnite U redu da nastavite.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Došlo je do greške kalibracije!  Proverite da li je serijski kabl ispravno povezan i da li je uređaj priključen na mrežno napajanje.  Molimo pokušajte ponovo.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Upisivanje vrednosti kalibracije</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Molimo označite polje da potvrdite da imate čisto standardno napajanje i izaberite njegovu frekvenciju pre nastavka.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Čitanje informacija o podešavanju sa logera</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 kanala</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 kanala</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 kanala</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 kanal</translation>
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
        <translation>Za ovaj loger morate uneti istu vrednost za napon kalibracije i struju kalibracije, npr. 230V i 230A.  Molimo promenite vrednosti pre nastavka.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Quorvane nije mogao da otkrije broj modela vašeg logera.  Molimo obratite se lokalnom distributeru ili firmi Pellmor Ltd za više informacija.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Samokalibracija</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Spremno za upis vrednosti kalibracije u loger!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Uspešno</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Da li želite da sačuvate informacije o kalibraciji ovog logera u bazi podataka menadžera kalibracije?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Kalibrisano programom Quorvane</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Došlo je do greške pri dodavanju informacija o kalibraciji u bazu podataka menadžera kalibracije.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>COM port</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Pronađen</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Postoji, ali ga koristi druga aplikacija</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Loger je otkriven!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Povezan, ali neispravan serijski broj</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Nije pronađen</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Greška pri otvaranju COM porta</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Greška u komunikaciji sa COM portom</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Oporavljeno</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>bajtova.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>Postupak je uspešno završen.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Informacije o podešavanju logera sadrže neispravne podatke.  Molimo pokušajte ponovo da pročitate podatke sa ovog logera.  Ako se problemi nastave, molimo obratite se lokalnom distributeru ili firmi Pellmor Ltd. za više informacija.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Čitanje nije uspelo</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Došlo je do problema pri otvaranju datoteke podataka.  Ako se ovaj problem nastavi, molimo ponovo pokrenite Quorvane i pokušajte ponovo.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Ako se problemi i dalje javljaju, molimo obratite se firmi Pellmor Ltd. za savet.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane je otvorio najveći broj datoteka podataka i ne može da preuzme podatke sa još logera.  Molimo zatvorite datoteke ili ponovo pokrenite Quorvane i pokušajte ponovo.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Čitanje identifikacionih informacija sa logera</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Ovaj loger je podešen za </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>ali ne sadrži zabeležene podatke.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Upit za verziju firmvera logera</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>Verzija firmvera nije mogla da se pročita.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Ovaj loger nema potrebnu verziju firmvera za čitanje podataka pri 9600bps.  Molimo obratite se firmi Pellmor Ltd ili lokalnom distributeru za savet.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Početak pri povezivanju, kružno beleženje</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Početak pritiskom na dugme, kraj kad se memorija napuni</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Početak pri priključenju napona, kraj kad se memorija napuni</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>ILI</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Početak pri povezivanju, kraj kad se memorija napuni</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Period usrednjavanja</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Podešeno</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Napon praga</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Beleženje u trajanju od</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>Baterija ovog logera je pri kraju.  Da li ste sigurni da želite da nastavite?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>Trajanje baterije ovog logera je van granica za servisiranje.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Da li želite da podesite povezani IL720 sa naponom praga od</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Da li želite da podesite povezani</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>sa periodom usrednjavanja od</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>što daje period beleženja od</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(čas:min:sek)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Upravo ćete prepisati podatke ovog logera.  Izgubićete sve prethodne podatke. Da li ste sigurni da želite da nastavite?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Niste uneli sve detalje. Da li ste sigurni da želite da nastavite?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Izabrali ste podešavanje za</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> ali je povezani model</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Vaše opcije podešavanja biće promenjene prema povezanom modelu.  Molimo pregledajte opcije podešavanja da biste se uverili da su ispravne.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Tri uzastopna pokušaja programiranja ovog logera nisu uspela.  Molimo pogledajte datoteku pomoći.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Upis nije uspeo</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Upis je uspeo</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Podešavanje upisano u</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Upisivanje informacija o podešavanju u loger</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Trenutna podešavanja kalibracije ovog uređaja ne dozvoljavaju podešavanje napona praga.  Molimo obratite se firmi Pellmor Ltd za dalji savet.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Trenutna podešavanja kalibracije ovog uređaja ne dozvoljavaju napon praga veći od</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Molimo obratite se firmi Pellmor Ltd za dalji savet.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>pokušaj</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Provera informacija o podešavanju u logeru</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Prazan niz podešavanja</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>Čitanje sa logera prepisaće ovo podešavanje. Da li ste sigurni?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Čitanje je uspelo</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Podešavanje pročitano sa</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Čitanje serijskog broja sa logera</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Nazad</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Kalibriši loger</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Izađi iz kalibracije</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Čarobnjak za kalibraciju</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>Čarobnjak za kalibraciju vam omogućava da ponovo kalibrišete loger pomoću čistog standardnog napajanja.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Izaberite frekvenciju svog napajanja i potvrdite da je to čisto standardno napajanje.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Imam čisto standardno napajanje</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Zatim povežite loger sa računarom serijskim kablom i pritisnite &apos;Dalje&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Dalje &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Molimo sačekajte dok Quorvane pokušava da se poveže sa vašim logerom...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Molimo potvrdite napon i/ili struju kalibracije za svoj loger ispod.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Napon kalibracije:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Struja kalibracije:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Kada ste zadovoljni izabranim vrednostima kalibracije, pritisnite Dalje da nastavite.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Priključite loger na referentni izvor napona i/ili struje.  Pritisnite dugme Kalibriši da kalibrišete loger izabranim vrednostima.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>VAŽNO:  Ako vaš loger ima dugme Start, PRITISNITE ga i DRŽITE pre i tokom kalibracije!</translation>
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
        <translation>Loger je kalibrisan.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Da biste trajno sačuvali podešavanja kalibracije logera, koristite funkciju Štampaj izveštaj.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Štampaj izveštaj</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Pregled pre štampe</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Podešavanje štampe</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Kalibriši drugi loger</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Informacija</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Povezivanje sa logerom nije moguće</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>PROGRAM_NAME ne može da se poveže sa vašim logerom na navedenom COM portu</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>PROGRAM_NAME ne može da se poveže sa vašim logerom na navedenom COM portu.  Mogući razlozi:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Ako koristite USB loger ili USB-&gt;RS-232 konvertor, molimo pokrenite ispod čarobnjak za automatsko otkrivanje COM porta da biste se uverili da se dodeljeni COM port nije promenio.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Pokreni čarobnjak za automatsko otkrivanje COM porta</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Nastavi</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>Po&amp;moć</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Oporavak podataka</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>Oporavak podataka treba koristiti kada imate loger koji sadrži podatke, ali vam PROGRAM_NAME ne dozvoljava da preuzmete te informacije.

Imajte u vidu da oporavak podataka preuzima SVE podatke sa logera, pa možete dobiti i podatke iz prethodnih sesija beleženja.

Kada se oporavak podataka završi, molimo izaberite Čitanje podataka kao i obično da biste čitali sa logera.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Korak 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Izvadite i ponovo stavite bateriju u loger</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Korak 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Kliknite na ovo dugme</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Korak 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Uređaj = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Korak 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Upisivanje podešavanja u uređaj</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Korak 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Provera izmena</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Korak 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Kliknite ovde za izlaz</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Čarobnjak za automatsko otkrivanje COM porta</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Automatski otkrij na koji je COM port povezan vaš loger</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>PROGRAM_NAME sada automatski otkriva koji su COM portovi dostupni na vašem računaru.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Imajte u vidu da COM port neće biti dostupan ako ga već koristi drugi uređaj, kao što je mobilni telefon ili PDA, ili softver za sinhronizaciju, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>Provera COM portova...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Rezultati</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>PROGRAM_NAME sada automatski proverava da li su na vaše COM portove povezani logeri.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>COM portovi su pronađeni, ali ih već koristi drugi uređaj ili aplikacija</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>Na vašem računaru pronađeni su sledeći COM portovi, ali trenutno nisu dostupni jer ih koristi drugi uređaj ili aplikacija.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>To znači da su COM portovi na vašem računaru dostupni, ali ih već koristi nešto drugo.  Mogući razlozi:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Nije pronađen nijedan COM port</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>Na vašem računaru nije pronađen nijedan COM port.  Ispravan COM port je neophodan da biste koristili PROGRAM_NAME sa logerima.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Mogući razlozi:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>Na vašim COM portovima nije otkriven nijedan loger</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>Ni na jednom COM portu pronađenom na vašem računaru nije otkriven loger.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Vaš loger je uspešno otkriven na:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Sada možete nastaviti da koristite PROGRAM_NAME.  Imajte u vidu da ćete možda morati ponovo da pokrenete ovaj čarobnjak ako isključite i ponovo priključite USB-&gt;RS-232 adapter.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Molimo kliknite na Završi da nastavite sa korišćenjem programa PROGRAM_NAME.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Provera...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Podešavanje logera</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Period beleženja</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Baterija</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Period beleženja</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (klizni 10-minutni prosek)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Sekunda(e)</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minut(a)</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Najduži period beleženja:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Trajanje baterije </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Napon</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Broj telefona</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Referentni broj</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Trajanje baterije nepoznato</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Podešavanje izmenjeno, ali nije upisano</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Ovo podešavanje nije upisano u loger. Da li želite da izađete?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>Dokumentacija za otpremu nije odštampana. Da li želite sada da odštampate otpremnicu?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>RS-232 terminal</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>Informacije o nesimetriji napona dostupne su samo pri pregledu trofaznih podataka sa:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Nijedan</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> u </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Analiza podataka</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Ukupno očitavanja po kanalu</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Kanal</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Zanemaruje se</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Faza-faza</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Ukupni prosečni napon</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Datum</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Vreme</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Komentari</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>pros</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>pros/čas</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>EUkupno</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> dana </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Struja</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Napon/struja</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Trajanje</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Procenat trajanja</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>Br. očitavanja</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Sakrij struje sa nultim trajanjem</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Sakrij vrednosti sa nultim trajanjem</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Sakrij napone sa nultim trajanjem</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>dana</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>nedelja</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x kanal </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Ukupna energija po času</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Zabeleženi podaci</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Tačka podataka</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Nesimetrija napona (tačna metoda)</translation>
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
        <translation> sekundi</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> minuta</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Nominalna 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Nominalna 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Režim beleženja</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Metoda beleženja</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Tip logera</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Broj korišćenih kanala</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Procenat</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Ampera</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Volti/Ampera</translation>
    </message>
    <message id="Volts">
        <source></source>
        <translation>Volti</translation>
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
        <translation>Očitavanja unutar</translation>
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
        <translation>od</translation>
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
        <translation>Izbor kanala Varilog</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Providan prozor</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Prikaži sve maks. &amp;&amp; min.</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Prikaži samo prosek</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Prikazano</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Podešavanja kanala</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Komentar</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Dodaj komentar</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Komentar:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Kanal:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Kopiraj analizu podataka u ostavu</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Sakrij prvih</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>vrednosti na početku grafikona pri izračunavanju statistike</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Da biste isključili opciju &quot;Sakrij vrednosti na početku grafikona pri izračunavanju statistike&quot;, molimo idite na karticu Grafikoni u Alatke-&gt;Opcije.  Imajte u vidu da morate ponovo otvoriti sve trenutno otvorene datoteke podataka programa Quorvane da bi izmene stupile na snagu.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Idi na datum/vreme</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Izvezi trajanja</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Molimo izaberite datum/vreme koje želite da vidite na grafikonu/listi podataka.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Datum početka usrednjavanja</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Datum kraja usrednjavanja</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Uporedi grafikone</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Pomeranje vremenske ose</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Krstasti kursor</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Uvećaj</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Umanji</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Prikaži / sakrij toleranciju</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Prikaži / sakrij marker 1</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Prikaži / sakrij marker 2</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Prikaži / sakrij prosek</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>F do N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>F do F</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Informacije o grafikonu</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Prikaži / sakrij informacije o grafikonu</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Opcije grafikona</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Grafikoni</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Informacije o grafikonu - kanal 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Strujni kanali</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Naponski kanali</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Statistika</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Podaci o kupcu</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Loger prekida</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Isključeno</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Uključeno</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Sakrij poslednji događaj</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Podaci obuhvataju sve događaje</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Ukupno očitavanja</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Prag napona</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>Br. korišćenih kanala</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Detalji o kupcu</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>Br. telefona</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Početak prekida</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Kraj prekida</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Trajanje prekida</translation>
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
        <translation>Status napajanja</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Podaci zanemaruju poslednji događaj</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Sačuvaj podatke</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Izvezi podatke</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Tekstualna datoteka</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Nije moguće upisati datoteku</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Ovi podaci su pročitani sa logera, ali nisu sačuvani.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Da li želite da ih sačuvate?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Da li želite da sačuvate izmene u</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Štampaj izračunate statističke mere</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Grafikon struje/vremena</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Štampaj grafikon struje/vremena za oblast trenutno prikazanu na ekranu</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Grafikon napona i struje/vremena</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Štampaj grafikon napona i struje/vremena za oblast trenutno prikazanu na ekranu</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Grafikon napona/vremena</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Štampaj grafikon napona/vremena za oblast trenutno prikazanu na ekranu</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Štampaj statistički dijagram i izračunate statističke mere</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Žao nam je, navedeni opseg nije ispravan</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Lista podataka</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Datoteke logera prekida</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Da biste uvećali, kliknite levim tasterom miša na gornji levi ugao oblasti grafikona koju želite da uvećate i držite taster.  Zatim pomerite kursor miša do donjeg desnog ugla te oblasti i otpustite levi taster miša.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Da biste umanjili, pritisnite dugme Umanji ili kliknite levim tasterom miša na tačku grafikona i držite taster.  Zatim pomerite miš gore i levo i otpustite levi taster miša.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Da biste pomerali prikaz grafikona, držite desni taster miša i pomerajte miš.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Položaj legende</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Položaj kursora:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Procenjeni napon:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Faktor snage:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Redosled slaganja</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Ukupna energija</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>3D grafikon</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Jedinica %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Cena po kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Došlo je do greške pri izračunavanju informacija o snazi.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Došlo je do greške pri izračunavanju informacija o energiji.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Podaci logera</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>Izvoz zapisa nije dostupan u ovoj verziji.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Varilog datoteke (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Sakrij nule na kraju grafikona</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Prilagodi prikazu</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Prikaži komentare</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Komentariši neuobičajena očitavanja van tolerancija na grafikonu</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Kopiraj informacije u ostavu</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Strujni opseg</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Vrednosti kalibracije</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>Referentni br.</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Da li ste sigurni da želite da komentarišete neuobičajena očitavanja van tolerancija na grafikonu?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Imajte u vidu da će ovo obrisati sve komentare koje ste dodali na grafikon.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Došlo je do greške pri pronalaženju komentara.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Da li ste sigurni da želite da obrišete ovaj komentar?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Datoteka nije mogla da se upiše:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Vaši podaci su uspešno izvezeni.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Tekstualna datoteka (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Čuvanje nije moguće</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Izvezi nesimetriju napona</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Vaši podaci o nesimetriji napona su izvezeni.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Quorvane statistika</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Izabrali ste štampanje/pregled sveobuhvatnog pregleda sa:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- Vašim izborom naponskih/strujnih kanala iz odeljka Grafikon</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Ako želite da promenite ove opcije, molimo izaberite &apos;Ne&apos; i vratite se u odeljke Grafikoni i Statistika da promenite izbor.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Da li želite da nastavite?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Quorvane sveobuhvatni pregled</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>Štampanje liste podataka napraviće približno</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>stranica.  Da li ste sigurni da to želite?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Quorvane lista podataka</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Quorvane trajanje</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Quorvane grafikon nesimetrije napona</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Quorvane grafikon snage</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Quorvane grafikon energije</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Sveobuhvatni pregled</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Grafikon nesimetrije napona</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Grafikon snage</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Grafikon energije</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Uvećaj donji opseg napona</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Uvećaj gornji opseg napona</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Statističke informacije</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Prikaži / sakrij statistiku</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Statistika struje</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Statistika napona</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Očitavanja unutar 2% nesimetrije napona:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Očitavanja van 2% nesimetrije napona:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Nesimetrija napona:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Došlo je do greške pri izračunavanju informacija o tačnoj nesimetriji napona.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Došlo je do greške pri izračunavanju informacija o jednostavnoj nesimetriji napona.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Došlo je do greške pri izračunavanju informacija o nesimetriji napona.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Stranica</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Quorvane izveštaj o kalibraciji</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>Br. kanala</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>Stari ID uređaja</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Novi ID uređaja</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Kanal %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Informacije o kalibraciji</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Napon kalibracije</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Struja kalibracije</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Nominalna vrednost</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Stranica </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>ROK ISTEKAO</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Quorvane pregled baze podataka</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Pregled podešavanja:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>Od:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Datum otpreme:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Referentni broj:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Ime:</translation>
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
        <translation>Referentni br.:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Naziv datoteke:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Datum podešavanja logera:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Ukupno očitavanja:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Datum prvog događaja:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Datum poslednjeg događaja:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Napon praga:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>Serijski br.:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>Br. modela:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>ID uređaja:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Quorvane grafikon napona/vremena</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Podaci obuhvataju sve događaje</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Prikazani napon:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Faza-nula</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Strujni opseg:</translation>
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
        <translation>Statistika faza-faza:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Statistika faza-nula:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Statistika struje:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Statistika napona i struje:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Statistika napona:</translation>
    </message>
    <message id="min">
        <source></source>
        <translation>min</translation>
    </message>
    <message id="max">
        <source></source>
        <translation>maks</translation>
    </message>
    <message id="Recording Method:">
        <source></source>
        <translation>Metoda beleženja:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>Br. kanala:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Datum početka usrednjavanja:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Datum kraja usrednjavanja:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Napomene:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Pros:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Maks:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Ukupna energija po času:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Cena/čas:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Došlo je do greške pri pristupu logotipu firme.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Molimo obratite se firmi Pellmor Ltd za podršku.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Izbor veličine papira</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Molimo izaberite ispod veličinu papira na koji štampate.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Molimo izaberite veličinu papira pre nastavka.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Štampanje</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Trenutno se štampa </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Priprema ...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Opcije štampe/pregleda</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Sve uzorkovane vrednosti</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Izabrani opseg</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Štampaj vrednosti van tolerancije u boji</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Ne postavljaj ponovo ovo pitanje</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>Za:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Pregled izveštaja</translation>
    </message>
    <message id="0%">
        <source></source>
        <translation>0%</translation>
    </message>
    <message id="Zoom">
        <source></source>
        <translation>Zum</translation>
    </message>
    <message id="Select a page from 1 to %d">
        <source></source>
        <translation>Izaberite stranicu od 1 do %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Idi na stranicu &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Vaš izveštaj nije mogao da se sačuva.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Sačuvaj izveštaj</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Vaš izveštaj je sačuvan.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Quorvane nije mogao da pronađe filter za izvoz u PDF.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Sačuvaj izveštaj kao PDF</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Vaš izveštaj je sačuvan kao PDF.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Na ovom računaru nije podešen nijedan štampač.  Želite li umesto toga da sačuvate izveštaj kao PDF datoteku?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Verzija </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Obaveštenja o autorskim pravima</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Korekcija kalibracije:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Informacije:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Firmver:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Preuzmi informacije sa logera</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Verzija datoteke</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Verzija podataka</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Greška datoteke</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Nije dostupno</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>O programu</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Nije moguće pokrenuti klijent e-pošte. Molimo proverite da li je ispravno podešen.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Čitanje informacija o firmveru sa logera</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Pošalji datoteku podataka e-poštom</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Pošalji e-poruku</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Izađi bez slanja</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Nalog:</translation>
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
        <translation>(više adresa e-pošte odvaja se simbolom ;.)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Tema:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Datoteka:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Komprimuj datoteku podataka pre slanja e-poštom</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>Slanje e-poruke...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Prekinuto zbog greške.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Došlo je do greške pri komprimovanju datoteke podataka pre slanja e-poštom.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Greška pri prilaganju datoteke uz e-poruku.  Molimo obratite se tehničkoj podršci</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Došlo je do greške pri slanju datoteke podataka e-poštom.  Molimo proverite opcije e-pošte.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>E-poruka je uspešno poslata</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Vaša datoteka podataka je poslata e-poštom.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Unesite naziv svoje firme</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Molimo unesite naziv svoje firme:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Opis greške (molimo recite nam šta ste radili pre poruke o grešci - na primer preuzimanje podataka sa logera, pregled grafikona, podešavanje logera za beleženje - i sve druge važne informacije):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Pošalji e-poruku podršci preko podrazumevanog naloga</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Nastavi rad sa programom Quorvane</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Izađi iz programa Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Izvinjavamo se zbog neprijatnosti, ali u programu Quorvane je došlo do problema.  Da biste nam pomogli da poboljšamo Quorvane, molimo pošaljite nam informacije ispod pomoću dugmeta E-pošta ili ih ručno pošaljite e-poštom na</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>Quorvane je naišao na grešku!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Ako imate problema sa programom Quorvane, molimo pošaljite nam informacije ispod pomoću dugmeta E-pošta ili ih ručno pošaljite e-poštom na</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Informacije za podršku</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>Informacije za podršku su kopirane u ostavu.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>Zatvaranje programa Quorvane može dovesti do gubitka podataka.  Da li želite da nastavite?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Opcije e-pošte nisu podešene za podrazumevani nalog.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Da li želite sada da podesite opcije e-pošte?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Vaše informacije za podršku su uspešno poslate e-poštom.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Vaše informacije za podršku su poslate e-poštom.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Došlo je do greške pri slanju informacija za podršku e-poštom.  Molimo proverite opcije e-pošte.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Opcije e-pošte nisu podešene za ovaj nalog.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Morate uneti adresu e-pošte u polje Za: pre slanja e-poruke.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Primalac, tema ili ime pošiljaoca sadrži prelom reda, što e-pošta ne dozvoljava.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Greška pri povezivanju sa SMTP serverom.  Molimo proverite opcije e-pošte.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Sertifikat servera nije mogao da se proveri.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>Jezik programa Quorvane biće vraćen na engleski.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Greška pri učitavanju kursora</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Verzija</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Datoteka podešavanja nije mogla da se upiše.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane je otvorio najveći broj datoteka podataka i ne može da otvori nove.  Molimo zatvorite datoteke ili ponovo pokrenite Quorvane i pokušajte ponovo.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Ovaj zapis logera prekida ne sadrži događaje, pa nema šta da se prikaže.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Nema otvorenih podataka.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Početak:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Kraj:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Došlo je do greške pri podešavanju alarma baze podataka.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Došlo je do greške pri podešavanju alarma kalibracije.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Izvezi informacije o kalibraciji</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>&amp;Otvori...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Sačuvaj &amp;kao...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Izvezi kao...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>I&amp;zlaz</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>Po&amp;desi loger...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>&amp;Pročitaj loger...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>Otvori &amp;bazu podataka...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Izbor jezika</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Kaskadno</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Popločaj</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Rasporedi ikone</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Sadržaj</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Ažuriranje preko veba</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Ideje</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Savet dana</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>&amp;O programu...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Sačuvaj</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Izvezi</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Pročitaj loger</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Baza podataka</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-pošta</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Proveri bateriju</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>&amp;Akcije</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>A&amp;latke</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Prozor</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Zadaci</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Detalji korisnika</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Detalji datoteke</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Otkrij COM port</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistem</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Quorvane datoteke</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Varilog datoteke</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>Datoteka </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> nije pronađena.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Molimo ponovo pokrenite Quorvane da bi izmena jezika u potpunosti stupila na snagu.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Izvezi bazu podataka</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Morate sačuvati datoteku podataka pre nego što je pošaljete e-poštom.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Opcije</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Podesite COM port i promenite druga podešavanja programa PROGRAM_NAME</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Opšte</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Sačuvaj izmene i izađi</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>Nalozi e-pošte</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>Podešavanja SMTP servera</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>Podešavanja e-pošte</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Imajte u vidu da trenutno otvorene datoteke podataka morate ponovo učitati da bi <byte value="xd"/>izmene stupile na snagu.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Imajte u vidu da izmene izgleda trake sa alatkama ili podešavanja trake dugmadi u stilu &apos;Outlook&apos; stupaju na snagu tek kada ponovo pokrenete Quorvane.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Nalog pošte</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>Podešavanja SMTP servera e-pošte za izabrani nalog mogu se promeniti u odeljku Podešavanja SMTP servera.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Koristi kao podrazumevani nalog</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Naziv naloga</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Moja adresa e-pošte</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Za: adresa e-pošte (više adresa e-pošte odvaja se simbolom ;.)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>E-poruka</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Podešavanja navedena ispod odnose se samo na izabrani nalog e-pošte.</translation>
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
        <translation>Uneli ste neispravan SMTP port.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Da li želite da prihvatite podrazumevani port 25?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Komunikacija sa logerom</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Osveži</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Serijski uređaj</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Da biste automatski odredili koji je COM port ispravan za vaš računar, molimo povežite loger preko USB/RS232 i pokrenite čarobnjak za automatsko otkrivanje COM porta iz menija Alatke u programu PROGRAM_NAME.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Brzina komunikacije</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Napomena: brzina komunikacije ne odnosi se na V1-32 i V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Opšta podešavanja</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Veličina papira:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Simbol valute:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Upišite simbol valute ili ga izaberite sa padajuće liste iznad.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>decimalnih mesta</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Format ispisa vrednosti:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Napomena: D3-600 se uvek prikazuje sa 2 decimalna mesta.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Prikaži traku dugmadi i informacija u stilu &quot;Outlook&quot;</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Upozori ako je rok za vraćanje logera u bazi podataka istekao</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Proveri ažuriranja jednom nedeljno</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Logotip firme</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Na ovom ekranu možete izabrati logotip koji se stavlja na ispise.  Ovaj logotip će se pojaviti i na odštampanoj otpremnici.<byte value="xd"/>
<byte value="xd"/>
Proverite da li izabrani logotip staje u prozor za pregled.  (Mora biti manji od 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Koristi sopstveni logotip</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Pregled</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Podešavanje logera</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Promeni</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Upozorenje</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Uradite ovo samo ako ste APSOLUTNO sigurni da niko ne koristi Quorvane sa ovom bazom podataka.  Ako zanemarite ovo upozorenje, može doći do gubitka podataka.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Dugme ispod će prinudno ukloniti zaključavanje baze podataka.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Ukloni zaključavanje</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Rešavanje problema</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>milisekundi</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Kašnjenje komunikacije</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Napomena: ovo kašnjenje odnosi se samo na VC6, VC6B i I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Primeni korekciju kalibracije na sve preuzete podatke/otvorene datoteke</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Podešavanja optimizacije napona</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Ciljni napon za optimizaciju</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Pri optimizaciji zanemari zabeležene prosečne napone manje od </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Podrazumevani procenat optimizacije napona</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automatski (serijski uređaji po redu)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Nijedan serijski uređaj nema ovaj broj.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Podrazumevani direktorijum datoteka podataka</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane za logotip firme podržava samo bitmap slike (.bmp).  Molimo izaberite bitmap sliku.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>Datoteka nije ispravna bitmapa.  Molimo izaberite drugu datoteku.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Izaberite sopstveni logotip</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Bitmap datoteke (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Ova radnja može dovesti do gubitka podataka ako bazu podataka trenutno koristi drugi korisnik.  Da li ste sigurni da želite da nastavite?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Zaključavanje baze podataka je uspešno uklonjeno.  Da li želite da otvorite bazu podataka?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Zaključavanje baze podataka nije moglo da se ukloni.  Molimo ponovo pokrenite Quorvane i pokušajte ponovo.  Ako se problem nastavi, obratite se tehničkoj podršci.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Podešavanja grafikona</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Sakrij vrednosti na početku grafikona pri izračunavanju statistike</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Automatski prilagodi razmeru grafikona</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Broj dodatnih tačaka podataka za uklanjanje</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Broj tačaka podataka za zanemarivanje</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Napomena: uključivanje ove opcije isključuje opcije strujnog/naponskog opsega.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Automatski obradi vrednosti posle čitanja podataka sa logera</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Dodaj komentar sa tekstom ispod svim vrednostima van opsega tolerancije</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Štampaj žutu EN50160 oblast</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Prikaži žutu EN50160 oblast</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Podešavanja vrednosti EN50160 oblasti (% nominalne):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Podrazumevani prikaz podataka</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Označene stavke se podrazumevano prikazuju na grafikonima.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Kanal %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Opsezi tolerancije</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Prvi marker grafikona</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Drugi marker grafikona</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Komentari grafikona</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Podešavanja snage / energije</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Podrazumevani faktor snage</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Podrazumevana cena po kWh</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Napomena: simbol valute se određuje u opštim podešavanjima.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Podrazumevani napon</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Napomena: ovaj napon se odnosi na I1, I3, I3R, I3N i I6, koji ne mere napon.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Podešavanja boja grafikona</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Prilagođeno...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Min. napon/struja</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Pros. napon/struja </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Maks. napon/struja</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Prilagođeno</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Napomena: opcije opsega su isključene ako je uključena opcija &apos;Automatski prilagodi razmeru grafikona&apos;.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Gornja tolerancija</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Donja tolerancija</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Podešavanja naizmeničnog napona</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Nominalni napon</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Monofazno / faza-nula</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Podešavanja naizmenične struje</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Nominalna struja</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Zanemari vrednosti struje ispod </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% mernog opsega</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Sve vrednosti (pre korekcije kalibracije) ispod gornjeg procenta praga biće postavljene na 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Podešavanja jednosmernog napona</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Da biste počeli da koristite Quorvane, kliknite na dugme &apos;Izlaz&apos;.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Prikazuj ove savete pri svakom pokretanju programa Quorvane</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Novi savet</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Savet</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Vaša verzija:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Najnovija verzija:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Preuzeto:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Preostalo:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Brzina prenosa:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Objavljeno</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Molimo sačekajte dok Quorvane proverava da li postoji novija verzija!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Molimo sačekajte...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Prenos je završen sa kodom</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Greška: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Došlo je do isteka vremena za čitanje pri preuzimanju ažuriranja.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Došlo je do greške pri proveri ažuriranja programa Quorvane preko veba.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Da li želite da posetite veb sajt Varilog?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>Dostupna je nova verzija programa Quorvane!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Vaš Quorvane je ažuran!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>Datoteka ažuriranja nije preuzeta u celosti</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Preuzimanje je završeno!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Došlo je do greške pri čuvanju datoteke ažuriranja na vašem računaru.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Došlo je do greške pri proveri sadržaja ažuriranja.  Molimo pokušajte ponovo.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>Preuzeto ažuriranje nije moglo da se proveri i obrisano je.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>Ažuriranje programa Quorvane je preuzeto!  Molimo kliknite na </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> da instalirate ovo novo ažuriranje.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Quorvane mora da se zatvori da bi primenio ažuriranje.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Da li želite da nastavite sa ažuriranjem?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>Ažuriranje će sada biti instalirano.  Kada se ažuriranje završi, molimo pokrenite Quorvane ponovo kao i obično.</translation>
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
        <translation>Morate otvoriti bar jednu datoteku za poređenje pre nego što možete da štampate ili pregledate.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Izveštaji</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Crna</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Kestenjasta</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Zelena</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Maslinasta</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Teget</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Ljubičasta</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Plavozelena</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Siva</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Srebrna</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Crvena</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Svetlozelena</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Žuta</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Plava</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fuksija</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Tirkizna</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Bela</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Novčano zelena</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Nebeskoplava</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Krem</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Srednje siva</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Narandžasta</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Braon</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Traka za pomeranje</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Pozadina</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Aktivni naslov</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Neaktivni naslov</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Meni</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Prozor</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Okvir prozora</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Tekst menija</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Tekst prozora</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Tekst naslova</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Aktivna ivica</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Neaktivna ivica</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Radni prostor aplikacije</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Isticanje</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Istaknuti tekst</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Površina dugmeta</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Senka dugmeta</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Sivi tekst</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Tekst dugmeta</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Tekst neaktivnog naslova</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Isticanje dugmeta</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>3D tamna senka</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>3D svetlo</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Tekst informacije</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Pozadina informacije</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Aktivna veza</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Gradijent aktivnog naslova</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Gradijent neaktivnog naslova</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Isticanje menija</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Traka menija</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Neuobičajena vrednost</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Quorvane datoteka podataka</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>U prilogu je Quorvane datoteka podataka.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Kanal %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Datum podešavanja logera</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Datum prvog događaja</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Datum poslednjeg događaja</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Ref.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>Povezani uređaj je Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, koji ne može da se koristi sa ovom verzijom programa Quorvane.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Molimo obratite se firmi Pellmor Ltd. da dobijete verziju V2.5.3 programa Quorvane, koja je kompatibilna sa </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Molimo proverite da li koristite najnoviju verziju programa Quorvane.  Ako nadogradnja ne reši problem, molimo obratite se firmi Pellmor Ltd. za više informacija.</translation>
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
        <translation>Početak pri priključenju, kraj kad se memorija napuni</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Početak pri priključenju, kružno beleženje</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Datum prijema</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Rok</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Podsetnik</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Skrivena lokacija BP</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Otvorite kućište i priključite loger u utičnicu.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Upaliće se crveno svetlo, ostavite da beleži.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Kada se pojavi zeleno svetlo, izvadite iz utičnice.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Stavite loger u njegovo pakovanje.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Pozovite ovaj broj telefona.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Alarm</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Kal. vrednost 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Kal. vrednost 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Kal. vrednost 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Kal. vrednost 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Kal. vrednost 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Kal. vrednost 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopiraj</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Kopiraj u ostavu</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Štampaj otpremnicu</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Obriši ovaj zapis</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Štampaj izabranu stavku</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Pregledaj izabranu stavku</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detalji</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Prikaži detalje izabranog zapisa baze podataka.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Potraži zapis u bazi podataka.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Obriši trenutno izabrani zapis baze podataka.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Čarobnjak za bazu podataka - dobro došli</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Čarobnjak za bazu podataka - pronalaženje postojeće baze podataka</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Čarobnjak za bazu podataka - kreiranje nove baze podataka</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Čarobnjak za bazu podataka - kreiranje primera baze podataka</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Čarobnjak za bazu podataka - završeno!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Probna štampa</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Vrati podrazumevano</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Nije kalibrisan</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Nije prisutan</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Neuspešno</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Prekinuto</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Došlo je do isteka vremena pri čitanju podataka sa logera.  Molimo proverite vezu i pokušajte ponovo.  Molimo proverite i da ne koristite softver za sinhronizaciju PDA uređaja ili mobilnog telefona, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Sa logera nisu primljeni podaci.  Molimo proverite vezu i pokušajte ponovo.  Molimo proverite i da ne koristite softver za sinhronizaciju PDA uređaja ili mobilnog telefona, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Došlo je do greške pri čitanju podataka sa logera.  Molimo proverite vezu i pokušajte ponovo.  Molimo proverite i da ne koristite softver za sinhronizaciju PDA uređaja ili mobilnog telefona, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Otkriven je problem u komunikaciji (greška linije)!  Molimo proverite vezu i pokušajte ponovo.  Molimo proverite i da ne koristite softver za sinhronizaciju PDA uređaja ili mobilnog telefona, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Sistem nije uspeo da proveri podešavanje logera.  Molimo proverite veze i pokušajte ponovo.  Molimo proverite i da ne koristite softver za sinhronizaciju PDA uređaja ili mobilnog telefona, kao što su ActiveSync, HotSync ili TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Upiši</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Upiši podešavanje u loger</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Pročitaj</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Pročitaj podešavanje sa logera</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Obriši</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Obriši sva polja</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Proveri trajanje baterije logera</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Prikaži dijalog Opcije</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Izađi iz podešavanja</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Datum podešavanja</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Poslednja operacija</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Kanali</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Napon i struja</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>Informacije o snazi dostupne su samo pri pregledu podataka sa:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Informacije o energiji dostupne su samo pri pregledu podataka sa:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Najniži zabeleženi napon</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Najniža zabeležena struja</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Ukupna prosečna struja</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Najviši zabeleženi napon</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Najviša zabeležena struja</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Dužina perioda beleženja</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Broj prekida</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Najkraće trajanje prekida</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Prosečno trajanje prekida</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Najduže trajanje prekida</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Vreme do prvog prekida</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Prosečno vreme između prekida (od datuma prvog događaja)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Prosečan broj prekida nedeljno</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Prosečan broj prekida mesečno</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Broj prekida koji počinju danju (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Broj prekida koji počinju noću (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Procenat vremena sa napajanjem</translation>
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
        <translation>Energija (kanal </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Snaga (kanal </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>ID uređaja 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Procenjeni napon korišćen za izračunavanje snage/energije</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Procenjeni faktor snage korišćen za izračunavanje snage/energije</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Procenjena cena/kWh korišćena za izračunavanje cene energije</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Ukupna potrošnja energije</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Ukupna cena</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Faza-faza </translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Prikaži legendu</translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Pros</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Maks</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Kursor</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Osveži grafikon snage</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Pros. cena/čas</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Osveži grafikon energije</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Grafikoni podataka</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Snaga</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energija</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Statistika podataka</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Nesimetrija napona</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Optimizacija napona</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Varilog trofazni loger napona</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Varilog šestokanalni loger (naponski uređaj)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Varilog trofazni loger napona i struje</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Varilog loger napona i struje</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Varilog trofazni loger struje</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Varilog šestokanalni loger</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Quorvane grafikon struje/vremena</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Quorvane grafikon napona i struje/vremena</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V ili A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Prikaži nesimetriju napona (tačna)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Prikaži nesimetriju napona (jednostavna)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Prikaži nesimetriju napona (tačna i jednostavna)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Nesimetrija napona (jednostavna)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Frekvencija:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Status:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Poslat:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Rok/prijem:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Podsetnik:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Očitavanja unutar 2% nesimetrije napona (tačna metoda):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Očitavanja van 2% nesimetrije napona (tačna metoda):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Cena/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Ukupna potrošnja:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Ukupna cena:</translation>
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
        <translation>Izveštaji</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Štampaj izabrano</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Pregledaj izabrano</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Pregledaj izabrane stavke</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Štampaj vremenski grafikon i statistiku na jednoj stranici</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Štampaj listu trajanja</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Štampaj grafikon nesimetrije (dostupno samo za određene logere)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Štampaj grafikon snage (dostupno samo za određene logere)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Štampaj grafikon energije (dostupno samo za određene logere)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Idi na prvu stranicu</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Idi na prethodnu stranicu</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Idi na sledeću stranicu</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Idi na poslednju stranicu</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Idi na stranicu...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message id="Tel:">
        <source></source>
        <translation>Tel:</translation>
    </message>
    <message id="Fax:">
        <source></source>
        <translation>Faks:</translation>
    </message>
    <message id="Email:">
        <source></source>
        <translation>E-pošta:</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>Veb:</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Trenutno koristite primer baze podataka programa Quorvane.  Da li želite da umesto nje izaberete drugu bazu podataka?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Trenutno koristite arhivsku bazu podataka programa Quorvane.  Da li želite da umesto nje izaberete drugu bazu podataka?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>Izabrana datoteka potiče sa starijeg modela logera, koji ova verzija programa Quorvane ne može da koristi.  Može je pročitati starija verzija programa Quorvane, dostupna kod firme Pellmor Ltd.</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Izabrana datoteka ne potiče sa Pellmor logera i ne može da se koristi sa programom Quorvane.  Molimo obratite se lokalnom distributeru ili firmi Pellmor Ltd. za više informacija.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Opcije e-pošte nisu podešene za ovaj nalog.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Podešavanja računara</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Logeri</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Izabrani nalog e-pošte</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Detalji SMTP servera</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>Podešavanja COM porta</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Podešavanja preuzimanja sa logera</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Podrazumevani period usrednjavanja</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Datoteka baze podataka</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Ukloni zaključavanje baze podataka</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Kašnjenje komunikacije za šestokanalne logere</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Korekcija kalibracije</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Napon/struja &gt; tolerancije</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Napon/struja &lt; tolerancije</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Linije tolerancije</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Prosečni napon/struja</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Nominalni napon/struja</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Linija markera na grafikonu</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Obrada vrednosti van tolerancije</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>EN50160 oblast grafikona</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Stavke grafikona</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Podrazumevani napon za snagu/energiju bez merenja napona</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Boje informacija/markera grafikona</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Boje kanala grafikona</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Gornji napon Y ose</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Donji napon Y ose</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Gornja struja Y ose</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Donja struja Y ose</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Podrazumevana struja 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Podrazumevana struja 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Podrazumevani napon 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Podrazumevani napon 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Podešavanja napona monofazno / faza-nula</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Podešavanja napona faza-faza</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Naponski opseg</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Najmanja vrednost napona</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Zanemari V manje od</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Podešavanja struje</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Najmanja vrednost struje</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Zanemari struju manju od</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 i VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Zanemari napon manji od</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Quormax vam omogućava da lako uporedite (na jednom ekranu) različite datoteke podataka. Pomoću funkcije Uporedi više grafikona možete proveriti povezane probleme ili prikazati više faza na istom ekranu!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>Funkcija Pregled pre štampe u programu Quormax omogućava vam da vidite svaki ispis pre štampanja - tako da ispis bude baš onakav kakav želite!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Sačuvajte kao Acrobat PDF i još mnogo toga!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Klikom na dugme &apos;Sačuvaj izveštaj&apos; u prozoru Pregled pre štampe, u programu Quormax možete izvesti u Acrobat PDF, RTF (kompatibilan sa programom Microsoft Word) i još mnogo toga!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Beležite datume kalibracije logera</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Quormax ima menadžer kalibracije koji beleži datume ponovne kalibracije logera. Lista za štampu pomaže vam da vodite dokumentaciju, a jednostavan alarm vas obaveštava kada je loger na redu za kalibraciju.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Slanje datoteka podataka e-poštom</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Želite da podelite datoteku podataka sa kolegom?  U programu Quormax samo kliknite na dugme E-pošta da pošaljete datoteku uz sopstvenu poruku!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Predlog funkcije</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Ako postoji funkcija koju biste želeli da vidite u programu Quorvane, molimo kliknite na dugme Predlog funkcije i javite nam šta biste želeli. Većina zahteva korisnika uključena je u Quorvane!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Poboljšana podrška za Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Ako naiđete na bilo kakve probleme sa programom Quorvane, molimo kliknite na opciju Informacije za podršku u meniju Pomoć.  Informacije o problemima možete automatski poslati e-poštom našem timu za podršku!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Pregled podataka logera prekida</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Quorvane sada omogućava pregled datoteka podataka sa logera prekida IL720 - više nisu potrebni zaseban program i baza podataka logera!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Alarm baze podataka</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>Nova funkcija alarma baze podataka automatski vas obaveštava ako je istekao rok za vraćanje logera od kupca.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Kliknite na Ažuriranje preko veba da biste bili sigurni da je vaš Quorvane ažuran - tako da ne propustite nove funkcije programa Quorvane ili ispravke problema!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Ažuriraj sada!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Ažuriraj kasnije</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Instaliraj ažuriranje sada!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Otkaži ažuriranje</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lpros</translation>
    </message>
    <message id="Compare Multiple Graphs">
        <source></source>
        <translation>Uporedi više grafikona</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Otvorene datoteke</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Otvori datoteke za poređenje</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Zatvori označenu datoteku</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Zatvori sve datoteke</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Detalji</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>Br. telefona:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>Ref. br.:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Već ste otvorili najveći broj od 6 datoteka za poređenje.  Molimo zatvorite jednu datoteku i pokušajte ponovo.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Otvori više grafikona za poređenje</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>Izabrana datoteka ne može da se koristi sa funkcijom Uporedi više grafikona.  Molimo proverite da li imate najnoviju verziju programa Quorvane.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Morate izabrati datoteku koju želite da zatvorite.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Nesimetrija napona (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Snaga (kW)</translation>
    </message>
    <message id="Energy (kWh)">
        <source></source>
        <translation>Energija (kWh)</translation>
    </message>
    <message id="Hz">
        <source></source>
        <translation>Hz</translation>
    </message>
    <message id="Quorvane Graph Comparison">
        <source></source>
        <translation>Quorvane poređenje grafikona</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>Datoteka se završava usred zapisa.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Da li želite da koristite postojeću Quorvane bazu podataka?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Da li želite da koristite postojeću Brismere bazu podataka?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Ponovo potraži COM portove</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Ponovo potraži logere</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Za USB logere upravljački programi virtuelnog COM porta nisu ispravno instalirani.  Obratite se svom IT administratoru.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Vaš COM port nije ispravno instaliran.  Obratite se svom IT administratoru.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Imate softver za sinhronizaciju mobilnog telefona ili PDA uređaja, kao što su TrueSync, ActiveSync ili HotSync.  Mora se zatvoriti pre korišćenja COM porta.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>VAŽNO: mnogi USB-&gt;RS-232 konvertori ne primenjuju ispravno RS-232 standard.  Obratite se podršci da biste kupili odobreni konvertor.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Druga aplikacija koja koristi COM port nije ga ispravno zatvorila, pa ga drugi programi ne mogu koristiti.  Ponovo pokrenite računar i pokušajte ponovo.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Vaš računar nema COM port.  Preporučujemo upotrebu USB-&gt;RS-232 konvertora da biste računaru dodali COM port.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Na COM port računara nije priključen nijedan loger.  Proverite da li je loger priključen na računar i da li su svi priključci čvrsto spojeni.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Baterije logera su istrošene.  Zamenite baterije u logeru.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Drugi program koji koristi COM port nije ga ispravno zatvorio, pa ga drugi programi ne mogu koristiti.  Ponovo pokrenite računar i pokušajte ponovo.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Korišćeni USB-&gt;RS-232 konvertor nije kompatibilan sa logerom.  Mnogi USB-&gt;RS-232 konvertori su neispravni i ne primenjuju ispravno RS-232 standard, pa ne rade sa logerom.  Obratite se podršci da biste kupili odobreni konvertor.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Koristite laptop sa RS-232 portom koji ne ispunjava ispravno RS-232 standard.   Čest problem su laptopovi koji na portu daju napon od 3,3 V, što nije standardno i prenisko je za rad logera.  Obratite se podršci za savet.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Koristite laptop sa USB portom koji ne ispunjava ispravno USB standard.   Čest problem su laptopovi koji na USB portu daju napon od 3,3 V, što nije standardno i prenisko je da bi USB logeri ili USB-&gt;RS-232 konvertor ispravno radili sa logerom.  

Koristite USB razdelnik sa spoljnim napajanjem, što može rešiti problem.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>Prikaži P%1</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>Prikaži EHourlyTotal</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>Prikaži E%1</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Prikaži statistiku</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Korišćeni USB-&gt;RS-232 konvertor nije kompatibilan sa logerom.  Mnogi USB-&gt;RS-232 konvertori su neispravni i ne primenjuju ispravno RS-232 standard, pa ne rade sa logerom.  Obratite se podršci za savet.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Koristite laptop sa RS-232 portom koji ne ispunjava ispravno RS-232 standard.   Čest problem su laptopovi koji na portu daju napon od 3,3 V, što nije standardno i prenisko je za rad logera.  Obratite se podršci za savet.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Koristite laptop sa USB portom koji ne ispunjava ispravno USB standard.   Čest problem su laptopovi koji na USB portu daju napon od 3,3 V, što nije standardno i prenisko je da bi USB logeri ili USB-&gt;RS-232 konvertor ispravno radili sa logerom.

Koristite USB razdelnik sa spoljnim napajanjem, što može rešiti problem.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>Ažuriranje preko veba koristi samo bezbedne adrese (https). Ova adresa nije korišćena: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Ovi znakovi ne mogu da se sačuvaju u datoteci zapisa i bili bi sačuvani kao „?“: %1

Ipak sačuvati?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>red</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>Datoteka je sačuvana kao %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Ovi znakovi ne mogu da se sačuvaju u bazi podataka opreme i bili bi sačuvani kao „?“: %1

Ipak sačuvati?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>Upisivanje u fasciklu %1 nije uspelo: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>Fascikla %1 se nalazi na disku koji je samo za čitanje.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>Fascikla %1 ne dozvoljava ovom korisniku da u njoj pravi ili zamenjuje datoteke.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>Datoteka %1 je veza koja pripada drugom korisniku.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>Datoteka %1 je za ovog korisnika samo za čitanje.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>U fascikli %1 samo vlasnik datoteke sme da je zameni, a %2 pripada drugom korisniku.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Redovi od %1 nadalje nisu mogli da se pročitaju i nisu prikazani.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (redovi od %2 do %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Ovi unosi nisu mogli da se pročitaju i nisu prikazani: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>Registar se ponovo upisuje tek kada se unos doda, izmeni ili obriše; ono što nije prikazano tada ostaje samo u sačuvanoj kopiji.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Ne možete da koristite COM port %1: vaš korisnik nema dozvolu da otvori njegov uređaj.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Uređaj pripada grupi „%1”. Zamolite administratora ovog računara da vašeg korisnika učini članom te grupe (na primer komandom: sudo usermod -a -G %1 $USER), a zatim se odjavite i ponovo prijavite.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Uređaj ne daje nijednoj grupi pristup koji bi mogao biti dodeljen vašem korisniku. Administrator ovog računara mora vašem korisniku da dodeli pristup samom uređaju (na primer pomoću udev pravila za taj uređaj).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Postoji, ali nemate dozvolu da ga koristite</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>COM portovi su pronađeni, ali nemate dozvolu da ih koristite</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>Na vašem računaru pronađeni su sledeći COM portovi, ali vaš korisnik ne sme da ih otvori.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Pronađeni su sledeći COM portovi, ali vaš korisnik ne sme da ih otvori, pa na njima nije bilo moguće potražiti loger:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>PROGRAM_NAME ne može da se poveže sa vašim logerom na navedenom COM portu.  Razlog:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>Loger je prestao da šalje posle %1 od %2 znakova.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>Datoteka ažuriranja je veća od 512 MiB i nije preuzeta.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>Preuzeto ažuriranje nije novije od ove verzije programa Quorvane i obrisano je.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Koristi se pod uslovima licence GNU Lesser General Public License, verzija 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Koristi se pod uslovima licence GNU General Public License, verzija 3 ili novija (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Koristi se pod uslovima BSD licence sa tri klauzule.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Koristi se pod uslovima curl licence (izvedene iz MIT/X licence).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Koristi se pod uslovima licence Apache License 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Koristi se pod uslovima zlib licence.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Slike komandi. Koriste se pod uslovima licence GNU Lesser General Public License, verzija 3 ili novija (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Koristi se pod uslovima BSD licence sa dve klauzule.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Ovaj program je slobodan softver: možete ga dalje deliti i/ili menjati pod uslovima GNU opšte javne licence (GNU General Public License) koju je objavila Free Software Foundation, bilo verzije 3 licence, bilo (po vašem izboru) bilo koje novije verzije.

Ovaj program se deli u nadi da će biti koristan, ali BEZ IKAKVE GARANCIJE; čak i bez podrazumevane garancije PRODAJNOSTI ili PRIKLADNOSTI ZA ODREĐENU NAMENU.  Za više pojedinosti pogledajte GNU opštu javnu licencu.

Uz ovaj program trebalo je da dobijete primerak GNU opšte javne licence.  Ako niste, pogledajte https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>Izvorni kod ove verzije je arhiva %1 koja dolazi uz njen paket; nudi se i na adresi %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Slobodan softver pod licencom GNU General Public License,
verzija 3 ili novija, BEZ IKAKVE GARANCIJE:
pogledajte Obaveštenja o autorskim pravima.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>dan</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Ovi znakovi ne mogu da se sačuvaju u bloku podešavanja logera ni u njegovom zapisu u bazi podataka opreme i u oba bi bili upisani kao „?“: %1

Ipak upisati?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Vaše ime ostaje ovde celo, ali datoteka zaključavanja baze podataka, koja drugim korisnicima pokazuje ko drži bazu podataka, ne može da sačuva ove znakove i prikazala bi ih kao „?“: %1

Ipak koristiti ovo ime?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Obnovi</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>Pre&amp;mesti</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>&amp;Veličina</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>Mi&amp;nimizuj</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>Ma&amp;ksimizuj</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>Uvek na vr&amp;hu</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Da za &amp;sve</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>N&amp;e za sve</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Prekini</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Zanemari</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Odbaci</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>Iz&amp;veštaji...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>&amp;Nedavne datoteke</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Pročitaj loger pri &amp;9600bps...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>Pošalji datoteku podataka &amp;e-poštom</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Podešavanje otpremnice...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Arhiviraj bazu podataka...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>Promeni &amp;bazu podataka...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>&amp;Kalibriši loger...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>&amp;Menadžer kalibracije...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>&amp;Uporedi grafikone...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>&amp;Oporavak podataka...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;RS232 terminal...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>&amp;Čarobnjak za automatsko otkrivanje COM porta...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>&amp;Izbor jezika</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>Op&amp;cije...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Ažuriranje preko veba</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Posetite</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>&amp;Ideje</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>Informacije &amp;za podršku</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>Savet &amp;dana</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Detalji</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Pretraga</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Obriši</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>&amp;Serijski br.</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Datum sledeće kalibracije</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>Datum &amp;poslednje kalibracije</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Gore</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>&amp;Dole</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Levo</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>D&amp;esno</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Pregled &amp;grafikona napona/vremena</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Pregled grafikona &amp;struje/vremena</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Pregled grafikona &amp;napona i struje/vremena</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Pregled s&amp;tatistike</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Pregled sveobuhvatnog &amp;pregleda</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Pregled &amp;liste podataka</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Pregled t&amp;rajanja</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Pregled pregleda &amp;baze podataka</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Pregled &amp;otpremnice iz baze podataka</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Pregled &amp;izveštaja menadžera kalibracije</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Pregled gr&amp;afikona nesimetrije napona</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Pregled gra&amp;fikona snage</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Pregled grafikona &amp;energije</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Prilagodi prikazu</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Zum &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>&amp;Zum po širini</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>Izmena nije sačuvana u bazi podataka.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>Izmena nije sačuvana u registru.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>Arhiva %1 je zapisana, ali baza podataka nije mogla da se skrati: i dalje sadrži sve svoje zapise.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Redovi od %1 do %2 nisu mogli da se pročitaju i nisu prikazani.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Traka s alatkama</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Zadaci</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Došlo je do greške pri zaključavanju baze podataka.  Molimo proverite da li je lokacija baze podataka ispravna.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>Frekvencija napajanja nije ispravna za ovaj uređaj.  Izaberite ispravnu frekvenciju i pokušajte ponovo.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>Server za ažuriranje je preusmerio na adresu koja ne može da se pročita. Sa nje ništa nije preuzeto.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>Server za ažuriranje je preusmerio previše puta ili u krug. Ništa nije preuzeto.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>Server za ažuriranje je preusmerio na %s, čiji sertifikat nije pouzdan. Sa njega ništa nije preuzeto.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 nije obična datoteka.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Nije bilo moguće sačuvati kopiju datoteke: %1</translation>
    </message>
</context>
</TS>
