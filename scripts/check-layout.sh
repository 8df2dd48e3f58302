#!/usr/bin/env bash
# Checks the include rules of the layout: logic folders include no window and nothing of the shell,
# platform/ includes only itself, only the shell (and its tests) include app/, and each logic floor
# includes only from the floors below it. Prints every break and exits non-zero when there is one.
# Run from anywhere as `bash scripts/check-layout.sh`; it needs no build and no git.
#
# No file of the program (logic, window or shell) includes anything of tests/, tools/, bench/ or
# fuzz/, which the program is not built from; no file includes by an absolute path (which holds on
# one machine alone) or by a name whose .. parts climb above the top of the tree, even to come back
# into it.
#
# An include counts however it is spelled, in every branch of the file (no condition is evaluated:
# a branch the compiler skips here is read on another system). Each file is read as the compiler's
# first phases read it: after a leading byte-order mark, lines joined where a backslash ends one
# (blanks, tabs, vertical tabs or form feeds between it and the line's end, as GCC allows), comments
# taken out (outside string and character literals), then every directive `#` or `%:` followed by
# `include`, `include_next` or `import`, with blanks or none around them. A quoted name is found
# beside the including file first, then from the top of the tree; a name in angle brackets counts
# when its path begins with a folder of the tree, a link at its top or a .. (the top is on the
# include path). An include is judged by the file it reaches as the system finds it, every symbolic
# link on its way resolved where it stands (a link in one layer to a header of another is an include
# of the other; a .. after a linked folder climbs from where the link leads), and refused when a link
# leads out of the tree. An include of anything
# else (a macro, a computed name) is refused: no check can tell what it reaches.
# The files are every C or C++ source or header (whatever its suffix) and every .in file: git's list
# in a checkout of its own, and otherwise (an unpacked source archive, or a tree copied into some
# other repository) every such file of the tree; neither takes a build folder's files (build/ and
# build-*/ as .gitignore has them, or any folder CMake configured, whatever its name); and every file
# of the tree an include of theirs reaches, whatever its name.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$(pwd -P)" <<'PYTHON'
import os
import re
import subprocess
import sys

tree = sys.argv[1]
SUFFIXES = {'.c', '.cc', '.cpp', '.cxx', '.c++', '.cp', '.h', '.hh', '.hpp', '.hxx', '.h++',
            '.inc', '.inl', '.ipp', '.tpp', '.tcc', '.ixx', '.cppm', '.in'}


def is_source(path):
    return os.path.splitext(path)[1].lower() in SUFFIXES


def git_files():
    """git's list when the tree is a checkout of its own, else None."""
    try:
        top = subprocess.run(['git', 'rev-parse', '--show-toplevel'], capture_output=True, text=True)
    except OSError:
        return None
    if top.returncode != 0 or os.path.realpath(top.stdout.rstrip('\n')) != tree:
        return None
    names = []
    for extra in ([], ['--others', '--exclude-standard']):
        listed = subprocess.run(['git', 'ls-files', '-z'] + extra, capture_output=True)
        if listed.returncode != 0:
            raise OSError(listed.stderr.decode(errors='replace'))
        names += [n.decode('utf-8', 'surrogateescape') for n in listed.stdout.split(b'\0') if n]
    return names


def is_build_folder(folder):
    """A build folder: build/ anywhere and build-*/ at the top, as .gitignore has them, or any folder
    CMake configured (cmake -B out), whatever its name."""
    name = os.path.basename(folder)
    return (name == 'build' or (name.startswith('build-') and os.path.dirname(folder) == '')
            or os.path.isfile(os.path.join(folder, 'CMakeCache.txt')))


def tree_files():
    names = []
    for folder, dirs, files in os.walk('.'):
        folder = os.path.relpath(folder, '.')
        folder = '' if folder == '.' else folder
        dirs[:] = sorted(d for d in dirs
                         if d not in ('.git', '.cache') and not is_build_folder(os.path.join(folder, d)))
        names += [os.path.join(folder, f) for f in files]
    return names


outside_builds = {'': True}


def outside_build_folders(name):
    """Whether no folder on the way to the listed file `name` is a build folder."""
    folder = os.path.dirname(name)
    if folder not in outside_builds:
        outside_builds[folder] = outside_build_folders(folder) and not is_build_folder(folder)
    return outside_builds[folder]


