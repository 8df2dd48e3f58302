<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Leta i:</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå bakåt</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå framåt</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Överordnad mapp</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå till överordnad mapp</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Skapa en ny mapp</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Byt till listvy</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Byt till detaljerad vy</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidopanel</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista över platser och bokmärken</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Visa </translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ny mapp</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Välj</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Vill du verkligen ta bort &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Senaste platser</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Genväg</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Hämta färg från skärmen</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Markören vid %1, %2
Tryck på Esc för att avbryta</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>All Pages</source>
        <translation>Alla sidor</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Udda sidor</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Jämna sidor</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Alternativ &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Vänster till höger, uppifrån och ned</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Vänster till höger, nedifrån och upp</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Höger till vänster, nedifrån och upp</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Höger till vänster, uppifrån och ned</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Nedifrån och upp, vänster till höger</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Nedifrån och upp, höger till vänster</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Uppifrån och ned, vänster till höger</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Uppifrån och ned, höger till vänster</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 har inte rätt syntax. Skilj intervall och sidor åt med &apos;,&apos;, ange intervall med &apos;-&apos; och se till att intervallen inte överlappar varandra.</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 är en mapp.
Välj ett annat filnamn.</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Alternativ &lt;&lt;</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Motstridiga inställningar för dubbelsidig utskrift</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Ogiltigt sidurval</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokal fil</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Alternativen &apos;Sidor per ark&apos; och &apos;Sidurval&apos; kan inte användas samtidigt.
Stäng av ett av dem.</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Skriv ut till fil (PDF)</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Inställningarna för dubbelsidig utskrift är motstridiga. Vill du rätta dem?</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Skriv PDF-fil</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Page Setup</source>
        <translation>Utskriftsformat</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sidor</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Ange sidor eller intervall åtskilda med kommatecken. Ett intervall anges med två tal åtskilda med ett bindestreck. Till exempel: 3,5-7,9 skriver ut sidorna 3, 5, 6, 7 och 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Aktuell sida</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Sidurval:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Utskriftsinställningar</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopior:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd ordning</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dubbelsidig utskrift</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Bindning längs långsidan</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Bindning längs kortsidan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Egenskaper</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Utdata&amp;fil:</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Motstridiga avancerade alternativ</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Jobbalternativ</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Motstridig sidinställning</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Skrivaregenskaper</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Sidinställningarna är motstridiga. Vill du rätta dem?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Några avancerade alternativ är motstridiga. Vill du rätta dem?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Några alternativ är motstridiga. Rätta dem.</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Banner Pages</source>
        <translation>Försättsblad</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Faktureringsinformation:</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Klassificerad</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Konfidentiell</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dag (06:00 till 17:59)</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Håll kvar tills vidare</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Jobbstyrning</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Jobbprioritet:</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Natt (18:00 till 05:59)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Skriv ut omedelbart</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Schemalagd utskrift:</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Andra skiftet (16:00 till 23:59)</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Hemlig</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Angiven tid</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Tredje skiftet (00:00 till 07:59)</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Kvalificerat hemlig</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Ej klassificerad</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Helg (lördag till söndag)</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papper</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Omvänt liggande</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Omvänt stående</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>övre marginal</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>vänster marginal</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>höger marginal</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>nedre marginal</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Sidlayout</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Sidordning:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Sidor per ark:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Tum (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punkter (pt)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7,5 x 10 tum)</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Kuvert C5</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Kuvert US 10</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Kuvert DL</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 x 13 tum)</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 extra</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 extra</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 plus</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 liten</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 extra</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 extra</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal extra</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Letter extra</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Letter plus</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter liten</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid extra</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Arkitekt A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Arkitekt B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Arkitekt C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Arkitekt D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Arkitekt E</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 tum</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 tum)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Vykort</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dubbelt vykort</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K stor</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Löpande papper US (14,875 x 11 tum)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Löpande papper tyskt (8,5 x 12 tum)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Löpande papper tyskt Legal (8,5 x 13 tum)</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Kuvert B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Kuvert B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Kuvert B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Kuvert C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Kuvert C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Kuvert C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Kuvert C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Kuvert C4</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Kuvert C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Kuvert C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Kuvert C7</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Kuvert US 9</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Kuvert US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Kuvert US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Kuvert US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Kuvert Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Kuvert Personal</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Kuvert Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Kuvert Chou 4</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Kuvert inbjudan</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Kuvert italienskt</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Kuvert Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Kuvert Kaku 3</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Kuvert PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Kuvert PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Kuvert PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Kuvert PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Kuvert PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Kuvert PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Kuvert PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Kuvert PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Kuvert PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Kuvert PRC 10</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Det gick inte att hitta hjälpfilen för Quorvane</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Det gick inte att öppna hjälpfilen.  Kontrollera att en webbläsare är installerad.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>Du kan också öppna handboken för hand i en webbläsare: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Det gick inte att starta webbläsaren. Kontrollera att den är korrekt installerad.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Ett fel uppstod när fönstret skapades.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Ett fel uppstod när fönstret visades.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Ett fel uppstod vid konvertering av talet</translation>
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
        <translation>Den valda COM-porten används redan.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Är du säker på att du vill använda COM-porten?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>COM-port </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> kunde inte öppnas.  Är du säker på att du vill använda den?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Status</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Pågående åtgärd</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Okänd</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>Kalibreringskorrigeringsfilen är skadad eller tom, eller skapades med en annan version av PROGRAM_NAME.  Kontrollera att du använder den senaste versionen av PROGRAM_NAME.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Om du använder den senaste versionen, kontakta supporten för hjälp.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>Kalibreringskorrigeringsfilen skapades med en annan version av PROGRAM_NAME.  Uppgradera till en nyare version för att öppna kalibreringskorrigeringsfilen.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Ett fel uppstod vid bearbetning av data som hämtats från Varilog %1.  Kontakta Pellmor Ltd för support.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Läser data från loggern</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> KB mottaget</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Bearbetar data – vänta...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Ett fel uppstod när filen sparades.  Kontrollera att:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Du har läs- och skrivbehörighet till mappen du försöker spara i.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Fel</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Ett fel uppstod när filen öppnades.  Kontrollera att:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Du har läs- och skrivbehörighet till mappen du försöker öppna från.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Filen är för stor för att vara en registrering och öppnades inte.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Ett fel uppstod när filen sparades.  Kontrollera att du har skrivbehörighet till mappen du försöker spara i.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Datum/tid</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Matningstillstånd</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>PROGRAM_NAME har upptäckt att filen använder ett nyare format som inte stöds av den här versionen.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Uppgradera din version av PROGRAM_NAME för att öppna filen.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Aktuell filversion:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Filversion som stöds:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Fel vid inläsning av IL720-datafil</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Den här registreringen innehåller mätvärden i kanal(er) %s som filformatet inte kan lagra.  Spara utan dem?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Ett problem uppstod när filen skulle läsas in.  Filen kan vara skadad.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Problem att läsa filen – den är kanske inte giltig.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Det uppstod ett problem vid konverteringen av inkommande data - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>Inställningarna kan inte skickas till loggern: ett inställningsvärde ligger utanför det intervall som loggern accepterar.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Den anslutna enheten returnerade ett skadat serienummer.  Kontrollera anslutningen och försök igen.  Kontrollera också att du inte kör någon synkroniseringsprogramvara för handdator eller mobiltelefon, till exempel ActiveSync, HotSync eller TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Om problemen kvarstår, kontakta din lokala återförsäljare eller Pellmor Ltd. för mer information.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>Den anslutna enheten returnerade ett okänt serienummer.  Kontrollera att du använder den senaste versionen av Quorvane som stöder din modelltyp.  Om problemen kvarstår, kontakta din lokala återförsäljare eller Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Det går inte att kommunicera med loggern – COM-porten används redan.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Stäng alla program som kan använda COM-porten, till exempel ActiveSync, HotSync eller TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Ett fel uppstod när kalibreringshanterarens data lästes in.  Kontakta din lokala återförsäljare eller Pellmor Ltd. för mer information.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Ett fel uppstod när kalibreringshanterarens data sparades.  Kontakta din lokala återförsäljare eller Pellmor Ltd. för mer information.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Fel: nollpekare</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Fel när databasen sparades.  Kontrollera att databasens plats är korrekt.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>en annan användare</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Databasen används av </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Den har inte ersatts.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> finns redan.  Vill du ersätta den?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Skapandet av exempeldatabasen avbryts.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Skapandet av den nya databasen avbryts.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> finns inte.  Gör ett annat val.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> är inte en giltig databas.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Gör ett annat val.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>En fil med namnet qvane.db hittades i Quorvane-katalogen.  Den har konfigurerats som din databas.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>Databasen är skrivskyddad tills den har lästs in igen.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Filen som är konfigurerad som din databas finns inte.  Använd &quot;Byt databas&quot; på menyn &quot;Verktyg&quot; för att rätta till detta.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Fel när databasen lästes.  Kontrollera att databasens plats är korrekt.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Ett undantag inträffade</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>Databasen används för närvarande av </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Du kan bara visa databasen och analysera datafiler tills databasen är ledig igen.  Vill du fortsätta?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Databasens låsfil verkar vara skadad.  Använd Verktyg-&gt;Alternativ-&gt;Databas för att försöka återställa den.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>Databasen används inte längre – du har nu full åtkomst till den.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Poster : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Följesedel och instruktioner</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Returadress:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Leveransadress:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Leveransinstruktioner:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Arkivera databas</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Arkivfilnamn</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>När du arkiverar loggerdatabasen sparas alla utom de senaste loggerposterna i en ny databasfil, och de arkiverade posterna tas bort från huvuddatabasen.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>Den arkiverade databasen kan visas genom att du väljer den som din databas med menyalternativet &apos;Byt databas&apos;.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Arkivera</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Avbryt</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Filnamn för databasarkiv</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Quorvane-databasarkiv</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Alla filer</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Du måste välja ett arkivfilnamn.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Databasen är tyvärr skrivskyddad – du kan inte arkivera den här databasen.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Arkiveringen av databasen är klar!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>Arkivet kan inte vara själva databasen.  Välj en annan fil.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Databasen är tyvärr skrivskyddad – du kan inte ändra en post</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Databasen kunde inte kopieras till arkivet, så ingenting arkiverades.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Spara information</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Avsluta</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>Serienr</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Modelltyp</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Höljestyp</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Frekvens</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Senaste kalibreringsdatum</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Nästa kalibreringsdatum</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Larma när kalibrering ska göras</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Nominellt 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Nominellt 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Kal.-värde %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Anteckningar</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Använd endast tangenterna 0-9 och A-F när du anger serienumret.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Ange det 5-siffriga serienumret, t.ex. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Ange modelltypen.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Ange frekvensen.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Ange höljestypen.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Kontrollera att nästa kalibreringsdatum ligger efter det senaste kalibreringsdatumet.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Ange följande information innan du fortsätter:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Kalibreringshanterare</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Lägg till</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Uppdatera</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Radera</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Sortera efter</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Är du säker på att du vill ta bort den valda posten?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Informationen kan tyvärr inte exporteras förrän loggrar har lagts till.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Exportfilen kunde inte skrivas.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>Exporten är klar.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Quorvane-rapport från kalibreringshanteraren</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Du måste ange information innan du kan skriva ut eller förhandsgranska kalibreringshanterarens rapport.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Platsinformation</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Platsuppgifter</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Namn</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Adress</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Telefon</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>Ref.nr</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Utskicksuppgifter</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Skickat datum</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Förfallo-/inlämningsdatum</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Påminnelse skickad</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Loggerinformation</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>Enhets-ID</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>Modellnr</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Minnesstorlek</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Filnamn</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Inställningsinformation</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Inne</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Ute, försenad</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Ute</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Ej skickad</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Är du säker på att du vill ta bort den här posten?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Skriv ut</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Tillgängliga utskrifter</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Databassammanfattning</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Följesedel</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Utskriftsinställningar</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Kopior</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Antal kopior</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Sök</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Startmapp:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Sök nu</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Hittade filer:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Valt filnamn:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Söker:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Stoppa</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Sökfunktionen är inte kompatibel med katalogstrukturen på den här enheten.  Kontakta teknisk support om du inte kan hitta databasen manuellt.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Startmapp:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Ingen fil valdes.  Om du vill söka, dubbelklicka på startmappen och klicka på &quot;Sök nu&quot;.  Annars klickar du på &quot;Avbryt&quot; för att avsluta sökningen</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Ingen fil valdes.  Om du har hittat filen du söker, markera den och klicka på &quot;OK&quot;.  Om du är klar med sökningen, klicka på &quot;Avbryt&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Användarnamn för databasen</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Ange ditt fullständiga namn:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>Namnet ovan används för att visa vem som använder databasen för tillfället.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Du måste ange ett namn för att fortsätta.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Databaslista</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Databasposter</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Historik</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Logger</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Högerklicka för åtgärder</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Sök</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Sök efter:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Sök nästa</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Databas - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Databasen är tyvärr skrivskyddad – du kan inte ta bort en post</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Slutet av listan nåddes, posten hittades inte.  Klicka på &quot;Sök nästa&quot; för att söka igen från början av listan.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>En tom databas kan tyvärr inte exporteras.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Databasen kunde inte exporteras.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Du har inte valt någon post på den aktuella databasfliken, eller så innehåller den aktuella databasfliken inga data.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Välj en databasflik med data innan du försöker skriva ut eller förhandsgranska igen.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Quorvane-databas</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Quorvane-arkivdatabas</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Alla filer</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Databasguiden</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Välkommen till Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Med den här guiden kan du välja en ny Quorvane-databas.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Eftersom det är första gången du kör Quorvane måste du nu konfigurera databasen.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Välj ett av alternativen nedan och klicka på &quot;Nästa&quot; för att fortsätta.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Skapa ny databas</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Skapa exempeldatabas (för demonstration)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Använd befintlig databas</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Välj vilken befintlig databas som ska användas</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Om du vet databasens filnamn, ange det nedan.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>Annars klickar du på &quot;Sök&quot; så letar guiden upp alla giltiga Quorvane-filer på din disk.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Välj databas</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Ett standardnamn har valts för databasen.  Du kan ändra det om du vill.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Välj namn på den nya databasen</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Skapa databas</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Välj namn på exempeldatabasen</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Exempeldatabas</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Tillbaka</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Nästa &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Slutför</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Stäng</translation>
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
        <translation>Den nya databasen är konfigurerad!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>En ny databas har skapats.  Klicka på &quot;Stäng&quot; för att avsluta guiden.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Exempeldatabasen är konfigurerad!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>En exempeldatabas har skapats som du kan använda för att demonstrera och lära dig funktionerna i Quorvane.  Klicka på &quot;Stäng&quot; för att avsluta guiden.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Den befintliga databasen är konfigurerad!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Du kan nu fortsätta att använda din databas med den här versionen av Quorvane.  Klicka på &quot;Stäng&quot; för att avsluta guiden.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Du har inte konfigurerat databasen ännu.  Är du säker på att du vill stänga guiden?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Inställningar för följesedel</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Hjälp</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Följesedelns rubrik</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Rubrik för leveransadress</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Rubrik för leveransinstruktioner</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Leveransinstruktioner</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>Företagets logotyp kan ändras under Systeminställningar.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Skriv ut sammanfattning av inställningarna</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Adressering</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Rubrik för returadress</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Rad</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Returadress</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Använd egen bild</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Obs!  Egna bilder får vara högst 81x81 bildpunkter</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Användarinstruktioner</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Pappersstorlek</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Utskriftsformat</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Bildfilen hittades inte -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Standardbilden återställs.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Inställningarna för följesedeln kunde inte sparas.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Öppna</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Bitmappar</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane stöder endast bitmappsbilder (.bmp) för användarinstruktionerna.  Välj en bitmappsbild.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Detta återställer alla inställningar för följesedeln till standardvärdena och raderar dina nuvarande inställningar.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Vill du fortsätta?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Konfigurationen är klar!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>Loggern har konfigurerats!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Det är nu säkert att koppla från den aktuella loggern.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Vill du skriva ut följesedeln?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Nej</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Ansluter till loggern på COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Kontrollerar batteristatus</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Mäter batterispänning</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Ett fel uppstod när batterispänningen hämtades från loggern.  Kontakta supporten för hjälp.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> månad(er) kvar</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Det går inte att ansluta till loggern.  Kontrollera anslutningarna.  Kontrollera också att du inte kör någon synkroniseringsprogramvara för handdator eller mobiltelefon, till exempel ActiveSync, HotSync eller TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>En annan enhet har upptäckts på serieporten.  Därför har kalibreringen avbrutits.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>Enheten har bytts!  Försök igen med rätt enhet eller klicka på &quot;Stäng&quot; och försök igen.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Tryck på startknappen på loggern och klicka sedan på OK för att fortsätta.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Ett kalibreringsfel har uppstått!  Kontrollera att seriekabeln är korrekt ansluten och att enheten är ansluten till elnätet.  Försök igen.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Skriver kalibreringsvärde</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Markera rutan för att bekräfta att du har en ren standardströmkälla och välj dess frekvens innan du fortsätter.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Läser inställningsinformation från loggern</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 kanaler</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 kanaler</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 kanaler</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 kanal</translation>
    </message>
    <message id="N/A">
        <source></source>
        <translation>Ej tillämpligt</translation>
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
        <translation>Du måste ange samma värde för kalibreringsspänning och kalibreringsström för den här loggern, t.ex. 230V och 230A.  Ändra värdena innan du fortsätter.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Quorvane kunde inte identifiera loggerns modellnummer.  Kontakta din lokala återförsäljare eller Pellmor Ltd för mer information.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Självkalibrerar</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Klar att skriva kalibreringsvärdet till loggern!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Lyckades</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Vill du spara kalibreringsinformationen för den här loggern i kalibreringshanterarens databas?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Kalibrerad med Quorvane</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Ett fel uppstod när kalibreringsinformationen lades till i kalibreringshanterarens databas.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>COM-port</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Hittad</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Finns men används av ett annat program</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Logger hittad!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Ansluten men ogiltigt serienummer</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Hittades inte</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Fel när COM-porten öppnades</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Fel vid kommunikation med COM-porten</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Återställt</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>byte.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>Åtgärden har slutförts.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Loggerns inställningsinformation innehåller felaktiga data.  Försök att läsa data från loggern igen.  Om problemen kvarstår, kontakta din lokala återförsäljare eller Pellmor Ltd. för mer information.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Läsningen misslyckades</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Ett problem uppstod när datafilen öppnades.  Om problemet kvarstår, starta om Quorvane och försök igen.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Om problemen fortfarande uppstår, kontakta Pellmor Ltd. för råd.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane har öppnat det största tillåtna antalet datafiler och kan inte hämta fler loggrar.  Stäng filer eller starta om Quorvane och försök igen.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Läser ID-information från loggern</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Loggern konfigurerades för </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>men innehåller inga registrerade data.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Frågar loggern efter firmwareversion</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>Firmwareversionen kunde inte läsas.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Loggern har inte den firmwareversion som krävs för att läsa data i 9600 bit/s.  Kontakta Pellmor Ltd eller din lokala återförsäljare för råd.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Starta vid anslutning och skriv över cykliskt</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Starta med knapptryckning, stoppa när minnet är fullt</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Starta när spänning ansluts, stoppa när minnet är fullt</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>ELLER</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Starta vid anslutning, stoppa när minnet är fullt</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Medelvärdesperiod</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Konfigurerad</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Tröskelspänning</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Registrerar i</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>Batteritiden för den här loggern är låg.  Är du säker på att du vill fortsätta?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>Batteritiden för den här loggern ligger utanför de tillåtna värdena.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Vill du konfigurera den anslutna IL720 med en tröskelspänning på</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Vill du konfigurera den anslutna</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>med en medelvärdesperiod på</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>vilket ger en registreringsperiod på</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(tim:min:sek)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Du håller på att skriva över den här loggern.  Alla tidigare data går förlorade. Är du säker på att du vill fortsätta?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Du har inte angett alla uppgifter. Är du säker på att du vill fortsätta?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Du har valt att konfigurera en</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> men den anslutna modellen är en</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Inställningsalternativen ändras så att de passar den anslutna modellen.  Kontrollera att inställningsalternativen är korrekta.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Tre försök i rad att programmera loggern misslyckades.  Se hjälpfilen.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Skrivningen misslyckades</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Skrivningen lyckades</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Inställningar skrivna till</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Skriver inställningsinformation till loggern</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Enhetens aktuella kalibreringsinställningar tillåter inte att en tröskelspänning anges.  Kontakta Pellmor Ltd för ytterligare råd.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Enhetens aktuella kalibreringsinställningar tillåter inte en tröskelspänning högre än</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Kontakta Pellmor Ltd för ytterligare råd.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>försök</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Verifierar inställningsinformationen i loggern</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Tom inställningssträng</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>Läsning från loggern skriver över de här inställningarna. Är du säker?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Läsningen lyckades</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Inställningar lästa från</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Läser serienummer från loggern</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Tillbaka</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Kalibrera logger</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Avsluta kalibrering</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Kalibreringsguiden</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>Med kalibreringsguiden kan du kalibrera om loggern med en ren standardströmkälla.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Välj frekvensen för din strömkälla och bekräfta att den är en ren standardkälla.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Jag har en ren standardströmkälla</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Anslut sedan loggern till datorn med seriekabeln och klicka på &apos;Nästa&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Nästa &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Vänta medan Quorvane försöker ansluta till loggern...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Bekräfta kalibreringsspänningen och/eller kalibreringsströmmen för loggern nedan.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Kalibreringsspänning:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Kalibreringsström:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>När du är nöjd med de valda kalibreringsvärdena klickar du på Nästa för att fortsätta.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Anslut loggern till referensspännings- och/eller referensströmkällan.  Klicka på knappen Kalibrera för att kalibrera loggern med de valda värdena.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>VIKTIGT:  Om loggern har en startknapp, TRYCK och HÅLL ned den före och under kalibreringen!</translation>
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
        <translation>Loggern har kalibrerats.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Använd funktionen Skriv ut rapport om du vill ha en bestående dokumentation av loggerns kalibreringsinställningar.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Skriv ut rapport</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Förhandsgranska</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Kalibrera en annan logger</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Information</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Det går inte att ansluta till loggern</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>PROGRAM_NAME kan inte ansluta till loggern på den angivna COM-porten</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>PROGRAM_NAME kan inte ansluta till loggern på den angivna COM-porten.  Det kan bero på att:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Om du använder en USB-logger eller en USB-&gt;RS-232-omvandlare, kör guiden för automatisk identifiering av COM-port nedan för att kontrollera att den tilldelade COM-porten inte har ändrats.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Kör guiden för automatisk identifiering av COM-port</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Fortsätt</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Dataåterställning</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>Dataåterställning används när du har en logger som innehåller data men PROGRAM_NAME inte låter dig hämta informationen.

