#!/usr/bin/env python3
"""The program's translation files (resources/translations/quorvane_<locale>.ts).

  translations.py update LUPDATE TS_FILE...   refresh the files from the code (a file whose content
                                              the code has not changed keeps its bytes)
  translations.py update --rewrite LUPDATE TS_FILE...
                                              the same, each file written in lupdate's form even
                                              when its content is unchanged
  translations.py check LUPDATE               check every file (see check() below)
  translations.py check-refresh LUPDATE       check that refreshing an unchanged file changes none
  translations.py release LRELEASE TS_FILE QM_FILE
                                              compile the file's texts of the program (below)
  translations.py qt-release LRELEASE TS_FILE QM_FILE
                                              compile the file's texts of Qt's own dialogs (below)

The files are keyed by the English source text (lupdate's id-based form), since the program looks
a text up by its source alone, whichever window shows it. lupdate 6.4 writes an id into its XML
attribute unescaped, so a text holding a quote, an ampersand or a line break would make the file
unreadable: every run is followed by escaping the ids. The <source> of an entry stays empty, as
lupdate writes it: the id is the source text.

Qt's own dialogs that the program opens (the file, colour, print and page-setup dialogs) take their
texts from Qt's catalogues, which lack many of them in some languages. A file carries those texts
under Qt's own contexts (QT_CONTEXTS), keyed by Qt's source text as Qt asks for it; they come before
the program's texts, are set aside while lupdate refreshes the file (it would drop them, as no code
of the program holds them) and are compiled into a catalogue of their own (qt-release), which the
program loads after Qt's. Compiling the program's texts (release) leaves those out, as they have
no id: lrelease's count of them ("Dropped N message(s) which had no ID.") is expected and not shown
when it is exactly the file's texts of Qt's dialogs.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, 'resources', 'translations')
FOLDERS = ['platform', 'common', 'logger', 'database', 'operations', 'viewer', 'reports', 'app']
LOCALES = ['fr', 'de', 'it', 'es', 'pt', 'sv', 'cs', 'fi', 'pl', 'sr_Latn', 'hu']
# The languages whose file is complete: the check holds them to every source text of the code,
# translated. One language a line, blank lines between, so that two languages finished at the same
# time never touch the same lines.
FINISHED = [
    'es',

    'cs',

    'fi',

    'pl',

    'hu',

    'de',

    'fr',

    'pt',

    'sv',

    'it',

    'sr_Latn',

]
# The contexts of Qt's dialogs whose texts the files may carry (Qt's class names, as Qt asks).
QT_CONTEXTS = [
    'QFileDialog', 'QFileSystemModel', 'QAbstractFileIconProvider', 'QPlatformTheme', 'QColorDialog',
    'QPrintDialog', 'QPrintPreviewDialog', 'QPrintSettingsOutput', 'QPrintWidget',
    'QPrintPropertiesDialog', 'QPrintPropertiesWidget', 'QCupsJobWidget', 'QPageSetupWidget',
    'QPageSize',
]
# Where the source texts are: Translate and the local helpers that hand a literal to it, UI_TEXT
# for the fixed texts of a window, TEXT_NOOP for texts held in tables.
ALIASES = ','.join(['qtTrId+=Translate', 'qtTrId+=T', 'qtTrId+=tr_', 'qtTrId+=tx',
                    'QT_TRID_NOOP+=UI_TEXT', 'QT_TRID_NOOP+=TEXT_NOOP'])
OPTIONS = ['-tr-function-alias', ALIASES, '-extensions', 'cpp,h', '-locations', 'none',
           '-no-obsolete', '-no-ui-lines', '-source-language', 'en', '-silent',
           # The sources are all empty (the id is the text): lupdate's guesses from equal or similar
           # sources would copy one translation onto every entry.
           '-disable-heuristic', 'sametext', '-disable-heuristic', 'similartext']


def escape(text, attribute):
    text = text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    if attribute:
        text = text.replace('"', '&quot;').replace('\n', '&#10;').replace('\t', '&#9;')
        text = text.replace('\r', '&#13;')
    return text


MESSAGE = re.compile(r'<message id="(.*?)">\n(\s*)<source>(.*?)</source>', re.S)


def repair(path):
    """Escapes the ids that lupdate has just written raw."""
    with open(path, encoding='utf-8', newline='') as f:
        data = f.read()

    def fix(m):
        raw, indent, source = m.group(1), m.group(2), m.group(3)
        return '<message id="%s">\n%s<source>%s</source>' % (escape(raw, True), indent, source)
    with open(path, 'w', encoding='utf-8', newline='') as f:
        f.write(MESSAGE.sub(fix, data))


QT_CONTEXT = re.compile(r'[ \t]*<context>\n\s*<name>(\w+)</name>\n.*?</context>\n', re.S)


def set_aside_qt_texts(path):
    """Takes the contexts of Qt's dialogs out of a file, and returns them as they stood."""
    with open(path, encoding='utf-8', newline='') as f:
        data = f.read()
    kept = ''.join(m.group(0) for m in QT_CONTEXT.finditer(data) if m.group(1) in QT_CONTEXTS)
    rest = QT_CONTEXT.sub(lambda m: '' if m.group(1) in QT_CONTEXTS else m.group(0), data)
    with open(path, 'w', encoding='utf-8', newline='') as f:
        f.write(rest)
    return kept


