// Common ground of the end-to-end tests: a clean tool folder and configuration file for every
// test, the stand-in's own state, record and call files in a fresh temporary folder, and helpers
// to run zemta against them.
#pragma once

#include "e2e/ZemtaRunner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace e2e
{

constexpr const char* LIBRARY_NAME = "libOrvex.SSDFeatures.so.2.0.0";
constexpr const char* LSI_LIBRARY_NAME = "libLSI.AdapterAPI.so.4.02";

// The configuration file the tool writes when it finds none (the default debug log is the build's).
std::string defaultConfigText();

// A configuration document with the three settings in the standard spelling.
std::string configText(const std::string& enableLog, const std::string& logFile,
                       const std::string& enableLsiAdapter);

class E2eTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs zemta with the stand-in pointed at this test's files, plus the extra environment.
    RunResult run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                  RunOptions options = {});
    // Runs with a stand-in fault list.
    RunResult runWithFault(const std::vector<std::string>& args, const std::string& faults);

    // The last request the stand-in received ("" when none was sent).
    std::string record() const;
    // Entry-point calls the stand-in saw, one per line.
    std::vector<std::string> calls() const;
    // The calls whose line starts with the given entry-point name.
    std::vector<std::string> callsOf(const std::string& entryPoint) const;

    // Copies a stand-in build (the default one for "") into the tool folder, where it wins.
    void installLibraryInHome(const std::string& variant = "");
    // Copies zemta into a fresh folder of programFolder(), beside a copy of the given stand-in
    // build ("-" for none).
    std::string relocatedZemta(const std::string& variant);
    // This test's folder under the build tree for copies that are run or loaded; made on first use.
    const std::string& programFolder();

    std::string libraryPath(const std::string& variant) const;

    std::string temp; // data only: it may be mounted noexec
    std::string statePath;
    std::string recordPath;
    std::string callsPath;

private:
    std::string programs;
};

} // namespace e2e
