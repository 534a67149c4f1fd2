# Writes OUTPUT, the definition of bake::codeVersion(): a hash of each folder of the baker's own sources.
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(folder ${folders})
    file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/${folder}/*)
    set(version "")
    foreach(file ${files})
        file(SHA1 ${file} hash)
        string(SHA1 version "${version}${hash}")
    endforeach()
    if(files)
        string(APPEND cases "    if (folder == \"${folder}\") return \"${version}\";\n")
    endif()
endforeach()
file(WRITE ${OUTPUT}
    "#include \"core/code_version.h\"\n\n"
    "std::string_view bake::codeVersion(std::string_view folder) {\n${cases}    return {};\n}\n")