Observera att dataåterställningen hämtar ALLA data från loggern, så du kan få data från tidigare registreringar.

När dataåterställningen är klar väljer du Läs data som vanligt för att läsa från loggern.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Steg 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Ta ut och sätt tillbaka batteriet i loggern</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Steg 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Klicka på den här knappen</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Steg 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Enhet = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Steg 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Skriver inställningar till enheten</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Steg 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Verifierar ändringar</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Steg 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Klicka här för att avsluta</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Guide för automatisk identifiering av COM-port</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Identifiera automatiskt vilken COM-port loggern är ansluten till</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>PROGRAM_NAME identifierar nu automatiskt vilka COM-portar som finns på datorn.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Observera att en COM-port som redan används av en annan enhet, till exempel en mobiltelefon eller handdator, eller av synkroniseringsprogramvara som ActiveSync, HotSync eller TrueSync, inte är tillgänglig.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>Kontrollerar COM-portar...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Resultat</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>PROGRAM_NAME kontrollerar nu automatiskt om det finns anslutna loggrar på COM-portarna.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>COM-portar har hittats, men de används redan av en annan enhet eller ett annat program</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>Följande COM-portar hittades på datorn, men de är inte tillgängliga eftersom de används av en annan enhet eller ett annat program.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Det betyder att det finns COM-portar på datorn, men att de redan används av något annat.  Det kan bero på att:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Inga COM-portar hittades</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>Inga COM-portar hittades på datorn.  En fungerande COM-port krävs innan du kan använda PROGRAM_NAME med loggrar.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Det kan bero på att:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>Inga loggrar hittades på COM-portarna</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>Inga loggrar kunde hittas på någon av COM-portarna i datorn.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Loggern har hittats på:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Du kan nu fortsätta att använda PROGRAM_NAME.  Observera att du kan behöva köra guiden igen om du kopplar från och återansluter en USB-&gt;RS-232-adapter.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Klicka på Slutför för att fortsätta använda PROGRAM_NAME.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Kontrollerar...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Konfigurera logger</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Registreringsperiod</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Batteri</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Registreringsperiod</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (rullande 10-minutersmedelvärde)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Sekund(er)</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minut(er)</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Största registreringsperiod:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Batteritid </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Spänning</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Telefonnummer</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Referensnummer</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Okänd batteritid</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Inställningarna har ändrats men inte skrivits</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>De här inställningarna har inte skrivits till någon logger. Vill du avsluta?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>Utskicksdokumentationen har inte skrivits ut. Vill du skriva ut följesedeln nu?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>RS-232-terminal</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>Informationen om spänningsobalans är bara tillgänglig när du visar trefasdata från en:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Ingen</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> kl. </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Dataanalys</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Totalt antal mätvärden per kanal</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Kanal</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Ignorerar</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Fas–fas</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Totalt medelvärde för spänning</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Datum</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Tid</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Kommentarer</translation>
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
        <translation>avg/timme</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>ETotal</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> dagar </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Ström</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Spänning/ström</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Varaktighet</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Varaktighet i procent</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>Antal mätvärden</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Dölj strömmar med varaktigheten noll</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Dölj värden med varaktigheten noll</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Dölj spänningar med varaktigheten noll</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>dagar</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>veckor</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x kanal </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Total energi per timme</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Registrerade data</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Datapunkt</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Spänningsobalans (exakt metod)</translation>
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
        <translation> sekunder</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> minuter</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Nominellt 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Nominellt 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Registreringsläge</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Registreringsmetod</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Loggertyp</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Antal använda kanaler</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Procent</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Ampere</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Volt/ampere</translation>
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
        <translation>Mätvärden inom</translation>
    </message>
    <message id="+/-">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="to">
        <source></source>
        <translation>till</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>av</translation>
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
        <translation>Varilog kanalval</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Genomskinligt fönster</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Visa alla max &amp;&amp; min</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Visa endast medelvärde</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Visas</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Kanalinställningar</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Kommentar</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Lägg till kommentar</translation>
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
        <translation>Kopiera dataanalys till Urklipp</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Dölj de första</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>värdena i diagrammets början vid beräkning av statistik</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Om du vill inaktivera alternativet &quot;Dölj värden i diagrammets början vid beräkning av statistik&quot; går du till fliken Diagram under Verktyg-&gt;Alternativ.  Observera att du måste öppna alla öppna Quorvane-datafiler igen för att ändringarna ska börja gälla.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Gå till datum/tid</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Exportera varaktighet</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Välj vilket datum/vilken tid du vill visa i diagrammet/datalistan.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Startdatum för medelvärde</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Slutdatum för medelvärde</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Jämför diagram</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Rulla tidsaxeln</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Hårkors</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Zooma in</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Zooma ut</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Visa/dölj tolerans</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Visa/dölj markör 1</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Visa/dölj markör 2</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Visa/dölj medelvärde</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>Fas–N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>Fas–fas</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Diagraminformation</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Visa/dölj diagraminformation</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Diagramalternativ</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Diagram</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Diagraminformation - kanal 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Strömkanaler</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Spänningskanaler</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Statistik</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Kundinfo</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Avbrottslogger</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Av</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>På</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Dölj senaste händelsen</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Data omfattar alla händelser</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Totalt antal mätvärden</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Spänningströskel</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>Antal använda kanaler</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Kunduppgifter</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>Telefonnr</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Avbrottets början</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Avbrottets slut</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Avbrottets varaktighet</translation>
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
        <translation>Matningsstatus</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Data utan sista händelsen</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Spara data</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Exportera data</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Textfil</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Det går inte att skriva filen</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>De här data lästes från en logger men sparades inte.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Vill du spara dem?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Vill du spara ändringarna i</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Skriv ut de beräknade statistiska måtten</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Ström/tid-diagram</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Skriv ut ström/tid-diagrammet för det område som visas på skärmen</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Spännings- och ström/tid-diagram</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Skriv ut spännings- och ström/tid-diagrammet för det område som visas på skärmen</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Spänning/tid-diagram</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Skriv ut spänning/tid-diagrammet för det område som visas på skärmen</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Skriv ut statistikdiagrammet och de beräknade statistiska måtten</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Det angivna intervallet är tyvärr ogiltigt</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Datalista</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Avbrottsloggerfiler</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Om du vill zooma in markerar du det övre vänstra hörnet av området du vill zooma in på i diagrammet genom att vänsterklicka och hålla ned musknappen.  Flytta sedan muspekaren till det nedre högra hörnet av området och släpp vänster musknapp.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Om du vill zooma ut klickar du antingen på knappen Zooma ut eller väljer en punkt i diagrammet och vänsterklickar och håller ned musknappen.  Flytta sedan musen uppåt åt vänster och släpp vänster musknapp.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Om du vill panorera diagramvyn håller du ned höger musknapp och flyttar musen.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Förklaringens placering</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Markörposition:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Uppskattad spänning:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Effektfaktor:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Staplingsordning</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Total energi</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>3D-diagram</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Enhet %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Kostnad per kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Ett fel uppstod vid beräkning av effektinformationen.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Ett fel uppstod vid beräkning av energiinformationen.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Loggerdata</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>Export av registreringar är inte tillgänglig i den här versionen.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Varilog-filer (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Dölj nollor i diagrammets slut</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Zooma för att passa</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Visa kommentarer</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Kommentera avvikande mätvärden utanför toleranserna i diagrammet</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Kopiera information till Urklipp</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Strömområde</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Kalibreringsvärden</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>Referensnr</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Är du säker på att du vill kommentera avvikande mätvärden utanför toleranserna i diagrammet?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Observera att detta tar bort alla diagramkommentarer som du har lagt till.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Ett fel uppstod när kommentaren skulle hittas.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Är du säker på att du vill ta bort den här kommentaren?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Filen kunde inte skrivas:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Dina data har exporterats.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Textfil (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Det går inte att spara</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Exportera spänningsobalans</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Dina data om spänningsobalans har exporterats.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Quorvane-statistik</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Du har valt att skriva ut/förhandsgranska allt-i-ett-sammanfattningen med:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- Ditt val av spännings-/strömkanaler från diagramavsnittet</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Om du vill ändra de här alternativen väljer du &apos;Nej&apos; och går tillbaka till avsnitten Diagram och Statistik för att ändra ditt val.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Vill du fortsätta?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Quorvane allt-i-ett-sammanfattning</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>Utskriften av datalistan blir ungefär</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>sidor.  Är du säker på att du vill göra detta?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Quorvane-datalista</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Quorvane-varaktighet</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Quorvane-diagram över spänningsobalans</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Quorvane-effektdiagram</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Quorvane-energidiagram</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Allt-i-ett-sammanfattning</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Diagram över spänningsobalans</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Effektdiagram</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Energidiagram</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Zooma nedre spänningsområdet</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Zooma övre spänningsområdet</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Statistikinformation</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Visa/dölj statistik</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Strömstatistik</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Spänningsstatistik</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Mätvärden med spänningsobalans inom 2%:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Mätvärden med spänningsobalans över 2%:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Spänningsobalans:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Ett fel uppstod vid beräkning av den exakta spänningsobalansen.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Ett fel uppstod vid beräkning av den förenklade spänningsobalansen.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Ett fel uppstod vid beräkning av spänningsobalansen.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Sida</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Quorvane-kalibreringsrapport</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>Antal kanaler</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>Gammalt enhets-ID</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Nytt enhets-ID</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Kanal %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Kalibreringsinformation</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Kalibreringsspänning</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Kalibreringsström</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Nominellt värde</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Sida </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>FÖRSENAD</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Quorvane-databassammanfattning</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Sammanfattning av inställningar:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>Från:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Utskicksdatum:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Referensnummer:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Namn:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Adress:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Telefon:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>Referensnr:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Filnamn:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Loggerns konfigurationsdatum:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Totalt antal mätvärden:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Datum för första händelsen:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Datum för sista händelsen:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Tröskelspänning:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>Serienr:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>Modellnr:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>Enhets-ID:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Quorvane spänning/tid-diagram</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Data omfattar alla händelser</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Visad spänning:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Fas–neutral</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Strömområde:</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>och</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Statistik fas–fas:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Statistik fas–neutral:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Strömstatistik:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Spännings- och strömstatistik:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Spänningsstatistik:</translation>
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
        <translation>Registreringsmetod:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>Antal kanaler:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Startdatum för medelvärde:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Slutdatum för medelvärde:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Anteckningar:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Medel:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Max:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Total energi per timme:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Kostnad/timme:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Ett fel uppstod vid åtkomst till företagets logotyp.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Kontakta Pellmor Ltd för support.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Välj pappersstorlek</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Välj nedan vilken pappersstorlek du skriver ut på.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Välj pappersstorlek innan du fortsätter.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Utskrift</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Skriver ut </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Förbereder ...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Alternativ för utskrift/förhandsgranskning</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Alla insamlade datavärden</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Valt intervall</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Skriv ut värden utanför toleransen i färg</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Fråga inte igen</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>Till:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Förhandsgranskning av rapport</translation>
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
        <translation>Välj en sida från 1 till %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Gå till sida &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Rapporten kunde inte sparas.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Spara rapport</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Rapporten har sparats.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Quorvane kunde inte hitta PDF-exportfiltret.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Spara rapport som PDF</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Rapporten har sparats som PDF.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Ingen skrivare är installerad på den här datorn.  Vill du spara rapporten som en PDF-fil i stället?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Version </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Upphovsrättsmeddelanden</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Kalibreringskorrigering:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Information:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Firmware:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Hämta information från loggern</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Filversion</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Dataversion</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Filfel</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Inte tillgängligt</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>Om</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Det gick inte att starta e-postprogrammet. Kontrollera att det är korrekt installerat.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Läser firmwareinformation från loggern</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Skicka datafil med e-post</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Skicka e-post</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Avsluta utan att skicka</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Konto:</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>Kopia:</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>Hemlig kopia:</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(flera e-postmottagare avgränsas med tecknet ;.)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Ämne:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Fil:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Komprimera datafilen innan den skickas med e-post</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>Skickar e-post...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Avbröts på grund av ett fel.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Ett fel uppstod när datafilen komprimerades inför e-postutskicket.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Det gick inte att bifoga filen till e-postmeddelandet.  Kontakta teknisk support</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Ett fel uppstod när datafilen skickades med e-post.  Kontrollera dina e-postalternativ.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>E-postmeddelandet har skickats</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Datafilen har skickats med e-post.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Ange ditt företagsnamn</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Ange ditt företagsnamn:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Beskrivning av felet (berätta vad du gjorde före felmeddelandet – till exempel hämtade data från en logger, visade ett diagram eller konfigurerade en logger för registrering – och annan relevant information):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Skicka till supporten med standardkontot</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Fortsätt arbeta med Quorvane</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Avsluta Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Vi beklagar, men Quorvane har råkat ut för ett problem.  Hjälp oss att förbättra Quorvane genom att skicka informationen nedan till oss med knappen E-post nedan eller skicka informationen med e-post manuellt till</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>Ett fel har uppstått i Quorvane!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Om du får problem med Quorvane, skicka informationen nedan till oss med knappen E-post nedan eller skicka informationen med e-post manuellt till</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Supportinformation</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>Supportinformationen har kopierats till Urklipp.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>Om du stänger Quorvane kan data gå förlorade.  Vill du fortsätta?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>E-postalternativen har inte konfigurerats för standardkontot.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Vill du konfigurera e-postalternativen nu?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Supportinformationen har skickats med e-post.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Supportinformationen har skickats med e-post.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Ett fel uppstod när supportinformationen skickades med e-post.  Kontrollera dina e-postalternativ.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>E-postalternativen har inte konfigurerats för det här kontot.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Du måste ange en e-postadress i Till: innan du skickar ett e-postmeddelande.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>En mottagare, ämnet eller avsändarens namn innehåller en radbrytning, vilket inte är tillåtet i e-post.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Det gick inte att ansluta till SMTP-servern.  Kontrollera dina e-postalternativ.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Serverns certifikat kunde inte verifieras.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>Språket i Quorvane återställs till engelska.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Det gick inte att läsa in muspekarna</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Version</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Inställningsfilen kunde inte skrivas.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane har öppnat det största tillåtna antalet datafiler och kan inte öppna fler.  Stäng filer eller starta om Quorvane och försök igen.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Den här registreringen från avbrottsloggern innehåller inga händelser, så det finns inget att visa.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Inga data öppnade.</translation>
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
        <translation>Ett fel uppstod när databaslarmet ställdes in.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Ett fel uppstod när kalibreringslarmet ställdes in.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Exportera kalibreringsinformation</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Spara</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Spara s&amp;om...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Exportera som...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>&amp;Konfigurera logger...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>&amp;Läs logger...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>Öppna &amp;databas...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Välj språk</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Överlappande</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Sida vid sida</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Ordna ikoner</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Webbuppdatering</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Idéer</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Dagens tips</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>&amp;Om...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Spara</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Exportera</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Läs logger</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Databas</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-post</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Kontrollera batteri</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>Å&amp;tgärder</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>&amp;Verktyg</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Fönster</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Uppgifter</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Användaruppgifter</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Filuppgifter</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Identifiera COM-port</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>System</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Quorvane-filer</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Varilog-filer</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>Filen </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> hittades inte.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Starta om Quorvane för att språkändringarna ska få full effekt.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Exportera databas</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Du måste spara datafilen innan den kan skickas med e-post.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Alternativ</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Konfigurera COM-porten och ändra andra inställningar för PROGRAM_NAME</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Allmänt</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Spara ändringar och avsluta</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>E-postkonton</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>Inställningar för SMTP-server</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>E-postinställningar</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Observera att öppna datafiler måste läsas in igen innan <byte value="xd"/>andringarna börjar gälla.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Observera att ändringar av verktygsfältets utseende eller knappfältet i &apos;Outlook&apos;-stil börjar gälla först när du har startat om Quorvane.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>E-postkonto</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>Inställningarna för SMTP-servern för det valda kontot kan ändras i avsnittet Inställningar för SMTP-server.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Använd som standardkonto</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Kontonamn</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Min e-postadress</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Till: e-postadress (flera e-postmottagare avgränsas med tecknet ;.)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>E-postmeddelande</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Inställningarna nedan gäller endast det valda e-postkontot.</translation>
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
        <translation>Du har angett en ogiltig SMTP-port.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Vill du använda standardporten 25?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Loggerkommunikation</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Uppdatera</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Serieenhet</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Om du vill fastställa automatiskt vilken COM-port som är rätt för datorn ansluter du en logger via USB/RS232 och kör guiden för automatisk identifiering av COM-port från menyn Verktyg i PROGRAM_NAME.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Kommunikationshastighet</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Obs! Kommunikationshastigheten gäller inte V1-32 och V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Pappersstorlek:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Valutasymbol:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Skriv in valutasymbolen eller välj den i listrutan ovan.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>decimaler</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Utdataformat för värden:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Obs! D3-600 visas alltid med 2 decimaler.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Visa knapp- och informationsfält i &quot;Outlook&quot;-stil</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Larma om en logger är försenad för retur enligt databasen</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Sök efter uppdateringar en gång i veckan</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Företagets logotyp</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Här kan du välja en logotyp som visas på utskrifter.  Logotypen visas även på den utskrivna följesedeln.<byte value="xd"/>
<byte value="xd"/>
Kontrollera att logotypen du väljer får plats i förhandsgranskningsfönstret.  (Den måste vara mindre än 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Använd egen logotyp</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Loggerkonfiguration</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Ändra</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Varning</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Gör detta endast om du är HELT säker på att ingen använder Quorvane med den här databasen.  Om du inte tar hänsyn till varningen kan data gå förlorade.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Knappen nedan tar bort ett lås på databasen med tvång.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Ta bort lås</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Felsökning</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>millisekunder</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Kommunikationsfördröjning</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Obs! Fördröjningen gäller endast VC6, VC6B och I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Tillämpa kalibreringskorrigering på alla hämtade data/öppnade filer</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Inställningar för spänningsoptimering</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Målspänning för optimering</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Ignorera vid optimering registrerade medelspänningar som är lägre än </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Standardprocentsats för spänningsoptimering</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automatiskt (serieenheterna i ordning)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Ingen serieenhet har detta nummer.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Standardkatalog för datafiler</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane stöder endast bitmappsbilder (.bmp) för företagets logotyp.  Välj en bitmappsbild.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>Filen är inte en giltig bitmapp.  Välj en annan fil.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Välj egen logotyp</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Bitmappsfiler (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Den här åtgärden kan leda till dataförlust om databasen är öppen hos en annan användare.  Är du säker på att du vill fortsätta?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Databaslåset har tagits bort.  Vill du öppna databasen?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Databaslåset kunde inte tas bort.  Starta om Quorvane och försök igen.  Om problemet kvarstår, kontakta teknisk support.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Diagraminställningar</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Dölj värden i diagrammets början vid beräkning av statistik</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Skala diagrammet automatiskt för att passa</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Antal extra datapunkter att ta bort</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Antal datapunkter att ignorera</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Obs! Om alternativet aktiveras inaktiveras alternativen för ström-/spänningsområde.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Bearbeta värden automatiskt efter läsning av data från en logger</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Lägg till en kommentar med texten nedan till alla värden utanför toleransbandet</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Skriv ut gult EN50160-område</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Visa gult EN50160-område</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Värdeinställningar för EN50160-område (% av nominellt värde):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Standardvisning av data</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Markerade objekt visas som standard när diagram visas.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Kanal %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Toleransband</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Första diagrammarkören</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Andra diagrammarkören</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Diagramkommentarer</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Inställningar för effekt/energi</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Standardeffektfaktor</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Standardkostnad per kWh</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Obs! Valutasymbolen anges under Allmänna inställningar.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Standardspänning</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Obs! Spänningen gäller I1, I3, I3R, I3N och I6, som inte mäter spänning.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Inställningar för diagramfärger</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Anpassad...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Min. spänning/ström</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Medelspänning/-ström </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Max. spänning/ström</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Anpassad</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Obs! Områdesalternativen är inaktiverade om alternativet &apos;Skala diagrammet automatiskt för att passa&apos; är valt.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Övre tolerans</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Nedre tolerans</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Inställningar för växelspänning</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Nominell spänning</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Enfas / fas–neutral</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Inställningar för växelström</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Nominell ström</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Bortse från strömvärden under </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% av mätområdet</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Alla värden (före kalibreringskorrigering) under tröskelprocentsatsen ovan sätts till 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Inställningar för likspänning</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Klicka på knappen &apos;Avsluta&apos; för att börja använda Quorvane.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Visa de här tipsen varje gång Quorvane startar</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Nytt tips</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Tips</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Din version:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Senaste version:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Hämtat:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Återstår:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Överföringshastighet:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Utgiven den</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Vänta medan Quorvane söker efter en uppdaterad version!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Vänta...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Överföringen avslutades med kod</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Fel: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Tidsgränsen för läsning överskreds när uppdateringen hämtades.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Ett fel uppstod vid sökning efter webbuppdatering av Quorvane.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Vill du besöka Varilogs webbplats?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>En ny version av Quorvane finns tillgänglig!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Din Quorvane är uppdaterad!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>Hela uppdateringsfilen hämtades inte</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Hämtningen är klar!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Ett fel uppstod när uppdateringsfilen sparades på datorn.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Ett fel uppstod när innehållet i uppdateringen kontrollerades.  Försök igen.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>Den hämtade uppdateringen kunde inte verifieras och har tagits bort.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>Quorvane-uppdateringen har hämtats!  Klicka på </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> för att installera den nya uppdateringen.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Quorvane måste stängas av för att kunna installera uppdateringen.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Vill du fortsätta med uppdateringen?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>Uppdateringen installeras nu.  När uppdateringen är klar startar du Quorvane igen som vanligt.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>på</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> KB/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Du måste öppna minst en fil för jämförelse innan du kan skriva ut eller förhandsgranska.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Rapporter</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Svart</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Rödbrun</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Grön</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Olivgrön</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Marinblå</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Lila</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Blågrön</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Grå</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Silver</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Röd</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Limegrön</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Gul</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Blå</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fuchsia</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Akvamarin</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Vit</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Pengagrön</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Himmelsblå</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Gräddvit</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Mellangrå</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Orange</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Brun</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Rullningslist</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Bakgrund</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Aktiv namnlist</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Inaktiv namnlist</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Meny</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Fönster</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Fönsterram</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Menytext</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Fönstertext</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Namnlistens text</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Aktiv kantlinje</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Inaktiv kantlinje</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Programarbetsyta</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Markering</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Markerad text</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Knappyta</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Knappskugga</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Grå text</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Knapptext</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Text i inaktiv namnlist</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Knappmarkering</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>3D mörk skugga</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>3D ljus</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Informationstext</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Informationsbakgrund</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Aktiv hovring</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Toning aktiv namnlist</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Toning inaktiv namnlist</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Menymarkering</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Menyfält</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Avvikande värde</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Quorvane-datafil</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>Quorvane-datafil bifogas.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Kanal %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Loggerns konfigurationsdatum</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Datum för första händelsen</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Datum för sista händelsen</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Ref</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>Den anslutna enheten är en Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, som inte kan användas med den här versionen av Quorvane.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Kontakta Pellmor Ltd. för att få V2.5.3 av Quorvane, som är kompatibel med </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Kontrollera att du använder den senaste versionen av Quorvane.  Om en uppgradering inte löser problemet, kontakta Pellmor Ltd. för mer information.</translation>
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
        <translation>Starta vid inkoppling, stoppa när minnet är fullt</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Starta vid inkoppling, skriv över cykliskt</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Inlämningsdatum</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Förfallodatum</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Påminnelse</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Dold databasplats</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Öppna höljet &amp; koppla in loggern i uttaget.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Den röda lampan tänds, låt loggern registrera.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>När den gröna lampan lyser, ta ut loggern ur uttaget.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Lägg loggern i förpackningen.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Ring det här numret.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Larm</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Kal.-värde 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Kal.-värde 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Kal.-värde 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Kal.-värde 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Kal.-värde 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Kal.-värde 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopiera</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Kopiera till Urklipp</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Skriv ut följesedel</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Radera den här posten</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Skriv ut markerat objekt</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Förhandsgranska markerat objekt</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detaljer</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Visa detaljer för den markerade databasposten.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Sök efter en databaspost.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Radera den markerade databasposten.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Databasguiden - Välkommen</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Databasguiden - Hitta befintlig databas</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Databasguiden - Skapa ny databas</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Databasguiden - Skapa exempeldatabas</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Databasguiden - Klart!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Testutskrift</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Inte kalibrerad</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Finns inte</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Misslyckades</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Avbruten</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Tidsgränsen överskreds när data lästes från loggern.  Kontrollera anslutningen och försök igen.  Kontrollera också att du inte kör någon synkroniseringsprogramvara för handdator eller mobiltelefon, till exempel ActiveSync, HotSync eller TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Inga data har tagits emot från loggern.  Kontrollera anslutningen och försök igen.  Kontrollera också att du inte kör någon synkroniseringsprogramvara för handdator eller mobiltelefon, till exempel ActiveSync, HotSync eller TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Ett fel uppstod när data lästes från loggern.  Kontrollera anslutningen och försök igen.  Kontrollera också att du inte kör någon synkroniseringsprogramvara för handdator eller mobiltelefon, till exempel ActiveSync, HotSync eller TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Ett kommunikationsproblem (linjefel) har upptäckts!  Kontrollera anslutningen och försök igen.  Kontrollera också att du inte kör någon synkroniseringsprogramvara för handdator eller mobiltelefon, till exempel ActiveSync, HotSync eller TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Systemet kunde inte verifiera loggerns inställningar.  Kontrollera anslutningarna och försök igen.  Kontrollera också att du inte kör någon synkroniseringsprogramvara för handdator eller mobiltelefon, till exempel ActiveSync, HotSync eller TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Skriv</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Skriv inställningar till loggern</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Läs</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Läs inställningar från loggern</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Rensa</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Rensa alla fält</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Kontrollera loggerns batteritid</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Visa dialogrutan Alternativ</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Avsluta konfigurationen</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Konfigurationsdatum</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Senaste åtgärd</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Kanaler</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Spänning och ström</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>Effektinformationen är bara tillgänglig när du visar data från en:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Energiinformationen är bara tillgänglig när du visar data från en:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Lägsta registrerade spänning</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Lägsta registrerade ström</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Totalt medelvärde för ström</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Högsta registrerade spänning</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Högsta registrerade ström</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Registreringsperiodens längd</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Antal avbrott</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Kortaste avbrottstid</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Genomsnittlig avbrottstid</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Längsta avbrottstid</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Tid till första avbrottet</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Genomsnittlig tid mellan avbrott (från datum för första händelsen)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Genomsnittligt antal avbrott per vecka</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Genomsnittligt antal avbrott per månad</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Antal avbrott som började dagtid (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Antal avbrott som började nattetid (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Procentuell tid på</translation>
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
        <translation>Energi (kanal </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Effekt (kanal </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>Enhets-ID 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Uppskattad spänning som används för effekt-/energiberäkningar</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Uppskattad effektfaktor som används för effekt-/energiberäkningar</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Uppskattad kostnad/kWh som används för beräkning av energikostnad</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Total energiförbrukning</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Total kostnad</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Fas–fas </translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Visa förklaring</translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Medel</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Max</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Markör</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Uppdatera effektdiagram</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Medelkostnad/timme</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Uppdatera energidiagram</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Datadiagram</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Effekt</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energi</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Datastatistik</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Spänningsobalans</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Spänningsoptimering</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Varilog trefas spänningslogger</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Varilog sexkanalslogger (spänningsenhet)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Varilog trefas spännings- och strömlogger</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Varilog spännings- och strömlogger</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Varilog trefas strömlogger</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Varilog sexkanalslogger</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Quorvane ström/tid-diagram</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Quorvane spännings- och ström/tid-diagram</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V eller A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Visa spänningsobalans (exakt)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Visa spänningsobalans (förenklad)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Visa spänningsobalans (exakt och förenklad)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Spänningsobalans (förenklad)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Frekvens:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Status:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Skickad:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Förfallo-/inlämningsdatum:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Påminnelse:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Mätvärden med spänningsobalans inom 2% (exakt metod):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Mätvärden med spänningsobalans över 2% (exakt metod):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Kostnad/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Total förbrukning:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Total kostnad:</translation>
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
        <translation>Rapporter</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Skriv ut markerade</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Förhandsgranska markerade</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Förhandsgranska markerade objekt</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Skriv ut tidsdiagrammet och statistiken på en sida</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Skriv ut varaktighetslistan</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Skriv ut obalansdiagrammet (endast tillgängligt för vissa loggrar)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Skriv ut effektdiagrammet (endast tillgängligt för vissa loggrar)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Skriv ut energidiagrammet (endast tillgängligt för vissa loggrar)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Gå till första sidan</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Gå till föregående sida</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Gå till nästa sida</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Gå till sista sidan</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Gå till sida...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Spara som</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Spara som PDF</translation>
    </message>
    <message id="Tel:">
        <source></source>
        <translation>Tfn:</translation>
    </message>
    <message id="Fax:">
        <source></source>
        <translation>Fax:</translation>
    </message>
    <message id="Email:">
        <source></source>
        <translation>E-post:</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>Webb:</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Du använder för närvarande en exempeldatabas för Quorvane.  Vill du välja en annan databas i stället?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Du använder för närvarande en arkiverad Quorvane-databas.  Vill du välja en annan databas i stället?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>Den valda filen kommer från en äldre loggermodell som den här versionen av Quorvane inte kan använda.  En äldre version av Quorvane, som finns hos Pellmor Ltd., kan läsa den.</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Den valda filen kommer inte från en Pellmor-logger och kan inte användas med Quorvane.  Kontakta din lokala återförsäljare eller Pellmor Ltd. för mer information.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>E-postalternativen har inte konfigurerats för det här kontot.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Datorinställningar</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Loggrar</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Valt e-postkonto</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Uppgifter om SMTP-server</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>Inställningar för COM-port</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Inställningar för hämtning från logger</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Standardmedelvärdesperiod</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Databasfil</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Ta bort databaslås</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Kommunikationsfördröjning för 6-kanalsloggrar</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Kalibreringskorrigering</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Spänning/ström &gt; tolerans</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Spänning/ström &lt; tolerans</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Toleranslinjer</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Medelspänning/-ström</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Nominell spänning/ström</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Markörlinje i diagrammet</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Bearbetning av värden utanför toleransen</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>EN50160-område i diagrammet</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Diagramobjekt</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Standardspänning för effekt/energi utan spänningsmätning</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Färger för diagraminformation/markörer</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Färger för diagramkanaler</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Y-axelns övre spänning</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Y-axelns nedre spänning</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Y-axelns övre ström</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Y-axelns nedre ström</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Ström standard 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Ström standard 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Spänning standard 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Spänning standard 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Spänningsinställningar enfas / fas–neutral</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Spänningsinställningar fas–fas</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Spänningsområde</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Minsta spänningsvärde</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Ignorera V mindre än</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Inställningar för ström</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Minsta strömvärde</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Ignorera ström mindre än</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 och VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Ignorera spänning mindre än</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Med Quormax kan du enkelt jämföra olika datafiler (på en skärm). Med funktionen Jämför flera diagram kan du leta efter relaterade problem eller visa flera faser på samma skärm!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>Med förhandsgranskningen i Quormax kan du se varje utskrift innan du skriver ut – så att utskriften blir precis som du vill ha den!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Spara som Acrobat PDF med mera!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Genom att klicka på knappen &apos;Spara rapport&apos; i förhandsgranskningsfönstret kan du med Quormax exportera till Acrobat PDF, RTF (kompatibelt med Microsoft Word) med mera!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Registrera loggrarnas kalibreringsdatum</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Quormax har en kalibreringshanterare som registrerar datum för omkalibrering av loggrar. Med en utskrivbar lista har du koll på pappersarbetet, och den enkla larmfunktionen talar om när en logger behöver kalibreras.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Skicka datafiler med e-post</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Vill du dela en datafil med en kollega?  Med Quormax klickar du bara på knappen E-post för att skicka filen tillsammans med ditt eget meddelande!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Önskemål om funktion</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Om det finns en funktion du vill se i Quorvane, klicka på knappen Önskemål om funktion och berätta vad du önskar. De flesta kundönskemål tas med i Quorvane!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Utökad support för Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Om du får problem med Quorvane, klicka på alternativet Supportinformation på menyn Hjälp.  Du kan automatiskt skicka information om eventuella problem med e-post till vårt supportteam!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Visa data från avbrottsloggern</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Med Quorvane kan du nu visa datafiler från avbrottsloggern IL720 – du behöver inte längre ett separat program och en separat loggerdatabas!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Databaslarm</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>Den nya funktionen Databaslarm talar automatiskt om för dig när en logger är försenad för retur från en kund.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Klicka på Webbuppdatering för att se till att din Quorvane är uppdaterad – så att du inte går miste om nya funktioner eller felkorrigeringar i Quorvane!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Uppdatera nu!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Uppdatera senare</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Installera uppdateringen nu!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Avbryt uppdatering</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lavg</translation>
    </message>
    <message id="Compare Multiple Graphs">
        <source></source>
        <translation>Jämför flera diagram</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Öppnade filer</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Öppna filer för jämförelse</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Stäng markerad fil</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Stäng alla filer</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Detaljer</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>Telefonnr:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>Ref.nr:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Du har redan öppnat det största tillåtna antalet på 6 filer för jämförelse.  Stäng en fil och försök igen.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Öppna flera diagram för jämförelse</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>Den valda filen kan inte användas med funktionen Jämför flera diagram.  Kontrollera att du har den senaste versionen av Quorvane.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Du måste välja en fil att stänga.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Spänningsobalans (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Effekt (kW)</translation>
    </message>
    <message id="Energy (kWh)">
        <source></source>
        <translation>Energi (kWh)</translation>
    </message>
    <message id="Hz">
        <source></source>
        <translation>Hz</translation>
    </message>
    <message id="Quorvane Graph Comparison">
        <source></source>
        <translation>Quorvane-diagramjämförelse</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>Filen slutar mitt i en post.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Vill du använda den befintliga Quorvane-databasen?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Vill du använda den befintliga Brismere-databasen?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Sök efter COM-portar igen</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Sök efter loggrar igen</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>För USB-loggrar har drivrutinerna för den virtuella COM-porten inte installerats korrekt.  Kontakta din IT-ansvarige.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Din COM-port är inte korrekt installerad.  Kontakta din IT-ansvarige.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Du har synkroniseringsprogram för mobiltelefon eller handdator, till exempel TrueSync, ActiveSync eller HotSync.  Det måste stängas innan COM-porten kan användas.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>VIKTIGT: många USB-&gt;RS-232-omvandlare följer inte RS-232-standarden korrekt.  Kontakta supporten för att köpa en godkänd omvandlare.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Ett annat program som använder COM-porten har inte stängt den korrekt, så att andra program inte kan använda den.  Starta om datorn och försök igen.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Din dator har ingen COM-port.  Vi rekommenderar en USB-&gt;RS-232-omvandlare för att lägga till en COM-port i datorn.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Ingen logger är ansluten till datorns COM-port.  Kontrollera att loggern är ansluten till datorn och att alla anslutningar sitter ordentligt.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Loggerns batterier är slut.  Byt batterierna i loggern.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Ett annat program som använder COM-porten har inte stängt den korrekt, så att andra program inte kan använda den.  Starta om datorn och försök igen.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Din USB-&gt;RS-232-omvandlare är inte kompatibel med loggern.  Många USB-&gt;RS-232-omvandlare är felaktiga och följer inte RS-232-standarden korrekt, och fungerar därför inte med loggern.  Kontakta supporten för att köpa en godkänd omvandlare.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Du använder en bärbar dator med en RS-232-port som inte uppfyller RS-232-standarden korrekt.   Ett vanligt problem är bärbara datorer som ger en portspänning på 3,3 V, vilket inte är standard och för lågt för att loggern ska fungera.  Kontakta supporten för råd.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Du använder en bärbar dator med en USB-port som inte uppfyller USB-standarden korrekt.   Ett vanligt problem är bärbara datorer som ger en USB-portspänning på 3,3 V, vilket inte är standard och för lågt för att USB-loggrar eller USB-&gt;RS-232-omvandlaren ska fungera korrekt med loggern.  

Använd en USB-hubb med egen strömförsörjning, vilket kan lösa problemet.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>Visa P%1</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>Visa EHourlyTotal</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>Visa E%1</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Visa statistik</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Din USB-&gt;RS-232-omvandlare är inte kompatibel med loggern.  Många USB-&gt;RS-232-omvandlare är felaktiga och följer inte RS-232-standarden korrekt, och fungerar därför inte med loggern.  Kontakta supporten för råd.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Du använder en bärbar dator med en RS-232-port som inte uppfyller RS-232-standarden korrekt.   Ett vanligt problem är bärbara datorer som ger en portspänning på 3,3 V, vilket inte är standard och för lågt för att loggern ska fungera.  Kontakta supporten för råd.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Du använder en bärbar dator med en USB-port som inte uppfyller USB-standarden korrekt.   Ett vanligt problem är bärbara datorer som ger en USB-portspänning på 3,3 V, vilket inte är standard och för lågt för att USB-loggrar eller USB-&gt;RS-232-omvandlaren ska fungera korrekt med loggern.

Använd en USB-hubb med egen strömförsörjning, vilket kan lösa problemet.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>Webbuppdateringen använder endast säkra adresser (https). Den här adressen användes inte: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Dessa tecken kan inte lagras i en registreringsfil och skulle sparas som &quot;?&quot;: %1

Spara ändå?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>rad</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>Filen har sparats som %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Dessa tecken kan inte lagras i utrustningsdatabasen och skulle sparas som &quot;?&quot;: %1

Spara ändå?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>Det gick inte att skriva i mappen %1: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>Mappen %1 ligger på en enhet som är skrivskyddad.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>Mappen %1 tillåter inte den här användaren att skapa eller ersätta filer i den.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>Filen %1 är en länk som tillhör en annan användare.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>Filen %1 är skrivskyddad för den här användaren.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>I mappen %1 får bara ägaren av en fil ersätta den, och %2 tillhör en annan användare.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Raderna från rad %1 och framåt kunde inte läsas och visas inte.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (rad %2 till %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>De här posterna kunde inte läsas och visas inte: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>Registret skrivs på nytt först när en post läggs till, ändras eller raderas; det som inte visas finns då bara kvar i den sparade kopian.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Du får inte använda COM-port %1: din användare har inte behörighet att öppna dess enhet.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Enheten tillhör gruppen ”%1”. Be datorns administratör att göra din användare till medlem i gruppen (till exempel med kommandot: sudo usermod -a -G %1 $USER), och logga sedan ut och in igen.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Enheten ger ingen grupp en åtkomst som din användare kan få. Datorns administratör måste ge din användare åtkomst till själva enheten (till exempel med en udev-regel för enheten).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Finns, men du har inte behörighet att använda den</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>COM-portar har hittats, men du har inte behörighet att använda dem</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>Följande COM-portar hittades på datorn, men din användare får inte öppna dem.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Följande COM-portar hittades, men din användare får inte öppna dem, så ingen logger kunde sökas på dem:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>PROGRAM_NAME kan inte ansluta till loggern på den angivna COM-porten.  Orsaken är:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>Loggern slutade skicka efter %1 av %2 tecken.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>Uppdateringsfilen är större än 512 MiB och har inte laddats ned.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>Den nedladdade uppdateringen är inte nyare än den här versionen av Quorvane och har tagits bort.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Används enligt GNU Lesser General Public License version 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Används enligt GNU General Public License version 3 eller senare (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Används enligt BSD-licensen med tre klausuler.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Används enligt curl-licensen (en variant av MIT/X).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Används enligt Apache License 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Används enligt zlib-licensen.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Kommandonas bilder. Används enligt GNU Lesser General Public License version 3 eller senare (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Används enligt BSD-licensen med två klausuler.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Detta program är fri programvara: du kan sprida det vidare och/eller ändra det enligt villkoren i GNU General Public License, utgiven av Free Software Foundation, antingen version 3 av licensen eller (om du så vill) någon senare version.

Detta program sprids i hopp om att det ska vara användbart, men UTAN NÅGON GARANTI; inte ens underförstådd garanti om SÄLJBARHET eller LÄMPLIGHET FÖR ETT VISST ÄNDAMÅL.  Se GNU General Public License för mer information.

Du bör ha fått en kopia av GNU General Public License tillsammans med detta program.  Om inte, se https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>Källkoden till denna version är arkivet %1 som följer med dess paket; den erbjuds även på %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Fri programvara enligt GNU General Public License,
version 3 eller senare, HELT UTAN GARANTI:
se Upphovsrättsmeddelanden.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>dag</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Dessa tecken kan inte lagras i loggerns inställningsblock eller i dess post i utrustningsdatabasen och skulle skrivas som &quot;?&quot; i båda: %1

Skriva ändå?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Ditt namn behålls helt här, men databasens låsfil, som visar andra användare vem som har databasen, kan inte lagra dessa tecken och skulle visa dem som &quot;?&quot;: %1

Använda namnet ändå?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Återställ</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>&amp;Flytta</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>Ändra &amp;storlek</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>Mi&amp;nimera</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>Ma&amp;ximera</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>Alltid &amp;överst</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>S&amp;täng</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Avbryt</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Försök igen</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Ignorera</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Förkasta</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>&amp;Rapporter...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>Senast använda &amp;filer</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Läs logger i &amp;9600 bit/s...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>&amp;Skicka datafil med e-post</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Inställningar för följesedel...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Arkivera databas...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>&amp;Byt databas...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>&amp;Kalibrera logger...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>Ka&amp;libreringshanterare...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>&amp;Jämför diagram...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>&amp;Dataåterställning...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;RS232-terminal...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>&amp;Guide för automatisk identifiering av COM-port...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>&amp;Välj språk</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>Al&amp;ternativ...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Webbuppdatering</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Besök</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>I&amp;déer</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>&amp;Supportinformation</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>Dagens &amp;tips</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Detaljer</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Sök</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Radera</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>&amp;Serienr</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Nästa kalibreringsdatum</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>Senaste &amp;kalibreringsdatum</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Överst</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>&amp;Nederst</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Vänster</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>&amp;Höger</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Förhandsgranska &amp;spänning/tid-diagram</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Förhandsgranska ström/&amp;tid-diagram</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Förhandsgranska spännings- &amp;och ström/tid-diagram</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Förhandsgranska st&amp;atistik</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Förhandsgranska allt-i-&amp;ett-sammanfattning</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Förhandsgranska &amp;datalista</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Förhandsgranska &amp;varaktighet</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Förhandsgranska data&amp;bassammanfattning</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Förhandsgranska databasens &amp;följesedel</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Förhandsgranska &amp;kalibreringshanterarens rapport</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Förhandsgranska diagram &amp;över spänningsobalans</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Förhandsgranska effektd&amp;iagram</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Förhandsgranska e&amp;nergidiagram</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Zooma för att passa</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Zoom &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Zooma &amp;till sidbredd</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>Ändringen sparades inte i databasen.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>Ändringen sparades inte i registret.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>Arkivet %1 skrevs, men databasen kunde inte rensas: den innehåller fortfarande alla sina poster.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Raderna %1 till %2 kunde inte läsas och visas inte.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Verktygsfält</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Uppgifter</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Ett fel uppstod vid låsning av databasen.  Kontrollera att databasens plats är korrekt.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>Strömkällans frekvens är inte rätt för den här enheten.  Välj rätt frekvens och försök igen.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>Uppdateringsservern omdirigerade till en adress som inte kan läsas. Inget hämtades därifrån.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>Uppdateringsservern omdirigerade för många gånger eller i en slinga. Inget hämtades.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>Uppdateringsservern omdirigerade till %s, vars certifikat inte är betrott. Inget hämtades därifrån.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 är ingen vanlig fil.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Ingen kopia av filen kunde sparas: %1</translation>
    </message>
</context>
</TS>
