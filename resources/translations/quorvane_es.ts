<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Acceso directo</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 no tiene la sintaxis correcta. Use &apos;,&apos; para separar intervalos y páginas, &apos;-&apos; para definir intervalos, y compruebe que los intervalos no se solapan.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflicto en los ajustes de doble cara</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Definición de páginas no válida</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Los ajustes de doble cara están en conflicto. ¿Desea corregirlos?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indique las páginas o los intervalos separados por comas. Un intervalo se indica con dos números separados por un guion. Ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Encuadernación por el lado largo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Encuadernación por el lado corto</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflicto en las opciones avanzadas</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflicto en la configuración de página</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Las opciones de configuración de página están en conflicto. ¿Desea corregirlas?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Algunas opciones avanzadas están en conflicto. ¿Desea corregirlas?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Algunas opciones están en conflicto. Corríjalas.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>No se encuentra el archivo de ayuda de Quorvane</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Error al abrir el archivo de ayuda.  Asegúrese de que hay un navegador web configurado.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>También puede abrir el manual a mano en un navegador web: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>No se puede iniciar el navegador web. Asegúrese de que está configurado correctamente.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Se ha producido un error al crear la ventana.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Se ha producido un error al mostrar la ventana.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Se ha producido un error al intentar convertir el número</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Cuenta %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Predeterminado)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>El puerto COM seleccionado está en uso.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>¿Está seguro de que desea utilizar el puerto COM?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>Puerto COM </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> no se pudo abrir.  ¿Está seguro de que desea utilizarlo?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Estado</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Operación actual</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Desconocido</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>El archivo de corrección de calibración está dañado o vacío, o se creó con otra versión de PROGRAM_NAME.  Asegúrese de que utiliza la versión más reciente de PROGRAM_NAME.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Si utiliza la versión más reciente, póngase en contacto con el servicio de asistencia.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>El archivo de corrección de calibración se creó con otra versión de PROGRAM_NAME.  Actualice a una versión más reciente para abrir el archivo de corrección de calibración.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Se ha producido un error al procesar los datos descargados del Varilog %1.  Póngase en contacto con Pellmor Ltd para obtener asistencia.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>Leyendo datos del registrador</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> Kb recibidos</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>Procesando datos - Espere, por favor...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Se ha producido un error al guardar el archivo.  Asegúrese de que:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Tiene permisos de lectura y escritura en la carpeta en la que intenta guardar.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Se ha producido un error al abrir el archivo.  Asegúrese de que:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Tiene permisos de lectura y escritura en la carpeta desde la que intenta abrir.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Este archivo es demasiado grande para ser una grabación y no se ha abierto.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Se ha producido un error al guardar el archivo.  Asegúrese de que tiene permisos de escritura en la carpeta en la que intenta guardar.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Fecha/hora</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Estado del suministro</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>PROGRAM_NAME ha detectado que el archivo utiliza un formato más reciente que esta versión no admite.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Para abrir el archivo, actualice su versión de PROGRAM_NAME.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Versión del archivo actual:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Versión de archivo admitida:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Error al cargar el archivo de datos del IL720</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Esta grabación contiene lecturas en los canales %s que su formato de archivo no puede conservar.  ¿Desea guardar sin ellos?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Se ha producido un problema al intentar cargar el archivo.  Puede deberse a que el archivo esté dañado.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Problema al leer el archivo - puede que no sea válido.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Hay un problema con la conversión de los datos recibidos - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>La configuración no se puede enviar al registrador: un valor de configuración está fuera del rango que admite el registrador.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>La unidad conectada ha devuelto un número de serie dañado.  Compruebe la conexión y vuelva a intentarlo.  Asegúrese también de que no está ejecutando ningún software de sincronización de PDA o teléfono móvil, como ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Si los problemas persisten, póngase en contacto con su distribuidor local o con Pellmor Ltd. para obtener más información.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>La unidad conectada ha devuelto un número de serie desconocido.  Asegúrese de que utiliza la versión más reciente de Quorvane, compatible con su modelo.  Si los problemas persisten, póngase en contacto con su distribuidor local o con Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>No se puede comunicar con el registrador: el puerto COM está en uso.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Cierre todas las aplicaciones que puedan estar utilizando el puerto COM, como ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Se ha producido un error al cargar los datos del Administrador de calibración.  Póngase en contacto con su distribuidor local o con Pellmor Ltd. para obtener más información.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Se ha producido un error al guardar los datos del Administrador de calibración.  Póngase en contacto con su distribuidor local o con Pellmor Ltd. para obtener más información.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Error de puntero nulo</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Error al guardar la base de datos.  Asegúrese de que la ubicación de la base de datos es correcta.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>otro usuario</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Esta base de datos está siendo utilizada por </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  No se ha sustituido.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> ya existe.  ¿Desea sustituirlo?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>Se cancela la creación de la base de datos de ejemplo.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>Se cancela la creación de la nueva base de datos.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> no existe.  Elija otra opción.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> no es una base de datos válida.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Elija otra opción.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>Se ha encontrado un archivo llamado qvane.db en el directorio de Quorvane.  Se ha configurado como su base de datos.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>La base de datos permanece en solo lectura hasta que se vuelva a cargar.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>El archivo configurado como base de datos no existe.  Utilice &quot;Cambiar base de datos&quot; en el menú &quot;Herramientas&quot; para corregirlo.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Error al leer la base de datos.  Asegúrese de que la ubicación de la base de datos es correcta.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Se ha producido una excepción</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>La base de datos está siendo utilizada por </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Solo podrá ver la base de datos y analizar archivos de datos hasta que la base de datos vuelva a estar libre.  ¿Desea continuar?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>El archivo de bloqueo de la base de datos parece estar dañado.  Utilice Herramientas-&gt;Opciones-&gt;Base de datos para intentar restablecerlo.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>La base de datos ya no está en uso: ahora tiene acceso completo a ella.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Registros : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Nota de envío e instrucciones</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Dirección de devolución:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Dirección de envío:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Instrucciones de entrega:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Archivar base de datos</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Nombre del archivo histórico</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>Al archivar la base de datos de registradores se guardan todos los registros de registradores, excepto los más recientes, en un nuevo archivo de base de datos, y se eliminan los registros archivados de la base de datos principal.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>La base de datos archivada puede consultarse seleccionándola como base de datos en la opción de menú &apos;Cambiar base de datos&apos;.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archivar</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Nombre del archivo histórico de la base de datos</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Archivo histórico de base de datos de Quorvane</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Debe seleccionar un nombre de archivo histórico.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Lo sentimos, la base de datos es de solo lectura: no puede archivar esta base de datos.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>¡Archivado de la base de datos completado!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>El archivo histórico no puede ser la propia base de datos.  Elija otro archivo.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Lo sentimos, la base de datos es de solo lectura: no puede modificar un registro</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>La base de datos no se pudo copiar al archivo histórico, por lo que no se ha archivado nada.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Guardar información</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Salir</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>N.º de serie</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Tipo de modelo</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Tipo de caja</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Frecuencia</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Fecha de la última calibración</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Fecha de la próxima calibración</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Avisar cuando venza la calibración</translation>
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
        <translation>Valor cal. %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notas</translation>
    </message>
    <message id="Please only use the keys 0-9 and A-F when entering the Serial No.">
        <source></source>
        <translation>Utilice solo las teclas 0-9 y A-F al introducir el n.º de serie.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Introduzca el n.º de serie de 5 dígitos, p. ej. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Introduzca el tipo de modelo.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Introduzca la frecuencia.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Introduzca el tipo de caja.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Asegúrese de que la fecha de la próxima calibración es posterior a la fecha de la última calibración.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Introduzca la siguiente información antes de continuar:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Administrador de calibración</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Añadir</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Actualizar</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Borrar</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Ordenar por</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>¿Está seguro de que desea eliminar el registro seleccionado?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Lo sentimos, no se puede exportar la información sin añadir antes registradores.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>No se pudo escribir el archivo de exportación.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>La exportación se ha completado.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Informe del Administrador de calibración de Quorvane</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Debe introducir información antes de poder imprimir o ver la vista preliminar del informe del Administrador de calibración.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Información de la ubicación</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Datos de la ubicación</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nombre</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Dirección</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Teléfono</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>N.º de ref.</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Datos del envío</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Fecha de envío</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Fecha prevista/de entrada</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Recordatorio enviado</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Información del registrador</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>ID de unidad</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>N.º de modelo</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Tamaño de memoria</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Nombre de archivo</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Información de configuración</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Dentro</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Fuera, con retraso</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Fuera</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>No enviado</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>¿Está seguro de que desea eliminar este registro?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Imprimir</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Impresiones disponibles</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Resumen de la base de datos</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Albarán</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Configuración de impresión</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Copias</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Número de copias</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Buscar</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Carpeta inicial:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Buscar ahora</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>Aceptar</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Archivos encontrados:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Nombre de archivo seleccionado:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>Buscando:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Detener</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Esta función de búsqueda no es compatible con la estructura de directorios de esta unidad.  Póngase en contacto con el servicio técnico si no encuentra la base de datos manualmente.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Carpeta inicial:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>No se ha seleccionado ningún archivo.  Si desea realizar una búsqueda, haga doble clic en la carpeta inicial y pulse &quot;Buscar ahora&quot;.  En caso contrario, pulse &quot;Cancelar&quot; para terminar la búsqueda</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>No se ha seleccionado ningún archivo.  Si ha encontrado el archivo que busca, selecciónelo y pulse &quot;Aceptar&quot;.  Si ha terminado de buscar, pulse &quot;Cancelar&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Nombre de usuario de la base de datos</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Introduzca su nombre completo:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>El nombre anterior se utiliza para identificar quién está utilizando la base de datos.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Debe introducir un nombre para continuar.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Lista de la base de datos</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Registros de la base de datos</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Historial</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Registrador</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Haga clic con el botón derecho para ver las operaciones</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Buscar</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Buscar:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Buscar siguiente</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Base de datos - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Lo sentimos, la base de datos es de solo lectura: no puede eliminar un registro</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Se ha llegado al final de la lista sin encontrar el registro.  Haga clic en &quot;Buscar siguiente&quot; para buscar de nuevo desde el principio de la lista.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Lo sentimos, no se puede exportar una base de datos vacía.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>No se pudo exportar la base de datos.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>No ha seleccionado ninguna entrada en la pestaña de base de datos actual, o la pestaña de base de datos actual no contiene datos.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Seleccione una pestaña de base de datos con datos antes de volver a intentar imprimir o ver la vista preliminar.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Base de datos de Quorvane</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Base de datos archivada de Quorvane</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Asistente de base de datos</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>¡Bienvenido a Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Este asistente le permitirá seleccionar una nueva base de datos de Quorvane.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Como es la primera vez que ejecuta Quorvane, debe configurar ahora la base de datos.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Elija una de las opciones siguientes y haga clic en &quot;Siguiente&quot; para continuar.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Crear una base de datos nueva</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Crear una base de datos de ejemplo (para demostraciones)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Utilizar una base de datos existente</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Elija la base de datos existente que desea utilizar</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Si conoce el nombre de archivo de la base de datos, introdúzcalo a continuación.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>En caso contrario, haga clic en &quot;Buscar&quot; para que el asistente localice todos los archivos válidos de Quorvane en su disco.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Elegir base de datos</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Se ha elegido un nombre predeterminado para la base de datos.  Puede cambiarlo si lo desea.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Elija un nombre para la nueva base de datos</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Crear base de datos</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Elija un nombre para la base de datos de ejemplo</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Base de datos de ejemplo</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Atrás</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Finalizar</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Cerrar</translation>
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
        <translation>¡Nueva base de datos configurada correctamente!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Se ha creado correctamente una nueva base de datos.  Haga clic en &quot;Cerrar&quot; para salir del asistente.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>¡Base de datos de ejemplo configurada correctamente!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Se ha creado una base de datos de ejemplo que le permitirá mostrar y aprender las funciones de Quorvane.  Haga clic en &quot;Cerrar&quot; para salir del asistente.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>¡Base de datos existente configurada correctamente!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Ya puede seguir utilizando su base de datos con esta versión de Quorvane.  Haga clic en &quot;Cerrar&quot; para salir del asistente.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Todavía no ha configurado la base de datos.  ¿Está seguro de que desea cerrar este asistente?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Configuración del albarán</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Ayuda</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Título del albarán</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Encabezado de la dirección de envío</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Encabezado de las instrucciones de entrega</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Instrucciones de entrega</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>El logotipo de la empresa se puede cambiar en Configuración del sistema.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Resumen de la configuración de impresión</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Direcciones</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Encabezado de la dirección de devolución</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Línea</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Dirección de devolución</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Usar imagen personalizada</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Nota:  Las imágenes personalizadas no deben superar 81x81 píxeles</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Instrucciones para el usuario</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Tamaño del papel</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Configurar página</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>No se encuentra el archivo de imagen -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>Se restablece la imagen predeterminada.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>No se pudo guardar la configuración del albarán.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Abrir</translation>
    </message>
    <message id="Bitmaps">
        <source></source>
        <translation>Mapas de bits</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the User Instructions.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane solo admite imágenes de mapa de bits (.bmp) para las instrucciones para el usuario.  Seleccione una imagen de mapa de bits.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Esto restablecerá todos los valores predeterminados del albarán y borrará su configuración actual.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>¡Configuración completada!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>¡El registrador se ha configurado correctamente!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Ya puede desconectar el registrador actual con seguridad.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>¿Desea imprimir el albarán de envío?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;No</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Sí</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>Conectando con el registrador en COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>Comprobando el estado de la batería</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>Midiendo la tensión de la batería</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Se ha producido un error al obtener la tensión de la batería del registrador.  Póngase en contacto con el servicio de asistencia.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> mes(es) restante(s)</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>No se puede conectar con el registrador.  Compruebe las conexiones.  Asegúrese también de que no está ejecutando ningún software de sincronización de PDA o teléfono móvil, como ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Se ha detectado otra unidad en el puerto serie.  Por ello, se ha cancelado el proceso de calibración.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>¡Se ha cambiado la unidad!  Vuelva a intentarlo con la unidad correcta o haga clic en &quot;Cerrar&quot; y vuelva a intentarlo.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Pulse el botón Start Logging de su registrador y, a continuación, pulse Aceptar para continuar.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>¡Se ha producido un error de calibración!  Compruebe que el cable serie está bien conectado y que la unidad está enchufada a la red eléctrica.  Vuelva a intentarlo.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>Escribiendo el valor de calibración</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Marque la casilla para confirmar que dispone de una fuente de alimentación estándar limpia y seleccione su frecuencia antes de continuar.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>Leyendo la información de configuración del registrador</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 canales</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 canales</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 canales</translation>
    </message>
    <message id="1 Channel">
        <source></source>
        <translation>1 canal</translation>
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
        <translation>Debe introducir el mismo valor para la tensión de calibración y la corriente de calibración de este registrador, p. ej. 230V y 230A.  Cambie los valores antes de continuar.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>Quorvane no ha podido detectar el n.º de modelo de su registrador.  Póngase en contacto con su distribuidor local o con Pellmor Ltd para obtener más información.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Autocalibración</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>¡Listo para escribir el valor de calibración en el registrador!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Correcto</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>¿Desea guardar la información de calibración de este registrador en la base de datos del Administrador de calibración?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Calibrado con Quorvane</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Se ha producido un error al añadir la información de calibración a la base de datos del Administrador de calibración.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>Puerto COM</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Encontrado</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Existe, pero lo utiliza otra aplicación</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>¡Registrador detectado!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Conectado, pero con número de serie no válido</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>No encontrado</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Error al abrir el puerto COM</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Error de comunicación con el puerto COM</translation>
    </message>
    <message id="Recovered">
        <source></source>
        <translation>Recuperados</translation>
    </message>
    <message id="bytes.">
        <source></source>
        <translation>bytes.</translation>
    </message>
    <message id="The process has completed successfully.">
        <source></source>
        <translation>El proceso se ha completado correctamente.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>La información de configuración del registrador contiene datos incorrectos.  Vuelva a intentar leer los datos de este registrador.  Si los problemas persisten, póngase en contacto con su distribuidor local o con Pellmor Ltd. para obtener más información.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Error de lectura</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Se ha producido un problema al abrir el archivo de datos.  Si el problema persiste, reinicie Quorvane y vuelva a intentarlo.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Si los problemas continúan, póngase en contacto con Pellmor Ltd. para obtener asesoramiento.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane ha abierto el número máximo de archivos de datos y no puede descargar más registradores.  Cierre algunos archivos o reinicie Quorvane y vuelva a intentarlo.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>Leyendo la información de identificación del registrador</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Este registrador se configuró para </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>pero no contiene datos grabados.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>Consultando la versión de firmware del registrador</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>No se pudo leer la versión de firmware.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Este registrador no tiene la versión de firmware necesaria para leer datos a 9600bps.  Póngase en contacto con Pellmor Ltd o con su distribuidor local para obtener asesoramiento.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Iniciar al conectar y sobrescribir de forma circular</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Iniciar al pulsar el botón, detener cuando esté lleno</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Iniciar al conectar la tensión, detener cuando esté lleno</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>O</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Iniciar al conectar, detener cuando esté lleno</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Periodo de promediado</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Configurado el</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Tensión umbral</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>Grabando durante</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>La batería de este registrador está baja.  ¿Está seguro de que desea continuar?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>La duración de la batería de este registrador está fuera de los parámetros de servicio.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>¿Desea configurar el IL720 conectado con una tensión umbral de</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>¿Desea configurar el</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>conectado con un periodo de promediado de</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>lo que da un periodo de grabación de</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(h:min:s)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Va a sobrescribir este registrador.  Perderá todos los datos anteriores. ¿Está seguro de que desea continuar?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>No ha introducido todos los datos. ¿Está seguro de que desea continuar?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Ha seleccionado configurar un</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> pero el modelo conectado es un</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>Sus opciones de configuración se cambiarán para que coincidan con el modelo conectado.  Revise sus opciones de configuración para asegurarse de que son correctas.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Tres intentos consecutivos de programar este registrador han fallado.  Consulte el archivo de ayuda.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Error de escritura</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Escritura correcta</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Configuración escrita en</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>Escribiendo la información de configuración en el registrador</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>La calibración actual de esta unidad no permite establecer una tensión umbral.  Póngase en contacto con Pellmor Ltd para obtener más asesoramiento.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>La calibración actual de esta unidad no permite una tensión umbral superior a</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Póngase en contacto con Pellmor Ltd para obtener más asesoramiento.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>intento</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>Verificando la información de configuración en el registrador</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Cadena de configuración vacía</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>La lectura del registrador sobrescribirá esta configuración. ¿Está seguro?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Lectura correcta</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Configuración leída de</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>Leyendo el n.º de serie del registrador</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Calibrar registrador</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Salir de la calibración</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Asistente de calibración</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>El asistente de calibración le permite recalibrar su registrador con una fuente de alimentación estándar limpia.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Seleccione la frecuencia de su fuente de alimentación y confirme que es una fuente estándar limpia.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Dispongo de una fuente de alimentación estándar limpia</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>A continuación, conecte el registrador al PC con el cable serie y pulse &apos;Siguiente&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Espere mientras Quorvane intenta conectar con su registrador...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Confirme a continuación la tensión y/o corriente de calibración de su registrador.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Tensión de calibración:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Corriente de calibración:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Cuando esté conforme con los valores de calibración seleccionados, pulse Siguiente para continuar.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Conecte el registrador a la fuente de tensión y/o corriente de referencia.  Pulse el botón Calibrar para calibrar su registrador con los valores seleccionados.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>IMPORTANTE:  Si su registrador tiene un botón Start, ¡MANTÉNGALO PULSADO antes y durante la calibración!</translation>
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
        <translation>El registrador se ha calibrado.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Para conservar un registro permanente de la calibración del registrador, utilice la función Imprimir informe.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Imprimir informe</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Vista preliminar</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Configurar impresión</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Calibrar otro registrador</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Información</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>No se puede conectar con el registrador</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>PROGRAM_NAME no puede conectar con su registrador en el puerto COM especificado</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>PROGRAM_NAME no puede conectar con su registrador en el puerto COM especificado.  Puede deberse a que:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Si utiliza un registrador USB o un convertidor USB-&gt;RS-232, ejecute a continuación el Asistente de detección automática del puerto COM para asegurarse de que el puerto COM asignado no ha cambiado.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Ejecutar el Asistente de detección automática del puerto COM</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Recuperación de datos</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>La recuperación de datos debe utilizarse cuando tiene un registrador que contiene datos, pero PROGRAM_NAME no le permite descargar esa información.

