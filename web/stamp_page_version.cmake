# Writes the service worker with the page's version: a hash of every file it keeps, so that any
# change to the page is a new version for the browsers that kept the old one.
#   cmake -DPAGE=<page folder> -DTEMPLATE=<service-worker.js> -P stamp_page_version.cmake
set(hashes "")
foreach(name index.html manifest.json qrcode.js cocoa-factory.js cocoa-factory.wasm cocoa-factory.data
             icon-32.png icon-192.png icon-256.png icon-512.png icon-maskable-512.png)
  file(SHA256 ${PAGE}/${name} hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 16 PAGE_VERSION)
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
