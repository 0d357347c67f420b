# Writes the seed JSON as a C++ raw string: -DIN=seed.json -DOUT=seed_data.cpp
file(READ "${IN}" ZV_SEED)
string(FIND "${ZV_SEED}" ")zvseed\"" ZV_CLASH)
if(NOT ZV_CLASH EQUAL -1)
  message(FATAL_ERROR "seed contains the raw string delimiter")
endif()
file(WRITE "${OUT}.tmp"
  "// Generated from seed/seed.json; do not edit.\n"
  "#include <string_view>\n"
  "namespace zv {\n"
  "extern const std::string_view kDefaultSeed;\n"
  "const std::string_view kDefaultSeed = R\"zvseed(${ZV_SEED})zvseed\";\n"
  "}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
