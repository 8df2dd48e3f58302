#!/usr/bin/env bash
# Checks the include rules of the layout: logic folders include no window and nothing of the shell,
# platform/ includes only itself, only the shell (and its tests) include app/, and each logic floor
# includes only from the floors below it. Prints every break and exits non-zero when there is one.
# Run from anywhere as `bash scripts/check-layout.sh`; it needs no build and no git.
#
# An include counts however it is spelled, in every branch of the file (no condition is evaluated:
# a branch the compiler skips here is read on another system). Each file is read as the compiler's
# first phases read it: lines joined where a backslash ends one, comments taken out (outside string
# and character literals), then every directive `#` or `%:` followed by `include`, `include_next` or
# `import`, with blanks or none around them. A quoted name is found beside the including file first,
# then from the top of the tree, with any . and .. resolved; a name in angle brackets counts when its
# path begins with a folder of the tree. An include of anything else (a macro, a computed name) is
# refused: no check can tell what it reaches.
# The files are every C or C++ source or header (whatever its suffix) and every .in file: git's list
# in a checkout of its own, and otherwise (an unpacked source archive, or a tree copied into some
# other repository) every such file of the tree but the build folders'; and every file of the tree an
# include of theirs reaches, whatever its name.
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


def tree_files():
    # A build folder is build/ or build-*/ as .gitignore has them, or any folder CMake configured.
    names = []
    for folder, dirs, files in os.walk('.'):
        dirs[:] = sorted(d for d in dirs
                         if d not in ('.git', '.cache', 'build') and not d.startswith('build-')
                         and not os.path.exists(os.path.join(folder, d, 'CMakeCache.txt')))
        names += [os.path.relpath(os.path.join(folder, f), '.') for f in files]
    return names


try:
    names = git_files()
    if names is None:
        names = tree_files()
except OSError:
    print('cannot list the source files of %s' % tree)
    sys.exit(1)
# Not when tracked but deleted in the working tree.
sources = sorted(set(n for n in names if is_source(n) and os.path.isfile(n)))
if not sources:
    print('no source files found in %s: nothing to check' % tree)
    sys.exit(1)

# The folders at the top of the tree that hold sources: a <...> include whose path begins with one
# of them is the project's own, found through the top of the tree as the build's include path has it.
tops = {n.split('/', 1)[0] for n in sources if '/' in n}
FLOORS = [['platform'], ['common'], ['logger'], ['database'], ['operations', 'viewer'], ['reports']]
level = {folder: i for i, floor in enumerate(FLOORS) for folder in floor}

# The lexical pass. A token of these kinds, in this order: a comment, a raw string literal, a string
# or character literal (with its prefix), a number (whose ' are digit separators), a word, a run of
# characters that begin none of these, any one other character.
TOKEN = re.compile(r'''
    (?P<line_comment>//[^\n]*)
  | (?P<block_comment>/\*.*?(\*/|\Z))
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s"]{0,16})\(.*?(?:\)(?P=delim)"|\Z))
  | (?P<literal>(?:u8|u|U|L)?(?:"(?:[^"\\\n]|\\.)*"?|'(?:[^'\\\n]|\\.)*'?))
  | (?P<number>\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*)
  | (?P<word>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<run>[^"'/A-Za-z_0-9.]+)
  | (?P<other>.)
''', re.S | re.X)
DIRECTIVE = re.compile(r'^[ \t\f\v]*(?:#|%:)[ \t\f\v]*(include_next|include|import)(?![A-Za-z_0-9])[ \t\f\v]*(.*)$',
                       re.M)


def without_comments(text):
    """The text with its spliced lines joined and its comments made blanks; a raw string literal,
    which may span lines, becomes an empty one, so that no line inside it reads as a directive."""
    text = re.sub(r'\r\n?', '\n', text)  # a carriage return alone ends a line too
    text = re.sub(r'\\[ \t]*\n', '', text)
    out = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ('line_comment', 'block_comment'):
            out.append(' ')
        elif kind == 'raw':
            out.append('""')
        else:
            out.append(m.group(0))
    return ''.join(out)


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


problems = []
# A file an include reaches is read too, whatever its name (an X-macro table, a fragment without
# a suffix): the compiler reads it as part of the including file.
queue, listed = list(sources), set(sources)
for file in queue:
    try:
        with open(file, 'rb') as f:
            text = f.read().decode('utf-8', 'replace')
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
        if spelled.startswith('"'):
            # A quoted include is looked for beside the including file first, then from the top.
            folder = os.path.dirname(file) or '.'
            inc = normalise(folder + '/' + path)
            if not os.path.isfile(inc) and not path.startswith(('./', '../')):
                inc = normalise(path)
        else:
            inc = normalise(path)
            if '/' not in inc or inc.split('/', 1)[0] not in tops:
                continue  # a library's header
        if inc not in listed and not inc.startswith('../') and os.path.isfile(inc):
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
