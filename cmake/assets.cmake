# Makes the library `target`, which holds the art and music under `folder` and defines
# quillora::asset(). Each further argument, NAME=FILE, adds a file from elsewhere under that name.
function(add_assets target folder)
  file(GLOB_RECURSE files RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.ogg)
  set(pairs)
  foreach(file IN LISTS files)
    list(APPEND pairs "${file}=${folder}/${file}")
  endforeach()
  list(APPEND pairs ${ARGN})

  set(index 0)
  set(sources)
  foreach(pair IN LISTS pairs)
    string(FIND "${pair}" "=" split)
    string(SUBSTRING "${pair}" 0 ${split} file)
    math(EXPR split "${split} + 1")
    string(SUBSTRING "${pair}" ${split} -1 path)
    set(name quillora_asset_${index})
    string(APPEND blobs "asm(R\"(.pushsection .rodata; ${name}: .incbin \"${path}\"; "
                        "${name}_end: .popsection)\");\n"
                        "extern \"C\" const char ${name}[], ${name}_end[];\n")
    string(APPEND entries "      {\"${file}\", ${name}, ${name}_end},\n")
    list(APPEND sources ${path})
    math(EXPR index "${index} + 1")
  endforeach()

  set(source ${CMAKE_CURRENT_BINARY_DIR}/assets.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/assets.cpp.in ${source} @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${sources}")
  add_library(${target} STATIC ${source})
endfunction()
