# cmake -DOUTPUT=FILE.cpp -DBASE=FOLDER -DFILES="a;b/c" -DFUNCTION=Name -DHEADER=x.h -P embed_files.cmake
# Writes a C++ source whose function returns each file's path (relative to BASE) and bytes, so that
# a program carries files it installs elsewhere and needs no data folder of its own to find them.
set(entries "")
foreach(file IN LISTS FILES)
  file(READ ${BASE}/${file} content)
  string(FIND "${content}" ")embedded\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds the end mark of the embedded text")
  endif()
  string(APPEND entries "      {\"${file}\", R\"embedded(${content})embedded\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new
     "// Made by cmake/embed_files.cmake from the files named here; edit those, not this.\n"
     "#include \"${HEADER}\"\n\nnamespace tintfolio {\n\n"
     "std::span<const EmbeddedFile> ${FUNCTION}() {\n"
     "  static constexpr EmbeddedFile kFiles[] = {\n${entries}  };\n"
     "  return kFiles;\n}\n\n}  // namespace tintfolio\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
