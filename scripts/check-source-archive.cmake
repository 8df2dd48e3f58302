# Run by CPack after it has made a package: a source archive must hold exactly the source of the tree
# it was made from, wherever that tree lies. The source is git's list of files in a git checkout of
# its own; otherwise (an unpacked archive, a copy inside another repository, git not installed) it is
# every file of the tree less what .gitignore keeps out and less any folder CMake configured. The
# comparison works on paths inside the tree, so no folder above it can change what is expected. An
# archive that differs fails its making, naming the files it lacks or should not hold, and is never
# copied out as made.
if(NOT CPACK_INSTALLED_DIRECTORIES)
  return() # the Debian package, which holds the installed program, not the tree
endif()

set(_tree "${CPACK_QUORVANE_SOURCE_TREE}")
if(NOT IS_DIRECTORY "${_tree}")
  message(FATAL_ERROR "The source tree ${_tree} is gone: the source archive cannot be checked")
endif()
file(REAL_PATH "${_tree}" _tree_real)

function(quorvane_escape out text)
  string(REGEX REPLACE "([.+*?()^$|\\{}])" "\\\\\\1" text "${text}")
  string(REGEX REPLACE "[][]" "[][]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Lines of text as a list; a file name holding ; cannot be told apart and is not expected.
function(quorvane_lines out text)
  string(REPLACE ";" "\\;" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  if(text STREQUAL "")
    set(${out} "" PARENT_SCOPE)
  else()
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
  endif()
endfunction()

set(_how "")
find_program(_git git)
if(_git)
  execute_process(COMMAND "${_git}" -C "${_tree}" rev-parse --show-toplevel
                  RESULT_VARIABLE _status OUTPUT_VARIABLE _top ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(_status EQUAL 0)
    file(REAL_PATH "${_top}" _top)
    if(_top STREQUAL _tree_real)
      set(_how "git's list of the checkout")
    endif()
  endif()
endif()

# A folder CMake configured is a build folder, whatever its name: its files are no source.
function(quorvane_drop_build_folders list_name)
  set(files ${${list_name}})
  set(caches ${files})
  list(FILTER caches INCLUDE REGEX "(^|/)CMakeCache\\.txt$")
  foreach(cache IN LISTS caches)
    get_filename_component(folder "${cache}" DIRECTORY)
    if(folder STREQUAL "")
      message(FATAL_ERROR "The source tree ${_tree} is a build folder itself (CMakeCache.txt lies at "
                          "its top): its source cannot be told from its build")
    endif()
    quorvane_escape(folder "${folder}")
    list(FILTER files EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${list_name} ${files} PARENT_SCOPE)
endfunction()

# Runs git in the tree and gives its lines of output.
function(quorvane_git out)
  execute_process(COMMAND "${_git}" -C "${_tree}" -c core.quotePath=false ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git cannot list the files of ${_tree}: ${error}")
  endif()
  quorvane_lines(lines "${text}")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

if(_how)
  # The tracked files that the working tree still holds, and the new ones git would add by the
  # tree's own .gitignore (not by a user's private excludes, which no archive follows).
  quorvane_git(_expected ls-files)
  quorvane_git(_deleted ls-files --deleted)
  if(_deleted)
    list(REMOVE_ITEM _expected ${_deleted})
  endif()
  quorvane_git(_new ls-files --others --exclude-per-directory=.gitignore)
  list(FILTER _new EXCLUDE REGEX "/$") # a repository of its own inside the tree
  quorvane_drop_build_folders(_new)
  list(APPEND _expected ${_new})
else()
  set(_how "the files of the tree outside its build folders")
  file(GLOB_RECURSE _expected LIST_DIRECTORIES false RELATIVE "${_tree}" "${_tree}/*")
  foreach(_regex IN LISTS CPACK_QUORVANE_SOURCE_IGNORED)
    list(FILTER _expected EXCLUDE REGEX "^${_regex}")
  endforeach()
  quorvane_drop_build_folders(_expected)
endif()
list(SORT _expected)
if(NOT _expected)
  message(FATAL_ERROR "${_how} of ${_tree} names no file: there is no source to check the archive against")
endif()

foreach(_archive IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${_archive}"
                  RESULT_VARIABLE _status OUTPUT_VARIABLE _entries ERROR_VARIABLE _error)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "The source archive ${_archive} cannot be read: ${_error}")
  endif()
  quorvane_lines(_entries "${_entries}")
  list(FILTER _entries EXCLUDE REGEX "/$")  # folders, which git does not list
  # Less the archive's top folder, quorvane-<version>/ (the pattern takes the whole path, as a
  # replacement starts again at ^ wherever the last one ended).
  list(TRANSFORM _entries REPLACE "^[^/]*/(.*)$" "\\1")
  list(SORT _entries)
  if(_entries STREQUAL _expected)
    continue()
  endif()
  set(_missing ${_expected})
  if(_entries)
    list(REMOVE_ITEM _missing ${_entries})
  endif()
  set(_extra ${_entries})
  list(REMOVE_ITEM _extra ${_expected})
  set(_report "")
  foreach(_kind missing extra)
    list(LENGTH _${_kind} _count)
    if(_count EQUAL 0)
      continue()
    endif()
    if(_kind STREQUAL missing)
      string(APPEND _report "\nIt lacks these files of ${_how} (${_count}):")
    else()
      string(APPEND _report "\nIt holds these files, which are not among ${_how} (${_count}):")
    endif()
    list(SUBLIST _${_kind} 0 20 _shown)
    foreach(_file IN LISTS _shown)
      string(APPEND _report "\n  ${_file}")
    endforeach()
    if(_count GREATER 20)
      math(EXPR _more "${_count} - 20")
      string(APPEND _report "\n  ... and ${_more} more")
    endif()
  endforeach()
  list(LENGTH _missing _count)
  if(_count GREATER 0 AND _tree MATCHES "[][*?]")
    string(APPEND _report "\nCPack reads the path of the tree as a pattern, in which [ ] * and ? stand for "
                          "other names: move the tree to a path without them.")
  endif()
  file(REMOVE "${_archive}")
  get_filename_component(_name "${_archive}" NAME)
  message(FATAL_ERROR "The source archive ${_name} does not hold the source of ${_tree}:${_report}\n"
                      "It has been removed.")
endforeach()
