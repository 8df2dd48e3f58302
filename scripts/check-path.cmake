# The one rule for the folders the build lies in. A path may hold any character outside ASCII (as
# UTF-8), ASCII letters and digits, the blank and - _ . + , @ % ( ) ! ~. Every other ASCII character
# is read by some step of the build as something other than a name: a list separator or a comment
# in CMake, a variable or a quote in the shell and in Ninja's lists of dependencies, a pattern in
# CPack's lists, an escape in C string literals, a separator of Qt's platform options, markup in the
# resource files. So is a byte that is no UTF-8, which the resource compiler and the compiler's
# literals cannot carry. Such a path is refused before anything is generated, by one sentence.
#
# Included at the very top of the top CMakeLists.txt (the source tree and the build folder), and run
# in script mode by the Makefile from the tree's top, before a preset is read: CMake itself cannot
# find a presets file under some of these paths.

# The path's first byte the rule refuses, shown as the sentence gives it (a control character or a
# byte that is no UTF-8 as an escape), or "" when the rule accepts the whole path.
function(quorvane_path_refused out path)
  # The path is read as the hexadecimal of its bytes, two digits a byte, so that every byte is seen
  # as it is, a ; and a byte of no character among them.
  set(ascii "2[01589b-f]|3[0-9]|4[0-9a-f]|5[0-9af]|6[1-9a-f]|7[0-9ae]")
  set(tail "[89ab][0-9a-f]")
  # (c0 and c1 would begin a letter of 7 bits written long, which is no UTF-8.)
  set(utf8 "c[2-9a-f]${tail}" "d[0-9a-f]${tail}" "e0[ab][0-9a-f]${tail}" "e[1-9a-cef]${tail}${tail}"
           "ed[89][0-9a-f]${tail}" "f0[9ab][0-9a-f]${tail}${tail}" "f[1-3]${tail}${tail}${tail}"
           "f48[0-9a-f]${tail}${tail}")
  list(JOIN utf8 "|" utf8)
  string(HEX "${path}" hex)
  string(REGEX MATCH "^(${ascii}|${utf8})*" whole "${hex}")
  string(LENGTH "${whole}" at)
  string(SUBSTRING "${hex}" ${at} 2 byte)
  if(byte STREQUAL "")
    set(${out} "" PARENT_SCOPE)
  elseif(byte STREQUAL "09")
    set(${out} "\\t" PARENT_SCOPE)
  elseif(byte STREQUAL "0a")
    set(${out} "\\n" PARENT_SCOPE)
  elseif(byte MATCHES "^[01]|^7f$|^[89a-f]")
    string(TOUPPER "${byte}" byte)
    set(${out} "\\x${byte}" PARENT_SCOPE)
  else()
    math(EXPR code "0x${byte}")
    string(ASCII ${code} char)
    set(${out} "${char}" PARENT_SCOPE)
  endif()
endfunction()

function(quorvane_refuse_path what path)
  quorvane_path_refused(char "${path}")
  if(NOT char STREQUAL "")
    # A leading blank keeps CMake from folding the sentence over lines (at a blank of the path).
    message(FATAL_ERROR " ${path}: the path of the ${what} holds \"${char}\", which the build cannot "
                        "carry: move the ${what} to a path without it.")
  endif()
endfunction()

function(quorvane_check_path what path)
  quorvane_refuse_path("${what}" "${path}")
  # A folder reached through a symbolic link is judged by its own path too: the tools that resolve
  # links (moc, in the lists of dependencies Ninja reads back) write that one.
  file(REAL_PATH "${path}" real)
  quorvane_refuse_path("${what}" "${real}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  # Run from the tree's top: CMake has the folder it runs in with each \ made a /, so the shell's
  # own name of it is read, when it is the same folder.
  set(_tree "$ENV{PWD}")
  string(REPLACE "\\" "/" _same "${_tree}")
  if(NOT _same STREQUAL CMAKE_SOURCE_DIR)
    set(_tree "${CMAKE_SOURCE_DIR}")
  endif()
  quorvane_check_path("source tree" "${_tree}")
else()
  quorvane_check_path("source tree" "${CMAKE_SOURCE_DIR}")
  quorvane_check_path("build folder" "${CMAKE_BINARY_DIR}")
endif()
