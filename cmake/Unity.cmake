# Batched ("unity") compilation of the libraries of src/: each batch is one generated file that
# includes a few of the library's sources, so the Qt and project headers they share are parsed
# once per batch instead of once per file (a cold build takes about a third less time).
#
# CMake's own UNITY_BUILD names the sources by absolute path, which makes every batch differ from
# one clone to the next and defeats ccache's shared cache; these batches name them relative to
# src/, a folder every library already has on its include path.
#
# A name given file scope (an anonymous namespace, `static`) must then be unique within its
# library. Off (-DPELLUCIDAN_UNITY=OFF) every file compiles on its own, as while editing one
# file again and again.
option(PELLUCIDAN_UNITY "Compile the libraries' sources in batches" ON)
set(PELLUCIDAN_UNITY_BATCH 8 CACHE STRING "Sources per batch of a library")

# pellucidan_unity(<target>): compiles the target's .cpp files in batches.
function(pellucidan_unity target)
  if(NOT PELLUCIDAN_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(members "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      list(APPEND members ${path})
    endif()
  endforeach()
  list(LENGTH members count)
  if(count LESS 2)
    return()
  endif()
  set(index 0)
  set(content "")
  set(in_batch 0)
  foreach(path IN LISTS members)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${path})
    string(APPEND content "#include \"${relative}\"\n")
    # Still a source of the target (so moc scans it and IDEs list it), no longer compiled alone.
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL PELLUCIDAN_UNITY_BATCH)
      _pellucidan_unity_batch(${target} ${binary_dir} ${index} "${content}")
      math(EXPR index "${index} + 1")
      set(content "")
      set(in_batch 0)
    endif()
  endforeach()
  if(in_batch GREATER 0)
    _pellucidan_unity_batch(${target} ${binary_dir} ${index} "${content}")
  endif()
endfunction()

function(_pellucidan_unity_batch target binary_dir index content)
  set(file ${binary_dir}/${target}_batches/batch_${index}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "// Generated: sources of ${target} compiled together.\n${content}")
  target_sources(${target} PRIVATE ${file})
  set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
endfunction()
