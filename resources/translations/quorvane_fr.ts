<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 n&apos;a pas la bonne syntaxe. Séparez les intervalles et les pages par &apos;,&apos;, définissez les intervalles avec &apos;-&apos; et veillez à ce qu&apos;ils ne se chevauchent pas.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflit dans les réglages recto verso</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Définition des pages non valide</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Les réglages recto verso sont en conflit. Voulez-vous les corriger ?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indiquez les pages ou les intervalles séparés par des virgules. Un intervalle est formé de deux nombres séparés par un trait d&apos;union. Exemple : 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Reliure côté long</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Reliure côté court</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflit dans les options avancées</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflit dans la mise en page</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Propriétés de l&apos;imprimante</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Les options de mise en page sont en conflit. Voulez-vous les corriger ?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Certaines options avancées sont en conflit. Voulez-vous les corriger ?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Certaines options sont en conflit. Veuillez les corriger.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Fichier d&apos;aide de Quorvane introuvable</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Erreur à l&apos;ouverture du fichier d&apos;aide.  Veuillez vérifier qu&apos;un navigateur web est configuré.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>Vous pouvez aussi ouvrir le manuel à la main dans un navigateur web : %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Impossible de démarrer le navigateur web. Veuillez vérifier qu&apos;il est correctement configuré.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de la création de la fenêtre.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;affichage de la fenêtre.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de la conversion du nombre</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Compte %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Par défaut)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>Le port COM sélectionné est déjà utilisé.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Voulez-vous vraiment utiliser ce port COM ?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>Port COM </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> n&apos;a pas pu être ouvert.  Voulez-vous vraiment l&apos;utiliser ?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>État</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Opération en cours</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Inconnu</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>Le fichier de correction d&apos;étalonnage est corrompu ou vide, ou a été créé avec une autre version de PROGRAM_NAME.  Veuillez vérifier que vous utilisez la dernière version de PROGRAM_NAME.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Si vous utilisez la dernière version, veuillez contacter le support technique.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>Le fichier de correction d&apos;étalonnage a été créé avec une autre version de PROGRAM_NAME.  Veuillez installer une version plus récente pour ouvrir le fichier de correction d&apos;étalonnage.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du traitement des données téléchargées depuis le Varilog %1.  Veuillez contacter Pellmor Ltd pour obtenir de l&apos;aide.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Lecture des données de l&apos;enregistreur</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> Ko reçus</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Traitement des données - Veuillez patienter...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier.  Veuillez vérifier que :-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Vous disposez des droits de lecture et d&apos;écriture sur le dossier dans lequel vous souhaitez enregistrer.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Erreur</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;ouverture du fichier.  Veuillez vérifier que :-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Vous disposez des droits de lecture et d&apos;écriture sur le dossier à partir duquel vous souhaitez ouvrir.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Ce fichier est trop volumineux pour être un enregistrement et n&apos;a pas été ouvert.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier.  Veuillez vérifier que vous disposez des droits d&apos;écriture sur le dossier dans lequel vous souhaitez enregistrer.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Date/Heure</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>État du réseau</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>PROGRAM_NAME a détecté que le fichier utilise un format plus récent, non pris en charge par cette version.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Pour ouvrir ce fichier, veuillez mettre à jour votre version de PROGRAM_NAME.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Version actuelle du fichier :</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Version de fichier prise en charge :</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Erreur de chargement du fichier de données IL720</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Cet enregistrement contient des mesures sur la ou les voies %s que son format de fichier ne peut pas conserver.  Enregistrer sans elles ?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Un problème s&apos;est produit lors du chargement de votre fichier.  Le fichier est peut-être endommagé.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Problème de lecture du fichier - il n&apos;est peut-être pas valide.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Un problème est survenu lors de la conversion des données reçues - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>La configuration ne peut pas être envoyée à l&apos;enregistreur : une valeur de configuration est hors de la plage acceptée par l&apos;enregistreur.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>L&apos;appareil connecté a renvoyé un numéro de série corrompu.  Veuillez vérifier votre connexion et réessayer.  Veuillez également vous assurer qu&apos;aucun logiciel de synchronisation de PDA ou de téléphone mobile, tel que ActiveSync, HotSync ou TrueSync, n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Si le problème persiste, veuillez contacter votre distributeur local ou Pellmor Ltd. pour plus d&apos;informations.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>L&apos;appareil connecté a renvoyé un numéro de série inconnu.  Veuillez vérifier que vous utilisez la dernière version de Quorvane, qui prend en charge votre modèle.  Si le problème persiste, veuillez contacter votre distributeur local ou Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Impossible de communiquer avec l&apos;enregistreur - le port COM est déjà utilisé.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Veuillez fermer toutes les applications susceptibles d&apos;utiliser le port COM, telles que ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du chargement des données du gestionnaire d&apos;étalonnage.  Veuillez contacter votre distributeur local ou Pellmor Ltd. pour plus d&apos;informations.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement des données du gestionnaire d&apos;étalonnage.  Veuillez contacter votre distributeur local ou Pellmor Ltd. pour plus d&apos;informations.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Erreur de pointeur nul</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Erreur d&apos;enregistrement de la base de données.  Veuillez vérifier que l&apos;emplacement de la base de données est correct.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>un autre utilisateur</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Cette base de données est utilisée par </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Elle n&apos;a pas été remplacée.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> existe déjà.  Voulez-vous le remplacer ?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Abandon de la création de la base de données d&apos;exemple.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Abandon de la création de la nouvelle base de données.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> n&apos;existe pas.  Veuillez faire un autre choix.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> n&apos;est pas une base de données valide.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Veuillez faire un autre choix.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>Un fichier nommé qvane.db a été trouvé dans le répertoire de Quorvane.  Il a été configuré comme votre base de données.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>La base de données reste en lecture seule jusqu&apos;à ce qu&apos;elle soit de nouveau chargée.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>Le fichier actuellement configuré comme base de données n&apos;existe pas.  Veuillez utiliser « Changer de base de données » dans le menu « Outils » pour corriger cela.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Erreur de lecture de la base de données.  Veuillez vérifier que l&apos;emplacement de la base de données est correct.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Une exception s&apos;est produite</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>La base de données est actuellement utilisée par </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Vous pourrez seulement consulter la base de données et analyser des fichiers de données jusqu&apos;à ce que la base de données soit de nouveau libre.  Voulez-vous continuer ?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>Le fichier de verrouillage de la base de données semble corrompu.  Veuillez utiliser Outils-&gt;Options-&gt;Base de données pour essayer de le réinitialiser.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>La base de données n&apos;est plus utilisée - vous y avez maintenant un accès complet.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Enregistrements : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Bon d&apos;expédition et instructions</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Adresse de retour :</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Adresse d&apos;expédition :</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Instructions de livraison :</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Archiver la base de données</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Nom du fichier d&apos;archive</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>L&apos;archivage de la base de données des enregistreurs enregistre toutes les fiches d&apos;enregistreur, sauf les plus récentes, dans un nouveau fichier de base de données, et supprime les fiches archivées de la base de données principale.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>La base de données archivée peut être consultée en la sélectionnant comme base de données avec l&apos;option de menu « Changer de base de données ».</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archiver</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Annuler</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Nom du fichier d&apos;archive de la base de données</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Archive de base de données Quorvane</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Un nom de fichier d&apos;archive doit être sélectionné.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Désolé, la base de données est en lecture seule - vous ne pouvez pas archiver cette base de données.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Archivage de la base de données terminé !</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>L&apos;archive ne peut pas être la base de données elle-même.  Veuillez choisir un autre fichier.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Désolé, la base de données est en lecture seule - vous ne pouvez pas modifier une fiche</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>La base de données n&apos;a pas pu être copiée dans l&apos;archive : rien n&apos;a été archivé.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Enregistrer les informations</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Quitter</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>N° de série</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Type de modèle</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Type de boîtier</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Fréquence</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Date du dernier étalonnage</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Date du prochain étalonnage</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Alerte à l&apos;échéance de l&apos;étalonnage</translation>
    </message>
    <message id="Nominal 1">
        <source></source>
        <translation>Nominal 1</translation>
    </message>
    <message id="Nominal 2">
        <source></source>
        <translation>Nominal 2</translation>
    </message>
    <message id="Cal. Value %1">
        <source></source>
        <translation>Valeur étal. %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Remarques</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Veuillez utiliser uniquement les touches 0-9 et A-F pour saisir le n° de série.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Veuillez saisir le n° de série à 5 chiffres, par ex. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Veuillez saisir le type de modèle.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Veuillez saisir la fréquence.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Veuillez saisir le type de boîtier.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Veuillez vous assurer que la date du prochain étalonnage est postérieure à la date du dernier étalonnage.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Veuillez saisir les informations suivantes avant de continuer :</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Gestionnaire d&apos;étalonnage</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Ajouter</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Effacer</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Trier par</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Voulez-vous vraiment supprimer la fiche sélectionnée ?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Désolé, impossible d&apos;exporter les informations sans avoir d&apos;abord ajouté des enregistreurs.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Le fichier d&apos;exportation n&apos;a pas pu être écrit.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>L&apos;exportation est terminée.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Rapport du gestionnaire d&apos;étalonnage Quorvane</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Vous devez saisir des informations avant de pouvoir imprimer ou prévisualiser le rapport du gestionnaire d&apos;étalonnage.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Informations sur le site</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Détails du site</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nom</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Adresse</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Téléphone</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>N° de réf.</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Détails d&apos;expédition</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Date prévue/de retour</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Rappel envoyé</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Informations sur l&apos;enregistreur</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>ID de l&apos;appareil</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>N° de modèle</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Taille mémoire</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Nom de fichier</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Informations de configuration</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Rentré</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Sorti, en retard</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Sorti</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Non envoyé</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Voulez-vous vraiment supprimer cette fiche ?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Imprimer</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Impressions disponibles</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Résumé de la base de données</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Bordereau</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Paramètres d&apos;impression</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Copies</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Nombre de copies</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Rechercher</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Dossier de départ :</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Fichiers trouvés :</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Nom de fichier sélectionné :</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Recherche en cours :</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Arrêter</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Cette fonction de recherche n&apos;est pas compatible avec l&apos;arborescence de ce lecteur.  Veuillez contacter le support technique si vous ne trouvez pas la base de données manuellement.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Dossier de départ :</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Aucun fichier n&apos;a été sélectionné.  Pour lancer une recherche, double-cliquez sur le dossier de départ et appuyez sur « Rechercher maintenant ».  Sinon, appuyez sur « Annuler » pour terminer la recherche</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Aucun fichier n&apos;a été sélectionné.  Si vous avez trouvé le fichier recherché, sélectionnez-le et appuyez sur « OK ».  Si vous avez terminé la recherche, appuyez sur « Annuler ».</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Nom d&apos;utilisateur de la base de données</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Veuillez saisir votre nom complet :</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>Le nom ci-dessus sert à identifier la personne qui utilise actuellement la base de données.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Vous devez saisir un nom pour continuer.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Liste des bases de données</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Fiches de la base de données</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Historique</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Enregistreur</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Clic droit pour les opérations</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Rechercher</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Rechercher :</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Suivant</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Base de données - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Désolé, la base de données est en lecture seule - vous ne pouvez pas supprimer une fiche</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Fin de la liste atteinte, fiche introuvable.  Cliquez sur « Suivant » pour relancer la recherche depuis le début de la liste.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Désolé, impossible d&apos;exporter une base de données vide.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>La base de données n&apos;a pas pu être exportée.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Vous n&apos;avez pas sélectionné d&apos;entrée dans l&apos;onglet actuel de la base de données, ou cet onglet ne contient aucune donnée.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Veuillez sélectionner un onglet de la base de données contenant des données avant de relancer l&apos;impression ou l&apos;aperçu.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Base de données Quorvane</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Base de données d&apos;archive Quorvane</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Assistant de base de données</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Bienvenue dans Quorvane !</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Cet assistant vous permet de sélectionner une nouvelle base de données Quorvane.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Comme c&apos;est la première fois que vous lancez Quorvane, vous devez maintenant configurer la base de données.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Veuillez choisir l&apos;une des options ci-dessous et cliquer sur « Suivant » pour continuer.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Créer une nouvelle base de données</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Créer une base de données d&apos;exemple (à des fins de démonstration)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Utiliser une base de données existante</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Choisir la base de données existante à utiliser</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Si vous connaissez le nom de fichier de la base de données, veuillez le saisir ci-dessous.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>Sinon, cliquez sur « Rechercher » pour que l&apos;assistant trouve tous les fichiers Quorvane valides sur votre disque.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Choisir la base de données</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Un nom par défaut a été choisi pour la base de données.  Vous pouvez le modifier si vous le souhaitez.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Choisir le nom de la nouvelle base de données</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Créer la base de données</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Choisir le nom de la base de données d&apos;exemple</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Base de données d&apos;exemple</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Précédent</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Suivant &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Terminer</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Fermer</translation>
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
        <translation>Configuration de la nouvelle base de données réussie !</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Une nouvelle base de données a été créée.  Cliquez sur « Fermer » pour quitter l&apos;assistant.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Configuration de la base de données d&apos;exemple réussie !</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Une base de données d&apos;exemple a été créée ; elle vous permettra de découvrir et de présenter les fonctions de Quorvane.  Cliquez sur « Fermer » pour quitter l&apos;assistant.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Configuration de la base de données existante réussie !</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Vous pouvez maintenant continuer à utiliser votre base de données avec cette version de Quorvane.  Cliquez sur « Fermer » pour quitter l&apos;assistant.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Vous n&apos;avez pas encore configuré la base de données.  Voulez-vous vraiment fermer cet assistant ?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Configuration du bordereau</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Aide</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Titre du bordereau</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>En-tête de l&apos;adresse d&apos;expédition</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>En-tête des instructions de livraison</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Instructions de livraison</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>Le logo de la société peut être modifié dans la configuration du système.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Imprimer le résumé de configuration</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Adressage</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>En-tête de l&apos;adresse de retour</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Ligne</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Adresse de retour</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Utiliser une image personnalisée</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Remarque :  les images personnalisées ne doivent pas dépasser 81x81 pixels</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Instructions pour l&apos;utilisateur</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Format du papier</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Mise en page</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Fichier image introuvable -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Rétablissement de l&apos;image par défaut.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Les paramètres du bordereau n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Ouvrir</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Images bitmap</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane ne prend en charge que les images bitmap (.bmp) pour les instructions pour l&apos;utilisateur.  Veuillez sélectionner une image bitmap.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Cette opération rétablira les valeurs par défaut de tous les paramètres du bordereau et effacera vos paramètres actuels.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Configuration terminée !</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>L&apos;enregistreur a été configuré avec succès !</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Vous pouvez maintenant déconnecter l&apos;enregistreur en toute sécurité.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Voulez-vous imprimer le bordereau d&apos;expédition ?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Non</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Oui</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Connexion à l&apos;enregistreur sur COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Vérification de l&apos;état de la batterie</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Mesure de la tension de la batterie</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de la lecture de la tension de la batterie de l&apos;enregistreur.  Veuillez contacter le support technique.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> mois restant(s)</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Impossible de se connecter à l&apos;enregistreur.  Vérifiez les connexions.  Veuillez également vous assurer qu&apos;aucun logiciel de synchronisation de PDA ou de téléphone mobile, tel que ActiveSync, HotSync ou TrueSync, n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Un autre appareil a été détecté sur le port série.  Le processus d&apos;étalonnage a donc été interrompu.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>L&apos;appareil a été changé !  Veuillez réessayer avec le bon appareil, ou cliquez sur « Fermer » et réessayez.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Veuillez appuyer sur le bouton Start Logging de votre enregistreur, puis sur OK pour continuer.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Une erreur d&apos;étalonnage s&apos;est produite !  Vérifiez que le câble série est correctement branché et que l&apos;appareil est raccordé au secteur.  Veuillez réessayer.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Écriture de la valeur d&apos;étalonnage</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Veuillez cocher la case pour confirmer que vous disposez d&apos;une alimentation de référence propre, et sélectionner sa fréquence, avant de continuer.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Lecture des informations de configuration de l&apos;enregistreur</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 voies</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 voies</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 voies</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 voie</translation>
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
        <translation>Vous devez saisir la même valeur pour la tension d&apos;étalonnage et le courant d&apos;étalonnage de cet enregistreur, par ex. 230V et 230A.  Veuillez modifier les valeurs avant de continuer.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Quorvane n&apos;a pas pu détecter le n° de modèle de votre enregistreur.  Veuillez contacter votre distributeur local ou Pellmor Ltd pour plus d&apos;informations.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Auto-étalonnage</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Prêt à écrire la valeur d&apos;étalonnage dans l&apos;enregistreur !</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Réussi</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Voulez-vous enregistrer les informations d&apos;étalonnage de cet enregistreur dans la base de données du gestionnaire d&apos;étalonnage ?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Étalonné avec Quorvane</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;ajout des informations d&apos;étalonnage à la base de données du gestionnaire d&apos;étalonnage.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>Port COM</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Trouvé</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Existe mais est utilisé par une autre application</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Enregistreur détecté !</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Connecté mais numéro de série non valide</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Introuvable</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Erreur d&apos;ouverture du port COM</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Erreur de communication avec le port COM</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Récupérés</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>octets.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>L&apos;opération s&apos;est terminée avec succès.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Les informations de configuration de l&apos;enregistreur contiennent des données incorrectes.  Veuillez relancer la lecture des données de cet enregistreur.  Si le problème persiste, veuillez contacter votre distributeur local ou Pellmor Ltd. pour plus d&apos;informations.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Échec de la lecture</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Un problème s&apos;est produit lors de l&apos;ouverture du fichier de données.  Si le problème persiste, veuillez redémarrer Quorvane et réessayer.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Si les problèmes continuent, veuillez contacter Pellmor Ltd. pour obtenir conseil.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane a ouvert le nombre maximal de fichiers de données et ne peut plus télécharger d&apos;enregistreurs.  Veuillez fermer des fichiers ou redémarrer Quorvane et réessayer.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Lecture des informations d&apos;identification de l&apos;enregistreur</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Cet enregistreur a été configuré pour </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>mais ne contient aucune donnée enregistrée.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Interrogation de la version du micrologiciel de l&apos;enregistreur</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>La version du micrologiciel n&apos;a pas pu être lue.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Cet enregistreur ne dispose pas de la version de micrologiciel requise pour la lecture des données à 9600 bit/s.  Veuillez contacter Pellmor Ltd ou votre distributeur local pour obtenir conseil.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Démarrage à la connexion, enregistrement circulaire</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Démarrage par bouton, arrêt quand plein</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Démarrage à la connexion de la tension, arrêt quand plein</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>OU</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Démarrage à la connexion, arrêt quand plein</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Période d&apos;intégration</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Configuré le</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Tension de seuil</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Enregistrement pendant</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>L&apos;autonomie de la batterie de cet enregistreur est faible.  Voulez-vous vraiment continuer ?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>L&apos;autonomie de la batterie de cet enregistreur est en dehors des limites de service.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Voulez-vous configurer l&apos;IL720 connecté avec une tension de seuil de</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Voulez-vous configurer le</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>connecté avec une période d&apos;intégration de</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>donnant une durée d&apos;enregistrement de</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(h:min:s)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Vous êtes sur le point d&apos;écraser cet enregistreur.  Vous perdrez toutes les données précédentes ; voulez-vous vraiment continuer ?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Vous n&apos;avez pas saisi tous les détails. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Vous avez choisi de configurer un</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> mais le modèle connecté est un</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Vos options de configuration seront modifiées pour correspondre au modèle connecté.  Veuillez vérifier que vos options de configuration sont correctes.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Trois tentatives consécutives de programmation de cet enregistreur ont échoué.  Veuillez consulter le fichier d&apos;aide.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Échec de l&apos;écriture</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Écriture réussie</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Configuration écrite dans</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Écriture des informations de configuration dans l&apos;enregistreur</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Les paramètres d&apos;étalonnage actuels de cet appareil ne permettent pas de définir une tension de seuil.  Veuillez contacter Pellmor Ltd pour obtenir conseil.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>Les paramètres d&apos;étalonnage actuels de cet appareil ne permettent pas une tension de seuil supérieure à</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Veuillez contacter Pellmor Ltd pour obtenir conseil.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>tentative</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Vérification des informations de configuration dans l&apos;enregistreur</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Chaîne de configuration vide</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>La lecture depuis l&apos;enregistreur remplacera cette configuration. Êtes-vous sûr ?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Lecture réussie</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Configuration lue depuis</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Lecture du n° de série de l&apos;enregistreur</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Étalonner l&apos;enregistreur</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Quitter l&apos;étalonnage</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Assistant d&apos;étalonnage</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>L&apos;assistant d&apos;étalonnage vous permet de réétalonner votre enregistreur avec une alimentation de référence propre.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Sélectionnez la fréquence de votre alimentation et confirmez qu&apos;il s&apos;agit d&apos;une alimentation de référence propre.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Je dispose d&apos;une alimentation de référence propre</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Connectez ensuite votre enregistreur au PC avec le câble série et appuyez sur « Suivant ».</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Veuillez patienter pendant que Quorvane tente de se connecter à votre enregistreur...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Veuillez confirmer ci-dessous la tension et/ou le courant d&apos;étalonnage de votre enregistreur.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Tension d&apos;étalonnage :</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Courant d&apos;étalonnage :</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Lorsque les valeurs d&apos;étalonnage sélectionnées vous conviennent, appuyez sur Suivant pour continuer.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Raccordez l&apos;enregistreur à l&apos;alimentation de référence en tension et/ou en courant.  Appuyez sur le bouton Étalonner pour étalonner votre enregistreur avec les valeurs sélectionnées.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>IMPORTANT :  si votre enregistreur possède un bouton Start, APPUYEZ dessus et MAINTENEZ-LE enfoncé avant et pendant l&apos;étalonnage !</translation>
    </message>
    <message id="Hex:">
        <source></source>
        <translation>Hex :</translation>
    </message>
    <message id="Dec:">
        <source></source>
        <translation>Déc :</translation>
    </message>
    <message id="The Logger has been calibrated.">
        <source></source>
        <translation>L&apos;enregistreur a été étalonné.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Pour conserver une trace permanente des paramètres d&apos;étalonnage de l&apos;enregistreur, utilisez la fonction Imprimer le rapport.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Étalonner un autre enregistreur</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Information</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Impossible de se connecter à l&apos;enregistreur</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>PROGRAM_NAME ne parvient pas à se connecter à votre enregistreur sur le port COM indiqué</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>PROGRAM_NAME ne parvient pas à se connecter à votre enregistreur sur le port COM indiqué.  Causes possibles :</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Si vous utilisez un enregistreur USB ou un convertisseur USB-&gt;RS-232, veuillez lancer ci-dessous l&apos;assistant de détection automatique du port COM pour vérifier que le port COM attribué n&apos;a pas changé.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Lancer l&apos;assistant de détection automatique du port COM</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuer</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>&amp;Aide</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Récupération des données</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>La récupération des données s&apos;utilise lorsqu&apos;un enregistreur contient des données que PROGRAM_NAME ne vous permet pas de télécharger.

