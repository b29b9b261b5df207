#pragma once

#include <QTest>

#include "app/ApplicationFrame.hpp"
#include "platform/TApplication.hpp"

// A Qt Test main whose application is the program's own, with its error report, so that
// exceptions from handlers reach the error box exactly as in the program.
#define TUEFTELMOND_QTEST_MAIN(TestClass)                                                      \
    int main(int argc, char** argv) {                                                          \
        int argumentCount = 1;                                                                 \
        tueftelmond::TApplication application(argumentCount, argv, tueftelmond::ShowErrorBox); \
        application.SetTitle("Didoderuvod");                                                   \
        TestClass test;                                                                        \
        return QTest::qExec(&test, argc, argv);                                                \
    }