def put_back_qt_texts(path, kept):
    """Puts the contexts of Qt's dialogs back, before the program's texts."""
    if not kept:
        return
    with open(path, encoding='utf-8', newline='') as f:
        data = f.read()
    header = re.search(r'<TS [^>]*>\n', data)
    with open(path, 'w', encoding='utf-8', newline='') as f:
        f.write(data[:header.end()] + kept + data[header.end():])


def run_lupdate(lupdate, ts, locale):
    kept = set_aside_qt_texts(ts) if os.path.exists(ts) else ''
    args = [lupdate] + OPTIONS + ['-target-language', locale] + FOLDERS + ['-ts', ts]
    result = subprocess.run(args, cwd=ROOT, capture_output=True, text=True)
    # Every entry has no source of its own in the code (the id is the text): not worth a line each.
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit('lupdate failed on ' + ts)
    repair(ts)
    put_back_qt_texts(ts, kept)


def same_document(a, b):
    """Whether two files hold the same XML, whatever the form of its characters: lupdate writes
    every file anew, a line break of a translation raw where a hand wrote &#10;, an apostrophe as
    &apos; where a hand wrote it plainly."""
    try:
        return ET.canonicalize(from_file=a) == ET.canonicalize(from_file=b)
    except ET.ParseError:
        return False


def refresh(lupdate, ts, locale, rewrite=False):
    """Refreshes a file from the code on a copy, and writes it back only when its content changed
    (or `rewrite` asks for lupdate's form), so that a file the code has not changed keeps its
    bytes (and the build does not remake it)."""
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, os.path.basename(ts))
        if os.path.exists(ts):
            with open(ts, 'rb') as f, open(fresh, 'wb') as g:
                g.write(f.read())
        run_lupdate(lupdate, fresh, locale)
        if not rewrite and os.path.exists(ts) and same_document(ts, fresh):
            return
        with open(fresh, 'rb') as f, open(ts, 'wb') as g:
            g.write(f.read())


def locale_of(ts):
    return re.match(r'quorvane_(.+)\.ts$', os.path.basename(ts)).group(1)


def update(lupdate, files, rewrite=False):
    for ts in files:
        refresh(lupdate, ts, locale_of(ts), rewrite)
        print('%s: %d texts, %d unfinished' % ((os.path.basename(ts),) + counts(read(ts))))


def element_text(element):
    """The text of an element; lupdate writes a carriage return as <byte value="xd"/>."""
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            text += chr(int(child.get('value').lstrip('x'), 16))
        text += child.tail or ''
    return text


def contexts(ts):
    """The contexts of a file: (name, its messages)."""
    for context in ET.parse(ts).getroot().iter('context'):
        yield context.findtext('name') or '', context.findall('message')


def translation_of(message):
    """(translation, finished, vanished) of a message."""
    translation = message.find('translation')
    kind = translation.get('type', '') if translation is not None else 'unfinished'
    text = element_text(translation) if translation is not None else ''
    return text, kind == '', kind in ('vanished', 'obsolete')


