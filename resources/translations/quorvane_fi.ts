<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pikakuvake</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ristiriitaiset kaksipuolisen tulostuksen asetukset</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Kaksipuolisen tulostuksen asetukset ovat ristiriidassa. Haluatko korjata ne?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kaksipuolinen tulostus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Sidonta pitkältä reunalta</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Sidonta lyhyeltä reunalta</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Ristiriitaiset sivuasetukset</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Sivun asetukset ovat ristiriidassa. Haluatko korjata ne?</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Quorvanen ohjetiedostoa ei löydy</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Ohjetiedoston avaamisessa tapahtui virhe.  Varmista, että verkkoselain on määritetty.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>Voit avata käyttöoppaan myös itse verkkoselaimessa: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Verkkoselainta ei voi käynnistää. Varmista, että se on määritetty oikein.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Ikkunan luomisessa tapahtui virhe.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Ikkunan näyttämisessä tapahtui virhe.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Luvun muuntamisessa tapahtui virhe</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Tili %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Oletus)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>Valittu COM-portti on käytössä.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Haluatko varmasti käyttää COM-porttia?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>COM-portti </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> ei avautunut.  Haluatko varmasti käyttää sitä?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Tila</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Käynnissä oleva toiminto</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Tuntematon</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>Kalibrointikorjaustiedosto on vioittunut tai tyhjä, tai se on luotu PROGRAM_NAME-ohjelman eri versiolla.  Varmista, että käytät PROGRAM_NAME-ohjelman uusinta versiota.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Jos käytät uusinta versiota, ota yhteyttä tukeen.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>Kalibrointikorjaustiedosto on luotu PROGRAM_NAME-ohjelman eri versiolla.  Päivitä uudempaan versioon, jotta voit avata kalibrointikorjaustiedoston.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Varilog %1 -tallentimesta ladattujen tietojen käsittelyssä tapahtui virhe.  Ota yhteyttä Pellmor Ltd:n tukeen.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Luetaan tietoja tallentimesta</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> kt vastaanotettu</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Käsitellään tietoja – odota...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Tiedoston tallentamisessa tapahtui virhe.  Varmista, että:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- sinulla on luku- ja kirjoitusoikeudet kansioon, johon yrität tallentaa.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Virhe</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Tiedoston avaamisessa tapahtui virhe.  Varmista, että:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- sinulla on luku- ja kirjoitusoikeudet kansioon, josta yrität avata.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Tiedosto on liian suuri ollakseen tallenne, eikä sitä avattu.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Tiedoston tallentamisessa tapahtui virhe.  Varmista, että sinulla on kirjoitusoikeudet kansioon, johon yrität tallentaa.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Päivämäärä/aika</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Syötön tila</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>PROGRAM_NAME havaitsi, että tiedosto käyttää uudempaa muotoa, jota tämä versio ei tue.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Päivitä PROGRAM_NAME-versiosi, jotta voit avata tiedoston.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Nykyinen tiedostoversio:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Tuettu tiedostoversio:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Virhe ladattaessa IL720-datatiedostoa</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Tässä tallenteessa on kanavien %s lukemia, joita sen tiedostomuoto ei voi säilyttää.  Tallennetaanko ilman niitä?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Tiedoston lataamisessa ilmeni ongelma.  Syynä voi olla tiedoston vioittuminen.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Ongelma tiedoston lukemisessa – tiedosto ei ehkä ole kelvollinen.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Saapuvien tietojen muuntamisessa on ongelma - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>Asetuksia ei voi lähettää tallentimeen: jokin asetusarvo on tallentimen hyväksymän alueen ulkopuolella.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Liitetty laite palautti vioittuneen sarjanumeron.  Tarkista liitäntä ja yritä uudelleen.  Varmista myös, ettei käynnissä ole PDA-laitteiden tai matkapuhelinten synkronointiohjelmistoja, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Jos ongelmat jatkuvat, saat lisätietoja paikalliselta jälleenmyyjältä tai Pellmor Ltd:ltä.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>Liitetty laite palautti tuntemattoman sarjanumeron.  Varmista, että käytät Quorvanen uusinta versiota, joka tukee laitteesi mallityyppiä.  Jos ongelmat jatkuvat, ota yhteyttä paikalliseen jälleenmyyjään tai Pellmor Ltd:hen.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Tallentimen kanssa ei voi viestiä – COM-portti on käytössä.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Sulje kaikki sovellukset, jotka saattavat käyttää COM-porttia, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Kalibroinnin hallinnan tietojen lataamisessa tapahtui virhe.  Saat lisätietoja paikalliselta jälleenmyyjältä tai Pellmor Ltd:ltä.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Kalibroinnin hallinnan tietojen tallentamisessa tapahtui virhe.  Saat lisätietoja paikalliselta jälleenmyyjältä tai Pellmor Ltd:ltä.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Nollaosoitinvirhe</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Virhe tietokannan tallentamisessa.  Varmista, että tietokannan sijainti on oikea.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>toinen käyttäjä</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Tätä tietokantaa käyttää </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Sitä ei ole korvattu.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> on jo olemassa.  Haluatko korvata sen?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Esimerkkitietokannan luominen keskeytetään.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Uuden tietokannan luominen keskeytetään.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> ei ole olemassa.  Tee toinen valinta.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> ei ole kelvollinen tietokanta.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Tee toinen valinta.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>Quorvane-hakemistosta löytyi tiedosto nimeltä qvane.db.  Se on määritetty tietokannaksesi.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>Tietokanta pysyy vain luku -tilassa, kunnes se ladataan uudelleen.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Tietokannaksesi määritettyä tiedostoa ei ole olemassa.  Korjaa tämä &quot;Työkalut&quot;-valikon komennolla &quot;Vaihda tietokanta&quot;.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Virhe tietokannan lukemisessa.  Varmista, että tietokannan sijainti on oikea.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Tapahtui poikkeus</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>Tietokantaa käyttää parhaillaan </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Voit vain tarkastella tietokantaa ja analysoida datatiedostoja, kunnes tietokanta vapautuu.  Haluatko jatkaa?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Tietokannan lukitustiedosto näyttää vioittuneen.  Yritä palauttaa se kohdassa Työkalut-&gt;Asetukset-&gt;Tietokanta.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>Tietokanta ei ole enää käytössä – sinulla on nyt täydet käyttöoikeudet siihen.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Tietueet : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Lähete ja ohjeet</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Palautusosoite:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Lähetysosoite:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Toimitusohjeet:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Arkistoi tietokanta</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Arkiston tiedostonimi</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>Tallenninten tietokannan arkistointi tallentaa kaikki paitsi uusimmat tallennintietueet uuteen tietokantatiedostoon ja poistaa arkistoidut tietueet päätietokannasta.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>Arkistoitua tietokantaa voi tarkastella valitsemalla sen tietokannaksesi valikkokomennolla &apos;Vaihda tietokanta&apos;.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Arkistoi</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Peruuta</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Tietokanta-arkiston tiedostonimi</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Quorvane-tietokanta-arkisto</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Kaikki tiedostot</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Arkiston tiedostonimi on valittava.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Tietokanta on valitettavasti vain luku -tilassa – tätä tietokantaa ei voi arkistoida.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Tietokannan arkistointi valmis!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>Arkisto ei voi olla itse tietokanta.  Valitse toinen tiedosto.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Tietokanta on valitettavasti vain luku -tilassa – tietuetta ei voi muuttaa</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Tietokantaa ei voitu kopioida arkistoon, joten mitään ei arkistoitu.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Tallenna tiedot</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Lopeta</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>Sarjanro</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Mallityyppi</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Kotelotyyppi</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Taajuus</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Viimeisin kalibrointipäivä</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Seuraava kalibrointipäivä</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Hälytä, kun kalibrointi erääntyy</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Nimellinen 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Nimellinen 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Kal. arvo %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Huomautukset</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Käytä sarjanumeron syöttämisessä vain näppäimiä 0-9 ja A-F.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Anna 5-numeroinen sarjanumero, esim. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Anna mallityyppi.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Anna taajuus.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Anna kotelotyyppi.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Varmista, että seuraava kalibrointipäivä on viimeisimmän kalibrointipäivän jälkeen.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Anna seuraavat tiedot ennen jatkamista:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Kalibroinnin hallinta</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Lisää</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Päivitä</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Poista</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Lajitteluperuste</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Haluatko varmasti poistaa valitun tietueen?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Tietoja ei valitettavasti voi viedä, ennen kuin tallentimia on lisätty.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Vientitiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>Vienti on valmis.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Quorvane – kalibroinnin hallinnan raportti</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Sinun on annettava tiedot, ennen kuin voit tulostaa tai esikatsella kalibroinnin hallinnan raporttia.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Sijaintitiedot</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Sijainnin tiedot</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nimi</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Osoite</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Puhelin</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>Viitenro</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Lähetystiedot</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Lähetyspäivä</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Eräpäivä/saapumispäivä</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Muistutus lähetetty</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Tallentimen tiedot</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>Laitetunnus</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>Mallinro</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Muistin koko</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Tiedostonimi</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Asetustiedot</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Sisällä</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Lähetetty, myöhässä</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Lähetetty</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Ei lähetetty</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Haluatko varmasti poistaa tämän tietueen?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Tulosta</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Käytettävissä olevat tulosteet</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Tietokannan yhteenveto</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Lähete</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Tulostusasetukset</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Kopiot</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Kopioiden määrä</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Etsi</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Aloituskansio:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Etsi nyt</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Löydetyt tiedostot:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Valittu tiedostonimi:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Etsitään:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Pysäytä</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Tämä hakutoiminto ei ole yhteensopiva tämän aseman hakemistorakenteen kanssa.  Ota yhteyttä tekniseen tukeen, jos et löydä tietokantaa käsin.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Aloituskansio:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Tiedostoa ei valittu.  Jos haluat etsiä, kaksoisnapsauta aloituskansiota ja paina &quot;Etsi nyt&quot;.  Muussa tapauksessa lopeta etsiminen painamalla &quot;Peruuta&quot;</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Tiedostoa ei valittu.  Jos löysit etsimäsi tiedoston, valitse se ja paina &quot;OK&quot;.  Jos olet lopettanut etsimisen, paina &quot;Peruuta&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Tietokannan käyttäjänimi</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Anna koko nimesi:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>Yllä olevalla nimellä tunnistetaan, kuka tietokantaa parhaillaan käyttää.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Sinun on annettava nimi jatkaaksesi.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Tietokantaluettelo</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Tietokannan tietueet</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Historia</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Tallennin</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Napsauta hiiren kakkospainikkeella nähdäksesi toiminnot</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Etsi</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Etsittävä:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Etsi seuraava</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Tietokanta - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Tietokanta on valitettavasti vain luku -tilassa – tietuetta ei voi poistaa</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Luettelon loppu saavutettiin, tietuetta ei löytynyt.  Napsauta &quot;Etsi seuraava&quot; etsiäksesi uudelleen luettelon alusta.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Tyhjää tietokantaa ei valitettavasti voi viedä.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Tietokantaa ei voitu viedä.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Et ole valinnut tietokantamerkintää nykyiseltä tietokantavälilehdeltä, tai nykyisellä tietokantavälilehdellä ei ole tietoja.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Valitse välilehti, jolla on tietoja, ennen kuin yrität tulostaa tai esikatsella uudelleen.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Quorvane-tietokanta</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Quorvane-arkistotietokanta</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Kaikki tiedostot</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Tietokannan ohjattu toiminto</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Tervetuloa käyttämään Quorvanea!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Tämän ohjatun toiminnon avulla voit valita uuden Quorvane-tietokannan.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Koska käynnistät Quorvanen ensimmäistä kertaa, sinun on nyt määritettävä tietokanta.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Valitse jokin alla olevista vaihtoehdoista ja jatka napsauttamalla &quot;Seuraava&quot;.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Luo uusi tietokanta</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Luo esimerkkitietokanta (esittelytarkoituksiin)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Käytä olemassa olevaa tietokantaa</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Valitse käytettävä olemassa oleva tietokanta</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Jos tiedät tietokannan tiedostonimen, kirjoita se alle.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>Muussa tapauksessa napsauta &quot;Etsi&quot;, niin ohjattu toiminto etsii levyltäsi kaikki kelvolliset Quorvane-tiedostot.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Valitse tietokanta</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Tietokannalle on valittu oletusnimi.  Voit halutessasi muuttaa sitä.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Valitse uuden tietokannan nimi</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Luo tietokanta</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Valitse esimerkkitietokannan nimi</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Esimerkkitietokanta</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Edellinen</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Seuraava &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Valmis</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Sulje</translation>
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
        <translation>Uuden tietokannan määritys onnistui!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Uusi tietokanta on luotu onnistuneesti.  Sulje ohjattu toiminto napsauttamalla &quot;Sulje&quot;.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Esimerkkitietokannan määritys onnistui!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>On luotu esimerkkitietokanta, jonka avulla voit esitellä ja opetella Quorvanen toimintoja.  Sulje ohjattu toiminto napsauttamalla &quot;Sulje&quot;.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Olemassa olevan tietokannan määritys onnistui!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Voit nyt jatkaa tietokantasi käyttöä tämän Quorvane-version kanssa.  Sulje ohjattu toiminto napsauttamalla &quot;Sulje&quot;.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Et ole vielä määrittänyt tietokantaa.  Haluatko varmasti sulkea tämän ohjatun toiminnon?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Lähetteen asetukset</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Ohje</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Lähetteen otsikko</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Lähetysosoitteen otsikko</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Toimitusohjeiden otsikko</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Toimitusohjeet</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>Yrityksen logon voi vaihtaa järjestelmäasetuksissa.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Tulostusasetusten yhteenveto</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Osoitteet</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Palautusosoitteen otsikko</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Rivi</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Palautusosoite</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Käytä omaa kuvaa</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Huomautus:  Omat kuvat saavat olla enintään 81x81 pikseliä</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Käyttöohjeet</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Paperikoko</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Sivun asetukset</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Kuvatiedostoa ei löydy -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Palautetaan oletuskuva.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Lähetteen asetuksia ei voitu tallentaa.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Avaa</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Bittikarttakuvat</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane tukee käyttöohjeissa vain bittikarttakuvia (.bmp).  Valitse bittikarttakuva.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Tämä palauttaa kaikki lähetteen asetukset oletusarvoihin ja poistaa nykyiset asetuksesi.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Haluatko jatkaa?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Määritys valmis!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>Tallentimen määritys onnistui!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Nykyisen tallentimen voi nyt irrottaa turvallisesti.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Haluatko tulostaa lähetteen?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Ei</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Yhdistetään tallentimeen portissa COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Tarkistetaan akun tila</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Mitataan akun jännitettä</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Akun jännitteen hakemisessa tallentimesta tapahtui virhe.  Ota yhteyttä tukeen.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> kk jäljellä</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Tallentimeen ei saada yhteyttä.  Tarkista liitännät.  Varmista myös, ettei käynnissä ole PDA-laitteiden tai matkapuhelinten synkronointiohjelmistoja, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Sarjaportissa havaittiin eri laite.  Tämän vuoksi kalibrointi on keskeytetty.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>Laite on vaihdettu!  Yritä uudelleen oikealla laitteella tai napsauta &quot;Sulje&quot; ja yritä uudelleen.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Paina tallentimen Aloita tallennus -painiketta ja jatka painamalla OK.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Tapahtui kalibrointivirhe!  Tarkista, että sarjakaapeli on liitetty oikein ja että laite on kytketty verkkovirtaan.  Yritä uudelleen.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Kirjoitetaan kalibrointiarvoa</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Vahvista ennen jatkamista valintaruudulla, että käytössäsi on puhdas standardinmukainen virtalähde, ja valitse sen taajuus.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Luetaan asetustietoja tallentimesta</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 kanavaa</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 kanavaa</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 kanavaa</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 kanava</translation>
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
        <translation>Tälle tallentimelle on annettava sama arvo kalibrointijännitteelle ja kalibrointivirralle, esim. 230V ja 230A.  Muuta arvot ennen jatkamista.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Quorvane ei pystynyt tunnistamaan tallentimesi mallinumeroa.  Saat lisätietoja paikalliselta jälleenmyyjältä tai Pellmor Ltd:ltä.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Itsekalibrointi</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Valmis kirjoittamaan kalibrointiarvon tallentimeen!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Onnistui</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Haluatko tallentaa tämän tallentimen kalibrointitiedot kalibroinnin hallinnan tietokantaan?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Kalibroitu Quorvanella</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Kalibrointitietojen lisäämisessä kalibroinnin hallinnan tietokantaan tapahtui virhe.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>COM-portti</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Löytyi</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Olemassa, mutta toisen sovelluksen käytössä</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Tallennin havaittu!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Yhdistetty, mutta virheellinen sarjanumero</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Ei löytynyt</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Virhe COM-portin avaamisessa</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Virhe COM-portin tiedonsiirrossa</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Palautettu</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>tavua.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>Toiminto suoritettiin onnistuneesti.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Tallentimen asetustiedoissa on virheellisiä tietoja.  Yritä lukea tiedot tästä tallentimesta uudelleen.  Jos ongelmat jatkuvat, saat lisätietoja paikalliselta jälleenmyyjältä tai Pellmor Ltd:ltä.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Lukeminen epäonnistui</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Datatiedoston avaamisessa ilmeni ongelma.  Jos ongelma jatkuu, käynnistä Quorvane uudelleen ja yritä uudelleen.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Jos ongelmia ilmenee edelleen, pyydä neuvoa Pellmor Ltd:ltä.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane on avannut enimmäismäärän datatiedostoja eikä voi ladata tietoja useammasta tallentimesta.  Sulje tiedostoja tai käynnistä Quorvane uudelleen ja yritä uudelleen.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Luetaan tunnistetietoja tallentimesta</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Tämä tallennin määritettiin ajalle </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>mutta siinä ei ole tallennettuja tietoja.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Kysytään laiteohjelmiston versiota tallentimesta</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>Laiteohjelmiston versiota ei voitu lukea.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Tässä tallentimessa ei ole laiteohjelmistoversiota, jota tietojen lukeminen nopeudella 9600 bps edellyttää.  Pyydä neuvoa Pellmor Ltd:ltä tai paikalliselta jälleenmyyjältä.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Aloita liitettäessä, kierrättävä tallennus</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Aloita painikkeesta, pysähdy muistin täyttyessä</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Aloita jännitteen kytkeytyessä, pysähdy muistin täyttyessä</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>TAI</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Aloita liitettäessä, pysähdy muistin täyttyessä</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Keskiarvoistusjakso</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Määritetty</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Kynnysjännite</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Tallennus ajalle</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>Tämän tallentimen akun kesto on vähissä.  Haluatko varmasti jatkaa?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>Tämän tallentimen akun kesto on käyttörajojen ulkopuolella.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Haluatko määrittää liitetyn IL720:n kynnysjännitteellä</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Haluatko määrittää liitetyn</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>keskiarvoistusjaksolla</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>jolloin tallennusjakso on</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(h:min:s)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Olet korvaamassa tämän tallentimen tiedot.  Kaikki aiemmat tiedot menetetään. Haluatko varmasti jatkaa?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Et ole antanut kaikkia tietoja. Haluatko varmasti jatkaa?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Olet valinnut määritettäväksi mallin</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> mutta liitetty malli on</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Määritysasetuksesi muutetaan liitetyn mallin mukaisiksi.  Tarkista, että määritysasetukset ovat oikein.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Kolme peräkkäistä yritystä ohjelmoida tämä tallennin epäonnistui.  Katso ohjetiedostoa.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Kirjoitus epäonnistui</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Kirjoitus onnistui</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Asetukset kirjoitettu kohteeseen</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Kirjoitetaan asetustietoja tallentimeen</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Tämän laitteen nykyiset kalibrointiasetukset eivät salli kynnysjännitteen asettamista.  Pyydä lisäneuvoja Pellmor Ltd:ltä.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Tämän laitteen nykyiset kalibrointiasetukset eivät salli kynnysjännitettä, joka on suurempi kuin</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Pyydä lisäneuvoja Pellmor Ltd:ltä.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>yritys</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Tarkistetaan tallentimen asetustietoja</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Tyhjä asetusmerkkijono</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>Tallentimesta lukeminen korvaa nämä asetukset. Oletko varma?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Lukeminen onnistui</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Asetukset luettu kohteesta</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Luetaan sarjanumeroa tallentimesta</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Edellinen</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Kalibroi tallennin</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Lopeta kalibrointi</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Kalibroinnin ohjattu toiminto</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>Kalibroinnin ohjatun toiminnon avulla voit kalibroida tallentimen uudelleen puhtaalla standardinmukaisella virtalähteellä.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Valitse virtalähteen taajuus ja vahvista, että se on puhdas standardinmukainen virtalähde.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Käytössäni on puhdas standardinmukainen virtalähde</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Liitä sitten tallennin tietokoneeseen sarjakaapelilla ja paina &apos;Seuraava&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Seuraava &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Odota, Quorvane yrittää muodostaa yhteyden tallentimeesi...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Vahvista alla tallentimesi kalibrointijännite ja/tai -virta.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Kalibrointijännite:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Kalibrointivirta:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Kun valitsemasi kalibrointiarvot ovat kunnossa, jatka painamalla Seuraava.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Kytke tallennin referenssijännite- ja/tai -virtalähteeseen.  Kalibroi tallennin valitsemillasi arvoilla painamalla Kalibroi-painiketta.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>TÄRKEÄÄ:  Jos tallentimessasi on Start-painike, PAINA ja PIDÄ se pohjassa ennen kalibrointia ja sen aikana!</translation>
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
        <translation>Tallennin on kalibroitu.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Jos haluat säilyttää pysyvän tallenteen tallentimen kalibrointiasetuksista, käytä Tulosta raportti -toimintoa.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Tulosta raportti</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Tulostuksen esikatselu</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Tulostimen asetukset</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Kalibroi toinen tallennin</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Tiedot</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Tallentimeen ei saada yhteyttä</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>PROGRAM_NAME ei saa yhteyttä tallentimeesi määritetyssä COM-portissa</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>PROGRAM_NAME ei saa yhteyttä tallentimeesi määritetyssä COM-portissa.  Syynä voi olla:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Jos käytät USB-tallenninta tai USB-&gt;RS-232-muunninta, suorita alla oleva COM-portin automaattisen tunnistuksen ohjattu toiminto varmistaaksesi, ettei määritetty COM-portti ole muuttunut.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Suorita COM-portin automaattisen tunnistuksen ohjattu toiminto</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Jatka</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>&amp;Ohje</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Tietojen palautus</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>Käytä tietojen palautusta, kun tallentimessa on tietoja, mutta PROGRAM_NAME ei anna sinun ladata niitä.

