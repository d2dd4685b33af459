# What a host builds against once the project is installed: tessaryui.pc, and the CMake package
# TessaryUI with the imported targets TessaryUI::tessaryui, TessaryUI::tessary-platform and
# TessaryUI::tessary-core. Both find the prefix from their own place, so that an installation may
# be made into any prefix, and moved.

include(CMakePackageConfigHelpers)

# The toolbox looks for its bundles only there, from its own folder.
file(RELATIVE_PATH bundles_from_library ${CMAKE_INSTALL_FULL_LIBDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tessaryui)
if(NOT bundles_from_library MATCHES "^(\\.\\./)?\\.\\./share/tessaryui$")
  message(FATAL_ERROR "The libraries cannot find their bundles from ${CMAKE_INSTALL_LIBDIR} in "
                      "${CMAKE_INSTALL_DATADIR}/tessaryui: install the data beside them in share.")
endif()

set(pkgconfig_folder ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH prefix_from_pkgconfig ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" prefix_from_pkgconfig ${prefix_from_pkgconfig})
set(include_from_prefix ${CMAKE_INSTALL_INCLUDEDIR})
set(lib_from_prefix ${CMAKE_INSTALL_LIBDIR})
configure_file(cmake/tessaryui.pc.in tessaryui.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tessaryui.pc DESTINATION ${pkgconfig_folder})

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/TessaryUI)
install(EXPORT TessaryUITargets NAMESPACE TessaryUI:: DESTINATION ${package_folder})
configure_package_config_file(cmake/TessaryUIConfig.cmake.in TessaryUIConfig.cmake
                              INSTALL_DESTINATION ${package_folder})
write_basic_package_version_file(TessaryUIConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TessaryUIConfig.cmake
              ${PROJECT_BINARY_DIR}/TessaryUIConfigVersion.cmake DESTINATION ${package_folder})