Tenga en cuenta que la recuperación de datos obtendrá TODOS los datos del registrador, por lo que puede recibir datos de sesiones de registro anteriores.

Una vez finalizada la recuperación de datos, seleccione Leer datos como de costumbre para leer el registrador.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Paso 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Extraiga la batería del registrador y vuelva a colocarla</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Paso 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Haga clic en este botón</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Paso 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Unidad = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Paso 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>Escribiendo la configuración en la unidad</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Paso 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>Verificando los cambios</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Paso 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Haga clic aquí para salir</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Asistente de detección automática del puerto COM</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Detectar automáticamente el puerto COM al que está conectado su registrador</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>PROGRAM_NAME está detectando automáticamente qué puertos COM están disponibles en su PC.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Tenga en cuenta que si un puerto COM ya está siendo utilizado por otro dispositivo, como un teléfono móvil o una PDA, o por un software de sincronización como ActiveSync, HotSync o TrueSync, no estará disponible.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>Comprobando los puertos COM...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Resultados</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>PROGRAM_NAME está comprobando automáticamente si hay registradores conectados a sus puertos COM.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>Se han encontrado puertos COM, pero ya están en uso por otro dispositivo o aplicación</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>Se han encontrado los siguientes puertos COM en su PC, pero actualmente no están disponibles porque los utiliza otro dispositivo o aplicación.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Esto significa que, aunque hay puertos COM disponibles en su PC, ya los está utilizando otra cosa.  Puede deberse a que:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>No se ha encontrado ningún puerto COM</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>No se ha encontrado ningún puerto COM en su PC.  Se necesita un puerto COM operativo para poder utilizar PROGRAM_NAME con registradores.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Puede deberse a que:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>No se ha detectado ningún registrador en sus puertos COM</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>No se ha podido detectar ningún registrador en los puertos COM encontrados en su PC.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>Su registrador se ha detectado correctamente en:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Ya puede seguir utilizando PROGRAM_NAME.  Tenga en cuenta que si desconecta y vuelve a conectar un adaptador USB-&gt;RS-232, es posible que tenga que ejecutar de nuevo este asistente.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Haga clic en Finalizar para seguir utilizando PROGRAM_NAME.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>Comprobando...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Configurar registrador</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Periodo de grabación</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Batería</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Periodo de grabación</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (media móvil de 10 minutos)</translation>
    </message>
    <message id="Second(s)">
        <source></source>
        <translation>Segundo(s)</translation>
    </message>
    <message id="Minute(s)">
        <source></source>
        <translation>Minuto(s)</translation>
    </message>
    <message id="Maximum Recording Period:">
        <source></source>
        <translation>Periodo de grabación máximo:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Duración de la batería </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Tensión</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Número de teléfono</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Número de referencia</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Duración de la batería desconocida</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Configuración modificada, pero no escrita</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Esta configuración no se ha escrito en ningún registrador. ¿Desea salir?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>La documentación de envío no se ha impreso. ¿Desea imprimir el albarán ahora?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>Terminal RS-232</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>La información de desequilibrio de tensión solo está disponible al ver datos trifásicos de un:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Ninguno</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> a las </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Análisis de datos</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Total de lecturas por canal</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Canal</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>Se ignoran</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Fase a fase</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Tensión media global</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Fecha</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Hora</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Comentarios</translation>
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
        <translation>media/hora</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>ETotal</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> días </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Corriente</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Tensión/corriente</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Duración</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Duración porcentual</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>N.º de lecturas</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Ocultar corrientes con duración cero</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Ocultar valores con duración cero</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Ocultar tensiones con duración cero</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>días</translation>
    </message>
    <message id="weeks">
        <source></source>
        <translation>semanas</translation>
    </message>
    <message id=" x Channel ">
        <source></source>
        <translation> x canal </translation>
    </message>
    <message id="Energy Hourly Total">
        <source></source>
        <translation>Total horario de energía</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Datos registrados</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Punto de datos</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Desequilibrio de tensión (método exacto)</translation>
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
        <translation> segundos</translation>
    </message>
    <message id=" Minutes">
        <source></source>
        <translation> minutos</translation>
    </message>
    <message id="Nominal 1:">
        <source></source>
        <translation>Nominal 1:</translation>
    </message>
    <message id="Nominal 2:">
        <source></source>
        <translation>Nominal 2:</translation>
    </message>
    <message id="Recording Mode">
        <source></source>
        <translation>Modo de grabación</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Método de grabación</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Tipo de registrador</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Número de canales utilizados</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Porcentaje</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Amperios</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Voltios/amperios</translation>
    </message>
    <message id="Volts">
        <source></source>
        <translation>Voltios</translation>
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
        <translation>Lecturas dentro de</translation>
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
        <translation>de</translation>
    </message>
    <message id="UT">
        <source></source>
        <translation>LS</translation>
    </message>
    <message id="LT">
        <source></source>
        <translation>LI</translation>
    </message>
    <message id="Varilog Channel Selection">
        <source></source>
        <translation>Selección de canales del Varilog</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Ventana transparente</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Mostrar todos los máx. &amp;&amp; mín.</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Mostrar solo la media</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Mostrado</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Configuración de canales</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Comentario</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Añadir comentario</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Comentario:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Canal:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Copiar el análisis de datos al portapapeles</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Ocultar los primeros</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>valor(es) al inicio del gráfico al calcular las estadísticas</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Para desactivar la opción &quot;Ocultar valores al inicio del gráfico al calcular las estadísticas&quot;, vaya a la pestaña Gráficos de Herramientas-&gt;Opciones.  Tenga en cuenta que debe volver a abrir los archivos de datos de Quorvane que tenga abiertos para que los cambios surtan efecto.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Ir a fecha/hora</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Exportar duración</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Seleccione la fecha/hora que desea ver en el gráfico o en la lista de datos.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Fecha de inicio del promediado</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Fecha de fin del promediado</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Comparar gráficos</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Desplazar base de tiempo</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Cursor en cruz</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Acercar</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Alejar</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Mostrar/ocultar tolerancia</translation>
    </message>
    <message id="Show / Hide Marker 1">
        <source></source>
        <translation>Mostrar/ocultar marcador 1</translation>
    </message>
    <message id="Show / Hide Marker 2">
        <source></source>
        <translation>Mostrar/ocultar marcador 2</translation>
    </message>
    <message id="Show / Hide Average">
        <source></source>
        <translation>Mostrar/ocultar media</translation>
    </message>
    <message id="Ph to N">
        <source></source>
        <translation>F a N</translation>
    </message>
    <message id="Ph to Ph">
        <source></source>
        <translation>F a F</translation>
    </message>
    <message id="Graph Information">
        <source></source>
        <translation>Información del gráfico</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Mostrar/ocultar información del gráfico</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Opciones del gráfico</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Gráficos</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Información del gráfico - Canal 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Canales de corriente</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Canales de tensión</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Estadísticas</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Datos del cliente</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Registrador de interrupciones</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Apagado</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Encendido</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Ocultar el último evento</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Los datos incluyen todos los eventos</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Total de lecturas</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Tensión umbral</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>N.º de canales utilizados</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Datos del cliente</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>N.º de teléfono</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Inicio de la interrupción</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Fin de la interrupción</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Duración de la interrupción</translation>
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
        <translation>Estado del suministro</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Los datos ignoran el último evento</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Guardar datos</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Exportar datos</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Archivo de texto</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>No se puede escribir el archivo</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Estos datos se leyeron de un registrador, pero no se guardaron.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>¿Desea guardarlos?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>¿Desea guardar los cambios realizados en</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Imprimir las medidas estadísticas calculadas</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Gráfico de corriente/tiempo</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimir el gráfico de corriente/tiempo del área mostrada en pantalla</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Gráfico de tensión y corriente/tiempo</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimir el gráfico de tensión y corriente/tiempo del área mostrada en pantalla</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Gráfico de tensión/tiempo</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimir el gráfico de tensión/tiempo del área mostrada en pantalla</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Imprimir el diagrama estadístico y las medidas estadísticas calculadas</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Lo sentimos, el rango especificado no es válido</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Lista de datos</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Archivos del registrador de interrupciones</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Para acercar, seleccione la esquina superior izquierda del área del gráfico que desea ampliar haciendo clic con el botón izquierdo del ratón y manteniéndolo pulsado.  A continuación, mueva el cursor a la esquina inferior derecha del área que desea ampliar y suelte el botón izquierdo del ratón.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Para alejar, pulse el botón Alejar o seleccione un punto del gráfico haciendo clic con el botón izquierdo del ratón y manteniéndolo pulsado.  A continuación, mueva el ratón hacia arriba y a la izquierda y suelte el botón izquierdo del ratón.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Para desplazar la vista del gráfico, mantenga pulsado el botón derecho del ratón y mueva el ratón.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Posición de la leyenda</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Posición del cursor:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Tensión estimada:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Factor de potencia:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Orden de apilamiento</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Energía total</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>Gráfico 3D</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Unidad %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Coste por kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Se ha producido un error al calcular la información de potencia.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Se ha producido un error al calcular la información de energía.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Datos del registrador</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>La exportación de grabaciones no está disponible en esta versión.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Archivos Varilog (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Ocultar ceros al final del gráfico</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Mostrar comentarios</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Comentar todas las lecturas anómalas fuera de tolerancia en el gráfico</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Copiar información al portapapeles</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Rango de corriente</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Valores de calibración</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>N.º de referencia</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>¿Está seguro de que desea comentar todas las lecturas anómalas fuera de tolerancia en el gráfico?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Tenga en cuenta que se eliminarán todos los comentarios del gráfico que haya añadido.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Se ha producido un error al localizar el comentario.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>¿Está seguro de que desea eliminar este comentario?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>No se pudo escribir el archivo:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Sus datos se han exportado correctamente.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>No se puede guardar</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Exportar desequilibrio de tensión</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Sus datos de desequilibrio de tensión se han exportado.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Estadísticas de Quorvane</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Ha elegido imprimir o ver la vista preliminar del resumen Todo en uno con:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- Su selección de canales de tensión/corriente de la sección Gráfico</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Si desea cambiar estas opciones, seleccione &apos;No&apos; y vuelva a las secciones Gráficos y Estadísticas para cambiar su selección.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Resumen Todo en uno de Quorvane</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>La impresión de la lista de datos creará aproximadamente</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>páginas.  ¿Está seguro de que desea hacerlo?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Lista de datos de Quorvane</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Duración de Quorvane</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Gráfico de desequilibrio de tensión de Quorvane</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Gráfico de potencia de Quorvane</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Gráfico de energía de Quorvane</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Resumen Todo en uno</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Gráfico de desequilibrio de tensión</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Gráfico de potencia</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Gráfico de energía</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Ampliar el rango de tensión inferior</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Ampliar el rango de tensión superior</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Información estadística</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Mostrar/ocultar estadísticas</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Estadísticas de corriente</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Estadísticas de tensión</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Lecturas con desequilibrio de tensión dentro del 2%:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Lecturas con desequilibrio de tensión fuera del 2%:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Desequilibrio de tensión:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Se ha producido un error al calcular la información de desequilibrio de tensión exacto.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Se ha producido un error al calcular la información de desequilibrio de tensión simple.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Se ha producido un error al calcular la información de desequilibrio de tensión.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Página</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Informe de calibración de Quorvane</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>N.º de canales</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>ID de unidad anterior</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>ID de unidad nuevo</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Canal %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Información de calibración</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Tensión de calibración</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Corriente de calibración</translation>
    </message>
    <message id="Nominal Value">
        <source></source>
        <translation>Valor nominal</translation>
    </message>
    <message id="Page ">
        <source></source>
        <translation>Página </translation>
    </message>
    <message id="OVERDUE">
        <source></source>
        <translation>VENCIDO</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Resumen de la base de datos de Quorvane</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Resumen de la configuración:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>De:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Fecha de envío:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Número de referencia:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Nombre:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Dirección:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Teléfono:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>N.º de referencia:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Fecha de configuración del registrador:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Total de lecturas:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Fecha del primer evento:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Fecha del último evento:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Tensión umbral:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>N.º de serie:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>N.º de modelo:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>ID de unidad:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Gráfico de tensión/tiempo de Quorvane</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Los datos incluyen todos los eventos</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Tensión mostrada:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Fase a neutro</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Rango de corriente:</translation>
    </message>
    <message id=" &lt; ">
        <source></source>
        <translation> &lt; </translation>
    </message>
    <message id="and">
        <source></source>
        <translation>y</translation>
    </message>
    <message id="Phase to Phase Statistics:">
        <source></source>
        <translation>Estadísticas fase a fase:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Estadísticas fase a neutro:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Estadísticas de corriente:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Estadísticas de tensión y corriente:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Estadísticas de tensión:</translation>
    </message>
    <message id="min">
        <source></source>
        <translation>mín.</translation>
    </message>
    <message id="max">
        <source></source>
        <translation>máx.</translation>
    </message>
    <message id="Recording Method:">
        <source></source>
        <translation>Método de grabación:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>N.º de canales:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Fecha de inicio del promediado:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Fecha de fin del promediado:</translation>
    </message>
    <message id="Notes:">
        <source></source>
        <translation>Notas:</translation>
    </message>
    <message id="Min:">
        <source></source>
        <translation>Mín.:</translation>
    </message>
    <message id="Avg:">
        <source></source>
        <translation>Media:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Máx.:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Energía horaria total:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Coste/hora:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Se ha producido un error al acceder al logotipo de la empresa.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Póngase en contacto con Pellmor Ltd para obtener asistencia.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Seleccionar tamaño del papel</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Seleccione a continuación el tamaño del papel en el que imprime.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Seleccione el tamaño del papel antes de continuar.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>Imprimiendo</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> Imprimiendo </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>Preparando...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Opciones de impresión/vista preliminar</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Todos los valores muestreados</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Rango seleccionado</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Imprimir en color los valores fuera de tolerancia</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>No volver a hacer esta pregunta</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>Para:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Vista preliminar del informe</translation>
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
        <translation>Seleccione una página de 1 a %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Ir a la página &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>No se pudo guardar el informe.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Guardar informe</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>Su informe se ha guardado.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>Quorvane no ha podido encontrar el filtro de exportación a PDF.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Guardar informe en PDF</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>Su informe se ha guardado en PDF.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>No hay ninguna impresora configurada en este equipo.  ¿Desea guardar el informe como archivo PDF en su lugar?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Versión </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Avisos de copyright</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Corrección de calibración:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Información:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Firmware:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Obtener información del registrador</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Versión del archivo</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Versión de los datos</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Error de archivo</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>No disponible</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>Acerca de</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>No se puede iniciar el cliente de correo electrónico. Asegúrese de que está configurado correctamente.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>Leyendo la información de firmware del registrador</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Enviar archivo de datos por correo electrónico</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Salir sin enviar</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Cuenta:</translation>
    </message>
    <message id="CC:">
        <source></source>
        <translation>CC:</translation>
    </message>
    <message id="BCC:">
        <source></source>
        <translation>CCO:</translation>
    </message>
    <message id="(multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>(las direcciones de correo electrónico múltiples se separan con el símbolo ;.)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Asunto:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Archivo:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Comprimir el archivo de datos antes de enviarlo por correo electrónico</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>Enviando correo electrónico...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Cancelado debido a un error.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Se ha producido un error al comprimir el archivo de datos antes de enviarlo por correo electrónico.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Error al adjuntar el archivo al correo electrónico.  Póngase en contacto con el servicio técnico</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Se ha producido un error al enviar el archivo de datos por correo electrónico.  Compruebe sus opciones de correo electrónico.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>Correo electrónico enviado correctamente</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>Su archivo de datos se ha enviado por correo electrónico.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Introduzca el nombre de su empresa</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Introduzca el nombre de su empresa:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Descripción del fallo (indíquenos qué estaba haciendo antes del mensaje de error, por ejemplo descargar un registrador, ver un gráfico o configurar un registrador para grabar, y cualquier otra información relevante):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Enviar a Asistencia con la cuenta predeterminada</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Seguir trabajando con Quorvane</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Salir de Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Disculpe las molestias, pero Quorvane ha sufrido un problema.  Para ayudarnos a mejorar Quorvane, envíenos la información siguiente con el botón Correo electrónico de abajo o envíe manualmente la información por correo electrónico a</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>¡Quorvane ha encontrado un error!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Si tiene problemas con Quorvane, envíenos la información siguiente con el botón Correo electrónico de abajo o envíe manualmente la información por correo electrónico a</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Información para la asistencia</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>La información para la asistencia se ha copiado al portapapeles.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>Si cierra Quorvane, puede perder datos.  ¿Desea continuar?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>Las opciones de correo electrónico no se han configurado para la cuenta predeterminada.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>¿Desea configurar ahora las opciones de correo electrónico?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>Su información para la asistencia se ha enviado correctamente por correo electrónico.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>Su información para la asistencia se ha enviado por correo electrónico.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Se ha producido un error al enviar la información para la asistencia por correo electrónico.  Compruebe sus opciones de correo electrónico.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>Las opciones de correo electrónico no se han configurado para esta cuenta.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Debe introducir una dirección de correo electrónico en Para: antes de enviar un correo electrónico.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Un destinatario, el asunto o el nombre del remitente contiene un salto de línea, que el correo electrónico no permite.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Error al conectar con el servidor SMTP.  Compruebe sus opciones de correo electrónico.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>No se pudo verificar el certificado del servidor.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>El idioma de Quorvane se restablecerá a inglés.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Error al cargar los cursores</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Versión</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>No se pudo escribir el archivo de configuración.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>Quorvane ha abierto el número máximo de archivos de datos y no puede abrir más.  Cierre algunos archivos o reinicie Quorvane y vuelva a intentarlo.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Esta grabación del registrador de interrupciones no contiene eventos, por lo que no hay nada que mostrar.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>No hay datos abiertos.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Inicio:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Fin:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Se ha producido un error al establecer el aviso de la base de datos.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Se ha producido un error al establecer el aviso de calibración.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Exportar información de calibración</translation>
    </message>
    <message id="&amp;Open...">
        <source></source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message id="&amp;Save">
        <source></source>
        <translation>&amp;Guardar</translation>
    </message>
    <message id="Save &amp;As...">
        <source></source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message id="&amp;Export As...">
        <source></source>
        <translation>&amp;Exportar como...</translation>
    </message>
    <message id="E&amp;xit">
        <source></source>
        <translation>&amp;Salir</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>&amp;Configurar registrador...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>&amp;Leer registrador...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>Abrir &amp;base de datos...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Cascada</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Contenido</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Actualización web</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Ideas</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Consejo del día</translation>
    </message>
    <message id="&amp;About...">
        <source></source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Guardar</translation>
    </message>
    <message id="Export">
        <source></source>
        <translation>Exportar</translation>
    </message>
    <message id="Read Logger">
        <source></source>
        <translation>Leer registrador</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Base de datos</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Comprobar batería</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Archivo</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>A&amp;cciones</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Ventana</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Tareas</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Datos del usuario</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Datos del archivo</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Detectar puerto COM</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistema</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Archivos de Quorvane</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Archivos Varilog</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>El archivo </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> no se encuentra.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Reinicie Quorvane para que el cambio de idioma surta efecto por completo.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Exportar base de datos</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Debe guardar el archivo de datos antes de poder enviarlo por correo electrónico.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Opciones</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Configure su puerto COM y cambie otros ajustes de PROGRAM_NAME</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>General</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Guardar cambios y salir</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>Cuentas de correo electrónico</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>Configuración del servidor SMTP</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>Configuración del correo electrónico</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Tenga en cuenta que los archivos de datos abiertos deben volver a cargarse para que <byte value="xd"/>los cambios surtan efecto.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Tenga en cuenta que los cambios en el aspecto de la barra de herramientas o en la barra de botones de estilo &apos;Outlook&apos; solo surtirán efecto después de reiniciar Quorvane.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Cuenta de correo</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>La configuración del servidor SMTP de la cuenta seleccionada se puede modificar en la sección Configuración del servidor SMTP.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Usar como cuenta predeterminada</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Nombre de la cuenta</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>Mi dirección de correo electrónico</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Dirección de correo electrónico Para: (las direcciones múltiples se separan con el símbolo ;.)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>Mensaje de correo electrónico</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>La configuración siguiente se refiere únicamente a la cuenta de correo electrónico seleccionada.</translation>
    </message>
    <message id="Server:">
        <source></source>
        <translation>Servidor:</translation>
    </message>
    <message id="Port:">
        <source></source>
        <translation>Puerto:</translation>
    </message>
    <message id="You have entered an invalid SMTP Port.">
        <source></source>
        <translation>Ha introducido un puerto SMTP no válido.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>¿Desea aceptar el puerto predeterminado 25?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Comunicaciones con el registrador</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Actualizar</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Dispositivo serie</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Para determinar automáticamente el puerto COM correcto de su PC, conecte un registrador por USB/RS232 y ejecute el Asistente de detección automática del puerto COM desde el menú Herramientas de PROGRAM_NAME.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Velocidad de comunicación</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Nota: la velocidad de comunicación no se aplica al V1-32 ni al V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Configuración general</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Tamaño del papel:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Símbolo de moneda:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Escriba el símbolo de su moneda o selecciónelo en la lista desplegable de arriba.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>decimales</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Formato de salida de valores:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Nota: el D3-600 se muestra siempre con 2 decimales.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Mostrar la barra de botones e información de estilo &quot;Outlook&quot;</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Avisar si un registrador de la base de datos se ha retrasado en su devolución</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Buscar actualizaciones una vez por semana</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Logotipo de la empresa</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Esta pantalla le permite elegir un logotipo para las impresiones.  Este logotipo también aparecerá en el albarán de envío impreso.<byte value="xd"/>
<byte value="xd"/>
Asegúrese de que el logotipo elegido cabe en la ventana de vista previa.  (Debe ser menor de 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Usar logotipo personalizado</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Vista previa</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Configuración del registrador</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Cambiar</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Advertencia</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Haga esto solo si está ABSOLUTAMENTE seguro de que nadie está utilizando Quorvane con esta base de datos.  No tener en cuenta esta advertencia puede provocar la pérdida de datos.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>El botón siguiente eliminará a la fuerza un bloqueo de la base de datos.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Eliminar bloqueo</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Solución de problemas</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>milisegundos</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Retardo de comunicación</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Nota: este retardo solo se aplica al VC6, VC6B e I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Aplicar la corrección de calibración a todos los datos descargados y archivos abiertos</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Configuración de optimización de tensión</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Tensión objetivo de la optimización</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Al optimizar, ignorar las tensiones medias grabadas inferiores a </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Porcentaje predeterminado de optimización de tensión</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automático (los dispositivos serie en su orden)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Ningún dispositivo serie tiene este número.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Directorio predeterminado de archivos de datos</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>Quorvane solo admite imágenes de mapa de bits (.bmp) para el logotipo de la empresa.  Seleccione una imagen de mapa de bits.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>El archivo no es un mapa de bits válido.  Elija otro archivo.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Elegir logotipo personalizado</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Archivos de mapa de bits (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Esta acción puede provocar la pérdida de datos si otro usuario tiene abierta la base de datos.  ¿Está seguro de que desea continuar?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>El bloqueo de la base de datos se ha liberado correctamente.  ¿Desea abrir la base de datos?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>No se pudo liberar el bloqueo de la base de datos.  Reinicie Quorvane y vuelva a intentarlo.  Si el problema continúa, póngase en contacto con el servicio técnico.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Configuración de gráficos</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Ocultar valores al inicio del gráfico al calcular las estadísticas</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Escalar automáticamente el gráfico para ajustarlo</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Número de puntos de datos adicionales que se eliminan</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Número de puntos de datos que se ignoran</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Nota: al activar esta opción se desactivan las opciones de rango de corriente/tensión.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Procesar automáticamente los valores después de leer datos de un registrador</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Añadir un comentario con el texto siguiente a todos los valores fuera de la banda de tolerancia</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Imprimir la región amarilla EN50160</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Mostrar la región amarilla EN50160</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Valores de la región EN50160 (% respecto al nominal):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Visualización predeterminada de datos</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Los elementos marcados se muestran de forma predeterminada al mostrar gráficos.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Canal %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Bandas de tolerancia</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Primer marcador del gráfico</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Segundo marcador del gráfico</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Comentarios del gráfico</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Configuración de potencia/energía</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Factor de potencia predeterminado</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Coste por kWh predeterminado</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Nota: el símbolo de moneda se define en Configuración general.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Tensión predeterminada</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Nota: esta tensión se aplica al I1, I3, I3R, I3N e I6, que no miden tensión.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Configuración de colores del gráfico</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Personalizado...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Tensión/corriente mín.</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Tensión/corriente media </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Tensión/corriente máx.</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Personalizado</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Nota: las opciones de rango se desactivan si está activada la opción &apos;Escalar automáticamente el gráfico para ajustarlo&apos;.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Tolerancia superior</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Tolerancia inferior</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Configuración de tensión CA</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Tensión nominal</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Monofásica / fase a neutro</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Configuración de corriente CA</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Corriente nominal</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Descartar los valores de corriente inferiores al </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% respecto a la escala de medida</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Todos los valores (antes de la corrección de calibración) inferiores al porcentaje umbral anterior se pondrán a 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Configuración de tensión CC</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Para empezar a utilizar Quorvane, haga clic en el botón &apos;Salir&apos;.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Mostrar estos consejos cada vez que se inicie Quorvane</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Nuevo consejo</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Consejo</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>Su versión:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Última versión:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Descargado:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Restante:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Velocidad de transferencia:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Publicada el</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Espere mientras Quorvane busca una versión actualizada.</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Espere, por favor...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>La transferencia terminó con el código</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Error: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Se ha agotado el tiempo de lectura al descargar la actualización.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Se ha producido un error al buscar la actualización web de Quorvane.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>¿Desea visitar el sitio web de Varilog?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>¡Hay disponible una nueva versión de Quorvane!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>¡Su Quorvane está actualizado!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>No se ha descargado el archivo de actualización completo</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>¡Descarga completada!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Se ha producido un error al guardar el archivo de actualización en su equipo.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Se ha producido un error al comprobar el contenido de la actualización.  Vuelva a intentarlo.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>La actualización descargada no se pudo verificar y se ha eliminado.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>¡La actualización de Quorvane se ha descargado!  Haga clic en </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> para instalar esta nueva actualización.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>Quorvane debe cerrarse para poder aplicar la actualización.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>¿Desea continuar con la actualización?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>Ahora se instalará la actualización.  Cuando la actualización haya terminado, vuelva a iniciar Quorvane de la forma habitual.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>en</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> KB/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Debe abrir al menos un archivo para comparar antes de poder imprimir o ver la vista preliminar.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Informes</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lmedia</translation>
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
        <translation>Comparar varios gráficos</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Archivos abiertos</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Abrir archivos para comparar</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Cerrar el archivo resaltado</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Cerrar todos los archivos</translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Mostrar leyenda</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Detalles</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>N.º de teléfono:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>N.º de ref.:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Ya ha abierto el número máximo de 6 archivos para comparar.  Cierre un archivo y vuelva a intentarlo.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Abrir varios gráficos para comparar</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>El archivo seleccionado no procede de un registrador Pellmor y no se puede utilizar con Quorvane.  Póngase en contacto con su distribuidor local o con Pellmor Ltd. para obtener más información.</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>El archivo seleccionado no se puede utilizar con la función Comparar varios gráficos.  Asegúrese de que tiene la versión más reciente de Quorvane.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Debe seleccionar el archivo que desea cerrar.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Desequilibrio de tensión (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Potencia (kW)</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Tensión y corriente</translation>
    </message>
    <message id="Energy (kWh)">
        <source></source>
        <translation>Energía (kWh)</translation>
    </message>
    <message id="Hz">
        <source></source>
        <translation>Hz</translation>
    </message>
    <message id="Quorvane Graph Comparison">
        <source></source>
        <translation>Comparación de gráficos de Quorvane</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Negro</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Granate</translation>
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
        <translation>Azul marino</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Púrpura</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Verde azulado</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Gris</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Plata</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Rojo</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Lima</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Amarillo</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Azul</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fucsia</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Aguamarina</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Blanco</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Verde dinero</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Azul cielo</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Crema</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Gris medio</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Naranja</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Marrón</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Barra de desplazamiento</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Fondo</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Título activo</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Título inactivo</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Menú</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Ventana</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Marco de ventana</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Texto de menú</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Texto de ventana</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Texto del título</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Borde activo</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Borde inactivo</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Área de trabajo de la aplicación</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Resaltado</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Texto resaltado</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Cara de botón</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Sombra de botón</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Texto atenuado</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Texto de botón</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Texto del título inactivo</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Resalte de botón</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>Sombra oscura 3D</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>Luz 3D</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Texto de información</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Fondo de información</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Elemento activo</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Degradado del título activo</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Degradado del título inactivo</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Resaltado de menú</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Barra de menús</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Valor anómalo</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Archivo de datos de Quorvane</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>Se adjunta un archivo de datos de Quorvane.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Canal %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Fecha de configuración del registrador</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Fecha del primer evento</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Fecha del último evento</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Ref.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>La unidad conectada es un Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, que no se puede utilizar con esta versión de Quorvane.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Póngase en contacto con Pellmor Ltd. para obtener la V2.5.3 de Quorvane, compatible con el </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Asegúrese de que utiliza la versión más reciente de Quorvane.  Si la actualización no resuelve el problema, póngase en contacto con Pellmor Ltd. para obtener más información.</translation>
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
        <translation>Iniciar al enchufar, detener cuando esté lleno</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Iniciar al enchufar, sobrescribir de forma circular</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Fecha de entrada</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Fecha prevista</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Recordatorio</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Ubicación oculta de la BD</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Abra la caja y enchufe el registrador a la toma de corriente.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>Se encenderá la luz roja; déjelo grabando.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Cuando se encienda la luz verde, desenchúfelo de la toma.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Coloque el registrador en su embalaje.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Llame a este número de teléfono.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Aviso</translation>
    </message>
    <message id="Cal. Value 1">
        <source></source>
        <translation>Valor cal. 1</translation>
    </message>
    <message id="Cal. Value 2">
        <source></source>
        <translation>Valor cal. 2</translation>
    </message>
    <message id="Cal. Value 3">
        <source></source>
        <translation>Valor cal. 3</translation>
    </message>
    <message id="Cal. Value 4">
        <source></source>
        <translation>Valor cal. 4</translation>
    </message>
    <message id="Cal. Value 5">
        <source></source>
        <translation>Valor cal. 5</translation>
    </message>
    <message id="Cal. Value 6">
        <source></source>
        <translation>Valor cal. 6</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copiar</translation>
    </message>
    <message id="Copy to Clipboard">
        <source></source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Imprimir albarán</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Borrar este registro</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Imprimir el elemento seleccionado</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Vista preliminar del elemento seleccionado</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detalles</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Mostrar los detalles del registro seleccionado de la base de datos.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Buscar un registro en la base de datos.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Borrar el registro seleccionado de la base de datos.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Asistente de base de datos - Bienvenida</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Asistente de base de datos - Localizar base de datos existente</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Asistente de base de datos - Crear base de datos nueva</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Asistente de base de datos - Crear base de datos de ejemplo</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Asistente de base de datos - ¡Finalizado!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Imprimir prueba</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>No calibrado</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>No presente</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Cancelado</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Se ha agotado el tiempo de espera al leer datos del registrador.  Compruebe la conexión y vuelva a intentarlo.  Asegúrese también de que no está ejecutando ningún software de sincronización de PDA o teléfono móvil, como ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>No se han recibido datos del registrador.  Compruebe la conexión y vuelva a intentarlo.  Asegúrese también de que no está ejecutando ningún software de sincronización de PDA o teléfono móvil, como ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Se ha producido un error al leer datos del registrador.  Compruebe la conexión y vuelva a intentarlo.  Asegúrese también de que no está ejecutando ningún software de sincronización de PDA o teléfono móvil, como ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>¡Se ha detectado un problema de comunicación (error de línea)!  Compruebe la conexión y vuelva a intentarlo.  Asegúrese también de que no está ejecutando ningún software de sincronización de PDA o teléfono móvil, como ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>El sistema no ha podido verificar la configuración del registrador.  Compruebe las conexiones y vuelva a intentarlo.  Asegúrese también de que no está ejecutando ningún software de sincronización de PDA o teléfono móvil, como ActiveSync, HotSync o TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Escribir</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Escribir la configuración en el registrador</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Leer</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Leer la configuración del registrador</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Borrar</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Borrar todos los campos</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Comprobar la duración de la batería del registrador</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Mostrar el cuadro de diálogo Opciones</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Salir de la configuración</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Fecha de configuración</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Última operación</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Canales</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>La información de potencia solo está disponible al ver datos de un:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>La información de energía solo está disponible al ver datos de un:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Tensión mínima registrada</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Corriente mínima registrada</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Corriente media global</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Tensión máxima registrada</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Corriente máxima registrada</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Duración del periodo de registro</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Número de interrupciones</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Duración mínima de interrupción</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Duración media de interrupción</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Duración máxima de interrupción</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Tiempo hasta la primera interrupción</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Tiempo medio entre interrupciones (desde la fecha del primer evento)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Interrupciones medias por semana</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Interrupciones medias por mes</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Número de interrupciones que comienzan durante el día (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Número de interrupciones que comienzan durante la noche (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Porcentaje de tiempo encendido</translation>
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
        <translation>Energía (canal </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Potencia (canal </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>ID de unidad 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Tensión estimada utilizada para los cálculos de potencia/energía</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Factor de potencia estimado utilizado para los cálculos de potencia/energía</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Coste/kWh estimado utilizado para los cálculos del coste de energía</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Consumo total de energía</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Coste total</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Fase a fase </translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Mín.</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Media</translation>
    </message>
    <message id="Max">
        <source></source>
        <translation>Máx.</translation>
    </message>
    <message id="Cursor">
        <source></source>
        <translation>Cursor</translation>
    </message>
    <message id="Refresh Power Graph">
        <source></source>
        <translation>Actualizar el gráfico de potencia</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Coste medio/hora</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Actualizar el gráfico de energía</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Gráficos de datos</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Potencia</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energía</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Estadísticas de datos</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Desequilibrio de tensión</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Optimización de tensión</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Registrador de tensión trifásico Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Registrador de seis canales Varilog (unidad de tensión)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Registrador de tensión y corriente trifásico Varilog</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Registrador de tensión y corriente Varilog</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Registrador de corriente trifásico Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Registrador de seis canales Varilog</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Gráfico de corriente/tiempo de Quorvane</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Gráfico de tensión y corriente/tiempo de Quorvane</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V o A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Mostrar desequilibrio de tensión (exacto)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Mostrar desequilibrio de tensión (simple)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Mostrar desequilibrio de tensión (exacto y simple)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Desequilibrio de tensión (simple)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Frecuencia:</translation>
    </message>
    <message id="Status:">
        <source></source>
        <translation>Estado:</translation>
    </message>
    <message id="Sent:">
        <source></source>
        <translation>Enviado:</translation>
    </message>
    <message id="Due/In:">
        <source></source>
        <translation>Previsto/entrada:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Recordatorio:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Lecturas con desequilibrio de tensión dentro del 2% (método exacto):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Lecturas con desequilibrio de tensión fuera del 2% (método exacto):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Coste/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Consumo total:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Coste total:</translation>
    </message>
    <message id="Reports">
        <source></source>
        <translation>Informes</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Imprimir selección</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Vista preliminar de la selección</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Vista preliminar de los elementos seleccionados</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Imprimir el gráfico de tiempo y las estadísticas en una página</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Imprimir la lista de duración</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimir el gráfico de desequilibrio (solo disponible en algunos registradores)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimir el gráfico de potencia (solo disponible en algunos registradores)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimir el gráfico de energía (solo disponible en algunos registradores)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Ir a la primera página</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Ir a la página anterior</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Ir a la última página</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Ir a la página...</translation>
    </message>
    <message id="Save As">
        <source></source>
        <translation>Guardar como</translation>
    </message>
    <message id="Save as PDF">
        <source></source>
        <translation>Guardar como PDF</translation>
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
        <translation>Correo electrónico:</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>Web:</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Está utilizando una base de datos de ejemplo de Quorvane.  ¿Desea seleccionar otra base de datos en su lugar?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Está utilizando una base de datos archivada de Quorvane.  ¿Desea seleccionar otra base de datos en su lugar?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>El archivo seleccionado procede de un modelo de registrador antiguo que esta versión de Quorvane no puede utilizar.  Una versión anterior de Quorvane, disponible en Pellmor Ltd., puede leerlo.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>Las opciones de correo electrónico no se han configurado para esta cuenta.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Configuración del PC</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Registradores</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Cuenta de correo electrónico seleccionada</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Datos del servidor SMTP</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>Configuración del puerto COM</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Configuración de descarga del registrador</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Periodo de promediado predeterminado</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Archivo de base de datos</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Eliminar el bloqueo de la base de datos</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Retardo de comunicación para registradores de 6 canales</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Corrección de calibración</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Tensión/corriente &gt; tolerancia</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Tensión/corriente &lt; tolerancia</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Líneas de tolerancia</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Tensión/corriente media</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Tensión/corriente nominal</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Línea de marcador en el gráfico</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Procesamiento de valores fuera de tolerancia</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>Región EN50160 del gráfico</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Elementos del gráfico</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Tensión predeterminada para potencia/energía sin medida de tensión</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Colores de la información y los marcadores del gráfico</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Colores de los canales del gráfico</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Tensión superior del eje Y</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Tensión inferior del eje Y</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Corriente superior del eje Y</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Corriente inferior del eje Y</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Corriente predeterminada 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Corriente predeterminada 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Tensión predeterminada 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Tensión predeterminada 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Configuración de tensión monofásica / fase a neutro</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Configuración de tensión fase a fase</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Rango de tensión</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Valor mínimo de tensión</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Ignorar V inferior a</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Configuración de corriente</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Valor mínimo de corriente</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Ignorar corriente inferior a</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 y VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Ignorar tensión inferior a</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>Quormax le permite comparar fácilmente (en una sola pantalla) distintos archivos de datos. Con la función Comparar varios gráficos puede buscar problemas relacionados o mostrar varias fases en la misma pantalla.</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>La vista preliminar de Quormax le permite ver cada una de sus impresiones antes de imprimir, para asegurarse de que la impresión queda como usted desea.</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>¡Guarde como Acrobat PDF y mucho más!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Con el botón &apos;Guardar informe&apos; de la ventana Vista preliminar, Quormax le permite exportar a Acrobat PDF, RTF (compatible con Microsoft Word) y mucho más.</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Registre las fechas de calibración de los registradores</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>Quormax dispone de un Administrador de calibración que registra las fechas de recalibración de los registradores. Una lista imprimible le permite llevar al día su documentación y la sencilla función de aviso le indica cuándo vence la calibración de un registrador.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Envíe archivos de datos por correo electrónico</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>¿Desea compartir un archivo de datos con un compañero?  Con Quormax, basta con hacer clic en el botón Correo electrónico para enviar el archivo junto con su propio mensaje personalizado.</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Solicitud de funciones</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Si desea ver una nueva función en Quorvane, haga clic en el botón Solicitud de funciones y díganos qué le gustaría. ¡La mayoría de las solicitudes de los clientes se incluyen en Quorvane!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Asistencia mejorada para Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Si tiene algún problema con Quorvane, haga clic en la opción Información para la asistencia del menú Ayuda.  ¡Puede enviar automáticamente por correo electrónico información sobre cualquier problema a nuestro equipo de asistencia!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Ver datos del registrador de interrupciones</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>Quorvane le permite ahora ver archivos de datos del registrador de interrupciones IL720, ¡sin necesidad de un programa ni una base de datos de registradores aparte!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Aviso de la base de datos</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>La nueva función de aviso de la base de datos le indica automáticamente si un registrador se ha retrasado en su devolución por parte de un cliente.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Haga clic en Actualización web para asegurarse de que su Quorvane está al día, ¡y no perderse ninguna nueva función ni corrección de Quorvane!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>¡Actualizar ahora!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Actualizar más tarde</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>¡Instalar la actualización ahora!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Cancelar la actualización</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>El archivo termina en medio de un registro.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>¿Desea utilizar la base de datos de Quorvane existente?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>¿Desea utilizar la base de datos de Brismere existente?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Volver a buscar puertos COM</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Volver a buscar registradores</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>En los registradores USB, los controladores del puerto COM virtual no se han instalado correctamente.  Consulte a su responsable de informática.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Su puerto COM no está instalado correctamente.  Consulte a su responsable de informática.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Tiene instalado un programa de sincronización de teléfonos móviles o PDA como TrueSync, ActiveSync o HotSync.  Debe cerrarlo antes de intentar usar el puerto COM.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>IMPORTANTE: muchos convertidores USB-&gt;RS-232 no cumplen correctamente la norma RS-232.  Póngase en contacto con el servicio técnico para adquirir un convertidor homologado.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Otra aplicación que usa el puerto COM no lo ha cerrado correctamente e impide que otros programas lo usen.  Reinicie el PC e inténtelo de nuevo.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>Su PC no tiene puerto COM.  Le recomendamos usar un convertidor USB-&gt;RS-232 para añadir un puerto COM a su PC.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>No ha conectado ningún registrador al puerto COM de su PC.  Compruebe que el registrador está conectado al PC y que todas las conexiones están bien encajadas.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>Las pilas de su registrador se han agotado.  Sustituya las pilas del registrador.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Otro programa que usa el puerto COM no lo ha cerrado correctamente e impide que otros programas lo usen.  Reinicie el PC e inténtelo de nuevo.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>Su convertidor USB-&gt;RS-232 no es compatible con el registrador.  Muchos convertidores USB-&gt;RS-232 son defectuosos y no cumplen correctamente la norma RS-232, por lo que no funcionan con el registrador.  Póngase en contacto con el servicio técnico para adquirir un convertidor homologado.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Está usando un portátil con un puerto RS-232 que no cumple correctamente la norma RS-232.   Un problema habitual son los portátiles que dan en el puerto una tensión de 3,3 V, que no es estándar y es demasiado baja para que funcione el registrador.  Póngase en contacto con el servicio técnico.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Está usando un portátil con un puerto USB que no cumple correctamente la norma USB.   Un problema habitual son los portátiles que dan en el puerto USB una tensión de 3,3 V, que no es estándar y es demasiado baja para que los registradores USB o el convertidor USB-&gt;RS-232 funcionen correctamente con el registrador.  

Use un concentrador USB con alimentación externa, que puede resolver el problema.</translation>
    </message>
    <message id="Display P%1">
        <source></source>
        <translation>Mostrar P%1</translation>
    </message>
    <message id="Display EHourlyTotal">
        <source></source>
        <translation>Mostrar EHourlyTotal</translation>
    </message>
    <message id="Display E%1">
        <source></source>
        <translation>Mostrar E%1</translation>
    </message>
    <message id="Display Statistics">
        <source></source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>Su convertidor USB-&gt;RS-232 no es compatible con el registrador.  Muchos convertidores USB-&gt;RS-232 son defectuosos y no cumplen correctamente la norma RS-232, por lo que no funcionan con el registrador.  Póngase en contacto con el servicio técnico.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Está usando un portátil con un puerto RS-232 que no cumple correctamente la norma RS-232.   Un problema habitual son los portátiles que dan en el puerto una tensión de 3,3 V, que no es estándar y es demasiado baja para que funcione el registrador.  Póngase en contacto con el servicio técnico.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Está usando un portátil con un puerto USB que no cumple correctamente la norma USB.   Un problema habitual son los portátiles que dan en el puerto USB una tensión de 3,3 V, que no es estándar y es demasiado baja para que los registradores USB o el convertidor USB-&gt;RS-232 funcionen correctamente con el registrador.

Use un concentrador USB con alimentación externa, que puede resolver el problema.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>La actualización web solo usa direcciones seguras (https). No se ha usado esta dirección: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Estos caracteres no se pueden guardar en un archivo de registro y se guardarían como &quot;?&quot;: %1

¿Guardar de todos modos?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>línea</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>El archivo se ha conservado como %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Estos caracteres no se pueden guardar en la base de datos de equipos y se guardarían como &quot;?&quot;: %1

¿Guardar de todos modos?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>No se ha podido escribir en la carpeta %1: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>La carpeta %1 está en una unidad de solo lectura.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>La carpeta %1 no permite a este usuario crear ni reemplazar archivos en ella.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>El archivo %1 es un enlace que pertenece a otro usuario.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>El archivo %1 es de solo lectura para este usuario.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>En la carpeta %1 solo el propietario de un archivo puede reemplazarlo, y %2 pertenece a otro usuario.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>No se han podido leer las líneas a partir de la %1 y no se muestran.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (líneas %2 a %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>No se han podido leer estas entradas y no se muestran: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>El registro solo se vuelve a escribir cuando se añade, cambia o borra una entrada; lo que no se muestra queda entonces solo en la copia conservada.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>No puede utilizar el puerto COM %1: su usuario no tiene permiso para abrir su dispositivo.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>El dispositivo pertenece al grupo «%1». Pida al administrador de este ordenador que haga a su usuario miembro de ese grupo (por ejemplo con la orden: sudo usermod -a -G %1 $USER) y, a continuación, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>El dispositivo no da a ningún grupo un acceso que pueda concederse a su usuario. El administrador de este ordenador debe conceder a su usuario acceso al propio dispositivo (por ejemplo con una regla udev para el dispositivo).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Existe, pero no tiene permiso para utilizarlo</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>Se han encontrado puertos COM, pero no tiene permiso para utilizarlos</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>Se han encontrado los siguientes puertos COM en su PC, pero su usuario no puede abrirlos.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Se han encontrado los siguientes puertos COM, pero su usuario no puede abrirlos, por lo que no se ha podido buscar un registrador en ellos:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>PROGRAM_NAME no puede conectar con su registrador en el puerto COM especificado.  El motivo es el siguiente:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>El registrador dejó de enviar tras %1 de %2 caracteres.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>El archivo de actualización supera los 512 MiB y no se ha descargado.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>La actualización descargada no es más reciente que esta versión de Quorvane y se ha eliminado.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Utilizado según la Licencia Pública General Reducida de GNU versión 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Utilizado según la Licencia Pública General de GNU versión 3 o posterior (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Utilizado según la licencia BSD de tres cláusulas.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Utilizado según la licencia curl (una derivada de MIT/X).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Utilizado según la Licencia Apache 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Utilizado según la licencia zlib.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>Las imágenes de los comandos. Utilizadas según la Licencia Pública General Reducida de GNU versión 3 o posterior (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Utilizado según la licencia BSD de dos cláusulas.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Este programa es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, ya sea la versión 3 de la Licencia o (a su elección) cualquier versión posterior.

Este programa se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN PROPÓSITO PARTICULAR.  Consulte la Licencia Pública General de GNU para más detalles.

Debería haber recibido una copia de la Licencia Pública General de GNU junto con este programa.  Si no es así, consulte https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>El código fuente de esta versión es el archivo %1 que acompaña a su paquete; también se ofrece en %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Software libre bajo la Licencia Pública General de GNU,
versión 3 o posterior, SIN NINGUNA GARANTÍA:
consulte los Avisos de copyright.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>día</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Estos caracteres no se pueden guardar en el bloque de configuración del registrador ni en su registro de la base de datos de equipos, y se escribirían en ambos como &quot;?&quot;: %1

¿Escribir de todos modos?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>Su nombre se conserva completo aquí, pero el archivo de bloqueo de la base de datos, que muestra a los demás usuarios quién tiene la base de datos, no puede guardar estos caracteres y los mostraría como &quot;?&quot;: %1

¿Usar este nombre de todos modos?</translation>
    </message>
    <message id="&amp;Restore">
        <source></source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message id="&amp;Move">
        <source></source>
        <translation>&amp;Mover</translation>
    </message>
    <message id="&amp;Size">
        <source></source>
        <translation>Redimen&amp;sionar</translation>
    </message>
    <message id="Mi&amp;nimize">
        <source></source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message id="Ma&amp;ximize">
        <source></source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message id="Stay on &amp;Top">
        <source></source>
        <translation>Permanecer en &amp;primer plano</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Interrumpir</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Reintentar</translation>
    </message>
    <message id="Ignore">
        <source></source>
        <translation>Ignorar</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Descartar</translation>
    </message>
    <message id="&amp;Reports...">
        <source></source>
        <translation>&amp;Informes...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Leer registrador a &amp;9600bps...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>&amp;Enviar archivo de datos por correo electrónico</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Configuración del albarán...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Archivar base de datos...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>Cambiar &amp;base de datos...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>Calibrar &amp;registrador...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>Administrador &amp;de calibración...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>Comparar &amp;gráficos...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>R&amp;ecuperación de datos...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;Terminal RS232...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>Asistente de detección automática del &amp;puerto COM...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>&amp;Seleccionar idioma</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>Actualización &amp;web</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Visitar</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>&amp;Ideas</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>Información &amp;para la asistencia</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>Consejo &amp;del día</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Detalles</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Buscar</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>B&amp;orrar</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>N.º de &amp;serie</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Fecha de la próxima calibración</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>Fecha de la &amp;última calibración</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>&amp;Arriba</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>A&amp;bajo</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>&amp;Derecha</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Vista &amp;preliminar del gráfico de tensión/tiempo</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Vista preliminar &amp;del gráfico de corriente/tiempo</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Vista preliminar del &amp;gráfico de tensión y corriente/tiempo</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Vista preliminar de &amp;las estadísticas</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Vista preliminar del &amp;resumen Todo en uno</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Vista pr&amp;eliminar de la lista de datos</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Vista prel&amp;iminar de la duración</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Vista preliminar del resumen de la &amp;base de datos</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Vista preliminar del &amp;albarán de la base de datos</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Vista preliminar del informe del Administrador de &amp;calibración</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Vista preliminar del gráfico de desequilibrio de &amp;tensión</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Vista preli&amp;minar del gráfico de potencia</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Vista prelimi&amp;nar del gráfico de energía</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Ajustar a la ventana</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Zoom &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>A&amp;justar al ancho</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>El cambio no se ha guardado en la base de datos.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>El cambio no se ha guardado en el registro.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>Se ha escrito el archivo %1, pero no se ha podido reducir la base de datos: sigue conteniendo todos sus registros.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>No se han podido leer las líneas %1 a %2 y no se muestran.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Tareas</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Se ha producido un error de bloqueo de la base de datos.  Asegúrese de que la ubicación de la base de datos es correcta.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>La frecuencia de la fuente de alimentación no es correcta para esta unidad.  Seleccione la frecuencia correcta y vuelva a intentarlo.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>El servidor de actualizaciones redirigió a una dirección que no se puede leer. No se descargó nada de ella.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>El servidor de actualizaciones redirigió demasiadas veces o en bucle. No se descargó nada.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>El servidor de actualizaciones redirigió a %s, cuyo certificado no es de confianza. No se descargó nada de él.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>No se ha podido conservar ninguna copia del archivo: %1</translation>
    </message>
</context>
</TS>
