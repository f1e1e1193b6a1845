# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the NSIS installer from the portable folder:
#   cmake -DQUELLE=<portable folder> -DAUSGABE=<installer.exe> -DVERSION=<x.y>
#         -DSYMBOL=<icon> -DMAKENSIS=<makensis> -DARBEIT=<scratch folder>
#         -P installer.cmake
# The uninstaller deletes the files of the folder by name (the list is
# written here), never the whole folder.
foreach(v QUELLE AUSGABE VERSION SYMBOL MAKENSIS ARBEIT)
    if(NOT DEFINED ${v})
        message(FATAL_ERROR "installer.cmake needs -D${v}=...")
    endif()
endforeach()

file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${QUELLE}" "${QUELLE}/*")
file(GLOB_RECURSE ordner LIST_DIRECTORIES true RELATIVE "${QUELLE}" "${QUELLE}/*")
list(REMOVE_ITEM ordner ${dateien})
list(SORT dateien)
# The deepest folders first, so that each is empty when it is removed.
list(SORT ordner ORDER DESCENDING)
set(zeilen "; The files of the portable folder, written by installer.cmake.\n")
foreach(d IN LISTS dateien)
    string(REPLACE "/" "\\" d "${d}")
    string(APPEND zeilen "Delete \"$INSTDIR\\${d}\"\n")
endforeach()
foreach(o IN LISTS ordner)
    string(REPLACE "/" "\\" o "${o}")
    string(APPEND zeilen "RMDir \"$INSTDIR\\${o}\"\n")
endforeach()
file(MAKE_DIRECTORY "${ARBEIT}")
file(WRITE "${ARBEIT}/dateien.nsh" "${zeilen}")

get_filename_component(hier "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
execute_process(
    COMMAND "${MAKENSIS}" -V3 -INPUTCHARSET UTF8 "-DVERSION=${VERSION}" "-DQUELLE=${QUELLE}"
            "-DDATEIEN=${ARBEIT}/dateien.nsh" "-DSYMBOL=${SYMBOL}" "-DAUSGABE=${AUSGABE}"
            "${hier}/installer.nsi"
    RESULT_VARIABLE fehler)
if(fehler)
    message(FATAL_ERROR "makensis failed")
endif()