Huomaa, että tietojen palautus hakee tallentimesta KAIKKI tiedot, joten saatat saada myös aiempien tallennuskertojen tietoja.

Kun tietojen palautus on valmis, lue tiedot tallentimesta tavalliseen tapaan valitsemalla Lue tiedot.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Vaihe 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Irrota tallentimen akku ja aseta se takaisin</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Vaihe 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Napsauta tätä painiketta</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Vaihe 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Laite = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Vaihe 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Kirjoitetaan asetuksia laitteeseen</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Vaihe 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Tarkistetaan muutoksia</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Vaihe 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Lopeta napsauttamalla tästä</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>COM-portin automaattisen tunnistuksen ohjattu toiminto</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Tunnista automaattisesti, mihin COM-porttiin tallennin on liitetty</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>PROGRAM_NAME tunnistaa nyt automaattisesti, mitkä COM-portit ovat käytettävissä tietokoneessasi.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Huomaa, että COM-portti ei ole käytettävissä, jos sitä jo käyttää jokin muu laite, kuten matkapuhelin tai PDA, tai synkronointiohjelmisto, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>Tarkistetaan COM-portteja...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Tulokset</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>PROGRAM_NAME tarkistaa nyt automaattisesti, onko COM-portteihin liitetty tallentimia.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>COM-portteja löytyi, mutta ne ovat jo toisen laitteen tai sovelluksen käytössä</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>Tietokoneesta löytyi seuraavat COM-portit, mutta ne eivät ole tällä hetkellä käytettävissä, koska ne ovat toisen laitteen tai sovelluksen käytössä.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Tämä tarkoittaa, että tietokoneessa on COM-portteja, mutta jokin muu käyttää niitä jo.  Syynä voi olla:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>COM-portteja ei löytynyt</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>Tietokoneesta ei löytynyt COM-portteja.  Toimiva COM-portti tarvitaan, ennen kuin voit käyttää PROGRAM_NAME-ohjelmaa tallentimien kanssa.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Syynä voi olla:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>COM-porteista ei havaittu tallentimia</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>Yhdestäkään tietokoneesta löytyneestä COM-portista ei havaittu tallenninta.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Tallennin havaittiin onnistuneesti portissa:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Voit nyt jatkaa PROGRAM_NAME-ohjelman käyttöä.  Huomaa, että jos irrotat USB-&gt;RS-232-sovittimen ja liität sen uudelleen, tämä ohjattu toiminto on ehkä suoritettava uudelleen.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Jatka PROGRAM_NAME-ohjelman käyttöä napsauttamalla Valmis.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Tarkistetaan...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Määritä tallennin</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Tallennusjakso</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Akku</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Tallennusjakso</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (liukuva 10 minuutin keskiarvo)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Sekuntia</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minuuttia</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Suurin tallennusjakso:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Akun kesto </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Jännite</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Puhelinnumero</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Viitenumero</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Akun kesto tuntematon</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Asetuksia muutettu, mutta niitä ei ole kirjoitettu</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Näitä asetuksia ei ole kirjoitettu tallentimeen. Haluatko lopettaa?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>Lähetysasiakirjoja ei ole tulostettu. Haluatko tulostaa lähetteen nyt?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>RS-232-pääte</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>Jännite-epäsymmetrian tiedot ovat käytettävissä vain tarkasteltaessa kolmivaiheisia tietoja tallentimesta:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Ei mitään</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> klo </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Tietojen analyysi</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Lukemia yhteensä kanavaa kohti</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Kanava</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Ohitetaan</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Vaihe–vaihe</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Kokonaiskeskijännite</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Päivämäärä</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Aika</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Kommentit</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>ka.</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>ka./tunti</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>E yht.</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> päivää </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Virta</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Jännite/virta</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Kesto</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Kesto prosentteina</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>Lukemien määrä</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Piilota virrat, joiden kesto on nolla</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Piilota arvot, joiden kesto on nolla</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Piilota jännitteet, joiden kesto on nolla</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>päivää</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>viikkoa</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x kanava </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Energian tuntisumma</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Tallennetut tiedot</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Datapiste</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Jännite-epäsymmetria (tarkka menetelmä)</translation>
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
        <translation> sekuntia</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> minuuttia</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Nimellinen 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Nimellinen 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Tallennustila</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Tallennusmenetelmä</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Tallentimen tyyppi</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Käytettyjen kanavien määrä</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Prosenttia</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Ampeerit</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Voltit/ampeerit</translation>
    </message>
    <message id="Volts">
        <source></source>
        <translation>Voltit</translation>
    </message>
    <message id="nom">
        <source></source>
        <translation>nim.</translation>
    </message>
    <message id="V/A">
        <source></source>
        <translation>V/A</translation>
    </message>
    <message id="Readings within">
        <source></source>
        <translation>Lukemat välillä</translation>
    </message>
    <message id="+/-">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="to">
        <source></source>
        <translation>–</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>/</translation>
    </message>
    <message id="UT">
        <source></source>
        <translation>YT</translation>
    </message>
    <message id="LT">
        <source></source>
        <translation>AT</translation>
    </message>
    <message id="Varilog Channel Selection">
        <source></source>
        <translation>Varilog-kanavien valinta</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Läpinäkyvä ikkuna</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Näytä kaikki maks. &amp;&amp; min.</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Näytä vain keskiarvo</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Näytetään</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Kanava-asetukset</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Kommentti</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Lisää kommentti</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Kommentti:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Kanava:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Kopioi tietojen analyysi leikepöydälle</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Piilota ensimmäiset</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>arvoa kaavion alusta tilastoja laskettaessa</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Jos haluat poistaa käytöstä asetuksen &quot;Piilota arvot kaavion alusta tilastoja laskettaessa&quot;, siirry kohdan Työkalut-&gt;Asetukset välilehdelle Kaaviot.  Huomaa, että kaikki avoinna olevat Quorvane-datatiedostot on avattava uudelleen, jotta muutokset tulevat voimaan.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Siirry päivämäärään/aikaan</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Vie kestot</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Valitse päivämäärä/aika, jota haluat tarkastella kaaviossa/tietoluettelossa.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Keskiarvoistuksen alkupäivä</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Keskiarvoistuksen loppupäivä</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Vertaa kaavioita</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Vieritä aika-akselia</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Ristikursori</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Lähennä</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Loitonna</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Näytä/piilota toleranssi</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Näytä/piilota merkki 1</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Näytä/piilota merkki 2</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Näytä/piilota keskiarvo</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>V–N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>V–V</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Kaavion tiedot</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Näytä/piilota kaavion tiedot</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Kaavion asetukset</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Kaaviot</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Kaavion tiedot – kanava 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Virtakanavat</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Jännitekanavat</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Tilastot</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Asiakastiedot</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Katkostallennin</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Pois</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Päällä</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Piilota viimeinen tapahtuma</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Tiedot sisältävät kaikki tapahtumat</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Lukemia yhteensä</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Jännitekynnys</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>Käytettyjä kanavia</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Asiakkaan tiedot</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>Puhelinnro</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Katkon alku</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Katkon loppu</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Katkon kesto</translation>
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
        <translation>Syötön tila</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Tiedot ohittavat viimeisen tapahtuman</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Tallenna tiedot</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Vie tiedot</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Tekstitiedosto</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Tiedostoa ei voi kirjoittaa</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Nämä tiedot luettiin tallentimesta, mutta niitä ei tallennettu.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Haluatko tallentaa ne?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Haluatko tallentaa tekemäsi muutokset kohteeseen</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Tulosta lasketut tilastolliset tunnusluvut</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Virta/aika-kaavio</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Tulosta näytöllä parhaillaan näkyvän alueen virta/aika-kaavio</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Jännite ja virta/aika-kaavio</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Tulosta näytöllä parhaillaan näkyvän alueen jännite ja virta/aika-kaavio</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Jännite/aika-kaavio</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Tulosta näytöllä parhaillaan näkyvän alueen jännite/aika-kaavio</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Tulosta tilastokaavio ja lasketut tilastolliset tunnusluvut</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Annettu alue on valitettavasti virheellinen</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Tietoluettelo</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Katkostallentimen tiedostot</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Lähennä valitsemalla kaaviosta lähennettävän alueen vasen yläkulma napsauttamalla hiiren vasenta painiketta ja pitämällä sitä painettuna.  Siirrä sitten hiiren osoitin lähennettävän alueen oikeaan alakulmaan ja vapauta hiiren vasen painike.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Loitonna joko painamalla Loitonna-painiketta tai valitsemalla kaaviosta piste napsauttamalla hiiren vasenta painiketta ja pitämällä sitä painettuna.  Siirrä sitten hiirtä ylös ja vasemmalle ja vapauta hiiren vasen painike.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Voit siirtää kaavionäkymää pitämällä hiiren oikeaa painiketta painettuna ja liikuttamalla hiirtä.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Selitteen sijainti</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Kursorin sijainti:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Arvioitu jännite:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Tehokerroin:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Pinoamisjärjestys</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Energia yhteensä</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>3D-kaavio</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Yksikkö %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Hinta / kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Tehotietojen laskemisessa tapahtui virhe.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Energiatietojen laskemisessa tapahtui virhe.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Tallentimen tiedot</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>Tallenteiden vienti ei ole käytettävissä tässä versiossa.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Varilog-tiedostot (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Piilota nollat kaavion lopusta</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Sovita näkymään</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Näytä kommentit</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Kommentoi kaavioon kaikki poikkeavat lukemat toleranssien ulkopuolella</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Kopioi tiedot leikepöydälle</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Virta-alue</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Kalibrointiarvot</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>Viitenro</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Haluatko varmasti kommentoida kaavioon kaikki poikkeavat lukemat toleranssien ulkopuolella?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Huomaa, että tämä poistaa kaikki lisäämäsi kaaviokommentit.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Kommentin paikantamisessa tapahtui virhe.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Haluatko varmasti poistaa tämän kommentin?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Tiedostoa ei voitu kirjoittaa:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Tietosi on viety onnistuneesti.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Tekstitiedosto (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Tallentaminen ei onnistu</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Vie jännite-epäsymmetria</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Jännite-epäsymmetriatietosi on viety.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Quorvane – tilastot</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Olet valinnut tulostettavaksi/esikatseltavaksi kaikki yhdessä -yhteenvedon, jossa on:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- Kaaviot-osiossa valitsemasi jännite-/virtakanavat</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Jos haluat muuttaa näitä asetuksia, valitse &apos;Ei&apos; ja palaa Kaaviot- ja Tilastot-osioihin muuttamaan valintaasi.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Haluatko jatkaa?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Quorvane – kaikki yhdessä -yhteenveto</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>Tietoluettelon tulostaminen tuottaa noin</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>sivua.  Haluatko varmasti tehdä tämän?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Quorvane – tietoluettelo</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Quorvane – kesto</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Quorvane – jännite-epäsymmetriakaavio</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Quorvane – tehokaavio</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Quorvane – energiakaavio</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Kaikki yhdessä -yhteenveto</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Jännite-epäsymmetriakaavio</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Tehokaavio</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Energiakaavio</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Lähennä alempaa jännitealuetta</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Lähennä ylempää jännitealuetta</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Tilastotiedot</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Näytä/piilota tilastot</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Virtatilastot</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Jännitetilastot</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Lukemat 2 %:n jännite-epäsymmetrian sisällä:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Lukemat 2 %:n jännite-epäsymmetrian ulkopuolella:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Jännite-epäsymmetria:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Tarkan jännite-epäsymmetrian tietojen laskemisessa tapahtui virhe.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Yksinkertaistetun jännite-epäsymmetrian tietojen laskemisessa tapahtui virhe.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Jännite-epäsymmetrian tietojen laskemisessa tapahtui virhe.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Sivu</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Quorvane – kalibrointiraportti</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>Kanavien määrä</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>Vanha laitetunnus</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Uusi laitetunnus</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Kanava %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Kalibrointitiedot</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Kalibrointijännite</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Kalibrointivirta</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Nimellisarvo</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Sivu </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>MYÖHÄSSÄ</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Quorvane – tietokannan yhteenveto</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Asetusten yhteenveto:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>Lähettäjä:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Lähetyspäivä:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Viitenumero:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Nimi:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Osoite:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Puhelin:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>Viitenro:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Tiedostonimi:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Tallentimen määrityspäivä:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Lukemia yhteensä:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Ensimmäisen tapahtuman päivä:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Viimeisen tapahtuman päivä:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Kynnysjännite:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>Sarjanro:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>Mallinro:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>Laitetunnus:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Quorvane – jännite/aika-kaavio</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Tiedot sisältävät kaikki tapahtumat</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Näytetty jännite:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Vaihe–nolla</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Virta-alue:</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>ja</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Vaihe–vaihe-tilastot:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Vaihe–nolla-tilastot:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Virtatilastot:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Jännite- ja virtatilastot:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Jännitetilastot:</translation>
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
        <translation>Tallennusmenetelmä:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>Kanavia:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Keskiarvoistuksen alkupäivä:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Keskiarvoistuksen loppupäivä:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Huomautukset:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min.:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Ka.:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Maks.:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Tuntienergia yhteensä:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Hinta/tunti:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Yrityksen logon käsittelyssä tapahtui virhe.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Ota yhteyttä Pellmor Ltd:n tukeen.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Valitse paperikoko</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Valitse alta paperikoko, jolle tulostat.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Valitse paperikoko ennen jatkamista.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Tulostetaan</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Tulostetaan parhaillaan </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Valmistellaan...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Tulostus- ja esikatseluasetukset</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Kaikki näytteistetyt arvot</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Valittu alue</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Tulosta toleranssin ulkopuoliset arvot värillisinä</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Älä kysy tätä uudelleen</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>Vastaanottaja:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Raportin esikatselu</translation>
    </message>
    <message id="0%">
        <source></source>
        <translation>0%</translation>
    </message>
    <message id="Zoom">
        <source></source>
        <translation>Zoomaus</translation>
    </message>
    <message id="Select a page from 1 to %d">
        <source></source>
        <translation>Valitse sivu väliltä 1–%d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Siirry sivulle &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Raporttia ei voitu tallentaa.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Tallenna raportti</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Raportti on tallennettu.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Quorvane ei löytänyt PDF-vientisuodatinta.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Tallenna raportti PDF-muodossa</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Raportti on tallennettu PDF-muodossa.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Tähän tietokoneeseen ei ole määritetty tulostinta.  Haluatko tallentaa raportin sen sijaan PDF-tiedostoksi?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Versio </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Tekijänoikeustiedot</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Kalibrointikorjaus:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Tiedot:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Laiteohjelmisto:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Hae tiedot tallentimesta</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Tiedostoversio</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Tietoversio</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Tiedostovirhe</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Ei käytettävissä</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>Tietoja</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Sähköpostiohjelmaa ei voi käynnistää. Varmista, että se on määritetty oikein.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Luetaan laiteohjelmiston tietoja tallentimesta</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Lähetä datatiedosto sähköpostitse</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Lähetä sähköposti</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Lopeta lähettämättä</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Tili:</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>Kopio:</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>Piilokopio:</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(useat sähköpostiosoitteet erotetaan merkillä ;)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Aihe:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Tiedosto:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Pakkaa datatiedosto ennen sähköpostitse lähettämistä</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>Lähetetään sähköpostia...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Keskeytetty virheen vuoksi.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Datatiedoston pakkaamisessa ennen sähköpostitse lähettämistä tapahtui virhe.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Virhe tiedoston liittämisessä sähköpostiin.  Ota yhteyttä tekniseen tukeen</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Datatiedoston lähettämisessä sähköpostitse tapahtui virhe.  Tarkista sähköpostiasetukset.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>Sähköposti lähetettiin onnistuneesti</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Datatiedostosi on lähetetty sähköpostitse.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Anna yrityksesi nimi</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Anna yrityksesi nimi:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Vian kuvaus (kerro, mitä olit tekemässä ennen virheilmoitusta – esimerkiksi lataamassa tietoja tallentimesta, katsomassa kaaviota, määrittämässä tallenninta tallennusta varten – sekä muut olennaiset tiedot):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Lähetä sähköpostia tukeen oletustilillä</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Jatka työskentelyä Quorvanella</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Lopeta Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Pahoittelemme häiriötä, mutta Quorvanessa ilmeni ongelma.  Auta meitä parantamaan Quorvanea lähettämällä alla olevat tiedot meille alla olevalla Sähköposti-painikkeella tai lähettämällä tiedot itse sähköpostitse osoitteeseen</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>Quorvanessa tapahtui virhe!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Jos Quorvanen käytössä ilmenee ongelmia, lähetä alla olevat tiedot meille alla olevalla Sähköposti-painikkeella tai lähetä tiedot itse sähköpostitse osoitteeseen</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Tukitiedot</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>Tukitiedot on kopioitu leikepöydälle.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>Quorvanen sulkeminen voi aiheuttaa tietojen menetyksen.  Haluatko jatkaa?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Sähköpostiasetuksia ei ole määritetty oletustilille.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Haluatko määrittää sähköpostiasetukset nyt?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Tukitiedot lähetettiin onnistuneesti sähköpostitse.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Tukitiedot on lähetetty sähköpostitse.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Tukitietojen lähettämisessä sähköpostitse tapahtui virhe.  Tarkista sähköpostiasetukset.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Sähköpostiasetuksia ei ole määritetty tälle tilille.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Sinun on annettava vastaanottajan sähköpostiosoite ennen sähköpostin lähettämistä.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Vastaanottajassa, aiheessa tai lähettäjän nimessä on rivinvaihto, jota sähköposti ei salli.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Virhe yhdistettäessä SMTP-palvelimeen.  Tarkista sähköpostiasetukset.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Palvelimen varmennetta ei voitu tarkistaa.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>Quorvanen kieleksi palautetaan englanti.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Virhe kohdistimien lataamisessa</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Versio</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Asetustiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane on avannut enimmäismäärän datatiedostoja eikä voi avata useampia.  Sulje tiedostoja tai käynnistä Quorvane uudelleen ja yritä uudelleen.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Tässä katkostallentimen tallenteessa ei ole tapahtumia, joten näytettävää ei ole.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Tietoja ei ole avattu.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Alku:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Loppu:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Tietokantahälytyksen asettamisessa tapahtui virhe.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Kalibrointihälytyksen asettamisessa tapahtui virhe.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Vie kalibrointitiedot</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>&amp;Avaa...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Tallenna &amp;nimellä...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Vie nimellä...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>&amp;Määritä tallennin...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>&amp;Lue tallennin...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>Avaa &amp;tietokanta...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Valitse kieli</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Limittäin</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Vierekkäin</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Järjestä kuvakkeet</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Sisältö</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Päivitys verkosta</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Ideat</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Päivän vinkki</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>&amp;Tietoja...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Tallenna</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Vie</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Lue tallennin</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Tietokanta</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>Sähköposti</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Tarkista akku</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>Toi&amp;minnot</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>Työ&amp;kalut</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Ikkuna</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Tehtävät</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Käyttäjän tiedot</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Tiedoston tiedot</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Tunnista COM-portti</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Järjestelmä</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Quorvane-tiedostot</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Varilog-tiedostot</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>Tiedostoa </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> ei löydy.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Käynnistä Quorvane uudelleen, jotta kielen muutos tulee täysin voimaan.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Vie tietokanta</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Datatiedosto on tallennettava ennen kuin sen voi lähettää sähköpostitse.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Asetukset</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Määritä COM-portti ja muuta muita PROGRAM_NAME-ohjelman asetuksia</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Yleiset</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Tallenna muutokset ja lopeta</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>Sähköpostitilit</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>SMTP-palvelimen asetukset</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>Sähköpostiasetukset</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Huomaa, että avoinna olevat datatiedostot on ladattava uudelleen, ennen kuin <byte value="xd"/>muutokset tulevat voimaan.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Huomaa, että työkalurivin ulkoasun tai &apos;Outlook&apos;-tyylisen painikepalkin asetusten muutokset tulevat voimaan vasta, kun olet käynnistänyt Quorvanen uudelleen.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Sähköpostitili</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>Valitun tilin SMTP-palvelimen asetuksia voi muuttaa SMTP-palvelimen asetukset -osiossa.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Käytä oletustilinä</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Tilin nimi</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Oma sähköpostiosoite</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Vastaanottajan sähköpostiosoite (useat sähköpostiosoitteet erotetaan merkillä ;)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>Sähköpostiviesti</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Alla luetellut asetukset koskevat vain valittua sähköpostitiliä.</translation>
    </message>
    <message id="Server:">
        <source></source>
        <translation>Palvelin:</translation>
    </message>
    <message id="Port:">
        <source></source>
        <translation>Portti:</translation>
    </message>
    <message id="You have entered an invalid SMTP Port.">
        <source></source>
        <translation>Annoit virheellisen SMTP-portin.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Haluatko hyväksyä oletusportin 25?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Tiedonsiirto tallentimen kanssa</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Päivitä</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Sarjalaite</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Voit määrittää automaattisesti, mikä COM-portti on oikea tietokoneellesi, liittämällä tallentimen USB:n/RS232:n kautta ja suorittamalla PROGRAM_NAME-ohjelman Työkalut-valikosta COM-portin automaattisen tunnistuksen ohjatun toiminnon.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Tiedonsiirtonopeus</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Huomautus: tiedonsiirtonopeus ei koske malleja V1-32 ja V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Yleiset asetukset</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Paperikoko:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Valuuttasymboli:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Kirjoita valuuttasymboli tai valitse se yllä olevasta avattavasta luettelosta.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>desimaalia</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Arvojen tulostusmuoto:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Huomautus: D3-600 näytetään aina 2 desimaalin tarkkuudella.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Näytä &quot;Outlook&quot;-tyylinen painike- ja tietopalkki</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Hälytä, jos tallentimen palautus tietokannassa on myöhässä</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Tarkista päivitykset kerran viikossa</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Yrityksen logo</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Tässä näytössä voit valita tulosteisiin sijoitettavan logon.  Logo näkyy myös tulostetussa lähetteessä.<byte value="xd"/>
<byte value="xd"/>
Varmista, että valitsemasi logo mahtuu esikatseluikkunaan.  (Sen on oltava pienempi kuin 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Käytä omaa logoa</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Esikatselu</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Tallentimen asetukset</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Muuta</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Varoitus</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Tee tämä vain, jos olet EHDOTTOMAN varma, ettei kukaan käytä Quorvanea tämän tietokannan kanssa.  Tämän varoituksen laiminlyönti voi johtaa tietojen menetykseen.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Alla oleva painike poistaa tietokannan lukituksen väkisin.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Poista lukitus</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Vianmääritys</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>millisekuntia</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Tiedonsiirron viive</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Huomautus: tämä viive koskee vain malleja VC6, VC6B ja I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Käytä kalibrointikorjausta kaikkiin ladattuihin tietoihin/avattuihin tiedostoihin</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Jännitteen optimoinnin asetukset</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Optimoinnin tavoitejännite</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Ohita optimoitaessa tallennetut keskijännitteet, jotka ovat alle </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Jännitteen optimoinnin oletusprosentti</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automaattinen (sarjalaitteet järjestyksessään)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Millään sarjalaitteella ei ole tätä numeroa.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Datatiedostojen oletushakemisto</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane tukee yrityksen logona vain bittikarttakuvia (.bmp).  Valitse bittikarttakuva.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>Tiedosto ei ole kelvollinen bittikartta.  Valitse toinen tiedosto.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Valitse oma logo</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Bittikarttatiedostot (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Tämä toiminto voi johtaa tietojen menetykseen, jos toinen käyttäjä on avannut tietokannan.  Haluatko varmasti jatkaa?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Tietokannan lukitus vapautettiin onnistuneesti.  Haluatko avata tietokannan?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Tietokannan lukitusta ei voitu vapauttaa.  Käynnistä Quorvane uudelleen ja yritä uudelleen.  Jos ongelma jatkuu, ota yhteyttä tekniseen tukeen.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Kaavioasetukset</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Piilota arvot kaavion alusta tilastoja laskettaessa</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Skaalaa kaavio automaattisesti sopivaksi</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Poistettavien ylimääräisten datapisteiden määrä</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Ohitettavien datapisteiden määrä</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Huomautus: tämän asetuksen ottaminen käyttöön poistaa virta-/jännitealueen asetukset käytöstä.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Käsittele arvot automaattisesti tallentimen tietojen lukemisen jälkeen</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Lisää alla olevan tekstin mukainen kommentti kaikkiin toleranssikaistan ulkopuolisiin arvoihin</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Tulosta keltainen EN50160-alue</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Näytä keltainen EN50160-alue</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>EN50160-alueen arvoasetukset (% nimellisarvosta):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Tietojen oletusnäyttö</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Valitut kohteet näytetään oletuksena kaavioita näytettäessä.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Kanava %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Toleranssikaistat</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Kaavion ensimmäinen merkki</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Kaavion toinen merkki</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Kaaviokommentit</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Teho- ja energia-asetukset</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Oletustehokerroin</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Oletushinta / kWh</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Huomautus: valuuttasymboli määritetään yleisissä asetuksissa.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Oletusjännite</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Huomautus: tämä jännite koskee malleja I1, I3, I3R, I3N ja I6, jotka eivät mittaa jännitettä.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Kaavion väriasetukset</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Mukautettu...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Min. jännite/virta</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Ka. jännite/virta </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Maks. jännite/virta</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Mukautettu</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Huomautus: alueasetukset ovat pois käytöstä, jos asetus &apos;Skaalaa kaavio automaattisesti sopivaksi&apos; on valittu.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Ylätoleranssi</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Alatoleranssi</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Vaihtojänniteasetukset</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Nimellisjännite</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Yksivaihe / vaihe–nolla</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Vaihtovirta-asetukset</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Nimellisvirta</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Jätä huomiotta virta-arvot, jotka ovat alle </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% mittausalueesta</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Kaikki arvot (ennen kalibrointikorjausta), jotka ovat yllä olevan kynnysprosentin alapuolella, asetetaan arvoon 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Tasajänniteasetukset</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Aloita Quorvanen käyttö napsauttamalla &apos;Lopeta&apos;-painiketta.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Näytä nämä vinkit aina, kun Quorvane käynnistyy</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Uusi vinkki</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Vinkki</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Oma versiosi:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Uusin versio:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Ladattu:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Jäljellä:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Siirtonopeus:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Julkaistu</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Odota, Quorvane tarkistaa, onko päivitetty versio saatavilla!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Odota...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Siirto päättyi koodilla</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Virhe: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Päivityksen lataamisessa tapahtui lukemisen aikakatkaisu.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Quorvanen verkkopäivityksen tarkistamisessa tapahtui virhe.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Haluatko käydä Varilogin verkkosivustolla?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>Quorvanesta on saatavilla uusi versio!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Quorvane on ajan tasalla!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>Päivitystiedostoa ei ladattu kokonaan</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Lataus valmis!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Päivitystiedoston tallentamisessa tietokoneellesi tapahtui virhe.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Päivityksen sisällön tarkistamisessa tapahtui virhe.  Yritä uudelleen.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>Ladattua päivitystä ei voitu tarkistaa, ja se on poistettu.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>Quorvane-päivitys on ladattu!  Napsauta </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> asentaaksesi tämän uuden päivityksen.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Quorvanen on suljettava itsensä, jotta se voi ottaa päivityksen käyttöön.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Haluatko jatkaa päivitystä?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>Päivitys asennetaan nyt.  Kun päivitys on valmis, käynnistä Quorvane uudelleen tavalliseen tapaan.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>ajassa</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> kt/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Sinun on avattava vähintään yksi tiedosto vertailua varten, ennen kuin voit tulostaa tai esikatsella.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Raportit</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lka</translation>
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
        <translation>Vertaa useita kaavioita</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Avatut tiedostot</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Avaa tiedostoja vertailua varten</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Sulje korostettu tiedosto</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Sulje kaikki tiedostot</translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Näytä selite</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Tiedot</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>Puhelinnro:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>Viitenro:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Olet jo avannut vertailtavaksi enimmäismäärän eli 6 tiedostoa.  Sulje jokin tiedosto ja yritä uudelleen.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Avaa useita kaavioita vertailua varten</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Valittu tiedosto ei ole peräisin Pellmor-tallentimesta, eikä sitä voi käyttää Quorvanessa.  Saat lisätietoja paikalliselta jälleenmyyjältä tai Pellmor Ltd:ltä.</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>Valittua tiedostoa ei voi käyttää Vertaa useita kaavioita -toiminnossa.  Varmista, että sinulla on Quorvanen uusin versio.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Sinun on valittava suljettava tiedosto.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Jännite-epäsymmetria (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Teho (kW)</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Jännite ja virta</translation>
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
        <translation>Quorvane – kaavioiden vertailu</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Musta</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Kastanjanruskea</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Vihreä</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Oliivinvihreä</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Laivastonsininen</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Purppura</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Sinivihreä</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Harmaa</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Hopea</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Punainen</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Limetinvihreä</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Keltainen</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Sininen</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fuksia</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Vedensininen</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Valkoinen</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Rahanvihreä</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Taivaansininen</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Kerma</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Keskiharmaa</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Oranssi</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Ruskea</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Vierityspalkki</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Tausta</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Aktiivinen otsikko</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Passiivinen otsikko</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Valikko</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Ikkuna</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Ikkunan kehys</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Valikon teksti</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Ikkunan teksti</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Otsikon teksti</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Aktiivinen reuna</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Passiivinen reuna</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Sovelluksen työtila</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Korostus</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Korostettu teksti</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Painikkeen pinta</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Painikkeen varjo</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Harmaa teksti</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Painikkeen teksti</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Passiivisen otsikon teksti</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Painikkeen korostus</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>3D-tumma varjo</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>3D-valo</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Vihjeen teksti</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Vihjeen tausta</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Aktiivinen linkki</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Aktiivisen otsikon liukuväri</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Passiivisen otsikon liukuväri</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Valikon korostus</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Valikkorivi</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Poikkeava arvo</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Quorvane-datatiedosto</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>Quorvane-datatiedosto liitteenä.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Kanava %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Tallentimen määrityspäivä</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Ensimmäisen tapahtuman päivä</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Viimeisen tapahtuman päivä</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Viite</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>Liitetty laite on Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, jota ei voi käyttää tämän Quorvane-version kanssa.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Pyydä Pellmor Ltd:ltä Quorvanen versio V2.5.3, joka on yhteensopiva laitteen kanssa: </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Varmista, että käytät Quorvanen uusinta versiota.  Jos päivittäminen ei korjaa ongelmaa, saat lisätietoja Pellmor Ltd:ltä.</translation>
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
        <translation>Aloita kytkettäessä, pysähdy muistin täyttyessä</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Aloita kytkettäessä, kierrättävä tallennus</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Saapumispäivä</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Eräpäivä</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Muistutus</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Piilotettu tietokannan sijainti</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Avaa kotelo &amp; kytke tallennin pistorasiaan.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Punainen valo syttyy, anna tallentimen tallentaa.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Kun vihreä valo palaa, irrota tallennin pistorasiasta.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Aseta tallennin pakkaukseensa.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Soita tähän numeroon.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Hälytys</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Kal. arvo 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Kal. arvo 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Kal. arvo 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Kal. arvo 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Kal. arvo 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Kal. arvo 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopioi</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Kopioi leikepöydälle</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Tulosta lähete</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Poista tämä tietue</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Tulosta valittu kohde</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Esikatsele valittua kohdetta</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Tiedot</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Näyttää valitun tietokantatietueen tiedot.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Etsii tietokantatietuetta.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Poistaa valittuna olevan tietokantatietueen.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Tietokannan ohjattu toiminto – tervetuloa</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Tietokannan ohjattu toiminto – etsi olemassa oleva tietokanta</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Tietokannan ohjattu toiminto – luo uusi tietokanta</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Tietokannan ohjattu toiminto – luo esimerkkitietokanta</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Tietokannan ohjattu toiminto – valmis!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Testitulostus</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Palauta oletukset</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Ei kalibroitu</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Ei läsnä</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Epäonnistui</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Keskeytetty</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Tietojen lukemisessa tallentimesta tapahtui aikakatkaisu.  Tarkista liitäntä ja yritä uudelleen.  Varmista myös, ettei käynnissä ole PDA-laitteiden tai matkapuhelinten synkronointiohjelmistoja, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Tallentimesta ei ole vastaanotettu tietoja.  Tarkista liitäntä ja yritä uudelleen.  Varmista myös, ettei käynnissä ole PDA-laitteiden tai matkapuhelinten synkronointiohjelmistoja, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Tietojen lukemisessa tallentimesta tapahtui virhe.  Tarkista liitäntä ja yritä uudelleen.  Varmista myös, ettei käynnissä ole PDA-laitteiden tai matkapuhelinten synkronointiohjelmistoja, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Tiedonsiirto-ongelma (linjavirhe) havaittu!  Tarkista liitäntä ja yritä uudelleen.  Varmista myös, ettei käynnissä ole PDA-laitteiden tai matkapuhelinten synkronointiohjelmistoja, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Järjestelmä ei pystynyt tarkistamaan tallentimen asetuksia.  Tarkista liitännät ja yritä uudelleen.  Varmista myös, ettei käynnissä ole PDA-laitteiden tai matkapuhelinten synkronointiohjelmistoja, kuten ActiveSync, HotSync tai TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Kirjoita</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Kirjoita asetukset tallentimeen</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Lue</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Lue asetukset tallentimesta</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Tyhjennä</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Tyhjennä kaikki kentät</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Tarkista tallentimen akun kesto</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Näytä Asetukset-valintaikkuna</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Lopeta määritys</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Määrityspäivä</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Viimeisin toiminto</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Kanavat</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>Tehotiedot ovat käytettävissä vain tarkasteltaessa tietoja tallentimesta:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Energiatiedot ovat käytettävissä vain tarkasteltaessa tietoja tallentimesta:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Pienin tallennettu jännite</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Pienin tallennettu virta</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Kokonaiskeskivirta</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Suurin tallennettu jännite</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Suurin tallennettu virta</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Tallennusjakson pituus</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Katkojen määrä</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Katkon vähimmäiskesto</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Katkon keskimääräinen kesto</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Katkon enimmäiskesto</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Aika ensimmäiseen katkoon</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Keskimääräinen aika katkojen välillä (ensimmäisen tapahtuman päivästä)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Katkoja keskimäärin viikossa</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Katkoja keskimäärin kuukaudessa</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Päiväaikaan alkaneiden katkojen määrä (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Yöaikaan alkaneiden katkojen määrä (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Päälläoloaika prosentteina</translation>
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
        <translation>Energia (kanava </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Teho (kanava </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>Laitetunnus 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Teho- ja energialaskelmissa käytetty arvioitu jännite</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Teho- ja energialaskelmissa käytetty arvioitu tehokerroin</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Energiakustannuslaskelmissa käytetty arvioitu hinta/kWh</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Energian kokonaiskulutus</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Kokonaiskustannus</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Vaihe–vaihe </translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min.</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Ka.</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Maks.</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Kursori</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Päivitä tehokaavio</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Ka. hinta/tunti</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Päivitä energiakaavio</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Tietokaaviot</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Teho</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energia</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Tietojen tilastot</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Jännite-epäsymmetria</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Jännitteen optimointi</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Varilog – kolmivaiheinen jännitetallennin</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Varilog – kuusikanavainen tallennin (jänniteyksikkö)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Varilog – kolmivaiheinen jännite- ja virtatallennin</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Varilog – jännite- ja virtatallennin</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Varilog – kolmivaiheinen virtatallennin</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Varilog – kuusikanavainen tallennin</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Quorvane – virta/aika-kaavio</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Quorvane – jännite ja virta/aika-kaavio</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V tai A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Näytä jännite-epäsymmetria (tarkka)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Näytä jännite-epäsymmetria (yksinkertaistettu)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Näytä jännite-epäsymmetria (tarkka ja yksinkertaistettu)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Jännite-epäsymmetria (yksinkertaistettu)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Taajuus:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Tila:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Lähetetty:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Eräpäivä/saapunut:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Muistutus:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Lukemat 2 %:n jännite-epäsymmetrian sisällä (tarkka menetelmä):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Lukemat 2 %:n jännite-epäsymmetrian ulkopuolella (tarkka menetelmä):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Hinta/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Kokonaiskulutus:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Kokonaiskustannus:</translation>
    </message>
    <message id="Reports">
        <source></source>
        <translation>Raportit</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Tulosta valitut</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Esikatsele valittua</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Esikatsele valittuja kohteita</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Tulosta aikakaavio ja tilastot yhdelle sivulle</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Tulosta kestoluettelo</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Tulosta epäsymmetriakaavio (käytettävissä vain tietyissä tallentimissa)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Tulosta tehokaavio (käytettävissä vain tietyissä tallentimissa)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Tulosta energiakaavio (käytettävissä vain tietyissä tallentimissa)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Siirry ensimmäiselle sivulle</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Siirry edelliselle sivulle</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Siirry seuraavalle sivulle</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Siirry viimeiselle sivulle</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Siirry sivulle...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Tallenna PDF-muodossa</translation>
    </message>
    <message id="Tel:">
        <source></source>
        <translation>Puh.:</translation>
    </message>
    <message id="Fax:">
        <source></source>
        <translation>Faksi:</translation>
    </message>
    <message id="Email:">
        <source></source>
        <translation>Sähköposti:</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>Verkko:</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Käytät parhaillaan Quorvane-esimerkkitietokantaa.  Haluatko valita sen sijaan toisen tietokannan?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Käytät parhaillaan arkistoitua Quorvane-tietokantaa.  Haluatko valita sen sijaan toisen tietokannan?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>Valittu tiedosto on peräisin vanhemmasta tallenninmallista, jota tämä Quorvane-versio ei voi käyttää.  Quorvanen vanhempi versio, jonka saa Pellmor Ltd:ltä, lukee sen.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Sähköpostiasetuksia ei ole määritetty tälle tilille.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Tietokoneen asetukset</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Tallentimet</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Valittu sähköpostitili</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>SMTP-palvelimen tiedot</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>COM-portin asetukset</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Tallentimen latausasetukset</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Keskiarvoistusjakson oletus</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Tietokantatiedosto</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Poista tietokannan lukitus</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Tiedonsiirron viive kuusikanavaisille tallentimille</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Kalibrointikorjaus</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Jännite/virta &gt; toleranssi</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Jännite/virta &lt; toleranssi</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Toleranssiviivat</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Keskijännite/-virta</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Nimellisjännite/-virta</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Merkkiviiva kaaviossa</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Toleranssin ulkopuolisten arvojen käsittely</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>EN50160-alue kaaviossa</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Kaavion kohteet</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Oletusjännite tehoa/energiaa varten, kun jännitettä ei mitata</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Kaavion tietojen/merkkien värit</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Kaavion kanavien värit</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Y-akselin yläjännite</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Y-akselin alajännite</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Y-akselin ylävirta</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Y-akselin alavirta</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Virran oletus 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Virran oletus 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Jännitteen oletus 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Jännitteen oletus 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Yksivaihe- / vaihe–nolla-jännitteen asetukset</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Vaihe–vaihe-jännitteen asetukset</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Jännitealue</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Jännitteen vähimmäisarvo</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Ohita V, joka on alle</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Virta-asetukset</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Virran vähimmäisarvo</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Ohita virta, joka on alle</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 ja VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Ohita jännite, joka on alle</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Quormaxilla voit helposti verrata (yhdellä näytöllä) eri datatiedostoja. Vertaa useita kaavioita -toiminnolla voit etsiä toisiinsa liittyviä ongelmia tai näyttää useita vaiheita samalla näytöllä!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>Quormaxin tulostuksen esikatselun avulla näet jokaisen tulosteen ennen tulostamista – ja varmistat, että tuloste on juuri sellainen kuin haluat!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Tallenna Acrobat PDF -muodossa ja muuta!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Napsauttamalla tulostuksen esikatseluikkunan &apos;Tallenna raportti&apos; -painiketta voit viedä Quormaxista Acrobat PDF-, RTF- (Microsoft Word -yhteensopiva) ja muihin muotoihin!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Kirjaa tallentimien kalibrointipäivät</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Quormaxissa on kalibroinnin hallinta, joka kirjaa tallentimien uudelleenkalibrointipäivät. Tulostettava luettelo auttaa pitämään paperityöt ajan tasalla, ja yksinkertainen hälytystoiminto kertoo, kun tallentimen kalibrointi erääntyy.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Lähetä datatiedostoja sähköpostitse</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Haluatko jakaa datatiedoston kollegan kanssa?  Quormaxissa napsautat vain Sähköposti-painiketta, niin tiedosto lähtee oman viestisi kanssa!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Ominaisuuspyyntö</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Jos haluaisit Quorvaneen jonkin ominaisuuden, napsauta Ominaisuuspyyntö-painiketta ja kerro meille toiveesi. Useimmat asiakkaiden pyynnöt on toteutettu Quorvanessa!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Parannettu tuki Quorvanelle</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Jos Quorvanen käytössä ilmenee ongelmia, valitse Ohje-valikosta Tukitiedot.  Voit lähettää tiedot ongelmista automaattisesti sähköpostitse tukitiimillemme!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Tarkastele katkostallentimen tietoja</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Quorvanella voit nyt tarkastella IL720-katkostallentimen datatiedostoja – erillistä ohjelmaa ja tallennintietokantaa ei enää tarvita!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Tietokantahälytys</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>Uusi tietokantahälytys ilmoittaa sinulle automaattisesti, jos tallentimen palautus asiakkaalta on myöhässä.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Napsauta Päivitys verkosta varmistaaksesi, että Quorvane on ajan tasalla – etkä jää paitsi uusista Quorvane-ominaisuuksista tai korjauksista!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Päivitä nyt!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Päivitä myöhemmin</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Asenna päivitys nyt!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Peruuta päivitys</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>Tiedosto päättyy kesken tietueen.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Haluatko käyttää olemassa olevaa Quorvane-tietokantaa?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Haluatko käyttää olemassa olevaa Brismere-tietokantaa?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Etsi COM-portit uudelleen</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Etsi tallentimet uudelleen</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>USB-tallentimien virtuaalisen COM-portin ohjaimia ei ole asennettu oikein.  Ota yhteyttä IT-vastaavaan.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>COM-porttia ei ole asennettu oikein.  Ota yhteyttä IT-vastaavaan.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Koneessa on matkapuhelimen tai kämmentietokoneen synkronointiohjelma, kuten TrueSync, ActiveSync tai HotSync.  Se on suljettava ennen COM-portin käyttöä.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>TÄRKEÄÄ: monet USB-&gt;RS-232-muuntimet eivät noudata RS-232-standardia oikein.  Ota yhteyttä tukeen ja hanki hyväksytty muunnin.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Jokin toinen COM-porttia käyttävä sovellus ei ole sulkenut porttia oikein, joten muut ohjelmat eivät voi käyttää sitä.  Käynnistä tietokone uudelleen ja yritä uudelleen.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Tietokoneessa ei ole COM-porttia.  Suosittelemme USB-&gt;RS-232-muunninta COM-portin lisäämiseksi.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Tietokoneen COM-porttiin ei ole liitetty tallenninta.  Varmista, että tallennin on liitetty tietokoneeseen ja kaikki liitännät ovat tiukasti paikallaan.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Tallentimen paristot ovat loppuneet.  Vaihda tallentimen paristot.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Jokin toinen COM-porttia käyttävä ohjelma ei ole sulkenut porttia oikein, joten muut ohjelmat eivät voi käyttää sitä.  Käynnistä tietokone uudelleen ja yritä uudelleen.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Käytetty USB-&gt;RS-232-muunnin ei ole yhteensopiva tallentimen kanssa.  Monet USB-&gt;RS-232-muuntimet ovat viallisia eivätkä noudata RS-232-standardia oikein, joten ne eivät toimi tallentimen kanssa.  Ota yhteyttä tukeen ja hanki hyväksytty muunnin.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Käytät kannettavaa tietokonetta, jonka RS-232-portti ei täytä RS-232-standardia oikein.   Yleinen ongelma ovat kannettavat, joiden portin jännite on 3,3 V, mikä ei ole standardin mukainen ja on liian matala tallentimen toiminnalle.  Ota yhteyttä tukeen.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Käytät kannettavaa tietokonetta, jonka USB-portti ei täytä USB-standardia oikein.   Yleinen ongelma ovat kannettavat, joiden USB-portin jännite on 3,3 V, mikä ei ole standardin mukainen ja on liian matala, jotta USB-tallentimet tai USB-&gt;RS-232-muunnin toimisivat oikein tallentimen kanssa.  

Käytä ulkoisella virtalähteellä varustettua USB-keskitintä, mikä voi korjata ongelman.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>Näytä P%1</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>Näytä EHourlyTotal</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>Näytä E%1</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Näytä tilastot</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Käytetty USB-&gt;RS-232-muunnin ei ole yhteensopiva tallentimen kanssa.  Monet USB-&gt;RS-232-muuntimet ovat viallisia eivätkä noudata RS-232-standardia oikein, joten ne eivät toimi tallentimen kanssa.  Ota yhteyttä tukeen.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Käytät kannettavaa tietokonetta, jonka RS-232-portti ei täytä RS-232-standardia oikein.   Yleinen ongelma ovat kannettavat, joiden portin jännite on 3,3 V, mikä ei ole standardin mukainen ja on liian matala tallentimen toiminnalle.  Ota yhteyttä tukeen.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Käytät kannettavaa tietokonetta, jonka USB-portti ei täytä USB-standardia oikein.   Yleinen ongelma ovat kannettavat, joiden USB-portin jännite on 3,3 V, mikä ei ole standardin mukainen ja on liian matala, jotta USB-tallentimet tai USB-&gt;RS-232-muunnin toimisivat oikein tallentimen kanssa.

Käytä ulkoisella virtalähteellä varustettua USB-keskitintä, mikä voi korjata ongelman.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>Päivitys verkosta käyttää vain suojattuja osoitteita (https). Tätä osoitetta ei käytetty: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Näitä merkkejä ei voi tallentaa tallennustiedostoon, ja ne tallentuisivat merkkinä &quot;?&quot;: %1

Tallennetaanko silti?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>rivi</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>Tiedosto on säilytetty nimellä %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Näitä merkkejä ei voi tallentaa laitetietokantaan, ja ne tallentuisivat merkkinä &quot;?&quot;: %1

Tallennetaanko silti?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>Kirjoittaminen kansioon %1 epäonnistui: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>Kansio %1 on asemalla, joka on vain luku -tilassa.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>Kansio %1 ei salli tämän käyttäjän luoda tai korvata siinä tiedostoja.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>Tiedosto %1 on linkki, joka kuuluu toiselle käyttäjälle.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>Tiedosto %1 on tälle käyttäjälle vain luku -tilassa.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>Kansiossa %1 vain tiedoston omistaja voi korvata sen, ja %2 kuuluu toiselle käyttäjälle.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Rivejä %1 alkaen ei voitu lukea, eikä niitä näytetä.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (rivit %2–%3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Näitä merkintöjä ei voitu lukea, eikä niitä näytetä: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>Rekisteri kirjoitetaan uudelleen vasta, kun merkintä lisätään, muutetaan tai poistetaan; se, mitä ei näytetä, jää silloin vain säilytettyyn kopioon.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Et voi käyttää COM-porttia %1: käyttäjälläsi ei ole oikeutta avata sen laitetta.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Laite kuuluu ryhmään ”%1”. Pyydä tämän tietokoneen ylläpitäjää lisäämään käyttäjäsi kyseiseen ryhmään (esimerkiksi komennolla: sudo usermod -a -G %1 $USER), kirjaudu sitten ulos ja uudelleen sisään.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Laite ei anna millekään ryhmälle käyttöoikeutta, jonka käyttäjäsi voisi saada. Tämän tietokoneen ylläpitäjän on myönnettävä käyttäjällesi käyttöoikeus itse laitteeseen (esimerkiksi laitetta koskevalla udev-säännöllä).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Olemassa, mutta sinulla ei ole oikeutta käyttää sitä</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>COM-portteja löytyi, mutta sinulla ei ole oikeutta käyttää niitä</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>Tietokoneesta löytyi seuraavat COM-portit, mutta käyttäjäsi ei saa avata niitä.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Seuraavat COM-portit löytyivät, mutta käyttäjäsi ei saa avata niitä, joten niistä ei voitu etsiä tallenninta:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>PROGRAM_NAME ei saa yhteyttä tallentimeesi määritetyssä COM-portissa.  Syy:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>Tallennin lopetti lähettämisen %1/%2 merkin jälkeen.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>Päivitystiedosto on suurempi kuin 512 MiB, eikä sitä ladattu.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>Ladattu päivitys ei ole tätä Quorvane-versiota uudempi, ja se on poistettu.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Käytetään GNU Lesser General Public License -lisenssin version 3 (LGPLv3) ehdoin.</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Käytetään GNU General Public License -lisenssin version 3 tai myöhemmän (GPLv3+) ehdoin.</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Käytetään kolmilausekkeisen BSD-lisenssin ehdoin.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Käytetään curl-lisenssin (MIT/X-lisenssin johdannainen) ehdoin.</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Käytetään Apache License 2.0 -lisenssin ehdoin.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Käytetään zlib-lisenssin ehdoin.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Komentojen kuvat. Käytetään GNU Lesser General Public License -lisenssin version 3 tai myöhemmän (LGPLv3+) ehdoin.</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Käytetään kaksilausekkeisen BSD-lisenssin ehdoin.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Tämä ohjelma on vapaa ohjelmisto: voit levittää sitä edelleen ja/tai muokata sitä Free Software Foundationin julkaiseman GNU General Public License -lisenssin ehtojen mukaisesti, joko lisenssin version 3 tai (valintasi mukaan) minkä tahansa myöhemmän version mukaisesti.

Tätä ohjelmaa levitetään siinä toivossa, että se olisi hyödyllinen, mutta ILMAN MITÄÄN TAKUUTA; ilman edes hiljaista takuuta KAUPALLISESTI HYVÄKSYTTÄVÄSTÄ LAADUSTA tai SOVELTUVUUDESTA TIETTYYN TARKOITUKSEEN.  Katso lisätietoja GNU General Public License -lisenssistä.

Sinun olisi pitänyt saada kopio GNU General Public License -lisenssistä tämän ohjelman mukana.  Jos et saanut, katso https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>Tämän version lähdekoodi on sen paketin mukana tuleva arkisto %1; se on saatavilla myös osoitteessa %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Vapaa ohjelmisto GNU General Public License -lisenssin
version 3 tai myöhemmän ehdoin, ILMAN MITÄÄN TAKUUTA:
katso Tekijänoikeustiedot.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>päivä</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Näitä merkkejä ei voi tallentaa tallentimen asetuslohkoon eikä sen laitetietokannan tietueeseen, ja ne kirjoitettaisiin molempiin merkkinä &quot;?&quot;: %1

Kirjoitetaanko silti?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Nimesi säilyy tässä kokonaisena, mutta tietokannan lukitustiedosto, josta muut käyttäjät näkevät, kuka pitää tietokantaa hallussaan, ei voi tallentaa näitä merkkejä ja näyttäisi ne merkkinä &quot;?&quot;: %1

Käytetäänkö nimeä silti?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Palauta</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>Sii&amp;rrä</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>Muuta k&amp;okoa</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>P&amp;ienennä</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>S&amp;uurenna</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>P&amp;ysy päällimmäisenä</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Sulje</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Kyllä k&amp;aikkiin</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>E&amp;i kaikkiin</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Keskeytä</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Ohita</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Hylkää</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>&amp;Raportit...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>V&amp;iimeisimmät tiedostot</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Lue tallennin nopeudella &amp;9600 bps...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>Lähetä &amp;datatiedosto sähköpostitse</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Lähetteen asetukset...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Arkistoi tietokanta...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>&amp;Vaihda tietokanta...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>&amp;Kalibroi tallennin...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>Kalibroinnin &amp;hallinta...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>V&amp;ertaa kaavioita...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>&amp;Tietojen palautus...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;RS232-pääte...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>&amp;COM-portin automaattisen tunnistuksen ohjattu toiminto...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>Val&amp;itse kieli</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>A&amp;setukset...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Päivitys verkosta</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Käy sivustolla</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>&amp;Ideat</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>T&amp;ukitiedot</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>Päivän &amp;vinkki</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Tiedot</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Etsi</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Poista</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>&amp;Sarjanro</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>Seuraava &amp;kalibrointipäivä</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>&amp;Viimeisin kalibrointipäivä</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Ylhäällä</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>&amp;Alhaalla</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Vasemmalla</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>&amp;Oikealla</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Esikatsele &amp;jännite/aika-kaaviota</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Esikatsele &amp;virta/aika-kaaviota</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Esikatsele jännite ja virta/&amp;aika-kaaviota</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Esikatsele &amp;tilastoja</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Esikatsele &amp;kaikki yhdessä -yhteenvetoa</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Esikatsele t&amp;ietoluetteloa</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Esikatsele k&amp;estoa</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Esikatsele tietokannan &amp;yhteenvetoa</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Esikatsele tietokannan &amp;lähetettä</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Esikatsele kalibroinnin &amp;hallinnan raporttia</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Esikatsele j&amp;ännite-epäsymmetriakaaviota</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Esikatsele teh&amp;okaaviota</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Esikatsele e&amp;nergiakaaviota</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Sovita näkymään</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Zoomaus &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Sovita &amp;leveyteen</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>Muutosta ei tallennettu tietokantaan.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>Muutosta ei tallennettu rekisteriin.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>Arkisto %1 kirjoitettiin, mutta tietokantaa ei voitu karsia: siinä ovat yhä kaikki sen tietueet.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Rivejä %1–%2 ei voitu lukea, eikä niitä näytetä.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Työkalurivi</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>T&amp;ehtävät</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Tietokannan lukituksessa tapahtui virhe.  Varmista, että tietokannan sijainti on oikea.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>Virtalähteen taajuus ei ole oikea tälle laitteelle.  Valitse oikea taajuus ja yritä uudelleen.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>Päivityspalvelin ohjasi osoitteeseen, jota ei voi lukea. Sieltä ei haettu mitään.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>Päivityspalvelin ohjasi uudelleen liian monta kertaa tai silmukassa. Mitään ei haettu.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>Päivityspalvelin ohjasi osoitteeseen %s, jonka varmenteeseen ei luoteta. Sieltä ei haettu mitään.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 ei ole tavallinen tiedosto.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Tiedostosta ei voitu säilyttää kopiota: %1</translation>
    </message>
</context>
</TS>
