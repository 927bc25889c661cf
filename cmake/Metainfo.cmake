# The software centre's metadata, with the addresses a packager gives. The project has no web home of
# its own: the homepage is where the sources are published, and the screenshots are desktop/screenshots/
# published under a base address. Each address left empty is left out of the file.
set(EMBERLINE_REPOSITORY_URL "" CACHE STRING
  "Where the sources are published (https://...): the metainfo's homepage and source address")
set(EMBERLINE_BUG_TRACKER_URL "" CACHE STRING "Where bugs are reported (default: the repository's /issues)")
set(EMBERLINE_SCREENSHOT_URL "" CACHE STRING
  "The base address the pictures of desktop/screenshots/ are published under")
set(EMBERLINE_CONTACT "" CACHE STRING "The e-mail address of whoever looks after the metadata")

set(EMBERLINE_SCREENSHOTS
  "1-main-menu|The main menu|Das Hauptmenü"
  "2-run|A run under attack from both sides|Ein Lauf unter Beschuss von beiden Seiten"
  "3-boss|The dragon, the first boss|Der Drache, der erste Bossgegner")

# Writes the metainfo to `output` with the given repository, bug tracker, screenshot base and contact.
function(emberline_write_metainfo output repository bugs screenshots contact)
  set(EMBERLINE_METAINFO_URLS "")
  if(repository)
    if(NOT bugs)
      set(bugs "${repository}/issues")
    endif()
    string(APPEND EMBERLINE_METAINFO_URLS
      "  <url type=\"homepage\">${repository}</url>\n"
      "  <url type=\"vcs-browser\">${repository}</url>\n"
      "  <url type=\"bugtracker\">${bugs}</url>\n")
  endif()
  set(EMBERLINE_METAINFO_SCREENSHOTS "")
  if(screenshots)
    string(APPEND EMBERLINE_METAINFO_SCREENSHOTS "  <screenshots>\n")
    set(kind " type=\"default\"")
    foreach(shot ${EMBERLINE_SCREENSHOTS})
      string(REPLACE "|" ";" shot "${shot}")
      list(GET shot 0 name)
      list(GET shot 1 caption)
      list(GET shot 2 caption_de)
      string(APPEND EMBERLINE_METAINFO_SCREENSHOTS
        "    <screenshot${kind}>\n"
        "      <caption>${caption}</caption>\n"
        "      <caption xml:lang=\"de\">${caption_de}</caption>\n"
        "      <image type=\"source\" width=\"1280\" height=\"720\">${screenshots}/${name}.png</image>\n"
        "    </screenshot>\n")
      set(kind "")
    endforeach()
    string(APPEND EMBERLINE_METAINFO_SCREENSHOTS "  </screenshots>\n")
  endif()
  set(EMBERLINE_METAINFO_CONTACT "")
  if(contact)
    set(EMBERLINE_METAINFO_CONTACT "  <update_contact>${contact}</update_contact>\n")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/desktop/org.emberline.Emberline.metainfo.xml.in ${output} @ONLY)
endfunction()

set(EMBERLINE_METAINFO ${CMAKE_BINARY_DIR}/${EMBERLINE_APP_ID}.metainfo.xml)
emberline_write_metainfo(${EMBERLINE_METAINFO} "${EMBERLINE_REPOSITORY_URL}" "${EMBERLINE_BUG_TRACKER_URL}"
  "${EMBERLINE_SCREENSHOT_URL}" "${EMBERLINE_CONTACT}")
