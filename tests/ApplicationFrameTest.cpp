/*
 * Runs tables of inputs through the helpers that derive the program's title, finish the text of an
 * error box and get the message out of an exception. Expected texts spell umlauts as UTF-8 bytes,
 * so the comparison is byte for byte.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/ApplicationFrame.hpp"
#include "exchange/IntegerText.hpp"

namespace tueftelmond {
namespace {

struct Title {
    const char* path;
    const char* title;
};

// "/tmp/tueftel.mond.exe" loses its folder, then everything from the first full stop, which leaves
// "tueftel". ".versteckt" is cut at its very first character and leaves nothing.
TEST(ApplicationTitle, CutsAtTheFirstFullStopAndLowersAllButTheFirst) {
    const Title rows[] = {
        {"/usr/bin/Didoderuvod", "Didoderuvod"},
        {"DIDODERUVOD.EXE", "Didoderuvod"},
        {"C:/Programme/DIDODERUVOD.EXE", "Didoderuvod"},
        {"/tmp/tueftel.mond.exe", "tueftel"},
        {"/opt/app.d/Prog", "Prog"},           // a full stop in the folder does not count
        {"didoderuvod", "didoderuvod"},        // the first character keeps its case
        {"\xC3\x84RGER.BIN", "\xC3\x84rger"},  // Ärger: non-ASCII letters too
        {".versteckt", ""},
        {"", ""},
    };
    for (const Title& row : rows) {
        EXPECT_EQ(ApplicationTitle(row.path), row.title) << row.path;
    }
}

// Holds std::string, so that the row with a NUL keeps its full length.
struct Boxed {
    std::string message;
    std::string shown;
};

// The last byte decides. ß ends in 0x9F, which is above the full stop's 46 only when bytes are
// compared as unsigned; a trailing NUL is below it and adds nothing.
TEST(ErrorBoxText, AddsAFullStopAfterCharactersAboveIt) {
    const Boxed rows[] = {
        {"'abc' ist kein g\xC3\xBCltiger Integerwert",
         "'abc' ist kein g\xC3\xBCltiger Integerwert."},
        {"Fertig.", "Fertig."},
        {"Achtung!", "Achtung!"},
        {"(siehe oben)", "(siehe oben)"},
        {"a-", "a-"},                                   // '-' is 45, just below the full stop
        {"a/", "a/."},                                  // '/' is 47, just above it
        {"Gr\xC3\xBC\xC3\x9F", "Gr\xC3\xBC\xC3\x9F."},  // ends in a UTF-8 letter
        {"", ""},
        {std::string("a\0", 2), std::string("a\0", 2)},
    };
    for (const Boxed& row : rows) {
        EXPECT_EQ(ErrorBoxText(row.message), row.shown) << row.message;
    }
}

TEST(MessageOf, TakesEachKindsMessage) {
    using namespace std::string_literals;
    // The s suffix keeps what follows the NUL; a message passed on as a C string would end after
    // the 1.
    const std::string withNul = "'1\0' ist kein g\xC3\xBCltiger Integerwert"s;
    EXPECT_EQ(MessageOf(std::make_exception_ptr(EConvertError(withNul))), withNul);
    EXPECT_EQ(MessageOf(std::make_exception_ptr(std::runtime_error("boom"))), "boom");
    // An int is no std::exception and carries no text, so the fixed message stands in.
    EXPECT_EQ(MessageOf(std::make_exception_ptr(42)), "Ein unbekannter Fehler ist aufgetreten");
}

}  // namespace
}  // namespace tueftelmond
