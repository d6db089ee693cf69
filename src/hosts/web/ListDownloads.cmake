# Run in the build folder: writes downloads.json, each file that the page fetches with its size in bytes.
file(GLOB names RELATIVE ${CMAKE_CURRENT_BINARY_DIR} quillex.wasm quillex.data *.webp)
set(json "{}")
foreach(name ${names})
    file(SIZE ${name} bytes)
    string(JSON json SET "${json}" ${name} ${bytes})
endforeach()
file(WRITE downloads.json "${json}\n")