Veuillez noter que la récupération des données lit TOUTES les données de l&apos;enregistreur : vous pouvez donc recevoir des données de sessions d&apos;enregistrement précédentes.

Une fois la récupération des données terminée, veuillez sélectionner Lire les données comme d&apos;habitude pour lire l&apos;enregistreur.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Étape 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Retirez puis remettez la batterie de l&apos;enregistreur</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Étape 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Cliquez sur ce bouton</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Étape 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Appareil = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Étape 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Écriture des paramètres dans l&apos;appareil</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Étape 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Vérification des modifications</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Étape 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Cliquez ici pour quitter</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Assistant de détection automatique du port COM</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Détecter automatiquement le port COM auquel votre enregistreur est connecté</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>PROGRAM_NAME détecte maintenant automatiquement les ports COM disponibles sur votre PC.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Veuillez noter qu&apos;un port COM déjà utilisé par un autre appareil, tel qu&apos;un téléphone mobile ou un PDA, ou par un logiciel de synchronisation tel que ActiveSync, HotSync ou TrueSync, ne sera pas disponible.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>Vérification des ports COM...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Résultats</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>PROGRAM_NAME recherche maintenant automatiquement des enregistreurs connectés sur vos ports COM.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>Des ports COM ont été trouvés, mais ils sont déjà utilisés par un autre appareil ou une autre application</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>Les ports COM suivants ont été trouvés sur votre PC, mais ils sont actuellement indisponibles car utilisés par un autre appareil ou une autre application.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Cela signifie que des ports COM existent sur votre PC, mais qu&apos;ils sont déjà utilisés par autre chose.  Causes possibles :</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Aucun port COM n&apos;a été trouvé</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>Aucun port COM n&apos;a été trouvé sur votre PC.  Un port COM en état de marche est nécessaire pour utiliser PROGRAM_NAME avec des enregistreurs.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Causes possibles :</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>Aucun enregistreur détecté sur vos ports COM</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>Aucun enregistreur n&apos;a pu être détecté sur les ports COM trouvés sur votre PC.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Votre enregistreur a été détecté sur :</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Vous pouvez maintenant continuer à utiliser PROGRAM_NAME.  Veuillez noter que si vous débranchez puis rebranchez un adaptateur USB-&gt;RS-232, vous devrez peut-être relancer cet assistant.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Veuillez cliquer sur Terminer pour continuer à utiliser PROGRAM_NAME.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Vérification...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Batterie</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Durée d&apos;enregistrement</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (moyenne glissante sur 10 minutes)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Seconde(s)</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minute(s)</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Durée d&apos;enregistrement maximale :</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Autonomie de la batterie </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Tension</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Numéro de référence</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Autonomie de la batterie inconnue</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Configuration modifiée mais non écrite</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Cette configuration n&apos;a pas été écrite dans un enregistreur. Voulez-vous quitter ?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>Les documents d&apos;expédition n&apos;ont pas été imprimés. Voulez-vous imprimer le bordereau maintenant ?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>Terminal RS-232</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>Les informations de déséquilibre de tension ne sont disponibles que pour des données triphasées provenant d&apos;un :</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Aucun</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> à </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Analyse des données</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Nombre total de mesures par voie</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Voie</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Ignorées</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Phase-phase</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Tension moyenne globale</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Date</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Heure</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Commentaires</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>moy</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>moy/heure</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>ETotal</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> jours </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Courant</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Tension/Courant</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Durée</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Durée en pourcentage</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>Nombre de mesures</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Masquer les courants de durée nulle</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Masquer les valeurs de durée nulle</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Masquer les tensions de durée nulle</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>jours</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>semaines</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x Voie </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Total horaire d&apos;énergie</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Données enregistrées</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Point de mesure</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Déséquilibre de tension (méthode exacte)</translation>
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
        <translation> secondes</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> minutes</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Nominal 1 :</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Nominal 2 :</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Mode d&apos;enregistrement</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Méthode d&apos;enregistrement</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Type d&apos;enregistreur</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Nombre de voies utilisées</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Pourcentage</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Ampères</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Volts/Ampères</translation>
    </message>
    <message id="Volts">
        <source></source>
        <translation>Volts</translation>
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
        <translation>Mesures comprises dans</translation>
    </message>
    <message id="+/-">
        <source></source>
        <translation>+/-</translation>
    </message>
    <message id="to">
        <source></source>
        <translation>à</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>de</translation>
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
        <translation>Sélection des voies Varilog</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Fenêtre transparente</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Afficher tous les max &amp;&amp; min</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Afficher uniquement la moyenne</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Affichées</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Paramètres des voies</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Commentaire</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Ajouter un commentaire</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Commentaire :</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Voie :</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Copier l&apos;analyse des données dans le presse-papiers</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Masquer les</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>première(s) valeur(s) du graphique pour le calcul des statistiques</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Pour désactiver l&apos;option « Masquer les valeurs en début de graphique pour le calcul des statistiques », veuillez aller dans l&apos;onglet Graphiques de Outils-&gt;Options.  Veuillez noter que vous devez rouvrir les fichiers de données Quorvane actuellement ouverts pour que les modifications prennent effet.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Aller à la date/heure</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Exporter la durée</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Veuillez sélectionner la date/heure que vous souhaitez afficher dans le graphique/la liste des données.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Date de début de la moyenne</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Date de fin de la moyenne</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Comparer des graphiques</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Faire défiler la base de temps</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Curseur en croix</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Zoom avant</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Zoom arrière</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Afficher / masquer la tolérance</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Afficher / masquer le marqueur 1</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Afficher / masquer le marqueur 2</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Afficher / masquer la moyenne</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>Ph-N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>Ph-Ph</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Informations sur le graphique</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Afficher / masquer les informations sur le graphique</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Options du graphique</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Graphiques</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Informations sur le graphique - Voie 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Voies de courant</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Voies de tension</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Statistiques</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Infos client</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Enregistreur de coupures</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Désactivé</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Activé</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Masquer le dernier événement</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Les données incluent tous les événements</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Nombre total de mesures</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Seuil de tension</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>Nbre de voies utilisées</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Coordonnées du client</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>N° de téléphone</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Début de la coupure</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Fin de la coupure</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Durée de la coupure</translation>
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
        <translation>État de l&apos;alimentation</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Les données ignorent le dernier événement</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Enregistrer les données</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Exporter les données</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Fichier texte</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Impossible d&apos;écrire le fichier</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Ces données ont été lues depuis un enregistreur, mais n&apos;ont pas été enregistrées.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Voulez-vous les enregistrer ?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Voulez-vous enregistrer les modifications apportées à</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Imprimer les grandeurs statistiques calculées</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Graphique courant/temps</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimer le graphique courant/temps de la zone actuellement affichée à l&apos;écran</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Graphique tension et courant/temps</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimer le graphique tension et courant/temps de la zone actuellement affichée à l&apos;écran</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Graphique tension/temps</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimer le graphique tension/temps de la zone actuellement affichée à l&apos;écran</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Imprimer le diagramme statistique et les grandeurs statistiques calculées</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Désolé, la plage indiquée n&apos;est pas valide</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Liste des données</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Fichiers d&apos;enregistreur de coupures</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Pour effectuer un zoom avant, sélectionnez le coin supérieur gauche de la zone à agrandir dans le graphique en cliquant avec le bouton gauche de la souris et en le maintenant enfoncé.  Déplacez ensuite le curseur de la souris vers le coin inférieur droit de la zone à agrandir et relâchez le bouton gauche de la souris.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Pour effectuer un zoom arrière, appuyez sur le bouton Zoom arrière ou sélectionnez un point du graphique en cliquant avec le bouton gauche de la souris et en le maintenant enfoncé.  Déplacez ensuite la souris vers le haut et vers la gauche, puis relâchez le bouton gauche de la souris.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Pour déplacer la vue du graphique, maintenez le bouton droit de la souris enfoncé et déplacez la souris.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Position de la légende</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Position du curseur :</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Tension estimée :</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Facteur de puissance :</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Ordre d&apos;empilement</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Énergie totale</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>Graphique 3D</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Unité %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Coût par kWh :</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du calcul des informations de puissance.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du calcul des informations d&apos;énergie.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Données de l&apos;enregistreur</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>L&apos;exportation des enregistrements n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Fichiers Varilog (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Masquer les zéros en fin de graphique</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Afficher les commentaires</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Commenter sur le graphique les mesures anormales hors tolérances</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Copier les informations dans le presse-papiers</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Plage de courant</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Valeurs d&apos;étalonnage</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>N° de référence</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Voulez-vous vraiment commenter sur le graphique les mesures anormales hors tolérances ?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Veuillez noter que cela supprimera les commentaires de graphique que vous avez ajoutés.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de la localisation du commentaire.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Voulez-vous vraiment supprimer ce commentaire ?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Le fichier n&apos;a pas pu être écrit :</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Vos données ont été exportées avec succès.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Exporter le déséquilibre de tension</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Vos données de déséquilibre de tension ont été exportées.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Statistiques Quorvane</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Vous avez choisi d&apos;imprimer/prévisualiser le résumé tout-en-un avec :</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- Votre sélection de voies de tension/courant de la section Graphiques</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Si vous souhaitez modifier ces options, veuillez sélectionner « Non » et retourner dans les sections Graphiques et Statistiques pour modifier votre sélection.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Résumé tout-en-un Quorvane</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>L&apos;impression de la liste des données créera environ</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>pages.  Voulez-vous vraiment continuer ?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Liste des données Quorvane</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Durée Quorvane</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Graphique de déséquilibre de tension Quorvane</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Graphique de puissance Quorvane</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Graphique d&apos;énergie Quorvane</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Résumé tout-en-un</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Graphique de déséquilibre de tension</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Graphique de puissance</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Graphique d&apos;énergie</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Zoom sur la plage de tension inférieure</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Zoom sur la plage de tension supérieure</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Informations statistiques</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Afficher / masquer les statistiques</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Statistiques de courant</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Statistiques de tension</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Mesures dont le déséquilibre de tension est dans la limite de 2 % :</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Mesures dont le déséquilibre de tension dépasse 2 % :</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Déséquilibre de tension :</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du calcul des informations de déséquilibre de tension exact.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du calcul des informations de déséquilibre de tension simple.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du calcul des informations de déséquilibre de tension.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Page</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Rapport d&apos;étalonnage Quorvane</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>Nbre de voies</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>Ancien ID de l&apos;appareil</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>Nouvel ID de l&apos;appareil</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Voie %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Informations d&apos;étalonnage</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Tension d&apos;étalonnage</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Courant d&apos;étalonnage</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Valeur nominale</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Page </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>EN RETARD</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Résumé de la base de données Quorvane</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Résumé de la configuration :</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>De :</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Date d&apos;expédition :</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Numéro de référence :</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Nom :</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Adresse :</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Téléphone :</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>N° de référence :</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Nom de fichier :</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Date de configuration de l&apos;enregistreur :</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Nombre total de mesures :</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Date du premier événement :</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Date du dernier événement :</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Tension de seuil :</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>N° de série :</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>N° de modèle :</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>ID de l&apos;appareil :</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Graphique tension/temps Quorvane</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Les données incluent tous les événements</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Tension affichée :</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Phase-neutre</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Plage de courant :</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>et</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Statistiques phase-phase :</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Statistiques phase-neutre :</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Statistiques de courant :</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Statistiques de tension et de courant :</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Statistiques de tension :</translation>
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
        <translation>Méthode d&apos;enregistrement :</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>Nbre de voies :</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Date de début de la moyenne :</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Date de fin de la moyenne :</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Remarques :</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Min :</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Moy :</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Max :</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Énergie horaire totale :</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Coût/heure :</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;accès au logo de la société.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Veuillez contacter Pellmor Ltd pour obtenir de l&apos;aide.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Sélectionner le format du papier</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Veuillez sélectionner ci-dessous le format du papier sur lequel vous imprimez.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Veuillez sélectionner le format du papier avant de continuer.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Impression</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Impression en cours </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Préparation ...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Options d&apos;impression/aperçu</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Toutes les valeurs échantillonnées</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Plage sélectionnée</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Imprimer en couleur les valeurs hors tolérance</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Ne plus poser cette question</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>À :</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Aperçu du rapport</translation>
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
        <translation>Sélectionnez une page de 1 à %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Aller à la page &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Votre rapport n&apos;a pas pu être enregistré.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Votre rapport a été enregistré.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Quorvane n&apos;a pas trouvé le filtre d&apos;exportation PDF.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Votre rapport a été enregistré en PDF.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Aucune imprimante n&apos;est configurée sur cet ordinateur.  Voulez-vous plutôt enregistrer le rapport en fichier PDF ?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Version </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Mentions de copyright</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Correction d&apos;étalonnage :</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Informations :</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Micrologiciel :</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Lire les informations de l&apos;enregistreur</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Version du fichier</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Version des données</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Erreur de fichier</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Non disponible</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>À propos</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Impossible de démarrer le client de messagerie. Vérifiez qu&apos;il est correctement configuré.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Lecture des informations du micrologiciel de l&apos;enregistreur</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Envoyer le fichier de données par e-mail</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Quitter sans envoyer</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Compte :</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>Cc :</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>Cci :</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(séparez plusieurs adresses e-mail par le symbole ;)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Objet :</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Fichier :</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Compresser le fichier de données avant l&apos;envoi par e-mail</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>Envoi de l&apos;e-mail...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Interrompu suite à une erreur.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de la compression du fichier de données avant l&apos;envoi par e-mail.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Erreur lors de l&apos;ajout du fichier en pièce jointe à l&apos;e-mail.  Veuillez contacter le support technique</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi du fichier de données par e-mail.  Veuillez vérifier vos options de messagerie.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>E-mail envoyé avec succès</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Votre fichier de données a été envoyé par e-mail.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Saisissez le nom de votre société</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Veuillez saisir le nom de votre société :</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Description de l&apos;anomalie (veuillez nous indiquer ce que vous faisiez avant le message d&apos;erreur - par exemple le téléchargement d&apos;un enregistreur, l&apos;affichage d&apos;un graphique, la configuration d&apos;un enregistreur pour un enregistrement - ainsi que toute autre information utile) :</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Envoyer au support par e-mail avec le compte par défaut</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Continuer à travailler avec Quorvane</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Quitter Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Veuillez nous excuser pour la gêne occasionnée : Quorvane a rencontré un problème.  Pour nous aider à améliorer Quorvane, veuillez nous envoyer les informations ci-dessous avec le bouton E-mail ci-dessous, ou les envoyer manuellement par e-mail à</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>Quorvane a rencontré une erreur !</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Si vous rencontrez des problèmes avec Quorvane, veuillez nous envoyer les informations ci-dessous avec le bouton E-mail ci-dessous, ou les envoyer manuellement par e-mail à</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Informations pour le support</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>Les informations pour le support ont été copiées dans le presse-papiers.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>La fermeture de Quorvane peut entraîner une perte de données.  Voulez-vous continuer ?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Vos options de messagerie n&apos;ont pas été configurées pour le compte par défaut.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Voulez-vous configurer vos options de messagerie maintenant ?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Vos informations pour le support ont été envoyées par e-mail avec succès.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Vos informations pour le support ont été envoyées par e-mail.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi des informations pour le support par e-mail.  Veuillez vérifier vos options de messagerie.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Vos options de messagerie n&apos;ont pas été configurées pour ce compte.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Vous devez saisir une adresse e-mail dans À : avant d&apos;envoyer un e-mail.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Un destinataire, l&apos;objet ou le nom de l&apos;expéditeur contient un saut de ligne, ce que l&apos;e-mail ne permet pas.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Erreur de connexion au serveur SMTP.  Veuillez vérifier vos options de messagerie.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Le certificat du serveur n&apos;a pas pu être vérifié.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>La langue de Quorvane sera réinitialisée en anglais.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Erreur de chargement des curseurs</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Version</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Le fichier de paramètres n&apos;a pas pu être écrit.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane a ouvert le nombre maximal de fichiers de données et ne peut plus en ouvrir.  Veuillez fermer des fichiers ou redémarrer Quorvane et réessayer.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Cet enregistrement d&apos;enregistreur de coupures ne contient aucun événement : il n&apos;y a rien à afficher.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Aucune donnée ouverte.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Début :</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Fin :</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du réglage de l&apos;alerte de la base de données.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors du réglage de l&apos;alerte d&apos;étalonnage.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Exporter les informations d&apos;étalonnage</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>E&amp;xporter sous...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>&amp;Configurer l&apos;enregistreur...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>&amp;Lire l&apos;enregistreur...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>&amp;Ouvrir la base de données...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Choisir la langue</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Cascade</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Mise à jour par Internet</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Suggestions</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Astuce du jour</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>À &amp;propos...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Exporter</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Lire l&apos;enregistreur</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Base de données</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Vérifier la batterie</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Fichier</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>A&amp;ctions</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>&amp;Outils</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Tâches</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Données utilisateur</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Détails du fichier</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Détecter le port COM</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Système</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Fichiers Quorvane</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Fichiers Varilog</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>Fichier </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> est introuvable.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Veuillez redémarrer Quorvane pour que le changement de langue prenne entièrement effet.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Exporter la base de données</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Vous devez enregistrer votre fichier de données avant de pouvoir l&apos;envoyer par e-mail.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Options</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Configurez votre port COM et modifiez d&apos;autres paramètres de PROGRAM_NAME</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Général</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Enregistrer les modifications et quitter</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>Comptes de messagerie</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>Paramètres du serveur SMTP</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>Paramètres de messagerie</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Veuillez noter que les fichiers de données actuellement ouverts doivent être rechargés avant que <byte value="xd"/>les modifications prennent effet.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Veuillez noter que les modifications de l&apos;apparence de la barre d&apos;outils ou de la barre de boutons « Outlook » ne prendront effet qu&apos;après le redémarrage de Quorvane.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Compte de messagerie</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>Les paramètres du serveur SMTP du compte sélectionné peuvent être modifiés dans la section Paramètres du serveur SMTP.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Utiliser comme compte par défaut</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Nom du compte</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Mon adresse e-mail</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Adresse e-mail À : (séparez plusieurs adresses e-mail par le symbole ;)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>Message de l&apos;e-mail</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>Les paramètres ci-dessous concernent uniquement le compte de messagerie sélectionné.</translation>
    </message>
    <message id="Server:">
        <source></source>
        <translation>Serveur :</translation>
    </message>
    <message id="Port:">
        <source></source>
        <translation>Port :</translation>
    </message>
    <message id="You have entered an invalid SMTP Port.">
        <source></source>
        <translation>Vous avez saisi un port SMTP non valide.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Voulez-vous accepter le port par défaut 25 ?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Communications avec l&apos;enregistreur</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Actualiser</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Périphérique série</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Pour déterminer automatiquement le port COM correct de votre PC, veuillez connecter un enregistreur par USB/RS232 et lancer l&apos;assistant de détection automatique du port COM depuis le menu Outils de PROGRAM_NAME.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Vitesse de communication</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Remarque : la vitesse de communication ne s&apos;applique pas aux V1-32 et V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Paramètres généraux</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Format du papier :</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Symbole monétaire :</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Saisissez votre symbole monétaire ou sélectionnez-le dans la liste déroulante ci-dessus.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>décimales</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Format de sortie des valeurs :</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Remarque : le D3-600 est toujours affiché avec 2 décimales.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Afficher la barre de boutons et d&apos;informations de style « Outlook »</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Alerte si le retour d&apos;un enregistreur est en retard dans la base de données</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Rechercher une mise à jour une fois par semaine</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Logo de la société</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Cet écran vous permet de choisir un logo à placer sur les impressions.  Ce logo apparaîtra aussi sur le bordereau d&apos;expédition imprimé.<byte value="xd"/>
<byte value="xd"/>
Veillez à ce que le logo choisi tienne dans la fenêtre d&apos;aperçu.  (Il doit être inférieur à 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Utiliser un logo personnalisé</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Aperçu</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Configuration de l&apos;enregistreur</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Modifier</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Avertissement</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Ne faites ceci que si vous êtes ABSOLUMENT certain que personne n&apos;utilise Quorvane avec cette base de données.  Ne pas tenir compte de cet avertissement peut entraîner une perte de données.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>Le bouton ci-dessous supprime de force le verrou de la base de données.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Supprimer le verrou</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Dépannage</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>millisecondes</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Délai de communication</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Remarque : ce délai s&apos;applique uniquement aux VC6, VC6B et I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Appliquer la correction d&apos;étalonnage à toutes les données téléchargées/fichiers ouverts</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Paramètres d&apos;optimisation de la tension</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Tension cible de l&apos;optimisation</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Lors de l&apos;optimisation, ignorer les tensions moyennes enregistrées inférieures à </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Pourcentage d&apos;optimisation de la tension par défaut</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automatique (les périphériques série dans leur ordre)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Aucun périphérique série ne porte ce numéro.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Répertoire par défaut des fichiers de données</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane ne prend en charge que les images bitmap (.bmp) pour le logo de la société.  Veuillez sélectionner une image bitmap.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>Ce fichier n&apos;est pas une image bitmap valide.  Veuillez choisir un autre fichier.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Choisir un logo personnalisé</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Fichiers bitmap (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Cette action peut entraîner une perte de données si la base de données est actuellement ouverte par un autre utilisateur.  Voulez-vous vraiment continuer ?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>Le verrou de la base de données a été libéré.  Voulez-vous ouvrir la base de données ?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Le verrou de la base de données n&apos;a pas pu être libéré.  Veuillez redémarrer Quorvane et réessayer.  Si le problème persiste, contactez le support technique.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Paramètres des graphiques</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Masquer les valeurs en début de graphique pour le calcul des statistiques</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Mettre automatiquement le graphique à l&apos;échelle</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Nombre de points de données supplémentaires à supprimer</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Nombre de points de données à ignorer</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Remarque : l&apos;activation de cette option désactive les options de plage de courant/tension.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Traiter automatiquement les valeurs après la lecture des données d&apos;un enregistreur</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Ajouter un commentaire avec le texte ci-dessous à toutes les valeurs hors de la bande de tolérance</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Imprimer la zone EN50160 en jaune</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Afficher la zone EN50160 en jaune</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Valeurs de la zone EN50160 (en pourcentage du nominal) :</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Affichage des données par défaut</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Les éléments cochés sont affichés par défaut dans les graphiques.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Voie %1 :</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Bandes de tolérance</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Premier marqueur du graphique</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Second marqueur du graphique</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Commentaires du graphique</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Paramètres de puissance / d&apos;énergie</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Facteur de puissance par défaut</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Coût par kWh par défaut</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Remarque : le symbole monétaire est défini dans les paramètres généraux.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Tension par défaut</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Remarque : cette tension s&apos;applique aux I1, I3, I3R, I3N et I6, qui ne mesurent pas de tension.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Paramètres des couleurs des graphiques</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Personnalisée...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Tension/courant min.</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Tension/courant moy. </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Tension/courant max.</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Personnalisée</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Remarque : les options de plage sont désactivées si l&apos;option « Mettre automatiquement le graphique à l&apos;échelle » est activée.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Tolérance supérieure</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Tolérance inférieure</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Paramètres de tension alternative</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Tension nominale</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Monophasé / phase-neutre</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Paramètres de courant alternatif</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Courant nominal</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Ignorer les valeurs de courant inférieures à </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% (échelle de mesure)</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Toutes les valeurs (avant correction d&apos;étalonnage) inférieures au pourcentage de seuil ci-dessus seront mises à 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Paramètres de tension continue</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Pour commencer à utiliser Quorvane, cliquez sur le bouton « Quitter ».</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Afficher ces astuces à chaque démarrage de Quorvane</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Nouvelle astuce</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Astuce</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Votre version :</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Dernière version :</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Téléchargé :</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Restant :</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Débit :</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Publiée le</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Veuillez patienter pendant que Quorvane recherche une version plus récente !</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>Transfert terminé avec le code</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Erreur : %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Un délai de lecture a expiré pendant le téléchargement de la mise à jour.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de la recherche de mise à jour de Quorvane par Internet.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Voulez-vous visiter le site web Varilog ?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>Une nouvelle version de Quorvane est disponible !</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>Votre Quorvane est à jour !</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>Le fichier de mise à jour n&apos;a pas été téléchargé entièrement</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Téléchargement terminé !</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier de mise à jour sur votre ordinateur.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Une erreur s&apos;est produite lors de la vérification du contenu de la mise à jour.  Veuillez réessayer.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>La mise à jour téléchargée n&apos;a pas pu être vérifiée et a été supprimée.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>Votre mise à jour de Quorvane est téléchargée !  Veuillez cliquer sur </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> pour installer cette nouvelle mise à jour.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Quorvane doit se fermer pour pouvoir appliquer la mise à jour.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Voulez-vous poursuivre la mise à jour ?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>La mise à jour va maintenant être installée.  Une fois la mise à jour terminée, veuillez redémarrer Quorvane normalement.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>dans</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> Ko/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Vous devez ouvrir au moins un fichier à comparer avant de pouvoir imprimer ou prévisualiser.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Rapports</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lmoy</translation>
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
        <translation>Comparer plusieurs graphiques</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Fichiers ouverts</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Ouvrir des fichiers à comparer</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Fermer le fichier en surbrillance</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Afficher la légende</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Détails</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>N° de téléphone :</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>N° de réf. :</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Vous avez déjà ouvert le nombre maximal de 6 fichiers à comparer.  Veuillez fermer un fichier et réessayer.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Ouvrir plusieurs graphiques à comparer</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Le fichier sélectionné ne provient pas d&apos;un enregistreur Pellmor et ne peut pas être utilisé avec Quorvane.  Veuillez contacter votre distributeur local ou Pellmor Ltd. pour plus d&apos;informations.</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>Le fichier sélectionné ne peut pas être utilisé avec la fonction Comparer plusieurs graphiques.  Veuillez vérifier que vous disposez de la dernière version de Quorvane.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Vous devez sélectionner un fichier à fermer.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Déséquilibre de tension (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Puissance (kW)</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Tension et courant</translation>
    </message>
    <message id="Energy (kWh)">
        <source></source>
        <translation>Énergie (kWh)</translation>
    </message>
    <message id="Hz">
        <source></source>
        <translation>Hz</translation>
    </message>
    <message id="Quorvane Graph Comparison">
        <source></source>
        <translation>Comparaison de graphiques Quorvane</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Noir</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Marron</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Vert</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Olive</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Bleu marine</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Violet</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Sarcelle</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Gris</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Argent</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Rouge</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Citron vert</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Jaune</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Bleu</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fuchsia</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Cyan</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Blanc</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Vert monnaie</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Bleu ciel</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Crème</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Gris moyen</translation>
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
        <translation>Barre de défilement</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Arrière-plan</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Titre actif</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Titre inactif</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Menu</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Fenêtre</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Cadre de fenêtre</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Texte de menu</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Texte de titre</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Bordure active</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Bordure inactive</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Espace de travail de l&apos;application</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Sélection</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Texte en surbrillance</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Face des boutons</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Ombre des boutons</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Texte grisé</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Texte des boutons</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Texte du titre inactif</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Surbrillance des boutons</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>Ombre foncée 3D</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>Lumière 3D</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Texte d&apos;info-bulle</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Arrière-plan d&apos;info-bulle</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Élément survolé</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Dégradé du titre actif</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Dégradé du titre inactif</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Surbrillance de menu</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Barre de menus</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Valeur anormale</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Fichier de données Quorvane</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>Fichier de données Quorvane ci-joint.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Voie %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Date de configuration de l&apos;enregistreur</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Date du premier événement</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Date du dernier événement</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Réf.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>L&apos;appareil connecté est un Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, qui ne peut pas être utilisé avec cette version de Quorvane.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Veuillez contacter Pellmor Ltd. pour obtenir la version V2.5.3 de Quorvane, compatible avec le </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Veuillez vérifier que vous utilisez la dernière version de Quorvane.  Si la mise à jour ne résout pas le problème, veuillez contacter Pellmor Ltd. pour plus d&apos;informations.</translation>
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
        <translation>Démarrage au branchement, arrêt quand plein</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Démarrage au branchement, enregistrement circulaire</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Date de retour</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Date prévue</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Rappel</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Emplacement masqué de la BD</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Ouvrez le boîtier et branchez l&apos;enregistreur sur la prise.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Le voyant rouge s&apos;allume : laissez enregistrer.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Lorsque le voyant vert s&apos;allume, débranchez-le de la prise.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Placez l&apos;enregistreur dans son emballage.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Appelez ce numéro.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Alerte</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Valeur étal. 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Valeur étal. 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Valeur étal. 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Valeur étal. 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Valeur étal. 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Valeur étal. 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copier</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Imprimer le bordereau</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Effacer cette fiche</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Imprimer l&apos;élément sélectionné</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Aperçu de l&apos;élément sélectionné</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Détails</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Afficher les détails de la fiche sélectionnée de la base de données.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Rechercher une fiche dans la base de données.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Effacer la fiche actuellement sélectionnée de la base de données.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Assistant de base de données - Bienvenue</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Assistant de base de données - Rechercher une base de données existante</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Assistant de base de données - Créer une nouvelle base de données</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Assistant de base de données - Créer une base de données d&apos;exemple</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Assistant de base de données - Terminé !</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Impression de test</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Non étalonné</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Absent</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Échec</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Interrompu</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Un délai d&apos;attente a expiré pendant la lecture des données de l&apos;enregistreur.  Veuillez vérifier votre connexion et réessayer.  Veuillez également vous assurer qu&apos;aucun logiciel de synchronisation de PDA ou de téléphone mobile, tel que ActiveSync, HotSync ou TrueSync, n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Aucune donnée n&apos;a été reçue de l&apos;enregistreur.  Veuillez vérifier votre connexion et réessayer.  Veuillez également vous assurer qu&apos;aucun logiciel de synchronisation de PDA ou de téléphone mobile, tel que ActiveSync, HotSync ou TrueSync, n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Une erreur s&apos;est produite pendant la lecture des données de l&apos;enregistreur.  Veuillez vérifier votre connexion et réessayer.  Veuillez également vous assurer qu&apos;aucun logiciel de synchronisation de PDA ou de téléphone mobile, tel que ActiveSync, HotSync ou TrueSync, n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Un problème de communication (erreur de ligne) a été détecté !  Veuillez vérifier votre connexion et réessayer.  Veuillez également vous assurer qu&apos;aucun logiciel de synchronisation de PDA ou de téléphone mobile, tel que ActiveSync, HotSync ou TrueSync, n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Le système n&apos;a pas pu vérifier la configuration de l&apos;enregistreur.  Veuillez vérifier les connexions et réessayer.  Veuillez également vous assurer qu&apos;aucun logiciel de synchronisation de PDA ou de téléphone mobile, tel que ActiveSync, HotSync ou TrueSync, n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Écrire</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Écrire la configuration dans l&apos;enregistreur</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Lire</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Lire la configuration de l&apos;enregistreur</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Effacer</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Effacer tous les champs</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Vérifier l&apos;autonomie de la batterie de l&apos;enregistreur</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Afficher la boîte de dialogue Options</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Quitter la configuration</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Date de configuration</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Dernière opération</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Voies</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>Les informations de puissance ne sont disponibles que pour des données provenant d&apos;un :</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>Les informations d&apos;énergie ne sont disponibles que pour des données provenant d&apos;un :</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Tension la plus basse enregistrée</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Courant le plus bas enregistré</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Courant moyen global</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Tension la plus haute enregistrée</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Courant le plus haut enregistré</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Durée de la période d&apos;enregistrement</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Nombre de coupures</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Durée minimale d&apos;une coupure</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Durée moyenne d&apos;une coupure</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Durée maximale d&apos;une coupure</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Délai avant la première coupure</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Délai moyen entre les coupures (depuis la date du premier événement)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Nombre moyen de coupures par semaine</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Nombre moyen de coupures par mois</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Nombre de coupures commençant de jour (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Nombre de coupures commençant de nuit (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Pourcentage du temps sous tension</translation>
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
        <translation>Énergie (voie </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Puissance (voie </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>ID de l&apos;appareil 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Tension estimée utilisée pour les calculs de puissance/d&apos;énergie</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Facteur de puissance estimé utilisé pour les calculs de puissance/d&apos;énergie</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Coût/kWh estimé utilisé pour les calculs de coût de l&apos;énergie</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Consommation totale d&apos;énergie</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Coût total</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Phase-phase </translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Min</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Moy</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Max</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Curseur</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Actualiser le graphique de puissance</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Coût moyen/heure</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Actualiser le graphique d&apos;énergie</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Graphiques des données</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Puissance</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Énergie</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Statistiques des données</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Déséquilibre de tension</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Optimisation de la tension</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Enregistreur de tension triphasé Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Enregistreur six voies Varilog (version tension)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Enregistreur de tension et de courant triphasé Varilog</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Enregistreur de tension et de courant Varilog</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Enregistreur de courant triphasé Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Enregistreur six voies Varilog</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Graphique courant/temps Quorvane</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Graphique tension et courant/temps Quorvane</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V ou A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Afficher le déséquilibre de tension (exact)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Afficher le déséquilibre de tension (simple)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Afficher le déséquilibre de tension (exact et simple)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Déséquilibre de tension (simple)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Fréquence :</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>État :</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Envoyé :</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Prévu/retour :</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Rappel :</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Mesures dont le déséquilibre de tension est dans la limite de 2 % (méthode exacte) :</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Mesures dont le déséquilibre de tension dépasse 2 % (méthode exacte) :</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Coût/kWh :</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Consommation totale :</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Coût total :</translation>
    </message>
    <message id="Reports">
        <source></source>
        <translation>Rapports</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Aperçu de la sélection</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Aperçu des éléments sélectionnés</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Imprimer le graphique temporel et les statistiques sur une seule page</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Imprimer la liste des durées</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimer le graphique de déséquilibre (disponible uniquement sur certains enregistreurs)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimer le graphique de puissance (disponible uniquement sur certains enregistreurs)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimer le graphique d&apos;énergie (disponible uniquement sur certains enregistreurs)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Aller à la première page</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Aller à la page précédente</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Aller à la dernière page</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Aller à la page...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Enregistrer sous</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message id="Tel:">
        <source></source>
        <translation>Tél. :</translation>
    </message>
    <message id="Fax:">
        <source></source>
        <translation>Fax :</translation>
    </message>
    <message id="Email:">
        <source></source>
        <translation>E-mail :</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>Web :</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Vous utilisez actuellement une base de données d&apos;exemple Quorvane.  Voulez-vous plutôt sélectionner une autre base de données ?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Vous utilisez actuellement une base de données Quorvane archivée.  Voulez-vous plutôt sélectionner une autre base de données ?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>Le fichier sélectionné provient d&apos;un ancien modèle d&apos;enregistreur que cette version de Quorvane ne peut pas utiliser.  Une ancienne version de Quorvane, disponible auprès de Pellmor Ltd., permet de le lire.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Vos options de messagerie n&apos;ont pas été configurées pour ce compte.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Paramètres du PC</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Enregistreurs</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Compte de messagerie sélectionné</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Détails du serveur SMTP</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>Paramètres du port COM</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Paramètres de téléchargement de l&apos;enregistreur</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Période d&apos;intégration par défaut</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Fichier de base de données</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Supprimer le verrou de la base de données</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Délai de communication pour les enregistreurs 6 voies</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Correction d&apos;étalonnage</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Tension/courant &gt; tolérance</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Tension/courant &lt; tolérance</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Lignes de tolérance</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Tension/courant moyen</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Tension/courant nominal</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Ligne de marqueur sur le graphique</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Traitement des valeurs hors tolérance</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>Zone EN50160 du graphique</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Éléments du graphique</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Tension par défaut pour la puissance/l&apos;énergie sans mesure de tension</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Couleurs des informations/marqueurs du graphique</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Couleurs des voies du graphique</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Tension supérieure de l&apos;axe Y</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Tension inférieure de l&apos;axe Y</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Courant supérieur de l&apos;axe Y</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Courant inférieur de l&apos;axe Y</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Courant par défaut 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Courant par défaut 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Tension par défaut 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Tension par défaut 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Paramètres de tension monophasée / phase-neutre</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Paramètres de tension phase-phase</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Plage de tension</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Valeur de tension minimale</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Ignorer V inférieure à</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Paramètres de courant</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Valeur de courant minimale</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Ignorer le courant inférieur à</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 et VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Ignorer la tension inférieure à</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Quormax vous permet de comparer facilement (sur un seul écran) différents fichiers de données. Avec la fonction Comparer plusieurs graphiques, vous pouvez rechercher des problèmes liés ou afficher plusieurs phases sur le même écran !</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>L&apos;aperçu avant impression de Quormax vous permet de voir chacune de vos impressions avant de les imprimer - pour être sûr que l&apos;impression correspond à ce que vous souhaitez !</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Enregistrez en PDF Acrobat et bien plus !</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>En cliquant sur le bouton « Enregistrer le rapport » de la fenêtre d&apos;aperçu avant impression, vous pouvez exporter en PDF Acrobat, en RTF (compatible Microsoft Word) et bien plus avec Quormax !</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Enregistrez les dates d&apos;étalonnage des enregistreurs</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Quormax dispose d&apos;un gestionnaire d&apos;étalonnage qui enregistre les dates de réétalonnage des enregistreurs. Une liste imprimable vous aide à tenir vos documents à jour et une alerte simple vous signale lorsqu&apos;un enregistreur doit être étalonné.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Envoyez des fichiers de données par e-mail</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Vous souhaitez partager un fichier de données avec un collègue ?  Avec Quormax, cliquez simplement sur le bouton E-mail pour envoyer le fichier accompagné de votre propre message !</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Suggestion de fonction</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Si vous souhaitez voir une fonction dans Quorvane, veuillez cliquer sur le bouton Suggestion de fonction et dites-nous ce que vous aimeriez. La plupart des demandes des clients sont intégrées à Quorvane !</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Support amélioré pour Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Si vous rencontrez des problèmes avec Quorvane, veuillez cliquer sur l&apos;option Informations pour le support du menu Aide.  Vous pouvez envoyer automatiquement par e-mail des informations sur tout problème à notre équipe de support !</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Consultez les données de l&apos;enregistreur de coupures</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Quorvane vous permet désormais de consulter les fichiers de données de l&apos;enregistreur de coupures IL720 - plus besoin d&apos;un programme et d&apos;une base de données d&apos;enregistreurs séparés !</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Alerte de la base de données</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>La nouvelle alerte de la base de données vous indique automatiquement si le retour d&apos;un enregistreur chez un client est en retard.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Cliquez sur Mise à jour par Internet pour vérifier que votre Quorvane est à jour - pour ne manquer aucune nouvelle fonction ni correction de Quorvane !</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Mettre à jour maintenant !</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Mettre à jour plus tard</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Installer la mise à jour maintenant !</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Annuler la mise à jour</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>Le fichier se termine au milieu d&apos;un enregistrement.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Voulez-vous utiliser la base de données Quorvane existante ?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Voulez-vous utiliser la base de données Brismere existante ?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Rechercher à nouveau les ports COM</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Rechercher à nouveau les enregistreurs</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Pour les enregistreurs USB, les pilotes du port COM virtuel ne sont pas correctement installés.  Veuillez contacter votre responsable informatique.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Votre port COM n&apos;est pas correctement installé.  Veuillez contacter votre responsable informatique.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Un logiciel de synchronisation de téléphone mobile ou de PDA tel que TrueSync, ActiveSync ou HotSync est installé.  Il doit être fermé avant d&apos;utiliser le port COM.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>IMPORTANT : de nombreux convertisseurs USB-&gt;RS-232 n&apos;appliquent pas correctement la norme RS-232.  Veuillez contacter le support pour acheter un convertisseur agréé.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Une autre application qui utilise le port COM ne l&apos;a pas correctement fermé, ce qui empêche les autres programmes de l&apos;utiliser.  Veuillez redémarrer votre PC et réessayer.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Votre PC n&apos;a pas de port COM.  Nous recommandons d&apos;utiliser un convertisseur USB-&gt;RS-232 pour ajouter un port COM à votre PC.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Aucun enregistreur n&apos;est connecté au port COM de votre PC.  Veuillez vérifier que l&apos;enregistreur est relié à votre PC et que toutes les connexions sont bien enfoncées.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Les piles de votre enregistreur sont épuisées.  Veuillez remplacer les piles de votre enregistreur.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Un autre programme qui utilise le port COM ne l&apos;a pas correctement fermé, ce qui empêche les autres programmes de l&apos;utiliser.  Veuillez redémarrer votre PC et réessayer.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Votre convertisseur USB-&gt;RS-232 n&apos;est pas compatible avec l&apos;enregistreur.  De nombreux convertisseurs USB-&gt;RS-232 sont défectueux et n&apos;appliquent pas correctement la norme RS-232 ; ils ne fonctionnent donc pas avec l&apos;enregistreur.  Veuillez contacter le support pour acheter un convertisseur agréé.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Vous utilisez un ordinateur portable dont le port RS-232 ne respecte pas correctement la norme RS-232.   Un problème courant : certains portables fournissent une tension de port de 3,3 V, non conforme et trop faible pour que l&apos;enregistreur fonctionne.  Veuillez contacter le support pour obtenir des conseils.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Vous utilisez un ordinateur portable dont le port USB ne respecte pas correctement la norme USB.   Un problème courant : certains portables fournissent une tension USB de 3,3 V, non conforme et trop faible pour que les enregistreurs USB ou le convertisseur USB-&gt;RS-232 fonctionnent correctement avec l&apos;enregistreur.  

Veuillez utiliser un concentrateur USB à alimentation externe, ce qui peut résoudre le problème.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>Afficher P%1</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>Afficher EHourlyTotal</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>Afficher E%1</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Votre convertisseur USB-&gt;RS-232 n&apos;est pas compatible avec l&apos;enregistreur.  De nombreux convertisseurs USB-&gt;RS-232 sont défectueux et n&apos;appliquent pas correctement la norme RS-232 ; ils ne fonctionnent donc pas avec l&apos;enregistreur.  Veuillez contacter le support pour obtenir des conseils.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Vous utilisez un ordinateur portable dont le port RS-232 ne respecte pas correctement la norme RS-232.   Un problème courant : certains portables fournissent une tension de port de 3,3 V, non conforme et trop faible pour que l&apos;enregistreur fonctionne.  Veuillez contacter le support pour obtenir des conseils.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Vous utilisez un ordinateur portable dont le port USB ne respecte pas correctement la norme USB.   Un problème courant : certains portables fournissent une tension USB de 3,3 V, non conforme et trop faible pour que les enregistreurs USB ou le convertisseur USB-&gt;RS-232 fonctionnent correctement avec l&apos;enregistreur.

Veuillez utiliser un concentrateur USB à alimentation externe, ce qui peut résoudre le problème.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>La mise à jour par Internet n&apos;utilise que des adresses sécurisées (https). Cette adresse n&apos;a pas été utilisée : %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Ces caractères ne peuvent pas être conservés dans un fichier d&apos;enregistrement et seraient enregistrés sous la forme « ? » : %1

Enregistrer quand même ?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>ligne</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>Le fichier a été conservé sous le nom %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Ces caractères ne peuvent pas être conservés dans la base de données des appareils et seraient enregistrés sous la forme « ? » : %1

Enregistrer quand même ?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>L&apos;écriture dans le dossier %1 a échoué : %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>Le dossier %1 se trouve sur un lecteur en lecture seule.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>Le dossier %1 ne permet pas à cet utilisateur d&apos;y créer ou d&apos;y remplacer des fichiers.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>Le fichier %1 est un lien qui appartient à un autre utilisateur.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>Le fichier %1 est en lecture seule pour cet utilisateur.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>Dans le dossier %1, seul le propriétaire d&apos;un fichier peut le remplacer, et %2 appartient à un autre utilisateur.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Les lignes à partir de la ligne %1 n&apos;ont pas pu être lues et ne sont pas affichées.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (lignes %2 à %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Ces entrées n&apos;ont pas pu être lues et ne sont pas affichées : %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>Le registre n&apos;est réécrit que lorsqu&apos;une entrée est ajoutée, modifiée ou supprimée ; ce qui n&apos;est pas affiché ne reste alors que dans la copie conservée.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Vous ne pouvez pas utiliser le port COM %1 : votre utilisateur n&apos;a pas l&apos;autorisation d&apos;ouvrir son périphérique.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>Le périphérique appartient au groupe « %1 ». Demandez à l&apos;administrateur de cet ordinateur de rendre votre utilisateur membre de ce groupe (par exemple avec la commande : sudo usermod -a -G %1 $USER), puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>Le périphérique ne donne à aucun groupe un accès qui pourrait être accordé à votre utilisateur. L&apos;administrateur de cet ordinateur doit accorder à votre utilisateur l&apos;accès au périphérique lui-même (par exemple avec une règle udev pour le périphérique).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Existe, mais vous n&apos;avez pas l&apos;autorisation de l&apos;utiliser</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>Des ports COM ont été trouvés, mais vous n&apos;avez pas l&apos;autorisation de les utiliser</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>Les ports COM suivants ont été trouvés sur votre PC, mais votre utilisateur n&apos;a pas le droit de les ouvrir.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Les ports COM suivants ont été trouvés, mais votre utilisateur n&apos;a pas le droit de les ouvrir ; aucun enregistreur n&apos;a donc pu y être recherché :</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>PROGRAM_NAME ne parvient pas à se connecter à votre enregistreur sur le port COM indiqué.  En voici la raison :</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>L&apos;enregistreur a cessé d&apos;envoyer après %1 caractères sur %2.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>Le fichier de mise à jour dépasse 512 Mio et n&apos;a pas été téléchargé.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>La mise à jour téléchargée n&apos;est pas plus récente que cette version de Quorvane et a été supprimée.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Utilisé selon les termes de la Licence publique générale limitée GNU version 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Utilisé selon les termes de la Licence publique générale GNU version 3 ou ultérieure (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Utilisé selon les termes de la licence BSD à trois clauses.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Utilisé selon les termes de la licence curl (dérivée de la licence MIT/X).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Utilisé selon les termes de la licence Apache 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Utilisé selon les termes de la licence zlib.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Les images des commandes. Utilisées selon les termes de la Licence publique générale limitée GNU version 3 ou ultérieure (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Utilisé selon les termes de la licence BSD à deux clauses.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Ce programme est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU telle que publiée par la Free Software Foundation, soit la version 3 de la Licence, soit (à votre choix) toute version ultérieure.

Ce programme est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE ; sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER.  Consultez la Licence publique générale GNU pour plus de détails.

Vous devriez avoir reçu une copie de la Licence publique générale GNU avec ce programme.  Sinon, consultez https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>Le code source de cette version est l&apos;archive %1 fournie avec son paquet ; il est également proposé sur %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Logiciel libre sous la Licence publique générale GNU,
version 3 ou ultérieure, SANS AUCUNE GARANTIE :
voir les Mentions de copyright.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>jour</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Ces caractères ne peuvent être conservés ni dans le bloc de configuration de l&apos;enregistreur ni dans sa fiche de la base de données des appareils, et y seraient écrits sous la forme « ? » : %1

Écrire quand même ?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Votre nom est conservé en entier ici, mais le fichier de verrouillage de la base de données, qui indique aux autres utilisateurs qui détient la base de données, ne peut pas conserver ces caractères et les afficherait sous la forme « ? » : %1

Utiliser ce nom quand même ?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>&amp;Taille</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>A&amp;grandir</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>&amp;Laisser au premier plan</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Fermer</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Abandonner</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Réessayer</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Ignorer</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>&amp;Rapports...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>&amp;Fichiers récents</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Lire l&apos;enregistreur à &amp;9600 bit/s...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>&amp;Envoyer le fichier de données par e-mail</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Configuration du bordereau...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Archiver la base de données...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>Changer de &amp;base de données...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>&amp;Étalonner l&apos;enregistreur...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>&amp;Gestionnaire d&apos;étalonnage...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>Comparer &amp;des graphiques...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>&amp;Récupération des données...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;Terminal RS232...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>Assistant de détection automatique du &amp;port COM...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>Choisir la &amp;langue</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>&amp;Options...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>&amp;Mise à jour par Internet</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Visiter</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>S&amp;uggestions</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>&amp;Informations pour le support</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>&amp;Astuce du jour</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Détails</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Effacer</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>N° de &amp;série</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Date du prochain étalonnage</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>Date du dernier &amp;étalonnage</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Haut</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>&amp;Bas</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Gauche</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>&amp;Droite</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Aperçu du &amp;graphique tension/temps</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Aperçu du graphique &amp;courant/temps</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Aperçu du graphique &amp;tension et courant/temps</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Aperçu &amp;des statistiques</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Aperçu du &amp;résumé tout-en-un</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Aperçu de la &amp;liste des données</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Aperçu d&amp;e la durée</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Aperçu du résumé de la &amp;base de données</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Aperçu d&amp;u bordereau de la base de données</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Aperçu du rapport du gestionnaire d&apos;&amp;étalonnage</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Aperçu du gr&amp;aphique de déséquilibre de tension</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Aperçu du graphique de &amp;puissance</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Aperçu du grap&amp;hique d&apos;énergie</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Zoom &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Ajuster à la &amp;largeur</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>La modification n&apos;a pas été enregistrée dans la base de données.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>La modification n&apos;a pas été enregistrée dans le registre.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>L&apos;archive %1 a été écrite, mais la base de données n&apos;a pas pu être réduite : elle contient toujours tous ses enregistrements.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Les lignes %1 à %2 n&apos;ont pas pu être lues et ne sont pas affichées.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Tâches</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Une erreur de verrouillage de la base de données s&apos;est produite.  Veuillez vérifier que l&apos;emplacement de la base de données est correct.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>La fréquence de l&apos;alimentation ne convient pas à cet appareil.  Sélectionnez la bonne fréquence et réessayez.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>Le serveur de mise à jour a redirigé vers une adresse illisible. Rien n&apos;en a été téléchargé.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>Le serveur de mise à jour a redirigé trop de fois ou en boucle. Rien n&apos;a été téléchargé.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>Le serveur de mise à jour a redirigé vers %s, dont le certificat n&apos;est pas approuvé. Rien n&apos;en a été téléchargé.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Aucune copie du fichier n&apos;a pu être conservée : %1</translation>
    </message>
</context>
</TS>
