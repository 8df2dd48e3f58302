# Run by CPack after it has made a package: a source archive must hold exactly the source of the tree
# it was made from, wherever that tree lies. The source is git's list of files in a git checkout of
# its own; otherwise (an unpacked archive, a copy inside another repository, git not installed) it is
# every file of the tree less what .gitignore keeps out and less any folder CMake configured. The
# comparison works on paths inside the tree, so no folder above it can change what is expected. An
# archive that differs fails its making, naming the files it lacks or should not hold, and is never
# copied out as made.
#
# The names are compared as names, whatever they hold ([ ] ; " \ a tab or a line break): git lists
# them unquoted and NUL-separated, the archive's are read by Python's tarfile, and none passes
# through a CMake list, which would split or join them.
if(NOT CPACK_INSTALLED_DIRECTORIES)
  return() # the Debian package, which holds the installed program, not the tree
endif()

set(_tree "${CPACK_QUORVANE_SOURCE_TREE}")
if(NOT IS_DIRECTORY "${_tree}")
  message(FATAL_ERROR "The source tree ${_tree} is gone: the source archive cannot be checked")
endif()
find_program(_python python3)
if(NOT _python)
  message(FATAL_ERROR "python3 is not installed: the source archive cannot be checked (scripts/install-deps.sh installs it)")
endif()
find_program(_git git)
if(NOT _git)
  set(_git "")
endif()

set(_check [=[
import os
import re
import subprocess
import sys
import tarfile

tree, git, archives, ignored = sys.argv[1], sys.argv[2], [], []
rest = sys.argv[3:]
while rest and rest[0] != '--':
    archives.append(rest.pop(0))
ignored = rest[1:]
real = os.path.realpath(tree)


def fail(text):
    sys.stderr.write(text + '\n')
    sys.exit(1)


def git_names(*args):
    result = subprocess.run([git, '-C', tree] + list(args) + ['-z'], capture_output=True)
    if result.returncode != 0:
        fail('git cannot list the files of %s: %s' % (tree, result.stderr.decode(errors='replace')))
    return [n.decode('utf-8', 'surrogateescape') for n in result.stdout.split(b'\0') if n]


def without_build_folders(names):
    """Less the files of any folder CMake configured: its files are no source."""
    folders = []
    for name in names:
        if name == 'CMakeCache.txt':
            fail('The source tree %s is a build folder itself (CMakeCache.txt lies at its top): '
                 'its source cannot be told from its build' % tree)
        if name.endswith('/CMakeCache.txt'):
            folders.append(name[:-len('CMakeCache.txt')])
    return [n for n in names if not any(n.startswith(f) for f in folders)]


how = ''
if git:
    top = subprocess.run([git, '-C', tree, 'rev-parse', '--show-toplevel'], capture_output=True)
    if top.returncode == 0 and os.path.realpath(top.stdout.decode('utf-8', 'surrogateescape').rstrip('\n')) == real:
        how = "git's list of the checkout"
if how:
    # The tracked files that the working tree still holds, and the new ones git would add by the
    # tree's own .gitignore (not by a user's private excludes, which no archive follows); a
    # repository of its own inside the tree is listed as a folder.
    deleted = set(git_names('ls-files', '--deleted'))
    expected = [n for n in git_names('ls-files') if n not in deleted]
    new = [n for n in git_names('ls-files', '--others', '--exclude-per-directory=.gitignore')
           if not n.endswith('/')]
    expected += without_build_folders(new)
else:
    how = 'the files of the tree outside its build folders'
    patterns = [re.compile(r) for r in ignored]
    expected = []
    for folder, dirs, files in os.walk(tree):
        # A link to a folder is archived as the link, as a file is.
        for d in list(dirs):
            if os.path.islink(os.path.join(folder, d)):
                dirs.remove(d)
                files.append(d)
        for f in files:
            name = os.path.relpath(os.path.join(folder, f), tree)
            if not any(p.match(name) for p in patterns):
                expected.append(name)
    expected = without_build_folders(expected)
expected = set(expected)
if not expected:
    fail('%s of %s names no file: there is no source to check the archive against' % (how, tree))

status = 0
for archive in archives:
    try:
        with tarfile.open(archive) as tar:
            # Less the archive's top folder, quorvane-<version>/.
            entries = set(m.name.split('/', 1)[1] for m in tar.getmembers()
                          if not m.isdir() and '/' in m.name)
    except (OSError, tarfile.TarError) as error:
        fail('The source archive %s cannot be read: %s' % (archive, error))
    if entries == expected:
        continue
    report = ''
    missing = sorted(expected - entries)
    extra = sorted(entries - expected)
    for kind, files in (('missing', missing), ('extra', extra)):
        if not files:
            continue
        if kind == 'missing':
            report += '\nIt lacks these files of %s (%d):' % (how, len(files))
        else:
            report += '\nIt holds these files, which are not among %s (%d):' % (how, len(files))
        for name in files[:20]:
            report += '\n  ' + name
        if len(files) > 20:
            report += '\n  ... and %d more' % (len(files) - 20)
    slashed = [n for n in missing if '\\' in n and n.replace('\\', '/') in extra]
    if slashed:
        report += ('\nCPack writes a \\ in a file name as a /, so that %s becomes a folder in the archive: '
                   'rename the file.' % slashed[0])
    os.remove(archive)
    sys.stderr.write('The source archive %s does not hold the source of %s:%s\nIt has been removed.\n'
                     % (os.path.basename(archive), tree, report))
    status = 1
sys.exit(status)
]=])

# Its report goes out as written, one line a file or a cause (a CMake message would wrap it).
execute_process(COMMAND "${_python}" -c "${_check}" "${_tree}" "${_git}" ${CPACK_PACKAGE_FILES}
                        -- ${CPACK_QUORVANE_SOURCE_IGNORED}
                RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "The source archive was not made: it does not hold the source of ${_tree} (above).")
endif()
