// Small worlds and the findings the checker's tests expect of them: where each stands, how
// severe it is, and a key part of what it says.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "checker/checker.h"

namespace vrdol::checker_cases {

// A finding as expected: "LINE:COLUMN error" (or "warning") and a key part of its message.
struct Expected {
    std::string at;
    std::string key;
};

struct Case {
    const char* what;
    std::string world;
    std::vector<Expected> findings;  // all of them, in the order they are reported
};

inline std::string atOf(const Finding& finding) {
    return std::to_string(finding.position.line) + ":" + std::to_string(finding.position.column) +
           (finding.severity == SEVERITY_ERROR ? " error" : " warning");
}

// Loads `c.world` and expects exactly its findings, in their order.
inline void expectFindings(const Case& c) {
    std::istringstream in(c.world);
    CheckedWorld world;
    loadWorldStream(in, world);
    const std::vector<Finding> found = checkWorld(world);
    std::string all;
    for (const Finding& finding : found) {
        all += formatFinding("", finding) + "\n";
    }
    ASSERT_EQ(found.size(), c.findings.size()) << c.what << "\n" << all;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(atOf(found[i]), c.findings[i].at) << c.what << "\n" << all;
        EXPECT_NE(found[i].message.find(c.findings[i].key), std::string::npos)
            << c.what << ": " << c.findings[i].key << "\n"
            << all;
    }
}

// A tidy world the cases build on: two rooms joined one way, the second one the goal.
inline const std::string kSal = "<ROOM NAME=\"Sal\" DOORS=\"Sklep\"/>\n";
inline const std::string kSklep = "<ROOM NAME=\"Sklep\" END=\"A\"/>\n";
inline const std::string kHero = "<HERO NAME=\"Jan\" START=\"Sal\" CURLIVE=\"1\"/>\n";

}  // namespace vrdol::checker_cases
