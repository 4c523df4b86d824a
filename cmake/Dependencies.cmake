# Finds the libraries Hexmaker links and gathers them in the target hx::deps.
# A missing one stops the configure step with the Debian package to install.

add_library(hx_deps INTERFACE)
add_library(hx::deps ALIAS hx_deps)

function(hx_missing what package)
  message(FATAL_ERROR "${what} not found: install the Debian package ${package} "
                      "(scripts/setup installs everything the build needs)")
endfunction()

# netCDF (classic format) for block and part data files.
find_package(netCDF CONFIG QUIET)
if(TARGET netCDF::netcdf)
  target_link_libraries(hx_deps INTERFACE netCDF::netcdf)
else()
  find_path(NETCDF_INCLUDE netcdf.h)
  find_library(NETCDF_LIB netcdf)
  if(NOT NETCDF_INCLUDE OR NOT NETCDF_LIB)
    hx_missing("netCDF" libnetcdf-dev)
  endif()
  target_include_directories(hx_deps INTERFACE ${NETCDF_INCLUDE})
  target_link_libraries(hx_deps INTERFACE ${NETCDF_LIB})
endif()

# The program loads netCDF when a data file is first read or written (its
# own dependencies are many and slow to load): the name it loads it by.
if(TARGET netCDF::netcdf)
  get_target_property(hx_netcdf_file netCDF::netcdf LOCATION)
else()
  set(hx_netcdf_file ${NETCDF_LIB})
endif()
set(hx_netcdf_soname libnetcdf.so)
if(hx_netcdf_file AND CMAKE_OBJDUMP)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${hx_netcdf_file} OUTPUT_VARIABLE hx_netcdf_dyn ERROR_QUIET)
  if(hx_netcdf_dyn MATCHES "SONAME +([^ \n]+)")
    set(hx_netcdf_soname ${CMAKE_MATCH_1})
  endif()
endif()
target_compile_definitions(hx_deps INTERFACE HX_NETCDF_SONAME="${hx_netcdf_soname}")
target_link_libraries(hx_deps INTERFACE ${CMAKE_DL_LIBS})

# ExodusII for the EXODUS II writer.
find_path(EXODUS_INCLUDE exodusII.h)
find_library(EXODUS_LIB exoIIv2c)
if(NOT EXODUS_INCLUDE OR NOT EXODUS_LIB)
  hx_missing("ExodusII (exodusII.h, libexoIIv2c)" libexodusii-dev)
endif()

# Silo with the HDF5 driver for SAMI files: the build option HX_SILO (on by
# default) links it; without it the SAMI writer says it is not built.
option(HX_SILO "Link Silo for the SAMI writer" ON)
if(HX_SILO)
  find_path(SILO_INCLUDE silo.h)
  find_library(SILO_LIB siloh5)
  if(NOT SILO_INCLUDE OR NOT SILO_LIB)
    hx_missing("Silo (silo.h, libsiloh5)" libsilo-dev)
  endif()
  target_compile_definitions(hx_deps INTERFACE HX_HAVE_SILO=1)
else()
  set(SILO_INCLUDE "")
  set(SILO_LIB "")
  target_compile_definitions(hx_deps INTERFACE HX_HAVE_SILO=0)
endif()

# HDF5 (Silo's driver) and zlib (HDF5's deflate filter).
find_package(HDF5 QUIET COMPONENTS C)
if(NOT HDF5_FOUND)
  hx_missing("HDF5" libhdf5-dev)
endif()
find_package(ZLIB QUIET)
if(NOT ZLIB_FOUND)
  hx_missing("zlib" zlib1g-dev)
endif()

# Xlib for the interface.
find_package(X11 QUIET)
if(NOT X11_FOUND OR NOT X11_X11_LIB)
  hx_missing("Xlib" libx11-dev)
endif()

# Threads: the large card groups of the decks are formatted on several.
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)

target_include_directories(hx_deps INTERFACE ${EXODUS_INCLUDE} ${SILO_INCLUDE}
                           ${HDF5_C_INCLUDE_DIRS} ${X11_INCLUDE_DIR})
target_link_libraries(hx_deps INTERFACE ${EXODUS_LIB} ${SILO_LIB} ${HDF5_C_LIBRARIES}
                      ZLIB::ZLIB ${X11_X11_LIB} Threads::Threads m)
