# Loaded through CMAKE_PROJECT_INCLUDE by scripts/fuzz.sh while the top-level
# CMakeLists.txt has no GV_FUZZ option of its own: reads fuzz/CMakeLists.txt
# once every other directory is in place. (Deferred arguments are expanded
# only when the call runs, hence the variable.)
set(gv_fuzz_list ${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${gv_fuzz_list})
