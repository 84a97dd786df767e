# Line comment
#[[ Bracket
    comment ]]
cmake_minimum_required(VERSION 3.16)
project(demo LANGUAGES CXX)
set(SOURCES main.cpp "${CMAKE_SOURCE_DIR}/src/a.cpp" [=[raw ]] text]=])
if(NOT DEFINED ENV{HOME} AND ${USE_X})
  target_compile_definitions(demo PRIVATE $<$<CONFIG:Debug>:DEBUG=1>)
  message(STATUS "home: $ENV{HOME} \"quoted\"")
endif()
foreach(f IN LISTS SOURCES)
  string(REPLACE "/MD" "-MT" ${flag_var} "${${flag_var}}")
endforeach()
