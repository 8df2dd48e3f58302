<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ir para a pasta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Criar uma nova pasta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Mudar para a vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detalhada</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Mudar para a vista detalhada</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de locais e marcadores</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ficheiros do tipo:</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar </translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Escolher</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Tem a certeza de que pretende apagar &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Locais recentes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ão para todos</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim para &amp;todos</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Cores &amp;personalizadas</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Escolher cor do ecrã</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Cursor em %1, %2
Prima ESC para cancelar</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>All Pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Páginas ímpares</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Páginas pares</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opções &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Da esquerda para a direita, de cima para baixo</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Da esquerda para a direita, de baixo para cima</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Da direita para a esquerda, de baixo para cima</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Da direita para a esquerda, de cima para baixo</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>De baixo para cima, da esquerda para a direita</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>De baixo para cima, da direita para a esquerda</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>De cima para baixo, da esquerda para a direita</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>De cima para baixo, da direita para a esquerda</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 não tem a sintaxe correta. Utilize &apos;,&apos; para separar intervalos e páginas e &apos;-&apos; para definir intervalos, e garanta que os intervalos não se sobrepõem.</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 é uma pasta.
Escolha um nome de ficheiro diferente.</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opções &lt;&lt;</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflito nas definições de frente e verso</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Definição de páginas inválida</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Ficheiro local</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>As opções &apos;Páginas por folha&apos; e &apos;Conjunto de páginas&apos; não podem ser utilizadas em simultâneo.
Desative uma delas.</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir para ficheiro (PDF)</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Há conflitos nas definições de frente e verso. Pretende corrigi-los?</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Escrever ficheiro PDF</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indique as páginas ou os intervalos separados por vírgulas. Um intervalo indica-se com dois números separados por um hífen. Por exemplo: 3,5-7,9 imprime as páginas 3, 5, 6, 7 e 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página atual</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Conjunto de páginas:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Definições de saída</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Cópias:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordem inversa</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Tons de cinzento</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impressão frente e verso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligada</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Encadernação pelo lado maior</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Encadernação pelo lado menor</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriedades</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Localização:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Ficheiro de saída:</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflito nas opções avançadas</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opções do trabalho</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflito na configuração da página</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Propriedades da impressora</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Há conflitos nas opções de configuração da página. Pretende corrigi-los?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Há conflitos em algumas opções avançadas. Pretende corrigi-los?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Há conflitos em algumas opções. Corrija-os.</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Banner Pages</source>
        <translation>Folhas de rosto</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Informação de faturação:</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Classificado</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Confidencial</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dia (06:00 às 17:59)</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Reter indefinidamente</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Controlo do trabalho</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prioridade do trabalho:</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Noite (18:00 às 05:59)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Imprimir imediatamente</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Impressão agendada:</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Segundo turno (16:00 às 23:59)</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secreto</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Hora específica</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Terceiro turno (00:00 às 07:59)</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Muito secreto</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Não classificado</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Fim de semana (sábado a domingo)</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Paisagem invertida</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Retrato invertido</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>margem superior</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>margem esquerda</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>margem direita</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>margem inferior</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Esquema da página</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ordem das páginas:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Páginas por folha:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Polegadas (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pontos (pt)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cícero (CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Carta / ANSI A</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executivo (7,5 x 10 pol.)</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Envelope EUA 10</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Fólio (8,27 x 13 pol.)</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloide / ANSI B</translation>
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
        <translation>A4 pequeno</translation>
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
        <translation>Carta extra</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Carta plus</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Carta pequena</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloide extra</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Arquiteto A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Arquiteto B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Arquiteto C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Arquiteto D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Arquiteto E</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 pol.</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executivo (7,25 x 10,5 pol.)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Declaração</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Postal</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Postal duplo</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K grande</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Papel contínuo EUA (14,875 x 11 pol.)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Papel contínuo alemão (8,5 x 12 pol.)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Papel contínuo alemão Legal (8,5 x 13 pol.)</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Envelope EUA 9</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Envelope EUA 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Envelope EUA 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Envelope EUA 14</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Envelope Pessoal</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Envelope Convite</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Envelope Italiano</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="Cannot find Quorvane Help File">
        <source></source>
        <translation>Não é possível encontrar o ficheiro de ajuda do Quorvane</translation>
    </message>
    <message id="Error opening help file.  Please ensure that a web browser is set up.">
        <source></source>
        <translation>Erro ao abrir o ficheiro de ajuda.  Certifique-se de que existe um navegador web configurado.</translation>
    </message>
    <message id="You can also open the manual in a web browser by hand: %1">
        <source></source>
        <translation>Também pode abrir o manual diretamente num navegador web: %1</translation>
    </message>
    <message id="Unable to start web browser. Please ensure it is correctly setup.">
        <source></source>
        <translation>Não é possível iniciar o navegador web. Certifique-se de que está configurado corretamente.</translation>
    </message>
    <message id="An error occurred while creating the Form.">
        <source></source>
        <translation>Ocorreu um erro ao criar a janela.</translation>
    </message>
    <message id="An error occurred while displaying the Form.">
        <source></source>
        <translation>Ocorreu um erro ao apresentar a janela.</translation>
    </message>
    <message id="An error occurred while trying to convert the Number">
        <source></source>
        <translation>Ocorreu um erro ao tentar converter o número</translation>
    </message>
    <message id="Account %1">
        <source></source>
        <translation>Conta %1</translation>
    </message>
    <message id="(Default)">
        <source></source>
        <translation>(Predefinição)</translation>
    </message>
    <message id="The selected COM Port is in use.">
        <source></source>
        <translation>A porta COM selecionada está em utilização.</translation>
    </message>
    <message id="Are you sure you want to use the COM Port?">
        <source></source>
        <translation>Tem a certeza de que pretende utilizar a porta COM?</translation>
    </message>
    <message id="COM Port ">
        <source></source>
        <translation>Porta COM </translation>
    </message>
    <message id=" could not be opened.  Are you sure you want to use it?">
        <source></source>
        <translation> não pôde ser aberta.  Tem a certeza de que pretende utilizá-la?</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Estado</translation>
    </message>
    <message id="Present Operation">
        <source></source>
        <translation>Operação atual</translation>
    </message>
    <message id="Unknown">
        <source></source>
        <translation>Desconhecido</translation>
    </message>
    <message id="The Calibration Correction file is either corrupted or blank, or was created with a different version of PROGRAM_NAME.  Please ensure you are using the latest version of PROGRAM_NAME.">
        <source></source>
        <translation>O ficheiro de correção de calibração está danificado ou vazio, ou foi criado com uma versão diferente do PROGRAM_NAME.  Certifique-se de que está a utilizar a versão mais recente do PROGRAM_NAME.</translation>
    </message>
    <message id="If you are using the latest version please contact Support for assistance.">
        <source></source>
        <translation>Se estiver a utilizar a versão mais recente, contacte o Suporte para obter assistência.</translation>
    </message>
    <message id="The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Calibration Correction file.">
        <source></source>
        <translation>O ficheiro de correção de calibração foi criado com uma versão diferente do PROGRAM_NAME.  Atualize para uma versão mais recente para abrir o ficheiro de correção de calibração.</translation>
    </message>
    <message id="An error occured while processing downloaded data from the Varilog %1.  Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Ocorreu um erro ao processar os dados transferidos do Varilog %1.  Contacte a Pellmor Ltd para obter suporte.</translation>
    </message>
    <message id="Reading Data from Logger">
        <source></source>
        <translation>A ler dados do registador</translation>
    </message>
    <message id=" Kb received">
        <source></source>
        <translation> Kb recebidos</translation>
    </message>
    <message id="Processing Data - Please Wait...">
        <source></source>
        <translation>A processar dados - Aguarde, por favor...</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that:-">
        <source></source>
        <translation>Ocorreu um erro ao guardar o ficheiro.  Certifique-se de que:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>- Tem permissões de leitura e escrita na pasta onde está a tentar guardar.</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Erro</translation>
    </message>
    <message id="An error occurred while opening the File.  Please ensure that:-">
        <source></source>
        <translation>Ocorreu um erro ao abrir o ficheiro.  Certifique-se de que:-</translation>
    </message>
    <message id="- You have read and write permissions for the Folder you are trying to open from.">
        <source></source>
        <translation>- Tem permissões de leitura e escrita na pasta a partir da qual está a tentar abrir.</translation>
    </message>
    <message id="This file is too large to be a recording and was not opened.">
        <source></source>
        <translation>Este ficheiro é demasiado grande para ser uma gravação e não foi aberto.</translation>
    </message>
    <message id="An error occurred while saving the File.  Please ensure that you have write permissions for the Folder you are trying to save to.">
        <source></source>
        <translation>Ocorreu um erro ao guardar o ficheiro.  Certifique-se de que tem permissões de escrita na pasta onde está a tentar guardar.</translation>
    </message>
    <message id="Date/Time">
        <source></source>
        <translation>Data/hora</translation>
    </message>
    <message id="Supply State">
        <source></source>
        <translation>Estado da alimentação</translation>
    </message>
    <message id="PROGRAM_NAME has detected that the file uses a newer format which is not supported by this version.">
        <source></source>
        <translation>O PROGRAM_NAME detetou que o ficheiro utiliza um formato mais recente que esta versão não suporta.</translation>
    </message>
    <message id="To open the file, please upgrade your version of PROGRAM_NAME.">
        <source></source>
        <translation>Para abrir o ficheiro, atualize a sua versão do PROGRAM_NAME.</translation>
    </message>
    <message id="Current File Version:">
        <source></source>
        <translation>Versão do ficheiro atual:</translation>
    </message>
    <message id="Supported File Version:">
        <source></source>
        <translation>Versão de ficheiro suportada:</translation>
    </message>
    <message id="Error loading IL720 Data File">
        <source></source>
        <translation>Erro ao carregar o ficheiro de dados do IL720</translation>
    </message>
    <message id="This recording holds readings in channel(s) %s that its file format cannot keep.  Save without them?">
        <source></source>
        <translation>Esta gravação contém leituras nos canais %s que o seu formato de ficheiro não consegue guardar.  Guardar sem eles?</translation>
    </message>
    <message id="A problem occurred while attempting to load your file.  This may be due to file corruption.">
        <source></source>
        <translation>Ocorreu um problema ao tentar carregar o ficheiro.  Pode dever-se a ficheiro danificado.</translation>
    </message>
    <message id="Problem reading file - may not be valid.">
        <source></source>
        <translation>Problema ao ler o ficheiro - pode não ser válido.</translation>
    </message>
    <message id="We have a problem with the conversion of the incoming data - ">
        <source></source>
        <translation>Existe um problema na conversão dos dados recebidos - </translation>
    </message>
    <message id="The setup cannot be sent to the logger: a setup value is outside the range the logger accepts.">
        <source></source>
        <translation>A configuração não pode ser enviada para o registador: um valor de configuração está fora do intervalo que o registador aceita.</translation>
    </message>
    <message id="The connected unit has returned a corrupted Serial Number.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>A unidade ligada devolveu um número de série danificado.  Verifique a ligação e tente novamente.  Certifique-se também de que não está a executar nenhum software de sincronização de PDA ou telemóvel, como ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Se os problemas persistirem, contacte o seu distribuidor local ou a Pellmor Ltd. para obter mais informações.</translation>
    </message>
    <message id="The connected unit has returned an unknown Serial Number.  Please ensure that you are using the latest version of Quorvane which supports the model type you possess.  If problems persist, please contact your local distributor or Pellmor Ltd.">
        <source></source>
        <translation>A unidade ligada devolveu um número de série desconhecido.  Certifique-se de que está a utilizar a versão mais recente do Quorvane, que suporta o seu modelo.  Se os problemas persistirem, contacte o seu distribuidor local ou a Pellmor Ltd.</translation>
    </message>
    <message id="Unable to communicate with the Logger - the COM Port is in use.">
        <source></source>
        <translation>Não é possível comunicar com o registador - a porta COM está em utilização.</translation>
    </message>
    <message id="Please shut down any applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Feche todas as aplicações que possam estar a utilizar a porta COM, como ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="An error occurred while loading the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Ocorreu um erro ao carregar os dados do Gestor de calibração.  Contacte o seu distribuidor local ou a Pellmor Ltd. para obter mais informações.</translation>
    </message>
    <message id="An error occurred while saving the Calibration Manager data.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>Ocorreu um erro ao guardar os dados do Gestor de calibração.  Contacte o seu distribuidor local ou a Pellmor Ltd. para obter mais informações.</translation>
    </message>
    <message id="Nil Pointer Error">
        <source></source>
        <translation>Erro de ponteiro nulo</translation>
    </message>
    <message id="Error saving Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Erro ao guardar a base de dados.  Certifique-se de que a localização da base de dados está correta.</translation>
    </message>
    <message id="another user">
        <source></source>
        <translation>outro utilizador</translation>
    </message>
    <message id="This database is in use by ">
        <source></source>
        <translation>Esta base de dados está a ser utilizada por </translation>
    </message>
    <message id=".  It has not been replaced.">
        <source></source>
        <translation>.  Não foi substituída.</translation>
    </message>
    <message id=" already exists.  Do you want to replace it?">
        <source></source>
        <translation> já existe.  Pretende substituí-lo?</translation>
    </message>
    <message id="Aborting creation of Sample Database.">
        <source></source>
        <translation>A criação da base de dados de exemplo foi cancelada.</translation>
    </message>
    <message id="Aborting creation of new database.">
        <source></source>
        <translation>A criação da nova base de dados foi cancelada.</translation>
    </message>
    <message id=" does not exist.  Please make another choice.">
        <source></source>
        <translation> não existe.  Faça outra escolha.</translation>
    </message>
    <message id=" is not a valid database.">
        <source></source>
        <translation> não é uma base de dados válida.</translation>
    </message>
    <message id="Please make another choice.">
        <source></source>
        <translation>Faça outra escolha.</translation>
    </message>
    <message id="A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database.">
        <source></source>
        <translation>Foi encontrado um ficheiro chamado qvane.db no diretório do Quorvane.  Foi configurado como a sua base de dados.</translation>
    </message>
    <message id="The database stays read only until it has been loaded again.">
        <source></source>
        <translation>A base de dados permanece só de leitura até ser carregada novamente.</translation>
    </message>
    <message id="The file currently setup as your database does not exist.  Please use &quot;Change Database&quot; under the &quot;Tools&quot; menu to correct this.">
        <source></source>
        <translation>O ficheiro configurado como base de dados não existe.  Utilize &quot;Alterar base de dados&quot; no menu &quot;Ferramentas&quot; para corrigir esta situação.</translation>
    </message>
    <message id="Error reading Database.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Erro ao ler a base de dados.  Certifique-se de que a localização da base de dados está correta.</translation>
    </message>
    <message id="Exception Occurred">
        <source></source>
        <translation>Ocorreu uma exceção</translation>
    </message>
    <message id="The database is currently in use by ">
        <source></source>
        <translation>A base de dados está atualmente a ser utilizada por </translation>
    </message>
    <message id=".  You will only be able to view the database and analyse datafiles until the database is free again.  Do you want to continue?">
        <source></source>
        <translation>.  Só poderá ver a base de dados e analisar ficheiros de dados até a base de dados ficar novamente livre.  Pretende continuar?</translation>
    </message>
    <message id="The database lockfile appears to be corrupted.  Please use Tools-&gt;Options-&gt;Database to try and reset it.">
        <source></source>
        <translation>O ficheiro de bloqueio da base de dados parece estar danificado.  Utilize Ferramentas-&gt;Opções-&gt;Base de dados para tentar repô-lo.</translation>
    </message>
    <message id="The database is no longer in use - you now have full access to it.">
        <source></source>
        <translation>A base de dados já não está em utilização - tem agora acesso total à mesma.</translation>
    </message>
    <message id="Records : ">
        <source></source>
        <translation>Registos : </translation>
    </message>
    <message id="Dispatch Note and Instructions">
        <source></source>
        <translation>Nota de envio e instruções</translation>
    </message>
    <message id="Return Address:">
        <source></source>
        <translation>Endereço de devolução:</translation>
    </message>
    <message id="Dispatch Address:">
        <source></source>
        <translation>Endereço de envio:</translation>
    </message>
    <message id="Delivery Instructions:">
        <source></source>
        <translation>Instruções de entrega:</translation>
    </message>
    <message id="Archive Database">
        <source></source>
        <translation>Arquivar base de dados</translation>
    </message>
    <message id="Archive Filename">
        <source></source>
        <translation>Nome do ficheiro de arquivo</translation>
    </message>
    <message id="...">
        <source></source>
        <translation>...</translation>
    </message>
    <message id="Archiving your Logger Database will save all but the most current Logger records into a new database file, and remove the archived records from the main Database.">
        <source></source>
        <translation>Ao arquivar a base de dados de registadores, todos os registos de registadores, exceto os mais recentes, são guardados num novo ficheiro de base de dados e os registos arquivados são removidos da base de dados principal.</translation>
    </message>
    <message id="The Archived Database may be viewed by selecting it as your Database in the 'Change Database' menu option.">
        <source></source>
        <translation>A base de dados arquivada pode ser consultada selecionando-a como base de dados na opção de menu &apos;Alterar base de dados&apos;.</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Arquivar</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Database Archive Filename">
        <source></source>
        <translation>Nome do ficheiro de arquivo da base de dados</translation>
    </message>
    <message id="Quorvane Database Archive">
        <source></source>
        <translation>Arquivo de base de dados do Quorvane</translation>
    </message>
    <message id="All Files">
        <source></source>
        <translation>Todos os ficheiros</translation>
    </message>
    <message id="An Archive Filename must be selected.">
        <source></source>
        <translation>Tem de selecionar um nome de ficheiro de arquivo.</translation>
    </message>
    <message id="Sorry, Database is read only - you cannot Archive this Database.">
        <source></source>
        <translation>Lamentamos, a base de dados é só de leitura - não pode arquivar esta base de dados.</translation>
    </message>
    <message id="Database Archive Complete!">
        <source></source>
        <translation>Arquivo da base de dados concluído!</translation>
    </message>
    <message id="The archive cannot be the database itself.  Please choose another file.">
        <source></source>
        <translation>O arquivo não pode ser a própria base de dados.  Escolha outro ficheiro.</translation>
    </message>
    <message id="Sorry, database is read only - you cannot alter a record">
        <source></source>
        <translation>Lamentamos, a base de dados é só de leitura - não pode alterar um registo</translation>
    </message>
    <message id="The database could not be copied to the archive, so nothing was archived.">
        <source></source>
        <translation>Não foi possível copiar a base de dados para o arquivo, pelo que nada foi arquivado.</translation>
    </message>
    <message id="Save Information">
        <source></source>
        <translation>Guardar informações</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Sair</translation>
    </message>
    <message id="Serial No">
        <source></source>
        <translation>N.º de série</translation>
    </message>
    <message id="Model Type">
        <source></source>
        <translation>Tipo de modelo</translation>
    </message>
    <message id="Case Type">
        <source></source>
        <translation>Tipo de caixa</translation>
    </message>
    <message id="Frequency">
        <source></source>
        <translation>Frequência</translation>
    </message>
    <message id="Last Calibration Date">
        <source></source>
        <translation>Data da última calibração</translation>
    </message>
    <message id="Next Calibration Date">
        <source></source>
        <translation>Data da próxima calibração</translation>
    </message>
    <message id="Alarm when Calibration is Due">
        <source></source>
        <translation>Alarme quando a calibração estiver a vencer</translation>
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
        <translation>Utilize apenas as teclas 0-9 e A-F ao introduzir o n.º de série.</translation>
    </message>
    <message id="Please enter the 5-digit Serial No, e.g. 00341.">
        <source></source>
        <translation>Introduza o n.º de série de 5 dígitos, p. ex. 00341.</translation>
    </message>
    <message id="Please enter the Model Type.">
        <source></source>
        <translation>Introduza o tipo de modelo.</translation>
    </message>
    <message id="Please enter the Frequency.">
        <source></source>
        <translation>Introduza a frequência.</translation>
    </message>
    <message id="Please enter the Case Type.">
        <source></source>
        <translation>Introduza o tipo de caixa.</translation>
    </message>
    <message id="Please make sure the Next Calibration Date is set after the Last Calibration Date.">
        <source></source>
        <translation>Certifique-se de que a data da próxima calibração é posterior à data da última calibração.</translation>
    </message>
    <message id="Please enter the following information before continuing:">
        <source></source>
        <translation>Introduza as seguintes informações antes de continuar:</translation>
    </message>
    <message id="Calibration Manager">
        <source></source>
        <translation>Gestor de calibração</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Adicionar</translation>
    </message>
    <message id="Update">
        <source></source>
        <translation>Atualizar</translation>
    </message>
    <message id="Erase">
        <source></source>
        <translation>Apagar</translation>
    </message>
    <message id="Sort By">
        <source></source>
        <translation>Ordenar por</translation>
    </message>
    <message id="Are you sure you want to delete the selected record?">
        <source></source>
        <translation>Tem a certeza de que pretende eliminar o registo selecionado?</translation>
    </message>
    <message id="Sorry, cannot export the information without first adding Loggers.">
        <source></source>
        <translation>Lamentamos, não é possível exportar as informações sem primeiro adicionar registadores.</translation>
    </message>
    <message id="The export file could not be written.">
        <source></source>
        <translation>Não foi possível escrever o ficheiro de exportação.</translation>
    </message>
    <message id="The Export has been completed.">
        <source></source>
        <translation>A exportação foi concluída.</translation>
    </message>
    <message id="Quorvane Calibration Manager Report">
        <source></source>
        <translation>Relatório do Gestor de calibração do Quorvane</translation>
    </message>
    <message id="You must enter information before you can Print or Preview the Calibration Manager Report.">
        <source></source>
        <translation>Tem de introduzir informações antes de poder imprimir ou pré-visualizar o relatório do Gestor de calibração.</translation>
    </message>
    <message id="Location Information">
        <source></source>
        <translation>Informações do local</translation>
    </message>
    <message id="Location Details">
        <source></source>
        <translation>Dados do local</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Address">
        <source></source>
        <translation>Endereço</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Telefone</translation>
    </message>
    <message id="Ref No">
        <source></source>
        <translation>N.º de ref.</translation>
    </message>
    <message id="Dispatch Details">
        <source></source>
        <translation>Dados do envio</translation>
    </message>
    <message id="Sent Date">
        <source></source>
        <translation>Data de envio</translation>
    </message>
    <message id="Due/In Date">
        <source></source>
        <translation>Data prevista/de entrada</translation>
    </message>
    <message id="Reminder Sent">
        <source></source>
        <translation>Lembrete enviado</translation>
    </message>
    <message id="Logger Information">
        <source></source>
        <translation>Informações do registador</translation>
    </message>
    <message id="Unit ID">
        <source></source>
        <translation>ID da unidade</translation>
    </message>
    <message id="Model No">
        <source></source>
        <translation>N.º de modelo</translation>
    </message>
    <message id="Memory Size">
        <source></source>
        <translation>Tamanho da memória</translation>
    </message>
    <message id="Filename">
        <source></source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message id="Setup Information">
        <source></source>
        <translation>Informações de configuração</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Entrada</translation>
    </message>
    <message id="Out, Overdue">
        <source></source>
        <translation>Saída, em atraso</translation>
    </message>
    <message id="Out">
        <source></source>
        <translation>Saída</translation>
    </message>
    <message id="Not Sent">
        <source></source>
        <translation>Não enviado</translation>
    </message>
    <message id="Are you sure you want to delete this record?">
        <source></source>
        <translation>Tem a certeza de que pretende eliminar este registo?</translation>
    </message>
    <message id="Print">
        <source></source>
        <translation>Imprimir</translation>
    </message>
    <message id="Printouts Available">
        <source></source>
        <translation>Impressões disponíveis</translation>
    </message>
    <message id="Database Summary">
        <source></source>
        <translation>Resumo da base de dados</translation>
    </message>
    <message id="Docket">
        <source></source>
        <translation>Guia de remessa</translation>
    </message>
    <message id="Print Settings">
        <source></source>
        <translation>Definições de impressão</translation>
    </message>
    <message id="Copies">
        <source></source>
        <translation>Cópias</translation>
    </message>
    <message id="Number of copies">
        <source></source>
        <translation>Número de cópias</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Procurar</translation>
    </message>
    <message id="Start folder:">
        <source></source>
        <translation>Pasta inicial:</translation>
    </message>
    <message id="Find Now">
        <source></source>
        <translation>Procurar agora</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Files found:">
        <source></source>
        <translation>Ficheiros encontrados:</translation>
    </message>
    <message id="Selected filename:">
        <source></source>
        <translation>Nome de ficheiro selecionado:</translation>
    </message>
    <message id="Searching:">
        <source></source>
        <translation>A procurar:</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Parar</translation>
    </message>
    <message id="This search function is not compatible with the directory structure on this drive.  Please contact technical support if you cannot find the database manually.">
        <source></source>
        <translation>Esta função de procura não é compatível com a estrutura de diretórios desta unidade.  Contacte o suporte técnico se não conseguir encontrar a base de dados manualmente.</translation>
    </message>
    <message id="Start Folder:">
        <source></source>
        <translation>Pasta inicial:</translation>
    </message>
    <message id="No file was selected.  If you want to do a search then double click the starting folder and press &quot;Find Now&quot;.  Otherwise press &quot;Cancel&quot; to finish searching">
        <source></source>
        <translation>Não foi selecionado nenhum ficheiro.  Se pretender efetuar uma procura, faça duplo clique na pasta inicial e prima &quot;Procurar agora&quot;.  Caso contrário, prima &quot;Cancelar&quot; para terminar a procura</translation>
    </message>
    <message id="No file was selected.  If you have found the file you are looking for, select it and press &quot;OK&quot;.  If you have finished searching press &quot;Cancel&quot;.">
        <source></source>
        <translation>Não foi selecionado nenhum ficheiro.  Se encontrou o ficheiro que procura, selecione-o e prima &quot;OK&quot;.  Se terminou a procura, prima &quot;Cancelar&quot;.</translation>
    </message>
    <message id="Database Username">
        <source></source>
        <translation>Nome de utilizador da base de dados</translation>
    </message>
    <message id="Please enter your full name:">
        <source></source>
        <translation>Introduza o seu nome completo:</translation>
    </message>
    <message id="The name above is used to identify who is currently using the database.">
        <source></source>
        <translation>O nome acima é utilizado para identificar quem está atualmente a utilizar a base de dados.</translation>
    </message>
    <message id="You must enter a Name to continue.">
        <source></source>
        <translation>Tem de introduzir um nome para continuar.</translation>
    </message>
    <message id="Database List">
        <source></source>
        <translation>Lista da base de dados</translation>
    </message>
    <message id="Database Records">
        <source></source>
        <translation>Registos da base de dados</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Histórico</translation>
    </message>
    <message id="Logger">
        <source></source>
        <translation>Registador</translation>
    </message>
    <message id="Right click for operations">
        <source></source>
        <translation>Clique com o botão direito para ver as operações</translation>
    </message>
    <message id="Find">
        <source></source>
        <translation>Localizar</translation>
    </message>
    <message id="Find what:">
        <source></source>
        <translation>Localizar:</translation>
    </message>
    <message id="Find Next">
        <source></source>
        <translation>Localizar seguinte</translation>
    </message>
    <message id="Database - ">
        <source></source>
        <translation>Base de dados - </translation>
    </message>
    <message id="Sorry, database is read only - you cannot delete a record">
        <source></source>
        <translation>Lamentamos, a base de dados é só de leitura - não pode eliminar um registo</translation>
    </message>
    <message id="Reached end of list, record not found.  Click &quot;Find Next&quot; to search again from the beginning of the list.">
        <source></source>
        <translation>Foi atingido o fim da lista sem encontrar o registo.  Clique em &quot;Localizar seguinte&quot; para procurar novamente desde o início da lista.</translation>
    </message>
    <message id="Sorry, cannot export an empty database.">
        <source></source>
        <translation>Lamentamos, não é possível exportar uma base de dados vazia.</translation>
    </message>
    <message id="The database could not be exported.">
        <source></source>
        <translation>Não foi possível exportar a base de dados.</translation>
    </message>
    <message id="You have not selected a Database entry in your current Database tab, or your current Database tab contains no data.">
        <source></source>
        <translation>Não selecionou nenhuma entrada no separador de base de dados atual, ou o separador de base de dados atual não contém dados.</translation>
    </message>
    <message id="Please select a Database tab with data before attempting to Print or Preview again.">
        <source></source>
        <translation>Selecione um separador de base de dados com dados antes de tentar imprimir ou pré-visualizar novamente.</translation>
    </message>
    <message id="Quorvane Database">
        <source></source>
        <translation>Base de dados do Quorvane</translation>
    </message>
    <message id="Quorvane Archive Database">
        <source></source>
        <translation>Base de dados de arquivo do Quorvane</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Todos os ficheiros</translation>
    </message>
    <message id="Database Wizard">
        <source></source>
        <translation>Assistente de base de dados</translation>
    </message>
    <message id="Welcome to Quorvane!">
        <source></source>
        <translation>Bem-vindo ao Quorvane!</translation>
    </message>
    <message id="This Wizard will allow you to select a new Quorvane Database.">
        <source></source>
        <translation>Este assistente permite-lhe selecionar uma nova base de dados do Quorvane.</translation>
    </message>
    <message id="As this is the first time you have run Quorvane you must now setup the database.">
        <source></source>
        <translation>Como esta é a primeira vez que executa o Quorvane, tem agora de configurar a base de dados.</translation>
    </message>
    <message id="Please choose one of the options below and click &quot;Next&quot; to proceed.">
        <source></source>
        <translation>Escolha uma das opções abaixo e clique em &quot;Seguinte&quot; para continuar.</translation>
    </message>
    <message id="Create new database">
        <source></source>
        <translation>Criar nova base de dados</translation>
    </message>
    <message id="Create sample database (for demonstation purposes)">
        <source></source>
        <translation>Criar base de dados de exemplo (para demonstrações)</translation>
    </message>
    <message id="Use existing database">
        <source></source>
        <translation>Utilizar base de dados existente</translation>
    </message>
    <message id="Choose existing database to use">
        <source></source>
        <translation>Escolha a base de dados existente a utilizar</translation>
    </message>
    <message id="If you know the filename of the database please enter it below.">
        <source></source>
        <translation>Se souber o nome do ficheiro da base de dados, introduza-o abaixo.</translation>
    </message>
    <message id="Otherwise click &quot;Search&quot; to have the wizard locate all valid Quorvane files on your disk.">
        <source></source>
        <translation>Caso contrário, clique em &quot;Procurar&quot; para que o assistente localize todos os ficheiros válidos do Quorvane no seu disco.</translation>
    </message>
    <message id="Choose Database">
        <source></source>
        <translation>Escolher base de dados</translation>
    </message>
    <message id="A default name has been chosen for the database.  You may change it if you wish.">
        <source></source>
        <translation>Foi escolhido um nome predefinido para a base de dados.  Pode alterá-lo, se o desejar.</translation>
    </message>
    <message id="Choose name for new database">
        <source></source>
        <translation>Escolha um nome para a nova base de dados</translation>
    </message>
    <message id="Create Database">
        <source></source>
        <translation>Criar base de dados</translation>
    </message>
    <message id="Choose name for sample database">
        <source></source>
        <translation>Escolha um nome para a base de dados de exemplo</translation>
    </message>
    <message id="Sample Database">
        <source></source>
        <translation>Base de dados de exemplo</translation>
    </message>
    <message id="&lt; Back">
        <source></source>
        <translation>&lt; Anterior</translation>
    </message>
    <message id="Next &gt;">
        <source></source>
        <translation>Seguinte &gt;</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Concluir</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Fechar</translation>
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
        <translation>Nova base de dados configurada com êxito!</translation>
    </message>
    <message id="A new database has been created successfully.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Foi criada com êxito uma nova base de dados.  Clique em &quot;Fechar&quot; para sair do assistente.</translation>
    </message>
    <message id="Sample database setup OK!">
        <source></source>
        <translation>Base de dados de exemplo configurada com êxito!</translation>
    </message>
    <message id="A sample database has been created which will allow you to demonstrate and learn the functions of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Foi criada uma base de dados de exemplo que lhe permitirá demonstrar e aprender as funções do Quorvane.  Clique em &quot;Fechar&quot; para sair do assistente.</translation>
    </message>
    <message id="Existing database setup OK!">
        <source></source>
        <translation>Base de dados existente configurada com êxito!</translation>
    </message>
    <message id="You may now continue using your database with this version of Quorvane.  Click &quot;Close&quot; to exit the Wizard.">
        <source></source>
        <translation>Pode agora continuar a utilizar a sua base de dados com esta versão do Quorvane.  Clique em &quot;Fechar&quot; para sair do assistente.</translation>
    </message>
    <message id="You have not yet setup the database.  Are you sure you want to close this wizard?">
        <source></source>
        <translation>Ainda não configurou a base de dados.  Tem a certeza de que pretende fechar este assistente?</translation>
    </message>
    <message id="Docket Setup">
        <source></source>
        <translation>Configuração da guia de remessa</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Ajuda</translation>
    </message>
    <message id="Docket Title">
        <source></source>
        <translation>Título da guia de remessa</translation>
    </message>
    <message id="Dispatch Address Heading">
        <source></source>
        <translation>Cabeçalho do endereço de envio</translation>
    </message>
    <message id="Delivery Instructions Heading">
        <source></source>
        <translation>Cabeçalho das instruções de entrega</translation>
    </message>
    <message id="Delivery Instructions">
        <source></source>
        <translation>Instruções de entrega</translation>
    </message>
    <message id="The Company Logo can be changed in System Setup.">
        <source></source>
        <translation>O logótipo da empresa pode ser alterado na Configuração do sistema.</translation>
    </message>
    <message id="Print Setup Summary">
        <source></source>
        <translation>Resumo da configuração de impressão</translation>
    </message>
    <message id="Addressing">
        <source></source>
        <translation>Endereços</translation>
    </message>
    <message id="Return Address Heading">
        <source></source>
        <translation>Cabeçalho do endereço de devolução</translation>
    </message>
    <message id="Line">
        <source></source>
        <translation>Linha</translation>
    </message>
    <message id="Return Address">
        <source></source>
        <translation>Endereço de devolução</translation>
    </message>
    <message id="Use Custom Image">
        <source></source>
        <translation>Utilizar imagem personalizada</translation>
    </message>
    <message id="Note:  Custom Images must be no larger than 81x81 pixels">
        <source></source>
        <translation>Nota:  As imagens personalizadas não podem ser maiores do que 81x81 píxeis</translation>
    </message>
    <message id="User Instructions">
        <source></source>
        <translation>Instruções para o utilizador</translation>
    </message>
    <message id="Paper Size">
        <source></source>
        <translation>Tamanho do papel</translation>
    </message>
    <message id="Page Setup">
        <source></source>
        <translation>Configurar página</translation>
    </message>
    <message id="Cannot find image file -">
        <source></source>
        <translation>Não é possível encontrar o ficheiro de imagem -</translation>
    </message>
    <message id="Resetting to default image.">
        <source></source>
        <translation>A repor a imagem predefinida.</translation>
    </message>
    <message id="The docket settings could not be saved.">
        <source></source>
        <translation>Não foi possível guardar as definições da guia de remessa.</translation>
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
        <translation>O Quorvane só suporta imagens de mapa de bits (.bmp) para as instruções para o utilizador.  Selecione uma imagem de mapa de bits.</translation>
    </message>
    <message id="This will restore all your Docket settings to the default values and erase your current settings.">
        <source></source>
        <translation>Esta ação repõe todas as definições da guia de remessa nos valores predefinidos e apaga as suas definições atuais.</translation>
    </message>
    <message id="Do you wish to continue?">
        <source></source>
        <translation>Pretende continuar?</translation>
    </message>
    <message id="Setup Complete!">
        <source></source>
        <translation>Configuração concluída!</translation>
    </message>
    <message id="Logger was setup successfully!">
        <source></source>
        <translation>O registador foi configurado com êxito!</translation>
    </message>
    <message id="It is now safe to disconnect the current Logger.">
        <source></source>
        <translation>Pode agora desligar o registador atual em segurança.</translation>
    </message>
    <message id="Do you want to print the dispatch docket?">
        <source></source>
        <translation>Pretende imprimir a guia de remessa?</translation>
    </message>
    <message id="&amp;No">
        <source></source>
        <translation>&amp;Não</translation>
    </message>
    <message id="&amp;Yes">
        <source></source>
        <translation>&amp;Sim</translation>
    </message>
    <message id="Connecting to Logger on COM ">
        <source></source>
        <translation>A ligar ao registador na COM </translation>
    </message>
    <message id="Checking Battery Status">
        <source></source>
        <translation>A verificar o estado da bateria</translation>
    </message>
    <message id="Measuring Battery Voltage">
        <source></source>
        <translation>A medir a tensão da bateria</translation>
    </message>
    <message id="An error occurred while retrieving the Battery Voltage from the Logger.  Please contact Support for assistance.">
        <source></source>
        <translation>Ocorreu um erro ao obter a tensão da bateria do registador.  Contacte o Suporte para obter assistência.</translation>
    </message>
    <message id=" Month(s) left">
        <source></source>
        <translation> mês(es) restante(s)</translation>
    </message>
    <message id="Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Não é possível ligar ao registador.  Verifique as ligações.  Certifique-se também de que não está a executar nenhum software de sincronização de PDA ou telemóvel, como ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="A different unit has been detected on the serial port.  As a result the calibration process has been aborted.">
        <source></source>
        <translation>Foi detetada uma unidade diferente na porta série.  Por esse motivo, o processo de calibração foi cancelado.</translation>
    </message>
    <message id="The unit has been changed!  Please try again with the correct unit or click &quot;Close&quot; and try again.">
        <source></source>
        <translation>A unidade foi trocada!  Tente novamente com a unidade correta ou clique em &quot;Fechar&quot; e tente novamente.</translation>
    </message>
    <message id="Please press the Start Logging button on your Logger, then press OK to continue.">
        <source></source>
        <translation>Prima o botão Start Logging no seu registador e, em seguida, prima OK para continuar.</translation>
    </message>
    <message id="A calibration error has occurred!  Check if the serial lead is connected properly and that the unit is plugged into the mains.  Please try again.">
        <source></source>
        <translation>Ocorreu um erro de calibração!  Verifique se o cabo série está bem ligado e se a unidade está ligada à rede elétrica.  Tente novamente.</translation>
    </message>
    <message id="Writing Calibration Value">
        <source></source>
        <translation>A escrever o valor de calibração</translation>
    </message>
    <message id="Please tick the box to confirm that you have a clean standard power supply, and select its frequency, before continuing.">
        <source></source>
        <translation>Assinale a caixa para confirmar que dispõe de uma fonte de alimentação padrão limpa e selecione a respetiva frequência antes de continuar.</translation>
    </message>
    <message id="Reading Setup Information from Logger">
        <source></source>
        <translation>A ler as informações de configuração do registador</translation>
    </message>
    <message id="6 Channels">
        <source></source>
        <translation>6 canais</translation>
    </message>
    <message id="3 Channels">
        <source></source>
        <translation>3 canais</translation>
    </message>
    <message id="2 Channels">
        <source></source>
        <translation>2 canais</translation>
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
        <translation>Tem de introduzir o mesmo valor para a tensão de calibração e a corrente de calibração deste registador, p. ex. 230V e 230A.  Altere os valores antes de continuar.</translation>
    </message>
    <message id="Quorvane was unable to detect your Logger Model No.  Please contact your local distributor or Pellmor Ltd for more information.">
        <source></source>
        <translation>O Quorvane não conseguiu detetar o n.º de modelo do seu registador.  Contacte o seu distribuidor local ou a Pellmor Ltd para obter mais informações.</translation>
    </message>
    <message id="Self Calibrating">
        <source></source>
        <translation>Autocalibração</translation>
    </message>
    <message id="Ready To Write Calibration Value into Logger!">
        <source></source>
        <translation>Pronto para escrever o valor de calibração no registador!</translation>
    </message>
    <message id="Successful">
        <source></source>
        <translation>Êxito</translation>
    </message>
    <message id="Would you like to save the Calibration Information for this Logger in the Calibration Manager database?">
        <source></source>
        <translation>Pretende guardar as informações de calibração deste registador na base de dados do Gestor de calibração?</translation>
    </message>
    <message id="Calibrated using Quorvane">
        <source></source>
        <translation>Calibrado com o Quorvane</translation>
    </message>
    <message id="An error occurred while adding the Calibration Information to the Calibration Manager Database.">
        <source></source>
        <translation>Ocorreu um erro ao adicionar as informações de calibração à base de dados do Gestor de calibração.</translation>
    </message>
    <message id="COM Port">
        <source></source>
        <translation>Porta COM</translation>
    </message>
    <message id="Found">
        <source></source>
        <translation>Encontrada</translation>
    </message>
    <message id="Exists but is used by another Application">
        <source></source>
        <translation>Existe, mas é utilizada por outra aplicação</translation>
    </message>
    <message id="Logger Detected!">
        <source></source>
        <translation>Registador detetado!</translation>
    </message>
    <message id="Connected but invalid Serial Number">
        <source></source>
        <translation>Ligado, mas com número de série inválido</translation>
    </message>
    <message id="Not Found">
        <source></source>
        <translation>Não encontrada</translation>
    </message>
    <message id="Error opening COM Port">
        <source></source>
        <translation>Erro ao abrir a porta COM</translation>
    </message>
    <message id="Error communicating with COM Port">
        <source></source>
        <translation>Erro de comunicação com a porta COM</translation>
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
        <translation>O processo foi concluído com êxito.</translation>
    </message>
    <message id="The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>As informações de configuração do registador contêm dados incorretos.  Tente ler novamente os dados deste registador.  Se os problemas persistirem, contacte o seu distribuidor local ou a Pellmor Ltd. para obter mais informações.</translation>
    </message>
    <message id="Read failed">
        <source></source>
        <translation>Falha na leitura</translation>
    </message>
    <message id="A Problem has occurred while opening the data file.  If this problem persists, please restart Quorvane and try again.">
        <source></source>
        <translation>Ocorreu um problema ao abrir o ficheiro de dados.  Se o problema persistir, reinicie o Quorvane e tente novamente.</translation>
    </message>
    <message id="If problems still occur, please contact Pellmor Ltd. for advice.">
        <source></source>
        <translation>Se os problemas continuarem, contacte a Pellmor Ltd. para obter aconselhamento.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>O Quorvane abriu o número máximo de ficheiros de dados e não pode transferir mais registadores.  Feche alguns ficheiros ou reinicie o Quorvane e tente novamente.</translation>
    </message>
    <message id="Reading ID Information from Logger">
        <source></source>
        <translation>A ler as informações de identificação do registador</translation>
    </message>
    <message id="This Logger was setup for ">
        <source></source>
        <translation>Este registador foi configurado para </translation>
    </message>
    <message id=", ">
        <source></source>
        <translation>, </translation>
    </message>
    <message id="however contains no recorded data.">
        <source></source>
        <translation>mas não contém dados gravados.</translation>
    </message>
    <message id="Querying Firmware Version from Logger">
        <source></source>
        <translation>A consultar a versão de firmware do registador</translation>
    </message>
    <message id="Firmware Version could not be read.">
        <source></source>
        <translation>Não foi possível ler a versão de firmware.</translation>
    </message>
    <message id="This Logger does not have the required firmware version for Reading Data at 9600bps.  Please contact Pellmor Ltd or your Local Distributor for advice.">
        <source></source>
        <translation>Este registador não tem a versão de firmware necessária para ler dados a 9600bps.  Contacte a Pellmor Ltd ou o seu distribuidor local para obter aconselhamento.</translation>
    </message>
    <message id="Start on connection and wraparound">
        <source></source>
        <translation>Iniciar ao ligar e gravar de forma circular</translation>
    </message>
    <message id="Start on button press, stop when full">
        <source></source>
        <translation>Iniciar ao premir o botão, parar quando estiver cheio</translation>
    </message>
    <message id="Start on voltage connection, stop when full">
        <source></source>
        <translation>Iniciar ao ligar a tensão, parar quando estiver cheio</translation>
    </message>
    <message id="OR">
        <source></source>
        <translation>OU</translation>
    </message>
    <message id="Start on connection, stop when full">
        <source></source>
        <translation>Iniciar ao ligar, parar quando estiver cheio</translation>
    </message>
    <message id="Averaging Period">
        <source></source>
        <translation>Período de média</translation>
    </message>
    <message id="Setup at">
        <source></source>
        <translation>Configurado em</translation>
    </message>
    <message id="Threshold Voltage">
        <source></source>
        <translation>Tensão de limiar</translation>
    </message>
    <message id="Recording for">
        <source></source>
        <translation>A gravar durante</translation>
    </message>
    <message id="The Battery Life on this Logger is low.  Are you sure you wish to continue?">
        <source></source>
        <translation>A bateria deste registador está fraca.  Tem a certeza de que pretende continuar?</translation>
    </message>
    <message id="The Battery Life on this Logger is outside the servicable parameters.">
        <source></source>
        <translation>A duração da bateria deste registador está fora dos parâmetros de funcionamento.</translation>
    </message>
    <message id="Do you wish to setup the connected IL720 with a Threshold Voltage of">
        <source></source>
        <translation>Pretende configurar o IL720 ligado com uma tensão de limiar de</translation>
    </message>
    <message id="Do you wish to setup the connected">
        <source></source>
        <translation>Pretende configurar o</translation>
    </message>
    <message id="with an Averaging Period of">
        <source></source>
        <translation>ligado com um período de média de</translation>
    </message>
    <message id="giving a Recording Period of">
        <source></source>
        <translation>o que dá um período de gravação de</translation>
    </message>
    <message id="(hrs:min:sec)">
        <source></source>
        <translation>(h:min:s)</translation>
    </message>
    <message id="You are about to overwrite this Logger.  You will lose all previous data, are you sure you want to continue?">
        <source></source>
        <translation>Está prestes a substituir o conteúdo deste registador.  Perderá todos os dados anteriores. Tem a certeza de que pretende continuar?</translation>
    </message>
    <message id="You have not entered all of the details. Are you sure you want to continue?">
        <source></source>
        <translation>Não introduziu todos os dados. Tem a certeza de que pretende continuar?</translation>
    </message>
    <message id="You have selected to Setup an">
        <source></source>
        <translation>Selecionou a configuração de um</translation>
    </message>
    <message id=" however the connected model is an">
        <source></source>
        <translation> mas o modelo ligado é um</translation>
    </message>
    <message id="Your Setup options will be changed to match the connected model.  Please review your Setup options to ensure they are correct.">
        <source></source>
        <translation>As suas opções de configuração serão alteradas para corresponderem ao modelo ligado.  Reveja as suas opções de configuração para garantir que estão corretas.</translation>
    </message>
    <message id="Three consecutive attempts to program this Logger were unsuccessful.  Please refer to the help file.">
        <source></source>
        <translation>Três tentativas consecutivas de programar este registador falharam.  Consulte o ficheiro de ajuda.</translation>
    </message>
    <message id="Write failed">
        <source></source>
        <translation>Falha na escrita</translation>
    </message>
    <message id="Write successful">
        <source></source>
        <translation>Escrita com êxito</translation>
    </message>
    <message id="Setup written to">
        <source></source>
        <translation>Configuração escrita em</translation>
    </message>
    <message id="Writing Setup Information to Logger">
        <source></source>
        <translation>A escrever as informações de configuração no registador</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>As definições de calibração atuais desta unidade não permitem definir uma tensão de limiar.  Contacte a Pellmor Ltd para obter mais aconselhamento.</translation>
    </message>
    <message id="The current Calibration settings for this unit do not allow a Threshold Voltage higher than">
        <source></source>
        <translation>As definições de calibração atuais desta unidade não permitem uma tensão de limiar superior a</translation>
    </message>
    <message id="Please contact Pellmor Ltd for further advice.">
        <source></source>
        <translation>Contacte a Pellmor Ltd para obter mais aconselhamento.</translation>
    </message>
    <message id="attempt">
        <source></source>
        <translation>tentativa</translation>
    </message>
    <message id="Verifying Setup Information in Logger">
        <source></source>
        <translation>A verificar as informações de configuração no registador</translation>
    </message>
    <message id="Blank Setup String">
        <source></source>
        <translation>Cadeia de configuração vazia</translation>
    </message>
    <message id="Reading from the Logger will overwrite this setup. Are you sure?">
        <source></source>
        <translation>A leitura do registador irá substituir esta configuração. Tem a certeza?</translation>
    </message>
    <message id="Read successful">
        <source></source>
        <translation>Leitura com êxito</translation>
    </message>
    <message id="Setup read from">
        <source></source>
        <translation>Configuração lida de</translation>
    </message>
    <message id="Reading Serial No from Logger">
        <source></source>
        <translation>A ler o n.º de série do registador</translation>
    </message>
    <message id="-">
        <source></source>
        <translation>-</translation>
    </message>
    <message id="&lt;&lt; Back">
        <source></source>
        <translation>&lt;&lt; Anterior</translation>
    </message>
    <message id="Calibrate Logger">
        <source></source>
        <translation>Calibrar registador</translation>
    </message>
    <message id="Exit Calibration">
        <source></source>
        <translation>Sair da calibração</translation>
    </message>
    <message id="Calibration Wizard">
        <source></source>
        <translation>Assistente de calibração</translation>
    </message>
    <message id="The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply.">
        <source></source>
        <translation>O assistente de calibração permite-lhe recalibrar o seu registador com uma fonte de alimentação padrão limpa.</translation>
    </message>
    <message id="Select the frequency of your supply and confirm that it is a clean standard supply.">
        <source></source>
        <translation>Selecione a frequência da sua fonte de alimentação e confirme que é uma fonte padrão limpa.</translation>
    </message>
    <message id="I have a clean standard power supply">
        <source></source>
        <translation>Disponho de uma fonte de alimentação padrão limpa</translation>
    </message>
    <message id="Then connect your Logger to the PC with the serial lead and press 'Next'.">
        <source></source>
        <translation>Em seguida, ligue o registador ao PC com o cabo série e prima &apos;Seguinte&apos;.</translation>
    </message>
    <message id="Next &gt;&gt;">
        <source></source>
        <translation>Seguinte &gt;&gt;</translation>
    </message>
    <message id="Please wait while Quorvane attempts to connect to your Logger...">
        <source></source>
        <translation>Aguarde enquanto o Quorvane tenta ligar ao seu registador...</translation>
    </message>
    <message id="Please confirm the Calibration Voltage and/or Current for your Logger below.">
        <source></source>
        <translation>Confirme abaixo a tensão e/ou corrente de calibração do seu registador.</translation>
    </message>
    <message id="Calibration Voltage:">
        <source></source>
        <translation>Tensão de calibração:</translation>
    </message>
    <message id="Calibration Current:">
        <source></source>
        <translation>Corrente de calibração:</translation>
    </message>
    <message id="When you are satisfied with your selected Calibration values, press Next to continue.">
        <source></source>
        <translation>Quando estiver satisfeito com os valores de calibração selecionados, prima Seguinte para continuar.</translation>
    </message>
    <message id="Connect the Logger into the reference voltage and/or current power supply.  Press the Calibrate button to calibrate your Logger with your selected values.">
        <source></source>
        <translation>Ligue o registador à fonte de tensão e/ou corrente de referência.  Prima o botão Calibrar para calibrar o seu registador com os valores selecionados.</translation>
    </message>
    <message id="IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!">
        <source></source>
        <translation>IMPORTANTE:  Se o seu registador tiver um botão Start, MANTENHA-O PREMIDO antes e durante a calibração!</translation>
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
        <translation>O registador foi calibrado.</translation>
    </message>
    <message id="To keep a permanent record of the Logger calibration settings, use the Print Report function.">
        <source></source>
        <translation>Para manter um registo permanente das definições de calibração do registador, utilize a função Imprimir relatório.</translation>
    </message>
    <message id="Print Report">
        <source></source>
        <translation>Imprimir relatório</translation>
    </message>
    <message id="Print Preview">
        <source></source>
        <translation>Pré-visualizar impressão</translation>
    </message>
    <message id="Print Setup">
        <source></source>
        <translation>Configurar impressão</translation>
    </message>
    <message id="Calibrate another Logger">
        <source></source>
        <translation>Calibrar outro registador</translation>
    </message>
    <message id="Information">
        <source></source>
        <translation>Informação</translation>
    </message>
    <message id="Cannot connect to Logger">
        <source></source>
        <translation>Não é possível ligar ao registador</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified">
        <source></source>
        <translation>O PROGRAM_NAME não consegue ligar ao seu registador na porta COM especificada</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This may be because:">
        <source></source>
        <translation>O PROGRAM_NAME não consegue ligar ao seu registador na porta COM especificada.  Pode dever-se a:</translation>
    </message>
    <message id="If you are using a USB Logger or a USB-&gt;RS-232 Converter, please run the Automatic COM Port Detection Wizard below to ensure that the COM Port assigned has not changed.">
        <source></source>
        <translation>Se estiver a utilizar um registador USB ou um conversor USB-&gt;RS-232, execute abaixo o Assistente de deteção automática da porta COM para garantir que a porta COM atribuída não foi alterada.</translation>
    </message>
    <message id="Run the Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Executar o Assistente de deteção automática da porta COM</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="&amp;Help">
        <source></source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message id="Data Recovery">
        <source></source>
        <translation>Recuperação de dados</translation>
    </message>
    <message id="Data Recovery should be used when you have a Logger which contains data, but PROGRAM_NAME will not let you download that information.&#10;&#10;Please note that Data Recovery will retrieve ALL data from the Logger, so you may receive data from previous logging sessions.&#10;&#10;Once Data Recovery is complete please select Read Data as normal to read from the Logger.">
        <source></source>
        <translation>A recuperação de dados deve ser utilizada quando tem um registador que contém dados, mas o PROGRAM_NAME não lhe permite transferir essas informações.

Tenha em atenção que a recuperação de dados obtém TODOS os dados do registador, pelo que poderá receber dados de sessões de registo anteriores.

Quando a recuperação de dados estiver concluída, selecione Ler dados como habitualmente para ler o registador.</translation>
    </message>
    <message id="Step 1.">
        <source></source>
        <translation>Passo 1.</translation>
    </message>
    <message id="Remove and replace the battery in the Logger">
        <source></source>
        <translation>Retire e volte a colocar a bateria do registador</translation>
    </message>
    <message id="Step 2.">
        <source></source>
        <translation>Passo 2.</translation>
    </message>
    <message id="Click this button">
        <source></source>
        <translation>Clique neste botão</translation>
    </message>
    <message id="Step 3.">
        <source></source>
        <translation>Passo 3.</translation>
    </message>
    <message id="Unit = ">
        <source></source>
        <translation>Unidade = </translation>
    </message>
    <message id="Step 4.">
        <source></source>
        <translation>Passo 4.</translation>
    </message>
    <message id="Writing settings to unit">
        <source></source>
        <translation>A escrever as definições na unidade</translation>
    </message>
    <message id="Step 5.">
        <source></source>
        <translation>Passo 5.</translation>
    </message>
    <message id="Verifying changes">
        <source></source>
        <translation>A verificar as alterações</translation>
    </message>
    <message id="Step 6.">
        <source></source>
        <translation>Passo 6.</translation>
    </message>
    <message id="Click here to Exit">
        <source></source>
        <translation>Clique aqui para sair</translation>
    </message>
    <message id="Automatic COM Port Detection Wizard">
        <source></source>
        <translation>Assistente de deteção automática da porta COM</translation>
    </message>
    <message id="Automatically detect which COM Port your Logger is connected to">
        <source></source>
        <translation>Detetar automaticamente a porta COM à qual o seu registador está ligado</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically detecting which COM Ports are available on your PC.">
        <source></source>
        <translation>O PROGRAM_NAME está a detetar automaticamente as portas COM disponíveis no seu PC.</translation>
    </message>
    <message id="Please note that if a COM Port is already being used by another device such as a Mobile Phone or PDA, or synchronisation software such as ActiveSync, HotSync or TrueSync, it will not be available.">
        <source></source>
        <translation>Tenha em atenção que, se uma porta COM já estiver a ser utilizada por outro dispositivo, como um telemóvel ou PDA, ou por software de sincronização como ActiveSync, HotSync ou TrueSync, não estará disponível.</translation>
    </message>
    <message id="Checking COM Ports...">
        <source></source>
        <translation>A verificar as portas COM...</translation>
    </message>
    <message id="Results">
        <source></source>
        <translation>Resultados</translation>
    </message>
    <message id="PROGRAM_NAME is now automatically checking your COM Ports for connected Loggers.">
        <source></source>
        <translation>O PROGRAM_NAME está a verificar automaticamente se existem registadores ligados às suas portas COM.</translation>
    </message>
    <message id="COM Ports have been found, but are already in use by another device or application">
        <source></source>
        <translation>Foram encontradas portas COM, mas já estão a ser utilizadas por outro dispositivo ou aplicação</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however they are currently unavailable due to being used by another device or application.">
        <source></source>
        <translation>Foram encontradas as seguintes portas COM no seu PC, mas de momento não estão disponíveis por estarem a ser utilizadas por outro dispositivo ou aplicação.</translation>
    </message>
    <message id="This means that while COM Ports are available on your PC, they are already in use by something else.  This may be because:">
        <source></source>
        <translation>Isto significa que, embora existam portas COM disponíveis no seu PC, já estão a ser utilizadas por outra coisa.  Pode dever-se a:</translation>
    </message>
    <message id="No COM Ports have been found">
        <source></source>
        <translation>Não foram encontradas portas COM</translation>
    </message>
    <message id="No COM Ports have been found on your PC.  A working COM Port is required before you can use PROGRAM_NAME with Loggers.">
        <source></source>
        <translation>Não foram encontradas portas COM no seu PC.  É necessária uma porta COM funcional para poder utilizar o PROGRAM_NAME com registadores.</translation>
    </message>
    <message id="This may be because:">
        <source></source>
        <translation>Pode dever-se a:</translation>
    </message>
    <message id="No Loggers detected on your COM Ports">
        <source></source>
        <translation>Não foram detetados registadores nas suas portas COM</translation>
    </message>
    <message id="No Loggers could be detected on any of the COM Port(s) found in your PC.">
        <source></source>
        <translation>Não foi possível detetar nenhum registador nas portas COM encontradas no seu PC.</translation>
    </message>
    <message id="Your Logger has been successfully detected on:">
        <source></source>
        <translation>O seu registador foi detetado com êxito em:</translation>
    </message>
    <message id="You can now continue to use PROGRAM_NAME.  Please note that if you disconnect and reconnect a USB-&gt;RS-232 Adaptor, you may have to run this wizard again.">
        <source></source>
        <translation>Pode agora continuar a utilizar o PROGRAM_NAME.  Tenha em atenção que, se desligar e voltar a ligar um adaptador USB-&gt;RS-232, poderá ter de executar novamente este assistente.</translation>
    </message>
    <message id="Please click Finish to continue using PROGRAM_NAME.">
        <source></source>
        <translation>Clique em Concluir para continuar a utilizar o PROGRAM_NAME.</translation>
    </message>
    <message id="Checking...">
        <source></source>
        <translation>A verificar...</translation>
    </message>
    <message id="Setup Logger">
        <source></source>
        <translation>Configurar registador</translation>
    </message>
    <message id="Recording Period">
        <source></source>
        <translation>Período de gravação</translation>
    </message>
    <message id="Battery">
        <source></source>
        <translation>Bateria</translation>
    </message>
    <message id=" Recording Period">
        <source></source>
        <translation> Período de gravação</translation>
    </message>
    <message id="EN50160 (Rolling 10 minutes average)">
        <source></source>
        <translation>EN50160 (média móvel de 10 minutos)</translation>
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
        <translation>Período de gravação máximo:</translation>
    </message>
    <message id=" Battery Life ">
        <source></source>
        <translation> Duração da bateria </translation>
    </message>
    <message id="Voltage">
        <source></source>
        <translation>Tensão</translation>
    </message>
    <message id="Phone Number">
        <source></source>
        <translation>Número de telefone</translation>
    </message>
    <message id="Reference Number">
        <source></source>
        <translation>Número de referência</translation>
    </message>
    <message id="Battery life unknown">
        <source></source>
        <translation>Duração da bateria desconhecida</translation>
    </message>
    <message id="Setup modified but Setup not written">
        <source></source>
        <translation>Configuração modificada, mas não escrita</translation>
    </message>
    <message id="This setup has not been written to a Logger. Do you want to exit?">
        <source></source>
        <translation>Esta configuração não foi escrita em nenhum registador. Pretende sair?</translation>
    </message>
    <message id="The dispatch documentation has not been printed. Do you want to print the docket now?">
        <source></source>
        <translation>A documentação de envio não foi impressa. Pretende imprimir a guia de remessa agora?</translation>
    </message>
    <message id="RS-232 Terminal">
        <source></source>
        <translation>Terminal RS-232</translation>
    </message>
    <message id="The Voltage Unbalance information is only available when viewing 3-Phase data from an:">
        <source></source>
        <translation>As informações de desequilíbrio de tensão só estão disponíveis ao visualizar dados trifásicos de um:</translation>
    </message>
    <message id="None">
        <source></source>
        <translation>Nenhum</translation>
    </message>
    <message id=" at ">
        <source></source>
        <translation> às </translation>
    </message>
    <message id="Data Analysis">
        <source></source>
        <translation>Análise de dados</translation>
    </message>
    <message id="Total Readings per Channel">
        <source></source>
        <translation>Total de leituras por canal</translation>
    </message>
    <message id="Channel">
        <source></source>
        <translation>Canal</translation>
    </message>
    <message id="Ignoring">
        <source></source>
        <translation>A ignorar</translation>
    </message>
    <message id="Phase to Phase">
        <source></source>
        <translation>Fase a fase</translation>
    </message>
    <message id="Overall Average Voltage">
        <source></source>
        <translation>Tensão média global</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Hora</translation>
    </message>
    <message id="Comments">
        <source></source>
        <translation>Comentários</translation>
    </message>
    <message id="P">
        <source></source>
        <translation>P</translation>
    </message>
    <message id="avg">
        <source></source>
        <translation>média</translation>
    </message>
    <message id="E">
        <source></source>
        <translation>E</translation>
    </message>
    <message id="avg/Hour">
        <source></source>
        <translation>média/hora</translation>
    </message>
    <message id="ETotal">
        <source></source>
        <translation>ETotal</translation>
    </message>
    <message id=" days ">
        <source></source>
        <translation> dias </translation>
    </message>
    <message id="Current">
        <source></source>
        <translation>Corrente</translation>
    </message>
    <message id="Voltage/Current">
        <source></source>
        <translation>Tensão/corrente</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Duração</translation>
    </message>
    <message id="Percent Duration">
        <source></source>
        <translation>Duração percentual</translation>
    </message>
    <message id="No. of Readings">
        <source></source>
        <translation>N.º de leituras</translation>
    </message>
    <message id="Hide currents with zero duration">
        <source></source>
        <translation>Ocultar correntes com duração zero</translation>
    </message>
    <message id="Hide values with zero duration">
        <source></source>
        <translation>Ocultar valores com duração zero</translation>
    </message>
    <message id="Hide voltages with zero duration">
        <source></source>
        <translation>Ocultar tensões com duração zero</translation>
    </message>
    <message id="days">
        <source></source>
        <translation>dias</translation>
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
        <translation>Total horário de energia</translation>
    </message>
    <message id="Logged Data">
        <source></source>
        <translation>Dados registados</translation>
    </message>
    <message id="Data Point">
        <source></source>
        <translation>Ponto de dados</translation>
    </message>
    <message id="Voltage Unbalance (Exact Method)">
        <source></source>
        <translation>Desequilíbrio de tensão (método exato)</translation>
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
        <translation>Modo de gravação</translation>
    </message>
    <message id="Recording Method">
        <source></source>
        <translation>Método de gravação</translation>
    </message>
    <message id="Logger Type">
        <source></source>
        <translation>Tipo de registador</translation>
    </message>
    <message id="Number of Channels Used">
        <source></source>
        <translation>Número de canais utilizados</translation>
    </message>
    <message id="Percent">
        <source></source>
        <translation>Percentagem</translation>
    </message>
    <message id="Amps">
        <source></source>
        <translation>Amperes</translation>
    </message>
    <message id="Volts/Amps">
        <source></source>
        <translation>Volts/amperes</translation>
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
        <translation>Leituras dentro de</translation>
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
        <translation>Seleção de canais do Varilog</translation>
    </message>
    <message id="Transparent Window">
        <source></source>
        <translation>Janela transparente</translation>
    </message>
    <message id="Display all Max &amp;&amp; Min">
        <source></source>
        <translation>Mostrar todos os máx. &amp;&amp; mín.</translation>
    </message>
    <message id="Display Avg only">
        <source></source>
        <translation>Mostrar apenas a média</translation>
    </message>
    <message id="Displayed">
        <source></source>
        <translation>Apresentado</translation>
    </message>
    <message id="Channel Settings">
        <source></source>
        <translation>Definições dos canais</translation>
    </message>
    <message id="Comment">
        <source></source>
        <translation>Comentário</translation>
    </message>
    <message id="Add Comment">
        <source></source>
        <translation>Adicionar comentário</translation>
    </message>
    <message id="Comment:">
        <source></source>
        <translation>Comentário:</translation>
    </message>
    <message id="Channel:">
        <source></source>
        <translation>Canal:</translation>
    </message>
    <message id="Copy Data Analysis to Clipboard">
        <source></source>
        <translation>Copiar a análise de dados para a área de transferência</translation>
    </message>
    <message id="Hide first">
        <source></source>
        <translation>Ocultar os primeiros</translation>
    </message>
    <message id="value(s) at graph-start when calculating Statistics">
        <source></source>
        <translation>valor(es) no início do gráfico ao calcular as estatísticas</translation>
    </message>
    <message id="To disable the &quot;Hide values at graph-start when calculating Statistics&quot; option, please to go the Graphs tab in Tools-&gt;Options.  Please note that you must reopen any currently open Quorvane data files for changes to take place.">
        <source></source>
        <translation>Para desativar a opção &quot;Ocultar valores no início do gráfico ao calcular as estatísticas&quot;, aceda ao separador Gráficos em Ferramentas-&gt;Opções.  Tenha em atenção que tem de reabrir os ficheiros de dados do Quorvane atualmente abertos para que as alterações tenham efeito.</translation>
    </message>
    <message id="Go to Date/Time">
        <source></source>
        <translation>Ir para data/hora</translation>
    </message>
    <message id="Export Duration">
        <source></source>
        <translation>Exportar duração</translation>
    </message>
    <message id="&lt;/b&gt;">
        <source></source>
        <translation>&lt;/b&gt;</translation>
    </message>
    <message id="Please select which Date/Time you wish to view on the Graph/Data List.">
        <source></source>
        <translation>Selecione a data/hora que pretende ver no gráfico/lista de dados.</translation>
    </message>
    <message id="Averaging Start Date">
        <source></source>
        <translation>Data de início da média</translation>
    </message>
    <message id="Averaging Stop Date">
        <source></source>
        <translation>Data de fim da média</translation>
    </message>
    <message id="Compare Graphs">
        <source></source>
        <translation>Comparar gráficos</translation>
    </message>
    <message id="Scroll Time Base">
        <source></source>
        <translation>Deslocar base de tempo</translation>
    </message>
    <message id="Cross Cursor">
        <source></source>
        <translation>Cursor em cruz</translation>
    </message>
    <message id="Zoom In">
        <source></source>
        <translation>Ampliar</translation>
    </message>
    <message id="Zoom Out">
        <source></source>
        <translation>Reduzir</translation>
    </message>
    <message id="Show / Hide Tolerance">
        <source></source>
        <translation>Mostrar/ocultar tolerância</translation>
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
        <translation>Mostrar/ocultar média</translation>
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
        <translation>Informações do gráfico</translation>
    </message>
    <message id="Show / Hide Graph Information">
        <source></source>
        <translation>Mostrar/ocultar informações do gráfico</translation>
    </message>
    <message id="Graph Options">
        <source></source>
        <translation>Opções do gráfico</translation>
    </message>
    <message id="Graphs">
        <source></source>
        <translation>Gráficos</translation>
    </message>
    <message id="Graph Information - Channel 1">
        <source></source>
        <translation>Informações do gráfico - Canal 1</translation>
    </message>
    <message id="&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;">
        <source></source>
        <translation>&lt;br&gt;1&lt;br&gt;2&lt;br&gt;1-2&lt;br&gt;</translation>
    </message>
    <message id="Current Channels">
        <source></source>
        <translation>Canais de corrente</translation>
    </message>
    <message id="Voltage Channels">
        <source></source>
        <translation>Canais de tensão</translation>
    </message>
    <message id="Statistics">
        <source></source>
        <translation>Estatísticas</translation>
    </message>
    <message id="Customer Info">
        <source></source>
        <translation>Dados do cliente</translation>
    </message>
    <message id="Interruption Logger">
        <source></source>
        <translation>Registador de interrupções</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Desligado</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Ligado</translation>
    </message>
    <message id="Hide Last Event">
        <source></source>
        <translation>Ocultar o último evento</translation>
    </message>
    <message id="Data Includes all Events">
        <source></source>
        <translation>Os dados incluem todos os eventos</translation>
    </message>
    <message id="Total Readings">
        <source></source>
        <translation>Total de leituras</translation>
    </message>
    <message id="Voltage Threshold">
        <source></source>
        <translation>Tensão de limiar</translation>
    </message>
    <message id="No. Channels Used">
        <source></source>
        <translation>N.º de canais utilizados</translation>
    </message>
    <message id=" Customer Details">
        <source></source>
        <translation> Dados do cliente</translation>
    </message>
    <message id="Phone No">
        <source></source>
        <translation>N.º de telefone</translation>
    </message>
    <message id="Interruption Start">
        <source></source>
        <translation>Início da interrupção</translation>
    </message>
    <message id="Interruption End">
        <source></source>
        <translation>Fim da interrupção</translation>
    </message>
    <message id="Interruption Duration">
        <source></source>
        <translation>Duração da interrupção</translation>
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
        <translation>Estado da alimentação</translation>
    </message>
    <message id="Data Ignores Final Event">
        <source></source>
        <translation>Os dados ignoram o último evento</translation>
    </message>
    <message id="Save Data">
        <source></source>
        <translation>Guardar dados</translation>
    </message>
    <message id="Export Data">
        <source></source>
        <translation>Exportar dados</translation>
    </message>
    <message id="Text File">
        <source></source>
        <translation>Ficheiro de texto</translation>
    </message>
    <message id="Unable to write the file">
        <source></source>
        <translation>Não é possível escrever o ficheiro</translation>
    </message>
    <message id="This data was read from a Logger, but was not saved.">
        <source></source>
        <translation>Estes dados foram lidos de um registador, mas não foram guardados.</translation>
    </message>
    <message id="Would you like to save it?">
        <source></source>
        <translation>Pretende guardá-los?</translation>
    </message>
    <message id="Do you want to save the changes you made to">
        <source></source>
        <translation>Pretende guardar as alterações efetuadas em</translation>
    </message>
    <message id="Print the statistical measures calculated">
        <source></source>
        <translation>Imprimir as medidas estatísticas calculadas</translation>
    </message>
    <message id="Current/Time Graph">
        <source></source>
        <translation>Gráfico de corrente/tempo</translation>
    </message>
    <message id="Print the current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimir o gráfico de corrente/tempo da área atualmente apresentada no ecrã</translation>
    </message>
    <message id="Voltage and Current/Time Graph">
        <source></source>
        <translation>Gráfico de tensão e corrente/tempo</translation>
    </message>
    <message id="Print the voltage and current/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimir o gráfico de tensão e corrente/tempo da área atualmente apresentada no ecrã</translation>
    </message>
    <message id="Voltage/Time Graph">
        <source></source>
        <translation>Gráfico de tensão/tempo</translation>
    </message>
    <message id="Print the voltage/time graph of the area currently shown on screen">
        <source></source>
        <translation>Imprimir o gráfico de tensão/tempo da área atualmente apresentada no ecrã</translation>
    </message>
    <message id="Print the statistics chart and statistical measures calculated">
        <source></source>
        <translation>Imprimir o diagrama estatístico e as medidas estatísticas calculadas</translation>
    </message>
    <message id="Sorry, range specified is invalid">
        <source></source>
        <translation>Lamentamos, o intervalo especificado é inválido</translation>
    </message>
    <message id="Data List">
        <source></source>
        <translation>Lista de dados</translation>
    </message>
    <message id="Interruption Logger Files">
        <source></source>
        <translation>Ficheiros do registador de interrupções</translation>
    </message>
    <message id="To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom In on and release the Left mouse button.">
        <source></source>
        <translation>Para ampliar, selecione o canto superior esquerdo da área do gráfico que pretende ampliar clicando com o botão esquerdo do rato e mantendo-o premido.  Em seguida, desloque o cursor do rato para o canto inferior direito da área que pretende ampliar e solte o botão esquerdo do rato.</translation>
    </message>
    <message id="To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold using the mouse.  Then move the mouse up and left and release the Left mouse button.">
        <source></source>
        <translation>Para reduzir, prima o botão Reduzir ou selecione um ponto no gráfico clicando com o botão esquerdo do rato e mantendo-o premido.  Em seguida, desloque o rato para cima e para a esquerda e solte o botão esquerdo do rato.</translation>
    </message>
    <message id="To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.">
        <source></source>
        <translation>Para deslocar a vista do gráfico, mantenha premido o botão direito do rato e desloque o rato.</translation>
    </message>
    <message id="Legend Position">
        <source></source>
        <translation>Posição da legenda</translation>
    </message>
    <message id="Cursor Position:">
        <source></source>
        <translation>Posição do cursor:</translation>
    </message>
    <message id="Estimated Voltage:">
        <source></source>
        <translation>Tensão estimada:</translation>
    </message>
    <message id="Power Factor:">
        <source></source>
        <translation>Fator de potência:</translation>
    </message>
    <message id="Stacking Order">
        <source></source>
        <translation>Ordem de sobreposição</translation>
    </message>
    <message id="Energy Total">
        <source></source>
        <translation>Energia total</translation>
    </message>
    <message id="3D Graph">
        <source></source>
        <translation>Gráfico 3D</translation>
    </message>
    <message id="Unit %1">
        <source></source>
        <translation>Unidade %1</translation>
    </message>
    <message id="Cost per kWh:">
        <source></source>
        <translation>Custo por kWh:</translation>
    </message>
    <message id="An error has occured while calculating the Power information.">
        <source></source>
        <translation>Ocorreu um erro ao calcular as informações de potência.</translation>
    </message>
    <message id="An error has occured while calculating the Energy information.">
        <source></source>
        <translation>Ocorreu um erro ao calcular as informações de energia.</translation>
    </message>
    <message id="---">
        <source></source>
        <translation>---</translation>
    </message>
    <message id="Logger Data">
        <source></source>
        <translation>Dados do registador</translation>
    </message>
    <message id="Exporting recordings is not available in this version.">
        <source></source>
        <translation>A exportação de gravações não está disponível nesta versão.</translation>
    </message>
    <message id="Varilog Files (*.vld)">
        <source></source>
        <translation>Ficheiros Varilog (*.vld)</translation>
    </message>
    <message id="Hide zeroes at graph-end">
        <source></source>
        <translation>Ocultar zeros no fim do gráfico</translation>
    </message>
    <message id="Zoom to Fit">
        <source></source>
        <translation>Ajustar à janela</translation>
    </message>
    <message id="Show Comments">
        <source></source>
        <translation>Mostrar comentários</translation>
    </message>
    <message id="Comment any Anomalous Readings outisde Tolerances on Graph">
        <source></source>
        <translation>Comentar todas as leituras anómalas fora das tolerâncias no gráfico</translation>
    </message>
    <message id="Copy Information to Clipboard">
        <source></source>
        <translation>Copiar informações para a área de transferência</translation>
    </message>
    <message id="Current Range">
        <source></source>
        <translation>Intervalo de corrente</translation>
    </message>
    <message id="Calibration Values">
        <source></source>
        <translation>Valores de calibração</translation>
    </message>
    <message id="Reference No">
        <source></source>
        <translation>N.º de referência</translation>
    </message>
    <message id="Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?">
        <source></source>
        <translation>Tem a certeza de que pretende comentar todas as leituras anómalas fora das tolerâncias no gráfico?</translation>
    </message>
    <message id="Please note that this will delete any Graph Comments you have added.">
        <source></source>
        <translation>Tenha em atenção que esta ação elimina todos os comentários que adicionou ao gráfico.</translation>
    </message>
    <message id="An error occurred while locating the Comment.">
        <source></source>
        <translation>Ocorreu um erro ao localizar o comentário.</translation>
    </message>
    <message id="Are you sure you want to delete this comment.">
        <source></source>
        <translation>Tem a certeza de que pretende eliminar este comentário?</translation>
    </message>
    <message id="The file could not be written:">
        <source></source>
        <translation>Não foi possível escrever o ficheiro:</translation>
    </message>
    <message id="Your Data has been successfully Exported.">
        <source></source>
        <translation>Os seus dados foram exportados com êxito.</translation>
    </message>
    <message id="Text File (*.txt)">
        <source></source>
        <translation>Ficheiro de texto (*.txt)</translation>
    </message>
    <message id="Unable to save">
        <source></source>
        <translation>Não é possível guardar</translation>
    </message>
    <message id="Export Voltage Unbalance">
        <source></source>
        <translation>Exportar desequilíbrio de tensão</translation>
    </message>
    <message id="Your Voltage Unbalance data has been exported.">
        <source></source>
        <translation>Os seus dados de desequilíbrio de tensão foram exportados.</translation>
    </message>
    <message id="Quorvane Statistics">
        <source></source>
        <translation>Estatísticas do Quorvane</translation>
    </message>
    <message id="You have chosen to Print/Preview the All in One Summary with:">
        <source></source>
        <translation>Escolheu imprimir/pré-visualizar o Resumo tudo-em-um com:</translation>
    </message>
    <message id="- Your selection of Voltage/Current Channels from the Graph section">
        <source></source>
        <translation>- A sua seleção de canais de tensão/corrente da secção Gráfico</translation>
    </message>
    <message id="If you would like to change these options, please select 'No' and return to the Graphs and Statistics sections to change your selection.">
        <source></source>
        <translation>Se pretender alterar estas opções, selecione &apos;Não&apos; e volte às secções Gráficos e Estatísticas para alterar a sua seleção.</translation>
    </message>
    <message id="Would you like to proceed?">
        <source></source>
        <translation>Pretende prosseguir?</translation>
    </message>
    <message id="Quorvane All in One Summary">
        <source></source>
        <translation>Resumo tudo-em-um do Quorvane</translation>
    </message>
    <message id="Printing the Data List will create approximately">
        <source></source>
        <translation>A impressão da lista de dados irá criar aproximadamente</translation>
    </message>
    <message id="pages.  Are you sure you want to do this?">
        <source></source>
        <translation>páginas.  Tem a certeza de que pretende fazê-lo?</translation>
    </message>
    <message id="Quorvane Data List">
        <source></source>
        <translation>Lista de dados do Quorvane</translation>
    </message>
    <message id="Quorvane Duration">
        <source></source>
        <translation>Duração do Quorvane</translation>
    </message>
    <message id="Quorvane Voltage Unbalance Graph">
        <source></source>
        <translation>Gráfico de desequilíbrio de tensão do Quorvane</translation>
    </message>
    <message id="Quorvane Power Graph">
        <source></source>
        <translation>Gráfico de potência do Quorvane</translation>
    </message>
    <message id="Quorvane Energy Graph">
        <source></source>
        <translation>Gráfico de energia do Quorvane</translation>
    </message>
    <message id="All in One Summary">
        <source></source>
        <translation>Resumo tudo-em-um</translation>
    </message>
    <message id="Voltage Unbalance Graph">
        <source></source>
        <translation>Gráfico de desequilíbrio de tensão</translation>
    </message>
    <message id="Power Graph">
        <source></source>
        <translation>Gráfico de potência</translation>
    </message>
    <message id="Energy Graph">
        <source></source>
        <translation>Gráfico de energia</translation>
    </message>
    <message id="Zoom lower voltage range">
        <source></source>
        <translation>Ampliar o intervalo de tensão inferior</translation>
    </message>
    <message id="Zoom upper voltage range">
        <source></source>
        <translation>Ampliar o intervalo de tensão superior</translation>
    </message>
    <message id="Statistics Information">
        <source></source>
        <translation>Informações estatísticas</translation>
    </message>
    <message id="Show / Hide Statistics">
        <source></source>
        <translation>Mostrar/ocultar estatísticas</translation>
    </message>
    <message id="Current Statistics">
        <source></source>
        <translation>Estatísticas de corrente</translation>
    </message>
    <message id="Voltage Statistics">
        <source></source>
        <translation>Estatísticas de tensão</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance:">
        <source></source>
        <translation>Leituras com desequilíbrio de tensão dentro dos 2%:</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance:">
        <source></source>
        <translation>Leituras com desequilíbrio de tensão fora dos 2%:</translation>
    </message>
    <message id="Voltage Unbalance:">
        <source></source>
        <translation>Desequilíbrio de tensão:</translation>
    </message>
    <message id="An error has occured while calculating the Exact Voltage Unbalance information.">
        <source></source>
        <translation>Ocorreu um erro ao calcular as informações de desequilíbrio de tensão exato.</translation>
    </message>
    <message id="An error has occured while calculating the Simple Voltage Unbalance information.">
        <source></source>
        <translation>Ocorreu um erro ao calcular as informações de desequilíbrio de tensão simples.</translation>
    </message>
    <message id="An error has occured while calculating the Voltage Unbalance information.">
        <source></source>
        <translation>Ocorreu um erro ao calcular as informações de desequilíbrio de tensão.</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Página</translation>
    </message>
    <message id="Quorvane Calibration Report">
        <source></source>
        <translation>Relatório de calibração do Quorvane</translation>
    </message>
    <message id="No. of Channels">
        <source></source>
        <translation>N.º de canais</translation>
    </message>
    <message id="Old Unit ID">
        <source></source>
        <translation>ID da unidade anterior</translation>
    </message>
    <message id="New Unit ID">
        <source></source>
        <translation>ID da unidade nova</translation>
    </message>
    <message id="Channel %1">
        <source></source>
        <translation>Canal %1</translation>
    </message>
    <message id="Calibration Information">
        <source></source>
        <translation>Informações de calibração</translation>
    </message>
    <message id="Calibration Voltage">
        <source></source>
        <translation>Tensão de calibração</translation>
    </message>
    <message id="Calibration Current">
        <source></source>
        <translation>Corrente de calibração</translation>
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
        <translation>EM ATRASO</translation>
    </message>
    <message id="Quorvane Database Summary">
        <source></source>
        <translation>Resumo da base de dados do Quorvane</translation>
    </message>
    <message id="Setup Summary:">
        <source></source>
        <translation>Resumo da configuração:</translation>
    </message>
    <message id="From:">
        <source></source>
        <translation>De:</translation>
    </message>
    <message id="Dispatch Date:">
        <source></source>
        <translation>Data de envio:</translation>
    </message>
    <message id="Reference Number:">
        <source></source>
        <translation>Número de referência:</translation>
    </message>
    <message id="Name:">
        <source></source>
        <translation>Nome:</translation>
    </message>
    <message id="Address:">
        <source></source>
        <translation>Endereço:</translation>
    </message>
    <message id="Phone:">
        <source></source>
        <translation>Telefone:</translation>
    </message>
    <message id="Reference No:">
        <source></source>
        <translation>N.º de referência:</translation>
    </message>
    <message id="Filename:">
        <source></source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message id="Logger Setup Date:">
        <source></source>
        <translation>Data de configuração do registador:</translation>
    </message>
    <message id="Total Readings:">
        <source></source>
        <translation>Total de leituras:</translation>
    </message>
    <message id="First Event Date:">
        <source></source>
        <translation>Data do primeiro evento:</translation>
    </message>
    <message id="Last Event Date:">
        <source></source>
        <translation>Data do último evento:</translation>
    </message>
    <message id="Threshold Voltage:">
        <source></source>
        <translation>Tensão de limiar:</translation>
    </message>
    <message id="Serial No:">
        <source></source>
        <translation>N.º de série:</translation>
    </message>
    <message id="Model No:">
        <source></source>
        <translation>N.º de modelo:</translation>
    </message>
    <message id="Unit ID:">
        <source></source>
        <translation>ID da unidade:</translation>
    </message>
    <message id="Quorvane Voltage/Time Graph">
        <source></source>
        <translation>Gráfico de tensão/tempo do Quorvane</translation>
    </message>
    <message id="Data Includes All Events">
        <source></source>
        <translation>Os dados incluem todos os eventos</translation>
    </message>
    <message id="Displayed Voltage:">
        <source></source>
        <translation>Tensão apresentada:</translation>
    </message>
    <message id="Phase to Neutral">
        <source></source>
        <translation>Fase a neutro</translation>
    </message>
    <message id="Current Range:">
        <source></source>
        <translation>Intervalo de corrente:</translation>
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
        <translation>Estatísticas fase a fase:</translation>
    </message>
    <message id="Phase to Neutral Statistics:">
        <source></source>
        <translation>Estatísticas fase a neutro:</translation>
    </message>
    <message id="Current Statistics:">
        <source></source>
        <translation>Estatísticas de corrente:</translation>
    </message>
    <message id="Voltage and Current Statistics:">
        <source></source>
        <translation>Estatísticas de tensão e corrente:</translation>
    </message>
    <message id="Voltage Statistics:">
        <source></source>
        <translation>Estatísticas de tensão:</translation>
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
        <translation>Método de gravação:</translation>
    </message>
    <message id="No. Channels:">
        <source></source>
        <translation>N.º de canais:</translation>
    </message>
    <message id="Averaging Start Date:">
        <source></source>
        <translation>Data de início da média:</translation>
    </message>
    <message id="Averaging Stop Date:">
        <source></source>
        <translation>Data de fim da média:</translation>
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
        <translation>Média:</translation>
    </message>
    <message id="Max:">
        <source></source>
        <translation>Máx.:</translation>
    </message>
    <message id="Total Hourly Energy:">
        <source></source>
        <translation>Energia horária total:</translation>
    </message>
    <message id="Cost/Hour:">
        <source></source>
        <translation>Custo/hora:</translation>
    </message>
    <message id="An error occurred while accessing the Company Logo.">
        <source></source>
        <translation>Ocorreu um erro ao aceder ao logótipo da empresa.</translation>
    </message>
    <message id="Please contact Pellmor Ltd for support.">
        <source></source>
        <translation>Contacte a Pellmor Ltd para obter suporte.</translation>
    </message>
    <message id="Select Paper Size">
        <source></source>
        <translation>Selecionar tamanho do papel</translation>
    </message>
    <message id="Please select below the Paper Size you use for printing onto.">
        <source></source>
        <translation>Selecione abaixo o tamanho do papel em que imprime.</translation>
    </message>
    <message id="Please select your Paper Size before continuing.">
        <source></source>
        <translation>Selecione o tamanho do papel antes de continuar.</translation>
    </message>
    <message id="Printing">
        <source></source>
        <translation>A imprimir</translation>
    </message>
    <message id=" Currently Printing ">
        <source></source>
        <translation> A imprimir </translation>
    </message>
    <message id="Preparing ...">
        <source></source>
        <translation>A preparar...</translation>
    </message>
    <message id="Print/Preview Options">
        <source></source>
        <translation>Opções de impressão/pré-visualização</translation>
    </message>
    <message id="All data values sampled">
        <source></source>
        <translation>Todos os valores amostrados</translation>
    </message>
    <message id="Selected range">
        <source></source>
        <translation>Intervalo selecionado</translation>
    </message>
    <message id="Print Out of Tolerance values in Colour">
        <source></source>
        <translation>Imprimir a cores os valores fora de tolerância</translation>
    </message>
    <message id="Do not ask this question again">
        <source></source>
        <translation>Não voltar a fazer esta pergunta</translation>
    </message>
    <message id="To:">
        <source></source>
        <translation>Para:</translation>
    </message>
    <message id="Report Preview">
        <source></source>
        <translation>Pré-visualização do relatório</translation>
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
        <translation>Selecione uma página de 1 a %d</translation>
    </message>
    <message id="Go to page &gt;&gt;">
        <source></source>
        <translation>Ir para a página &gt;&gt;</translation>
    </message>
    <message id="Your Report could not be saved.">
        <source></source>
        <translation>Não foi possível guardar o relatório.</translation>
    </message>
    <message id="Save Report">
        <source></source>
        <translation>Guardar relatório</translation>
    </message>
    <message id="Your Report has been saved.">
        <source></source>
        <translation>O seu relatório foi guardado.</translation>
    </message>
    <message id="Quorvane was unable to locate the PDF Export Filter.">
        <source></source>
        <translation>O Quorvane não conseguiu encontrar o filtro de exportação para PDF.</translation>
    </message>
    <message id="Save Report to PDF">
        <source></source>
        <translation>Guardar relatório em PDF</translation>
    </message>
    <message id="Your Report has been saved to PDF.">
        <source></source>
        <translation>O seu relatório foi guardado em PDF.</translation>
    </message>
    <message id="No printer is set up on this computer.  Would you like to save the report as a PDF file instead?">
        <source></source>
        <translation>Não há nenhuma impressora configurada neste computador.  Deseja guardar o relatório como ficheiro PDF em vez disso?</translation>
    </message>
    <message id="Version ">
        <source></source>
        <translation>Versão </translation>
    </message>
    <message id="Copyright Notices">
        <source></source>
        <translation>Avisos de direitos de autor</translation>
    </message>
    <message id="Calibration Correction:">
        <source></source>
        <translation>Correção de calibração:</translation>
    </message>
    <message id="Information:">
        <source></source>
        <translation>Informações:</translation>
    </message>
    <message id="Firmware:">
        <source></source>
        <translation>Firmware:</translation>
    </message>
    <message id="Retrieve Information from Logger">
        <source></source>
        <translation>Obter informações do registador</translation>
    </message>
    <message id="File Version">
        <source></source>
        <translation>Versão do ficheiro</translation>
    </message>
    <message id="Data Version">
        <source></source>
        <translation>Versão dos dados</translation>
    </message>
    <message id="File Error">
        <source></source>
        <translation>Erro de ficheiro</translation>
    </message>
    <message id="Not Available">
        <source></source>
        <translation>Não disponível</translation>
    </message>
    <message id="About">
        <source></source>
        <translation>Acerca de</translation>
    </message>
    <message id="Unable to start email client. Please ensure it is correctly setup.">
        <source></source>
        <translation>Não é possível iniciar o cliente de e-mail. Certifique-se de que está configurado corretamente.</translation>
    </message>
    <message id="Reading Firmware Information from Logger">
        <source></source>
        <translation>A ler as informações de firmware do registador</translation>
    </message>
    <message id="Email Data File">
        <source></source>
        <translation>Enviar ficheiro de dados por e-mail</translation>
    </message>
    <message id="Send Email">
        <source></source>
        <translation>Enviar e-mail</translation>
    </message>
    <message id="Exit without Sending">
        <source></source>
        <translation>Sair sem enviar</translation>
    </message>
    <message id="Account:">
        <source></source>
        <translation>Conta:</translation>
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
        <translation>(vários endereços de e-mail são separados pelo símbolo ;.)</translation>
    </message>
    <message id="Subject:">
        <source></source>
        <translation>Assunto:</translation>
    </message>
    <message id="File:">
        <source></source>
        <translation>Ficheiro:</translation>
    </message>
    <message id="Compress the Data File before emailing">
        <source></source>
        <translation>Comprimir o ficheiro de dados antes de o enviar por e-mail</translation>
    </message>
    <message id="Sending Email...">
        <source></source>
        <translation>A enviar e-mail...</translation>
    </message>
    <message id="Aborted due to error.">
        <source></source>
        <translation>Cancelado devido a um erro.</translation>
    </message>
    <message id="An error occurred while compressing the Data File before e-mailing.">
        <source></source>
        <translation>Ocorreu um erro ao comprimir o ficheiro de dados antes de o enviar por e-mail.</translation>
    </message>
    <message id="Error attaching file to Email.  Please contact Technical Support">
        <source></source>
        <translation>Erro ao anexar o ficheiro ao e-mail.  Contacte o suporte técnico</translation>
    </message>
    <message id="Error occurred while Emailing Data File.  Please check your Email options.">
        <source></source>
        <translation>Ocorreu um erro ao enviar o ficheiro de dados por e-mail.  Verifique as suas opções de e-mail.</translation>
    </message>
    <message id="Email sent successfully">
        <source></source>
        <translation>E-mail enviado com êxito</translation>
    </message>
    <message id="Your Data File has been Emailed.">
        <source></source>
        <translation>O seu ficheiro de dados foi enviado por e-mail.</translation>
    </message>
    <message id="Enter your Company Name">
        <source></source>
        <translation>Introduza o nome da sua empresa</translation>
    </message>
    <message id="Please enter your Company Name:">
        <source></source>
        <translation>Introduza o nome da sua empresa:</translation>
    </message>
    <message id="Description of fault (please let us know what you were doing before the error message - for example downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant information):">
        <source></source>
        <translation>Descrição da falha (indique-nos o que estava a fazer antes da mensagem de erro - por exemplo, a transferir um registador, a ver um gráfico, a configurar um registador para gravação - e quaisquer outras informações relevantes):</translation>
    </message>
    <message id="Email to Support using Default Account">
        <source></source>
        <translation>Enviar e-mail ao Suporte com a conta predefinida</translation>
    </message>
    <message id="Continue Working with Quorvane">
        <source></source>
        <translation>Continuar a trabalhar com o Quorvane</translation>
    </message>
    <message id="Exit Quorvane">
        <source></source>
        <translation>Sair do Quorvane</translation>
    </message>
    <message id="Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Lamentamos o incómodo, mas o Quorvane teve um problema.  Para nos ajudar a melhorar o Quorvane, envie-nos as informações abaixo com o botão E-mail abaixo ou envie manualmente as informações por e-mail para</translation>
    </message>
    <message id="Quorvane has encountered an Error!">
        <source></source>
        <translation>O Quorvane encontrou um erro!</translation>
    </message>
    <message id="If you encounter problems with Quorvane please send the information below to us using the Email button below or manually email the information to">
        <source></source>
        <translation>Se tiver problemas com o Quorvane, envie-nos as informações abaixo com o botão E-mail abaixo ou envie manualmente as informações por e-mail para</translation>
    </message>
    <message id="Support Information">
        <source></source>
        <translation>Informações para o suporte</translation>
    </message>
    <message id="The Support Information has been copied to the Clipboard.">
        <source></source>
        <translation>As informações para o suporte foram copiadas para a área de transferência.</translation>
    </message>
    <message id="Closing Quorvane may cause you to lose data.  Do you wish to continue?">
        <source></source>
        <translation>Fechar o Quorvane pode provocar a perda de dados.  Pretende continuar?</translation>
    </message>
    <message id="Your Email Options have not been configured for the default account.">
        <source></source>
        <translation>As suas opções de e-mail não foram configuradas para a conta predefinida.</translation>
    </message>
    <message id="Would you like to configure your Email Options now?">
        <source></source>
        <translation>Pretende configurar as suas opções de e-mail agora?</translation>
    </message>
    <message id="Your Support Information has been Emailed successfully.">
        <source></source>
        <translation>As suas informações para o suporte foram enviadas por e-mail com êxito.</translation>
    </message>
    <message id="Your Support Information has been Emailed.">
        <source></source>
        <translation>As suas informações para o suporte foram enviadas por e-mail.</translation>
    </message>
    <message id="Error occurred while Emailing Support Information.  Please check your Email options.">
        <source></source>
        <translation>Ocorreu um erro ao enviar as informações para o suporte por e-mail.  Verifique as suas opções de e-mail.</translation>
    </message>
    <message id="Your Email options have not been configured for this account.">
        <source></source>
        <translation>As suas opções de e-mail não foram configuradas para esta conta.</translation>
    </message>
    <message id="You must enter a To: Email address before sending an Email.">
        <source></source>
        <translation>Tem de introduzir um endereço de e-mail em Para: antes de enviar um e-mail.</translation>
    </message>
    <message id="A recipient, the subject or the sender's name holds a line break, which e-mail does not allow.">
        <source></source>
        <translation>Um destinatário, o assunto ou o nome do remetente contém uma quebra de linha, o que o e-mail não permite.</translation>
    </message>
    <message id="Error connecting to SMTP Server.  Please check your Email options.">
        <source></source>
        <translation>Erro ao ligar ao servidor SMTP.  Verifique as suas opções de e-mail.</translation>
    </message>
    <message id="The server's certificate could not be verified.">
        <source></source>
        <translation>Não foi possível verificar o certificado do servidor.</translation>
    </message>
    <message id="The Quorvane language will be reset to English.">
        <source></source>
        <translation>O idioma do Quorvane será reposto para inglês.</translation>
    </message>
    <message id="Quormax 2009">
        <source></source>
        <translation>Quormax 2009</translation>
    </message>
    <message id="Error loading cursors">
        <source></source>
        <translation>Erro ao carregar os cursores</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Versão</translation>
    </message>
    <message id="The settings file could not be written.">
        <source></source>
        <translation>Não foi possível escrever o ficheiro de definições.</translation>
    </message>
    <message id="Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close files or restart Quorvane and try again.">
        <source></source>
        <translation>O Quorvane abriu o número máximo de ficheiros de dados e não pode abrir mais.  Feche alguns ficheiros ou reinicie o Quorvane e tente novamente.</translation>
    </message>
    <message id="This Interruption Logger recording holds no events, so there is nothing to show.">
        <source></source>
        <translation>Esta gravação do registador de interrupções não contém eventos, pelo que não há nada a mostrar.</translation>
    </message>
    <message id="No data opened.">
        <source></source>
        <translation>Não há dados abertos.</translation>
    </message>
    <message id="Start:">
        <source></source>
        <translation>Início:</translation>
    </message>
    <message id="Stop:">
        <source></source>
        <translation>Fim:</translation>
    </message>
    <message id="An error occurred while setting the Database Alarm.">
        <source></source>
        <translation>Ocorreu um erro ao definir o alarme da base de dados.</translation>
    </message>
    <message id="An error occurred while setting the Calibration Alarm.">
        <source></source>
        <translation>Ocorreu um erro ao definir o alarme de calibração.</translation>
    </message>
    <message id="Export Calibration Information">
        <source></source>
        <translation>Exportar informações de calibração</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message id="&amp;Setup Logger...">
        <source></source>
        <translation>&amp;Configurar registador...</translation>
    </message>
    <message id="&amp;Read Logger...">
        <source></source>
        <translation>&amp;Ler registador...</translation>
    </message>
    <message id="&amp;Open Database...">
        <source></source>
        <translation>Abrir &amp;base de dados...</translation>
    </message>
    <message id="Select Language">
        <source></source>
        <translation>Selecionar idioma</translation>
    </message>
    <message id="&amp;Cascade">
        <source></source>
        <translation>&amp;Cascata</translation>
    </message>
    <message id="&amp;Tile">
        <source></source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message id="&amp;Arrange Icons">
        <source></source>
        <translation>&amp;Organizar ícones</translation>
    </message>
    <message id="&amp;Contents">
        <source></source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message id="Web Update">
        <source></source>
        <translation>Atualização web</translation>
    </message>
    <message id="Ideas">
        <source></source>
        <translation>Ideias</translation>
    </message>
    <message id="Tip of the Day">
        <source></source>
        <translation>Sugestão do dia</translation>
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
        <translation>Ler registador</translation>
    </message>
    <message id="Database">
        <source></source>
        <translation>Base de dados</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="Check Battery">
        <source></source>
        <translation>Verificar bateria</translation>
    </message>
    <message id="&amp;File">
        <source></source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message id="&amp;Actions">
        <source></source>
        <translation>&amp;Ações</translation>
    </message>
    <message id="&amp;Tools">
        <source></source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message id="&amp;Window">
        <source></source>
        <translation>&amp;Janela</translation>
    </message>
    <message id="Tasks">
        <source></source>
        <translation>Tarefas</translation>
    </message>
    <message id="User Details">
        <source></source>
        <translation>Dados do utilizador</translation>
    </message>
    <message id="File Details">
        <source></source>
        <translation>Dados do ficheiro</translation>
    </message>
    <message id="Detect COM Port">
        <source></source>
        <translation>Detetar porta COM</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistema</translation>
    </message>
    <message id="Quorvane Files">
        <source></source>
        <translation>Ficheiros do Quorvane</translation>
    </message>
    <message id="Varilog Files">
        <source></source>
        <translation>Ficheiros Varilog</translation>
    </message>
    <message id="File ">
        <source></source>
        <translation>O ficheiro </translation>
    </message>
    <message id=" cannot be found.">
        <source></source>
        <translation> não foi encontrado.</translation>
    </message>
    <message id="Please restart Quorvane for your Language changes to fully take effect.">
        <source></source>
        <translation>Reinicie o Quorvane para que a alteração de idioma tenha efeito total.</translation>
    </message>
    <message id="Export Database">
        <source></source>
        <translation>Exportar base de dados</translation>
    </message>
    <message id="You must save your Data File before it can be emailed.">
        <source></source>
        <translation>Tem de guardar o ficheiro de dados antes de o poder enviar por e-mail.</translation>
    </message>
    <message id="Options">
        <source></source>
        <translation>Opções</translation>
    </message>
    <message id="Configure your COM Port and change other PROGRAM_NAME settings">
        <source></source>
        <translation>Configure a sua porta COM e altere outras definições do PROGRAM_NAME</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Geral</translation>
    </message>
    <message id="Save Changes and Exit">
        <source></source>
        <translation>Guardar alterações e sair</translation>
    </message>
    <message id="Email Accounts">
        <source></source>
        <translation>Contas de e-mail</translation>
    </message>
    <message id="SMTP Server Settings">
        <source></source>
        <translation>Definições do servidor SMTP</translation>
    </message>
    <message id="Email Settings">
        <source></source>
        <translation>Definições de e-mail</translation>
    </message>
    <message id="Please note that currently open data files must be reloaded before &#13;changes will take effect.">
        <source></source>
        <translation>Tenha em atenção que os ficheiros de dados atualmente abertos têm de ser recarregados para que <byte value="xd"/>as alterações tenham efeito.</translation>
    </message>
    <message id="Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will only take effect once you have restarted Quorvane.">
        <source></source>
        <translation>Tenha em atenção que as alterações ao aspeto da barra de ferramentas ou à barra de botões de estilo &apos;Outlook&apos; só terão efeito depois de reiniciar o Quorvane.</translation>
    </message>
    <message id="Mail Account">
        <source></source>
        <translation>Conta de correio</translation>
    </message>
    <message id="The Email SMTP Server Settings for the selected account can be altered in the SMTP Server Settings section.">
        <source></source>
        <translation>As definições do servidor SMTP de e-mail da conta selecionada podem ser alteradas na secção Definições do servidor SMTP.</translation>
    </message>
    <message id="Use this as Default Account">
        <source></source>
        <translation>Utilizar como conta predefinida</translation>
    </message>
    <message id="Account Name">
        <source></source>
        <translation>Nome da conta</translation>
    </message>
    <message id="My Email Address">
        <source></source>
        <translation>O meu endereço de e-mail</translation>
    </message>
    <message id="To: Email Address (multiple email addressees are separated by the ; symbol.)">
        <source></source>
        <translation>Endereço de e-mail Para: (vários endereços de e-mail são separados pelo símbolo ;.)</translation>
    </message>
    <message id="Email Message">
        <source></source>
        <translation>Mensagem de e-mail</translation>
    </message>
    <message id="The settings listed below refer to your Selected Email Account only.">
        <source></source>
        <translation>As definições abaixo referem-se apenas à conta de e-mail selecionada.</translation>
    </message>
    <message id="Server:">
        <source></source>
        <translation>Servidor:</translation>
    </message>
    <message id="Port:">
        <source></source>
        <translation>Porta:</translation>
    </message>
    <message id="You have entered an invalid SMTP Port.">
        <source></source>
        <translation>Introduziu uma porta SMTP inválida.</translation>
    </message>
    <message id="Do you wish to accept the default Port of 25?">
        <source></source>
        <translation>Pretende aceitar a porta predefinida 25?</translation>
    </message>
    <message id="Logger Communications">
        <source></source>
        <translation>Comunicações com o registador</translation>
    </message>
    <message id="Refresh">
        <source></source>
        <translation>Atualizar</translation>
    </message>
    <message id="Serial Device">
        <source></source>
        <translation>Dispositivo série</translation>
    </message>
    <message id="To automatically determine which COM Port is correct for your PC, please connect a Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools menu in PROGRAM_NAME.">
        <source></source>
        <translation>Para determinar automaticamente a porta COM correta do seu PC, ligue um registador por USB/RS232 e execute o Assistente de deteção automática da porta COM a partir do menu Ferramentas do PROGRAM_NAME.</translation>
    </message>
    <message id="Communications Speed">
        <source></source>
        <translation>Velocidade de comunicação</translation>
    </message>
    <message id="Note: the Communications Speed does not apply to the V1-32 and V1-32E.">
        <source></source>
        <translation>Nota: a velocidade de comunicação não se aplica ao V1-32 nem ao V1-32E.</translation>
    </message>
    <message id="General Settings">
        <source></source>
        <translation>Definições gerais</translation>
    </message>
    <message id="Paper Size:">
        <source></source>
        <translation>Tamanho do papel:</translation>
    </message>
    <message id="Currency Symbol:">
        <source></source>
        <translation>Símbolo da moeda:</translation>
    </message>
    <message id="Type in your Currency Symbol or select from the drop-down list above.">
        <source></source>
        <translation>Escreva o símbolo da sua moeda ou selecione-o na lista pendente acima.</translation>
    </message>
    <message id="decimal places">
        <source></source>
        <translation>casas decimais</translation>
    </message>
    <message id="Value Output Format:">
        <source></source>
        <translation>Formato de saída dos valores:</translation>
    </message>
    <message id="Note: the D3-600 is always shown with 2 decimal places.">
        <source></source>
        <translation>Nota: o D3-600 é sempre apresentado com 2 casas decimais.</translation>
    </message>
    <message id="Display &quot;Outlook&quot;-style Button and Information Bar">
        <source></source>
        <translation>Mostrar a barra de botões e informações de estilo &quot;Outlook&quot;</translation>
    </message>
    <message id="Alarm if a Logger is overdue for return in the Database">
        <source></source>
        <translation>Alarme se um registador estiver com a devolução em atraso na base de dados</translation>
    </message>
    <message id="Check for an Update once every week">
        <source></source>
        <translation>Procurar atualizações uma vez por semana</translation>
    </message>
    <message id="Company Logo">
        <source></source>
        <translation>Logótipo da empresa</translation>
    </message>
    <message id="This screen allows you to choose a logo to place on printouts.  This logo will also appear on the printed Dispatch Docket.&#13;&#10;&#13;&#10;Ensure that the logo you choose fits into the preview window.  (It must be smaller than 220 x 150.)">
        <source></source>
        <translation>Este ecrã permite-lhe escolher um logótipo para colocar nas impressões.  Este logótipo também aparece na guia de remessa impressa.<byte value="xd"/>
<byte value="xd"/>
Certifique-se de que o logótipo escolhido cabe na janela de pré-visualização.  (Tem de ser menor do que 220 x 150.)</translation>
    </message>
    <message id="Use custom logo">
        <source></source>
        <translation>Utilizar logótipo personalizado</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Pré-visualização</translation>
    </message>
    <message id="Logger Setup">
        <source></source>
        <translation>Configuração do registador</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Alterar</translation>
    </message>
    <message id="Warning">
        <source></source>
        <translation>Aviso</translation>
    </message>
    <message id="Only do this if you are ABSOLUTELY sure that no one is using Quorvane with this database.  Failure to heed this warning may lead to data loss.">
        <source></source>
        <translation>Faça isto apenas se tiver a CERTEZA ABSOLUTA de que ninguém está a utilizar o Quorvane com esta base de dados.  Ignorar este aviso pode provocar a perda de dados.</translation>
    </message>
    <message id="The button below will forcefully remove a lock on the database.">
        <source></source>
        <translation>O botão abaixo remove à força um bloqueio da base de dados.</translation>
    </message>
    <message id="Remove Lock">
        <source></source>
        <translation>Remover bloqueio</translation>
    </message>
    <message id="Troubleshooting">
        <source></source>
        <translation>Resolução de problemas</translation>
    </message>
    <message id="milliseconds">
        <source></source>
        <translation>milissegundos</translation>
    </message>
    <message id="Communications Delay">
        <source></source>
        <translation>Atraso de comunicação</translation>
    </message>
    <message id="Note: this delay applies to the VC6, VC6B and I6 only.">
        <source></source>
        <translation>Nota: este atraso aplica-se apenas ao VC6, VC6B e I6.</translation>
    </message>
    <message id="Apply Calibration Correction to all downloaded data/opened files">
        <source></source>
        <translation>Aplicar a correção de calibração a todos os dados transferidos/ficheiros abertos</translation>
    </message>
    <message id="Voltage Optimisation Settings">
        <source></source>
        <translation>Definições de otimização de tensão</translation>
    </message>
    <message id="Target Voltage to Optimise for">
        <source></source>
        <translation>Tensão alvo da otimização</translation>
    </message>
    <message id="When Optimising, ignore recorded average Voltages of less than ">
        <source></source>
        <translation>Ao otimizar, ignorar as tensões médias gravadas inferiores a </translation>
    </message>
    <message id="Default Voltage Optimisation Percentage">
        <source></source>
        <translation>Percentagem predefinida de otimização de tensão</translation>
    </message>
    <message id="Automatic (the serial devices in their order)">
        <source></source>
        <translation>Automático (os dispositivos série pela sua ordem)</translation>
    </message>
    <message id="No serial device has this number.">
        <source></source>
        <translation>Nenhum dispositivo série tem este número.</translation>
    </message>
    <message id="Default Data File Directory">
        <source></source>
        <translation>Diretório predefinido dos ficheiros de dados</translation>
    </message>
    <message id="Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select a Bitmap Image.">
        <source></source>
        <translation>O Quorvane só suporta imagens de mapa de bits (.bmp) para o logótipo da empresa.  Selecione uma imagem de mapa de bits.</translation>
    </message>
    <message id="File is not a valid bitmap.  Please choose another file.">
        <source></source>
        <translation>O ficheiro não é um mapa de bits válido.  Escolha outro ficheiro.</translation>
    </message>
    <message id="Choose custom logo">
        <source></source>
        <translation>Escolher logótipo personalizado</translation>
    </message>
    <message id="Bitmap Files (*.bmp)">
        <source></source>
        <translation>Ficheiros de mapa de bits (*.bmp)</translation>
    </message>
    <message id="This action may result in data loss if the database is currently open by another user.  Are you sure you want to continue?">
        <source></source>
        <translation>Esta ação pode provocar a perda de dados se a base de dados estiver atualmente aberta por outro utilizador.  Tem a certeza de que pretende continuar?</translation>
    </message>
    <message id="Database lock released successfully.  Would you like to open the database?">
        <source></source>
        <translation>O bloqueio da base de dados foi libertado com êxito.  Pretende abrir a base de dados?</translation>
    </message>
    <message id="Database lock could not be released.  Please restart Quorvane and try again.  If the problem continues contact technical support.">
        <source></source>
        <translation>Não foi possível libertar o bloqueio da base de dados.  Reinicie o Quorvane e tente novamente.  Se o problema continuar, contacte o suporte técnico.</translation>
    </message>
    <message id="Graph Settings">
        <source></source>
        <translation>Definições dos gráficos</translation>
    </message>
    <message id="Hide values at graph-start when calculating Statistics">
        <source></source>
        <translation>Ocultar valores no início do gráfico ao calcular as estatísticas</translation>
    </message>
    <message id="Automatically scale graph to fit">
        <source></source>
        <translation>Ajustar automaticamente a escala do gráfico</translation>
    </message>
    <message id="Number of extra data points to remove">
        <source></source>
        <translation>Número de pontos de dados adicionais a remover</translation>
    </message>
    <message id="Number of data points to ignore">
        <source></source>
        <translation>Número de pontos de dados a ignorar</translation>
    </message>
    <message id="Note: enabling this option disables the Current/Voltage Range options.">
        <source></source>
        <translation>Nota: ativar esta opção desativa as opções de intervalo de corrente/tensão.</translation>
    </message>
    <message id="Automatically process values after reading data from a Logger">
        <source></source>
        <translation>Processar automaticamente os valores após ler dados de um registador</translation>
    </message>
    <message id="Add a comment with the text below to any values outside the Tolerance band">
        <source></source>
        <translation>Adicionar um comentário com o texto abaixo a todos os valores fora da banda de tolerância</translation>
    </message>
    <message id="Print Yellow EN50160 Region">
        <source></source>
        <translation>Imprimir a região amarela EN50160</translation>
    </message>
    <message id="Display Yellow EN50160 Region">
        <source></source>
        <translation>Mostrar a região amarela EN50160</translation>
    </message>
    <message id="EN50160 Region Value Settings (% of Nominal):">
        <source></source>
        <translation>Valores da região EN50160 (% relativamente ao nominal):</translation>
    </message>
    <message id="Default Data Display">
        <source></source>
        <translation>Apresentação predefinida dos dados</translation>
    </message>
    <message id="Checked items are displayed by default when displaying Graphs.">
        <source></source>
        <translation>Os itens assinalados são apresentados por predefinição ao mostrar gráficos.</translation>
    </message>
    <message id="Channel %1:">
        <source></source>
        <translation>Canal %1:</translation>
    </message>
    <message id="Tolerance Bands">
        <source></source>
        <translation>Bandas de tolerância</translation>
    </message>
    <message id="First Graph Marker">
        <source></source>
        <translation>Primeiro marcador do gráfico</translation>
    </message>
    <message id="Second Graph Marker">
        <source></source>
        <translation>Segundo marcador do gráfico</translation>
    </message>
    <message id="Graph Comments">
        <source></source>
        <translation>Comentários do gráfico</translation>
    </message>
    <message id="Power / Energy Settings">
        <source></source>
        <translation>Definições de potência/energia</translation>
    </message>
    <message id="Default Power Factor">
        <source></source>
        <translation>Fator de potência predefinido</translation>
    </message>
    <message id="Default Cost per kWh">
        <source></source>
        <translation>Custo por kWh predefinido</translation>
    </message>
    <message id="Note: the Currency Symbol is defined in General Settings.">
        <source></source>
        <translation>Nota: o símbolo da moeda é definido em Definições gerais.</translation>
    </message>
    <message id="Default Voltage">
        <source></source>
        <translation>Tensão predefinida</translation>
    </message>
    <message id="Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.">
        <source></source>
        <translation>Nota: esta tensão aplica-se ao I1, I3, I3R, I3N e I6, que não medem tensão.</translation>
    </message>
    <message id="Graph Colour Settings">
        <source></source>
        <translation>Definições de cores dos gráficos</translation>
    </message>
    <message id="Custom...">
        <source></source>
        <translation>Personalizar...</translation>
    </message>
    <message id="Min. Voltage/Current">
        <source></source>
        <translation>Tensão/corrente mín.</translation>
    </message>
    <message id="Avg. Voltage/Current ">
        <source></source>
        <translation>Tensão/corrente média </translation>
    </message>
    <message id="Max. Voltage/Current">
        <source></source>
        <translation>Tensão/corrente máx.</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Personalizado</translation>
    </message>
    <message id="Note: Range options are disabled if 'Automatically scale graph to fit' option is set.">
        <source></source>
        <translation>Nota: as opções de intervalo são desativadas se a opção &apos;Ajustar automaticamente a escala do gráfico&apos; estiver ativada.</translation>
    </message>
    <message id="Upper Tolerance">
        <source></source>
        <translation>Tolerância superior</translation>
    </message>
    <message id="Lower Tolerance">
        <source></source>
        <translation>Tolerância inferior</translation>
    </message>
    <message id="AC Voltage Settings">
        <source></source>
        <translation>Definições de tensão CA</translation>
    </message>
    <message id="Nominal Voltage">
        <source></source>
        <translation>Tensão nominal</translation>
    </message>
    <message id="Single Phase / Phase to Neutral">
        <source></source>
        <translation>Monofásica / fase a neutro</translation>
    </message>
    <message id="AC Current Settings">
        <source></source>
        <translation>Definições de corrente CA</translation>
    </message>
    <message id="Nominal Current">
        <source></source>
        <translation>Corrente nominal</translation>
    </message>
    <message id="Disregard current values below ">
        <source></source>
        <translation>Ignorar valores de corrente inferiores a </translation>
    </message>
    <message id="% of Measurement Scale">
        <source></source>
        <translation>% em relação à escala de medição</translation>
    </message>
    <message id="Any values (before Calibration Correction) below the threshold percentage above will be set to 0A.">
        <source></source>
        <translation>Todos os valores (antes da correção de calibração) inferiores à percentagem de limiar acima serão definidos como 0A.</translation>
    </message>
    <message id="DC Voltage Settings">
        <source></source>
        <translation>Definições de tensão CC</translation>
    </message>
    <message id="To start using Quorvane click on the 'Exit' button.">
        <source></source>
        <translation>Para começar a utilizar o Quorvane, clique no botão &apos;Sair&apos;.</translation>
    </message>
    <message id="Show these tips every time Quorvane starts">
        <source></source>
        <translation>Mostrar estas sugestões sempre que o Quorvane for iniciado</translation>
    </message>
    <message id="New Tip">
        <source></source>
        <translation>Nova sugestão</translation>
    </message>
    <message id="Tip">
        <source></source>
        <translation>Sugestão</translation>
    </message>
    <message id="Your Version:">
        <source></source>
        <translation>A sua versão:</translation>
    </message>
    <message id="Latest Version:">
        <source></source>
        <translation>Versão mais recente:</translation>
    </message>
    <message id="Downloaded:">
        <source></source>
        <translation>Transferido:</translation>
    </message>
    <message id="Remaining:">
        <source></source>
        <translation>Restante:</translation>
    </message>
    <message id="Transfer Rate:">
        <source></source>
        <translation>Velocidade de transferência:</translation>
    </message>
    <message id="Released on">
        <source></source>
        <translation>Publicada em</translation>
    </message>
    <message id="Please wait while Quorvane checks for an updated version!">
        <source></source>
        <translation>Aguarde enquanto o Quorvane procura uma versão atualizada!</translation>
    </message>
    <message id="Please Wait...">
        <source></source>
        <translation>Aguarde, por favor...</translation>
    </message>
    <message id="Transfer ended with code">
        <source></source>
        <translation>A transferência terminou com o código</translation>
    </message>
    <message id="Error: %s">
        <source></source>
        <translation>Erro: %s</translation>
    </message>
    <message id="A Read Timeout has occurred while downloading the Update.">
        <source></source>
        <translation>Esgotou-se o tempo limite de leitura ao transferir a atualização.</translation>
    </message>
    <message id="An Error occurred while checking for the Quorvane Web Update.">
        <source></source>
        <translation>Ocorreu um erro ao procurar a atualização web do Quorvane.</translation>
    </message>
    <message id="Would you like to visit the Varilog website?">
        <source></source>
        <translation>Pretende visitar o sítio web do Varilog?</translation>
    </message>
    <message id="A new version of Quorvane is available!">
        <source></source>
        <translation>Está disponível uma nova versão do Quorvane!</translation>
    </message>
    <message id="Your Quorvane is up-to-date!">
        <source></source>
        <translation>O seu Quorvane está atualizado!</translation>
    </message>
    <message id="Complete update file was not downloaded">
        <source></source>
        <translation>O ficheiro de atualização completo não foi transferido</translation>
    </message>
    <message id="Download Complete!">
        <source></source>
        <translation>Transferência concluída!</translation>
    </message>
    <message id="An Error occurred while saving the Update File to your computer.">
        <source></source>
        <translation>Ocorreu um erro ao guardar o ficheiro de atualização no seu computador.</translation>
    </message>
    <message id="An error occurred while checking the contents of the Update.  Please try again.">
        <source></source>
        <translation>Ocorreu um erro ao verificar o conteúdo da atualização.  Tente novamente.</translation>
    </message>
    <message id="The downloaded update could not be verified and has been deleted.">
        <source></source>
        <translation>Não foi possível verificar a atualização transferida, pelo que foi eliminada.</translation>
    </message>
    <message id="Your Quorvane Update is downloaded!  Please click on ">
        <source></source>
        <translation>A atualização do Quorvane foi transferida!  Clique em </translation>
    </message>
    <message id=" to install this new update.">
        <source></source>
        <translation> para instalar esta nova atualização.</translation>
    </message>
    <message id="Quorvane needs to shut itself down so it can apply the Update.">
        <source></source>
        <translation>O Quorvane tem de ser encerrado para poder aplicar a atualização.</translation>
    </message>
    <message id="Would you like to continue with the Update?">
        <source></source>
        <translation>Pretende continuar com a atualização?</translation>
    </message>
    <message id="The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal.">
        <source></source>
        <translation>A atualização será agora instalada.  Quando a atualização terminar, inicie novamente o Quorvane como habitualmente.</translation>
    </message>
    <message id="in">
        <source></source>
        <translation>em</translation>
    </message>
    <message id=" KB/s">
        <source></source>
        <translation> KB/s</translation>
    </message>
    <message id="You must open at least one File for comparison before you can Print or Preview.">
        <source></source>
        <translation>Tem de abrir pelo menos um ficheiro para comparação antes de poder imprimir ou pré-visualizar.</translation>
    </message>
    <message id="Reporting">
        <source></source>
        <translation>Relatórios</translation>
    </message>
    <message id="Black">
        <source></source>
        <translation>Preto</translation>
    </message>
    <message id="Maroon">
        <source></source>
        <translation>Castanho-avermelhado</translation>
    </message>
    <message id="Green">
        <source></source>
        <translation>Verde</translation>
    </message>
    <message id="Olive">
        <source></source>
        <translation>Azeitona</translation>
    </message>
    <message id="Navy">
        <source></source>
        <translation>Azul-marinho</translation>
    </message>
    <message id="Purple">
        <source></source>
        <translation>Roxo</translation>
    </message>
    <message id="Teal">
        <source></source>
        <translation>Azul-petróleo</translation>
    </message>
    <message id="Gray">
        <source></source>
        <translation>Cinzento</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Prateado</translation>
    </message>
    <message id="Red">
        <source></source>
        <translation>Vermelho</translation>
    </message>
    <message id="Lime">
        <source></source>
        <translation>Lima</translation>
    </message>
    <message id="Yellow">
        <source></source>
        <translation>Amarelo</translation>
    </message>
    <message id="Blue">
        <source></source>
        <translation>Azul</translation>
    </message>
    <message id="Fuchsia">
        <source></source>
        <translation>Fúcsia</translation>
    </message>
    <message id="Aqua">
        <source></source>
        <translation>Água</translation>
    </message>
    <message id="White">
        <source></source>
        <translation>Branco</translation>
    </message>
    <message id="Money Green">
        <source></source>
        <translation>Verde-dinheiro</translation>
    </message>
    <message id="Sky Blue">
        <source></source>
        <translation>Azul-céu</translation>
    </message>
    <message id="Cream">
        <source></source>
        <translation>Creme</translation>
    </message>
    <message id="Medium Gray">
        <source></source>
        <translation>Cinzento médio</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Laranja</translation>
    </message>
    <message id="Brown">
        <source></source>
        <translation>Castanho</translation>
    </message>
    <message id="Scroll Bar">
        <source></source>
        <translation>Barra de deslocamento</translation>
    </message>
    <message id="Background">
        <source></source>
        <translation>Fundo</translation>
    </message>
    <message id="Active Caption">
        <source></source>
        <translation>Título ativo</translation>
    </message>
    <message id="Inactive Caption">
        <source></source>
        <translation>Título inativo</translation>
    </message>
    <message id="Menu">
        <source></source>
        <translation>Menu</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Janela</translation>
    </message>
    <message id="Window Frame">
        <source></source>
        <translation>Moldura da janela</translation>
    </message>
    <message id="Menu Text">
        <source></source>
        <translation>Texto do menu</translation>
    </message>
    <message id="Window Text">
        <source></source>
        <translation>Texto da janela</translation>
    </message>
    <message id="Caption Text">
        <source></source>
        <translation>Texto do título</translation>
    </message>
    <message id="Active Border">
        <source></source>
        <translation>Limite ativo</translation>
    </message>
    <message id="Inactive Border">
        <source></source>
        <translation>Limite inativo</translation>
    </message>
    <message id="Application Workspace">
        <source></source>
        <translation>Área de trabalho da aplicação</translation>
    </message>
    <message id="Highlight">
        <source></source>
        <translation>Realce</translation>
    </message>
    <message id="Highlight Text">
        <source></source>
        <translation>Texto realçado</translation>
    </message>
    <message id="Button Face">
        <source></source>
        <translation>Face do botão</translation>
    </message>
    <message id="Button Shadow">
        <source></source>
        <translation>Sombra do botão</translation>
    </message>
    <message id="Gray Text">
        <source></source>
        <translation>Texto a cinzento</translation>
    </message>
    <message id="Button Text">
        <source></source>
        <translation>Texto do botão</translation>
    </message>
    <message id="Inactive Caption Text">
        <source></source>
        <translation>Texto do título inativo</translation>
    </message>
    <message id="Button Highlight">
        <source></source>
        <translation>Realce do botão</translation>
    </message>
    <message id="3D Dark Shadow">
        <source></source>
        <translation>Sombra escura 3D</translation>
    </message>
    <message id="3D Light">
        <source></source>
        <translation>Luz 3D</translation>
    </message>
    <message id="Info Text">
        <source></source>
        <translation>Texto de informação</translation>
    </message>
    <message id="Info Background">
        <source></source>
        <translation>Fundo de informação</translation>
    </message>
    <message id="Hot Light">
        <source></source>
        <translation>Controlo ativo</translation>
    </message>
    <message id="Gradient Active Caption">
        <source></source>
        <translation>Gradiente do título ativo</translation>
    </message>
    <message id="Gradient Inactive Caption">
        <source></source>
        <translation>Gradiente do título inativo</translation>
    </message>
    <message id="Menu Highlight">
        <source></source>
        <translation>Realce do menu</translation>
    </message>
    <message id="Menu Bar">
        <source></source>
        <translation>Barra de menus</translation>
    </message>
    <message id="Anomalous Value">
        <source></source>
        <translation>Valor anómalo</translation>
    </message>
    <message id="Quorvane Data File">
        <source></source>
        <translation>Ficheiro de dados do Quorvane</translation>
    </message>
    <message id="Quorvane Data File Enclosed.">
        <source></source>
        <translation>Ficheiro de dados do Quorvane em anexo.</translation>
    </message>
    <message id="Channel %1/%2">
        <source></source>
        <translation>Canal %1/%2</translation>
    </message>
    <message id="Logger Setup Date">
        <source></source>
        <translation>Data de configuração do registador</translation>
    </message>
    <message id="First Event Date">
        <source></source>
        <translation>Data do primeiro evento</translation>
    </message>
    <message id="Last Event Date">
        <source></source>
        <translation>Data do último evento</translation>
    </message>
    <message id="Ref">
        <source></source>
        <translation>Ref.</translation>
    </message>
    <message id="The connected unit is an Pellmor Varilog ">
        <source></source>
        <translation>A unidade ligada é um Pellmor Varilog </translation>
    </message>
    <message id=", which cannot be used with this version of Quorvane.  ">
        <source></source>
        <translation>, que não pode ser utilizado com esta versão do Quorvane.  </translation>
    </message>
    <message id="Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ">
        <source></source>
        <translation>Contacte a Pellmor Ltd. para obter a V2.5.3 do Quorvane, compatível com o </translation>
    </message>
    <message id="Please ensure that you are using the latest version of Quorvane.  If upgrading does not fix the issue, please contact Pellmor Ltd. for more information.">
        <source></source>
        <translation>Certifique-se de que está a utilizar a versão mais recente do Quorvane.  Se a atualização não resolver o problema, contacte a Pellmor Ltd. para obter mais informações.</translation>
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
        <translation>Iniciar ao ligar à tomada, parar quando estiver cheio</translation>
    </message>
    <message id="Start on plug-in, wrap around">
        <source></source>
        <translation>Iniciar ao ligar à tomada, gravar de forma circular</translation>
    </message>
    <message id="In Date">
        <source></source>
        <translation>Data de entrada</translation>
    </message>
    <message id="Due Date">
        <source></source>
        <translation>Data prevista</translation>
    </message>
    <message id="Reminder">
        <source></source>
        <translation>Lembrete</translation>
    </message>
    <message id="Hidden DB Location">
        <source></source>
        <translation>Localização oculta da BD</translation>
    </message>
    <message id="Open case &amp; plug Logger into socket.">
        <source></source>
        <translation>Abra a caixa e ligue o registador à tomada.</translation>
    </message>
    <message id="Red light will come on, leave to record.">
        <source></source>
        <translation>A luz vermelha acende-se; deixe-o a gravar.</translation>
    </message>
    <message id="When green light shows remove from socket.">
        <source></source>
        <translation>Quando a luz verde acender, retire-o da tomada.</translation>
    </message>
    <message id="Place Logger in its packaging.">
        <source></source>
        <translation>Coloque o registador na respetiva embalagem.</translation>
    </message>
    <message id="Telephone this number.">
        <source></source>
        <translation>Telefone para este número.</translation>
    </message>
    <message id="Alarm">
        <source></source>
        <translation>Alarme</translation>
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
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message id="Print Docket">
        <source></source>
        <translation>Imprimir guia de remessa</translation>
    </message>
    <message id="Erase this Record">
        <source></source>
        <translation>Apagar este registo</translation>
    </message>
    <message id="Print Selected Item">
        <source></source>
        <translation>Imprimir o item selecionado</translation>
    </message>
    <message id="Preview Selected Item">
        <source></source>
        <translation>Pré-visualizar o item selecionado</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detalhes</translation>
    </message>
    <message id="Display details for the selected database record.">
        <source></source>
        <translation>Mostrar os detalhes do registo selecionado da base de dados.</translation>
    </message>
    <message id="Search for a database record.">
        <source></source>
        <translation>Procurar um registo na base de dados.</translation>
    </message>
    <message id="Erase the currently selected database record.">
        <source></source>
        <translation>Apagar o registo atualmente selecionado da base de dados.</translation>
    </message>
    <message id="Database Wizard - Welcome">
        <source></source>
        <translation>Assistente de base de dados - Boas-vindas</translation>
    </message>
    <message id="Database Wizard - Locate existing database">
        <source></source>
        <translation>Assistente de base de dados - Localizar base de dados existente</translation>
    </message>
    <message id="Database Wizard - Create new database">
        <source></source>
        <translation>Assistente de base de dados - Criar nova base de dados</translation>
    </message>
    <message id="Database Wizard - Create sample database">
        <source></source>
        <translation>Assistente de base de dados - Criar base de dados de exemplo</translation>
    </message>
    <message id="Database Wizard - Finished!">
        <source></source>
        <translation>Assistente de base de dados - Concluído!</translation>
    </message>
    <message id="Print Test">
        <source></source>
        <translation>Imprimir teste</translation>
    </message>
    <message id="Restore Defaults">
        <source></source>
        <translation>Repor predefinições</translation>
    </message>
    <message id="Not Calibrated">
        <source></source>
        <translation>Não calibrado</translation>
    </message>
    <message id="Not Present">
        <source></source>
        <translation>Não presente</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Falhou</translation>
    </message>
    <message id="Aborted">
        <source></source>
        <translation>Cancelado</translation>
    </message>
    <message id="A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Esgotou-se o tempo limite ao ler dados do registador.  Verifique a ligação e tente novamente.  Certifique-se também de que não está a executar nenhum software de sincronização de PDA ou telemóvel, como ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Não foram recebidos dados do registador.  Verifique a ligação e tente novamente.  Certifique-se também de que não está a executar nenhum software de sincronização de PDA ou telemóvel, como ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Ocorreu um erro ao ler dados do registador.  Verifique a ligação e tente novamente.  Certifique-se também de que não está a executar nenhum software de sincronização de PDA ou telemóvel, como ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>Foi detetado um problema de comunicação (erro de linha)!  Verifique a ligação e tente novamente.  Certifique-se também de que não está a executar nenhum software de sincronização de PDA ou telemóvel, como ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.">
        <source></source>
        <translation>O sistema não conseguiu verificar a configuração do registador.  Verifique as ligações e tente novamente.  Certifique-se também de que não está a executar nenhum software de sincronização de PDA ou telemóvel, como ActiveSync, HotSync ou TrueSync.</translation>
    </message>
    <message id="Write">
        <source></source>
        <translation>Escrever</translation>
    </message>
    <message id="Write setup to Logger">
        <source></source>
        <translation>Escrever a configuração no registador</translation>
    </message>
    <message id="Read">
        <source></source>
        <translation>Ler</translation>
    </message>
    <message id="Read setup from Logger">
        <source></source>
        <translation>Ler a configuração do registador</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Limpar</translation>
    </message>
    <message id="Clear all fields">
        <source></source>
        <translation>Limpar todos os campos</translation>
    </message>
    <message id="Check the Battery Life of the Logger">
        <source></source>
        <translation>Verificar a duração da bateria do registador</translation>
    </message>
    <message id="Display the Options Dialog">
        <source></source>
        <translation>Mostrar a caixa de diálogo Opções</translation>
    </message>
    <message id="Exit Setup">
        <source></source>
        <translation>Sair da configuração</translation>
    </message>
    <message id="Setup Date">
        <source></source>
        <translation>Data de configuração</translation>
    </message>
    <message id="Last Operation">
        <source></source>
        <translation>Última operação</translation>
    </message>
    <message id="Channels">
        <source></source>
        <translation>Canais</translation>
    </message>
    <message id="Voltage and Current">
        <source></source>
        <translation>Tensão e corrente</translation>
    </message>
    <message id="The Power information is only available when viewing data from an:">
        <source></source>
        <translation>As informações de potência só estão disponíveis ao visualizar dados de um:</translation>
    </message>
    <message id="The Energy information is only available when viewing data from an:">
        <source></source>
        <translation>As informações de energia só estão disponíveis ao visualizar dados de um:</translation>
    </message>
    <message id="Lowest Recorded Voltage">
        <source></source>
        <translation>Tensão mínima registada</translation>
    </message>
    <message id="Lowest Recorded Current">
        <source></source>
        <translation>Corrente mínima registada</translation>
    </message>
    <message id="Overall Average Current">
        <source></source>
        <translation>Corrente média global</translation>
    </message>
    <message id="Highest Recorded Voltage">
        <source></source>
        <translation>Tensão máxima registada</translation>
    </message>
    <message id="Highest Recorded Current">
        <source></source>
        <translation>Corrente máxima registada</translation>
    </message>
    <message id="Length of Logging Period">
        <source></source>
        <translation>Duração do período de registo</translation>
    </message>
    <message id="Number of Interruptions">
        <source></source>
        <translation>Número de interrupções</translation>
    </message>
    <message id="Minimum Duration of Interruption">
        <source></source>
        <translation>Duração mínima da interrupção</translation>
    </message>
    <message id="Average Duration of Interruption">
        <source></source>
        <translation>Duração média da interrupção</translation>
    </message>
    <message id="Maximum Duration of Interruption">
        <source></source>
        <translation>Duração máxima da interrupção</translation>
    </message>
    <message id="Time to First Interruption">
        <source></source>
        <translation>Tempo até à primeira interrupção</translation>
    </message>
    <message id="Average Time between Interruptions (from First Event Date)">
        <source></source>
        <translation>Tempo médio entre interrupções (desde a data do primeiro evento)</translation>
    </message>
    <message id="Average Interruptions per Week">
        <source></source>
        <translation>Média de interrupções por semana</translation>
    </message>
    <message id="Average Interruptions per Month">
        <source></source>
        <translation>Média de interrupções por mês</translation>
    </message>
    <message id="Number of Interruptions beginning during day-time (06:00 - 17:59)">
        <source></source>
        <translation>Número de interrupções iniciadas durante o dia (06:00 - 17:59)</translation>
    </message>
    <message id="Number of Interruptions beginning during night-time (18:00 - 05:59)">
        <source></source>
        <translation>Número de interrupções iniciadas durante a noite (18:00 - 05:59)</translation>
    </message>
    <message id="Percentage Time On">
        <source></source>
        <translation>Percentagem de tempo ligado</translation>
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
        <translation>Energia (canal </translation>
    </message>
    <message id="Power (Channel ">
        <source></source>
        <translation>Potência (canal </translation>
    </message>
    <message id=" x V)">
        <source></source>
        <translation> x V)</translation>
    </message>
    <message id="Unit ID 2">
        <source></source>
        <translation>ID da unidade 2</translation>
    </message>
    <message id="Estimated Voltage used for Power/Energy Calculations">
        <source></source>
        <translation>Tensão estimada utilizada nos cálculos de potência/energia</translation>
    </message>
    <message id="Estimated Power Factor used for Power/Energy Calculations">
        <source></source>
        <translation>Fator de potência estimado utilizado nos cálculos de potência/energia</translation>
    </message>
    <message id="Estimated Cost/kWh used for Energy Cost Calculations">
        <source></source>
        <translation>Custo/kWh estimado utilizado nos cálculos do custo da energia</translation>
    </message>
    <message id="Total Energy Consumption">
        <source></source>
        <translation>Consumo total de energia</translation>
    </message>
    <message id="Total Cost">
        <source></source>
        <translation>Custo total</translation>
    </message>
    <message id="Phase to Phase ">
        <source></source>
        <translation>Fase a fase </translation>
    </message>
    <message id="Show Legend">
        <source></source>
        <translation>Mostrar legenda</translation>
    </message>
    <message id="Min">
        <source></source>
        <translation>Mín.</translation>
    </message>
    <message id="Avg">
        <source></source>
        <translation>Média</translation>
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
        <translation>Atualizar o gráfico de potência</translation>
    </message>
    <message id="Avg Cost/Hour">
        <source></source>
        <translation>Custo médio/hora</translation>
    </message>
    <message id="Refresh Energy Graph">
        <source></source>
        <translation>Atualizar o gráfico de energia</translation>
    </message>
    <message id="Data Graphs">
        <source></source>
        <translation>Gráficos de dados</translation>
    </message>
    <message id="Power">
        <source></source>
        <translation>Potência</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energia</translation>
    </message>
    <message id="Data Statistics">
        <source></source>
        <translation>Estatísticas de dados</translation>
    </message>
    <message id="Voltage Unbalance">
        <source></source>
        <translation>Desequilíbrio de tensão</translation>
    </message>
    <message id="Voltage Optimisation">
        <source></source>
        <translation>Otimização de tensão</translation>
    </message>
    <message id="- Varilog Three Phase Voltage Logger">
        <source></source>
        <translation>- Registador de tensão trifásico Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger (voltage unit)">
        <source></source>
        <translation>- Registador de seis canais Varilog (unidade de tensão)</translation>
    </message>
    <message id="- Varilog Three Phase Voltage and Current Logger">
        <source></source>
        <translation>- Registador de tensão e corrente trifásico Varilog</translation>
    </message>
    <message id="- Varilog Voltage and Current Logger">
        <source></source>
        <translation>- Registador de tensão e corrente Varilog</translation>
    </message>
    <message id="- Varilog Three Phase Current Logger">
        <source></source>
        <translation>- Registador de corrente trifásico Varilog</translation>
    </message>
    <message id="- Varilog Six Channel Logger">
        <source></source>
        <translation>- Registador de seis canais Varilog</translation>
    </message>
    <message id="Quorvane Current/Time Graph">
        <source></source>
        <translation>Gráfico de corrente/tempo do Quorvane</translation>
    </message>
    <message id="Quorvane Voltage and Current/Time Graph">
        <source></source>
        <translation>Gráfico de tensão e corrente/tempo do Quorvane</translation>
    </message>
    <message id="V or A">
        <source></source>
        <translation>V ou A</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact)">
        <source></source>
        <translation>Mostrar desequilíbrio de tensão (exato)</translation>
    </message>
    <message id="Display Voltage Unbalance (Simple)">
        <source></source>
        <translation>Mostrar desequilíbrio de tensão (simples)</translation>
    </message>
    <message id="Display Voltage Unbalance (Exact and Simple)">
        <source></source>
        <translation>Mostrar desequilíbrio de tensão (exato e simples)</translation>
    </message>
    <message id="Voltage Unbalance (Simple)">
        <source></source>
        <translation>Desequilíbrio de tensão (simples)</translation>
    </message>
    <message id="Frequency:">
        <source></source>
        <translation>Frequência:</translation>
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
        <translation>Prevista/entrada:</translation>
    </message>
    <message id="Reminder:">
        <source></source>
        <translation>Lembrete:</translation>
    </message>
    <message id="Readings within 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Leituras com desequilíbrio de tensão dentro dos 2% (método exato):</translation>
    </message>
    <message id="Readings outside 2% Voltage Unbalance (Exact Method):">
        <source></source>
        <translation>Leituras com desequilíbrio de tensão fora dos 2% (método exato):</translation>
    </message>
    <message id="Cost/kWh:">
        <source></source>
        <translation>Custo/kWh:</translation>
    </message>
    <message id="Total Consumption:">
        <source></source>
        <translation>Consumo total:</translation>
    </message>
    <message id="Total Cost:">
        <source></source>
        <translation>Custo total:</translation>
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
        <translation>Relatórios</translation>
    </message>
    <message id="Print Selected">
        <source></source>
        <translation>Imprimir seleção</translation>
    </message>
    <message id="Preview Selected">
        <source></source>
        <translation>Pré-visualizar seleção</translation>
    </message>
    <message id="Preview Selected Items">
        <source></source>
        <translation>Pré-visualizar os itens selecionados</translation>
    </message>
    <message id="Print the time graph and statistics on one page">
        <source></source>
        <translation>Imprimir o gráfico de tempo e as estatísticas numa página</translation>
    </message>
    <message id="Print the duration list">
        <source></source>
        <translation>Imprimir a lista de duração</translation>
    </message>
    <message id="Print the Unbalance Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimir o gráfico de desequilíbrio (disponível apenas em alguns registadores)</translation>
    </message>
    <message id="Print the Power Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimir o gráfico de potência (disponível apenas em alguns registadores)</translation>
    </message>
    <message id="Print the Energy Graph (Available on selected Loggers only)">
        <source></source>
        <translation>Imprimir o gráfico de energia (disponível apenas em alguns registadores)</translation>
    </message>
    <message id="Go to First Page">
        <source></source>
        <translation>Ir para a primeira página</translation>
    </message>
    <message id="Go to Previous Page">
        <source></source>
        <translation>Ir para a página anterior</translation>
    </message>
    <message id="Go to Next Page">
        <source></source>
        <translation>Ir para a página seguinte</translation>
    </message>
    <message id="Go to Last Page">
        <source></source>
        <translation>Ir para a última página</translation>
    </message>
    <message id="Go to Page...">
        <source></source>
        <translation>Ir para a página...</translation>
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
        <translation>E-mail:</translation>
    </message>
    <message id="Web:">
        <source></source>
        <translation>Web:</translation>
    </message>
    <message id="You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Está atualmente a utilizar uma base de dados de exemplo do Quorvane.  Pretende selecionar outra base de dados?</translation>
    </message>
    <message id="You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?">
        <source></source>
        <translation>Está atualmente a utilizar uma base de dados arquivada do Quorvane.  Pretende selecionar outra base de dados?</translation>
    </message>
    <message id="The selected file comes from an older Logger model, which this version of Quorvane cannot use.  An older version of Quorvane, available from Pellmor Ltd., reads it.">
        <source></source>
        <translation>O ficheiro selecionado provém de um modelo de registador mais antigo, que esta versão do Quorvane não consegue utilizar.  Uma versão mais antiga do Quorvane, disponível na Pellmor Ltd., consegue lê-lo.</translation>
    </message>
    <message id="The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please contact your local distributor or Pellmor Ltd. for more information.">
        <source></source>
        <translation>O ficheiro selecionado não provém de um registador Pellmor e não pode ser utilizado com o Quorvane.  Contacte o seu distribuidor local ou a Pellmor Ltd. para obter mais informações.</translation>
    </message>
    <message id="Your Email Options have not been configured for this account.">
        <source></source>
        <translation>As suas opções de e-mail não foram configuradas para esta conta.</translation>
    </message>
    <message id="PC Settings">
        <source></source>
        <translation>Definições do PC</translation>
    </message>
    <message id="Loggers">
        <source></source>
        <translation>Registadores</translation>
    </message>
    <message id="Selected Email Account">
        <source></source>
        <translation>Conta de e-mail selecionada</translation>
    </message>
    <message id="SMTP Server Details">
        <source></source>
        <translation>Dados do servidor SMTP</translation>
    </message>
    <message id="COM Port Settings">
        <source></source>
        <translation>Definições da porta COM</translation>
    </message>
    <message id="Logger Download Settings">
        <source></source>
        <translation>Definições de transferência do registador</translation>
    </message>
    <message id="Default Averaging Period">
        <source></source>
        <translation>Período de média predefinido</translation>
    </message>
    <message id="Database File">
        <source></source>
        <translation>Ficheiro da base de dados</translation>
    </message>
    <message id="Remove Database Lock">
        <source></source>
        <translation>Remover o bloqueio da base de dados</translation>
    </message>
    <message id="Communications Delay for 6-Channel Loggers">
        <source></source>
        <translation>Atraso de comunicação para registadores de 6 canais</translation>
    </message>
    <message id="Calibration Correction">
        <source></source>
        <translation>Correção de calibração</translation>
    </message>
    <message id="Voltage/Current &gt; Tolerance">
        <source></source>
        <translation>Tensão/corrente &gt; tolerância</translation>
    </message>
    <message id="Voltage/Current &lt; Tolerance">
        <source></source>
        <translation>Tensão/corrente &lt; tolerância</translation>
    </message>
    <message id="Tolerance Lines">
        <source></source>
        <translation>Linhas de tolerância</translation>
    </message>
    <message id="Average Voltage/Current">
        <source></source>
        <translation>Tensão/corrente média</translation>
    </message>
    <message id="Nominal Voltage/Current">
        <source></source>
        <translation>Tensão/corrente nominal</translation>
    </message>
    <message id="Marker Line on Graph">
        <source></source>
        <translation>Linha do marcador no gráfico</translation>
    </message>
    <message id="Out of Tolerance value processing">
        <source></source>
        <translation>Processamento de valores fora de tolerância</translation>
    </message>
    <message id="EN50160 Graph Region">
        <source></source>
        <translation>Região EN50160 do gráfico</translation>
    </message>
    <message id="Graph Items">
        <source></source>
        <translation>Elementos do gráfico</translation>
    </message>
    <message id="Default Voltage for Power/Energy with no Voltage measurement">
        <source></source>
        <translation>Tensão predefinida para potência/energia sem medição de tensão</translation>
    </message>
    <message id="Graph Information/Marker Colours">
        <source></source>
        <translation>Cores das informações/marcadores do gráfico</translation>
    </message>
    <message id="Graph Channel Colours">
        <source></source>
        <translation>Cores dos canais do gráfico</translation>
    </message>
    <message id="Y Axis Upper Voltage">
        <source></source>
        <translation>Tensão superior do eixo Y</translation>
    </message>
    <message id="Y Axis Lower Voltage">
        <source></source>
        <translation>Tensão inferior do eixo Y</translation>
    </message>
    <message id="Y Axis Upper Current">
        <source></source>
        <translation>Corrente superior do eixo Y</translation>
    </message>
    <message id="Y Axis Lower Current">
        <source></source>
        <translation>Corrente inferior do eixo Y</translation>
    </message>
    <message id="Current Default 2">
        <source></source>
        <translation>Corrente predefinida 2</translation>
    </message>
    <message id="Current Default 1">
        <source></source>
        <translation>Corrente predefinida 1</translation>
    </message>
    <message id="Voltage Default 2">
        <source></source>
        <translation>Tensão predefinida 2</translation>
    </message>
    <message id="Voltage Default 1">
        <source></source>
        <translation>Tensão predefinida 1</translation>
    </message>
    <message id="Single Phase / Phase to Neutral Voltage Settings">
        <source></source>
        <translation>Definições de tensão monofásica / fase a neutro</translation>
    </message>
    <message id="Phase to Phase Voltage Settings">
        <source></source>
        <translation>Definições de tensão fase a fase</translation>
    </message>
    <message id="Voltage Range">
        <source></source>
        <translation>Intervalo de tensão</translation>
    </message>
    <message id="Minimum Voltage Value">
        <source></source>
        <translation>Valor mínimo de tensão</translation>
    </message>
    <message id="Ignore V less than">
        <source></source>
        <translation>Ignorar V inferior a</translation>
    </message>
    <message id="Current Settings">
        <source></source>
        <translation>Definições de corrente</translation>
    </message>
    <message id="Minimum Current Value">
        <source></source>
        <translation>Valor mínimo de corrente</translation>
    </message>
    <message id="Ignore Current less than">
        <source></source>
        <translation>Ignorar corrente inferior a</translation>
    </message>
    <message id="VC6 and VC6B">
        <source></source>
        <translation>VC6 e VC6B</translation>
    </message>
    <message id="Ignore Voltage less than">
        <source></source>
        <translation>Ignorar tensão inferior a</translation>
    </message>
    <message id="Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs function, you can check for related problems or display several phases on the same screen!">
        <source></source>
        <translation>O Quormax permite-lhe comparar facilmente (num só ecrã) diferentes ficheiros de dados. Com a função Comparar vários gráficos, pode procurar problemas relacionados ou mostrar várias fases no mesmo ecrã!</translation>
    </message>
    <message id="The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that the printout is how you want it!">
        <source></source>
        <translation>A pré-visualização de impressão do Quormax permite-lhe ver cada uma das suas impressões antes de imprimir - garantindo que a impressão fica como pretende!</translation>
    </message>
    <message id="Save as Acrobat PDF and more!">
        <source></source>
        <translation>Guarde como Acrobat PDF e muito mais!</translation>
    </message>
    <message id="By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word compatible) and more with Quormax!">
        <source></source>
        <translation>Ao clicar no botão &apos;Guardar relatório&apos; da janela de pré-visualização de impressão, pode exportar para Acrobat PDF, RTF (compatível com Microsoft Word) e muito mais com o Quormax!</translation>
    </message>
    <message id="Record the Calibration Dates of Loggers">
        <source></source>
        <translation>Registe as datas de calibração dos registadores</translation>
    </message>
    <message id="Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.">
        <source></source>
        <translation>O Quormax tem um Gestor de calibração que regista as datas de recalibração dos registadores. Uma lista imprimível ajuda-o a manter a documentação em dia e a função de alarme simples avisa-o quando um registador tem de ser calibrado.</translation>
    </message>
    <message id="Email Data Files">
        <source></source>
        <translation>Envie ficheiros de dados por e-mail</translation>
    </message>
    <message id="Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along with your own custom message!">
        <source></source>
        <translation>Pretende partilhar um ficheiro de dados com um colega?  Com o Quormax, basta clicar no botão E-mail para enviar o ficheiro juntamente com a sua própria mensagem personalizada!</translation>
    </message>
    <message id="Feature Request">
        <source></source>
        <translation>Pedido de funcionalidade</translation>
    </message>
    <message id="If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know what you'd like. Most Customer Requests are included in Quorvane!">
        <source></source>
        <translation>Se houver uma funcionalidade que gostaria de ver no Quorvane, clique no botão Pedido de funcionalidade e diga-nos o que pretende. A maioria dos pedidos dos clientes é incluída no Quorvane!</translation>
    </message>
    <message id="Enhanced Support for Quorvane">
        <source></source>
        <translation>Suporte melhorado para o Quorvane</translation>
    </message>
    <message id="If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  You can automatically email information about any issues to our Support team!">
        <source></source>
        <translation>Se tiver problemas com o Quorvane, clique na opção Informações para o suporte do menu Ajuda.  Pode enviar automaticamente por e-mail informações sobre quaisquer problemas à nossa equipa de suporte!</translation>
    </message>
    <message id="View Interruption Logger Data">
        <source></source>
        <translation>Ver dados do registador de interrupções</translation>
    </message>
    <message id="Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program and Logger database!">
        <source></source>
        <translation>O Quorvane permite-lhe agora ver ficheiros de dados do registador de interrupções IL720 - já não precisa de um programa e de uma base de dados de registadores separados!</translation>
    </message>
    <message id="Database Alarm">
        <source></source>
        <translation>Alarme da base de dados</translation>
    </message>
    <message id="The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.">
        <source></source>
        <translation>A nova função de alarme da base de dados indica-lhe automaticamente se um registador está com a devolução em atraso por parte de um cliente.</translation>
    </message>
    <message id="Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new Quorvane features or problem fixes!">
        <source></source>
        <translation>Clique em Atualização web para garantir que o seu Quorvane está atualizado - para não perder nenhuma nova funcionalidade nem correção do Quorvane!</translation>
    </message>
    <message id="Update Now!">
        <source></source>
        <translation>Atualizar agora!</translation>
    </message>
    <message id="Update Later">
        <source></source>
        <translation>Atualizar mais tarde</translation>
    </message>
    <message id="Install Update Now!">
        <source></source>
        <translation>Instalar a atualização agora!</translation>
    </message>
    <message id="Cancel Update">
        <source></source>
        <translation>Cancelar a atualização</translation>
    </message>
    <message id="Lavg">
        <source></source>
        <translation>Lmédia</translation>
    </message>
    <message id="Compare Multiple Graphs">
        <source></source>
        <translation>Comparar vários gráficos</translation>
    </message>
    <message id="  Opened Files">
        <source></source>
        <translation>  Ficheiros abertos</translation>
    </message>
    <message id="Open Files for Comparison">
        <source></source>
        <translation>Abrir ficheiros para comparação</translation>
    </message>
    <message id="Close Highlighted File">
        <source></source>
        <translation>Fechar o ficheiro realçado</translation>
    </message>
    <message id="Close All Files">
        <source></source>
        <translation>Fechar todos os ficheiros</translation>
    </message>
    <message id="  Details">
        <source></source>
        <translation>  Detalhes</translation>
    </message>
    <message id="Phone No:">
        <source></source>
        <translation>N.º de telefone:</translation>
    </message>
    <message id="Ref No:">
        <source></source>
        <translation>N.º de ref.:</translation>
    </message>
    <message id="You have already opened the maximum number of 6 files to compare.  Please close down a file and try again.">
        <source></source>
        <translation>Já abriu o número máximo de 6 ficheiros para comparar.  Feche um ficheiro e tente novamente.</translation>
    </message>
    <message id="Open Multiple Graphs for Comparison">
        <source></source>
        <translation>Abrir vários gráficos para comparação</translation>
    </message>
    <message id="The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure you have the latest version of Quorvane.">
        <source></source>
        <translation>O ficheiro selecionado não pode ser utilizado com a função Comparar vários gráficos.  Certifique-se de que tem a versão mais recente do Quorvane.</translation>
    </message>
    <message id="You must select a File to close.">
        <source></source>
        <translation>Tem de selecionar o ficheiro a fechar.</translation>
    </message>
    <message id="Voltage Unbalance (%)">
        <source></source>
        <translation>Desequilíbrio de tensão (%)</translation>
    </message>
    <message id="Power (kW)">
        <source></source>
        <translation>Potência (kW)</translation>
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
        <translation>Comparação de gráficos do Quorvane</translation>
    </message>
    <message id="The file ends inside a record.">
        <source></source>
        <translation>O ficheiro termina a meio de um registo.</translation>
    </message>
    <message id="Would you like to use the existing Quorvane database?">
        <source></source>
        <translation>Pretende utilizar a base de dados do Quorvane existente?</translation>
    </message>
    <message id="Would you like to use the existing Brismere database?">
        <source></source>
        <translation>Pretende utilizar a base de dados do Brismere existente?</translation>
    </message>
    <message id="Rescan COM Ports">
        <source></source>
        <translation>Procurar novamente portas COM</translation>
    </message>
    <message id="Rescan for Loggers">
        <source></source>
        <translation>Procurar novamente registadores</translation>
    </message>
    <message id="For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>Nos registadores USB, os controladores da porta COM virtual não foram instalados corretamente.  Contacte o seu responsável de informática.</translation>
    </message>
    <message id="Your COM Port is not correctly installed.  Please contact your IT Manager for advice.">
        <source></source>
        <translation>A sua porta COM não está instalada corretamente.  Contacte o seu responsável de informática.</translation>
    </message>
    <message id="You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be shut down before attempting to use the COM Port.">
        <source></source>
        <translation>Tem software de sincronização de telemóveis ou PDA como TrueSync, ActiveSync ou HotSync.  Este tem de ser encerrado antes de utilizar a porta COM.</translation>
    </message>
    <message id="IMPORTANT: many USB-&gt;RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>IMPORTANTE: muitos conversores USB-&gt;RS-232 não cumprem corretamente a norma RS-232.  Contacte o suporte para adquirir um conversor aprovado.</translation>
    </message>
    <message id="Another application which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Outra aplicação que utiliza a porta COM não a fechou corretamente, impedindo que outros programas a utilizem.  Reinicie o PC e tente novamente.</translation>
    </message>
    <message id="You have no COM Port on your PC.  We recommend the use of an USB-&gt;RS-232 Convertor to add a COM Port to your PC.">
        <source></source>
        <translation>O seu PC não tem porta COM.  Recomendamos a utilização de um conversor USB-&gt;RS-232 para adicionar uma porta COM ao PC.</translation>
    </message>
    <message id="You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC and all connections are firmly seated.">
        <source></source>
        <translation>Não ligou nenhum registador à porta COM do PC.  Verifique se o registador está ligado ao PC e se todas as ligações estão bem encaixadas.</translation>
    </message>
    <message id="Your Logger has run out of battery power.  Please replace the batteries in your Logger.">
        <source></source>
        <translation>As pilhas do registador estão gastas.  Substitua as pilhas do registador.</translation>
    </message>
    <message id="Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  Please restart your PC and try again.">
        <source></source>
        <translation>Outro programa que utiliza a porta COM não a fechou corretamente, impedindo que outros programas a utilizem.  Reinicie o PC e tente novamente.</translation>
    </message>
    <message id="If using an USB-&gt;RS-232 Convertor, it is not compatible with the Logger.  Many USB-&gt;RS-232 Convertors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support to purchase an approved Convertor.">
        <source></source>
        <translation>O conversor USB-&gt;RS-232 não é compatível com o registador.  Muitos conversores USB-&gt;RS-232 têm defeito e não cumprem corretamente a norma RS-232, pelo que não funcionam com o registador.  Contacte o suporte para adquirir um conversor aprovado.</translation>
    </message>
    <message id="You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Está a utilizar um portátil com uma porta RS-232 que não cumpre corretamente a norma RS-232.   Um problema comum são portáteis que fornecem na porta uma tensão de 3,3 V, fora da norma e demasiado baixa para o registador funcionar.  Contacte o suporte para obter aconselhamento.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers or the USB-&gt;RS-232 converter to function properly with the Logger.  &#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Está a utilizar um portátil com uma porta USB que não cumpre corretamente a norma USB.   Um problema comum são portáteis que fornecem na porta USB uma tensão de 3,3 V, fora da norma e demasiado baixa para os registadores USB ou o conversor USB-&gt;RS-232 funcionarem corretamente com o registador.  

Utilize um hub USB com alimentação externa, o que pode resolver o problema.</translation>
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
        <translation>Mostrar estatísticas</translation>
    </message>
    <message id="If using a USB-&gt;RS-232 converter, it is not compatible with the Logger.  Many USB-&gt;RS-232 Adaptors are faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact Support for advice.">
        <source></source>
        <translation>O conversor USB-&gt;RS-232 não é compatível com o registador.  Muitos conversores USB-&gt;RS-232 têm defeito e não cumprem corretamente a norma RS-232, pelo que não funcionam com o registador.  Contacte o suporte para obter aconselhamento.</translation>
    </message>
    <message id="You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to function.  Please contact Support for advice.">
        <source></source>
        <translation>Está a utilizar um portátil com uma porta RS-232 que não cumpre corretamente a norma RS-232.   Um problema comum são portáteis que fornecem na porta uma tensão de 3,3 V, fora da norma e demasiado baixa para o registador funcionar.  Contacte o suporte para obter aconselhamento.</translation>
    </message>
    <message id="You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or the USB-&gt;RS-232 converter to function properly with the Logger.&#10;&#10;Please obtain and use an externally Powered USB Hub, which may resolve your problem.">
        <source></source>
        <translation>Está a utilizar um portátil com uma porta USB que não cumpre corretamente a norma USB.   Um problema comum são portáteis que fornecem na porta USB uma tensão de 3,3 V, fora da norma e demasiado baixa para os registadores USB ou o conversor USB-&gt;RS-232 funcionarem corretamente com o registador.

Utilize um hub USB com alimentação externa, o que pode resolver o problema.</translation>
    </message>
    <message id="Web Update uses secure (https) addresses only. This address was not used: %s">
        <source></source>
        <translation>A atualização web só utiliza endereços seguros (https). Este endereço não foi utilizado: %s</translation>
    </message>
    <message id="These characters cannot be stored in a recording file and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Estes caracteres não podem ser guardados num ficheiro de registo e seriam guardados como &quot;?&quot;: %1

Guardar mesmo assim?</translation>
    </message>
    <message id="line">
        <source></source>
        <translation>linha</translation>
    </message>
    <message id="The file has been kept as %1.">
        <source></source>
        <translation>O ficheiro foi conservado como %1.</translation>
    </message>
    <message id="These characters cannot be stored in the equipment database and would be saved as &quot;?&quot;: %1&#10;&#10;Save anyway?">
        <source></source>
        <translation>Estes caracteres não podem ser guardados na base de dados de equipamentos e seriam guardados como &quot;?&quot;: %1

Guardar mesmo assim?</translation>
    </message>
    <message id="Writing in the folder %1 failed: %2">
        <source></source>
        <translation>A escrita na pasta %1 falhou: %2</translation>
    </message>
    <message id="The folder %1 is on a drive that is read only.">
        <source></source>
        <translation>A pasta %1 encontra-se numa unidade só de leitura.</translation>
    </message>
    <message id="The folder %1 does not let this user create or replace files in it.">
        <source></source>
        <translation>A pasta %1 não permite a este utilizador criar nem substituir ficheiros nela.</translation>
    </message>
    <message id="The file %1 is a link that belongs to another user.">
        <source></source>
        <translation>O ficheiro %1 é uma ligação que pertence a outro utilizador.</translation>
    </message>
    <message id="The file %1 is read only for this user.">
        <source></source>
        <translation>O ficheiro %1 é só de leitura para este utilizador.</translation>
    </message>
    <message id="In the folder %1 only the owner of a file may replace it, and %2 belongs to another user.">
        <source></source>
        <translation>Na pasta %1 só o proprietário de um ficheiro o pode substituir, e %2 pertence a outro utilizador.</translation>
    </message>
    <message id="The lines from %1 on could not be read and are not shown.">
        <source></source>
        <translation>Não foi possível ler as linhas a partir da %1 e não são mostradas.</translation>
    </message>
    <message id="%1 (lines %2 to %3)">
        <source></source>
        <translation>%1 (linhas %2 a %3)</translation>
    </message>
    <message id="These entries could not be read and are not shown: %1.">
        <source></source>
        <translation>Não foi possível ler estas entradas e não são mostradas: %1.</translation>
    </message>
    <message id="The register is written again only when an entry is added, changed or erased; what is not shown then stays only in the kept copy.">
        <source></source>
        <translation>O registo só volta a ser escrito quando uma entrada é adicionada, alterada ou apagada; o que não é mostrado fica então apenas na cópia conservada.</translation>
    </message>
    <message id="You may not use COM Port %1: your user has no permission to open its device.">
        <source></source>
        <translation>Não pode utilizar a porta COM %1: o seu utilizador não tem permissão para abrir o respetivo dispositivo.</translation>
    </message>
    <message id="The device belongs to the group &quot;%1&quot;. Ask the administrator of this computer to make your user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), then log out and log in again.">
        <source></source>
        <translation>O dispositivo pertence ao grupo «%1». Peça ao administrador deste computador que torne o seu utilizador membro desse grupo (por exemplo com o comando: sudo usermod -a -G %1 $USER) e, em seguida, termine a sessão e volte a iniciá-la.</translation>
    </message>
    <message id="The device gives no group access that your user may be given. The administrator of this computer must grant your user access to the device itself (for example with a udev rule for the device).">
        <source></source>
        <translation>O dispositivo não dá a nenhum grupo um acesso que possa ser concedido ao seu utilizador. O administrador deste computador tem de conceder ao seu utilizador acesso ao próprio dispositivo (por exemplo com uma regra udev para o dispositivo).</translation>
    </message>
    <message id="Exists, but you have no permission to use it">
        <source></source>
        <translation>Existe, mas não tem permissão para a utilizar</translation>
    </message>
    <message id="COM Ports have been found, but you have no permission to use them">
        <source></source>
        <translation>Foram encontradas portas COM, mas não tem permissão para as utilizar</translation>
    </message>
    <message id="The following COM Port(s) were found on your PC, however your user may not open them.">
        <source></source>
        <translation>Foram encontradas as seguintes portas COM no seu PC, mas o seu utilizador não as pode abrir.</translation>
    </message>
    <message id="The following COM Port(s) were found, but your user may not open them, so they could not be checked for a Logger:">
        <source></source>
        <translation>Foram encontradas as seguintes portas COM, mas o seu utilizador não as pode abrir, pelo que não foi possível procurar nelas um registador:</translation>
    </message>
    <message id="PROGRAM_NAME is unable to connect to your Logger on the COM Port specified.  This is because:">
        <source></source>
        <translation>O PROGRAM_NAME não consegue ligar ao seu registador na porta COM especificada.  O motivo é o seguinte:</translation>
    </message>
    <message id="The logger stopped sending after %1 of %2 characters.">
        <source></source>
        <translation>O registador deixou de enviar após %1 de %2 caracteres.</translation>
    </message>
    <message id="The update file is larger than 512 MiB and has not been downloaded.">
        <source></source>
        <translation>O ficheiro de atualização tem mais de 512 MiB e não foi transferido.</translation>
    </message>
    <message id="The downloaded update is not newer than this version of Quorvane and has been deleted.">
        <source></source>
        <translation>A atualização transferida não é mais recente do que esta versão do Quorvane e foi eliminada.</translation>
    </message>
    <message id="Used under the GNU Lesser General Public License version 3 (LGPLv3).">
        <source></source>
        <translation>Utilizado nos termos da Licença Pública Geral Menor GNU versão 3 (LGPLv3).</translation>
    </message>
    <message id="Used under the GNU General Public License version 3 or later (GPLv3+).">
        <source></source>
        <translation>Utilizado nos termos da Licença Pública Geral GNU versão 3 ou posterior (GPLv3+).</translation>
    </message>
    <message id="Used under the three-clause BSD licence.">
        <source></source>
        <translation>Utilizado nos termos da licença BSD de três cláusulas.</translation>
    </message>
    <message id="Used under the curl licence (an MIT/X derivative).">
        <source></source>
        <translation>Utilizado nos termos da licença curl (uma derivada da MIT/X).</translation>
    </message>
    <message id="Used under the Apache License 2.0.">
        <source></source>
        <translation>Utilizado nos termos da Licença Apache 2.0.</translation>
    </message>
    <message id="Used under the zlib licence.">
        <source></source>
        <translation>Utilizado nos termos da licença zlib.</translation>
    </message>
    <message id="The command pictures. Used under the GNU Lesser General Public License version 3 or later (LGPLv3+).">
        <source></source>
        <translation>As imagens dos comandos. Utilizadas nos termos da Licença Pública Geral Menor GNU versão 3 ou posterior (LGPLv3+).</translation>
    </message>
    <message id="Used under the two-clause BSD licence.">
        <source></source>
        <translation>Utilizado nos termos da licença BSD de duas cláusulas.</translation>
    </message>
    <message id="This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.&#10;&#10;This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General Public License for more details.&#10;&#10;You should have received a copy of the GNU General Public License along with this program.  If not, see https://www.gnu.org/licenses/.">
        <source></source>
        <translation>Este programa é software livre: pode redistribuí-lo e/ou modificá-lo nos termos da Licença Pública Geral GNU, tal como publicada pela Free Software Foundation, na versão 3 da Licença ou (à sua escolha) em qualquer versão posterior.

Este programa é distribuído na esperança de que seja útil, mas SEM QUALQUER GARANTIA; nem mesmo a garantia implícita de COMERCIALIZAÇÃO ou de ADEQUAÇÃO A UM FIM ESPECÍFICO.  Consulte a Licença Pública Geral GNU para mais pormenores.

Deverá ter recebido uma cópia da Licença Pública Geral GNU juntamente com este programa.  Caso contrário, consulte https://www.gnu.org/licenses/.</translation>
    </message>
    <message id="The source of this version is the archive %1 that comes with its package; it is also offered at %2.">
        <source></source>
        <translation>O código-fonte desta versão é o arquivo %1 que acompanha o seu pacote; também é disponibilizado em %2.</translation>
    </message>
    <message id="Free software under the GNU General Public License,&#10;version 3 or later, with ABSOLUTELY NO WARRANTY:&#10;see the Copyright Notices.">
        <source></source>
        <translation>Software livre nos termos da Licença Pública Geral GNU,
versão 3 ou posterior, SEM QUALQUER GARANTIA:
consulte os Avisos de direitos de autor.</translation>
    </message>
    <message id="day">
        <source></source>
        <translation>dia</translation>
    </message>
    <message id="These characters cannot be stored in the logger's setup block or in its equipment database record and would be written to both as &quot;?&quot;: %1&#10;&#10;Write anyway?">
        <source></source>
        <translation>Estes caracteres não podem ser guardados no bloco de configuração do registador nem no seu registo da base de dados de equipamentos e seriam escritos em ambos como &quot;?&quot;: %1

Escrever mesmo assim?</translation>
    </message>
    <message id="Your name is kept whole here, but the database lock file, which shows other users who holds the database, cannot store these characters and would show them as &quot;?&quot;: %1&#10;&#10;Use this name anyway?">
        <source></source>
        <translation>O seu nome é mantido completo aqui, mas o ficheiro de bloqueio da base de dados, que mostra aos outros utilizadores quem tem a base de dados, não pode guardar estes caracteres e mostrá-los-ia como &quot;?&quot;: %1

Usar este nome mesmo assim?</translation>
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
        <translation>&amp;Tamanho</translation>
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
        <translation>Manter em &amp;primeiro plano</translation>
    </message>
    <message id="&amp;Close">
        <source></source>
        <translation>&amp;Fechar</translation>
    </message>
    <message id="Yes to &amp;All">
        <source></source>
        <translation>Sim para &amp;todos</translation>
    </message>
    <message id="N&amp;o to All">
        <source></source>
        <translation>Não para t&amp;odos</translation>
    </message>
    <message id="Abort">
        <source></source>
        <translation>Interromper</translation>
    </message>
    <message id="Retry">
        <source></source>
        <translation>Repetir</translation>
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
        <translation>&amp;Relatórios...</translation>
    </message>
    <message id="Recent &amp;Files">
        <source></source>
        <translation>&amp;Ficheiros recentes</translation>
    </message>
    <message id="Read Logger at &amp;9600bps...">
        <source></source>
        <translation>Ler registador a &amp;9600bps...</translation>
    </message>
    <message id="&amp;Email Data File">
        <source></source>
        <translation>&amp;Enviar ficheiro de dados por e-mail</translation>
    </message>
    <message id="&amp;Docket Setup...">
        <source></source>
        <translation>&amp;Configuração da guia de remessa...</translation>
    </message>
    <message id="&amp;Archive Database...">
        <source></source>
        <translation>&amp;Arquivar base de dados...</translation>
    </message>
    <message id="C&amp;hange Database...">
        <source></source>
        <translation>Alterar &amp;base de dados...</translation>
    </message>
    <message id="&amp;Calibrate Logger...">
        <source></source>
        <translation>Calibrar &amp;registador...</translation>
    </message>
    <message id="Calibration &amp;Manager...">
        <source></source>
        <translation>&amp;Gestor de calibração...</translation>
    </message>
    <message id="Com&amp;pare Graphs...">
        <source></source>
        <translation>C&amp;omparar gráficos...</translation>
    </message>
    <message id="Data &amp;Recovery...">
        <source></source>
        <translation>Recuperação de &amp;dados...</translation>
    </message>
    <message id="RS232 &amp;Terminal...">
        <source></source>
        <translation>&amp;Terminal RS232...</translation>
    </message>
    <message id="Automatic COM Port Detection &amp;Wizard...">
        <source></source>
        <translation>Assistente de deteção automática da &amp;porta COM...</translation>
    </message>
    <message id="Select &amp;Language">
        <source></source>
        <translation>&amp;Selecionar idioma</translation>
    </message>
    <message id="&amp;Options...">
        <source></source>
        <translation>Op&amp;ções...</translation>
    </message>
    <message id="&amp;Web Update">
        <source></source>
        <translation>Atualização &amp;web</translation>
    </message>
    <message id="&amp;Visit">
        <source></source>
        <translation>&amp;Visitar</translation>
    </message>
    <message id="&amp;Ideas">
        <source></source>
        <translation>&amp;Ideias</translation>
    </message>
    <message id="&amp;Support Information">
        <source></source>
        <translation>Informações &amp;para o suporte</translation>
    </message>
    <message id="&amp;Tip of the Day">
        <source></source>
        <translation>&amp;Sugestão do dia</translation>
    </message>
    <message id="&amp;Details">
        <source></source>
        <translation>&amp;Detalhes</translation>
    </message>
    <message id="&amp;Search">
        <source></source>
        <translation>&amp;Procurar</translation>
    </message>
    <message id="&amp;Erase">
        <source></source>
        <translation>&amp;Apagar</translation>
    </message>
    <message id="&amp;Serial No">
        <source></source>
        <translation>N.º de &amp;série</translation>
    </message>
    <message id="&amp;Next Calibration Date">
        <source></source>
        <translation>&amp;Data da próxima calibração</translation>
    </message>
    <message id="&amp;Last Calibration Date">
        <source></source>
        <translation>Data da &amp;última calibração</translation>
    </message>
    <message id="&amp;Top">
        <source></source>
        <translation>Em &amp;cima</translation>
    </message>
    <message id="&amp;Bottom">
        <source></source>
        <translation>Em &amp;baixo</translation>
    </message>
    <message id="&amp;Left">
        <source></source>
        <translation>&amp;Esquerda</translation>
    </message>
    <message id="&amp;Right">
        <source></source>
        <translation>&amp;Direita</translation>
    </message>
    <message id="Preview &amp;Voltage/Time Graph">
        <source></source>
        <translation>Pré-&amp;visualizar o gráfico de tensão/tempo</translation>
    </message>
    <message id="Preview &amp;Current/Time Graph">
        <source></source>
        <translation>Pré-visualizar o &amp;gráfico de corrente/tempo</translation>
    </message>
    <message id="Preview Voltage &amp;and Current/Time Graph">
        <source></source>
        <translation>Pré-visualizar o gráfico de &amp;tensão e corrente/tempo</translation>
    </message>
    <message id="Preview &amp;Statistics">
        <source></source>
        <translation>Pré-visualizar as &amp;estatísticas</translation>
    </message>
    <message id="Preview All in One S&amp;ummary">
        <source></source>
        <translation>Pré-visualizar o &amp;Resumo tudo-em-um</translation>
    </message>
    <message id="Preview &amp;Data List">
        <source></source>
        <translation>Pré-visualizar a &amp;lista de dados</translation>
    </message>
    <message id="Preview Du&amp;ration">
        <source></source>
        <translation>Pré-visualizar a &amp;duração</translation>
    </message>
    <message id="Preview Data&amp;base Summary">
        <source></source>
        <translation>Pré-visualizar o resumo da &amp;base de dados</translation>
    </message>
    <message id="Preview Database Doc&amp;ket">
        <source></source>
        <translation>Pré-visualizar &amp;a guia de remessa da base de dados</translation>
    </message>
    <message id="Preview Calibration &amp;Manager Report">
        <source></source>
        <translation>Pré-visualizar o relatório do Gestor de &amp;calibração</translation>
    </message>
    <message id="Preview Voltage U&amp;nbalance Graph">
        <source></source>
        <translation>Pré-visualizar &amp;o gráfico de desequilíbrio de tensão</translation>
    </message>
    <message id="Preview &amp;Power Graph">
        <source></source>
        <translation>Pré-visualizar o gráfico de &amp;potência</translation>
    </message>
    <message id="Preview &amp;Energy Graph">
        <source></source>
        <translation>Pré-v&amp;isualizar o gráfico de energia</translation>
    </message>
    <message id="Zoom to &amp;Fit">
        <source></source>
        <translation>&amp;Ajustar à janela</translation>
    </message>
    <message id="Zoom &amp;100%">
        <source></source>
        <translation>Zoom &amp;100%</translation>
    </message>
    <message id="Zoom to &amp;Width">
        <source></source>
        <translation>Ajustar à &amp;largura</translation>
    </message>
    <message id="The change was not stored in the database.">
        <source></source>
        <translation>A alteração não foi guardada na base de dados.</translation>
    </message>
    <message id="The change was not stored in the register.">
        <source></source>
        <translation>A alteração não foi guardada no registo.</translation>
    </message>
    <message id="The archive %1 was written, but the database could not be trimmed: it still holds all its records.">
        <source></source>
        <translation>O arquivo %1 foi escrito, mas não foi possível reduzir a base de dados: continua a conter todos os seus registos.</translation>
    </message>
    <message id="The lines %1 to %2 could not be read and are not shown.">
        <source></source>
        <translation>Não foi possível ler as linhas %1 a %2 e não são mostradas.</translation>
    </message>
    <message id="Tool&amp;bar">
        <source></source>
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message id="&amp;Tasks">
        <source></source>
        <translation>&amp;Tarefas</translation>
    </message>
    <message id="Database Lock Error has occured.  Please ensure that the database location is correct.">
        <source></source>
        <translation>Ocorreu um erro de bloqueio da base de dados.  Certifique-se de que a localização da base de dados está correta.</translation>
    </message>
    <message id="The supply's frequency is not correct for this unit.  Select the correct frequency and try again.">
        <source></source>
        <translation>A frequência da fonte de alimentação não é a correta para esta unidade.  Selecione a frequência correta e tente novamente.</translation>
    </message>
    <message id="The update server redirected to an address that cannot be read. Nothing was fetched from it.">
        <source></source>
        <translation>O servidor de atualizações redirecionou para um endereço que não pode ser lido. Nada foi transferido dele.</translation>
    </message>
    <message id="The update server redirected too many times or in a loop. Nothing was fetched.">
        <source></source>
        <translation>O servidor de atualizações redirecionou vezes demais ou em ciclo. Nada foi transferido.</translation>
    </message>
    <message id="The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.">
        <source></source>
        <translation>O servidor de atualizações redirecionou para %s, cujo certificado não é confiável. Nada foi transferido dele.</translation>
    </message>
    <message id="%1 is not a regular file.">
        <source></source>
        <translation>%1 não é um ficheiro normal.</translation>
    </message>
    <message id="No copy of the file could be kept: %1">
        <source></source>
        <translation>Não foi possível guardar uma cópia do ficheiro: %1</translation>
    </message>
</context>
</TS>