resolved = {'': ''}


def in_tree(path):
    """The path inside the tree of what `path` (from the top, with no . or .. part) reaches, every
    symbolic link on its way resolved, or None when that lies outside the tree."""
    if path not in resolved:
        folder, name = os.path.split(path)
        real = in_tree(folder)
        if real is not None:
            real = os.path.join(real, name)
            if os.path.islink(real):
                real = os.path.relpath(os.path.realpath(real), tree)
                if real == '..' or real.startswith('../'):
                    real = None
                elif real == '.':
                    real = ''  # a link to the top of the tree
        resolved[path] = real
    return resolved[path]


def reached(path):
    """What `path` (from the top) reaches inside the tree as the system resolves it: each symbolic
    link where it stands, so that a .. after one climbs from where the link leads. None when that
    lies outside the tree through a link, '..' when a .. climbs above the top."""
    real = ''
    for part in path.split('/'):
        if part in ('', '.'):
            continue
        if part == '..':
            if real == '':
                return '..'
            real = os.path.dirname(real)
        else:
            real = in_tree(os.path.join(real, part))
            if real is None:
                return None
    return real


problems = []
try:
    names = git_files()
    if names is None:
        names = tree_files()
except OSError:
    print('cannot list the source files of %s' % tree)
    sys.exit(1)
# Not when tracked but deleted in the working tree. A link is read as the file it leads to.
sources = set()
for name in names:
    if is_source(name) and outside_build_folders(name) and os.path.isfile(name):
        real = in_tree(name)
        if real is None:
            problems.append('%s is a symbolic link to a file outside the tree: %s'
                            % (name, os.path.realpath(name)))
        else:
            sources.add(real)
sources = sorted(sources)
if not sources:
    print('no source files found in %s: nothing to check' % tree)
    sys.exit(1)

# The folders at the top of the tree that hold sources: a <...> include whose path begins with one
# of them is the project's own, found through the top of the tree as the build's include path has it.
tops = {n.split('/', 1)[0] for n in sources if '/' in n}
FLOORS = [['platform'], ['common'], ['logger'], ['database'], ['operations', 'viewer'], ['reports']]
level = {folder: i for i, floor in enumerate(FLOORS) for folder in floor}

# The lexical pass. A token of these kinds, in this order: a comment, a raw string literal, a run of
# text kept as it stands, a word. The run goes on over string and character literals (with their
# prefix), numbers (whose ' are digit separators), words not followed by a quote and every character
# that begins no comment; a word followed by a quote ends it, so that the prefix of a raw literal is
# seen (and `fooR"(` read as a word and a plain literal). A word holds $ and letters outside ASCII as
# the compiler's identifiers do (`a$R"(` and `éR"(` are no raw literals). Long runs keep the pass fast.
LETTER = r'A-Za-z_$\u0080-\U0010ffff'  # what begins an identifier; digits go on with one
TOKEN = re.compile(r'''
    (?P<line_comment>//[^\n]*)
  | (?P<block_comment>/\*.*?(?:\*/|\Z))
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s"]{0,16})\(.*?(?:\)(?P=delim)"|\Z))
  | (?P<kept>(?:[^"'/0-9.@L@]+|[@L@][0-9@L@]*(?![0-9@L@"'])
              |\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*|/(?![/*])|\.
              |(?:u8|u|U|L)?(?:"(?:[^"\\\n]|\\.)*"?|'(?:[^'\\\n]|\\.)*'?))+)
  | (?P<word>[@L@][0-9@L@]*)
'''.replace('@L@', LETTER), re.S | re.X)
DIRECTIVE = re.compile(r'^[ \t\f\v]*(?:#|%:)[ \t\f\v]*(include_next|include|import)(?![A-Za-z_0-9])[ \t\f\v]*(.*)$',
                       re.M)


def without_comments(text):
    """The text with its spliced lines joined and its comments made blanks; a raw string literal,
    which may span lines, becomes an empty one, so that no line inside it reads as a directive."""
    text = re.sub(r'\r\n?', '\n', text)  # a carriage return alone ends a line too
    # A backslash ends a line with blanks, tabs, vertical tabs or form feeds after it, as GCC reads it.
    text = re.sub(r'\\[ \t\v\f]*\n', '', text)
    return TOKEN.sub(blank_out, text)


