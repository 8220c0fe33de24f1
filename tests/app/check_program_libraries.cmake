# cmake -DPROGRAM=<file> -P check_program_libraries.cmake
# Fails when the program's direct dependencies (readelf -d, NEEDED) name a Qt
# module other than Core, Gui and Widgets (the others come with the plugins,
# on first use), or when it carries a library search path (RUNPATH, RPATH):
# it links system libraries only, and an empty entry would make the loader
# search the working folder, which is the class folder.
cmake_minimum_required(VERSION 3.19)
set(allowed Core Gui Widgets)
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf -d ${PROGRAM} failed (${status})")
endif()
# Brackets would keep CMake from splitting the list of matches.
string(REPLACE "[" " " dynamic "${dynamic}")
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]* libQt6[A-Za-z]+\\.so" needed "${dynamic}")
set(modules)
foreach(entry IN LISTS needed)
    string(REGEX REPLACE ".*libQt6([A-Za-z]+)\\.so" "\\1" module "${entry}")
    list(APPEND modules ${module})
endforeach()
message(STATUS "Qt modules needed by ${PROGRAM}: ${modules}")
if(NOT "Widgets" IN_LIST modules)
    message(FATAL_ERROR "no libQt6Widgets among the NEEDED entries: is this the program?\n${dynamic}")
endif()
foreach(module IN LISTS modules)
    if(NOT module IN_LIST allowed)
        message(FATAL_ERROR "the program links Qt ${module}; load it from a plugin on first use instead")
    endif()
endforeach()
if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
    message(FATAL_ERROR "the program has a library search path: ${CMAKE_MATCH_0}")
endif()
