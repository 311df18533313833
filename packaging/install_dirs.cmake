# Where `cmake --install` puts the game, as a Debian games package lays it out: the program in
# games/, the checker in bin/, the worlds in share/games/vrdol/data/. The game finds its worlds
# from its own file, so the install stays relocatable: only the path from the program's folder
# to the data folder is built in.
include(GNUInstallDirs)

# The Windows edition is one folder, the players' zip: data\ lies beside vrdol.exe.
if(WIN32)
  set(VRDOL_DATA_FROM_EXECUTABLE ".")
  return()
endif()

set(VRDOL_INSTALL_GAMESDIR "games" CACHE STRING
    "Folder of the game's program, relative to the prefix or absolute")
set(VRDOL_INSTALL_GAMEDATADIR "${CMAKE_INSTALL_DATADIR}/games/vrdol" CACHE STRING
    "Folder holding the game's data/ folder, relative to the prefix or absolute")

foreach(dir GAMESDIR GAMEDATADIR)
  if(IS_ABSOLUTE "${VRDOL_INSTALL_${dir}}")
    set(VRDOL_INSTALL_FULL_${dir} "${VRDOL_INSTALL_${dir}}")
  else()
    set(VRDOL_INSTALL_FULL_${dir} "${CMAKE_INSTALL_PREFIX}/${VRDOL_INSTALL_${dir}}")
  endif()
endforeach()

# Both folders relative to the prefix: the path between them holds for any prefix given at
# install time. Otherwise the data folder stays where it was configured.
if(IS_ABSOLUTE "${VRDOL_INSTALL_GAMESDIR}" OR IS_ABSOLUTE "${VRDOL_INSTALL_GAMEDATADIR}")
  set(VRDOL_DATA_FROM_EXECUTABLE "${VRDOL_INSTALL_FULL_GAMEDATADIR}")
else()
  cmake_path(RELATIVE_PATH VRDOL_INSTALL_FULL_GAMEDATADIR
             BASE_DIRECTORY "${VRDOL_INSTALL_FULL_GAMESDIR}"
             OUTPUT_VARIABLE VRDOL_DATA_FROM_EXECUTABLE)
  if(VRDOL_DATA_FROM_EXECUTABLE STREQUAL "")
    set(VRDOL_DATA_FROM_EXECUTABLE ".")
  endif()
endif()
