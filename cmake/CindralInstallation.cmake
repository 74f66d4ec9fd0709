# The installation as the host expects it, the same in the build folder and
# under the install prefix (cmake --install):
#   mastercam/                           the host program and the host's library
#   mastercam/chooks/                    the host's add-ins folder: the plug-in
#   mastercam/chooks/VELKCHOOK/Cindral/  the browser, libNorq, the selector, the
#                                        checker, the GUI and resource libraries
#                                        they share and the driver installer's
#                                        stand-in
# Programs and libraries find their neighbours through run paths relative to
# their own folder.
set(CINDRAL_HOST_DIR mastercam)
set(CINDRAL_ADDINS_DIR ${CINDRAL_HOST_DIR}/chooks)
set(CINDRAL_INSTALLATION_DIR ${CINDRAL_ADDINS_DIR}/VELKCHOOK/Cindral)

# Puts <target> into <dir> of the layout; <rpath> is its installed run path.
function(cindral_place target dir rpath)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${dir}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${dir}
    INSTALL_RPATH "${rpath}")
  install(TARGETS ${target} RUNTIME DESTINATION ${dir} LIBRARY DESTINATION ${dir})
endfunction()

cindral_place(mastercam ${CINDRAL_HOST_DIR} "$ORIGIN")
cindral_place(mastercam_host ${CINDRAL_HOST_DIR} "$ORIGIN")
cindral_place(Velk_Cindral ${CINDRAL_ADDINS_DIR} "$ORIGIN/..")
foreach(target cindralVelk Norq cindral_selector CindralChecker platform_gui platform_resources)
  cindral_place(${target} ${CINDRAL_INSTALLATION_DIR} "$ORIGIN")
endforeach()

# The driver's installer package: a note in its place, which the host's
# shell-execute helper is handed when the user accepts the installation.
set(installer "SQL Server Native Client 11_x64.msi")
configure_file(${PROJECT_SOURCE_DIR}/chook/installation/DriverInstaller.txt
  "${CMAKE_BINARY_DIR}/${CINDRAL_INSTALLATION_DIR}/${installer}" COPYONLY)
install(FILES "${CMAKE_BINARY_DIR}/${CINDRAL_INSTALLATION_DIR}/${installer}" DESTINATION ${CINDRAL_INSTALLATION_DIR})