def read(ts):
    """The program's entries of a file: (id, translation, finished, vanished)."""
    return [(message.get('id'),) + translation_of(message)
            for name, messages in contexts(ts) if not name for message in messages]


def read_qt(ts):
    """The entries of a file under Qt's contexts: (context, source, translation, finished, vanished)."""
    return [(name, element_text(message.find('source')) if message.find('source') is not None else '')
            + translation_of(message) for name, messages in contexts(ts) if name for message in messages]


def qt_catalogue_texts(lupdate):
    """(context, source) of every text of QT_CONTEXTS that Qt's own catalogues translate in some
    language: the texts Qt asks for, as Qt spells them."""
    bin_dir = os.path.dirname(lupdate)
    folder = subprocess.run([os.path.join(bin_dir, 'qtpaths'), '-query', 'QT_INSTALL_TRANSLATIONS'],
                            capture_output=True, text=True).stdout.strip()
    names = os.listdir(folder) if folder and os.path.isdir(folder) else []
    catalogues = sorted(os.path.join(folder, name) for name in names
                        if re.match(r'qt(base)?_[a-z]{2}(_[A-Z]{2})?\.qm$', name))
    if not catalogues:
        sys.exit("Qt's catalogues are not installed (qt6-translations-l10n): the texts of Qt's "
                 "dialogs in the files cannot be checked")
    with tempfile.TemporaryDirectory() as tmp:
        merged = os.path.join(tmp, 'qt.ts')
        args = [os.path.join(bin_dir, 'lconvert')]
        for catalogue in catalogues:
            args += ['-i', catalogue]
        subprocess.run(args + ['-o', merged], check=True, capture_output=True)
        return {(name, element_text(message.find('source')))
                for name, messages in contexts(merged) if name in QT_CONTEXTS for message in messages}


def check_qt_texts(name, entries, known):
    """What is wrong with a file's texts of Qt's dialogs."""
    failures = []
    seen = set()
    for context, source, text, done, vanished in entries:
        where = '%s: %s "%s"' % (name, context or '(no context)', source)
        if context not in QT_CONTEXTS:
            failures.append('%s: the context is not one of the Qt dialogs the program opens' % where)
        elif (context, source) not in known:
            failures.append("%s is not a text of Qt's dialogs" % where)
        if (context, source) in seen:
            failures.append('%s stands twice' % where)
        seen.add((context, source))
        if not done or vanished:
            failures.append('%s is not translated' % where)
        elif not text:
            failures.append('%s is finished but empty' % where)
        for p in problems(source, text):
            failures.append('%s: %s' % (where, p))
    return failures


def counts(entries):
    return len(entries), sum(1 for e in entries if not e[2])


PLACEHOLDER = re.compile(r'%[0-9]+|%[-+ 0#]*[0-9]*(?:\.[0-9]+)?[sdfuxXc]|PROGRAM_NAME')


def problems(source, text):
    """What a finished translation lost of its source: placeholders, the accelerator, line breaks."""
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
        found.append('placeholders %s became %s' % (sorted(PLACEHOLDER.findall(source)),
                                                     sorted(PLACEHOLDER.findall(text))))
    accelerators = lambda t: len(re.findall(r'&(?=[^&\s])', t.replace('&&', '')))
    if accelerators(source) != accelerators(text):
        found.append('accelerator (&) count %d became %d' % (accelerators(source), accelerators(text)))
    for mark, name in (('\n', 'line breaks'), ('\r', 'carriage returns (write them as &#13;)')):
        if source.count(mark) != text.count(mark):
            found.append('%s %d became %d' % (name, source.count(mark), text.count(mark)))
    return found


# What problems() must find, and what it must let pass.
SELF_TEST = [
    ('Account %1', 'Konto %1', 0),
    ('Account %1', 'Konto', 1),
    ('%1 of %2', '%2 von %1', 0),
    ('Error: %s', 'Fehler: %d', 1),
    ('About PROGRAM_NAME', 'Über Quorvane', 1),
    ('&File', '&Datei', 0),
    ('&File', 'Datei', 1),
    ('Save &As...', '&Speichern &unter...', 1),
    ('Tools && Options', 'Extras && Optionen', 0),
    ('A & B', 'A & B', 0),
    ('Line one\nline two', 'Zeile eins zwei', 1),
    ('before \rchanges', 'vor \nÄnderungen', 2),
]


