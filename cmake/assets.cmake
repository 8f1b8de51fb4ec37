# Makes the library `target`, which holds the art and music and defines quillora::asset().
function(add_assets target folder)
  file(GLOB_RECURSE files RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.ogg)
  set(index 0)
  foreach(file IN LISTS files)
    set(name quillora_asset_${index})
    string(APPEND blobs "asm(R\"(.pushsection .rodata; ${name}: .incbin \"${folder}/${file}\"; "
                        "${name}_end: .popsection)\");\n"
                        "extern \"C\" const char ${name}[], ${name}_end[];\n")
    string(APPEND entries "      {\"${file}\", ${name}, ${name}_end},\n")
    math(EXPR index "${index} + 1")
  endforeach()

  set(source ${CMAKE_CURRENT_BINARY_DIR}/assets.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/assets.cpp.in ${source} @ONLY)
  list(TRANSFORM files PREPEND ${folder}/)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
  add_library(${target} STATIC ${source})
endfunction()