def blank_out(token):
    kind = token.lastgroup
    if kind in ('line_comment', 'block_comment'):
        return ' '
    return '""' if kind == 'raw' else token.group(0)


def normalise(path):
    """The path with its . and .. parts resolved (a .. above the top is kept)."""
    out = []
    for part in path.split('/'):
        if part in ('', '.'):
            continue
        if part == '..' and out and out[-1] != '..':
            out.pop()
        elif part == '..':
            out.append(part)
        else:
            out.append(part)
    return '/'.join(out)


# A file an include reaches is read too, whatever its name (an X-macro table, a fragment without
# a suffix): the compiler reads it as part of the including file.
queue, listed = list(sources), set(sources)
for file in queue:
    try:
        with open(file, 'rb') as f:
            text = f.read().decode('utf-8', 'replace')
        if text.startswith('\ufeff'):
            text = text[1:]  # the byte-order mark an editor may write before a first-line include
    except OSError:
        print('cannot read the includes of %s' % tree)
        sys.exit(1)
    top = file.split('/', 1)[0]
    for directive in DIRECTIVE.finditer(without_comments(text)):
        operand = directive.group(2).strip()
        name = re.match(r'"[^"\n]*"|<[^>\n]*>', operand)
        if not name:
            problems.append('%s includes a computed name, which the check cannot follow: #%s %s'
                            % (file, directive.group(1), operand))
            continue
        spelled = name.group(0)
        path = spelled[1:-1]
        if path.startswith('/'):
            problems.append('%s includes by an absolute path: %s' % (file, spelled))
            continue
        if spelled.startswith('"'):
            # A quoted include is looked for beside the including file first, then from the top.
            inc = os.path.join(os.path.dirname(file), path)
            if not os.path.isfile(inc) and not path.startswith(('./', '../')):
                inc = path
        else:
            # The top of the tree is on the include path: a name that begins with one of its folders,
            # a link at its top or a .. is looked for from there; any other is a library's header.
            parts = [part for part in path.split('/') if part not in ('', '.')]
            if len(parts) < 2 or not (parts[0] in tops or parts[0] == '..' or os.path.islink(parts[0])):
                continue
            inc = path
        real = reached(inc)
        if normalise(inc) == '..' or normalise(inc).startswith('../') or real == '..':
            problems.append('%s includes a name that climbs above the top of the tree: %s'
                            % (file, spelled))
            continue
        if real is None:
            problems.append('%s includes a file outside the tree through a symbolic link: %s (written %s)'
                            % (file, os.path.realpath(inc), spelled))
            continue
        inc = real
        if inc not in listed and os.path.isfile(inc):
            listed.add(inc)
            queue.append(inc)
        shown = inc
        if not (path == inc and spelled.startswith('"')):
            shown = '%s (written %s)' % (inc, spelled)
        itop = inc.split('/', 1)[0]
        if top not in ('app', 'tests', 'bench', 'tools') and itop == 'app':
            problems.append('%s includes the shell: %s' % (file, shown))
        if top == 'tests' and not file.startswith('tests/app/') and itop == 'app':
            problems.append('%s includes the shell: %s' % (file, shown))
        if top == 'platform' and itop != 'platform':
            problems.append('%s reaches outside platform/: %s' % (file, shown))
        # A file of the program, window or logic, is built from nothing the program is not built from.
        if (top in level or top == 'app') and itop in ('tests', 'tools', 'bench', 'fuzz'):
            kind = ' (logic)' if top in level and '/ui/' not in file else ''
            problems.append('%s%s includes from outside the program: %s' % (file, kind, shown))
        # A logic file: under a subsystem folder but not under a ui/ folder.
        fl = level.get(top, -1)
        if fl >= 0 and '/ui/' not in file:
            if '/ui/' in inc:
                problems.append('%s (logic) includes a window: %s' % (file, shown))
            il = level.get(itop, -1)
            if il > fl:
                problems.append('%s includes from a floor above it: %s' % (file, shown))
            if il == fl and itop != top:
                problems.append('%s includes a sibling floor: %s' % (file, shown))
for line in problems:
    print(line)
sys.exit(1 if problems else 0)
PYTHON
