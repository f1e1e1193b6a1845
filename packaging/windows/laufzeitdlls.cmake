# SPDX-License-Identifier: GPL-3.0-or-later
# Part of the install step of the Windows build: copies beside the program
# every DLL that the installed programs and plugins import, and those that
# these import in turn, from the folders given (Qt's DLLs, the compiler's
# runtime). A DLL found in none of them is one of Windows' own.
#   tarvo_objdump     the MinGW objdump, which lists a PE file's imports
#   tarvo_dll_ordner  the folders to take DLLs from
#   tarvo_strip       the MinGW strip: with "cmake --install --strip" the
#                     copied DLLs lose their debug sections too (the C++
#                     library's are most of its 24 MB)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(ziel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE offen "${ziel}/*.exe" "${ziel}/*.dll")
set(gesehen)
while(offen)
    list(POP_FRONT offen datei)
    execute_process(COMMAND "${tarvo_objdump}" -p "${datei}" OUTPUT_VARIABLE ausgabe
                    RESULT_VARIABLE fehler)
    if(fehler)
        message(FATAL_ERROR "${tarvo_objdump} cannot read ${datei}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" importe "${ausgabe}")
    foreach(import IN LISTS importe)
        string(REGEX REPLACE "^DLL Name: *" "" name "${import}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" klein)
        if(klein IN_LIST gesehen)
            continue()
        endif()
        list(APPEND gesehen "${klein}")
        foreach(ordner IN LISTS tarvo_dll_ordner)
            if(EXISTS "${ordner}/${name}")
                file(INSTALL "${ordner}/${name}" DESTINATION "${ziel}")
                if(CMAKE_INSTALL_DO_STRIP)
                    execute_process(COMMAND "${tarvo_strip}" --strip-debug "${ziel}/${name}"
                                    COMMAND_ERROR_IS_FATAL ANY)
                endif()
                list(APPEND offen "${ziel}/${name}")
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
cmake_policy(POP)