def self_test():
    for source, text, count in SELF_TEST:
        found = problems(source, text)
        if len(found) != count:
            sys.exit('the check itself is wrong: %r -> %r gave %s' % (source, text, found))


# A call of Translate or one of its aliases whose text is a literal wrapped in a string type:
# lupdate reads only a plain literal there, so such a text reaches no catalogue and stays English.
WRAPPED = re.compile(
    r'(?<![\w.>:])(?:::)?(Translate|T|tr_|tx)\s*\(\s*'
    r'(QStringLiteral\s*\(|QLatin1String(?:View)?\s*\(\s*"|QString(?:View)?\s*\(\s*u?"'
    r'|QString::from(?:Utf8|Latin1|Local8Bit)\s*\(\s*"|u8?"|[LU]")')


STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def wrapped_calls(text):
    """(line, function, wrapper) of every such call in a source text, outside // comments."""
    found = []
    for m in WRAPPED.finditer(text):
        start = text.rfind('\n', 0, m.start()) + 1
        # A // inside a string before the call ("https://...") starts no comment.
        if '//' in STRING.sub('""', text[start:m.start()]):
            continue
        wrapper = re.match(r'[\w:]+|u8?|[LU]', m.group(2)).group(0)
        found.append((text.count('\n', 0, m.start()) + 1, m.group(1), wrapper))
    return found


# What wrapped_calls() must find (the wrapper), and what it must let pass (None).
WRAPPED_SELF_TEST = [
    ('Translate(QStringLiteral("Text"))', 'QStringLiteral'),
    ('x = Translate(\n        QStringLiteral("Text"));', 'QStringLiteral'),
    ('tr_(QLatin1String("Text"))', 'QLatin1String'),
    ('T(u"Text"_s)', 'u'),
    ('::Translate(QString::fromUtf8("Text"))', 'QString::fromUtf8'),
    ('Translate("Text")', None),
    ('Translate(QLatin1String(ProductInfo::Name))', None),
    ('Translate(QString::fromUtf8(text))', None),
    ('item->tx(QStringLiteral("Text"))', None),
    ('// Translate(QStringLiteral("Text"))', None),
    ('open(QStringLiteral("https://x") + Translate(QStringLiteral("Text")))', 'QStringLiteral'),
    ('open("a\\"//") + Translate(QStringLiteral("Text")))', 'QStringLiteral'),
    ('open("x"); // Translate(QStringLiteral("Text"))', None),
]


def wrapped_literals():
    """Every call in the code that gives Translate or an alias a wrapped literal, as file:line."""
    for source, wrapper in WRAPPED_SELF_TEST:
        found = wrapped_calls(source)
        if [w for _, _, w in found] != ([wrapper] if wrapper else []):
            sys.exit('the wrapped-literal check itself is wrong: %r gave %s' % (source, found))
    failures = []
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(ROOT, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding='utf-8') as f:
                    text = f.read()
                for line, function, wrapper in wrapped_calls(text):
                    failures.append('%s:%d: %s is given a literal wrapped in %s, which no catalogue holds: '
                                    'pass the plain literal' % (os.path.relpath(path, ROOT), line, function, wrapper))
    return failures


def check(lupdate, finished):
    self_test()
    failures = wrapped_literals()
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, 'quorvane_de.ts')
        run_lupdate(lupdate, fresh, 'de')
        in_code = {e[0] for e in read(fresh)}
    known_qt = qt_catalogue_texts(lupdate)
    for locale in LOCALES:
        ts = os.path.join(TS_DIR, 'quorvane_%s.ts' % locale)
        name = os.path.basename(ts)
        if not os.path.exists(ts):
            failures.append('%s is missing' % name)
            continue
        entries = read(ts)
        ids = {e[0] for e in entries}
        for source, text, done, vanished in entries:
            if vanished or source not in in_code:
                failures.append('%s: "%s" is no longer a text of the program' % (name, source))
            elif done:
                for p in problems(source, text):
                    failures.append('%s: "%s": %s' % (name, source, p))
                if not text:
                    failures.append('%s: "%s" is finished but empty' % (name, source))
        if locale in finished:
            for source, text, done, vanished in entries:
                if not done and not vanished:
                    failures.append('%s: "%s" is not translated' % (name, source))
            for source in sorted(in_code - ids):
                failures.append('%s: "%s" is missing' % (name, source))
        failures += check_qt_texts(name, read_qt(ts), known_qt)
    for f in failures:
        print(f)
    if failures:
        print('\n%d problem(s). Refresh the files from the code with '
              '`cmake --build build --target update_translations`; see resources/translations/README.md.' % len(failures))
        return 1
    print('translations: %d source texts, every file consistent' % len(in_code))
    return 0


