# SPDX-License-Identifier: GPL-3.0-or-later
# The Exec value of a menu entry that starts a program with its arguments, quoted and escaped as
# desktop entries ask: an argument holding a space or a character the format reserves is put in
# double quotes, where " ` $ and \ take a backslash; then the value's own escapes double every
# backslash, and % is written %%. Without this a path such as "$HOME/My Games" splits in two.
function(veltrix_desktop_exec out)
  # The backslash is looked for on its own (inside a list it would escape the separator after
  # it); the semicolon is reserved too, but no CMake argument can hold one.
  set(reserved " " "\t" "\n" "\"" "'" ">" "<" "~" "|" "&" "$" "*" "?" "#" "(" ")" "`")
  set(words)
  foreach(arg IN LISTS ARGN)
    set(quote FALSE)
    foreach(c IN LISTS reserved ITEMS "\\")
      string(FIND "${arg}" "${c}" at)
      if(NOT at EQUAL -1)
        set(quote TRUE)
      endif()
    endforeach()
    set(word "${arg}")
    if(quote)
      string(REPLACE "\\" "\\\\" word "${word}")
      string(REPLACE "\"" "\\\"" word "${word}")
      string(REPLACE "`" "\\`" word "${word}")
      string(REPLACE "$" "\\$" word "${word}")
      set(word "\"${word}\"")
    endif()
    string(REPLACE "\\" "\\\\" word "${word}")
    string(REPLACE "\n" "\\n" word "${word}")
    string(REPLACE "\t" "\\t" word "${word}")
    string(REPLACE "%" "%%" word "${word}")
    list(APPEND words "${word}")
  endforeach()
  list(JOIN words " " exec)
  set(${out} "${exec}" PARENT_SCOPE)
endfunction()
