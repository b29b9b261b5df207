# cmake -DSHELL=page.html -DSCRIPT=program.js -DOUTPUT=program.html -P WebPage.cmake
# Puts the script into the page where the page says <script>/*program*/</script>.
file(READ ${SHELL} page)
file(READ ${SCRIPT} script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${SCRIPT} holds \"</script\", which would end the page's script early")
endif()
string(FIND "${page}" "/*program*/" slot)
if(slot EQUAL -1)
    message(FATAL_ERROR "${SHELL} has no /*program*/ for the script")
endif()
string(REPLACE "/*program*/" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
