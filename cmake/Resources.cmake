# The folders of pictures the program opens by path at run time sit beside
# every built program, test programs included, as they do beside the
# installed one.
set(QH_RESOURCE_FOLDERS "Interface Graphics" "Project Pictures")

# qh_copy_resources(target): copies the folders next to the target's file
# before it is linked. Programs of one folder share one copying step: steps
# of their own would copy into the same folders at once and trip over each
# other in a parallel build.
function(qh_copy_resources target)
  file(RELATIVE_PATH folder_path "${CMAKE_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
  string(MAKE_C_IDENTIFIER "qh_resources_${folder_path}" copier)
  if(NOT TARGET ${copier})
    set(commands)
    foreach(folder IN LISTS QH_RESOURCE_FOLDERS)
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_directory
           "${CMAKE_SOURCE_DIR}/resources/${folder}" "${CMAKE_CURRENT_BINARY_DIR}/${folder}")
    endforeach()
    add_custom_target(${copier} ${commands} VERBATIM)
  endif()
  add_dependencies(${target} ${copier})
endfunction()
