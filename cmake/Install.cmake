# Where the programs find their data, built or installed.
#
# A built program looks for the shipped data in "<programs>/data": link the
# source's data/ there, so that build/bin/tessarin starts complete and always
# sees data/ as it is now.  An installed program finds it in
# share/tessarin97 (installed by the root CMakeLists.txt).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
if(NOT EXISTS ${CMAKE_BINARY_DIR}/bin/data)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/bin/data SYMBOLIC)
endif()

# The desktop's view of the suite: the MIME types, the icon and, for each
# program that is installed, its desktop entry naming where it now is.
set(_desktop ${CMAKE_SOURCE_DIR}/frame/desktop)
install(FILES ${_desktop}/tessarin97.xml DESTINATION share/mime/packages)
install(FILES ${_desktop}/tessarin97.svg DESTINATION share/icons/hicolor/scalable/apps)
install(CODE "set(TESSARIN_DESKTOP_TEMPLATES \"${_desktop}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntries.cmake)