def check_refresh(lupdate):
    """Refreshes a copy of every file, which the code has not changed: each keeps its bytes."""
    changed = []
    with tempfile.TemporaryDirectory() as tmp:
        for locale in LOCALES:
            ts = os.path.join(TS_DIR, 'quorvane_%s.ts' % locale)
            copy = os.path.join(tmp, os.path.basename(ts))
            with open(ts, 'rb') as f:
                before = f.read()
            with open(copy, 'wb') as f:
                f.write(before)
            refresh(lupdate, copy, locale)
            with open(copy, 'rb') as f:
                if f.read() != before:
                    changed.append(os.path.basename(ts))
    for name in changed:
        print('%s: refreshing it from the code rewrites it, though its content stays the same' % name)
    if changed:
        return 1
    print('translations: refreshing the %d files from the code leaves them as they are' % len(LOCALES))
    return 0


DROPPED = re.compile(r'^Dropped (\d+) message\(s\) which had no ID\.$')


def release(lrelease, ts, qm):
    """Compiles the program's texts of a file, keyed by id; prints what lrelease says but the
    expected count of the texts of Qt's dialogs, which have no id and go into qt-release's file."""
    with open(ts, encoding='utf-8', newline='') as f:
        data = f.read()
    expected = sum(m.group(0).count('<message>') for m in QT_CONTEXT.finditer(data)
                   if m.group(1) in QT_CONTEXTS)
    result = subprocess.run([lrelease, '-idbased', '-silent', ts, '-qm', qm],
                            capture_output=True, text=True)
    for line in (result.stdout + result.stderr).splitlines():
        m = DROPPED.match(line.strip())
        if not (m and int(m.group(1)) == expected):
            print(line)
    if result.returncode != 0:
        sys.exit('lrelease failed on ' + ts)


def qt_release(lrelease, ts, qm):
    """Compiles the texts of Qt's dialogs in a file, keyed by Qt's context and source text."""
    with open(ts, encoding='utf-8', newline='') as f:
        data = f.read()
    header = re.search(r'\A.*?<TS [^>]*>\n', data, re.S).group(0)
    kept = ''.join(m.group(0) for m in QT_CONTEXT.finditer(data) if m.group(1) in QT_CONTEXTS)
    with tempfile.TemporaryDirectory() as tmp:
        part = os.path.join(tmp, os.path.basename(ts))
        with open(part, 'w', encoding='utf-8', newline='') as f:
            f.write(header + kept + '</TS>\n')
        result = subprocess.run([lrelease, '-silent', '-nounfinished', part, '-qm', qm],
                                capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit('lrelease failed on the Qt texts of ' + ts)


def main(argv):
    if len(argv) >= 4 and argv[1] == 'update' and argv[2] == '--rewrite':
        update(argv[3], argv[4:], rewrite=True)
        return 0
    if len(argv) >= 3 and argv[1] == 'update':
        update(argv[2], argv[3:])
        return 0
    if len(argv) >= 3 and argv[1] == 'check':
        return check(argv[2], set(FINISHED))
    if len(argv) == 5 and argv[1] == 'release':
        release(argv[2], argv[3], argv[4])
        return 0
    if len(argv) == 5 and argv[1] == 'qt-release':
        qt_release(argv[2], argv[3], argv[4])
        return 0
    if len(argv) >= 3 and argv[1] == 'check-refresh':
        return check_refresh(argv[2])
    sys.exit(__doc__)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
