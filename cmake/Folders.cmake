# One folder is one target. Sources are taken from the folder itself, so adding
# a screen or a widget means adding its files, never editing a list.
function(orl_folder_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# orl_object_folder(NAME dir USES lib...) builds the folder as an object library.
function(orl_object_folder name dir)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  orl_folder_sources(srcs ${dir})
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE orl_warnings)
endfunction()
