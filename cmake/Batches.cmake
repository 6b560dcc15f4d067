# Compiles the sources of each folder as one translation unit. Most of a small file's compile time goes into the
# headers and templates that its neighbours use too, so this makes a build several times faster.
#
# A batch names its sources relative to the project, which lets ccache share objects between work trees.
function(cogkeep_batches result)
  set(folders "")
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${root}/*.cpp)
    foreach(source IN LISTS sources)
      cmake_path(GET source PARENT_PATH folder)
      string(REPLACE "/" "_" folder ${folder})
      list(APPEND folders ${folder})
      string(APPEND includes_${folder} "#include \"${source}\"\n")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)

  set(batches "")
  foreach(folder IN LISTS folders)
    set(batch ${PROJECT_BINARY_DIR}/batches/${folder}.cpp)
    file(CONFIGURE OUTPUT ${batch} CONTENT "${includes_${folder}}" @ONLY)
    list(APPEND batches ${batch})
  endforeach()
  set(${result} ${batches} PARENT_SCOPE)
endfunction()
