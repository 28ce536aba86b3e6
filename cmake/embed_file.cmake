# Writes OUTPUT, a C++ source holding the bytes of INPUT as the array SYMBOL.
file(READ ${INPUT} _hex HEX)
string(LENGTH "${_hex}" _len)
math(EXPR _size "${_len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" _bytes "${_bytes}")
file(WRITE ${OUTPUT} "#include <cstddef>\nnamespace vovida {\nextern const unsigned char ${SYMBOL}[];\nextern const std::size_t ${SYMBOL}Size;\nconst unsigned char ${SYMBOL}[] = {\n${_bytes}0x00};\nconst std::size_t ${SYMBOL}Size = ${_size};\n}\n")
