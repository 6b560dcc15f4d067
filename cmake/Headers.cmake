# Compiles each of our headers on its own, once, so that none leans on what its includers happen to include before it.
# Nor on the precompiled header: a header's unit holds that header and nothing else. Nothing is linked from these
# units, so they are compiled without optimising.
# A header's unit is rewritten only when it is new, so the build redoes only the units of the headers that changed.
file(GLOB_RECURSE own_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/tests/*.h)
set(header_units "")
foreach(header IN LISTS own_headers)
  set(unit ${PROJECT_BINARY_DIR}/headers/${header}.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
  list(APPEND header_units ${unit})
endforeach()
add_library(headers OBJECT ${header_units})
target_compile_options(headers PRIVATE -O0 -g0)
