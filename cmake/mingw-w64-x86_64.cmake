# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler (the posix
# thread model, which Qt needs) against a Qt 6.4.2 built for it, the host's
# Qt 6.4.2 supplying moc, rcc and uic. Used by the preset "windows".
#
# The Windows Qt: the cache entry TARVO_QT_MINGW, else the environment
# variable of that name, else the folder scripts/qt-mingw.sh builds it into
# (${XDG_CACHE_HOME:-~/.cache}/tarvo-linkgenerator/qt-6.4.2-mingw-w64-x86_64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(tarvo_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${tarvo_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tarvo_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${tarvo_mingw}-windres)

if(NOT TARVO_QT_MINGW)
    if(DEFINED ENV{TARVO_QT_MINGW} AND NOT "$ENV{TARVO_QT_MINGW}" STREQUAL "")
        set(TARVO_QT_MINGW "$ENV{TARVO_QT_MINGW}")
    elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(TARVO_QT_MINGW "$ENV{XDG_CACHE_HOME}/tarvo-linkgenerator/qt-6.4.2-mingw-w64-x86_64")
    else()
        set(TARVO_QT_MINGW "$ENV{HOME}/.cache/tarvo-linkgenerator/qt-6.4.2-mingw-w64-x86_64")
    endif()
endif()
set(TARVO_QT_MINGW "${TARVO_QT_MINGW}" CACHE PATH "Qt 6.4.2 built for x86_64-w64-mingw32")
if(NOT EXISTS "${TARVO_QT_MINGW}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "No Qt for Windows at ${TARVO_QT_MINGW}: scripts/qt-mingw.sh builds one "
        "there, or point TARVO_QT_MINGW (environment or -D) at a ready one")
endif()
# Compile checks see the same Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARVO_QT_MINGW)

# Libraries and headers only from the MinGW sysroot and that Qt; programs
# (moc, rcc, uic, objdump) from the host.
set(CMAKE_FIND_ROOT_PATH "${TARVO_QT_MINGW}" /usr/${tarvo_mingw})
list(PREPEND CMAKE_PREFIX_PATH "${TARVO_QT_MINGW}/lib/cmake")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools the cross build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
