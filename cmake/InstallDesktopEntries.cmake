# Run by `cmake --install`: writes the desktop entry of each installed
# program from its template, with Exec naming the program where it was
# installed (CMAKE_INSTALL_PREFIX holds the --prefix given to the install).

# One argument of an Exec key: quoted when it holds a reserved character,
# with " ` $ \ escaped inside the quotes and every backslash doubled again
# for the key's own escaping; a percent sign is doubled.
function(desktop_exec_argument out arg)
  string(REPLACE "%" "%%" arg "${arg}")
  if(arg MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]" OR arg STREQUAL "")
    string(REPLACE "\\" "\\\\" arg "${arg}")
    string(REPLACE "\"" "\\\"" arg "${arg}")
    string(REPLACE "`" "\\`" arg "${arg}")
    string(REPLACE "$" "\\$" arg "${arg}")
    set(arg "\"${arg}\"")
  endif()
  string(REPLACE "\\" "\\\\" arg "${arg}")
  set(${out} "${arg}" PARENT_SCOPE)
endfunction()

set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
foreach(pair "tessarin97:tessarin" "tessarin97-renewick:renewick" "tessarin97-sitewarden:sitewarden")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 entry)
  list(GET pair 1 binary)
  if(NOT EXISTS "${_root}/bin/${binary}")
    continue()
  endif()
  desktop_exec_argument(exec "${CMAKE_INSTALL_PREFIX}/bin/${binary}")
  file(READ "${TESSARIN_DESKTOP_TEMPLATES}/${entry}.desktop.in" text)
  string(REPLACE "@EXEC@" "${exec}" text "${text}")
  message(STATUS "Installing: ${_root}/share/applications/${entry}.desktop")
  file(WRITE "${_root}/share/applications/${entry}.desktop" "${text}")
endforeach()
