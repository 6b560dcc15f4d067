# The view classes are generated while configuring, so that the build knows every header before it starts.
file(GLOB view_sources CONFIGURE_DEPENDS content/ui/*/package.xml content/ui/*/views/*.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${view_sources} tools/content/views.py)
execute_process(
  COMMAND ${Python3_EXECUTABLE} tools/content/views.py --source content/ui --output ${PROJECT_BINARY_DIR}/generated
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB binders ${PROJECT_BINARY_DIR}/generated/views/*Binder.cpp)
target_sources(game PRIVATE ${binders})
