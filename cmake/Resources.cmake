# The folders of pictures the program opens by path at run time sit beside
# every built program, test programs included, as they do beside the
# installed one.
set(QH_RESOURCE_FOLDERS "Interface Graphics" "Project Pictures")

# qh_copy_resources(target): copies the folders next to the target's file
# after each build of it.
function(qh_copy_resources target)
  foreach(folder IN LISTS QH_RESOURCE_FOLDERS)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_directory
              "${CMAKE_SOURCE_DIR}/resources/${folder}" "$<TARGET_FILE_DIR:${target}>/${folder}"
      VERBATIM)
  endforeach()
endfunction()
